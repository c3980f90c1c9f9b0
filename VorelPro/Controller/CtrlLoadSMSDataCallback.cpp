/*
 * Answers each notification from the cancel flag alone, which constructing the callback clears
 * first.
 */
#include "CtrlLoadSMSDataCallback.h"

CCtrlLoadSMSDataCallback::CCtrlLoadSMSDataCallback(VOID_TASK_CALLBACK fn) : m_pfnCallback(fn)
{
    s_bCancel = false;
}

int CCtrlLoadSMSDataCallback::OnStateChange(CallBackType, uint64_t, uint64_t, void*)
{
    return s_bCancel ? eStateStop : eStateContinue;
}
