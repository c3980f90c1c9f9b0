#pragma once

// Opaque handle of one attached device; it stays valid for the life of the process.
class IBaseDevice
{
protected:
    ~IBaseDevice() = default;
};
