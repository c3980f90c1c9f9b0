/*
 * Keeps one small pool, made on first use as a child of the application object, and hands it the
 * work; without a pool the calling thread does the work itself.
 */
#include "CBackgroundWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace
{
// A large list's filter and another's release may run at once.
constexpr int kThreads = 2;
} // namespace

QThreadPool* CBackgroundWork::Pool()
{
    // Turns null when the application object deletes the pool, so no later call uses a stale
    // pointer.
    static QPointer<QThreadPool> s_pPool;
    if (!s_pPool && QCoreApplication::instance()) {
        s_pPool = new QThreadPool(QCoreApplication::instance());
        s_pPool->setMaxThreadCount(kThreads);
    }
    return s_pPool;
}

void CBackgroundWork::Run(std::function<void()> work)
{
    QThreadPool* pPool = Pool();
    if (!pPool) {
        work();
        return;
    }
    pPool->start(std::move(work));
}

void CBackgroundWork::WaitForAll()
{
    if (QThreadPool* pPool = Pool()) {
        pPool->waitForDone();
    }
}
