#pragma once

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CImageLoadTask;

// A local picture-loading thread; runs its queued tasks one at a time and deletes them. Tasks
// are posted from the GUI thread; the queue is guarded by m_mutexQueue.
class CCtrlImageLoadThread : public QThread
{
    Q_OBJECT

public:
    explicit CCtrlImageLoadThread(QObject* parent = nullptr);
    ~CCtrlImageLoadThread() override;

    // Takes ownership of the task; call on the thread the task was built on.
    void AddTaskToQueue(CImageLoadTask* pTask);

    // Ends the thread for good at process exit: wakes it, drops the tasks not yet run, joins it.
    void Shutdown();

protected:
    void run() override;

private:
    CImageLoadTask* TakeNextTask();

    QWaitCondition m_condTaskAdded;
    QMutex m_mutexQueue;
    bool m_bRun = true; // guarded by m_mutexQueue
    QList<CImageLoadTask*> m_obLTasks;
};
