#pragma once

#include <list>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CTask;

// The controller's single worker: runs the queued tasks one at a time in posting order and
// deletes each after running it. Owned by the controller on the GUI thread; run() is the worker
// thread. Tasks are appended from any thread.
class CCtrlThread : public QThread
{
    Q_OBJECT

public:
    explicit CCtrlThread(QObject* parent = nullptr);
    ~CCtrlThread() override;

    // Takes ownership of the task.
    void AddTaskToList(CTask* task);

    // Lets the running task finish, drops the ones still queued and joins the thread.
    void Stop();

protected:
    void run() override;

private:
    CTask* TakeNextTask();

    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    bool m_bRunning = true; // guarded by m_mutex
    std::list<CTask*> m_obLTask;
};
