/*
 * Turns each notification into a whole percentage for the view's callback, until a fill cancel
 * releases the object and answers stop.
 */
#include "CtrlFillDataCallback.h"

CCtrlFillDataCallback::CCtrlFillDataCallback(NOTIFY_TASK_CALLBACK fn) : m_pfnCallback(fn) {}

int CCtrlFillDataCallback::FillPercent(int type, uint64_t done, uint64_t whole)
{
    if (whole == 0) {
        return type == eNotifyTaskSuccess ? 100 : 0;
    }
    // Adding 0.005 before the truncating cast rounds to the nearest percent: 2 of 3 gives 67, and
    // 997 of 1000 gives 100.
    const double percent = (static_cast<double>(done) / static_cast<double>(whole) + 0.005) * 100.0;
    return static_cast<int>(percent);
}

int CCtrlFillDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void*)
{
    if (IsReleased()) {
        return eStateContinue;
    }
    if (TestForCancelTask(eTaskFill) == eStateStop) {
        Release();
        return eStateStop;
    }
    if (m_pfnCallback) {
        m_pfnCallback(type, FillPercent(type, param1, param2));
    }
    return eStateContinue;
}
