#include "CScanReportQueue.h"

#include <iterator>
#include <utility>

#include <QMetaObject>
#include <QObject>

#include "CSizeSum.h"

namespace
{
// Well under the 50 ms at which the scanning page shows its progress.
constexpr int kBatchIntervalMs = 10;
} // namespace

CScanReportQueue::CScanReportQueue(QObject* pContext, MergeTest mayMerge, ReportHandler onReport,
                                   RunHandler onRun)
    : m_pContext(pContext), m_mayMerge(std::move(mayMerge)), m_onReport(std::move(onReport)),
      m_onRun(std::move(onRun))
{
    m_nextBatch.setSingleShot(true);
    QObject::connect(&m_nextBatch, &QTimer::timeout, [this] { Deliver(); });
}

void CScanReportQueue::Push(const QString& text, qint64 value, void* ptr)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxArrived);
        m_obLArrived.push_back({text, value, ptr});
        if (m_bDeliveryPosted) {
            return;
        }
        m_bDeliveryPosted = true;
    }
    QMetaObject::invokeMethod(
        m_pContext, [this] { Deliver(); }, Qt::QueuedConnection);
}

bool CScanReportQueue::TakeArrived()
{
    if (m_nNextTaken == m_obLTaken.size()) {
        m_obLTaken.clear();
        m_nNextTaken = 0;
    }
    std::lock_guard<std::mutex> lock(m_mtxArrived);
    if (m_obLArrived.empty()) {
        // Quiet: the next report posts a queued call again, unless a batch is already due.
        m_bDeliveryPosted = m_nextBatch.isActive();
        return false;
    }
    if (m_obLTaken.empty()) {
        // The producer keeps the emptied buffer, so a long scan stops allocating.
        m_obLTaken.swap(m_obLArrived);
    } else {
        m_obLTaken.insert(m_obLTaken.end(), std::make_move_iterator(m_obLArrived.begin()),
                          std::make_move_iterator(m_obLArrived.end()));
        m_obLArrived.clear();
    }
    m_bDeliveryPosted = true;
    return true;
}

void CScanReportQueue::Deliver()
{
    if (TakeArrived()) {
        m_nextBatch.start(kBatchIntervalMs);
    }
    while (m_nNextTaken < m_obLTaken.size()) {
        const Report& next = m_obLTaken[m_nNextTaken];
        if (next.nValue >= 0 && m_mayMerge(next.text, next.nValue)) {
            DeliverRun();
            continue;
        }
        // Taken before the handler runs: a delivery inside its modal loop goes on after it.
        const Report report = std::move(m_obLTaken[m_nNextTaken++]);
        m_onReport(report);
    }
    m_obLTaken.clear();
    m_nNextTaken = 0;
}

void CScanReportQueue::DeliverRun()
{
    QString last;
    quint64 nSum = 0;
    while (m_nNextTaken < m_obLTaken.size()) {
        Report& report = m_obLTaken[m_nNextTaken];
        if (report.nValue < 0 || !m_mayMerge(report.text, report.nValue)) {
            break;
        }
        nSum = CSizeSum::Add(nSum, static_cast<quint64>(report.nValue));
        last = std::move(report.text);
        ++m_nNextTaken;
    }
    m_onRun(last, nSum);
}
