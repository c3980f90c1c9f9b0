#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include <QString>
#include <QTimer>

class QObject;

// Hands the one-key scan's reports from the library's threads to the GUI thread in the order
// they came. A scan sends one per file: the first report after a pause posts one queued call,
// and while reports keep coming the GUI thread takes them a batch every few milliseconds, so the
// library's thread never waits on the GUI. A run of reports that may be merged (found items)
// reaches its handler once, as the run's last text and the sum of its values. Push on any
// thread; everything else and the handlers on the context's thread.
class CScanReportQueue
{
public:
    struct Report
    {
        QString text;
        qint64 nValue = 0;
        void* pContext = nullptr;
    };
    // Whether the report may join a run; only reports with a value of at least 0 may.
    using MergeTest = std::function<bool(const QString&, qint64)>;
    using ReportHandler = std::function<void(const Report&)>;
    // The run's last text and the saturated sum of its values.
    using RunHandler = std::function<void(const QString&, quint64)>;

    CScanReportQueue(QObject* pContext, MergeTest mayMerge, ReportHandler onReport, RunHandler onRun);

    void Push(const QString& text, qint64 value, void* ptr);
    // Hands on every report pushed so far: a scan's response comes after its reports, and they
    // are heard before it.
    void Deliver();

private:
    // Whether anything had arrived. A handler that runs a modal loop (the lock question) lets
    // later deliveries run inside it, which go on with the same reports in order.
    bool TakeArrived();
    void DeliverRun();

    QObject* m_pContext;
    MergeTest m_mayMerge;
    ReportHandler m_onReport;
    RunHandler m_onRun;
    std::mutex m_mtxArrived;
    std::vector<Report> m_obLArrived; // under m_mtxArrived
    bool m_bDeliveryPosted = false;   // under m_mtxArrived
    // Taken from m_obLArrived and not yet handed on, from m_nNextTaken; GUI thread.
    std::vector<Report> m_obLTaken;
    std::size_t m_nNextTaken = 0;
    // Looks again a little after each batch; while it runs no report posts a queued call.
    QTimer m_nextBatch;
};
