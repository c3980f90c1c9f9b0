#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// Connects to the first listed device; the outcome arrives as a connection state. Built on the
// GUI thread.
class CConnectTask : public CTask
{
public:
    explicit CConnectTask(VIEW_CONN_TASK_CALLBACK fn);
};
