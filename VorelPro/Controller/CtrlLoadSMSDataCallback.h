#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"

// The callback a device job of message loading would take: it stops the job once a cancel is
// asked for and reports nothing. Called on the job's thread.
class CCtrlLoadSMSDataCallback : public CCtrlCallback, public CCallBack
{
public:
    explicit CCtrlLoadSMSDataCallback(VOID_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    [[maybe_unused]] VOID_TASK_CALLBACK m_pfnCallback;
};
