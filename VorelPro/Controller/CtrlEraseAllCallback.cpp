/*
 * Passes one erase-all step's notifications on, with the step's flag first, until a stop is asked.
 */
#include "CtrlEraseAllCallback.h"

CCtrlEraseAllCallback::CCtrlEraseAllCallback(NOTIFY_TASK_CALLBACK fn, int flag)
    : m_pfnCallback(fn), m_nFlag(flag), m_nCancelAllAtPost(CancelAllCount())
{
    // Otherwise a cancel from before this post would stop the new step.
    s_bCancel = false;
}

int CCtrlEraseAllCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void*)
{
    if (IsStopAskedSince(m_nCancelAllAtPost)) {
        return eStateStop;
    }
    if (m_pfnCallback) {
        m_pfnCallback(m_nFlag, type);
    }
    return eStateContinue;
}
