#include "LoaderRuns.h"

#include <algorithm>

#include <QThread>
#include <QThreadPool>

namespace
{
// The library's own side-by-side phases use up to eight threads; the loader is one of them.
constexpr int kMostHelpers = 7;
constexpr int kRecordsPerRun = 1024;

std::atomic<QThreadPool*> s_pPool{nullptr};
// Held while the pool's threads are ended, so the pool is not withdrawn and gone meanwhile.
QMutex s_endingMutex;
std::atomic<int> s_nHelpers{0};
std::atomic<int> s_nRecordsPerRun{kRecordsPerRun};
} // namespace

CLoaderRuns::~CLoaderRuns()
{
    Finish();
}

void CLoaderRuns::Add(std::function<void()> run)
{
    auto pRun = std::make_shared<Run>();
    pRun->work = std::move(run);
    m_runs.push_back(pRun);
    QThreadPool* pool = s_pPool;
    if (pool && s_nHelpers > 0) {
        // A pool thread that comes late finds its run taken and leaves at once.
        pool->start([pRun, pShared = m_pShared] { Take(*pRun, *pShared); });
    }
}

void CLoaderRuns::Finish()
{
    for (const std::shared_ptr<Run>& pRun : m_runs) {
        Take(*pRun, *m_pShared);
    }
    QMutexLocker locker(&m_pShared->mutex);
    while (m_pShared->nFinished < int(m_runs.size())) {
        m_pShared->done.wait(&m_pShared->mutex);
    }
    locker.unlock();
    m_runs.clear();
    m_pShared = std::make_shared<Shared>();
}

void CLoaderRuns::Take(Run& run, Shared& shared)
{
    if (run.bTaken.exchange(true)) {
        return;
    }
    run.work();
    run.work = nullptr;
    QMutexLocker locker(&shared.mutex);
    ++shared.nFinished;
    shared.done.wakeAll();
}

int CLoaderRuns::RecordsPerRun()
{
    return s_nRecordsPerRun;
}

void CLoaderRuns::OfferPool(QThreadPool* pool)
{
    QThreadPool* none = nullptr;
    if (!s_pPool.compare_exchange_strong(none, pool)) {
        return;
    }
    // The threads stay from load to load; a device that leaves ends them.
    pool->setExpiryTimeout(-1);
    SetHelperCount(std::max(1, std::min(kMostHelpers, QThread::idealThreadCount() - 1)));
}

void CLoaderRuns::WithdrawPool(QThreadPool* pool)
{
    QMutexLocker locker(&s_endingMutex);
    s_pPool.compare_exchange_strong(pool, nullptr);
}

void CLoaderRuns::EndPoolThreads()
{
    QMutexLocker locker(&s_endingMutex);
    if (QThreadPool* pool = s_pPool) {
        pool->waitForDone();
    }
}

QThreadPool* CLoaderRuns::Pool()
{
    return s_pPool;
}

int CLoaderRuns::HelperCount()
{
    return s_pPool ? s_nHelpers.load() : 0;
}

void CLoaderRuns::SetHelperCount(int count)
{
    s_nHelpers = std::max(0, count);
    if (QThreadPool* pool = s_pPool) {
        pool->setMaxThreadCount(std::max(1, count));
    }
}

void CLoaderRuns::SetRecordsPerRun(int records)
{
    s_nRecordsPerRun = records > 0 ? records : kRecordsPerRun;
}
