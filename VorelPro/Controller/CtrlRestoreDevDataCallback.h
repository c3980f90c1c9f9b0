#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"

// Forwards the restore job's notifications; the first one after a restore cancel is answered
// -1 instead. Called on the job's thread.
class CCtrlRestoreDevDataCallback : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlRestoreDevDataCallback(NOTIFY_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    NOTIFY_TASK_CALLBACK m_pfnCallback;
};
