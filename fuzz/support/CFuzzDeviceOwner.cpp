/*
 * Polls the device from a second thread and unlocks it until the destructor raises the flag and
 * joins, so handle and device must outlive the object.
 */
#include "CFuzzDeviceOwner.h"

#include <chrono>

#include "CSimDeviceControl.h"
#include "IPhoneWipecore.h"

namespace
{
constexpr std::chrono::milliseconds kOwnerLookInterval{1};
} // namespace

// Watch may read m_bDone at once; it is declared before m_thread and so already initialised.
CFuzzDeviceOwner::CFuzzDeviceOwner(IBaseDevice* pHandle, IPhoneWipecore* pDevice)
    : m_thread([this, pHandle, pDevice] { Watch(pHandle, pDevice); })
{
}

CFuzzDeviceOwner::~CFuzzDeviceOwner()
{
    m_bDone = true;
    m_thread.join();
}

void CFuzzDeviceOwner::Watch(IBaseDevice* pHandle, IPhoneWipecore* pDevice)
{
    while (!m_bDone) {
        if (pDevice->needInputPassword())
            CSimDeviceControl::SetState(pHandle, "locked=false");
        std::this_thread::sleep_for(kOwnerLookInterval);
    }
}
