// The two entry points of the device library.

#include "brdriver.h"

#include "CSimDevice.h"
#include "CSimDeviceManager.h"

int CreateDeviceManager(IDeviceManager** out)
{
    if (!out)
        return -1;
    CSimDeviceManager& manager = CSimDeviceManager::Instance();
    manager.Start();
    *out = &manager;
    return 0;
}

int GetiOSWipecoreDevice(IPhoneWipecore** out, IBaseDevice* device)
{
    if (!out)
        return -1;
    CSimDevice* pDevice = CSimDeviceManager::Instance().FromHandle(device);
    if (!pDevice)
        return -1;
    *out = pDevice;
    return 0;
}
