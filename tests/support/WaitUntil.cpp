#include "WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

bool WaitUntil(const std::function<bool()>& condition, int nTimeoutMs)
{
    QDeadlineTimer deadline(nTimeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

bool WaitForPostedEvents(int nTimeoutMs)
{
    // Posted after every event already queued, so it arrives after all of them; a context of its
    // own, so it is dropped when the wait gives up first.
    QObject context;
    bool bArrived = false;
    QMetaObject::invokeMethod(
        &context, [&bArrived]() { bArrived = true; }, Qt::QueuedConnection);
    return WaitUntil([&bArrived]() { return bArrived; }, nTimeoutMs);
}
