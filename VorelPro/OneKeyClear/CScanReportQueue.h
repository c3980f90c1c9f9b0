#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include <QString>

class QObject;

// Hands the one-key scan's reports from the library's threads to the GUI thread in the order
// they came: a scan sends one per file, and one queued call carries every report that arrives
// before the GUI thread takes them. Push on any thread; the handler runs on the context's thread.
class CScanReportQueue
{
public:
    using Handler = std::function<void(const QString&, qint64, void*)>;

    CScanReportQueue(QObject* pContext, Handler handler);

    void Push(const QString& text, qint64 value, void* ptr);

private:
    struct Report
    {
        QString text;
        qint64 nValue;
        void* pContext;
    };

    // Takes the reports one by one, so a handler that runs a modal loop (the lock question)
    // still sees the later ones in order.
    void Deliver();

    QObject* m_pContext;
    Handler m_handler;
    std::mutex m_mtxReports;
    std::deque<Report> m_obLReports; // under m_mtxReports
    bool m_bDeliveryPosted = false;  // under m_mtxReports
};
