#pragma once

#include <atomic>

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Polls every 2 seconds whether the first device asks for its passcode, reports each answer
// (1 locked, 0 unlocked) and ends after reporting 0. Made and deleted by the main window on the
// GUI thread; run() is its own thread. stopImmediately() or destruction ends a poll that is
// still waiting, without a further report.
class ThreadForLockState : public QThread
{
    Q_OBJECT

public:
    explicit ThreadForLockState(QObject* parent = nullptr);
    ~ThreadForLockState() override;

    void setSomething();
    void getSomething();
    void doSomething();
    void setRunCount(int count);

    // Tests shorten the waits with this factor (0 = no waiting).
    static void SetTimeScale(double scale);
    // The monotonic clock that stamps each answer, in milliseconds.
    static qint64 ClockMs();

signals:
    void SignalLockState(int state);
    // The same answer with the moment the device was asked; a report arrives a poll after it.
    void SignalLockStateMeasured(int state, qint64 measuredAtMs);
    void message(const QString& info);
    void progress(int present);

public slots:
    void stopImmediately();

protected:
    void run() override;

private:
    // False when the wait was ended by a stop request.
    bool Pause(int milliseconds);
    void ReportCall(const char* name);

    int m_nLockState = -1; // poller thread
    std::atomic<bool> m_bStop{false};
    QMutex m_mtxWait;
    QWaitCondition m_waitCondition;

    static std::atomic<double> s_dTimeScale;
};
