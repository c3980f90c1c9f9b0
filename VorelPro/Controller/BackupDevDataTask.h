#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// Backs the first device up (the analysis before a scan). Built on the GUI thread.
class CBackupDevDataTask : public CTask
{
public:
    explicit CBackupDevDataTask(NOTIFY_TASK_CALLBACK fn);
};
