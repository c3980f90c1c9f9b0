/*
 * Answers whether a device job should stop, from one flag shared by the callbacks and from the
 * cancel bits and cancel counts the controller keeps.
 */
#include "CtrlCallback.h"

#include "Controller.h"
#include "Task.h"

std::atomic<bool> CCtrlCallback::s_bCancel{false};

CCtrlCallback::~CCtrlCallback() = default;

void CCtrlCallback::CancelTask()
{
    s_bCancel = true;
}

int CCtrlCallback::TestForCancelTask(ENTaskType type)
{
    return CController::GetInstance()->TakeCancelBit(type) ? -1 : 0;
}

int CCtrlCallback::TestForStopTask()
{
    return CController::GetInstance()->TakeStopFlag() ? -1 : 0;
}

unsigned int CCtrlCallback::CancelAllCount()
{
    return CController::GetInstance()->CancelEpoch(CTask::eDroppedByCancelAll);
}

bool CCtrlCallback::IsCancelledAllSince(unsigned int nCount)
{
    return CancelAllCount() != nCount;
}

bool CCtrlCallback::IsStopAskedSince(unsigned int nCancelAllAtPost)
{
    // The flag alone is not enough: a later erase post sets it back to false, while the count
    // stays moved.
    return s_bCancel || IsCancelledAllSince(nCancelAllAtPost);
}
