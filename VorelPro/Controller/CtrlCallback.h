#pragma once

#include <atomic>

#include "ControllerTypes.h"

// Base of the engine's device callbacks. A callback is made on the posting (GUI) thread, called
// on whichever thread the device library notifies on, and owned by its task, which deletes it
// after the job has run. A callback that has done its job is released: from then on it answers
// 0 and forwards nothing.
class CCtrlCallback
{
public:
    CCtrlCallback() = default;
    virtual ~CCtrlCallback();

    CCtrlCallback(const CCtrlCallback&) = delete;
    CCtrlCallback& operator=(const CCtrlCallback&) = delete;

    // Asks every callback that tests the flag to stop its job at the next notification.
    static void CancelTask();
    // -1 once when the kind's bit of the controller's cancel word is set (the bit is consumed).
    static int TestForCancelTask(ENTaskType type);
    static int TestForStopTask();

    // The count of cancels of every task so far; read at the post, it tells later whether such a
    // cancel has come since (any thread).
    static unsigned int CancelAllCount();
    static bool IsCancelledAllSince(unsigned int nCount);
    // Whether a job posted at that count is to stop: the shared flag, or a cancel of every task
    // since its post, which a later post clearing the flag does not undo.
    static bool IsStopAskedSince(unsigned int nCancelAllAtPost);

    // The callback cancel flag: set on the GUI thread, tested on the library's threads.
    static std::atomic<bool> s_bCancel;

protected:
    void Release() { m_bReleased = true; }
    bool IsReleased() const { return m_bReleased; }

private:
    std::atomic<bool> m_bReleased{false};
};
