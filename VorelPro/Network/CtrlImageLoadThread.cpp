/*
 * Feeds picture-loading tasks through the base class's queue to one worker thread, which loops
 * until the queue hands back null.
 */
#include "CtrlImageLoadThread.h"

#include "ImageLoadTask.h"

CCtrlImageLoadThread::CCtrlImageLoadThread(QObject* parent) : CQueueThread<CImageLoadTask>(parent) {}

CCtrlImageLoadThread::~CCtrlImageLoadThread()
{
    Shutdown();
}

void CCtrlImageLoadThread::AddTaskToQueue(CImageLoadTask* pTask)
{
    // Must precede Enqueue: after that the worker may already be running or deleting the task.
    pTask->moveToThread(this);
    Enqueue(pTask);
}

void CCtrlImageLoadThread::Shutdown()
{
    StopAndJoin();
}

void CCtrlImageLoadThread::run()
{
    while (CImageLoadTask* pTask = TakeNextTask()) {
        pTask->DoTask();
        delete pTask;
    }
}
