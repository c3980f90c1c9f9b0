// The engine end to end against the simulated device library: hot-plug, connection, device
// queries, the device-wide erase chain, cancels and faults, each result checked as the GUI
// thread receives it.

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "CallBackType.h"
#include "PlatformSystem.h"
#include "TempBundle.h"

#include "GlobalData.h"

#include "CheckItunesThread.h"
#include "Controller.h"
#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "TaskCallback.h"
#include "ThreadForLockState.h"

#include "EngineStarter.h"
#include "MessageRecorder.h"
#include "SimDeviceFixture.h"
#include "WaitUntil.h"

namespace
{
// Plugs simulated devices, posts tasks to the CController singleton and compares the signals and
// the simulator's job log with what is expected. CTaskCallback emits on the job's thread,
// CResultRelay passes the signal on from the GUI thread and Spies records it, so a test must let
// the event loop run before it reads a spy. Hooks connected directly to CTaskCallback act inside
// the job, which puts a cancel or a replug at an exact step. Engine, relay and simulator are
// shared by the tests: initTestCase starts them, cleanup unplugs each test's devices,
// cleanupTestCase shuts the engine down.
constexpr int kWaitMs = kWaitUntilMs;

// Maps the product type iPhone12,1 to the name iPhone 11, the pair connect_reportsTheProfilesState
// looks for in strProductType and strModelName. initTestCase writes it into the bundle before the
// engine starts.
const char kDeviceTable[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<deviceTypes><devices>"
                            "<devieType><name>iPhone 11</name><types>iPhone12,1</types></devieType>"
                            "</devices></deviceTypes>\n";

// Takes the place of the system's process control while the tests run, so a cancelled backup ends
// no real process and the test can read which name was asked for. The mutex is needed because a
// hook cancels from the job's thread while the list is read on the test's thread.
class CRecordingProcessControl : public PlatformSystem::CProcessControl
{
public:
    int EndProcessesNamed(const std::string& name) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_obLEnded.push_back(name);
        return 0;
    }
    bool StartDetached(const std::string&, const std::vector<std::string>&) override { return false; }

    // Returns a copy made under the lock, so the caller can go through it while the engine adds
    // further names.
    std::vector<std::string> Ended()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_obLEnded;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_obLEnded;
};

// Searches the whole recording, not just its end, so a pair counts even if more signals followed
// it. Use it only with spies whose signal carries two arguments: attached has none and detached
// one, and reading argument 1 there would run past the list.
bool HasPair(const QSignalSpy& spy, int first, int second)
{
    for (const QList<QVariant>& arguments : spy) {
        if (arguments.at(0).toInt() == first && arguments.at(1).toInt() == second) {
            return true;
        }
    }
    return false;
}

// Keeps the order of arrival, so callers can use last() for the final notification and count() for
// how often a type came.
QList<int> Column(const QSignalSpy& spy, int column)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy) {
        values << arguments.at(column).toInt();
    }
    return values;
}

// The names of this process's threads.
QStringList ThreadNames()
{
    QStringList names;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/comm"));
        // A thread may end between the listing and this open; its file is then gone and the thread
        // is left out, which is the right answer for a list of living threads.
        if (comm.open(QIODevice::ReadOnly)) {
            // The kernel ends the name with a newline, which would spoil the comparison with the
            // plain names.
            names << QString::fromLocal8Bit(comm.readAll()).trimmed();
        }
    }
    return names;
}

// Hands the engine's results on from the GUI thread, where they arrive queued, so the spies
// record them there and only there.
class CResultRelay : public QObject
{
    Q_OBJECT

public:
    // The relay has to be created on the GUI thread. The connections are of the automatic kind, so
    // a signal emitted on another thread is queued to the thread the relay lives in and reaches
    // the spies only when that thread's event loop runs.
    CResultRelay()
    {
        CTaskCallback* callback = CTaskCallback::GetInstance();
        connect(callback, &CTaskCallback::singalDevConnToPC, this, &CResultRelay::attached);
        connect(callback, &CTaskCallback::singalDevDisconnFromPC, this, &CResultRelay::detached);
        connect(callback, &CTaskCallback::signalConnToDev, this, &CResultRelay::state);
        connect(callback, &CTaskCallback::signalBackupDevData, this, &CResultRelay::backup);
        connect(callback, &CTaskCallback::signalRestoreDevData, this, &CResultRelay::restore);
        connect(callback, &CTaskCallback::signalFillDataSignal, this, &CResultRelay::fill);
        connect(callback, &CTaskCallback::signalEraseAllTask, this, &CResultRelay::eraseAll);
        // The signals differ in their parameters, so their pointers have different types and
        // cannot go through an ordinary loop; the fold makes one connect call for each.
        // CheckThread takes no arguments, which Qt accepts for a signal with any parameters.
        const auto checkEach = [this](auto... relayed) {
            (connect(this, relayed, this, &CResultRelay::CheckThread), ...);
        };
        checkEach(&CResultRelay::attached, &CResultRelay::detached, &CResultRelay::state,
                  &CResultRelay::backup, &CResultRelay::restore, &CResultRelay::fill,
                  &CResultRelay::eraseAll);
    }

    // Whether every result arrived on the GUI thread.
    bool m_bOnGuiThread = true;

signals:
    void attached();
    // Carries the device's pointer as a number; unplug_reportsTheDisconnectWithItsHandle compares
    // it with the handle it plugged.
    void detached(unsigned long long device);
    // The second argument is the connected device's pointer, or null when the connect answered
    // eDevInvalid.
    void state(int state, void* device);
    void backup(int type, int value);
    void restore(int type, int value);
    void fill(int type, int value);
    void eraseAll(int flag, int type);

private slots:
    void CheckThread()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            m_bOnGuiThread = false;
        }
    }
};

// Lives from initTestCase to the end of cleanupTestCase. The members of Spies and the helpers
// below take their signals from it, so neither can be used before or after that.
CResultRelay* g_pRelay = nullptr;

// Every result signal of the device-wide jobs and the hot-plug, recorded on the GUI thread.
struct Spies
{
    // A spy counts from its own construction on. A test that makes Spies before Plug sees the
    // attach of that plug, as connect_reportsTheProfilesState needs; one that makes it afterwards
    // starts at zero and sees only later attaches, such as that of a restart.
    QSignalSpy attached{g_pRelay, &CResultRelay::attached};
    QSignalSpy detached{g_pRelay, &CResultRelay::detached};
    QSignalSpy state{g_pRelay, &CResultRelay::state};
    QSignalSpy backup{g_pRelay, &CResultRelay::backup};
    QSignalSpy restore{g_pRelay, &CResultRelay::restore};
    QSignalSpy fill{g_pRelay, &CResultRelay::fill};
    QSignalSpy eraseAll{g_pRelay, &CResultRelay::eraseAll};
};
} // namespace

class TestController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each test function and after each row of a data-driven one, also
    // when the test failed, so the tests need not tidy up on their early returns.
    void cleanup();
    void cleanupTestCase();

    void connect_reportsTheProfilesState_data();
    void connect_reportsTheProfilesState();
    void deviceDetail_longNameReadsCutWholeAcrossARestart_data();
    void deviceDetail_longNameReadsCutWholeAcrossARestart();
    void unplug_reportsTheDisconnectWithItsHandle();
    void queries_followTheLiveState();
    void backupPassword_wrongIsRefusedRightClearsTheEncryption();
    void noDevice_postsNothingAndNothingFollows();
    void erasePosts_writeTheirNumberedLineEvenWithoutADevice();
    void taskWithoutJob_isANoOpAndTheQueueGoesOn();
    void attachAndDetach_areSafeAgainstPostsFromGuiAndWorker();
    void eraseAllChain_leavesTheDeviceEmptyAcrossARestart();
    void cancelBackup_givesOneStopAndAUserCancel();
    void abandonBackup_dropsItsLateReportsButNotTheNextBackups();
    void cancelFillOrRestore_stopsWithoutFurtherSignal_data();
    void cancelFillOrRestore_stopsWithoutFurtherSignal();
    void cancelAll_stopsAnEraseStepButNotABackup();
    void post_clearsItsOwnCancelBit_data();
    void post_clearsItsOwnCancelBit();
    void cancel_dropsTheTasksQueuedBeforeIt_data();
    void cancel_dropsTheTasksQueuedBeforeIt();
    void boundTask_runsOnlyOnTheConnectionItWasPostedFor_data();
    void boundTask_runsOnlyOnTheConnectionItWasPostedFor();
    void faults_reachTheViewsAsTheirCodes_data();
    void faults_reachTheViewsAsTheirCodes();
    void lockPoller_reportsUnlockedOnceWithoutADevice();
    void lockPoller_stopsWithoutAReportWhenAsked();

private:
    IBaseDevice* Plug(const QJsonObject& profile);
    IBaseDevice* PlugFile(const QString& path);
    int Connect();
    // Runs a connect job behind everything queued so far and waits for its result, so every
    // earlier result has reached the GUI thread.
    void Settle();
    void SetState(IBaseDevice* device, const char* assignment);
    // Checks the fill signals from index from to the end as one complete pass: rising progress,
    // then a single success.
    void CheckFillPass(const QSignalSpy& fill, int from);
    // Runs the action on the job's thread each time the callback emits the signal, until cleanup
    // or DropLastHook: a cancel made there lands before the job's next step.
    template <typename Signal, typename Action> void Hook(Signal signal, Action action);
    // Runs the action when the backup reports the progress value.
    void HookBackupProgress(int value, std::function<void()> action);
    void DropLastHook();
    // The counter goes up before it is used, so the first key is engine-1. A new key for each
    // profile keeps a device of one test apart from those of the tests before.
    QString NextKey() { return QStringLiteral("engine-%1").arg(++m_nDevices); }

    TempBundle m_bundle;
    CRecordingProcessControl m_processControl;
    // What cleanup has to unplug. A device stays listed when the test has unplugged it itself;
    // cleanup then asks for it once more and does not look at the answer.
    std::vector<IBaseDevice*> m_obLPlugged;
    // Hooks still connected, the newest last; DropLastHook takes from the end and cleanup drops
    // the rest.
    std::vector<QMetaObject::Connection> m_obLHooks;
    int m_nDevices = 0;
};

// The order matters. The device table, the process control and the simulation are in place before
// the engine starts, and the relay is connected before it too, so that no early result is missed.
void TestController::initTestCase()
{
    QVERIFY(m_bundle.IsValid());
    QVERIFY(m_bundle.WriteFile(QStringLiteral("MacOS/deviceType_config.xml"), kDeviceTable));
    PlatformSystem::SetProcessControl(&m_processControl);
    SimDeviceFixture::SetUpSimulation();
    // Shortens the lock poller's waits for the whole run. lockPoller_stopsWithoutAReportWhenAsked
    // sets the scale to 1 for a while and must put this same value back.
    ThreadForLockState::SetTimeScale(0.005);

    g_pRelay = new CResultRelay;
    EngineStarter::Start(this);
}

// Hooks go first, so that the unplugging below does not set off an action of the finished test.
// Disconnecting does not wait for a hook that is just running, which is why a test whose hook uses
// its locals must itself wait for that hook to return.
void TestController::cleanup()
{
    for (QMetaObject::Connection& hook : m_obLHooks) {
        QObject::disconnect(hook);
    }
    m_obLHooks.clear();
    for (IBaseDevice* device : m_obLPlugged) {
        // Faults are cleared while the handle still belongs to a plugged device, so none is left
        // for a later job.
        CSimDeviceControl::ClearFaults(device);
        CSimDeviceControl::Unplug(device);
    }
    m_obLPlugged.clear();
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // Delivers the detach results that are still queued for the relay; otherwise the next test's
    // spies would record them as their own.
    QCoreApplication::processEvents();
    // The next test reads the job log from its start, and several compare it as a whole, so it
    // must begin empty.
    CSimDeviceControl::ClearJobLog();
    // The tests for the case without a device rely on this: they start by asserting that the list
    // has no first device.
    QCOMPARE(CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIBaseDevice, nullptr);
}

// Runs after the last test, since the engine does not come back after Shutdown here. The thread
// names are looked up before the shutdown as well: without that, their absence afterwards could
// also mean that they were never there or are spelled wrong.
void TestController::cleanupTestCase()
{
    const QStringList before = ThreadNames();
    QVERIFY(before.contains(QStringLiteral("CCtrlThread")));
    // Linux keeps only 15 characters of a thread's name, so CheckItunesThread shows as
    // CheckItunesThre, and ThreadForLockState as ThreadForLockSt. A longer name in these lists
    // would never match.
    QVERIFY(before.contains(QStringLiteral("CheckItunesThre")));
    CController::GetInstance()->Shutdown();
    // The threads are joined; the system lets go of a finished thread a moment after it ends.
    const QStringList engineThreads{QStringLiteral("CCtrlThread"), QStringLiteral("CheckItunesThre"),
                                    QStringLiteral("ThreadForLockSt")};
    QVERIFY2(WaitUntil([&] {
                 const QStringList names = ThreadNames();
                 return std::none_of(engineThreads.begin(), engineThreads.end(),
                                     [&names](const QString& name) { return names.contains(name); });
             }),
             qPrintable(ThreadNames().join(',')));
    // Once shut down, nothing is queued and hot-plug reports reach no view.
    Spies spies;
    // Plugged through the fixture and not through Plug(), which waits for the attached signal and
    // would return null here, where that signal must stay away.
    IBaseDevice* device = SimDeviceFixture::PlugProfile(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(spies.attached.count(), 0);
    QVERIFY(!CController::GetInstance()->PostConnectDevTask());
    CSimDeviceControl::Unplug(device);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // The process control is a member of this test object, so it is withdrawn before the object
    // goes.
    PlatformSystem::SetProcessControl(nullptr);
    QVERIFY(g_pRelay->m_bOnGuiThread);
    delete g_pRelay;
}

// Returns the device once the GUI thread has seen it attached, or null if plugging failed or no
// attach came in time. The spy is made before the plug, since the report may come at once. The
// device is listed before the wait, so that cleanup unplugs it even when the wait fails.
IBaseDevice* TestController::Plug(const QJsonObject& profile)
{
    QSignalSpy attached(g_pRelay, &CResultRelay::attached);
    IBaseDevice* device = SimDeviceFixture::PlugProfile(profile);
    if (!device) {
        return nullptr;
    }
    m_obLPlugged.push_back(device);
    if (!WaitUntil([&] { return attached.count() >= 1; })) {
        return nullptr;
    }
    return device;
}

// Works in the same order as Plug, with the device described by a file. Plugging the same path
// again after an unplug shows what was stored there, which
// eraseAllChain_leavesTheDeviceEmptyAcrossARestart uses for its last check.
IBaseDevice* TestController::PlugFile(const QString& path)
{
    QSignalSpy attached(g_pRelay, &CResultRelay::attached);
    IBaseDevice* device = CSimDeviceControl::PlugFile(path.toStdString());
    if (!device) {
        return nullptr;
    }
    m_obLPlugged.push_back(device);
    return WaitUntil([&] { return attached.count() >= 1; }) ? device : nullptr;
}

// Posts a connect and returns the state of its first answer, or -1 when the post was refused or no
// answer came in time. The spy is local, so an answer the test received earlier is not taken for
// this one.
int TestController::Connect()
{
    QSignalSpy state(g_pRelay, &CResultRelay::state);
    if (!CController::GetInstance()->PostConnectDevTask() || !WaitUntil([&] { return state.count() >= 1; })) {
        return -1;
    }
    return state.at(0).at(0).toInt();
}

// Needs a plugged device that is valid, unlocked and trusted; with any other the connect answers a
// different state and the compare fails. It relies on the tasks running one after the other in the
// order they were posted. A failed compare returns from this helper only: the test is marked
// failed, but its caller goes on.
void TestController::Settle()
{
    QCOMPARE(Connect(), int(eDevConnected));
}

// Takes the assignment in the form key=value, for example locked=false, and shows the simulator's
// own error text if it is turned down.
void TestController::SetState(IBaseDevice* device, const char* assignment)
{
    std::string error;
    QVERIFY2(CSimDeviceControl::SetState(device, assignment, &error), error.c_str());
}

// The connection is kept so that it can be undone later. The action runs on the thread that emits,
// so whatever it captures must outlive the hook and bear use from that thread.
template <typename Signal, typename Action> void TestController::Hook(Signal signal, Action action)
{
    CTaskCallback* callback = CTaskCallback::GetInstance();
    // A direct connection runs the action inside the emit, before the job gets its answer. With a
    // queued one the job could have gone on, or ended, before the action ran, and the tests that
    // count on the very next step would depend on timing.
    m_obLHooks.push_back(connect(callback, signal, callback, action, Qt::DirectConnection));
}

// Value and action are captured by copy, since the hook lives on after this call returns. It fires
// whenever a backup reports exactly this value, also in a later backup, so a test that wants the
// next one undisturbed calls DropLastHook first.
void TestController::HookBackupProgress(int value, std::function<void()> action)
{
    Hook(&CTaskCallback::signalBackupDevData, [value, action](int type, int progress) {
        if (type == eNotifyBackupProgress && progress == value) {
            action();
        }
    });
}

// Needs at least one hook: back() on an empty vector is undefined.
void TestController::DropLastHook()
{
    QObject::disconnect(m_obLHooks.back());
    m_obLHooks.pop_back();
}

void TestController::CheckFillPass(const QSignalSpy& fill, int from)
{
    // A pass has at least one progress signal and the success. With from 2 and five signals
    // recorded, the loop checks 2 and 3 as progress and the lines after it check 4 as the success.
    QVERIFY(fill.count() > from + 1);
    // Starting at -1 lets the first progress be 0, while each later one must be higher than the
    // one before. A progress of 100 is allowed ahead of the success, which carries 100 as well.
    int last = -1;
    for (int i = from; i < fill.count() - 1; ++i) {
        QCOMPARE(fill.at(i).at(0).toInt(), int(eNotifyTaskProgress));
        const int percent = fill.at(i).at(1).toInt();
        QVERIFY2(percent > last && percent <= 100, qPrintable(QString::number(percent)));
        last = percent;
    }
    QCOMPARE(fill.last().at(0).toInt(), int(eNotifyTaskSuccess));
    QCOMPARE(fill.last().at(1).toInt(), 100);
}

// Each row changes at most one state of the profile; an empty key leaves it as it is, and the
// value beside it is then unused. repair is the assignment that makes a second connect succeed,
// empty where no second connect is made.
void TestController::connect_reportsTheProfilesState_data()
{
    QTest::addColumn<QString>("stateKey");
    QTest::addColumn<bool>("stateValue");
    QTest::addColumn<int>("firstState");
    QTest::addColumn<QByteArray>("repair");
    QTest::newRow("ready") << QString() << false << int(eDevConnected) << QByteArray();
    QTest::newRow("locked") << "locked" << true << int(eDevNeedTrust) << QByteArray("locked=false");
    QTest::newRow("untrusted") << "trusted" << false << int(eDevNeedTrust) << QByteArray("trusted=true");
    QTest::newRow("invalid") << "valid" << false << int(eDevInvalid) << QByteArray();
}

void TestController::connect_reportsTheProfilesState()
{
    QFETCH(QString, stateKey);
    QFETCH(bool, stateValue);
    QFETCH(int, firstState);
    QFETCH(QByteArray, repair);

    QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    if (!stateKey.isEmpty()) {
        // QJsonObject values are copies, so the changed state has to be put back into the profile
        // to count.
        QJsonObject state = profile.value("state").toObject();
        state.insert(stateKey, stateValue);
        profile.insert("state", state);
    }
    Spies spies;
    IBaseDevice* device = Plug(profile);
    QVERIFY(device);
    QCOMPARE(spies.attached.count(), 1);
    QVERIFY(g_pRelay->m_bOnGuiThread);

    QVERIFY(CController::GetInstance()->PostConnectDevTask());
    QVERIFY(WaitUntil([&] { return spies.state.count() >= 1; }));
    QCOMPARE(spies.state.at(0).at(0).toInt(), firstState);
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    // An invalid device is dropped: the answer carries no handle and the device list is empty, so
    // there are no details to compare and the row ends here. Locked and untrusted devices stay in
    // the list and can be repaired.
    if (firstState == eDevInvalid) {
        QCOMPARE(spies.state.at(0).at(1).value<void*>(), nullptr);
        QCOMPARE(list->GetDeviceFromList(0).pIBaseDevice, nullptr);
        return;
    }
    QCOMPARE(spies.state.at(0).at(1).value<void*>(), static_cast<void*>(device));
    QCOMPARE(list->GetDeviceFromList(0).pIBaseDevice, device);
    if (firstState == eDevNeedTrust) {
        // The device stays plugged while it is unlocked or trusted, so the same connection must
        // answer eDevConnected the second time.
        SetState(device, repair.constData());
        QCOMPARE(Connect(), int(eDevConnected));
    }

    const DeviceDetailInfo& detail = CController::GetInstance()->GetIOSDeviceDetailInfo();
    const QJsonObject identity = profile.value("identity").toObject();
    const QJsonObject capacity = profile.value("capacity").toObject();
    QCOMPARE(detail.strDeviceName, identity.value("name").toString());
    QCOMPARE(detail.strDeviceKey, identity.value("deviceKey").toString());
    QCOMPARE(detail.strProductType, QStringLiteral("iPhone12,1"));
    QCOMPARE(detail.strActivationState, QStringLiteral("Activated"));
    // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53, so byte
    // counts below that compare without rounding.
    QCOMPARE(detail.nTotalCapacity, quint64(capacity.value("totalBytes").toDouble()));
    QCOMPARE(detail.nFreeCapacity, quint64(capacity.value("freeBytes").toDouble()));
    QCOMPARE(CGlobalData::GetInstance()->GetDeviceDetail().strModelName, QStringLiteral("iPhone 11"));
}

void TestController::deviceDetail_longNameReadsCutWholeAcrossARestart_data()
{
    // The library's text fields hold 259 bytes of UTF-8.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("read");
    const QString e(QChar(0xe9));
    // One byte to a character, so the cut falls exactly at byte 259.
    QTest::newRow("300 bytes") << QString(300, 'n') << QString(259, 'n');
    // Each character takes two bytes in UTF-8: 129 of them fill 258 bytes and the next would end
    // at 260, one past the field. The expected text therefore leaves the last byte unused and does
    // not end in half a character.
    QTest::newRow("two-byte characters across the end") << e.repeated(150) << e.repeated(129);
    // Four bytes each: 64 characters fill 256 bytes and the 65th would end at 260. In a QString
    // the character is a pair of UTF-16 units, so the row repeats a string and not a single QChar.
    QTest::newRow("four-byte characters")
        << QString("\U0001F600").repeated(70) << QString("\U0001F600").repeated(64);
}

// A name too long for the device record reads as its longest whole-character beginning, on
// connect and again when the device is back from its restart; the texts beside it stay intact.
void TestController::deviceDetail_longNameReadsCutWholeAcrossARestart()
{
    QFETCH(QString, name);
    QFETCH(QString, read);
    QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("name", name);
    profile.insert("identity", identity);
    IBaseDevice* device = Plug(profile);
    QVERIFY(device);
    CController* controller = CController::GetInstance();
    // Made after Plug, so the attach waited for below can only be that of the restart.
    Spies spies;
    const auto checkDetail = [&] {
        const DeviceDetailInfo& detail = controller->GetIOSDeviceDetailInfo();
        QCOMPARE(detail.strDeviceName, read);
        QCOMPARE(detail.strDeviceKey, identity.value("deviceKey").toString());
        QCOMPARE(detail.strProductType, QStringLiteral("iPhone12,1"));
        QCOMPARE(detail.strActivationState, QStringLiteral("Activated"));
    };
    QCOMPARE(Connect(), int(eDevConnected));
    checkDetail();
    // A failed QCOMPARE inside the lambda returns from the lambda alone. Without this look at the
    // test's state the restart would still be run after a failure.
    if (QTest::currentTestFailed()) {
        return;
    }

    // This kind of restore ends with a restart of the device, seen as one detach and one attach.
    // Both have to arrive before the next connect, which would otherwise meet the device on its
    // way out or find none.
    controller->PostRestoreDevDataTask(eRestoreAfterEraseAll);
    QVERIFY(WaitUntil([&] { return HasPair(spies.restore, eNotifyRestoreSuccess, 0); }));
    QVERIFY(WaitUntil([&] { return spies.detached.count() >= 1 && spies.attached.count() >= 1; }));
    QCOMPARE(Connect(), int(eDevConnected));
    checkDetail();
}

void TestController::unplug_reportsTheDisconnectWithItsHandle()
{
    IBaseDevice* device = Plug(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    Spies spies;
    // The handle is used as a plain number after this, never followed, since the device has left.
    QVERIFY(CSimDeviceControl::Unplug(device));
    QVERIFY(WaitUntil([&] { return spies.detached.count() >= 1; }));
    QCOMPARE(spies.detached.count(), 1);
    QCOMPARE(spies.detached.at(0).at(0).toULongLong(), reinterpret_cast<unsigned long long>(device));
    QCOMPARE(CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIBaseDevice, nullptr);
    // With the device gone the details say so.
    const DeviceDetailInfo& detail = CController::GetInstance()->GetIOSDeviceDetailInfo();
    QVERIFY(detail.strDeviceName.isEmpty());
    // With no device the free space reads as the largest 64-bit value, which cannot be mistaken
    // for the 0 of a full device.
    QCOMPARE(detail.nFreeCapacity, ~0ULL);
}

// No connect task is posted: the queries are called straight from the GUI thread and must show the
// state set just before. The lock and Find My states go from false to true and back, so an answer
// kept from an earlier call would fail at one of the turns, and the new name must show without a
// reconnect.
void TestController::queries_followTheLiveState()
{
    IBaseDevice* device = Plug(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    CController* controller = CController::GetInstance();
    QVERIFY(!controller->TestDevLockState());
    QVERIFY(!controller->TestDevFindMyiPhoneState());
    QVERIFY(!controller->TestDevBackupEncryptionState());
    SetState(device, "locked=true");
    SetState(device, "findMyOn=true");
    SetState(device, "backupEncrypted=true");
    QVERIFY(controller->TestDevLockState());
    QVERIFY(controller->TestDevFindMyiPhoneState());
    QVERIFY(controller->TestDevBackupEncryptionState());
    SetState(device, "locked=false");
    SetState(device, "findMyOn=false");
    QVERIFY(!controller->TestDevLockState());
    QVERIFY(!controller->TestDevFindMyiPhoneState());
    SetState(device, "name=Renamed");
    QCOMPARE(controller->GetIOSDeviceDetailInfo().strDeviceName, QStringLiteral("Renamed"));
}

// While the backup encryption is on, a backup must end in failure. A wrong or empty password
// leaves it on; the right one turns it off on the device, after which the same post succeeds.
void TestController::backupPassword_wrongIsRefusedRightClearsTheEncryption()
{
    QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    QJsonObject state = profile.value("state").toObject();
    state.insert("backupEncrypted", true);
    profile.insert("state", state);
    IBaseDevice* device = Plug(profile);
    QVERIFY(device);
    CController* controller = CController::GetInstance();
    Spies spies;

    QVERIFY(!controller->DecryptDevBackup(QStringLiteral("1234")));
    QVERIFY(!controller->DecryptDevBackup(QString()));
    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return spies.backup.count() >= 1; }));
    QCOMPARE(spies.backup.last().at(0).toInt(), int(eNotifyBackupFailed));

    QVERIFY(controller->DecryptDevBackup(QStringLiteral("4321")));
    // Leaves out the failure of the first backup, so the recording holds the second one only.
    spies.backup.clear();
    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return HasPair(spies.backup, eNotifyBackupSuccess, 0); }));
    QVERIFY(!controller->TestDevBackupEncryptionState());
}

void TestController::noDevice_postsNothingAndNothingFollows()
{
    CController* controller = CController::GetInstance();
    // cleanup of the test before has emptied the list; this guards the precondition, since with a
    // device plugged the posts below would really run.
    QCOMPARE(controller->GetDevManager()->GetDeviceFromList(0).pIDevice, nullptr);
    Spies spies;
    QVERIFY(!controller->PostConnectDevTask());
    // These posts return nothing that could be checked, so their lack of effect is shown further
    // down, by the empty spies and the job log.
    controller->PostBackupDevDataTask();
    controller->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
    controller->PostFillDataTask();
    controller->PostEraseAllTask(eEraseTaskStep1);
    QCOMPARE(controller->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(31), nullptr), 0);
    QCOMPARE(controller->PostOneKeyClearTask(eOneKeyTempFiles), 0);
    QVERIFY(!controller->TestDevLockState());
    QVERIFY(!controller->TestDevFindMyiPhoneState());
    QVERIFY(!controller->TestDevBackupEncryptionState());
    QVERIFY(!controller->DecryptDevBackup(QStringLiteral("4321")));

    // A device arriving now runs its connect behind anything that might have been queued.
    QVERIFY(Plug(SimDeviceFixture::Profile(NextKey())));
    Settle();
    QCOMPARE(spies.backup.count() + spies.restore.count() + spies.fill.count() + spies.eraseAll.count(), 0);
    // The log was empty when the test began, so any job other than connect could only come from
    // one of the posts above.
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        QCOMPARE(entry.strJob, std::string("connect"));
    }
}

void TestController::erasePosts_writeTheirNumberedLineEvenWithoutADevice()
{
    CController* c = CController::GetInstance();
    QCOMPARE(c->GetDevManager()->GetDeviceFromList(0).pIDevice, nullptr);
    const CController::IdList ids{1, 2};
    const CController::AccountIdMap accounts{{7, ids}};
    const ERASE_TYPE type = eEraseExistingRecords;
    QStringList lines;
    {
        // Collects debug messages only while this block runs; the lines are copied out before the
        // recorder goes out of scope.
        CMessageRecorder recorder({QtDebugMsg});
        c->PostEraseSMSDataTask(type, ids);
        c->PostEraseCallLogDataTask(type, ids);
        c->PostEraseNoteDataTask(type, ids);
        c->PostEraseSMSAttachmentTask(type, ids);
        c->PostEraseNoteAttachmentTask(type, ids);
        c->PostEraseSafariHistoryDataTask(type, ids);
        c->PostEraseSafariCookieDataTask(type, ids);
        c->PostEraseSafariCacheDataTask(type, ids);
        c->PostErasePhotoAndVideoDataTask(type, ids);
        c->PostEraseWhatsAppDataTask(type, ids);
        c->PostEraseWhatsAppAttachmentDataTask(type, ids);
        c->PostEraseWeChatDataTask(type, accounts);
        c->PostEraseWeChatAttachmentDataTask(type, accounts);
        c->PostEraseViberDataTask(type, ids);
        c->PostEraseLineDataTask(type, ids);
        c->PostEraseKikDataTask(type, ids);
        c->PostEraseKikAttachmentDataTask(type, ids);
        c->PostEraseContactDataTask();
        c->PostEraseCallendarDataTask(type, ids);
        c->PostEraseBookMarkDataTask();
        c->PostEraseVoiceMemosDataTask();
        lines = recorder.Lines();
    }
    // Must list the posts in the order of the calls above, because the expected number is the
    // position in this list, counted from 1.
    const char* const names[] = {"PostEraseSMSDataTask",
                                 "PostEraseCallLogDataTask",
                                 "PostEraseNoteDataTask",
                                 "PostEraseSMSAttachmentTask",
                                 "PostEraseNoteAttachmentTask",
                                 "PostEraseSafariHistoryDataTask",
                                 "PostEraseSafariCookieDataTask",
                                 "PostEraseSafariCacheDataTask",
                                 "PostErasePhotoAndVideoDataTask",
                                 "PostEraseWhatsAppDataTask",
                                 "PostEraseWhatsAppAttachmentDataTask",
                                 "PostEraseWeChatDataTask",
                                 "PostEraseWeChatAttachmentDataTask",
                                 "PostEraseViberDataTask",
                                 "PostEraseLineDataTask",
                                 "PostEraseKikDataTask",
                                 "PostEraseKikAttachmentDataTask",
                                 "PostEraseContactDataTask",
                                 "PostEraseCallendarDataTask",
                                 "PostEraseBookMarkDataTask",
                                 "PostEraseVoiceMemosDataTask"};
    QStringList expected;
    int number = 0;
    for (const char* name : names) {
        // The number follows the name directly: the third post is expected to write
        // PostEraseNoteDataTask3 between its dashes.
        expected << QStringLiteral("-------------------%1%2-----------------").arg(name).arg(++number);
    }
    // Without a device nothing else is written: no task was built.
    QCOMPARE(lines, expected);
}

// Brings about three ways for a task to have nothing to run: the library refuses the job, the
// component for it is missing, or the erase flag belongs to none of the four steps. Each must end
// without a signal to the views, and the connect in Settle shows that the worker has got past all
// three.
void TestController::taskWithoutJob_isANoOpAndTheQueueGoesOn()
{
    IBaseDevice* device = Plug(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    CSimFault noJob;
    noJob.strJob = "backup";
    noJob.nAction = CSimFault::eNoJob;
    CSimDeviceControl::InjectFault(device, noJob);
    CSimFault noFill;
    noFill.strJob = "fill";
    noFill.nAction = CSimFault::eMissingComponent;
    CSimDeviceControl::InjectFault(device, noFill);
    Spies spies;
    CController* controller = CController::GetInstance();
    controller->PostBackupDevDataTask();
    controller->PostFillDataTask();
    controller->PostEraseAllTask(static_cast<ERASE_TASK_FLAG>(3));
    Settle();
    QCOMPARE(spies.backup.count() + spies.fill.count() + spies.eraseAll.count(), 0);
    const std::vector<CSimLogEntry> backups = SimDeviceFixture::LogOf("backup");
    // The refused backup leaves one log entry, so the engine did ask the library for it. The fill
    // and the erase steps must leave no entry at all.
    QCOMPARE(backups.size(), size_t(1));
    QCOMPARE(backups[0].nKind, CSimLogEntry::eJobRefused);
    QVERIFY(SimDeviceFixture::LogOf("fill").empty());
    for (const char* step : {"erase1", "erase2", "erase3", "erase4"}) {
        QVERIFY(SimDeviceFixture::LogOf(step).empty());
    }
}

// Lets three threads meet: the plugger attaches and detaches without pause, the GUI thread posts
// and queries, and the hook does the same on the worker. The single results depend on timing and
// are not checked; what counts is that the run ends with an empty device list and a worker that
// still answers.
void TestController::attachAndDetach_areSafeAgainstPostsFromGuiAndWorker()
{
    CController* controller = CController::GetInstance();
    // Connect results arrive on the job's thread; posting from there is a post from the worker.
    Hook(&CTaskCallback::signalConnToDev, [controller](int, void*) {
        controller->PostBackupDevDataTask();
        controller->TestDevLockState();
    });
    // Turned into bytes once, before the thread starts, so the thread reads constant data and has
    // no need of the test's key counter.
    const QByteArray profile = SimDeviceFixture::ToJson(SimDeviceFixture::Profile(NextKey()));
    std::atomic<bool> stop{false};
    std::thread plugger([&] {
        // Each round unplugs what it plugged, so nothing is left once the thread has been joined.
        // That is why these devices are not listed in m_obLPlugged.
        while (!stop) {
            if (IBaseDevice* device = CSimDeviceControl::PlugJson(profile.toStdString())) {
                std::this_thread::yield();
                CSimDeviceControl::Unplug(device);
            }
        }
    });
    for (int i = 0; i < 300; ++i) {
        controller->PostConnectDevTask();
        controller->PostFillDataTask();
        controller->TestDevFindMyiPhoneState();
        controller->GetIOSDeviceDetailInfo();
        // Delivers queued results during the run as well, so they do not pile up until the end.
        QCoreApplication::processEvents();
    }
    stop = true;
    plugger.join();
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(controller->GetDevManager()->GetDeviceFromList(0).pIBaseDevice, nullptr);
    // Otherwise the connects below would each post another backup from the hook.
    DropLastHook();

    // The worker is still serving: a fresh device connects.
    QVERIFY(Plug(SimDeviceFixture::Profile(NextKey())));
    Settle();
}

void TestController::eraseAllChain_leavesTheDeviceEmptyAcrossARestart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    QJsonObject state = profile.value("state").toObject();
    // Makes the device come back from its restart locked, which is why the connect after the
    // restore is expected to answer eDevNeedTrust.
    state.insert("lockedAfterRestart", true);
    profile.insert("state", state);
    const QString path = folder.filePath(QStringLiteral("phone.json"));
    {
        // The block closes the file, so its whole content is written out before PlugFile reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SimDeviceFixture::ToJson(profile));
    }
    IBaseDevice* device = PlugFile(path);
    QVERIFY(device);
    // The device must hold data to begin with, or finding it empty at the end would prove nothing.
    QVERIFY(!SimDeviceFixture::KindsWithData(device).isEmpty());
    QCOMPARE(Connect(), int(eDevConnected));
    CController* controller = CController::GetInstance();
    Spies spies;

    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return spies.backup.count() >= 1 && spies.backup.last().at(0).toInt() != 73; }));
    QCOMPARE(spies.backup.last().at(0).toInt(), int(eNotifyBackupSuccess));
    const QList<int> backupTypes = Column(spies.backup, 0);
    // Apart from the final success, the backup may send nothing but progress.
    QVERIFY(backupTypes.count(eNotifyBackupProgress) == backupTypes.size() - 1);

    const std::pair<ERASE_TASK_FLAG, int> steps[] = {{eEraseTaskStep1, eNotifyEraseStep1Done},
                                                     {eEraseTaskStep2, eNotifyEraseStep2Done},
                                                     {eEraseTaskStep3, eNotifyEraseStep3Done},
                                                     {eEraseTaskStep4, eNotifyEraseStep4Done}};
    for (const auto& step : steps) {
        // Marks where this step's signals begin; from there on each must carry the flag of this
        // step, so no late signal of the step before may slip in.
        const int before = spies.eraseAll.count();
        controller->PostEraseAllTask(step.first);
        // The pair includes the step's flag, so the recorded end of an earlier step cannot satisfy
        // the wait. The next step is posted only after this one has reported its end.
        QVERIFY(WaitUntil([&] { return HasPair(spies.eraseAll, step.first, step.second); }));
        for (int i = before; i < spies.eraseAll.count(); ++i) {
            QCOMPARE(spies.eraseAll.at(i).at(0).toInt(), int(step.first));
        }
        QCOMPARE(spies.eraseAll.last().at(1).toInt(), step.second);
    }

    const int attachedBefore = spies.attached.count();
    controller->PostRestoreDevDataTask(eRestoreAfterEraseAll);
    QVERIFY(WaitUntil([&] { return HasPair(spies.restore, eNotifyRestoreSuccess, 0); }));
    const QList<int> restoreTypes = Column(spies.restore, 0);
    QCOMPARE(restoreTypes.last(), int(eNotifyRestoreSuccess));
    QCOMPARE(restoreTypes.count(eNotifyRestoreProgress), restoreTypes.size() - 1);
    // The signal just before the success is the last progress, and it must have reached 100.
    QCOMPARE(spies.restore.at(spies.restore.count() - 2).at(1).toInt(), 100);

    // The device restarts: it leaves, comes back locked, and the poller watches it unlock.
    QVERIFY(
        WaitUntil([&] { return spies.detached.count() >= 1 && spies.attached.count() > attachedBefore; }));
    QCOMPARE(Connect(), int(eDevNeedTrust));
    auto* poller = new ThreadForLockState(nullptr);
    QList<int> polled;
    // The poller emits from its own thread and this object lives on the GUI thread, so the lambda
    // runs there when the event loop turns. That allows it to append to polled without a lock and
    // to unlock the device on the first locked report.
    connect(poller, &ThreadForLockState::SignalLockState, this, [this, device, &polled](int lockState) {
        polled << lockState;
        if (lockState == eLockLocked) {
            SetState(device, "locked=false");
        }
    });
    poller->start();
    QVERIFY(WaitUntil([&] { return poller->isFinished(); }));
    // The last report may still be queued when the thread has ended; it is delivered before the
    // poller is deleted. Deleting must wait for the end of the thread, as Qt aborts when a running
    // QThread is destroyed.
    QCoreApplication::processEvents();
    delete poller;
    // The unlocking happens only when the first report is handled, so the poller may report locked
    // more than once before it notices. The test therefore fixes the first and the last report and
    // the single unlocked one, not the total.
    QVERIFY(polled.size() >= 2);
    QCOMPARE(polled.first(), int(eLockLocked));
    QCOMPARE(polled.last(), int(eLockUnlocked));
    QCOMPARE(polled.count(eLockUnlocked), 1);
    QCOMPARE(Connect(), int(eDevConnected));

    for (int pass = 0; pass < 2; ++pass) {
        // Both passes go into the same spy, so the second is checked from where the first one
        // ended.
        const int from = spies.fill.count();
        controller->PostFillDataTask();
        QVERIFY(
            WaitUntil([&] { return spies.fill.count() > from && spies.fill.last().at(0).toInt() != 18; }));
        CheckFillPass(spies.fill, from);
    }
    QCOMPARE(Column(spies.fill, 0).count(eNotifyTaskSuccess), 2);

    QCOMPARE(SimDeviceFixture::KindsWithData(device), QStringList());
    // The detach is waited for and delivered before the same file is plugged again. Reading the
    // device anew from the file shows that the emptying was stored there and did not only change
    // what the simulator held in memory.
    QVERIFY(CSimDeviceControl::Unplug(device));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCoreApplication::processEvents();
    IBaseDevice* reloaded = PlugFile(path);
    QVERIFY(reloaded);
    QCOMPARE(SimDeviceFixture::KindsWithData(reloaded), QStringList());
}

// The hook cancels while the report of 10 is being delivered, so the answer to a following report
// is -1 and the job stops. Two cancels must still give one such answer and one eErrUserCancelled
// for the views.
void TestController::cancelBackup_givesOneStopAndAUserCancel()
{
    QVERIFY(Plug(SimDeviceFixture::Profile(NextKey())));
    CController* controller = CController::GetInstance();
    // Cancelled twice from within the job, before its next notification.
    HookBackupProgress(10, [controller] {
        controller->CancelTask(eTaskBackup);
        controller->CancelTask(eTaskBackup);
    });
    Spies spies;
    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return HasPair(spies.backup, eNotifyBackupFailed, eErrUserCancelled); }));
    // Waits behind the cancelled job, so a success that arrived late would be in the spy by now.
    Settle();
    QVERIFY(!Column(spies.backup, 0).contains(eNotifyBackupSuccess));
    const std::vector<int> answers = SimDeviceFixture::AnswersOf("backup");
    // QCOMPARE needs both sides to be of one type; std::count returns a long here, hence the 1L.
    QCOMPARE(std::count(answers.begin(), answers.end(), -1), 1L);
    // Cancelling a backup also asks the process control to end this process. back() works on the
    // copy that Ended() returns.
    QCOMPARE(m_processControl.Ended().back(), std::string("MobileBackupMac"));

    // With the hook in place the second backup would be cancelled at 10 as well. Without it the
    // backup must succeed, which shows that nothing of the first cancel lingers.
    DropLastHook();
    spies.backup.clear();
    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return HasPair(spies.backup, eNotifyBackupSuccess, 0); }));
    QVERIFY(!Column(spies.backup, 0).contains(eNotifyBackupFailed));
}

// Abandoning differs from cancelling in what the views get: the job is stopped in the same way,
// with one -1 answer, but its closing failure report is held back and not passed on.
void TestController::abandonBackup_dropsItsLateReportsButNotTheNextBackups()
{
    QVERIFY(Plug(SimDeviceFixture::Profile(NextKey())));
    CController* controller = CController::GetInstance();
    // Given up while running, as a stop that timed out does.
    HookBackupProgress(10, [controller] { controller->AbandonTask(eTaskBackup); });
    Spies spies;
    controller->PostBackupDevDataTask();
    // Waits on the simulator's record of answers, because the abandoned backup gives the views no
    // closing signal to wait for.
    QVERIFY(WaitUntil([] {
        const std::vector<int> answers = SimDeviceFixture::AnswersOf("backup");
        return std::count(answers.begin(), answers.end(), -1) == 1;
    }));
    Settle();
    // Its progress up to the give-up arrived; the user-cancel report after it did not.
    QCOMPARE(spies.backup.last().at(1).toInt(), 10);
    QVERIFY(!Column(spies.backup, 0).contains(eNotifyBackupFailed));
    QVERIFY(!Column(spies.backup, 0).contains(eNotifyBackupSuccess));
    // The job did send that report.
    QCOMPARE(SimDeviceFixture::LogOf("backup").back().nType, int(eNotifyBackupFailed));

    // The next backup must get both its progress and its success through, so the holding back
    // applies to the abandoned run alone.
    DropLastHook();
    spies.backup.clear();
    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return HasPair(spies.backup, eNotifyBackupSuccess, 0); }));
    QVERIFY(Column(spies.backup, 0).contains(eNotifyBackupProgress));
}

void TestController::cancelFillOrRestore_stopsWithoutFurtherSignal_data()
{
    QTest::addColumn<int>("task");
    QTest::newRow("fill") << int(eTaskFill);
    QTest::newRow("restore") << int(eTaskRestore);
}

void TestController::cancelFillOrRestore_stopsWithoutFurtherSignal()
{
    QFETCH(int, task);
    IBaseDevice* device = Plug(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    CController* controller = CController::GetInstance();
    // Both signals carry two ints, so one lambda serves as the hook for either. It cancels at each
    // notification that gets through, and the checks below expect just one to do so.
    const auto cancelOnce = [controller, task](int, int) {
        controller->CancelTask(static_cast<ENTaskType>(task));
    };
    Spies spies;
    QSignalSpy& results = task == eTaskFill ? spies.fill : spies.restore;
    if (task == eTaskFill) {
        Hook(&CTaskCallback::signalFillDataSignal, cancelOnce);
        controller->PostFillDataTask();
    } else {
        Hook(&CTaskCallback::signalRestoreDevData, cancelOnce);
        controller->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
    }
    // A cancelled fill or restore sends no closing signal, so the connect posted behind it is the
    // only sign that it has ended.
    Settle();
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCoreApplication::processEvents();
    // The first notification was forwarded and cancelled at once; the next was answered -1.
    QCOMPARE(results.count(), 1);
    const std::vector<int> answers = SimDeviceFixture::AnswersOf(task == eTaskFill ? "fill" : "restore");
    QCOMPARE(answers, (std::vector<int>{0, -1}));
    // The cancelled restore must not go on to restart the device: no detach came and the device is
    // still plugged.
    QCOMPARE(spies.detached.count(), 0);
    QVERIFY(CSimDeviceControl::IsPlugged(device));
    // The cancel request is used up by the job it stopped and does not stay set for the next one.
    QCOMPARE(CCtrlCallback::TestForCancelTask(static_cast<ENTaskType>(task)), 0);
}

// The same hook sits on both signals. The erase step is stopped after its first notification, with
// the answers 0 and -1, while the backup runs to its success although each of its reports asks for
// cancel-all again.
void TestController::cancelAll_stopsAnEraseStepButNotABackup()
{
    IBaseDevice* device = Plug(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    CController* controller = CController::GetInstance();
    const auto cancelAll = [controller](int, int) { controller->PostCancalAllTask(); };
    Hook(&CTaskCallback::signalEraseAllTask, cancelAll);
    Hook(&CTaskCallback::signalBackupDevData, cancelAll);
    Spies spies;
    controller->PostEraseAllTask(eEraseTaskStep1);
    controller->PostBackupDevDataTask();
    QVERIFY(WaitUntil([&] { return HasPair(spies.backup, eNotifyBackupSuccess, 0); }));
    Settle();
    QCOMPARE(spies.eraseAll.count(), 1);
    QVERIFY(!HasPair(spies.eraseAll, eEraseTaskStep1, eNotifyEraseStep1Done));
    QCOMPARE(SimDeviceFixture::AnswersOf("erase1"), (std::vector<int>{0, -1}));
    const std::vector<int> backupAnswers = SimDeviceFixture::AnswersOf("backup");
    QCOMPARE(std::count(backupAnswers.begin(), backupAnswers.end(), -1), 0L);
    // The erase step was stopped before its end, so the device must still hold data.
    QVERIFY(!SimDeviceFixture::KindsWithData(device).isEmpty());
}

void TestController::post_clearsItsOwnCancelBit_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("success");
    QTest::newRow("backup") << int(eTaskBackup) << int(eNotifyBackupSuccess);
    QTest::newRow("restore") << int(eTaskRestore) << int(eNotifyRestoreSuccess);
    QTest::newRow("fill") << int(eTaskFill) << int(eNotifyTaskSuccess);
}

// A cancel with nothing to stop leaves its request standing. The post has to clear it before the
// job starts; if it did not, the new job would be answered -1 at one of its notifications and
// would not reach its success.
void TestController::post_clearsItsOwnCancelBit()
{
    QFETCH(int, task);
    QFETCH(int, success);
    QVERIFY(Plug(SimDeviceFixture::Profile(NextKey())));
    CController* controller = CController::GetInstance();
    Spies spies;
    // Cancels given while nothing of that kind runs.
    controller->CancelTask(static_cast<ENTaskType>(task));
    if (task == eTaskBackup) {
        controller->PostBackupDevDataTask();
    } else if (task == eTaskRestore) {
        controller->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
    } else {
        controller->PostFillDataTask();
    }
    QSignalSpy& results = task == eTaskBackup    ? spies.backup
                          : task == eTaskRestore ? spies.restore
                                                 : spies.fill;
    QVERIFY(WaitUntil([&] { return Column(results, 0).contains(success); }));
    const char* job = task == eTaskBackup ? "backup" : task == eTaskRestore ? "restore" : "fill";
    const std::vector<int> answers = SimDeviceFixture::AnswersOf(job);
    QCOMPARE(std::count(answers.begin(), answers.end(), -1), 0L);
}

void TestController::cancel_dropsTheTasksQueuedBeforeIt_data()
{
    // A first job holds the worker while the second waits; the cancel comes, then a third post.
    QTest::addColumn<QString>("cancel");
    // The jobs the simulator must have started, in order. In the first row the fill holds the
    // worker, the note erase queued before the cancel is dropped, and the message erase posted
    // after it runs.
    QTest::addColumn<QStringList>("started");
    QTest::newRow("cancel all, a new erase after it")
        << "all" << QStringList{"fill", "messages:EraseDeleted"};
    QTest::newRow("restore") << "restore" << QStringList{"fill", "fill"};
    QTest::newRow("fill, a new fill after it") << "fill" << QStringList{"backup", "fill"};
    QTest::newRow("a connect is never dropped") << "connect" << QStringList{"fill", "connect", "fill"};
}

void TestController::cancel_dropsTheTasksQueuedBeforeIt()
{
    QFETCH(QString, cancel);
    QFETCH(QStringList, started);
    QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    // Gives fill and backup a real length of 400 ms, long enough for the posts and the cancel
    // below to be made while the first job runs. The pause of 600 ms further down outlasts one
    // such job, so a task wrongly kept behind the last expected one would have started as well.
    profile.insert("timing", QJsonObject{{"fillMs", 400}, {"backupMs", 400}});
    QVERIFY(Plug(profile));
    // The other tests run with scale 0, at which these durations would not hold the worker.
    CSimDeviceControl::SetTimeScale(1);
    CController* controller = CController::GetInstance();
    // When the fill is what gets cancelled, a backup has to hold the worker: a fill in that place
    // would be hit by the cancel itself.
    if (cancel == "fill") {
        controller->PostBackupDevDataTask();
    } else {
        controller->PostFillDataTask();
    }
    if (cancel == "all") {
        controller->PostEraseNoteDataTask(eEraseDeletedRecords, {});
        controller->PostCancalAllTask();
        controller->PostEraseSMSDataTask(eEraseDeletedRecords, {});
    } else if (cancel == "restore") {
        controller->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
        controller->CancelTask(eTaskRestore);
        controller->PostFillDataTask();
    } else if (cancel == "fill") {
        controller->PostFillDataTask();
        controller->CancelTask(eTaskFill);
        controller->PostFillDataTask();
    } else {
        QVERIFY(controller->PostConnectDevTask());
        controller->PostCancalAllTask();
        controller->PostFillDataTask();
    }
    const auto startedJobs = [] {
        QStringList jobs;
        for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
            if (entry.nKind == CSimLogEntry::eJobStarted) {
                jobs << QString::fromStdString(entry.strJob);
            }
        }
        return jobs;
    };
    // Kept in a variable and asserted only after the scale is back at 0, because a failing QVERIFY
    // returns at once and would leave the later tests running at full length.
    const bool bDone = WaitUntil([&] { return startedJobs().size() >= started.size(); });
    // Whatever was dropped would have started by now.
    QTest::qWait(600);
    CSimDeviceControl::SetTimeScale(0);
    QVERIFY(bDone);
    QCOMPARE(startedJobs(), started);
}

void TestController::boundTask_runsOnlyOnTheConnectionItWasPostedFor_data()
{
    QTest::addColumn<QString>("task");
    QTest::addColumn<bool>("replugged"); // the device left and came back before the task ran
    // The first row shows that the erase does run on an unchanged connection; without it the other
    // rows would also pass if the task did nothing at all.
    QTest::newRow("erase, same connection") << "messages:EraseDeleted" << false;
    QTest::newRow("erase, plugged again") << "messages:EraseDeleted" << true;
    QTest::newRow("app sizes, plugged again") << "apps.scan" << true;
}

void TestController::boundTask_runsOnlyOnTheConnectionItWasPostedFor()
{
    QFETCH(QString, task);
    QFETCH(bool, replugged);
    const QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    IBaseDevice* device = Plug(profile);
    QVERIFY(device);
    CController* controller = CController::GetInstance();
    // The backup holds the worker while the bound task waits behind it; at its first progress
    // report the device leaves and, seen by the engine, comes back.
    std::atomic<bool> bHooked{false};
    std::atomic<bool> bReplugged{false};
    std::atomic<IBaseDevice*> again{nullptr};
    const std::string json = SimDeviceFixture::ToJson(profile).toStdString();
    if (replugged) {
        Hook(&CTaskCallback::signalBackupDevData, [&](int type, int) {
            // The backup reports progress several times; exchange returns the old value, so only
            // the first progress gets past this line.
            if (type != eNotifyBackupProgress || bHooked.exchange(true)) {
                return;
            }
            CSimDeviceControl::Unplug(device);
            // The engine has to see the device leave before it returns. This wait keeps the detach
            // and the attach apart, so that a new connection really begins.
            CSimDeviceControl::WaitForHotPlugIdle(kWaitMs);
            again = CSimDeviceControl::PlugJson(json);
            CSimDeviceControl::WaitForHotPlugIdle(kWaitMs);
            bReplugged = true;
        });
    }
    controller->PostBackupDevDataTask();
    if (task == "apps.scan") {
        controller->PostLoadAppSizeTask({QStringLiteral("WhatsApp")});
    } else {
        controller->PostEraseSMSDataTask(eEraseDeletedRecords, {});
    }
    if (replugged) {
        // The worker's hook uses this function's locals and waits twice for the library: the test
        // goes on once it has returned.
        QVERIFY(WaitUntil([&] { return bReplugged.load(); }, 3 * kWaitMs));
        // As the pointer is the same before and after, the engine cannot tell the two connections
        // apart by it. It also means that cleanup, which knows only the first handle, unplugs the
        // returned device too.
        QCOMPARE(again.load(), device); // the library's handle of the device stays the same
    }
    // A connect behind both: once it has answered, the bound task has run or been dropped.
    Settle();
    QCOMPARE(controller->GetDevManager()->GetDeviceFromList(0).pIBaseDevice, device);
    QStringList started;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        if (entry.nKind == CSimLogEntry::eJobStarted) {
            started << QString::fromStdString(entry.strJob);
        }
    }
    // On the same connection the task must have started; after a replug it must be missing from
    // the log, although the same device is there again.
    QCOMPARE(started.contains(task), !replugged);
}

// Each row sets a fault at a percentage and names the signal the views must end with. Backup and
// restore end with an error code as the value, whereas the stopped fill ends with 45, a value
// below the 50 of its fault. The unplug row sets the code 0 and still expects eErrUnknown.
void TestController::faults_reachTheViewsAsTheirCodes_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("atPercent");
    QTest::addColumn<int>("failType");
    QTest::addColumn<int>("failValue");
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("backup passcode locked at 40 %")
        << "backup" << int(CSimFault::eFail) << int(eErrPasscodeLocked) << 40 << int(eNotifyBackupFailed)
        << int(eErrPasscodeLocked) << false;
    QTest::newRow("restore unknown error") << "restore" << int(CSimFault::eFail) << int(eErrUnknown) << 50
                                           << int(eNotifyRestoreFailed) << int(eErrUnknown) << false;
    QTest::newRow("fill pass stopped") << "fill" << int(CSimFault::eFail) << int(eNotifyTaskStopped) << 50
                                       << int(eNotifyTaskStopped) << 45 << false;
    QTest::newRow("unplug mid-backup") << "backup" << int(CSimFault::eUnplug) << 0 << 50
                                       << int(eNotifyBackupFailed) << int(eErrUnknown) << true;
}

void TestController::faults_reachTheViewsAsTheirCodes()
{
    QFETCH(QString, job);
    QFETCH(int, action);
    QFETCH(int, code);
    QFETCH(int, atPercent);
    QFETCH(int, failType);
    QFETCH(int, failValue);
    QFETCH(bool, unplugged);
    IBaseDevice* device = Plug(SimDeviceFixture::Profile(NextKey()));
    QVERIFY(device);
    CSimFault fault;
    fault.strJob = job.toStdString();
    fault.nAction = static_cast<CSimFault::Action>(action);
    fault.nCode = code;
    fault.nAtPercent = atPercent;
    // Injected before the post, so the fault is in place when the job starts.
    CSimDeviceControl::InjectFault(device, fault);

    CController* controller = CController::GetInstance();
    Spies spies;
    // A pointer, since the spy to look at is chosen by the job below and a reference could not be
    // changed afterwards.
    QSignalSpy* results = &spies.backup;
    if (job == "backup") {
        controller->PostBackupDevDataTask();
    } else if (job == "restore") {
        results = &spies.restore;
        controller->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
    } else {
        results = &spies.fill;
        controller->PostFillDataTask();
    }
    QVERIFY(WaitUntil([&] { return Column(*results, 0).contains(failType); }));
    // In the unplug row the detach may come after the failure; waiting and then delivering the
    // queued results makes the count of detaches below final.
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCoreApplication::processEvents();
    QCOMPARE(results->last().at(0).toInt(), failType);
    QCOMPARE(results->last().at(1).toInt(), failValue);
    // Progress went only as far as the fault.
    for (int i = 0; i < results->count() - 1; ++i) {
        // Strictly below: with the fault at 40 the views may not have seen 40. The last signal is
        // left out of the loop because its value may be an error code.
        QVERIFY(results->at(i).at(1).toInt() < atPercent);
    }
    // Only the unplug takes the device away. After the other faults it must still be connected and
    // in the list.
    QCOMPARE(spies.detached.count(), unplugged ? 1 : 0);
    QCOMPARE(controller->GetDevManager()->GetDeviceFromList(0).pIBaseDevice, unplugged ? nullptr : device);
}

// With no device the poller takes the state as unlocked: it reports that once and its thread ends
// by itself, without waiting for a device to come.
void TestController::lockPoller_reportsUnlockedOnceWithoutADevice()
{
    ThreadForLockState poller;
    QList<int> polled;
    connect(&poller, &ThreadForLockState::SignalLockState, this,
            [&polled](int lockState) { polled << lockState; });
    poller.start();
    QVERIFY(WaitUntil([&] { return poller.isFinished(); }));
    // The report was emitted on the poller's thread and waits in this thread's queue, so it has to
    // be delivered before the compare.
    QCoreApplication::processEvents();
    QCOMPARE(polled, QList<int>{eLockUnlocked});
}

void TestController::lockPoller_stopsWithoutAReportWhenAsked()
{
    QJsonObject profile = SimDeviceFixture::Profile(NextKey());
    QJsonObject state = profile.value("state").toObject();
    // A locked device gives the poller a reason to go on polling, so its thread ends early only
    // because of the stop.
    state.insert("locked", true);
    profile.insert("state", state);
    QVERIFY(Plug(profile));
    // Waits of their full length: the stop must cut the first one short.
    ThreadForLockState::SetTimeScale(1);
    QList<int> polled;
    {
        ThreadForLockState poller;
        connect(&poller, &ThreadForLockState::SignalLockState, this,
                [&polled](int lockState) { polled << lockState; });
        poller.start();
        poller.stopImmediately();
        // The thread must have ended before the poller leaves this block, since Qt aborts when a
        // running QThread is destroyed. The limit on the wait makes a stop that is not heeded show
        // up as a failure.
        QVERIFY(poller.wait(kWaitMs));
        // Delivers a report that may have been emitted before the stop took hold, so an empty list
        // really means that none was sent.
        QCoreApplication::processEvents();
    }
    // Put back before the assert on polled, which would return on failure and leave later pollers
    // at full length.
    ThreadForLockState::SetTimeScale(0.005);
    QVERIFY(polled.isEmpty());
}

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"
