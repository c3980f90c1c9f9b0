#pragma once

#include "PrivateDataLoader.h"

// Reads the browser cache groups. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadSafariCacheTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadSafariCacheTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
