#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// Restores the first device after an erase (RestoreType passed through); the device restarts.
// Built on the GUI thread.
class CRestoreDevDataTask : public CTask
{
public:
    CRestoreDevDataTask(int restoreType, NOTIFY_TASK_CALLBACK fn);
};
