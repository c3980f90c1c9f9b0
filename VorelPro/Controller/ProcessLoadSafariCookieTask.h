#pragma once

#include "PrivateDataLoader.h"

// Reads the browser cookies. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadSafariCookieTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadSafariCookieTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
