/*
 * Keeps one cancel flag for the whole process, shared by the loaders.
 */
#include "ProcessTask.h"

std::atomic<bool> CProcessTask::s_bCancel{false};

CProcessTask::~CProcessTask() = default;

void CProcessTask::SetITask(ITask* task)
{
    m_pITask = task;
}

void CProcessTask::CancelTask()
{
    s_bCancel = true;
}
