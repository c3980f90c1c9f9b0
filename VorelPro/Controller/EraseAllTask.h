#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// One of the four steps of erasing the whole first device (ERASE_TASK_FLAG); any other flag
// runs nothing. Built on the GUI thread.
class CEraseAllTask : public CTask
{
public:
    CEraseAllTask(NOTIFY_TASK_CALLBACK fn, int flag);
};
