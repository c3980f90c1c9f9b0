#include "ThreadEndWatch.h"

#include <QThread>

#include "PlatformSystem.h"

namespace
{
// An exit takes microseconds; this only bounds a thread stuck in a foreign exit handler.
constexpr int kEndTimeoutMs = 5000;
} // namespace

CThreadEndWatch::CThreadEndWatch(QThread* thread)
{
    // started is emitted on the new thread before its run().
    QObject::connect(
        thread, &QThread::started, thread, [this] { m_nThreadId = PlatformSystem::CurrentThreadId(); },
        Qt::DirectConnection);
}

void CThreadEndWatch::WaitForEnd()
{
    const long nThreadId = m_nThreadId.exchange(0);
    if (nThreadId != 0 && nThreadId != PlatformSystem::CurrentThreadId() &&
        !PlatformSystem::WaitForThreadEnd(nThreadId, kEndTimeoutMs)) {
        qWarning("thread %ld did not end", nThreadId);
    }
}
