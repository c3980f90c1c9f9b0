#include "CtrlBackupDevDataCallback.h"

CCtrlBackupDevDataCallback::CCtrlBackupDevDataCallback(NOTIFY_TASK_CALLBACK fn) : m_pfnCallback(fn) {}

int CCtrlBackupDevDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void*)
{
    if (IsReleased()) {
        return eStateContinue;
    }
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
