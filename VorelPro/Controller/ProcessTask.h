#pragma once

#include <atomic>

#include <QString>

class ITask;

// The work of one task: a device job or a loader. Built on the posting (GUI) thread, run and
// deleted on the controller worker.
class CProcessTask
{
public:
    CProcessTask() = default;
    virtual ~CProcessTask();
    virtual void ProcessTask() = 0;

    CProcessTask(const CProcessTask&) = delete;
    CProcessTask& operator=(const CProcessTask&) = delete;

    void SetITask(ITask* task);

    // Asks the loaders to stop at their next item.
    static void CancelTask();

    // The loader cancel flag: set on the GUI thread, tested and cleared by the loaders.
    static std::atomic<bool> s_bCancel;

    QString m_strTaskType;

protected:
    ITask* m_pITask = nullptr; // the library's, never released
};
