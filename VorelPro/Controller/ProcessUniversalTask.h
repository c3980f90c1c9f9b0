#pragma once

#include "ProcessTask.h"

// Runs one device job to its end. Lives on the controller worker.
class CProcessUniversalTask : public CProcessTask
{
public:
    void ProcessTask() override;
};
