#include "CtrlThread.h"

#include "Task.h"

CCtrlThread::CCtrlThread(QObject* parent) : QThread(parent)
{
    start();
}

CCtrlThread::~CCtrlThread()
{
    Stop();
}

void CCtrlThread::AddTaskToList(CTask* task)
{
    QMutexLocker locker(&m_mutex);
    if (!m_bRunning) {
        delete task;
        return;
    }
    m_obLTask.push_back(task);
    m_waitCondition.wakeOne();
}

void CCtrlThread::Stop()
{
    std::list<CTask*> dropped;
    {
        QMutexLocker locker(&m_mutex);
        m_bRunning = false;
        dropped.swap(m_obLTask);
        m_waitCondition.wakeAll();
    }
    for (CTask* task : dropped) {
        delete task;
    }
    wait();
}

CTask* CCtrlThread::TakeNextTask()
{
    QMutexLocker locker(&m_mutex);
    while (m_bRunning && m_obLTask.empty()) {
        m_waitCondition.wait(&m_mutex);
    }
    if (!m_bRunning) {
        return nullptr;
    }
    CTask* task = m_obLTask.front();
    m_obLTask.pop_front();
    return task;
}

void CCtrlThread::run()
{
    while (CTask* task = TakeNextTask()) {
        task->ProcessTask();
        delete task;
    }
}
