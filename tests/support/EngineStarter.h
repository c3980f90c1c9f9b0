#pragma once

// Starts the device task engine for a test, as the main window would: hot-plug reports go to
// the result signals, with the test object as the view. GUI thread.
class EngineStarter
{
public:
    static void Start(void* view);
};
