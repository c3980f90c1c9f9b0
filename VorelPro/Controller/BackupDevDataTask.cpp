/*
 * Starts a backup job on the first listed device and attaches it, with its callback, to the task;
 * with no device listed the task keeps neither.
 */
#include "BackupDevDataTask.h"

#include "IBackupData.h"
#include "IPhoneWipecore.h"

#include "Controller.h"
#include "CtrlBackupDevDataCallback.h"

CBackupDevDataTask::CBackupDevDataTask(NOTIFY_TASK_CALLBACK fn)
{
    SetCancelScope(eDroppedByBackupCancel);
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return;
    }
    auto* callback = new CCtrlBackupDevDataCallback(fn);
    IBackupData* component = nullptr;
    device->GetBackupData(&component);
    AttachJob("CBackupDevDataTask", component ? component->Backup(callback) : nullptr, callback);
}
