#pragma once

#include <memory>

class CCtrlCallback;
class CProcessTask;
class ITask;

// Root of every task. Built on the posting (GUI) thread, run once and deleted by the controller
// worker. A task owns its work object and the callback it handed to its device job; both go
// when the task goes, after the job's Run() has returned.
class CTask
{
public:
    CTask() = default;
    virtual ~CTask();

    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;

    // Runs the work object; a task without one does nothing.
    void ProcessTask();

protected:
    // Takes the callback; a job, when there is one, becomes the work object named taskType.
    void AttachJob(const char* taskType, ITask* job, CCtrlCallback* callback);

    CProcessTask* m_pProcessTask = nullptr; // owned

private:
    std::unique_ptr<CCtrlCallback> m_pCallback;
};
