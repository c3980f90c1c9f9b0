/*
 * Runs the attached device job, or nothing when none was set.
 */
#include "ProcessUniversalTask.h"

#include "ITask.h"

void CProcessUniversalTask::ProcessTask()
{
    if (m_pITask) {
        m_pITask->Run();
    }
}
