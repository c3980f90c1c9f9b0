/*
 * Maps a step flag to a member function of the erase component through a small table and starts
 * that step on the first device. Without a device the constructor returns early, with no callback
 * made.
 */
#include "EraseAllTask.h"

#include "IEraseAllData.h"
#include "IPhoneWipecore.h"

#include "Controller.h"
#include "CtrlEraseAllCallback.h"

namespace
{
typedef ITask* (IEraseAllData::*EraseStep)(CCallBack*);

struct StepEntry
{
    int nFlag;
    EraseStep pfnStep;
};

constexpr StepEntry kSteps[] = {
    {eEraseTaskStep1, &IEraseAllData::EraseStep1},
    {eEraseTaskStep2, &IEraseAllData::EraseStep2},
    {eEraseTaskStep3, &IEraseAllData::EraseStep3},
    {eEraseTaskStep4, &IEraseAllData::EraseStep4},
};

EraseStep StepOf(int flag)
{
    for (const StepEntry& entry : kSteps) {
        if (entry.nFlag == flag) {
            return entry.pfnStep;
        }
    }
    return nullptr;
}
} // namespace

CEraseAllTask::CEraseAllTask(NOTIFY_TASK_CALLBACK fn, int flag)
{
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return;
    }
    auto* callback = new CCtrlEraseAllCallback(fn, flag);
    IEraseAllData* component = nullptr;
    device->GetEraseAllData(&component);
    const EraseStep step = StepOf(flag);
    // An unknown flag or a missing component gives a null job, but AttachJob is still called, so
    // the callback made above always reaches it.
    AttachJob("CEraseAllTask", component && step ? (component->*step)(callback) : nullptr, callback);
}
