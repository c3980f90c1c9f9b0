/*
 * Runs queued tasks on one worker thread and lends the loaders a thread pool for as long as the
 * worker exists.
 */
#include "CtrlThread.h"

#include <QDebug>

#include "LoaderRuns.h"
#include "Task.h"

CCtrlThread::CCtrlThread(QObject* parent) : CQueueThread<CTask>(parent)
{
    CLoaderRuns::OfferPool(&m_loaderPool);
    start();
}

CCtrlThread::~CCtrlThread()
{
    // Joined first, so that no task is still running when the pool is withdrawn and destroyed.
    Stop();
    CLoaderRuns::WithdrawPool(&m_loaderPool);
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
        // A task of a run that was stopped before it started never runs.
        if (task->IsCancelledBeforeStart()) {
            qDebug().noquote() << "---------------------- dropped after a cancel";
            task->ReportDropped();
        } else {
            task->ProcessTask();
        }
        delete task;
    }
}
