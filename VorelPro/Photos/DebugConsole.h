#pragma once

namespace Utils
{

// A placeholder for a debug console window; it does nothing.
class DebugConsole
{
public:
    DebugConsole();
    ~DebugConsole();
};

} // namespace Utils
