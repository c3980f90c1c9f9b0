#pragma once

#include "PrivateDataLoader.h"

// Reads the photos and videos that have a local picture. Built on the posting (GUI) thread, run on the
// controller worker.
class CProcessLoadPhotoAndVideoTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadPhotoAndVideoTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
