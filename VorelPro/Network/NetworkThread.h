#pragma once

#include <atomic>

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CNetworkTask;

// The download thread: runs the queued tasks one at a time in posting order. Posting happens on
// the GUI thread; the queue is guarded by m_mutexQueue.
class CNetworkThread : public QThread
{
    Q_OBJECT

public:
    explicit CNetworkThread(QObject* parent = nullptr);
    ~CNetworkThread() override;

    // Takes ownership of the task; call on the thread the task was built on.
    void AddTaskToQueue(CNetworkTask* pTask);
    void StopTask();
    void StartTask();

    // Ends the thread for good at process exit: wakes it, drops the tasks not yet run, joins it.
    void Shutdown();

protected:
    void run() override;

private:
    CNetworkTask* TakeNextTask();
    void DropQueuedTasks();

    QList<CNetworkTask*> m_obLTasks;
    QWaitCondition m_condTaskAdded;
    QMutex m_mutexQueue;
    std::atomic<bool> m_bRun{true};
    bool m_bQuit = false; // guarded by m_mutexQueue
};
