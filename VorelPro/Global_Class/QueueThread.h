#pragma once

#include <list>

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include "ThreadEndWatch.h"

// A thread that runs queued tasks of type Task one at a time in posting order; the subclass's
// run() takes them with TakeNextTask(). Owned and stopped on the thread that made it; tasks are
// queued from any thread, and the queue and the run flag are guarded by m_mutex.
// A subclass stops and joins in its own destructor, while its run() still exists.
template <typename Task> class CQueueThread : public QThread
{
public:
    explicit CQueueThread(QObject* parent = nullptr) : QThread(parent), m_endWatch(this) {}
    ~CQueueThread() override { StopAndJoin(); }

protected:
    // Takes ownership of the task; once the thread is stopped, the task is deleted unrun.
    void Enqueue(Task* task)
    {
        {
            QMutexLocker locker(&m_mutex);
            if (m_bRunning) {
                m_obLTask.push_back(task);
                m_waitCondition.wakeOne();
                return;
            }
        }
        delete task;
    }

    // Waits for the next task; null once the thread is stopped. The caller owns the task.
    Task* TakeNextTask()
    {
        QMutexLocker locker(&m_mutex);
        while (m_obLTask.empty() && m_bRunning) {
            m_waitCondition.wait(&m_mutex);
        }
        if (!m_bRunning) {
            return nullptr;
        }
        Task* task = m_obLTask.front();
        m_obLTask.pop_front();
        return task;
    }

    // Deletes the tasks not yet taken.
    void DropQueuedTasks()
    {
        std::list<Task*> dropped;
        {
            QMutexLocker locker(&m_mutex);
            dropped.swap(m_obLTask);
        }
        for (Task* task : dropped) {
            delete task;
        }
    }

    // Stops for good: the running task finishes, the queued ones are deleted unrun after the
    // join, so none is deleted while the thread may still touch it.
    void StopAndJoin()
    {
        {
            QMutexLocker locker(&m_mutex);
            m_bRunning = false;
            m_waitCondition.wakeAll();
        }
        wait();
        m_endWatch.WaitForEnd();
        DropQueuedTasks();
    }

private:
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    bool m_bRunning = true; // guarded by m_mutex
    std::list<Task*> m_obLTask;
    CThreadEndWatch m_endWatch;
};
