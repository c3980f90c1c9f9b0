#pragma once

class IBaseDevice;

// Implemented by the application: hot-plug reports, called on the library's hot-plug thread.
// connectType 1 is an arrival, any other value a removal; device is the device's handle, the same
// in every report of that device; the answer is not read. The records a device handed out stay
// valid until the report of its removal (not of a restart) has returned from every callback;
// the library frees them then, so the application stops using them before it returns. No
// virtual destructor by contract.
class CDeviceConnectCallBack
{
public:
    virtual int AppleDevCallback(int connectType, IBaseDevice* device, void* context) = 0;

protected:
    ~CDeviceConnectCallBack() = default;
};
