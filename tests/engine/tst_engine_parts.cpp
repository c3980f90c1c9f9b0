// The engine's parts on their own: the worker queue, the device list, the cancel word and the
// callbacks' forwarding rules, without a device behind them.

#include <atomic>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QDateTime>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>
#include <QThreadStorage>
#include <QtTest>

#include "PlatformSystem.h"

#include "Controller.h"
#include "CtrlBackupDevDataCallback.h"
#include "CtrlDevConnCallback.h"
#include "CtrlDevConnNotifyCallback.h"
#include "CtrlDevManager.h"
#include "CtrlEraseAllCallback.h"
#include "CtrlEraseDataCallback.h"
#include "CtrlFillDataCallback.h"
#include "CtrlOneKeyClearCallback.h"
#include "CtrlRestoreDevDataCallback.h"
#include "CtrlThread.h"
#include "LoaderRuns.h"
#include "LoaderText.h"
#include "ProcessTask.h"
#include "Task.h"
#include "TaskCallback.h"

#include "WaitUntil.h"

namespace
{
// Multiples of 16 give aligned, distinct, non-null pointers for n from 1 up: FakeHandle(7) is
// address 112. A zero n would give null, which the list tests read as "no device".
IBaseDevice* FakeHandle(quintptr n)
{
    // Handles are only compared, never read.
    return reinterpret_cast<IBaseDevice*>(n * 16);
}

// Records what the worker did: the order the tasks ran in and how many were deleted.
struct WorkLog
{
    // Guards ran, which the worker thread appends to and the test thread reads. The count and the
    // semaphore synchronise themselves.
    QMutex mutex;
    std::vector<int> ran;
    std::atomic<int> deleted{0};
    // Gets one permit per task that had work, so a test can wait for an exact number of runs.
    QSemaphore finished;
};

// The work half of a recorded task: it notes its number in the shared log. The log is borrowed, so
// it has to outlive the worker that runs this.
class CRecordingWork : public CProcessTask
{
public:
    CRecordingWork(WorkLog* log, int n) : m_pLog(log), m_nNumber(n) {}

    void ProcessTask() override
    {
        {
            // The inner block drops the lock before the semaphore is released. The number is in
            // the log before its permit exists, so a test that has acquired n permits finds at
            // least n entries.
            QMutexLocker locker(&m_pLog->mutex);
            m_pLog->ran.push_back(m_nNumber);
        }
        m_pLog->finished.release();
    }

private:
    WorkLog* m_pLog;
    int m_nNumber;
};

// A task whose destructor is the evidence that the worker disposed of it. With withWork false it
// assigns no work object, which is the case the worker has to step over.
class CRecordingTask : public CTask
{
public:
    CRecordingTask(WorkLog* log, int n, bool withWork) : m_pLog(log)
    {
        if (withWork) {
            m_pProcessTask = new CRecordingWork(log, n);
        }
    }
    // Runs on whichever thread deletes the task, hence the atomic counter. The derived destructor
    // goes before the base's, so the count rises slightly before the deletion is complete.
    ~CRecordingTask() override { ++m_pLog->deleted; }

private:
    WorkLog* m_pLog;
};

// What the callbacks hand on, in order.
struct Forwarded
{
    int first;
    int second;
};
// The callbacks take plain function pointers, which cannot carry a test object, so the recorders
// write to globals. init() empties the three vectors before each test function and each data row.
std::vector<Forwarded> g_obLForwarded;
std::vector<std::pair<int, long long>> g_obLConnStates;

void RecordPair(int first, int second)
{
    g_obLForwarded.push_back({first, second});
}

// Not reset by init(); the test that uses it sets it to zero itself.
int g_nErasesReported = 0;

void CountEraseReport()
{
    ++g_nErasesReported;
}

void RecordConnState(int state, long long device)
{
    g_obLConnStates.push_back({state, device});
}

// Keeps the context beside the handle, because the context shows which of two registrations was
// called.
std::vector<std::pair<IBaseDevice*, void*>> g_obLViewCalls;

int RecordViewCall(IBaseDevice* device, void* context)
{
    g_obLViewCalls.push_back({device, context});
    return 0;
}

// Leaves no trace, so if it replaced the first callback the record would come up short.
int OtherViewCall(IBaseDevice*, void*)
{
    return 0;
}

// Stands in for the system's process control while the tests run, so a cancel that ends a helper
// process leaves its name here and touches no real process. Names are kept in order and with
// repeats, as a test counts two cancels as two entries.
class CRecordingProcessControl : public PlatformSystem::CProcessControl
{
public:
    int EndProcessesNamed(const std::string& name) override
    {
        m_obLEnded.push_back(name);
        return 0;
    }
    std::vector<std::string> m_obLEnded;
};
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each. The
// tests share process-wide state: the controller and its device list, the cancel flags, the TZ
// variable and the loaders' pool. A test that changes one of these has to put it back for those
// that follow.
class TestEngineParts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // First: the result object must not exist yet.
    void taskCallback_isOneObjectOnTheAppThreadWhicheverThreadAsksFirst();

    void worker_runsTasksInPostingOrderAndDeletesEach();
    void worker_stopDropsQueuedTasks();
    void deviceList_keepsArrivalOrderAndRemovesFirstMatchOnly();
    void deviceList_keepsTheFirstViewCallback();
    void deviceList_survivesConcurrentAttachDetachAndReads();
    void cancelTask_setsOneConsumableBitPerKind_data();
    void cancelTask_setsOneConsumableBitPerKind();
    void cancelTask_ignoresUnknownKinds();
    void fillPercent_roundsAsTheViewsExpect_data();
    void fillPercent_roundsAsTheViewsExpect();
    void backupCallback_stopsForwardingAfterItsEnd();
    void backupCallback_answersACancelOnceWithoutForwarding();
    void restoreCallback_forwardsAgainAfterAConsumedCancel();
    void fillCallback_cancelEndsForwarding();
    void eraseAllCallback_stopsAfterACancelOfAllThoughTheNextStepClearsTheFlag();
    void oneKeyClearCallback_stopsAfterACancelOfAllThoughALaterPostClearsTheFlag();
    void eraseDataCallback_stopsAfterACancelOfAllThoughALaterPostClearsTheFlag();
    void connectCallback_needTrustKeepsTheDevice();
    void connectCallback_failureRemovesTheDeviceItConnected();
    void connectCallback_failureAfterAnUnplugReportsNothing();
    void loaderDateText_isQtsLocalTimeText_data();
    void loaderDateText_isQtsLocalTimeText();
    void loaderDateText_followsTheZoneReadAgainWithinAnHour();
    void loaderDateText_followsAZoneReadOnAnotherThread();
    void loaderRuns_runEachOnceAndAreDoneAtFinish_data();
    void loaderRuns_runEachOnceAndAreDoneAtFinish();
    void loaderRuns_takesOnItsOwnThreadWhatNoPoolThreadTook();
    void loaderRuns_poolThreadsEndWhenADeviceLeaves();

private:
    // Installed by address in initTestCase() and taken out in cleanupTestCase(), so the engine
    // holds no pointer to it once this object is destroyed.
    CRecordingProcessControl m_processControl;
};

void TestEngineParts::initTestCase()
{
    PlatformSystem::SetProcessControl(&m_processControl);
}

void TestEngineParts::taskCallback_isOneObjectOnTheAppThreadWhicheverThreadAsksFirst()
{
    // The hot-plug thread may report a device while the GUI thread connects to the results.
    std::atomic<bool> bGo{false};
    // Sized before the threads start, so the references to its slots stay valid. Each thread
    // writes its own slot and needs no lock.
    std::vector<CTaskCallback*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (CTaskCallback*& slot : seen) {
        threads.emplace_back([&bGo, &slot] {
            // The threads spin here until the last one has been created, so that the eight calls
            // to GetInstance() come as close together as possible. Without the gate the first
            // thread could finish before the second began.
            while (!bGo) {
                std::this_thread::yield();
            }
            slot = CTaskCallback::GetInstance();
        });
    }
    bGo = true;
    for (std::thread& thread : threads) {
        // Joining also makes each thread's write to its slot visible to the comparison below.
        thread.join();
    }
    CTaskCallback* callback = CTaskCallback::GetInstance();
    for (CTaskCallback* one : seen) {
        QCOMPARE(one, callback);
    }
    // A QObject belongs to the thread that creates it unless it is moved, and queued signals are
    // delivered on that thread. Here a plain std::thread may ask first, yet the object has to end
    // up on the application's thread.
    QCOMPARE(callback->thread(), QCoreApplication::instance()->thread());
}

void TestEngineParts::init()
{
    g_obLForwarded.clear();
    g_obLConnStates.clear();
    g_obLViewCalls.clear();
    m_processControl.m_obLEnded.clear();
}

void TestEngineParts::cleanupTestCase()
{
    // Shutdown comes while the recorder is still installed, so a process ended on the way out
    // would still go to it.
    CController::GetInstance()->Shutdown();
    PlatformSystem::SetProcessControl(nullptr);
}

void TestEngineParts::worker_runsTasksInPostingOrderAndDeletesEach()
{
    // Declared before the worker so that it is destroyed after it; the worker's tasks write to the
    // log up to their deletion.
    WorkLog log;
    CCtrlThread worker;
    const int kCount = 50;
    int withWork = 0;
    for (int i = 0; i < kCount; ++i) {
        // Every third task has no work: it must be skipped without stalling the queue.
        const bool hasWork = i % 3 != 0;
        // Of the numbers 0 to 49, the 17 multiples of three carry no work, which leaves 33 runs to
        // wait for.
        withWork += hasWork ? 1 : 0;
        // The worker takes ownership: the test keeps no pointer and later expects the deletion
        // count to reach 50.
        worker.AddTaskToList(new CRecordingTask(&log, i, hasWork));
    }
    QVERIFY(log.finished.tryAcquire(withWork, 10000));
    // Polled rather than compared once, because the worker may still be deleting the last task
    // after its work has released the final permit.
    QTRY_COMPARE(log.deleted.load(), kCount);

    std::vector<int> expected;
    for (int i = 0; i < kCount; ++i) {
        if (i % 3 != 0) {
            expected.push_back(i);
        }
    }
    QMutexLocker locker(&log.mutex);
    QCOMPARE(log.ran, expected);
}

void TestEngineParts::worker_stopDropsQueuedTasks()
{
    WorkLog log;
    {
        // The block ends the worker's life before the checks, so a task deleted by the worker's
        // destructor counts as well as one deleted on posting.
        CCtrlThread worker;
        worker.Stop();
        QVERIFY(worker.isFinished());
        // Posted to a worker that has already finished: the task must not run, but ownership has
        // still passed, so it has to be deleted exactly once.
        worker.AddTaskToList(new CRecordingTask(&log, 1, true));
    }
    QCOMPARE(log.deleted.load(), 1);
    QVERIFY(log.ran.empty());
}

void TestEngineParts::deviceList_keepsArrivalOrderAndRemovesFirstMatchOnly()
{
    CCtrlDevManager list;
    // An index with nothing behind it gives an identity of null pointers, not an error. Later
    // checks use this to find the end of the list.
    QCOMPARE(list.GetDeviceFromList(0).pIBaseDevice, nullptr);
    QCOMPARE(list.GetDeviceFromList(0).pIDevice, nullptr);

    list.AddDeviceToList(FakeHandle(1), nullptr);
    list.AddDeviceToList(FakeHandle(2), nullptr);
    // The same handle may be listed twice. From 1, 2, 1 the removal takes the front entry and
    // leaves 2, 1, which tells it apart from removing both or the last.
    list.AddDeviceToList(FakeHandle(1), nullptr);
    list.RemoveDeviceFromList(FakeHandle(1));
    QCOMPARE(list.GetDeviceFromList(0).pIBaseDevice, FakeHandle(2));
    QCOMPARE(list.GetDeviceFromList(1).pIBaseDevice, FakeHandle(1));
    QCOMPARE(list.GetDeviceFromList(2).pIBaseDevice, nullptr);
    // The index is signed, so below the start has to be answered like past the end.
    QCOMPARE(list.GetDeviceFromList(-1).pIBaseDevice, nullptr);

    list.RemoveDeviceFromList(FakeHandle(9));
    QCOMPARE(list.GetDeviceFromList(1).pIBaseDevice, FakeHandle(1));
}

void TestEngineParts::deviceList_keepsTheFirstViewCallback()
{
    CCtrlDevManager list;
    // The two variables serve as context addresses; their values are not used.
    int first = 0;
    int second = 0;
    list.SetViewConnectCallback(RecordViewCall, &first);
    // A second registration is ignored, not an error. If it took over, the calls would go to
    // OtherViewCall and RecordViewCall would record nothing.
    list.SetViewConnectCallback(OtherViewCall, &second);
    list.SetViewDisconnectCallback(RecordViewCall, &first);
    list.SetViewDisconnectCallback(OtherViewCall, &second);

    CCtrlDevConnNotifyCallback hotPlug;
    // The list travels as the last argument, so one notification both updates the list and calls
    // the view callback kept in it. Code 1 attaches a device.
    hotPlug.AppleDevCallback(1, FakeHandle(3), &list);
    QCOMPARE(list.GetDeviceFromList(0).pIBaseDevice, FakeHandle(3));
    // The library knows no such handle, so the device is listed without an interface.
    QCOMPARE(list.GetDeviceFromList(0).pIDevice, nullptr);
    // A removal of an unlisted handle still reaches the view.
    hotPlug.AppleDevCallback(2, FakeHandle(4), &list);
    hotPlug.AppleDevCallback(0, FakeHandle(3), &list);
    QCOMPARE(list.GetDeviceFromList(0).pIBaseDevice, nullptr);

    // One attach of handle 3, one removal of handle 4 and one of handle 3, in that order. Index 1
    // is therefore the unlisted handle.
    QCOMPARE(g_obLViewCalls.size(), size_t(3));
    for (const auto& call : g_obLViewCalls) {
        QCOMPARE(call.second, static_cast<void*>(&first));
    }
    QCOMPARE(g_obLViewCalls[1].first, FakeHandle(4));

    // Once closed, the list ignores an attach altogether: no entry is made and the view is not
    // called, so the count stays at three.
    list.Close();
    hotPlug.AppleDevCallback(1, FakeHandle(5), &list);
    QCOMPARE(list.GetDeviceFromList(0).pIBaseDevice, nullptr);
    QCOMPARE(g_obLViewCalls.size(), size_t(3));
}

void TestEngineParts::deviceList_survivesConcurrentAttachDetachAndReads()
{
    CCtrlDevManager list;
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    // Each writer uses a handle of its own and removes it before adding it again, so the list
    // holds at most three entries and a removal cannot take another thread's.
    for (quintptr w = 1; w <= 3; ++w) {
        writers.emplace_back([&list, w] {
            for (int i = 0; i < 2000; ++i) {
                list.AddDeviceToList(FakeHandle(w), nullptr);
                list.RemoveDeviceFromList(FakeHandle(w));
            }
        });
    }
    std::thread reader([&list, &stop] {
        while (!stop) {
            // Takes a copy of the entry, as the writers may remove it at once. Null is a fair
            // answer, since the list is often empty between an add and the next.
            const DEVICE_IDENTITY device = list.GetDeviceFromList(0);
            if (device.pIBaseDevice && device.pIBaseDevice != FakeHandle(1) &&
                device.pIBaseDevice != FakeHandle(2) && device.pIBaseDevice != FakeHandle(3)) {
                // The QtTest macros end a failing test by returning from the current function,
                // which here would merely leave the lambda. qFatal stops the whole run.
                qFatal("the device list handed out a handle nobody listed");
            }
        }
    });
    for (std::thread& writer : writers) {
        writer.join();
    }
    // Set after the writers have been joined, so the reader stays active for as long as the list
    // is changing.
    stop = true;
    reader.join();
    // The 6000 adds were matched by 6000 removals, so a leftover entry would mean a lost update.
    QCOMPARE(list.GetDeviceFromList(0).pIBaseDevice, nullptr);
}

void TestEngineParts::cancelTask_setsOneConsumableBitPerKind_data()
{
    // The kind is passed as an int, which Qt Test can store without the enum being registered as a
    // metatype.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("endsBackupProcess");
    QTest::newRow("backup") << int(eTaskBackup) << true;
    QTest::newRow("restore") << int(eTaskRestore) << true;
    QTest::newRow("fill") << int(eTaskFill) << false;
}

void TestEngineParts::cancelTask_setsOneConsumableBitPerKind()
{
    QFETCH(int, type);
    QFETCH(bool, endsBackupProcess);
    CController* controller = CController::GetInstance();
    controller->CancelTask(static_cast<ENTaskType>(type));
    controller->CancelTask(static_cast<ENTaskType>(type));
    // Relies on the three kinds having consecutive values from backup to fill. The others are
    // tested before the cancelled kind, so a bit set for the wrong one is seen.
    for (int other = eTaskBackup; other <= eTaskFill; ++other) {
        if (other != type) {
            QCOMPARE(CCtrlCallback::TestForCancelTask(static_cast<ENTaskType>(other)), 0);
        }
    }
    // Two cancels before the next test still give one stop.
    QCOMPARE(CCtrlCallback::TestForCancelTask(static_cast<ENTaskType>(type)), -1);
    // The test above took the bit away, so a second one finds nothing. A bit left standing would
    // stop the next job of this kind at its first notification.
    QCOMPARE(CCtrlCallback::TestForCancelTask(static_cast<ENTaskType>(type)), 0);
    // The process is ended at each cancel, not once per consumed bit, so two cancels give two
    // equal names. A fill has no helper process to end and leaves the record empty.
    const std::vector<std::string> expected =
        endsBackupProcess ? std::vector<std::string>(2, "MobileBackupMac") : std::vector<std::string>();
    QCOMPARE(m_processControl.m_obLEnded, expected);
}

void TestEngineParts::cancelTask_ignoresUnknownKinds()
{
    CController* controller = CController::GetInstance();
    controller->CancelTask(static_cast<ENTaskType>(3));
    controller->CancelTask(static_cast<ENTaskType>(-1));
    // Probes the two unknown values and those between them, so an out-of-range cancel that spilled
    // into a valid kind's bit would show up.
    for (int type = -1; type <= 3; ++type) {
        QCOMPARE(CCtrlCallback::TestForCancelTask(static_cast<ENTaskType>(type)), 0);
    }
    QVERIFY(m_processControl.m_obLEnded.empty());
}

void TestEngineParts::fillPercent_roundsAsTheViewsExpect_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint64>("done");
    QTest::addColumn<quint64>("whole");
    QTest::addColumn<int>("percent");
    // The rows fix rounding to the nearest whole number: 33.3 gives 33 and 66.7 gives 67, where
    // truncation would give 66.
    QTest::newRow("one third") << int(eNotifyTaskProgress) << quint64(1) << quint64(3) << 33;
    QTest::newRow("two thirds") << int(eNotifyTaskProgress) << quint64(2) << quint64(3) << 67;
    QTest::newRow("half") << int(eNotifyTaskProgress) << quint64(1) << quint64(2) << 50;
    QTest::newRow("whole") << int(eNotifyTaskProgress) << quint64(3) << quint64(3) << 100;
    // Both sizes lie above the 32-bit limit of 4294967295, so a narrowed calculation would go
    // wrong. The true value, 99.999999995, rounds up to 100 before the pass is complete.
    QTest::newRow("large pass") << int(eNotifyTaskProgress) << quint64(19999999999ULL)
                                << quint64(20000000000ULL) << 100;
    // With a whole of zero there is nothing to divide by, and the notification decides: success
    // counts as 100, progress and failure as 0, even when some bytes are reported done.
    QTest::newRow("no size, progress") << int(eNotifyTaskProgress) << quint64(0) << quint64(0) << 0;
    QTest::newRow("no size, failure") << int(eNotifyTaskStopped) << quint64(7) << quint64(0) << 0;
    QTest::newRow("no size, done") << int(eNotifyTaskSuccess) << quint64(0) << quint64(0) << 100;
}

void TestEngineParts::fillPercent_roundsAsTheViewsExpect()
{
    QFETCH(int, type);
    QFETCH(quint64, done);
    QFETCH(quint64, whole);
    QFETCH(int, percent);
    QCOMPARE(CCtrlFillDataCallback::FillPercent(type, done, whole), percent);

    // The callback forwards the same value.
    CCtrlFillDataCallback callback(RecordPair);
    // A return of 0 lets the job go on. It also shows that no fill cancel was left over from an
    // earlier test, since that would give -1 here.
    QCOMPARE(callback.OnStateChange(static_cast<CallBackType>(type), done, whole, nullptr), 0);
    QCOMPARE(g_obLForwarded.size(), size_t(1));
    QCOMPARE(g_obLForwarded[0].first, type);
    QCOMPARE(g_obLForwarded[0].second, percent);
}

void TestEngineParts::backupCallback_stopsForwardingAfterItsEnd()
{
    CCtrlBackupDevDataCallback callback(RecordPair);
    QCOMPARE(callback.OnStateChange(eNotifyBackupProgress, 40, 0, nullptr), 0);
    // The value parameter is unsigned, so -35 travels as 18446744073709551581 and has to come out
    // as -35 again when narrowed to int.
    QCOMPARE(callback.OnStateChange(eNotifyBackupFailed, static_cast<uint64_t>(-35), 0, nullptr), 0);
    // Failure was the end of the job, so this late success is answered with 0 but not handed on.
    // The list therefore stays at two entries.
    QCOMPARE(callback.OnStateChange(eNotifyBackupSuccess, 0, 0, nullptr), 0);
    QCOMPARE(g_obLForwarded.size(), size_t(2));
    QCOMPARE(g_obLForwarded[0].first, int(eNotifyBackupProgress));
    QCOMPARE(g_obLForwarded[0].second, 40);
    QCOMPARE(g_obLForwarded[1].first, int(eNotifyBackupFailed));
    QCOMPARE(g_obLForwarded[1].second, -35);
}

void TestEngineParts::backupCallback_answersACancelOnceWithoutForwarding()
{
    CCtrlBackupDevDataCallback callback(RecordPair);
    CController::GetInstance()->CancelTask(eTaskBackup);
    // Meeting the cancel bit consumes it and returns -1 to stop the job. The progress value is
    // dropped, so the view sees no movement after the user's cancel.
    QCOMPARE(callback.OnStateChange(eNotifyBackupProgress, 10, 0, nullptr), -1);
    QVERIFY(g_obLForwarded.empty());
    // A cancelled backup callback still reports the failure that follows.
    QCOMPARE(callback.OnStateChange(eNotifyBackupFailed, eErrUserCancelled, 0, nullptr), 0);
    QCOMPARE(g_obLForwarded.size(), size_t(1));
    QCOMPARE(g_obLForwarded[0].second, int(eErrUserCancelled));
}

void TestEngineParts::restoreCallback_forwardsAgainAfterAConsumedCancel()
{
    CCtrlRestoreDevDataCallback callback(RecordPair);
    CController::GetInstance()->CancelTask(eTaskRestore);
    QCOMPARE(callback.OnStateChange(eNotifyRestoreProgress, 5, 0, nullptr), -1);
    // The bit is gone and this callback keeps no memory of having stopped, so progress goes
    // through again. The fill callback behaves differently and stays silent after its cancel.
    QCOMPARE(callback.OnStateChange(eNotifyRestoreProgress, 10, 0, nullptr), 0);
    QCOMPARE(callback.OnStateChange(eNotifyRestoreFailed, eErrUnknown, 0, nullptr), 0);
    QCOMPARE(g_obLForwarded.size(), size_t(2));
    QCOMPARE(g_obLForwarded[0].second, 10);
    QCOMPARE(g_obLForwarded[1].first, int(eNotifyRestoreFailed));
    QCOMPARE(g_obLForwarded[1].second, int(eErrUnknown));
}

void TestEngineParts::fillCallback_cancelEndsForwarding()
{
    CCtrlFillDataCallback callback(RecordPair);
    QCOMPARE(callback.OnStateChange(eNotifyTaskProgress, 1, 4, nullptr), 0);
    CController::GetInstance()->CancelTask(eTaskFill);
    QCOMPARE(callback.OnStateChange(eNotifyTaskProgress, 2, 4, nullptr), -1);
    // The callback consumed the bit, so a later fill job does not inherit the cancel.
    QCOMPARE(CCtrlCallback::TestForCancelTask(eTaskFill), 0);
    // Having stopped once, the callback answers 0 but forwards nothing more, not even success. The
    // one entry left is the 1 of 4 from before the cancel, which is 25 percent.
    QCOMPARE(callback.OnStateChange(eNotifyTaskSuccess, 4, 4, nullptr), 0);
    QCOMPARE(g_obLForwarded.size(), size_t(1));
    QCOMPARE(g_obLForwarded[0].second, 25);
}

void TestEngineParts::eraseAllCallback_stopsAfterACancelOfAllThoughTheNextStepClearsTheFlag()
{
    CCtrlEraseAllCallback first(RecordPair, eEraseTaskStep2);
    // Forwarded as the pair of step and notification; the sizes 50 and 100 are not part of it.
    QCOMPARE(first.OnStateChange(eNotifyTaskProgress, 50, 100, nullptr), 0);
    CController::GetInstance()->PostCancalAllTask();
    QVERIFY(CProcessTask::s_bCancel);
    QCOMPARE(first.OnStateChange(eNotifyEraseStep2Done, 0, 0, nullptr), -1);
    // Making the next step's callback clears the shared flag, as every post does: the step the
    // cancel met keeps stopping, the step posted after it runs.
    CCtrlEraseAllCallback second(RecordPair, eEraseTaskStep3);
    QVERIFY(!CCtrlCallback::s_bCancel);
    QCOMPARE(first.OnStateChange(eNotifyEraseStep2Done, 0, 0, nullptr), -1);
    QCOMPARE(second.OnStateChange(eNotifyEraseStep3Done, 0, 0, nullptr), 0);
    // One entry from before the cancel and one from the later step. The two notifications answered
    // with -1 were not forwarded.
    QCOMPARE(g_obLForwarded.size(), size_t(2));
    QCOMPARE(g_obLForwarded[0].first, int(eEraseTaskStep2));
    QCOMPARE(g_obLForwarded[0].second, int(eNotifyTaskProgress));
    QCOMPARE(g_obLForwarded[1].first, int(eEraseTaskStep3));
    QCOMPARE(g_obLForwarded[1].second, int(eNotifyEraseStep3Done));
    // The flag is static and outlives the test; left set, it could stop jobs made by the tests
    // that follow.
    CProcessTask::s_bCancel = false;
}

void TestEngineParts::oneKeyClearCallback_stopsAfterACancelOfAllThoughALaterPostClearsTheFlag()
{
    // No function to forward to is given, so the outcome is judged by the returned states alone.
    CCtrlOneKeyClearCallback stopped(nullptr, eOneKeyLargeFiles);
    CController::GetInstance()->PostCancalAllTask();
    // The stopped callback gets no notification between the cancel and this line, which clears the
    // flag. It must therefore know of the cancel by other means than reading the flag when it is
    // next called.
    CCtrlOneKeyClearCallback later(nullptr, eOneKeyLargeFiles);
    QVERIFY(!CCtrlCallback::s_bCancel);
    QCOMPARE(stopped.OnStateChange(eNotifyTaskProgress, 10, 100, nullptr), int(eStateStop));
    QCOMPARE(later.OnStateChange(eNotifyTaskProgress, 10, 100, nullptr), int(eStateContinue));
    CProcessTask::s_bCancel = false;
}

void TestEngineParts::eraseDataCallback_stopsAfterACancelOfAllThoughALaterPostClearsTheFlag()
{
    // An erase of a run that is stopped, and one posted after the Stop, whose callback clears the
    // shared flag as every post does.
    g_nErasesReported = 0;
    CCtrlEraseWhatsAppDataCallback stopped("CCtrlEraseWhatsAppDataCallback", CountEraseReport);
    CController::GetInstance()->PostCancalAllTask();
    CCtrlEraseKikDataCallback later("CCtrlEraseKikDataCallback", CountEraseReport);
    QVERIFY(!CCtrlCallback::s_bCancel);
    QCOMPARE(stopped.OnStateChange(eNotifyTaskProgress, 0, 100, nullptr), int(eStateStop));
    // The answer is still to stop, but the success is reported to the erase function all the same.
    // Stopping and reporting are separate decisions here.
    QCOMPARE(stopped.OnStateChange(eNotifyTaskSuccess, 100, 100, nullptr), int(eStateStop));
    QCOMPARE(later.OnStateChange(eNotifyTaskProgress, 0, 100, nullptr), int(eStateContinue));
    QCOMPARE(later.OnStateChange(eNotifyTaskSuccess, 100, 100, nullptr), int(eStateContinue));
    // The stopped job's success, had it come all the same, is told too: its records are gone.
    QCOMPARE(g_nErasesReported, 2);
    CProcessTask::s_bCancel = false;
}

void TestEngineParts::connectCallback_needTrustKeepsTheDevice()
{
    // The callback is given a state function and an identity but no list, so the controller's own
    // list is the one it works on. The connect tests expect it to be empty at the start and leave
    // it so.
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    list->AddDeviceToList(FakeHandle(7), nullptr);
    DEVICE_IDENTITY device;
    device.pIBaseDevice = FakeHandle(7);
    CCtrlDevConnCallback callback(RecordConnState, device);
    QCOMPARE(callback.OnStateChange(eNotifyNeedTrust, 0, 0, nullptr), 0);
    // One outcome per connect job.
    QCOMPARE(callback.OnStateChange(eNotifyTaskStopped, 0, 0, nullptr), 0);
    QCOMPARE(g_obLConnStates.size(), size_t(1));
    QCOMPARE(g_obLConnStates[0].first, int(eDevNeedTrust));
    // The handle crosses the callback as an integer, so the comparison converts it the same way;
    // handle 7 arrives as 112.
    QCOMPARE(g_obLConnStates[0].second, reinterpret_cast<long long>(FakeHandle(7)));
    QCOMPARE(list->GetDeviceFromList(0).pIBaseDevice, FakeHandle(7));
    list->RemoveDeviceFromList(FakeHandle(7));
}

void TestEngineParts::connectCallback_failureRemovesTheDeviceItConnected()
{
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    list->AddDeviceToList(FakeHandle(8), nullptr);
    // The connecting device is deliberately second in the list, so that removing the front entry
    // instead of the matching one would be noticed.
    list->AddDeviceToList(FakeHandle(9), nullptr);
    DEVICE_IDENTITY device;
    device.pIBaseDevice = FakeHandle(9);
    CCtrlDevConnCallback callback(RecordConnState, device);
    QCOMPARE(callback.OnStateChange(eNotifyTaskStopped, 0, 0, nullptr), 0);
    QCOMPARE(g_obLConnStates.size(), size_t(1));
    QCOMPARE(g_obLConnStates[0].first, int(eDevInvalid));
    // With the device off the list no handle is passed on; the state goes out with 0 in its place.
    QCOMPARE(g_obLConnStates[0].second, 0LL);
    QCOMPARE(list->GetDeviceFromList(0).pIBaseDevice, FakeHandle(8));
    QCOMPARE(list->GetDeviceFromList(1).pIBaseDevice, nullptr);
    list->RemoveDeviceFromList(FakeHandle(8));
}

void TestEngineParts::connectCallback_failureAfterAnUnplugReportsNothing()
{
    // The unplug took the device off the list before the job ended: not an invalid device.
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    list->AddDeviceToList(FakeHandle(8), nullptr);
    DEVICE_IDENTITY device;
    // Handle 9 is never listed here, which is what an unplug before the end of the job leaves
    // behind. The callback can tell because its removal finds nothing.
    device.pIBaseDevice = FakeHandle(9);
    CCtrlDevConnCallback callback(RecordConnState, device);
    QCOMPARE(callback.OnStateChange(eNotifyTaskStopped, 0, 0, nullptr), 0);
    QVERIFY(g_obLConnStates.empty());
    QCOMPARE(list->GetDeviceFromList(0).pIBaseDevice, FakeHandle(8));
    // The removal says whether it found the handle: true the first time, false once it is gone.
    QVERIFY(list->RemoveDeviceFromList(FakeHandle(8)));
    QVERIFY(!list->RemoveDeviceFromList(FakeHandle(8)));
}

void TestEngineParts::loaderDateText_isQtsLocalTimeText_data()
{
    QTest::addColumn<QByteArray>("zone"); // empty: TZ unset, the system's zone
    QTest::addColumn<int>("year");        // a year also swept date after date in order; 0: none
    QTest::newRow("UTC") << QByteArray("UTC") << 2023;
    QTest::newRow("system zone") << QByteArray() << 0;
    QTest::newRow("New York") << QByteArray("America/New_York") << 2023;
    QTest::newRow("London") << QByteArray("Europe/London") << 1996;
    QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << 0;
    QTest::newRow("Lord Howe, half-hour summer time") << QByteArray("Australia/Lord_Howe") << 2023;
    QTest::newRow("Kathmandu, quarter hours") << QByteArray("Asia/Kathmandu") << 1986;
    QTest::newRow("Noronha, a week of summer time") << QByteArray("America/Noronha") << 2000;
    // POSIX rule text: five hours behind UTC, with summer time from the second Sunday in March to
    // the first Sunday in November. No zone database entry is needed to work it out.
    QTest::newRow("rule without a zone file") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << 2030;
    // POSIX offsets count westward, so the minus sign puts this zone 5 hours 45 minutes ahead of
    // UTC.
    QTest::newRow("fixed offset without a zone file") << QByteArray("<+0545>-5:45") << 0;
}

// The loaders' date texts are the texts Qt's local-time conversion gives (the computation the
// loaders made before), over the whole 32-bit range and at each second around every change of
// the zone's offset; in the swept year also at every half hour, in order, as a loader meets
// them, so each change comes by while the thread still keeps the offset before it.
void TestEngineParts::loaderDateText_isQtsLocalTimeText()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, year);
    // A null array means TZ was not set, which differs from set but empty. The restore at the end
    // needs that difference.
    const QByteArray saved = qgetenv("TZ");
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    // The loader text works from the zone as last read, so each change of TZ has to be followed by
    // a read or the old zone would still be used.
    CLoaderText::ReadTimeZone();

    // The loaders' patterns first, then ones Qt formats apart (names, quotes, am/pm, one "y").
    const QStringList patterns = {"MM/dd/yyyy HH:mm:ss",  "yyyy-MM-dd",        "MM/dd/yyyy hh:mm:ss",
                                  "yyyy/M/d hh:mm:ss",    "yyyy/M/d H:m:s",    "yyyy-MM-dd hh:mm:ss",
                                  "ddd d MMM yy h:m:s t", "dd.MM.yyyy 'at' h", "h:mm AP, y",
                                  "yyyyy MMM dddd hhh"};
    // Mismatches are counted and judged at the end. A QCOMPARE inside the lambda would return from
    // the lambda alone and let the sweep run on.
    int mismatches = 0;
    const auto check = [&](quint32 unixSeconds, const QString& pattern) {
        // Device seconds are 32-bit and start at a later epoch, so times before it wrap: Unix
        // second 0 becomes 4294967296 minus the offset. DateText has to bring such a value back to
        // the same date.
        const quint64 deviceSeconds = quint32(unixSeconds - CLoaderText::kEpochOffset);
        const QString expected = QDateTime::fromSecsSinceEpoch(qint64(unixSeconds)).toString(pattern);
        const QString text = CLoaderText::DateText(deviceSeconds, pattern);
        if (text != expected && ++mismatches <= 5)
            qWarning("%u \"%s\": \"%s\" instead of \"%s\"", unixSeconds, qPrintable(pattern),
                     qPrintable(text), qPrintable(expected));
    };
    // Asks the C library for the zone's offset in seconds east of UTC, so changes are located
    // without help from the code under test.
    const auto offsetAt = [](quint32 unixSeconds) {
        const time_t seconds = unixSeconds;
        tm local{};
        localtime_r(&seconds, &local);
        return local.tm_gmtoff;
    };
    const auto checkAround = [&](quint32 unixSeconds, int nPatterns) {
        for (qint64 delta = -1; delta <= 1; ++delta) {
            // Computed in 64 bits so that a neighbour below 0 or above the 32-bit limit is
            // recognised and skipped instead of wrapping to the other end of the range.
            const qint64 at = qint64(unixSeconds) + delta;
            if (at < 0 || at > qint64(UINT32_MAX))
                continue;
            for (int k = 0; k < nPatterns; ++k)
                check(quint32(at), patterns.at(k));
        }
    };

    int changes = 0;
    // Checks from the first second to the last at the step, and around each change of offset
    // between two of them.
    const auto sweep = [&](quint64 first, quint64 last, quint32 step, int nPatterns) {
        quint32 previous = quint32(first);
        // The counter is 64 bits wide because last can be UINT32_MAX. A 32-bit counter could not
        // exceed that value and the loop would never end.
        for (quint64 at = first; at <= last; at += step) {
            const quint32 now = quint32(at);
            for (int k = 0; k < nPatterns; ++k)
                check(now, patterns.at(k));
            // Compares offsets at the two samples only, so a change that is undone between them
            // goes unseen. A week of summer time can fall inside a ten-day step, which is why some
            // zones also have a year swept at a fine step.
            if (at > first && offsetAt(now) != offsetAt(previous)) {
                // The first second of the new offset.
                quint32 low = previous, high = now;
                // Halves the gap while low keeps the old offset and high a different one, until
                // they are adjacent. A gap of 867613 seconds takes about 20 rounds, and high then
                // is the first second of the new offset.
                while (high - low > 1) {
                    const quint32 mid = low + (high - low) / 2;
                    (offsetAt(mid) == offsetAt(previous) ? low : high) = mid;
                }
                checkAround(high, 2);
                ++changes;
            }
            previous = now;
        }
    };
    // The step is ten days plus 1 hour and 13 seconds, so the time of day moves on with each
    // sample instead of repeating. The full range takes about 4950 samples.
    sweep(0, UINT32_MAX, 86400 * 10 + 3613, patterns.size()); // every hour of the day comes by
    if (year > 0) {
        const quint64 start = QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        // 1799 is one second short of half an hour, so the samples drift through the minutes. The
        // 366 days cover a leap year such as 1996 and run a day over in others.
        sweep(start, start + 366 * 86400, 1799, 2);
    }
    // The ends of the 32-bit range lose their outside neighbour in checkAround. One second before
    // the epoch offset is where device seconds wrap from 0 to 4294967295.
    for (const quint32 edge : {0u, CLoaderText::kEpochOffset, 2145916799u, UINT32_MAX})
        checkAround(edge, patterns.size());
    // The fraction is cut off, not rounded: 700000100.9 has to show the same second as 700000100.
    QCOMPARE(CLoaderText::RealDateText(700000100.9, patterns.first()),
             QDateTime::fromSecsSinceEpoch(700000100 + qint64(CLoaderText::kEpochOffset))
                 .toString(patterns.first()));

    // The variable is restored and the zone read again before the count is checked, because a
    // failing check returns at once and the next row would start in this row's zone.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    CLoaderText::ReadTimeZone();
    QCOMPARE(mismatches, 0);
    // Guards against a sweep that passes because it met nothing. Two changes a year exceed 100
    // after about fifty years, well within the range.
    if (zone == "America/New_York")
        QVERIFY(changes > 100); // the sweep did meet the summer-time changes
}

namespace
{
// The texts of one second after another of the same hour, each converted by convert just after
// the zone was set and read again (UTC, then two others), against Qt's own; TZ is put back.
void CompareTextsInThreeZones(const std::function<QString(quint64 deviceSeconds)>& convert)
{
    const QByteArray saved = qgetenv("TZ");
    // This is 22:13:20 UTC on 14 November 2023. One second later Kathmandu shows 03:58:21 on the
    // 15th, and one more later New York shows 17:13:22 on the 14th, so a stale zone gives a
    // plainly different text.
    const quint32 unixSeconds = 1700000000u;
    const QString pattern = QStringLiteral("MM/dd/yyyy HH:mm:ss");
    QStringList texts, expected;
    for (const char* zone : {"UTC", "Asia/Kathmandu", "America/New_York"}) {
        qputenv("TZ", zone);
        CLoaderText::ReadTimeZone();
        // The number of texts so far, 0, 1 or 2, is the seconds to add, so the three conversions
        // stay within one hour, where a remembered offset is most likely to be reused.
        texts << convert(unixSeconds - CLoaderText::kEpochOffset + quint64(texts.size()));
        expected << QDateTime::fromSecsSinceEpoch(qint64(unixSeconds) + expected.size()).toString(pattern);
    }
    // TZ goes back before the comparison, since a failed QCOMPARE leaves the function on the spot.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    CLoaderText::ReadTimeZone();
    QCOMPARE(texts, expected);
    QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), 3);
}

QString LoaderDateText(quint64 deviceSeconds)
{
    return CLoaderText::DateText(deviceSeconds, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}
} // namespace

// A loader reads the zone before its records: a second of the same hour as the last one shown
// takes the zone read since.
void TestEngineParts::loaderDateText_followsTheZoneReadAgainWithinAnHour()
{
    // Converts on the same thread that reads the zone. An offset kept for the hour and not renewed
    // would show the second text as 22:13:21, still in UTC.
    CompareTextsInThreeZones(LoaderDateText);
}

// A loader's runs convert on the engine's pool threads, which read no zone themselves: a zone the
// loader read again shows in their texts, within the hour they showed last too.
void TestEngineParts::loaderDateText_followsAZoneReadOnAnotherThread()
{
    // One thread that stays, as the pool's do.
    QThreadPool converter;
    converter.setMaxThreadCount(1);
    // A negative expiry keeps the idle thread alive, so the three conversions run on one thread
    // and whatever it remembers from the last zone is put to the test.
    converter.setExpiryTimeout(-1);
    CompareTextsInThreeZones([&converter](quint64 deviceSeconds) {
        QString text;
        QSemaphore converted;
        converter.start([&text, &converted, deviceSeconds] {
            text = LoaderDateText(deviceSeconds);
            // Released after the text is written, so the waiting thread reads a finished string.
            // The wait also keeps the locals captured by reference alive while the job uses them.
            converted.release();
        });
        return converted.tryAcquire(1, kWaitUntilMs) ? text : QStringLiteral("not converted");
    });
}

namespace
{
// The loaders' pool (the engine's, else one of its own offered while it lives) with the given
// helper count.
class ScopedLoaderPool
{
public:
    explicit ScopedLoaderPool(int helpers)
    {
        // An offered pool is used when there is none yet; otherwise the existing one stays, and in
        // both cases Pool() has something to refer to.
        if (!CLoaderRuns::Pool())
            CLoaderRuns::OfferPool(&m_own);
        // Saved before it is changed, so the destructor can give later tests the same helper count
        // they would have had.
        m_nHelpers = CLoaderRuns::HelperCount();
        CLoaderRuns::SetHelperCount(helpers);
    }
    ~ScopedLoaderPool()
    {
        CLoaderRuns::SetHelperCount(m_nHelpers);
        // Runs before the members are destroyed, so the loaders stop referring to m_own while it
        // still exists.
        CLoaderRuns::WithdrawPool(&m_own);
    }
    QThreadPool& Pool() { return *CLoaderRuns::Pool(); }

private:
    QThreadPool m_own;
    int m_nHelpers = 0;
};
} // namespace

void TestEngineParts::loaderRuns_runEachOnceAndAreDoneAtFinish_data()
{
    QTest::addColumn<int>("helpers");
    QTest::addColumn<int>("runs");
    QTest::newRow("no runs") << 3 << 0;
    QTest::newRow("the loader alone") << 0 << 40;
    QTest::newRow("fewer runs than threads") << 3 << 2;
    QTest::newRow("many runs per thread") << 3 << 200;
}

void TestEngineParts::loaderRuns_runEachOnceAndAreDoneAtFinish()
{
    QFETCH(int, helpers);
    QFETCH(int, runs);
    const ScopedLoaderPool pool(helpers);
    QCOMPARE(CLoaderRuns::HelperCount(), helpers);
    // Both vectors get their full size before the runs start. Each run writes to its own index, so
    // the threads need no lock and no element moves.
    std::vector<std::atomic<int>> counts(static_cast<size_t>(runs));
    std::vector<Qt::HANDLE> threads(static_cast<size_t>(runs));
    // With helpers a pool thread takes the first run and ends it last, so Finish has one to wait for.
    QSemaphore firstTaken, othersDone;
    {
        CLoaderRuns loaderRuns;
        for (int i = 0; i < runs; ++i) {
            loaderRuns.Add([&, i] {
                threads[size_t(i)] = QThread::currentThreadId();
                if (i == 0 && helpers > 0) {
                    firstTaken.release();
                    // The first run holds on until the other runs - 1 have finished, so with 200
                    // runs it waits for 199 permits while the remaining threads do the work.
                    othersDone.tryAcquire(runs - 1, kWaitUntilMs);
                }
                // Counted after the wait, so if Finish returned before the first run had ended,
                // its count would still be 0 and the check would fail.
                ++counts[size_t(i)];
                if (i > 0)
                    othersDone.release();
            });
        }
        // The loader's thread may take runs itself once it is in Finish. Waiting here first makes
        // sure a pool thread holds run 0.
        if (runs > 0 && helpers > 0)
            QVERIFY(firstTaken.tryAcquire(1, kWaitUntilMs));
        loaderRuns.Finish();
        for (int i = 0; i < runs; ++i)
            QCOMPARE(counts[size_t(i)].load(), 1);
    }
    std::set<Qt::HANDLE> distinct(threads.begin(), threads.end());
    // The loader's own thread is not a helper and is left out of the count. With no helpers the
    // set has to be empty after this.
    distinct.erase(QThread::currentThreadId());
    QVERIFY(int(distinct.size()) <= helpers);
}

// With every pool thread held up, the loader does all its runs itself, in order, and does not
// wait for a pool thread.
void TestEngineParts::loaderRuns_takesOnItsOwnThreadWhatNoPoolThreadTook()
{
    ScopedLoaderPool pool(2);
    QSemaphore holding, release;
    for (int i = 0; i < 2; ++i) {
        pool.Pool().start([&holding, &release] {
            holding.release();
            release.tryAcquire(1, kWaitUntilMs);
        });
    }
    // Both permits mean both blocking jobs are running, so neither pool thread is free to take a
    // run.
    QVERIFY(holding.tryAcquire(2, kWaitUntilMs));
    std::vector<int> order;
    std::vector<Qt::HANDLE> threads;
    CLoaderRuns loaderRuns;
    for (int i = 0; i < 5; ++i) {
        loaderRuns.Add([&order, &threads, i] {
            // The vectors are filled without a lock, which is sound because the runs are expected
            // on one thread, one after another.
            order.push_back(i);
            threads.push_back(QThread::currentThreadId());
        });
    }
    loaderRuns.Finish();
    const bool bReleasedFirst = release.available() > 0;
    release.release(2);
    // The blocked jobs use semaphores local to this function. They have to be done before a
    // failing check below can return and destroy them.
    pool.Pool().waitForDone();
    QVERIFY(!bReleasedFirst);
    QCOMPARE(order, std::vector<int>({0, 1, 2, 3, 4}));
    QCOMPARE(threads, std::vector<Qt::HANDLE>(5, QThread::currentThreadId()));
}

// Supplies a main() with a QCoreApplication, so the tests have an application thread and event
// handling without needing a display.
QTEST_GUILESS_MAIN(TestEngineParts)
namespace
{
// Counts the threads that ended after marking themselves.
std::atomic<int> g_nEndedThreads{0};
struct ThreadEndMark
{
    // QThreadStorage owns the pointer it is given and deletes it as the thread finishes, so this
    // destructor marks the end of a thread and not the end of a job.
    ~ThreadEndMark() { ++g_nEndedThreads; }
};
// Cleared as its thread finishes, before a wait on that thread returns.
QThreadStorage<ThreadEndMark*> t_endMark;
} // namespace

// What the pool's threads keep goes back when a device leaves; the next loads still convert on
// the pool.
void TestEngineParts::loaderRuns_poolThreadsEndWhenADeviceLeaves()
{
    ScopedLoaderPool pool(2);
    QSemaphore holding, release;
    for (int i = 0; i < 2; ++i) {
        // Each job blocks after marking itself, so the two have to sit on two different threads.
        // If the first ended early, one thread could serve both and a single mark would remain.
        pool.Pool().start([&holding, &release] {
            t_endMark.setLocalData(new ThreadEndMark);
            holding.release();
            release.tryAcquire(1, kWaitUntilMs);
        });
    }
    QVERIFY(holding.tryAcquire(2, kWaitUntilMs));
    // Read while both marked threads are still held, so neither of them is in the figure yet.
    const int nEndedBefore = g_nEndedThreads;
    release.release(2);

    CCtrlDevManager list;
    CCtrlDevConnNotifyCallback hotPlug;
    hotPlug.AppleDevCallback(1, FakeHandle(6), &list);
    // An attach must leave the pool's threads alone; idle ones stay for later loads.
    QCOMPARE(g_nEndedThreads.load(), nEndedBefore);
    hotPlug.AppleDevCallback(0, FakeHandle(6), &list);
    // Checked without polling, so the removal has to wait for the threads to end before it
    // returns.
    QCOMPARE(g_nEndedThreads - nEndedBefore, 2);

    // Taken before the loader waits, so pool threads ran them.
    QSemaphore taken;
    CLoaderRuns loaderRuns;
    for (int i = 0; i < 2; ++i) {
        loaderRuns.Add([&taken] { taken.release(); });
    }
    // The marked threads have ended by now, so these two runs show that the pool starts new ones
    // when work arrives.
    QVERIFY(taken.tryAcquire(2, kWaitUntilMs));
    loaderRuns.Finish();
}

#include "tst_engine_parts.moc"
