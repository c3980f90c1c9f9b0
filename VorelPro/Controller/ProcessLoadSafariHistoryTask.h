#pragma once

#include "PrivateDataLoader.h"

// Reads the browser history. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadSafariHistoryTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadSafariHistoryTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
