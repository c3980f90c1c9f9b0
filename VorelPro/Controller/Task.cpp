#include "Task.h"

#include <QDebug>

#include "Controller.h"
#include "CtrlCallback.h"
#include "ProcessUniversalTask.h"

CTask::~CTask()
{
    delete m_pProcessTask;
}

void CTask::ProcessTask()
{
    if (!m_pProcessTask) {
        return;
    }
    m_pProcessTask->ProcessTask();
    qDebug().noquote() << "---------------------- TaskType is :" << m_pProcessTask->m_strTaskType;
}

void CTask::AttachJob(const char* taskType, ITask* job, CCtrlCallback* callback)
{
    m_pCallback.reset(callback);
    if (!job) {
        return;
    }
    auto* work = new CProcessUniversalTask;
    work->m_strTaskType = QString::fromLatin1(taskType);
    work->SetITask(job);
    delete m_pProcessTask;
    m_pProcessTask = work;
}
