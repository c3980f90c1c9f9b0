// The device folder as the program and simdevctl use it: the library watches it, seeds the demo
// device on first start, and simdevctl plugs, unplugs, changes and resets devices through it.

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <future>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "FileSizeLimit.h"
#include "brdriver.h"

namespace
{
// Upper limit for each wait on the library or on simdevctl. The waits return as soon as their
// condition holds, so a generous value does not slow down a passing run.
constexpr int kFolderWaitMs = 10000;
// Has to equal the deviceKey inside the profile at DEMO_PROFILE_PATH, because the first test finds
// the seeded device by this key and later tests reuse the handle found there.
const char kDemoKey[] = "00008030-00DEMO0000000001";

// Keeps the reports in the order of arrival, where connect type 1 is an arrival and 2 a removal.
// The library calls it from a thread of its own while the test thread reads, hence the mutex
// around both sides.
class CPlugLog : public CDeviceConnectCallBack
{
public:
    int AppleDevCallback(int connectType, IBaseDevice* device, void*) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_obLReports.push_back({connectType, device});
        return 0;
    }

    // Builds a new list under the lock, so the polling checks can call it again and again while
    // reports are still coming in.
    std::vector<int> TypesFor(IBaseDevice* pDevice)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> obLTypes;
        for (const auto& report : m_obLReports)
            if (report.second == pDevice)
                obLTypes.push_back(report.first);
        return obLTypes;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, IBaseDevice*>> m_obLReports;
};

// The hot-plug callback stays registered for the whole process and may still be called while
// the process ends, so it is never destroyed (the library keeps it reachable).
CPlugLog& s_plugLog = *new CPlugLog;

QString Folder()
{
    return QString::fromStdString(CSimDeviceControl::DeviceFolder());
}

// A file that is missing, unreadable or not a JSON object gives an empty object. Chained value()
// calls on that fall through to empty defaults instead of failing.
QJsonObject Load(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Counts in the device's live data, not in its profile file. Tests that need to know what was
// saved read the file through Load() instead.
int ContactCount(IBaseDevice* pDevice)
{
    const QJsonObject snapshot =
        QJsonDocument::fromJson(QByteArray::fromStdString(CSimDeviceControl::Snapshot(pDevice))).object();
    return snapshot.value("data").toObject().value("contacts").toArray().size();
}

// Counts the warnings that name a text, from any thread.
class CWarningCounter
{
public:
    // The needle and the zeroed count are in place before the handler is installed, since a
    // library thread may log from that moment on. The state is static and shared, so only one
    // counter may live at a time.
    explicit CWarningCounter(const QString& strNeedle)
    {
        s_strNeedle = strNeedle;
        s_nCount = 0;
        s_previous = qInstallMessageHandler(&CWarningCounter::Handle);
    }
    // Puts back the handler found at construction, which limits the counting to the scope the
    // counter lives in.
    ~CWarningCounter() { qInstallMessageHandler(s_previous); }
    int Count() const { return s_nCount; }

private:
    // Counts warnings that contain the needle and then passes the message on whatever its type, so
    // the test log still shows what was counted.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && message.contains(s_strNeedle))
            ++s_nCount;
        s_previous(type, context, message);
    }
    // The handler Qt takes is a plain function pointer without an object behind it, which is why
    // the needle, the count and the previous handler are static.
    static QString s_strNeedle;
    // Atomic because the warnings counted here may come from the library's threads while the test
    // thread reads Count().
    static std::atomic<int> s_nCount;
    static QtMessageHandler s_previous;
};

QString CWarningCounter::s_strNeedle;
std::atomic<int> CWarningCounter::s_nCount{0};
QtMessageHandler CWarningCounter::s_previous = nullptr;

// Gives a second device with the demo's data, three contacts included, under another key.
// QJsonObject hands out copies, so the changed identity has to be inserted back or the new key
// would be lost.
QJsonObject ProfileWithKey(const QString& strKey)
{
    QJsonObject profile = Load(DEMO_PROFILE_PATH);
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("deviceKey", strKey);
    profile.insert("identity", identity);
    return profile;
}

// Writes in place and reports failure when the file cannot be opened or nothing is written. The
// data reaches the disk when the QFile closes at the end of the function.
bool WriteProfile(const QString& strPath, const QJsonObject& profile)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(profile).toJson()) > 0;
}

// Replaces the file whole, so the library never reads a version half written.
bool ReplaceFile(const QString& strPath, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and renames it over the target in commit(). When
    // opening or writing fails, commit() is not reached and the old file stays as it was.
    QSaveFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Holds the device folder's lock as simdevctl would, for as long as it lives.
class CHeldFolderLock
{
public:
    // Creates the lock file if needed and blocks until the exclusive lock is granted. O_CLOEXEC
    // matters because a flock belongs to the open file, not to the process: a simdevctl started
    // meanwhile would otherwise inherit the descriptor and keep the lock alive after Release().
    CHeldFolderLock()
        : m_nFd(
              ::open(QFile::encodeName(Folder() + "/.lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_nFd >= 0 && ::flock(m_nFd, LOCK_EX) != 0) {
            ::close(m_nFd);
            m_nFd = -1;
        }
    }
    ~CHeldFolderLock() { Release(); }
    bool IsHeld() const { return m_nFd >= 0; }
    // Closing the only descriptor gives up the lock. Setting it to -1 makes a second call, such as
    // the one from the destructor, do nothing.
    void Release()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
        m_nFd = -1;
    }

private:
    int m_nFd;
};

// Answers each notification with "continue" and keeps just the type of the last one. A value of -1
// afterwards means the job sent none.
class CScriptlessCallBack : public CCallBack
{
public:
    int OnStateChange(CallBackType type, uint64_t, uint64_t, void*) override
    {
        m_nLast = type;
        return eStateContinue;
    }
    int m_nLast = -1;
};
} // namespace

// QtTest runs the slots in the order of their declaration, and the tests build on each other: the
// first one seeds the demo and stores its handle, and the expected report lists grow from {1} to
// {1, 2, 1} and on. Moving, skipping or adding a test that replugs the demo changes what the later
// ones must expect.
class TestDeviceFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStart_seedsAndPlugsTheBundledDemo();
    void profileAppearingAndDisappearing_plugsAndUnplugs();
    void simdevctl_changesStateOfAPluggedDevice();
    void simdevctl_unplugsAndPlugsBack();
    void simdevctl_resetBringsBackWipedData();
    void simdevctl_refusesBadInput_data();
    void simdevctl_refusesBadInput();
    void folder_skipsEntriesThatAreNoPlainFile_data();
    void folder_skipsEntriesThatAreNoPlainFile();
    void folder_refusesProfileThatIsNotStrictJsonOnce();
    void folder_profileThatNoLongerReadsUnplugsUntilPutBack_data();
    void folder_profileThatNoLongerReadsUnplugsUntilPutBack();
    void folder_deviceSavedByTheLibraryPlugsBackByName();
    void folder_unplugDuringEraseStepFourKeepsTheData();
    void folder_writesWaitForTheSharedLock();
    void firstStart_cutShortSeedsOnTheNextStart();

public:
    // strDataHome, when given, is simdevctl's data folder in place of the test's.
    int Ctl(const QStringList& obLArgs, QString* pOutput = nullptr, const QString& strDataHome = QString());

private:
    // Set by the first test and used by the others. The handle stays the same across unplugging
    // and plugging back, so it is never looked up again.
    IBaseDevice* m_pDemo = nullptr;
};

// Runs simdevctl to its end and gives its exit code, or -1 when it did not start or did not finish
// in time. It blocks the caller, so a test that needs simdevctl to hang for a while starts its own
// QProcess.
int TestDeviceFolder::Ctl(const QStringList& obLArgs, QString* pOutput, const QString& strDataHome)
{
    QProcess process;
    if (!strDataHome.isEmpty()) {
        // A process environment replaces the inherited one as a whole, so it starts from the
        // system's variables and overrides just the data folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", strDataHome);
        process.setProcessEnvironment(environment);
    }
    process.start(SIMDEVCTL_PATH, obLArgs);
    if (!process.waitForFinished(kFolderWaitMs))
        return -1;
    if (pOutput)
        *pOutput = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

void TestDeviceFolder::initTestCase()
{
    // With a time scale of zero the jobs skip their simulated waits.
    CSimDeviceControl::SetTimeScale(0);
    // Seeding belongs to a first start, so what an earlier run left has to go before the next test
    // creates the device manager.
    QDir(Folder()).removeRecursively();
    // The test's own bundle carries the demo device, as the program's does.
    const QString devices = QCoreApplication::applicationDirPath() + "/../Resources/devices";
    QVERIFY(QDir().mkpath(devices));
    // QFile::copy() refuses to overwrite, so a copy from an earlier run is removed first. Its
    // absence is no error, hence the unchecked result.
    QFile::remove(devices + "/demo.json");
    QVERIFY(QFile::copy(DEMO_PROFILE_PATH, devices + "/demo.json"));
}

void TestDeviceFolder::firstStart_seedsAndPlugsTheBundledDemo()
{
    IDeviceManager* pManager = nullptr;
    QCOMPARE(CreateDeviceManager(&pManager), 0);
    QCOMPARE(pManager->RegisterDeviceCallback(&s_plugLog, nullptr), 0);
    // Checked without a wait: the seeding is finished once the calls above have returned. The plug
    // that follows from the file comes later and is polled for.
    QVERIFY(QFile::exists(Folder() + "/demo.json"));
    QTRY_VERIFY_WITH_TIMEOUT((m_pDemo = CSimDeviceControl::FindDevice(kDemoKey)) != nullptr, kFolderWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1}), kFolderWaitMs);

    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    QVERIFY(pWipecore);
    IOS_DEVICE_INFO* pInfo = nullptr;
    pWipecore->GetDeviceDetailInfo(&pInfo);
    QCOMPARE(QString(pInfo->szDeviceName), QString("Demo iPhone"));
    // Every media file the demo names exists once its records are read.
    IPrivateDataManager* pPrivate = nullptr;
    QCOMPARE(pWipecore->GetPrivateDataManager(&pPrivate), 0);
    IPhotoSource* pPhotos = nullptr;
    IVoiceMemoSource* pMemos = nullptr;
    QCOMPARE(pPrivate->GetPhotoSource(&pPhotos), 0);
    QCOMPARE(pPrivate->GetVoiceMemoSource(&pMemos), 0);
    pPhotos->CreateLoadTask()->Run();
    pMemos->CreateLoadTask()->Run();
    QVERIFY(QFileInfo(Folder() + "/demo.media/photos/IMG_0001.jpg").size() > 0);
    QVERIFY(QFileInfo(Folder() + "/demo.media/memos/memo1.m4a").size() > 0);
}

void TestDeviceFolder::profileAppearingAndDisappearing_plugsAndUnplugs()
{
    QJsonObject profile = Load(DEMO_PROFILE_PATH);
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("deviceKey", "folder-second");
    profile.insert("identity", identity);
    QFile file(Folder() + "/second.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(profile).toJson());
    // Writes out what Qt still buffers. Left open, the file could stay cut short for as long as
    // the test waits for the device.
    file.close();

    IBaseDevice* pDevice = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pDevice = CSimDeviceControl::FindDevice("folder-second")) != nullptr,
                             kFolderWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
    QVERIFY(QFile::remove(file.fileName()));
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
    // The plugged state may change before the callback has heard of it, so the pending reports are
    // waited for before the log is compared.
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    QCOMPARE(s_plugLog.TypesFor(pDevice), (std::vector<int>{1, 2}));
}

void TestDeviceFolder::simdevctl_changesStateOfAPluggedDevice()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    QVERIFY(!pWipecore->needInputPassword());
    QCOMPARE(Ctl({"set", "demo", "locked=true", "findMyOn=true"}), 0);
    // An exit code of 0 tells that the profile was edited. The device follows when the library
    // next looks at the folder, which is why this is polled.
    QTRY_VERIFY_WITH_TIMEOUT(pWipecore->needInputPassword(), kFolderWaitMs);
    // Needs no wait of its own: both assignments went in with one simdevctl call, so the second
    // shows together with the first.
    QVERIFY(pWipecore->findMyiPhoneIsOpen());
    // A change of state is no replug.
    QCOMPARE(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1}));

    QString listing;
    QCOMPARE(Ctl({"list"}, &listing), 0);
    QVERIFY2(listing.contains("demo\tplugged\tDemo iPhone") && listing.contains("locked=true"),
             qPrintable(listing));
    // The free space of 5000000000 lies above 4294967295, so the check below would notice the
    // value passing through 32 bits anywhere between the command line and the device record.
    QCOMPARE(Ctl({"set", "demo", "locked=false", "findMyOn=false", "freeBytes=5000000000"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!pWipecore->needInputPassword(), kFolderWaitMs);
    IOS_DEVICE_INFO* pInfo = nullptr;
    pWipecore->GetDeviceDetailInfo(&pInfo);
    QVERIFY(pInfo);
    QCOMPARE(pInfo->nFreeBytes, uint64_t(5000000000ULL));
}

void TestDeviceFolder::simdevctl_unplugsAndPlugsBack()
{
    QCOMPARE(Ctl({"unplug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QCOMPARE(Ctl({"plug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    // The leading 1 is the arrival at the first start; the unplug added the 2 and the plug the
    // second 1.
    QCOMPARE(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1, 2, 1}));
}

void TestDeviceFolder::simdevctl_resetBringsBackWipedData()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    IEraseAllData* pErase = nullptr;
    pWipecore->GetEraseAllData(&pErase);
    CScriptlessCallBack callback;
    pErase->EraseStep4(&callback)->Run();
    QCOMPARE(callback.m_nLast, int(eNotifyEraseStep4Done));
    QCOMPARE(ContactCount(m_pDemo), 0);
    // The wipe went to the folder's profile without looking like a new device.
    QCOMPARE(Load(Folder() + "/demo.json").value("data").toObject().value("contacts").toArray().size(), 0);
    // Gives the library time to look at its own write. Had it taken the changed profile for a new
    // one, the log checked next would have grown by a 2 and a 1.
    QVERIFY(CSimDeviceControl::WaitForFolderLooks(2, kFolderWaitMs));
    QCOMPARE(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1, 2, 1}));

    QCOMPARE(Ctl({"reset", "demo"}), 0);
    // A reset shows as a restart: a 2 and a 1 are added to {1, 2, 1}. Waiting for the complete
    // list also makes sure that the contacts are counted after the device has come back.
    QTRY_COMPARE_WITH_TIMEOUT(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1, 2, 1, 2, 1}), kFolderWaitMs);
    QCOMPARE(ContactCount(m_pDemo), 3);
}

// The exit code tells two kinds of refusal apart: 2 for a command line that makes no sense by
// itself, 1 for a well-formed command whose state, value or device name is not accepted.
void TestDeviceFolder::simdevctl_refusesBadInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"explode"} << 2;
    QTest::newRow("set without state") << QStringList{"set", "demo"} << 2;
    QTest::newRow("unknown state") << QStringList{"set", "demo", "colour=red"} << 1;
    QTest::newRow("not a flag") << QStringList{"set", "demo", "locked=perhaps"} << 1;
    QTest::newRow("not a byte count") << QStringList{"set", "demo", "freeBytes=plenty"} << 1;
    QTest::newRow("unknown device") << QStringList{"unplug", "nosuch"} << 1;
    QTest::newRow("path as name") << QStringList{"unplug", "../demo"} << 1;
}

void TestDeviceFolder::simdevctl_refusesBadInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QCOMPARE(Ctl(args), exitCode);
    // The rows that name the demo must leave it as it was, and the tests that follow rely on it
    // being plugged.
    QVERIFY(CSimDeviceControl::IsPlugged(m_pDemo));
}

void TestDeviceFolder::folder_skipsEntriesThatAreNoPlainFile_data()
{
    // Each makes "hostile.json" in the device folder.
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("link to a fifo") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("folder") << "folder";
    QTest::newRow("dangling link") << "dangling link";
    QTest::newRow("oversized file") << "oversized";
}

// Opening a pipe without a writer blocks, and a device such as /dev/zero has no end, so a library
// that simply read each entry would hang here. The test proves the opposite by plugging an
// ordinary profile while the odd entry is still in the folder.
void TestDeviceFolder::folder_skipsEntriesThatAreNoPlainFile()
{
    QFETCH(QString, kind);
    const QString hostile = Folder() + "/hostile.json";
    const QByteArray hostilePath = QFile::encodeName(hostile);
    // The pipe sits in a subfolder, so that in the link rows the link is the one odd entry the
    // device folder itself shows.
    const QString fifo = Folder() + "/unplugged/pipe";
    QDir().mkpath(Folder() + "/unplugged");
    // Created before the entry, so that the first report about it is counted too.
    const CWarningCounter warnings("hostile.json");
    const std::map<QString, std::function<bool()>> makers = {
        {"fifo", [&] { return ::mkfifo(hostilePath.constData(), 0600) == 0; }},
        {"link to fifo",
         [&] {
             return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, hostile);
         }},
        {"link to device", [&] { return QFile::link("/dev/zero", hostile); }},
        {"folder", [&] { return QDir().mkpath(hostile); }},
        {"dangling link", [&] { return QFile::link(Folder() + "/unplugged/nothing", hostile); }},
        // Sparse: no disk space is used for it. Made beside and moved in whole, so the library
        // never sees the one byte before the size.
        {"oversized", [&] {
             const QString made = Folder() + "/unplugged/oversized";
             QFile file(made);
             return file.open(QIODevice::WriteOnly) && file.write("{") == 1 &&
                    file.resize(300LL * 1024 * 1024) && QFile::rename(made, hostile);
         }}};
    QVERIFY(makers.at(kind)());

    // The hot-plug thread goes on: a profile put in afterwards is plugged, and simdevctl lists.
    const QString after = Folder() + "/after.json";
    // The kind is part of the key because a device stays known after it is unplugged: with one
    // shared key, FindDevice() could return the device of the row before.
    QVERIFY(WriteProfile(after, ProfileWithKey("after-" + kind)));
    IBaseDevice* pAfter = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (pAfter = CSimDeviceControl::FindDevice(("after-" + kind).toStdString())) != nullptr, kFolderWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(pAfter), kFolderWaitMs);
    QString listing;
    QCOMPARE(Ctl({"list"}, &listing), 0);
    QVERIFY2(listing.contains("after\tplugged"), qPrintable(listing));
    // Several looks at the folder later the entry was reported once at most.
    QVERIFY(CSimDeviceControl::WaitForFolderLooks(3, kFolderWaitMs));
    // None is accepted as well as one; what must not happen is a new warning at each look at the
    // folder.
    QVERIFY2(warnings.Count() <= 1, qPrintable(QString::number(warnings.Count())));
    QVERIFY(CSimDeviceControl::IsPlugged(m_pDemo));

    QVERIFY(QFile::remove(after));
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(pAfter), kFolderWaitMs);
    // An empty folder needs rmdir, while pipes, links and files go through remove, which deletes a
    // link and not its target. A leftover would make the next row fail to create its entry.
    QVERIFY(QFileInfo(hostile).isDir() ? QDir().rmdir(hostile) : QFile::remove(hostile));
    // Only the row with the link to a pipe made this one. In the other rows there is nothing to
    // remove and the result is ignored.
    QFile::remove(fifo);
}

void TestDeviceFolder::folder_refusesProfileThatIsNotStrictJsonOnce()
{
    QJsonObject profile = ProfileWithKey("folder-loose");
    // A valid number that is easy to find in the written text. It is swapped for a broken one
    // there, since QJsonDocument cannot write invalid JSON itself.
    profile.insert("loose", 12345);
    QByteArray text = QJsonDocument(profile).toJson();
    const int nAt = text.indexOf("12345");
    text.replace(nAt, 5, "-2.");
    const QString path = Folder() + "/loose.json";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    // The fault is the missing digit after the point.
    const CWarningCounter warnings(QString("loose.json: not valid JSON at offset %1:").arg(nAt + 3));
    QTRY_COMPARE_WITH_TIMEOUT(warnings.Count(), 1, kFolderWaitMs);
    QVERIFY(CSimDeviceControl::WaitForFolderLooks(3, kFolderWaitMs));
    // Still one after three more looks: a refused file that has not changed is not reported again.
    QCOMPARE(warnings.Count(), 1);
    QVERIFY(!CSimDeviceControl::FindDevice("folder-loose"));
    QVERIFY(QFile::remove(path));
}

void TestDeviceFolder::folder_profileThatNoLongerReadsUnplugsUntilPutBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("cut short while edited") << "cut";
    QTest::newRow("grown past the size limit") << "oversized";
}

// The device of a profile that fails to load leaves as on an unplug, stays away while the file is
// gone, and plugs again when it is put back.
void TestDeviceFolder::folder_profileThatNoLongerReadsUnplugsUntilPutBack()
{
    QFETCH(QString, fault);
    const QString key = "unreadable-" + fault;
    const QString path = Folder() + "/unreadable.json";
    // Kept as bytes, so that exactly the same profile can be put back after the fault and after
    // the removal.
    const QByteArray text = QJsonDocument(ProfileWithKey(key)).toJson();
    QVERIFY(ReplaceFile(path, text));
    IBaseDevice* pDevice = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pDevice = CSimDeviceControl::FindDevice(key.toStdString())) != nullptr,
                             kFolderWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);

    // Created once the device is plugged, so it counts what the fault causes and nothing from the
    // first load.
    const CWarningCounter warnings("unreadable.json: ");
    if (fault == "cut") {
        // Half of the text ends inside the outer object, so it is a regular small file that cannot
        // be parsed.
        QVERIFY(ReplaceFile(path, text.left(text.size() / 2)));
    } else {
        // Sparse: no disk space is used for it.
        QFile file(path);
        QVERIFY(file.resize(300LL * 1024 * 1024));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
    QCOMPARE(warnings.Count(), 1);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    QCOMPARE(s_plugLog.TypesFor(pDevice), (std::vector<int>{1, 2}));
    // The handle is still found under its key although the device is away, which lets the later
    // plug return to the same one.
    QCOMPARE(CSimDeviceControl::FindDevice(key.toStdString()), pDevice);

    // Gone: the library looks at the folder without it, and the device stays away.
    QVERIFY(QFile::remove(path));
    QVERIFY(CSimDeviceControl::WaitForFolderLooks(1, kFolderWaitMs));
    QVERIFY(!CSimDeviceControl::IsPlugged(pDevice));
    // The same bytes as at the start. After the file was gone they count as an arrival again,
    // although the content is nothing new.
    QVERIFY(ReplaceFile(path, text));
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    QCOMPARE(s_plugLog.TypesFor(pDevice), (std::vector<int>{1, 2, 1}));
    QCOMPARE(ContactCount(pDevice), 3);

    QVERIFY(QFile::remove(path));
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
}

void TestDeviceFolder::folder_deviceSavedByTheLibraryPlugsBackByName()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    QVERIFY(CSimDeviceControl::SetState(m_pDemo, "findMyOn=true"));
    // The library has looked at its own write before the device goes.
    QVERIFY(CSimDeviceControl::WaitForFolderLooks(1, kFolderWaitMs));
    // Earlier tests have already left reports in the log, so just the part added from here on is
    // compared.
    const size_t nReports = s_plugLog.TypesFor(m_pDemo).size();
    QCOMPARE(Ctl({"unplug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QCOMPARE(Ctl({"plug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    const std::vector<int> obLTypes = s_plugLog.TypesFor(m_pDemo);
    QCOMPARE(std::vector<int>(obLTypes.begin() + nReports, obLTypes.end()), (std::vector<int>{2, 1}));
    // The change the library saved travelled with the profile through the unplug and the plug.
    QVERIFY(pWipecore->findMyiPhoneIsOpen());
    // Put back so that the following tests start from the demo's usual state.
    QVERIFY(CSimDeviceControl::SetState(m_pDemo, "findMyOn=false"));
}

void TestDeviceFolder::folder_unplugDuringEraseStepFourKeepsTheData()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    IEraseAllData* pErase = nullptr;
    pWipecore->GetEraseAllData(&pErase);
    QCOMPARE(ContactCount(m_pDemo), 3);
    const size_t nReports = s_plugLog.TypesFor(m_pDemo).size();

    // The device is unplugged just before the step saves its wipe.
    class CUnplugAtEnd : public CCallBack
    {
    public:
        explicit CUnplugAtEnd(TestDeviceFolder* pTest) : m_pTest(pTest) {}
        int OnStateChange(CallBackType type, uint64_t param1, uint64_t, void*) override
        {
            // Progress 100 is the last note before the wipe is saved. Ctl() returns only when
            // simdevctl is done, so the job goes on with its profile already moved away.
            if (type == eNotifyTaskProgress && param1 == 100)
                m_nUnplugExit = m_pTest->Ctl({"unplug", "demo"});
            m_nLast = type;
            return eStateContinue;
        }
        TestDeviceFolder* m_pTest;
        // Stays -1 if progress 100 never comes, which the check for 0 then reports.
        int m_nUnplugExit = -1;
        int m_nLast = -1;
    } callback(this);
    pErase->EraseStep4(&callback)->Run();
    QCOMPARE(callback.m_nUnplugExit, 0);
    // The step ends as stopped and not as done, because there was no longer a profile in the
    // folder to save the wipe to.
    QCOMPARE(callback.m_nLast, int(eNotifyTaskStopped));

    // Unplugged once, and not written back into the folder as a plugged device.
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    QVERIFY(CSimDeviceControl::WaitForFolderLooks(2, kFolderWaitMs));
    QVERIFY(!CSimDeviceControl::IsPlugged(m_pDemo));
    QVERIFY(!QFileInfo::exists(Folder() + "/demo.json"));
    const std::vector<int> obLTypes = s_plugLog.TypesFor(m_pDemo);
    QCOMPARE(std::vector<int>(obLTypes.begin() + nReports, obLTypes.end()), (std::vector<int>{2}));
    // An unplugged profile is kept in this subfolder, and its three contacts show that the wipe
    // did not reach it.
    QCOMPARE(
        Load(Folder() + "/unplugged/demo.json").value("data").toObject().value("contacts").toArray().size(),
        3);

    QCOMPARE(Ctl({"plug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QCOMPARE(ContactCount(m_pDemo), 3);
}

void TestDeviceFolder::folder_writesWaitForTheSharedLock()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    CHeldFolderLock held;
    QVERIFY(held.IsHeld());
    // simdevctl waits for the lock before it edits the profile.
    QProcess ctl;
    ctl.start(SIMDEVCTL_PATH, {"set", "demo", "locked=true"});
    QVERIFY(ctl.waitForStarted(kFolderWaitMs));
    QVERIFY(!ctl.waitForFinished(500));
    QVERIFY(!Load(Folder() + "/demo.json").value("state").toObject().value("locked").toBool());
    // So does the library before it saves.
    std::future<bool> saved = std::async(
        std::launch::async, [this] { return CSimDeviceControl::SetState(m_pDemo, "findMyOn=true"); });
    // SetState() blocks on the lock, so it runs on a thread of its own. A timeout is the wanted
    // result: after 300 ms it has still not returned.
    QVERIFY(saved.wait_for(std::chrono::milliseconds(300)) == std::future_status::timeout);
    held.Release();
    QVERIFY(ctl.waitForFinished(kFolderWaitMs));
    QCOMPARE(ctl.exitCode(), 0);
    QVERIFY(saved.get());
    // Both writers were released together and may save in either order. Seeing both changes means
    // that neither wrote an older version of the profile over the other's.
    QTRY_VERIFY_WITH_TIMEOUT(pWipecore->needInputPassword(), kFolderWaitMs);
    QVERIFY(pWipecore->findMyiPhoneIsOpen());
    QCOMPARE(Ctl({"set", "demo", "locked=false", "findMyOn=false"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!pWipecore->needInputPassword() && !pWipecore->findMyiPhoneIsOpen(),
                             kFolderWaitMs);
}

void TestDeviceFolder::firstStart_cutShortSeedsOnTheNextStart()
{
    // simdevctl seeds a data folder of its own as the program does; a first start that cannot
    // finish (here no file may grow, as on a full disk; a kill does the same) must not leave a
    // folder that the next start takes as seeded.
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QString strFolder = dataHome.filePath("vorel-simdevices");
    {
        // The limit ends with the block, so the second start below can write. The exit code of
        // this first start is not checked, because what counts is what it leaves behind.
        FileSizeLimit noRoom;
        Ctl({"list"}, nullptr, dataHome.path());
    }
    // Hidden entries are listed too, so a temporary file or folder left from the failed start
    // would show.
    QCOMPARE(QDir(dataHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());

    QString listing;
    QCOMPARE(Ctl({"list"}, &listing, dataHome.path()), 0);
    QVERIFY2(listing.contains("demo\tplugged"), qPrintable(listing));
    // The originals hold an untouched copy beside the working profile, and it has to be complete
    // as well.
    QCOMPARE(Load(strFolder + "/originals/demo.json"), Load(DEMO_PROFILE_PATH));
}

QTEST_GUILESS_MAIN(TestDeviceFolder)
#include "tst_devicefolder.moc"
