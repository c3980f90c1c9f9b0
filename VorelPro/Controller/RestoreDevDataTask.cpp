/*
 * Builds the restore job for the first device; without a device the task stays without work.
 */
#include "RestoreDevDataTask.h"

#include "IPhoneWipecore.h"
#include "IRestoreData.h"

#include "Controller.h"
#include "CtrlRestoreDevDataCallback.h"

CRestoreDevDataTask::CRestoreDevDataTask(int restoreType, NOTIFY_TASK_CALLBACK fn)
{
    SetCancelScope(eDroppedByRestoreCancel);
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return;
    }
    auto* callback = new CCtrlRestoreDevDataCallback(fn);
    IRestoreData* component = nullptr;
    device->GetRestoreData(&component);
    // The callback is passed on even without a job, so the task still takes ownership of it.
    AttachJob("CRestoreDevDataTask", component ? component->Restore(restoreType, callback) : nullptr,
              callback);
}
