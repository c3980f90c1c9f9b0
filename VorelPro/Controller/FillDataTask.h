#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// One pass overwriting the first device's free space. Built on the GUI thread.
class CFillDataTask : public CTask
{
public:
    explicit CFillDataTask(NOTIFY_TASK_CALLBACK fn);
};
