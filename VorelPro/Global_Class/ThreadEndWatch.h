#pragma once

#include <atomic>

class QThread;

// Qt starts its threads detached: QThread::wait() returns while the system thread still runs its
// exit. The watch learns the thread's system id when it starts and, after the wait, waits until
// that thread has ended too, so an owner that joined leaves no thread of its own behind (the
// leak check at exit stops every thread and must find none half-ended).
class CThreadEndWatch
{
public:
    explicit CThreadEndWatch(QThread* thread);

    // Call after QThread::wait() returned.
    void WaitForEnd();

private:
    std::atomic<long> m_nThreadId{0};
};
