#pragma once

#include "PrivateDataLoader.h"

// Reads the browser bookmarks. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadBookMarkTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadBookMarkTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
