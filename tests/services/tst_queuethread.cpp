// The queue-thread base of the worker threads: posting order, and a stop that lets the running
// task finish, joins, and deletes every queued or later task unrun.

#include <atomic>
#include <memory>
#include <thread>

#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QtTest>

#include "PlatformSystem.h"
#include "QueueThread.h"

#include "WaitUntil.h"

namespace
{
// What the tasks did, in the order they did it; written from both threads.
class CEventLog
{
public:
    void Add(const QString& event)
    {
        QMutexLocker locker(&m_mutex);
        m_obLEvents << event;
    }
    QStringList Events() const
    {
        QMutexLocker locker(&m_mutex);
        return m_obLEvents;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_obLEvents;
};

// Logs its run and its deletion; a gated task waits in its run until the gate opens.
class CRecordedTask
{
public:
    CRecordedTask(CEventLog& log, int number, QSemaphore* gate = nullptr, QSemaphore* started = nullptr)
        : m_log(log), m_nNumber(number), m_pGate(gate), m_pStarted(started)
    {
    }
    ~CRecordedTask() { m_log.Add(QStringLiteral("deleted %1").arg(m_nNumber)); }

    void Run()
    {
        if (m_pStarted) {
            m_pStarted->release();
        }
        if (m_pGate) {
            m_pGate->acquire();
        }
        m_log.Add(QStringLiteral("ran %1").arg(m_nNumber));
    }

private:
    CEventLog& m_log;
    int m_nNumber;
    QSemaphore* m_pGate;
    QSemaphore* m_pStarted;
};

class CRecordingThread : public CQueueThread<CRecordedTask>
{
public:
    ~CRecordingThread() override { StopAndJoin(); }

    void Add(CRecordedTask* task) { Enqueue(task); }
    void Stop() { StopAndJoin(); }

protected:
    void run() override
    {
        while (CRecordedTask* task = TakeNextTask()) {
            task->Run();
            delete task;
        }
    }
};
} // namespace

class TestQueueThread : public QObject
{
    Q_OBJECT

private slots:
    void tasks_runOneAtATimeInPostingOrder();
    void stop_finishesTheRunningTaskAndDropsTheQueuedOnesAfterTheJoin();
    void destruction_freesTheTasksStillQueued();
    void stop_returnsOnceTheSystemThreadHasEnded();
};

void TestQueueThread::tasks_runOneAtATimeInPostingOrder()
{
    CEventLog log;
    CRecordingThread thread;
    thread.start();
    for (int i = 1; i <= 4; ++i) {
        thread.Add(new CRecordedTask(log, i));
    }
    QVERIFY(WaitUntil([&] { return log.Events().size() == 8; }));
    QCOMPARE(log.Events(), QStringList({"ran 1", "deleted 1", "ran 2", "deleted 2", "ran 3", "deleted 3",
                                        "ran 4", "deleted 4"}));
}

void TestQueueThread::stop_finishesTheRunningTaskAndDropsTheQueuedOnesAfterTheJoin()
{
    CEventLog log;
    QSemaphore gate;
    QSemaphore started;
    CRecordingThread thread;
    thread.start();
    thread.Add(new CRecordedTask(log, 1, &gate, &started));
    thread.Add(new CRecordedTask(log, 2));
    thread.Add(new CRecordedTask(log, 3));
    QVERIFY(started.tryAcquire(1, kWaitUntilMs));

    std::thread stopper([&] { thread.Stop(); });
    // A task posted once the stop has begun is deleted before the post returns; the probes
    // posted before that wait in the queue and are dropped with the rest.
    int probe = 100;
    QVERIFY(WaitUntil([&] {
        thread.Add(new CRecordedTask(log, ++probe));
        return log.Events().contains(QStringLiteral("deleted %1").arg(probe));
    }));
    QVERIFY(!thread.isFinished());
    QVERIFY(!log.Events().contains(QStringLiteral("ran 1")));
    gate.release();
    stopper.join();

    QVERIFY(thread.isFinished());
    const QStringList events = log.Events();
    QCOMPARE(events.filter(QStringLiteral("ran ")), QStringList{"ran 1"});
    // Tasks 2 and 3 and every probe are deleted once each, none before the running task ended.
    QCOMPARE(events.filter(QStringLiteral("deleted ")).size(), 3 + (probe - 100));
    QCOMPARE(events.filter(QStringLiteral("deleted ")).removeDuplicates(), 0);
    const int ended = events.indexOf(QStringLiteral("ran 1"));
    QVERIFY(ended < events.indexOf(QStringLiteral("deleted 2")));
    QVERIFY(ended < events.indexOf(QStringLiteral("deleted 3")));

    // A second stop, as the destructor makes, changes nothing.
    thread.Stop();
    QCOMPARE(log.Events(), events);
}

void TestQueueThread::destruction_freesTheTasksStillQueued()
{
    CEventLog log;
    QSemaphore gate;
    QSemaphore started;
    {
        CRecordingThread thread;
        thread.start();
        thread.Add(new CRecordedTask(log, 1, &gate, &started));
        thread.Add(new CRecordedTask(log, 2));
        QVERIFY(started.tryAcquire(1, kWaitUntilMs));
        gate.release();
    }
    const QStringList events = log.Events();
    QVERIFY(events.contains(QStringLiteral("deleted 1")));
    QVERIFY(events.contains(QStringLiteral("deleted 2")));
    QCOMPARE(events.size(), events.contains(QStringLiteral("ran 2")) ? 4 : 3);
}

void TestQueueThread::stop_returnsOnceTheSystemThreadHasEnded()
{
    // An exit step after run(): QThread::wait() alone returns while it still runs.
    struct CSlowExit
    {
        ~CSlowExit() { QThread::msleep(200); }
    };
    std::atomic<long> nThreadId{0};
    CRecordingThread thread;
    QObject::connect(
        &thread, &QThread::started, &thread,
        [&nThreadId] {
            static thread_local CSlowExit slowExit;
            (void)slowExit;
            nThreadId = PlatformSystem::CurrentThreadId();
        },
        Qt::DirectConnection);
    thread.start();
    QVERIFY(WaitUntil([&nThreadId] { return nThreadId != 0; }));
    thread.Stop();
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/self/task/%1").arg(nThreadId.load())));
}

QTEST_GUILESS_MAIN(TestQueueThread)
#include "tst_queuethread.moc"
