/*
 * Starts a fill job on the first device while the task is being constructed, handing the job and
 * its callback to the base task.
 */
#include "FillDataTask.h"

#include "IFillData.h"
#include "IPhoneWipecore.h"

#include "Controller.h"
#include "CtrlFillDataCallback.h"

CFillDataTask::CFillDataTask(NOTIFY_TASK_CALLBACK fn)
{
    SetCancelScope(eDroppedByFillCancel);
    IPhoneWipecore* device = CController::FirstDevice();
    // With no device, fn is dropped uncalled here.
    if (!device) {
        return;
    }
    auto* callback = new CCtrlFillDataCallback(fn);
    IFillData* component = nullptr;
    device->GetFillData(&component);
    AttachJob("CFillDataTask", component ? component->Fill(callback) : nullptr, callback);
}
