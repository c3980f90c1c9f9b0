#pragma once

class CDeviceConnectCallBack;

// The hot-plug source. After registration every device already attached is reported as an
// arrival, then every later arrival and removal.
class IDeviceManager
{
public:
    // 0 once registered (-1 for a null callback); reports come on the hot-plug thread, with the
    // context given here. The callback stays the caller's and is never unregistered: it must stay
    // valid for the rest of the process.
    virtual int RegisterDeviceCallback(CDeviceConnectCallBack* callback, void* context) = 0;

protected:
    ~IDeviceManager() = default;
};
