/*
 * Ties a task to the state at its construction and to the work it owns. The constructor notes the
 * cancel counts, BindToDevice notes the device's connection, and IsCancelledBeforeStart compares
 * both with the present values. AttachJob supplies the work that ProcessTask runs.
 */
#include "Task.h"

#include <QDebug>

#include "Controller.h"
#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "ProcessUniversalTask.h"

CTask::CTask()
{
    for (int i = 0; i < kCancelScopes; ++i) {
        m_anPostedEpochs[i] = CController::GetInstance()->CancelEpoch(i);
    }
}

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

bool CTask::IsCancelledBeforeStart() const
{
    if (m_pDevice) {
        const unsigned long long nNow = CController::GetInstance()->GetDevManager()->ConnectionOf(m_pDevice);
        if (m_nConnection == 0 || nNow != m_nConnection) {
            return true;
        }
    }
    // eNeverDropped (4) lies past the end of the array, so it is tested before the index is used.
    return m_nCancelScope != eNeverDropped &&
           CController::GetInstance()->CancelEpoch(m_nCancelScope) != m_anPostedEpochs[m_nCancelScope];
}

void CTask::BindToDevice(const IPhoneWipecore* device)
{
    m_pDevice = device;
    // Not listed (0): the device left before the post, so the task is dropped.
    m_nConnection = CController::GetInstance()->GetDevManager()->ConnectionOf(device);
}

void CTask::AttachJob(const char* taskType, ITask* job, CCtrlCallback* callback)
{
    // Taken over before the job is checked, so the callback is freed with the task even without a
    // job.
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

static_assert(int(CTask::eDroppedByBackupCancel) == int(eTaskBackup) &&
                  int(CTask::eDroppedByRestoreCancel) == int(eTaskRestore) &&
                  int(CTask::eDroppedByFillCancel) == int(eTaskFill),
              "a task type's cancel scope is the type");
