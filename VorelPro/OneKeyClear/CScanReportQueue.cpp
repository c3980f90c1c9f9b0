#include "CScanReportQueue.h"

#include <utility>

#include <QMetaObject>
#include <QObject>

CScanReportQueue::CScanReportQueue(QObject* pContext, Handler handler)
    : m_pContext(pContext), m_handler(std::move(handler))
{
}

void CScanReportQueue::Push(const QString& text, qint64 value, void* ptr)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxReports);
        m_obLReports.push_back({text, value, ptr});
        if (m_bDeliveryPosted) {
            return;
        }
        m_bDeliveryPosted = true;
    }
    QMetaObject::invokeMethod(
        m_pContext, [this] { Deliver(); }, Qt::QueuedConnection);
}

void CScanReportQueue::Deliver()
{
    for (;;) {
        Report report;
        {
            std::lock_guard<std::mutex> lock(m_mtxReports);
            if (m_obLReports.empty()) {
                m_bDeliveryPosted = false;
                return;
            }
            report = std::move(m_obLReports.front());
            m_obLReports.pop_front();
        }
        m_handler(report.text, report.nValue, report.pContext);
    }
}
