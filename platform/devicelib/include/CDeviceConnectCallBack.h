#pragma once

class IBaseDevice;

// Implemented by the application: hot-plug reports, called on the library's hot-plug thread.
// connectType 1 is an arrival, any other value a removal; device is the device's handle, the same
// in every report of that device; the answer is not read. No virtual destructor by contract.
class CDeviceConnectCallBack
{
public:
    virtual int AppleDevCallback(int connectType, IBaseDevice* device, void* context) = 0;

protected:
    ~CDeviceConnectCallBack() = default;
};
