#include "NetworkThread.h"

#include "NetworkTask.h"

CNetworkThread::CNetworkThread(QObject* parent) : QThread(parent) {}

CNetworkThread::~CNetworkThread()
{
    Shutdown();
}

void CNetworkThread::AddTaskToQueue(CNetworkTask* pTask)
{
    // The task is run and deleted on this thread, so it belongs here from now on.
    pTask->moveToThread(this);
    QMutexLocker locker(&m_mutexQueue);
    m_obLTasks.append(pTask);
    m_condTaskAdded.wakeOne();
}

void CNetworkThread::StopTask()
{
    m_bRun = false;
}

void CNetworkThread::StartTask()
{
    m_bRun = true;
}

void CNetworkThread::Shutdown()
{
    {
        QMutexLocker locker(&m_mutexQueue);
        m_bQuit = true;
        m_bRun = false;
        m_condTaskAdded.wakeAll();
    }
    wait();
    DropQueuedTasks();
}

CNetworkTask* CNetworkThread::TakeNextTask()
{
    QMutexLocker locker(&m_mutexQueue);
    while (m_obLTasks.isEmpty() && !m_bQuit) {
        m_condTaskAdded.wait(&m_mutexQueue);
    }
    return m_bQuit ? nullptr : m_obLTasks.takeFirst();
}

void CNetworkThread::DropQueuedTasks()
{
    QList<CNetworkTask*> obLDropped;
    {
        QMutexLocker locker(&m_mutexQueue);
        obLDropped.swap(m_obLTasks);
    }
    qDeleteAll(obLDropped);
}

void CNetworkThread::run()
{
    while (m_bRun) {
        CNetworkTask* pTask = TakeNextTask();
        if (!pTask) {
            break;
        }
        pTask->DoTask();
        delete pTask;
        if (!m_bRun) {
            DropQueuedTasks();
        }
    }
}
