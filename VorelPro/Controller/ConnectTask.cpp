/*
 * Hands the first listed device's identity to the connection callback and attaches the job that
 * Connect returns; without a device the task keeps neither.
 */
#include "ConnectTask.h"

#include "IPhoneWipecore.h"

#include "Controller.h"
#include "CtrlDevConnCallback.h"
#include "CtrlDevManager.h"

CConnectTask::CConnectTask(VIEW_CONN_TASK_CALLBACK fn)
{
    SetCancelScope(eNeverDropped);
    const DEVICE_IDENTITY device = CController::GetInstance()->GetDevManager()->GetDeviceFromList(0);
    if (!device.pIDevice) {
        return;
    }
    auto* callback = new CCtrlDevConnCallback(fn, device);
    AttachJob("CConnectTask", device.pIDevice->Connect(callback), callback);
}
