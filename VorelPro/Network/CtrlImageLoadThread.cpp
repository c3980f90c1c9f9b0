#include "CtrlImageLoadThread.h"

#include "ImageLoadTask.h"

CCtrlImageLoadThread::CCtrlImageLoadThread(QObject* parent) : QThread(parent) {}

CCtrlImageLoadThread::~CCtrlImageLoadThread()
{
    Shutdown();
}

void CCtrlImageLoadThread::AddTaskToQueue(CImageLoadTask* pTask)
{
    pTask->moveToThread(this);
    QMutexLocker locker(&m_mutexQueue);
    m_obLTasks.append(pTask);
    m_condTaskAdded.wakeOne();
}

void CCtrlImageLoadThread::Shutdown()
{
    {
        QMutexLocker locker(&m_mutexQueue);
        m_bRun = false;
        m_condTaskAdded.wakeAll();
    }
    wait();
    QList<CImageLoadTask*> obLDropped;
    {
        QMutexLocker locker(&m_mutexQueue);
        obLDropped.swap(m_obLTasks);
    }
    qDeleteAll(obLDropped);
}

CImageLoadTask* CCtrlImageLoadThread::TakeNextTask()
{
    QMutexLocker locker(&m_mutexQueue);
    while (m_obLTasks.isEmpty() && m_bRun) {
        m_condTaskAdded.wait(&m_mutexQueue);
    }
    return m_bRun ? m_obLTasks.takeFirst() : nullptr;
}

void CCtrlImageLoadThread::run()
{
    while (CImageLoadTask* pTask = TakeNextTask()) {
        pTask->DoTask();
        delete pTask;
    }
}
