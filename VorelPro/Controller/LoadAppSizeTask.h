#pragma once

#include <QStringList>

#include "ControllerTypes.h"
#include "Task.h"

// Measures the data size of the named apps on the first device. Built on the GUI thread; the
// build empties the store's app-size map.
class CLoadAppSizeTask : public CTask
{
public:
    CLoadAppSizeTask(const QStringList& names, VOID_TASK_CALLBACK fn);
};
