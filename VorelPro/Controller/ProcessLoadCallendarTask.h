#pragma once

#include "PrivateDataLoader.h"

// Reads the calendar events. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadCallendarTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadCallendarTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
