#pragma once

#include <atomic>
#include <thread>

class IBaseDevice;
class IPhoneWipecore;

// Stands in for the device's owner while its data loads: unlocks the device whenever it is locked,
// as a user answers the program's unlock prompt; a "lock" fault on a load would wait for ever
// otherwise. Made on the fuzzing thread; watches from a thread of its own.
class CFuzzDeviceOwner
{
public:
    CFuzzDeviceOwner(IBaseDevice* pHandle, IPhoneWipecore* pDevice);
    ~CFuzzDeviceOwner();
    CFuzzDeviceOwner(const CFuzzDeviceOwner&) = delete;
    CFuzzDeviceOwner& operator=(const CFuzzDeviceOwner&) = delete;

private:
    void Watch(IBaseDevice* pHandle, IPhoneWipecore* pDevice);

    std::atomic<bool> m_bDone{false};
    std::thread m_thread;
};
