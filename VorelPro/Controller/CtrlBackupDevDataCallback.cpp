/*
 * Passes a backup job's notifications on to the function given at the post until the job ends,
 * testing first for a give-up and then for a cancel.
 */
#include "CtrlBackupDevDataCallback.h"

#include "Controller.h"

CCtrlBackupDevDataCallback::CCtrlBackupDevDataCallback(NOTIFY_TASK_CALLBACK fn)
    : m_pfnCallback(fn), m_nAbandonCount(CController::GetInstance()->AbandonCount(eTaskBackup))
{
}

int CCtrlBackupDevDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void*)
{
    if (IsReleased()) {
        return eStateContinue;
    }
    if (CController::GetInstance()->AbandonCount(eTaskBackup) != m_nAbandonCount) {
        Release();
        return eStateStop;
    }
    // The test consumes the cancel bit and the callback is not released, so the job's later end
    // can still be forwarded.
    if (TestForCancelTask(eTaskBackup) == eStateStop) {
        return eStateStop;
    }
    if (m_pfnCallback) {
        m_pfnCallback(type, static_cast<int>(param1));
    }
    if (type != eNotifyBackupProgress) {
        Release();
    }
    return eStateContinue;
}
