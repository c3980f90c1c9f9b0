#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// The scan of one one-key kind on the first device. Built on the GUI thread.
class COneKeyScanTask : public CTask
{
public:
    COneKeyScanTask(NOTIFY_TASK_CALLBACK fn, ONE_KEY_TASK_FLAG flag, SCAN_PROCESS_CALLBACK processFn,
                    void* context);
};
