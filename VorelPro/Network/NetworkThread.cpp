#include "NetworkThread.h"

#include "NetworkTask.h"

CNetworkThread::CNetworkThread(QObject* parent) : CQueueThread<CNetworkTask>(parent) {}

CNetworkThread::~CNetworkThread()
{
    Shutdown();
}

void CNetworkThread::AddTaskToQueue(CNetworkTask* pTask)
{
    // The task is run and deleted on this thread, so it belongs here from now on.
    pTask->moveToThread(this);
    Enqueue(pTask);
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
    m_bRun = false;
    StopAndJoin();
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
