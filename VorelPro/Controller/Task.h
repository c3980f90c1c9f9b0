#pragma once

#include <array>
#include <memory>

class CCtrlCallback;
class CProcessTask;
class IPhoneWipecore;
class ITask;

// Root of every task. Built on the posting (GUI) thread, run once and deleted by the controller
// worker. A task owns its work object and the callback it handed to its device job; both go
// when the task goes, after the job's Run() has returned.
class CTask
{
public:
    CTask();
    virtual ~CTask();

    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;

    // Runs the work object; a task without one does nothing.
    void ProcessTask();

    // Which cancel drops a task that has not started when it comes: the cancel of all tasks, the
    // cancel of one ENTaskType (backup, restore, fill), or none.
    enum CancelScope
    {
        eDroppedByBackupCancel = 0,
        eDroppedByRestoreCancel = 1,
        eDroppedByFillCancel = 2,
        eDroppedByCancelAll = 3,
        eNeverDropped = 4
    };
    static constexpr int kCancelScopes = eDroppedByCancelAll + 1;

    // True when a cancel of the task's scope came after the task was posted, or the device the
    // task was bound to has left since, even when it has come back (controller worker).
    bool IsCancelledBeforeStart() const;
    // In place of running, for a task dropped that way (controller worker): a task whose receiver
    // waits for the end of its job tells it of one.
    virtual void ReportDropped() {}

protected:
    void SetCancelScope(CancelScope scope) { m_nCancelScope = scope; }
    // The window hears of an unplug only after the worker may have taken the next task of the
    // run; a task bound to its device is dropped as soon as the device has left the list. The
    // library keeps a device's handle across an unplug, so the binding is to the connection.
    void BindToDevice(const IPhoneWipecore* device);

    // Takes the callback; a job, when there is one, becomes the work object named taskType.
    void AttachJob(const char* taskType, ITask* job, CCtrlCallback* callback);

    CProcessTask* m_pProcessTask = nullptr; // owned

private:
    std::unique_ptr<CCtrlCallback> m_pCallback;
    CancelScope m_nCancelScope = eDroppedByCancelAll;
    std::array<unsigned int, kCancelScopes> m_anPostedEpochs{}; // the cancels counted at the post
    const IPhoneWipecore* m_pDevice = nullptr;                  // compared, never used
    unsigned long long m_nConnection = 0;                       // of m_pDevice, when bound
};
