#pragma once

#include <atomic>

#include "QueueThread.h"

class CNetworkTask;

// The download thread: runs the queued tasks one at a time in posting order. Posting happens on
// the GUI thread.
class CNetworkThread : public CQueueThread<CNetworkTask>
{
    Q_OBJECT

public:
    explicit CNetworkThread(QObject* parent = nullptr);
    ~CNetworkThread() override;

    // Takes ownership of the task; call on the thread the task was built on.
    void AddTaskToQueue(CNetworkTask* pTask);
    // The thread drops the queued tasks and ends after its current or next task.
    void StopTask();
    void StartTask();

    // Ends the thread for good at process exit: wakes it, joins it, drops the tasks not yet run.
    void Shutdown();

protected:
    void run() override;

private:
    std::atomic<bool> m_bRun{true};
};
