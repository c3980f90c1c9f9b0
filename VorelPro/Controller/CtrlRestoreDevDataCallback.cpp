/*
 * Passes the type and first number of a notification straight on as they come, after checking for
 * a restore cancel.
 */
#include "CtrlRestoreDevDataCallback.h"

CCtrlRestoreDevDataCallback::CCtrlRestoreDevDataCallback(NOTIFY_TASK_CALLBACK fn) : m_pfnCallback(fn) {}

int CCtrlRestoreDevDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void*)
{
    if (TestForCancelTask(eTaskRestore) == eStateStop) {
        return eStateStop;
    }
    if (m_pfnCallback) {
        m_pfnCallback(type, static_cast<int>(param1));
    }
    return eStateContinue;
}
