#pragma once

#include "PrivateDataLoader.h"

// Reads the call history. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadCallLogTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadCallLogTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
