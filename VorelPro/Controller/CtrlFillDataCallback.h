#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"

// Forwards every notification of a fill pass with the pass percentage; a fill cancel is
// answered -1 and ends the forwarding. Called on the job's thread.
class CCtrlFillDataCallback : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlFillDataCallback(NOTIFY_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

    // The percentage of done out of whole, rounded as the views expect; a pass of unknown size
    // gives 0, or 100 once the pass reports it is done.
    static int FillPercent(int type, uint64_t done, uint64_t whole);

private:
    NOTIFY_TASK_CALLBACK m_pfnCallback;
};
