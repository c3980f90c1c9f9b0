/*
 * Routes hot-plug reports to the manager given as context: type 1 is an arrival, every other value
 * a departure.
 */
#include "CtrlDevConnNotifyCallback.h"

#include "CtrlDevManager.h"

int CCtrlDevConnNotifyCallback::AppleDevCallback(int connectType, IBaseDevice* device, void* context)
{
    auto* manager = static_cast<CCtrlDevManager*>(context);
    if (!manager) {
        return 0;
    }
    if (connectType == 1) {
        manager->OnDeviceAttached(device);
    } else {
        manager->OnDeviceDetached(device);
    }
    return 0;
}
