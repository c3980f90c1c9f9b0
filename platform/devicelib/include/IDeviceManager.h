#pragma once

class CDeviceConnectCallBack;

// The hot-plug source. After registration every device already attached is reported as an
// arrival, then every later arrival and removal.
class IDeviceManager
{
public:
    virtual int RegisterDeviceCallback(CDeviceConnectCallBack* callback, void* context) = 0;

protected:
    ~IDeviceManager() = default;
};
