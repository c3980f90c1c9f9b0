#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"

// Forwards every notification of one erase-all step with the step's flag; answers -1 while the
// cancel-all flag is set and after a cancel of every task since the step's post (a later post
// clears the flag). Made on the posting (GUI) thread, called on the job's thread.
class CCtrlEraseAllCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlEraseAllCallback(NOTIFY_TASK_CALLBACK fn, int flag);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    NOTIFY_TASK_CALLBACK m_pfnCallback;
    int m_nFlag;
    const unsigned int m_nCancelAllAtPost;
};
