#pragma once

#include <QThreadPool>

#include "QueueThread.h"

class CTask;

// The controller's single worker: runs the queued tasks one at a time in posting order and
// deletes each after running it. Owned by the controller on the GUI thread; run() is the worker
// thread. Tasks are appended from any thread.
class CCtrlThread : public CQueueThread<CTask>
{
    Q_OBJECT

public:
    explicit CCtrlThread(QObject* parent = nullptr);
    ~CCtrlThread() override;

    // Takes ownership of the task.
    void AddTaskToList(CTask* task);

    // Lets the running task finish, joins the thread and drops the tasks still queued.
    void Stop();

protected:
    void run() override;

private:
    // The loaders' conversions side by side; its threads stay until a device leaves.
    QThreadPool m_loaderPool;
};
