#pragma once

#include "QueueThread.h"

class CImageLoadTask;

// A local picture-loading thread; runs its queued tasks one at a time and deletes them. Tasks
// are posted from the GUI thread.
class CCtrlImageLoadThread : public CQueueThread<CImageLoadTask>
{
    Q_OBJECT

public:
    explicit CCtrlImageLoadThread(QObject* parent = nullptr);
    ~CCtrlImageLoadThread() override;

    // Takes ownership of the task; call on the thread the task was built on.
    void AddTaskToQueue(CImageLoadTask* pTask);

    // Ends the thread for good at process exit: wakes it, joins it, drops the tasks not yet run.
    void Shutdown();

protected:
    void run() override;
};
