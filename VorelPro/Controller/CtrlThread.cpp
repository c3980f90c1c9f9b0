#include "CtrlThread.h"

#include "Task.h"

CCtrlThread::CCtrlThread(QObject* parent) : CQueueThread<CTask>(parent)
{
    start();
}

CCtrlThread::~CCtrlThread()
{
    Stop();
}

void CCtrlThread::AddTaskToList(CTask* task)
{
    Enqueue(task);
}

void CCtrlThread::Stop()
{
    StopAndJoin();
}

void CCtrlThread::run()
{
    while (CTask* task = TakeNextTask()) {
        task->ProcessTask();
        delete task;
    }
}
