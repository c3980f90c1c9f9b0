// The one-key scan, clear and app-size tasks end to end against the simulated device library:
// what the GUI thread receives, what the store holds and what the device and the backup folder
// hold afterwards.

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "CScanAppInfo.h"
#include "CScanFileInfo.h"
#include "CSimDeviceControl.h"
#include "CallBackType.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "GlobalData.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "CtrlOneKeyScanCallback.h"
#include "TaskCallback.h"

#include "EngineStarter.h"
#include "MessageRecorder.h"
#include "SimDeviceFixture.h"
#include "WaitUntil.h"

namespace
{
// The upper limit in milliseconds for one wait. It is generous because the waits end on a
// condition, so a passing run does not spend it; a test that lacks its report fails after this
// time.
constexpr int kWaitMs = 20000;
// The profile's name for the app com.tencent.xin, written as escapes so that the source stays
// plain ASCII. The app-size task stores the same app as "WeChat", so the two names must not be
// exchanged in the checks.
const QString kWeChatLocalName = QStringLiteral("\u5FAE\u4FE1");

// Builds one junk entry whose device path follows from its kind and name: "crashLogs" and "c1.ips"
// give /var/mobile/junk/crashLogs/c1.ips. Two entries of one kind therefore need different names.
QJsonObject OneKeyFile(const char* kind, const char* name, double size)
{
    return QJsonObject{{"kind", kind},
                       {"name", name},
                       {"path", QStringLiteral("/var/mobile/junk/%1/%2").arg(kind, name)},
                       {"size", size}};
}

// Keeps two locations apart: "path" is the file's place on the device, which the tests compare
// with the clear reports, and "file" is a relative entry such as large/Holiday.mov.
QJsonObject LargeFile(const char* name, double size)
{
    return QJsonObject{{"name", name},
                       {"path", QStringLiteral("/var/mobile/Media/%1").arg(name)},
                       {"file", QStringLiteral("large/%1").arg(name)},
                       {"size", size},
                       {"date", 700000000}};
}

// The entry carries no device path, so the tests take a photo's path from the scanned list. Here
// kind 0 marks a still picture and kind 1 the video.
QJsonObject Photo(const char* name, const char* file, double size, int kind, bool deleted = false)
{
    return QJsonObject{{"name", name}, {"file", file},       {"size", size},
                       {"kind", kind}, {"deleted", deleted}, {"date", 700000000}};
}

// The two sizes stay separate because the tasks use them differently: the app scan reports their
// sum, 300 + 5000 = 5300 for the first app, while the app-size task reports the data size alone,
// 5000.
QJsonObject App(const char* id, const QString& name, double appSize, double dataSize)
{
    return QJsonObject{
        {"id", id}, {"name", name}, {"version", "1.0"}, {"appSize", appSize}, {"dataSize", dataSize}};
}

// A device with a few files of every one-key kind, three large files, three live photos (two
// still pictures) beside a deleted one, and three apps.
QJsonObject OneKeyProfile(const QString& deviceKey)
{
    // The sizes feed the expected bytes of the whole-kind clear rows, for example 100 + 200 + 300
    // = 600 for the crash logs. A change here must be carried into those rows and into
    // DeviceCount().
    const QJsonArray oneKeyFiles{
        OneKeyFile("userStorage", "a.db", 1000),    OneKeyFile("userStorage", "b.db", 2000),
        OneKeyFile("photoCaches", "t.ithmb", 3000), OneKeyFile("downloadTemp", "d.part", 4000),
        OneKeyFile("crashLogs", "c1.ips", 100),     OneKeyFile("crashLogs", "c2.ips", 200),
        OneKeyFile("crashLogs", "c3.ips", 300),     OneKeyFile("iTunesCaches", "art.cache", 5000),
        OneKeyFile("tempFiles", "tmp1.dat", 600),   OneKeyFile("tempFiles", "tmp2.dat", 700)};
    const QJsonArray largeFiles{LargeFile("Holiday.mov", 7340032), LargeFile("Podcast.mp3", 1572864),
                                LargeFile("Backup.zip", 2097152)};
    // As the one entry of kind 1 it counts as a live photo but not as a compressible one, which is
    // why kind 1024 expects three records and kind 2048 two. The deleted IMG_4 is in neither
    // count.
    QJsonObject video = Photo("IMG_3.MOV", "photos/IMG_3.mov", 9000000, 1);
    video.insert("thumbnail", "photos/IMG_3.jpg");
    const QJsonArray photos{Photo("IMG_1.JPG", "photos/IMG_1.jpg", 2000000, 0),
                            Photo("IMG_2.JPG", "photos/IMG_2.jpg", 1000000, 0), video,
                            Photo("IMG_4.JPG", "photos/IMG_4.jpg", 500000, 0, true)};
    // The order matters: the tests take the first scanned app as this one and read the app at
    // index 1 of the device data as WhatsApp.
    const QJsonArray apps{App("com.tencent.xin", kWeChatLocalName, 300, 5000),
                          App("net.whatsapp.WhatsApp", "WhatsApp", 200, 4000),
                          App("com.example.notes", "Notebook", 100, 1000)};
    const QJsonObject identity{{"name", "Phone " + deviceKey},
                               {"productType", "iPhone12,1"},
                               {"deviceKey", deviceKey},
                               {"activationState", "Activated"}};
    const QJsonObject capacity{{"totalBytes", 64000000000.0}, {"freeBytes", 20000000000.0}};
    const QJsonObject state{{"trusted", true}, {"locked", false}};
    // WhatsApp keeps one deleted message, whose erase lowers the app's data size.
    const QJsonArray chatMessages{
        QJsonObject{{"date", 700000000}, {"sent", true}, {"kind", 0}, {"text", "kept"}, {"deleted", false}},
        QJsonObject{{"date", 700000100},
                    {"sent", false},
                    {"kind", 0},
                    {"text", QString(400, 'x')},
                    {"deleted", true}}};
    const QJsonArray whatsapp{QJsonObject{{"name", "+15550001"}, {"messages", chatMessages}}};
    // The keys of this object are the ones DataOf() is asked for when a test compares the device
    // before and after a task.
    const QJsonObject data{{"oneKeyFiles", oneKeyFiles},
                           {"largeFiles", largeFiles},
                           {"photos", photos},
                           {"apps", apps},
                           {"whatsapp", whatsapp}};
    return QJsonObject{{"identity", identity}, {"capacity", capacity}, {"state", state}, {"data", data}};
}

// What the profile above holds per one-key kind.
int DeviceCount(int kind)
{
    // These counts must be kept in step with OneKeyProfile(). Together they make 21, the number of
    // item reports the quick scan test expects.
    static const QMap<int, int> counts{{32, 2},   {64, 1},   {128, 1}, {256, 3}, {512, 1},
                                       {1024, 3}, {2048, 2}, {2, 2},   {8, 3},   {16, 3}};
    // A kind outside the table gives -1, which no list length can equal, so a mistyped kind fails
    // its comparison instead of passing as an empty list.
    return counts.value(kind, -1);
}

// The five kinds that scan flag 1 expands into, in the order in which their responses must arrive.
// The order counts, because the tests compare whole lists.
QList<int> JunkKinds()
{
    return {32, 64, 128, 256, 512};
}

// A clear report as the GUI thread receives it; the record it carried is read and deleted.
struct ClearReport
{
    int nFlag = 0;
    int nType = 0;
    // Kept apart from the copied fields because the record is gone by the time a test looks. The
    // end reports of the file clears come without a record, and the tests tell them from item
    // reports by this.
    bool bHasItem = false;
    QString strName;
    QString strPath;
    quint64 nSize = 0;
};

// One progress report of a scan. Found items and the lock messages "DEVICE-LOCK" and "VIEWRETURN"
// come through the same signal, so strText holds either an item's name or such a message.
struct ScanProcess
{
    QString strText;
    qint64 nValue = 0;
    // The pointer given when the scan was posted. The tests compare only its address and do not
    // read through it, so the address of a local int is enough.
    void* pContext = nullptr;
};

// Receives the engine's one-key and app-size results on the GUI thread and owns the records
// that come with the clear reports.
class CRecorder : public QObject
{
    Q_OBJECT

public:
    // The connections are automatic ones, so a signal emitted on another thread is queued to the
    // thread this object lives in. The lists thus need no lock, but they fill only while that
    // thread handles its events.
    CRecorder()
    {
        CTaskCallback* results = CTaskCallback::GetInstance();
        connect(results, &CTaskCallback::signalOneKeyScanRespond, this, &CRecorder::OnScanRespond);
        connect(results, &CTaskCallback::signalOneKeyScanProcess, this, &CRecorder::OnScanProcess);
        connect(results, &CTaskCallback::signalOneKeyClearRespond, this, &CRecorder::OnClearRespond);
        connect(results, &CTaskCallback::signalLoadAppSize, this, [this] { ++m_nAppSizeReports; });
    }

    // Forgets what has arrived so far but cannot hold back reports that are still queued. Call it
    // once the reports of the earlier task have been waited for, or they will count towards the
    // next one.
    void Reset()
    {
        m_obLResponds.clear();
        m_obLProcess.clear();
        m_obLClears.clear();
        m_nAppSizeReports = 0;
    }

    // Keeps the order of arrival, so that a test can check the order of the kinds as well as their
    // presence.
    QList<int> RespondKinds() const
    {
        QList<int> kinds;
        for (const auto& respond : m_obLResponds) {
            kinds << respond.first;
        }
        return kinds;
    }

    int ProcessCount(const QString& text) const
    {
        int count = 0;
        for (const ScanProcess& process : m_obLProcess) {
            count += process.strText == text ? 1 : 0;
        }
        return count;
    }

    // The flag must be the one the clear was posted with, options included: a clear posted as 8200
    // ends with 8200, not with 8. A clear that was cut ends with eOneKeyClearStopped and does not
    // satisfy this.
    bool HasClearEnd(int flag) const
    {
        for (const ClearReport& report : m_obLClears) {
            if (report.nFlag == flag && report.nType == eOneKeyClearFinished) {
                return true;
            }
        }
        return false;
    }

    QList<QPair<int, int>> m_obLResponds;
    QList<ScanProcess> m_obLProcess;
    QList<ClearReport> m_obLClears;
    int m_nAppSizeReports = 0;

private slots:
    void OnScanRespond(int kind, int count) { m_obLResponds << qMakePair(kind, count); }
    void OnScanProcess(QString text, qint64 value, void* context)
    {
        m_obLProcess << ScanProcess{text, value, context};
    }

    void OnClearRespond(int flag, int type, void* item)
    {
        ClearReport report;
        report.nFlag = flag;
        report.nType = type;
        report.bHasItem = item != nullptr;
        // The untyped pointer says nothing about its record, so the type is chosen from flag and
        // type. It must match what the sender allocated, since the record is deleted through it.
        // Testing the apps bit is enough: 8200, 9216, 4104, 5120 and 2048 do not contain 16.
        if (flag & eOneKeyApps) {
            std::unique_ptr<AppResultInfo> app(static_cast<AppResultInfo*>(item));
            if (app) {
                report.strName = app->strAppName;
                report.nSize = app->nTotalSize;
            }
        } else if (flag == eOneKeyPhotoCompression && type == eNotifyTaskProgress) {
            std::unique_ptr<ScanResultInfo> photo(static_cast<ScanResultInfo*>(item));
            if (photo) {
                report.strName = photo->strName;
                report.strPath = photo->strFilePath;
                report.nSize = photo->nSize;
            }
        } else if (item) {
            // Taking ownership here deletes the record when the branch ends, so each field a test
            // needs has to be copied into the report first.
            std::unique_ptr<CScanFileInfo> file(static_cast<CScanFileInfo*>(item));
            report.strName = QString::fromStdString(file->strName);
            report.strPath = QString::fromStdString(file->strPath);
            report.nSize = file->nSize;
        }
        m_obLClears << report;
    }
};

// Returns a reference into the process-wide store, so a test that sets bIsChecked through it
// changes the very records the next clear task works from. It also means that contents outlive a
// test unless init() clears them.
STOneKeyScanResult& Lists()
{
    return CGlobalData::GetInstance()->m_obLScanResult;
}

quint64 FreeBytesOf(IBaseDevice* device)
{
    // JSON numbers are doubles, which hold whole numbers exactly up to 2^53. The profile's
    // 20000000000 free bytes are far below that, so the tests can compare exact byte counts after
    // the cast.
    return static_cast<quint64>(
        SimDeviceFixture::Snapshot(device).value("capacity").toObject().value("freeBytes").toDouble());
}

QJsonArray DataOf(IBaseDevice* device, const char* kind)
{
    // A key that is not in the data gives an empty array rather than an error, so a misspelt kind
    // looks the same as a kind with nothing left.
    return SimDeviceFixture::Snapshot(device).value("data").toObject().value(kind).toArray();
}

QStringList NamesIn(const QJsonArray& items)
{
    QStringList names;
    for (const QJsonValue& item : items) {
        names << item.toObject().value("name").toString();
    }
    return names;
}

QStringList FilesIn(const QString& folder)
{
    // Lists plain files sorted by name, so the expected names must be sorted too. A folder that
    // does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The answers given to the notifications of the named jobs, filtered by notification type.
QList<int> AnswersOf(const std::string& job, int type)
{
    // The answers keep the order of the log. The lock tests depend on this when they take the last
    // entry as the latest answer.
    QList<int> answers;
    for (const CSimLogEntry& entry : SimDeviceFixture::LogOf(job)) {
        if (entry.nKind == CSimLogEntry::eNotified && entry.nType == type) {
            answers << entry.nAnswer;
        }
    }
    return answers;
}

bool JobWasCreated(const std::string& job)
{
    // Looks for the creation of the job, not for its notifications, so it also finds a job that
    // was built but sent nothing.
    for (const CSimLogEntry& entry : SimDeviceFixture::LogOf(job)) {
        if (entry.nKind == CSimLogEntry::eJobCreated) {
            return true;
        }
    }
    return false;
}

void FillWithSentinels()
{
    ScanResultInfo file;
    file.strFilePath = QStringLiteral("sentinel");
    PHOTO_INFO photo;
    photo.strName = QStringLiteral("sentinel");
    AppResultInfo app;
    app.strAppID = QStringLiteral("sentinel");
    STOneKeyScanResult& lists = Lists();
    // Kind 1024 and kind 16 are left out because their lists hold other record types; they get
    // their sentinels below. One record per list is enough to show both changes: an emptied list
    // has none, and one that was added to has more.
    for (int kind : {32, 64, 128, 256, 512, 2048, 2, 8}) {
        lists.FileList(kind)->append(file);
    }
    lists.obLPhotoList.append(photo);
    lists.obLApps.append(app);
}

bool HoldsOnlySentinel(int kind)
{
    STOneKeyScanResult& lists = Lists();
    if (kind == 1024) {
        return lists.obLPhotoList.size() == 1 && lists.obLPhotoList.first().strName == "sentinel";
    }
    if (kind == 16) {
        return lists.obLApps.size() == 1 && lists.obLApps.first().strAppID == "sentinel";
    }
    // Reached for the kinds whose lists hold ScanResultInfo; the two kinds with their own record
    // types have returned above. Size and content are both checked, so a list refilled with a
    // single real record does not pass.
    const QList<ScanResultInfo>* list = lists.FileList(kind);
    return list->size() == 1 && list->first().strFilePath == "sentinel";
}
} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around every test function and every
// data row. Each row therefore starts with a newly plugged device and emptied shared state, and no
// test may count on what another one left.
class TestOneKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quickScan_queuesTenKindsInOrderWithTheDevicesCounts();
    void scanRequest_queuesItsKindsAndEmptiesOnlyTheirLists_data();
    void scanRequest_queuesItsKindsAndEmptiesOnlyTheirLists();
    void noDevice_postsReturnZeroAndNoJobStarts();
    void appScanLock_asksOnceAndWaitsForTheUsersAnswer_data();
    void appScanLock_asksOnceAndWaitsForTheUsersAnswer();
    void appScanLock_confirmWhileStillLockedAsksAgain();
    void cancelDuringScan_remainingKindsStillRespond();
    void clearWholeKind_removesItsFilesAndEndsWith3599_data();
    void clearWholeKind_removesItsFilesAndEndsWith3599();
    void backupAndDelete_movesTheSelectedFilesToTheBackupFolder_data();
    void backupAndDelete_movesTheSelectedFilesToTheBackupFolder();
    void exportOnly_copiesTheSelectedFilesAndKeepsThem_data();
    void exportOnly_copiesTheSelectedFilesAndKeepsThem();
    void backupAndDelete_withNothingSelectedDoesNothing();
    void compression_exportsThenShrinksEveryListedPhoto();
    void uninstall_removesTheSelectedAppsAndFreesTheirSpace();
    void appSizes_storeTheAskedAppsUnderTheirNamesAndFollowTheDevice();
    void appSizes_lockedDeviceEndsTheMeasureInsteadOfHoldingTheWorker();
    void cancelledClear_neverStartsAndReportsItsStop();
    void refusedPicture_warnsOncePerScan();
    void cutClear_endsAsStoppedNotFinished_data();
    void cutClear_endsAsStoppedNotFinished();

private:
    IBaseDevice* Plug(const QJsonObject& profile);
    void Unplug();
    // Posts a scan and waits for all its responses.
    void Scan(int flag, void* context = nullptr);
    void SetState(const char* assignment);
    // The sub folder must start with a slash, as in "/Large", since it is appended directly to the
    // path.
    QString BackupFolder(const char* sub) const { return m_backupDir.path() + sub; }

    QTemporaryDir m_backupDir;
    CRecorder* m_pRecorder = nullptr;
    IBaseDevice* m_pDevice = nullptr;
    // Counts the profiles made so far and gives each its own device key, onekey-1, onekey-2 and so
    // on, so that no device is taken for one plugged earlier.
    int m_nDevices = 0;
};

void TestOneKey::initTestCase()
{
    QVERIFY(m_backupDir.isValid());
    // Sends the exports of the engine into the temporary folder. Without this the folder checks
    // would look in the wrong place and the tests would write to the configured backup path.
    QVERIFY(BRUIFramework::BRApplicationInfo::GetSkinObject()->SetBackupPath(m_backupDir.path()));
    SimDeviceFixture::SetUpSimulation();
    CCtrlOneKeyScanCallback::SetTimeScale(0.01);

    // Created before the engine starts, so its connections exist before any task can report.
    // Creating it here also ties its slots to the test thread, which is where the tests read the
    // lists.
    m_pRecorder = new CRecorder;
    EngineStarter::Start(this);
}

void TestOneKey::init()
{
    // The temporary folder is shared by all tests, so it is removed with its contents and made
    // again. A file left by an earlier export would otherwise appear in the exact folder listings.
    QDir(m_backupDir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_backupDir.path()));
    // The user's answer is static and would survive a test. A confirmation left behind could
    // answer the next lock question before the test does.
    CTaskCallback::SetMakeSure(eMakeSureNone);
    Lists().ClearAll();
    CGlobalData::GetInstance()->m_mapAppSize.clear();
    // The log and the recorder are emptied before the new device is plugged, so what they hold
    // afterwards belongs to this test, the plugging included.
    CSimDeviceControl::ClearJobLog();
    m_pRecorder->Reset();
    m_pDevice = Plug(OneKeyProfile(QStringLiteral("onekey-%1").arg(++m_nDevices)));
    QVERIFY(m_pDevice);
}

void TestOneKey::cleanup()
{
    Unplug();
    // Delivers reports that are still queued while the test ends, so that they reach the recorder
    // now and are wiped by the next init(). It also lets the recorder delete the records they
    // carry.
    QCoreApplication::processEvents();
}

IBaseDevice* TestOneKey::Plug(const QJsonObject& profile)
{
    IBaseDevice* device = SimDeviceFixture::PlugProfile(profile);
    // Plugging is finished only when the hot-plug work has gone idle. Without the wait a task
    // posted right away could find no device.
    if (!device || !CSimDeviceControl::WaitForHotPlugIdle(kWaitMs)) {
        return nullptr;
    }
    // The tests plug one device at a time, so it must be the first entry in the manager's list. A
    // simulated device that the manager did not take up is reported as null, and init() then
    // fails.
    return CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIDevice ? device : nullptr;
}

void TestOneKey::Unplug()
{
    // The null check allows a second call: tests that unplug their device themselves still pass
    // through cleanup(), which then only confirms that the list is empty.
    if (m_pDevice) {
        CSimDeviceControl::Unplug(m_pDevice);
        m_pDevice = nullptr;
    }
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCOMPARE(CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIDevice, nullptr);
}

void TestOneKey::Scan(int flag, void* context)
{
    // Counts from the responses already present, so a test can scan several times without a
    // Reset() in between.
    const int before = m_pRecorder->m_obLResponds.size();
    const int queued =
        CController::GetInstance()->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(flag), context);
    // A request that queued nothing would meet the wait below at once and look like success. A
    // failed check here leaves only this helper: the calling test is marked as failed but runs on.
    QVERIFY(queued > 0);
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() >= before + queued; }, kWaitMs));
}

void TestOneKey::SetState(const char* assignment)
{
    std::string error;
    // The error text filled in by the call becomes the failure message, so a misspelt assignment
    // shows its cause in the test output.
    QVERIFY2(CSimDeviceControl::SetState(m_pDevice, assignment, &error), error.c_str());
}

void TestOneKey::quickScan_queuesTenKindsInOrderWithTheDevicesCounts()
{
    // Must exist before the scan is posted, because the two debug lines checked at the end are
    // written while the apps are scanned.
    const CMessageRecorder debug({QtDebugMsg});
    int page = 0;
    // 31 is 1 + 2 + 4 + 8 + 16, all five request flags. They expand to five junk kinds, one for
    // temporary files, two for photos, one for large files and one for apps, which makes ten.
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(31), &page), 10);
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() == 10; }, kWaitMs));

    // The order is not numeric: the temporary files (2) follow the junk kinds, and the
    // compressible photos (2048) come before the full photo list (1024).
    const QList<int> order{32, 64, 128, 256, 512, 2, 2048, 1024, 8, 16};
    QCOMPARE(m_pRecorder->RespondKinds(), order);
    for (const auto& respond : m_pRecorder->m_obLResponds) {
        QCOMPARE(respond.second, DeviceCount(respond.first));
        // The number in the response and the length of the stored list are checked separately,
        // since the page is told the one and shows the other.
        QCOMPARE(Lists().Count(respond.first), DeviceCount(respond.first));
    }

    // One item report per found item; only the app items carry the page; compressible photos
    // count no size while scanning.
    QCOMPARE(m_pRecorder->m_obLProcess.size(), 21);
    qint64 appTotal = 0;
    for (const ScanProcess& process : m_pRecorder->m_obLProcess) {
        const bool isApp = process.strText == kWeChatLocalName || process.strText == "WhatsApp" ||
                           process.strText == "Notebook";
        QCOMPARE(process.pContext, isApp ? static_cast<void*>(&page) : nullptr);
        appTotal += isApp ? process.nValue : 0;
    }
    QCOMPARE(appTotal, qint64(300 + 5000 + 200 + 4000 + 100 + 1000));
    const ScanResultInfo& compressible = Lists().obLPhotoCompression.first();
    QCOMPARE(compressible.strName, QStringLiteral("IMG_1.JPG"));
    // The path in strText3 must lead to a file that exists on this computer, not just to an entry
    // on the device.
    QVERIFY(QFileInfo(compressible.strText3).isFile());
    QCOMPARE(Lists().obLApps.first().strAppName, kWeChatLocalName);
    QCOMPARE(Lists().obLApps.first().nTotalSize, quint64(5300));
    // The scan job tells of its files through item notifications; progress notifications are not
    // expected from it.
    QVERIFY(AnswersOf("crashLogs.scan", eNotifyTaskProgress).isEmpty());
    QVERIFY(debug.Lines().contains(QStringLiteral("11CScanAppInfo() ... ") + kWeChatLocalName));
    QVERIFY(debug.Lines().contains(QStringLiteral("11CScanAppInfo() ... Notebook")));
}

void TestOneKey::scanRequest_queuesItsKindsAndEmptiesOnlyTheirLists_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("junk") << 1 << JunkKinds();
    QTest::newRow("temporary files") << 2 << QList<int>{2};
    QTest::newRow("photos") << 4 << QList<int>{2048, 1024};
    QTest::newRow("large files") << 8 << QList<int>{8};
    QTest::newRow("apps") << 16 << QList<int>{16};
    // A request without flags queues no task, yet the kinds that are emptied on every request must
    // still be emptied by it.
    QTest::newRow("nothing") << 0 << QList<int>{};
}

void TestOneKey::scanRequest_queuesItsKindsAndEmptiesOnlyTheirLists()
{
    QFETCH(int, flag);
    QFETCH(QList<int>, kinds);
    FillWithSentinels();

    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(flag), nullptr),
             kinds.size());
    // In the "nothing" row this holds at once, so the lists checked below must already have been
    // emptied by the post itself, not by a task.
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() == kinds.size(); }, kWaitMs));
    QCOMPARE(m_pRecorder->RespondKinds(), kinds);

    // The junk kinds and the temporary files are emptied by every request, whether asked for or
    // not. The photo, large-file and app lists lose their old records only when their own kind is
    // requested.
    const QList<int> alwaysEmptied{32, 64, 128, 256, 512, 2};
    for (int kind : {32, 64, 128, 256, 512, 2, 2048, 1024, 8, 16}) {
        if (kinds.contains(kind)) {
            // The count also shows that the sentinel is gone: had the list not been emptied first,
            // it would hold one record more than the device.
            QCOMPARE(Lists().Count(kind), DeviceCount(kind));
        } else if (alwaysEmptied.contains(kind)) {
            QCOMPARE(Lists().Count(kind), 0);
        } else {
            QVERIFY2(HoldsOnlySentinel(kind), qPrintable(QString::number(kind)));
        }
    }
}

void TestOneKey::noDevice_postsReturnZeroAndNoJobStarts()
{
    Unplug();
    CController* controller = CController::GetInstance();
    QCOMPARE(controller->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(31), nullptr), 0);
    QCOMPARE(controller->PostOneKeyClearTask(2), 0);
    QCOMPARE(controller->PostOneKeyClearTask(16), 0);
    // Jobs are asked for while a task is built, so none was.
    controller->PostLoadAppSizeTask({QStringLiteral("WhatsApp")});
    QVERIFY(CSimDeviceControl::JobLog().empty());
}

void TestOneKey::appScanLock_asksOnceAndWaitsForTheUsersAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("deviceAnswer");
    // The first value is the answer set on the GUI side, the second the one the device must then
    // receive for its lock notification.
    QTest::newRow("go on") << int(eMakeSureConfirmed) << int(eStateUnlockConfirmed);
    QTest::newRow("stop") << int(eMakeSureDeclined) << int(eStateUnlockDeclined);
}

void TestOneKey::appScanLock_asksOnceAndWaitsForTheUsersAnswer()
{
    QFETCH(int, answer);
    QFETCH(int, deviceAnswer);
    SetState("locked=true");
    int page = 0;
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(eOneKeyApps, &page), 1);

    // The question goes once to the page that asked; the device keeps asking, answered 0.
    QVERIFY(WaitUntil([&] { return AnswersOf("apps.scan", eNotifyDeviceLocked).size() >= 3; }, kWaitMs));
    QVERIFY(WaitUntil([&] { return m_pRecorder->ProcessCount("DEVICE-LOCK") == 1; }, kWaitMs));
    const ScanProcess question = m_pRecorder->m_obLProcess.first();
    QCOMPARE(question.nValue, qint64(101));
    QCOMPARE(question.pContext, static_cast<void*>(&page));
    QVERIFY(!AnswersOf("apps.scan", eNotifyDeviceLocked).contains(deviceAnswer));

    if (answer == eMakeSureConfirmed) {
        // The device is unlocked before the answer is given. In the other order the device could
        // still be locked when the confirmation arrives, and a second question would follow.
        SetState("locked=false");
    }
    CTaskCallback::SetMakeSure(answer);
    QVERIFY(WaitUntil([&] { return AnswersOf("apps.scan", eNotifyDeviceLocked).contains(deviceAnswer); },
                      kWaitMs));
    // The last answer must be the user's and each one before it 0, so the device has not asked
    // again after it was answered.
    QList<int> answers = AnswersOf("apps.scan", eNotifyDeviceLocked);
    QCOMPARE(answers.takeLast(), deviceAnswer);
    QCOMPARE(answers.count(0), answers.size());

    if (answer == eMakeSureConfirmed) {
        QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() == 1; }, kWaitMs));
        QCOMPARE(m_pRecorder->m_obLResponds.first(), qMakePair(16, 3));
    } else {
        QVERIFY(WaitUntil([&] { return m_pRecorder->ProcessCount("VIEWRETURN") == 1; }, kWaitMs));
        // The message that sends the page back carries -101, the negative of the 101 that came
        // with the question, and goes to the same page.
        QCOMPARE(m_pRecorder->m_obLProcess.last().nValue, qint64(-101));
        QCOMPARE(m_pRecorder->m_obLProcess.last().pContext, static_cast<void*>(&page));
        // A scan queued behind it has answered, so the stopped one never will.
        Scan(eOneKeyLargeFiles);
        QCOMPARE(m_pRecorder->RespondKinds(), QList<int>{8});
    }
    QCOMPARE(m_pRecorder->ProcessCount("DEVICE-LOCK"), 1);
    // The answer is used up once it has been passed on. If it stayed set, the next lock question
    // would be answered without asking the user.
    QCOMPARE(CTaskCallback::GetMakeSure(), int(eMakeSureNone));
}

void TestOneKey::appScanLock_confirmWhileStillLockedAsksAgain()
{
    SetState("locked=true");
    int page = 0;
    QCOMPARE(CController::GetInstance()->PostOneKeyScanTask(eOneKeyApps, &page), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->ProcessCount("DEVICE-LOCK") == 1; }, kWaitMs));

    CTaskCallback::SetMakeSure(eMakeSureConfirmed);
    // The confirmation is consumed although the device is still locked, so the page has to be
    // asked again rather than the scan ending or going on.
    QVERIFY(WaitUntil([&] { return m_pRecorder->ProcessCount("DEVICE-LOCK") == 2; }, kWaitMs));
    QVERIFY(m_pRecorder->m_obLResponds.isEmpty());

    SetState("locked=false");
    CTaskCallback::SetMakeSure(eMakeSureConfirmed);
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() == 1; }, kWaitMs));
    QCOMPARE(m_pRecorder->m_obLResponds.first(), qMakePair(16, 3));
    QCOMPARE(m_pRecorder->ProcessCount("DEVICE-LOCK"), 2);
    // One confirmed answer reached the device for each time the user confirmed: the one given too
    // early and the one given after unlocking.
    QCOMPARE(AnswersOf("apps.scan", eNotifyDeviceLocked).count(eStateUnlockConfirmed), 2);
}

void TestOneKey::cancelDuringScan_remainingKindsStillRespond()
{
    // The locked app scan holds the worker while the junk scans wait behind it.
    SetState("locked=true");
    int page = 0;
    CController* controller = CController::GetInstance();
    QCOMPARE(controller->PostOneKeyScanTask(eOneKeyApps, &page), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->ProcessCount("DEVICE-LOCK") == 1; }, kWaitMs));
    QCOMPARE(controller->PostOneKeyScanTask(eOneKeyJunkFiles, nullptr), 5);
    controller->PostCancalAllTask();

    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() == 6; }, kWaitMs));
    QCOMPARE(m_pRecorder->RespondKinds(), QList<int>({16, 32, 64, 128, 256, 512}));
    // The app scan was stopped while still waiting at the lock, so it reports no apps, but it does
    // respond.
    QCOMPARE(m_pRecorder->m_obLResponds.first().second, 0);
    QCOMPARE(AnswersOf("apps.scan", eNotifyDeviceLocked).last(), int(eStateStop));
    // Each junk scan stops at its first item, which it still counts.
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(m_pRecorder->m_obLResponds.at(i).second, 1);
    }
    // Exactly one notification, although the profile has three crash logs: the stop given to the
    // first item keeps the others from being reported.
    QCOMPARE(AnswersOf("crashLogs.scan", eNotifyItemFound), QList<int>{eStateStop});
}

void TestOneKey::clearWholeKind_removesItsFilesAndEndsWith3599_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scanFlag");
    QTest::addColumn<QString>("fileKind");
    QTest::addColumn<quint64>("bytes");
    // The bytes are the sum of the kind's files in the profile, here 1000 + 2000. They are
    // expected both as the reported total and as the gain in free space.
    QTest::newRow("user storage") << 32 << 1 << "userStorage" << quint64(3000);
    QTest::newRow("photo caches") << 64 << 1 << "photoCaches" << quint64(3000);
    QTest::newRow("download temp") << 128 << 1 << "downloadTemp" << quint64(4000);
    QTest::newRow("crash logs") << 256 << 1 << "crashLogs" << quint64(600);
    QTest::newRow("iTunes caches") << 512 << 1 << "iTunesCaches" << quint64(5000);
    QTest::newRow("temporary files") << 2 << 2 << "tempFiles" << quint64(1300);
}

void TestOneKey::clearWholeKind_removesItsFilesAndEndsWith3599()
{
    QFETCH(int, kind);
    QFETCH(int, scanFlag);
    QFETCH(QString, fileKind);
    QFETCH(quint64, bytes);
    // The scan comes first because the clear works from the listed files, and the last check needs
    // a list that was filled before.
    Scan(scanFlag);
    const quint64 freeBefore = FreeBytesOf(m_pDevice);
    const int filesBefore = DataOf(m_pDevice, "oneKeyFiles").size();

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(kind), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->HasClearEnd(kind); }, kWaitMs));

    // Removes the end report, so that the loop below sees item reports alone.
    const ClearReport end = m_pRecorder->m_obLClears.takeLast();
    QVERIFY(!end.bHasItem);
    // Junk kinds report every cleaned file; the temporary-files clean only its end.
    quint64 reported = 0;
    for (const ClearReport& report : m_pRecorder->m_obLClears) {
        QCOMPARE(report.nFlag, kind);
        QCOMPARE(report.nType, int(eNotifyTaskProgress));
        QVERIFY(report.bHasItem);
        reported += report.nSize;
    }
    QCOMPARE(m_pRecorder->m_obLClears.size(), kind == 2 ? 0 : DeviceCount(kind));
    QCOMPARE(reported, kind == 2 ? 0 : bytes);

    const QJsonArray left = DataOf(m_pDevice, "oneKeyFiles");
    // Ten junk and temporary files are on the device, so clearing the three crash logs must leave
    // seven. The loop then checks the kinds, as the number alone would not show which files went.
    QCOMPARE(left.size(), filesBefore - DeviceCount(kind));
    for (const QJsonValue& file : left) {
        QVERIFY(file.toObject().value("kind").toString() != fileKind);
    }
    QCOMPARE(FreeBytesOf(m_pDevice), freeBefore + bytes);
    QCOMPARE(Lists().Count(kind), 0);
}

void TestOneKey::backupAndDelete_movesTheSelectedFilesToTheBackupFolder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("clearFlag");
    QTest::addColumn<int>("scanFlag");
    QTest::addColumn<QString>("dataKind");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<quint64>("bytes");
    // The clear flag is 8192 plus the kind: 8200 is 8192 + 8 and, in the photo row, 9216 is 8192 +
    // 1024. One file stays unselected in each row, to show that it is left alone.
    QTest::newRow("large files") << 8 << 8200 << 8 << "largeFiles"
                                 << "/Large" << QStringList{"Holiday.mov", "Backup.zip"}
                                 << quint64(7340032 + 2097152);
    QTest::newRow("photos") << 1024 << 9216 << 4 << "photos"
                            << "/Export" << QStringList{"IMG_1.JPG", "IMG_3.MOV"}
                            << quint64(2000000 + 9000000);
}

void TestOneKey::backupAndDelete_movesTheSelectedFilesToTheBackupFolder()
{
    QFETCH(int, kind);
    QFETCH(int, clearFlag);
    QFETCH(int, scanFlag);
    QFETCH(QString, dataKind);
    QFETCH(QString, folder);
    QFETCH(QStringList, selected);
    QFETCH(quint64, bytes);
    Scan(scanFlag);
    QStringList devicePaths;
    if (kind == 8) {
        for (ScanResultInfo& file : Lists().obLLargeFiles) {
            file.bIsChecked = selected.contains(file.strName);
            // An unselected record adds an empty string, which is removed after the loop. The
            // remaining paths keep the order of the list, and the reports must come in that order.
            devicePaths << (file.bIsChecked ? file.strFilePath : QString());
        }
    } else {
        for (PHOTO_INFO& photo : Lists().obLPhotoList) {
            photo.bIsChecked = selected.contains(photo.strName);
            devicePaths << (photo.bIsChecked ? photo.strPath : QString());
        }
    }
    devicePaths.removeAll(QString());
    const quint64 freeBefore = FreeBytesOf(m_pDevice);

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(clearFlag), 1);
    // The selected records stay listed until the device reports them removed.
    QCOMPARE(Lists().Count(kind), DeviceCount(kind));
    QVERIFY(WaitUntil([&] { return m_pRecorder->HasClearEnd(clearFlag); }, kWaitMs));
    QCOMPARE(Lists().Count(kind), DeviceCount(kind) - selected.size());

    QCOMPARE(m_pRecorder->m_obLClears.size(), selected.size() + 1);
    QStringList reportedPaths;
    for (int i = 0; i < selected.size(); ++i) {
        const ClearReport& report = m_pRecorder->m_obLClears.at(i);
        QCOMPARE(report.nType, int(eNotifyTaskProgress));
        reportedPaths << report.strPath;
    }
    QCOMPARE(reportedPaths, devicePaths);
    // The selection is in list order and the folder listing is sorted by name, so a sorted copy is
    // needed: Holiday.mov and Backup.zip become Backup.zip and Holiday.mov.
    QStringList backedUp = selected;
    backedUp.sort();
    QCOMPARE(FilesIn(BackupFolder(qPrintable(folder))), backedUp);
    for (const QString& name : selected) {
        QVERIFY2(QFileInfo(BackupFolder(qPrintable(folder)) + "/" + name).size() > 0, qPrintable(name));
        QVERIFY(!NamesIn(DataOf(m_pDevice, qPrintable(dataKind))).contains(name));
    }
    // The gain is counted from the sizes in the profile, 7340032 + 2097152 for the large files.
    QCOMPARE(FreeBytesOf(m_pDevice), freeBefore + bytes);

    // The second scan checks the device itself: with two of three records moved it must find one,
    // so the shorter list above was not merely a change in the store.
    m_pRecorder->Reset();
    Scan(scanFlag);
    QCOMPARE(Lists().Count(kind), DeviceCount(kind) - selected.size());
}

void TestOneKey::exportOnly_copiesTheSelectedFilesAndKeepsThem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("clearFlag");
    QTest::addColumn<int>("scanFlag");
    QTest::addColumn<QString>("dataKind");
    QTest::addColumn<QString>("folder");
    // For a plain export the clear flag is 4096 plus the kind: 4104 is 4096 + 8 and, in the photo
    // row, 5120 is 4096 + 1024.
    QTest::newRow("large files") << 8 << 4104 << 8 << "largeFiles"
                                 << "/Large";
    QTest::newRow("photos") << 1024 << 5120 << 4 << "photos"
                            << "/Export";
}

void TestOneKey::exportOnly_copiesTheSelectedFilesAndKeepsThem()
{
    QFETCH(int, kind);
    QFETCH(int, clearFlag);
    QFETCH(int, scanFlag);
    QFETCH(QString, dataKind);
    QFETCH(QString, folder);
    Scan(scanFlag);
    QStringList names;
    if (kind == 8) {
        for (ScanResultInfo& file : Lists().obLLargeFiles) {
            file.bIsChecked = true;
            names << file.strName;
        }
    } else {
        for (PHOTO_INFO& photo : Lists().obLPhotoList) {
            photo.bIsChecked = true;
            names << photo.strName;
        }
    }
    const QJsonArray deviceBefore = DataOf(m_pDevice, qPrintable(dataKind));
    const quint64 freeBefore = FreeBytesOf(m_pDevice);

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(clearFlag), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->HasClearEnd(clearFlag); }, kWaitMs));

    QCOMPARE(m_pRecorder->m_obLClears.size(), names.size() + 1);
    for (int i = 0; i < names.size(); ++i) {
        // A copied file is reported as exported, not as progress, which in the delete test stands
        // for a removed file. A page can thus tell which records it may drop.
        QCOMPARE(m_pRecorder->m_obLClears.at(i).nType, int(eNotifyItemExported));
        QCOMPARE(m_pRecorder->m_obLClears.at(i).strName, names.at(i));
    }
    names.sort();
    QCOMPARE(FilesIn(BackupFolder(qPrintable(folder))), names);
    // Compares the whole entries, not just their number, so a file that was kept but altered on
    // the device would be noticed too.
    QCOMPARE(DataOf(m_pDevice, qPrintable(dataKind)), deviceBefore);
    QCOMPARE(FreeBytesOf(m_pDevice), freeBefore);
    QCOMPARE(Lists().Count(kind), DeviceCount(kind));
}

void TestOneKey::backupAndDelete_withNothingSelectedDoesNothing()
{
    Scan(eOneKeyLargeFiles);
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(8200), 1);
    // This scan is queued behind the clear, so its response shows that the clear has had its turn.
    // Without it the empty report list below could merely mean that the task had not run yet.
    Scan(eOneKeyLargeFiles);
    QVERIFY(m_pRecorder->m_obLClears.isEmpty());
    QVERIFY(!JobWasCreated("largeFiles.cleanFiles"));
    QCOMPARE(Lists().Count(8), 3);
    QCOMPARE(DataOf(m_pDevice, "largeFiles").size(), 3);
}

void TestOneKey::compression_exportsThenShrinksEveryListedPhoto()
{
    Scan(eOneKeyPhotos);
    QCOMPARE(Lists().Count(2048), 2);
    const quint64 freeBefore = FreeBytesOf(m_pDevice);

    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(eOneKeyPhotoCompression), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->HasClearEnd(eOneKeyPhotoCompression); }, kWaitMs));

    const QList<ClearReport>& reports = m_pRecorder->m_obLClears;
    QCOMPARE(reports.size(), 5);
    // Both exports come before the first photo is shrunk, so every original is in the backup
    // folder before the device changes one.
    const QList<int> types{eNotifyItemExported, eNotifyItemExported, eNotifyTaskProgress, eNotifyTaskProgress,
                           eOneKeyClearFinished};
    const QStringList names{"IMG_1.JPG", "IMG_2.JPG", "IMG_1.JPG", "IMG_2.JPG", ""};
    for (int i = 0; i < reports.size(); ++i) {
        QCOMPARE(reports.at(i).nType, types.at(i));
        QCOMPARE(reports.at(i).strName, names.at(i));
    }
    // The compressed photos report the size the saving is counted from.
    QCOMPARE(reports.at(2).nSize, quint64(2000000));
    QCOMPARE(reports.at(3).nSize, quint64(1000000));
    QCOMPARE(Lists().Count(2048), 0);
    QCOMPARE(FilesIn(BackupFolder("/Compress")), QStringList({"IMG_1.JPG", "IMG_2.JPG"}));

    QMap<QString, double> sizes;
    for (const QJsonValue& photo : DataOf(m_pDevice, "photos")) {
        sizes.insert(photo.toObject().value("name").toString(), photo.toObject().value("size").toDouble());
    }
    // The device keeps a quarter of each compressed photo: 2000000 becomes 500000 and 1000000
    // becomes 250000. The free space therefore grows by 1500000 + 750000.
    QCOMPARE(sizes.value("IMG_1.JPG"), 500000.0);
    QCOMPARE(sizes.value("IMG_2.JPG"), 250000.0);
    QCOMPARE(sizes.value("IMG_3.MOV"), 9000000.0);
    QCOMPARE(FreeBytesOf(m_pDevice), freeBefore + 1500000 + 750000);

    m_pRecorder->Reset();
    Scan(eOneKeyPhotos);
    // A photo that has been compressed is not offered again, but it stays in the full photo list,
    // which still counts three.
    QCOMPARE(Lists().Count(2048), 0);
    QCOMPARE(Lists().Count(1024), 3);
}

void TestOneKey::uninstall_removesTheSelectedAppsAndFreesTheirSpace()
{
    Scan(eOneKeyApps);
    for (AppResultInfo& app : Lists().obLApps) {
        app.bIsChecked = app.strAppName != "WhatsApp";
    }
    const quint64 freeBefore = FreeBytesOf(m_pDevice);

    // Uninstalling queues one task for each selected app, unlike the file clears, which put the
    // whole selection into one.
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(eOneKeyApps), 2);
    // The selected apps leave the list as soon as the clear is posted, before any of them is
    // uninstalled. The file and photo records stay until the device reports their removal.
    QCOMPARE(Lists().obLApps.size(), 1);
    QCOMPARE(Lists().obLApps.first().strAppName, QStringLiteral("WhatsApp"));
    // No finished report is waited for here: each app ends with its own success report, so two
    // reports are the whole result.
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLClears.size() == 2; }, kWaitMs));

    QCOMPARE(m_pRecorder->m_obLClears.at(0).strName, kWeChatLocalName);
    QCOMPARE(m_pRecorder->m_obLClears.at(0).nSize, quint64(5300));
    QCOMPARE(m_pRecorder->m_obLClears.at(1).strName, QStringLiteral("Notebook"));
    QCOMPARE(m_pRecorder->m_obLClears.at(1).nSize, quint64(1100));
    for (const ClearReport& report : m_pRecorder->m_obLClears) {
        QCOMPARE(report.nFlag, int(eOneKeyApps));
        QCOMPARE(report.nType, int(eNotifyTaskSuccess));
    }
    QCOMPARE(NamesIn(DataOf(m_pDevice, "apps")), QStringList{"WhatsApp"});
    QCOMPARE(FreeBytesOf(m_pDevice), freeBefore + 5300 + 1100);
}

void TestOneKey::appSizes_storeTheAskedAppsUnderTheirNamesAndFollowTheDevice()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // An entry from an earlier measure. It must be gone afterwards, which shows that the task
    // replaces the map instead of adding to it.
    store->m_mapAppSize.insert(QStringLiteral("Earlier"), 1);
    // The lower-case "wechat" must be found and stored as "WeChat". Snapchat is not on the device
    // and must simply be missing from the result, not stored with size 0.
    const QStringList asked{"wechat", "WhatsApp", "Snapchat"};
    {
        // The recorder lives only in this block, so the debug lines of the second measure further
        // down do not mix with the four expected here.
        const CMessageRecorder debug({QtDebugMsg});
        CController::GetInstance()->PostLoadAppSizeTask(asked);
        QVERIFY(WaitUntil([&] { return m_pRecorder->m_nAppSizeReports == 1; }, kWaitMs));
        const QStringList lines{"name:WeChat data size:5000", "name:WhatsApp data size:4000",
                                "*******name:WeChat data size:5000", "*******name:WhatsApp data size:4000"};
        QCOMPARE(debug.Lines().filter("data size:"), lines);
    }
    const QMap<QString, unsigned long long> expected{{"WeChat", 5000}, {"WhatsApp", 4000}};
    QCOMPARE(store->m_mapAppSize, expected);

    // Erasing WhatsApp's deleted data lowers its data size; the measure queued behind sees it.
    CController::GetInstance()->PostEraseWhatsAppDataTask(eEraseDeletedRecords, {});
    CController::GetInstance()->PostLoadAppSizeTask(asked);
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_nAppSizeReports == 2; }, kWaitMs));
    const QJsonObject whatsApp = DataOf(m_pDevice, "apps").at(1).toObject();
    QCOMPARE(whatsApp.value("name").toString(), QStringLiteral("WhatsApp"));
    // The test does not fix how much the erase saves. It reads the new size from the device,
    // requires it to be below 4000 and then expects the store to hold the same number.
    const auto lowered = static_cast<unsigned long long>(whatsApp.value("dataSize").toDouble());
    QVERIFY(lowered < 4000);
    QCOMPARE(store->m_mapAppSize.value("WhatsApp"), lowered);
    QCOMPARE(store->m_mapAppSize.value("WeChat"), 5000ULL);
}

void TestOneKey::appSizes_lockedDeviceEndsTheMeasureInsteadOfHoldingTheWorker()
{
    SetState("locked=true");
    CController::GetInstance()->PostLoadAppSizeTask({QStringLiteral("WhatsApp")});
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_nAppSizeReports == 1; }, kWaitMs));
    QVERIFY(CGlobalData::GetInstance()->m_mapAppSize.isEmpty());
    // No page belongs to this task, so nobody could answer the lock question. The first lock
    // notification is answered with a stop, and the task still reports its end with an empty map.
    QCOMPARE(AnswersOf("apps.scan", eNotifyDeviceLocked), QList<int>{eStateStop});
    // The worker is free again for the next task.
    Scan(eOneKeyLargeFiles);
    QCOMPARE(m_pRecorder->RespondKinds(), QList<int>{8});
}

void TestOneKey::cancelledClear_neverStartsAndReportsItsStop()
{
    const QJsonArray filesBefore = DataOf(m_pDevice, "oneKeyFiles");
    // The locked app scan holds the worker, so the clear task comes up only after the cancel.
    SetState("locked=true");
    int page = 0;
    CController* controller = CController::GetInstance();
    QCOMPARE(controller->PostOneKeyScanTask(eOneKeyApps, &page), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->ProcessCount("DEVICE-LOCK") == 1; }, kWaitMs));
    QCOMPARE(controller->PostOneKeyClearTask(eOneKeyCrashLogs), 1);
    controller->PostCancalAllTask();

    // Its receiver hears the stop it waits for, and the device is left as it was.
    QVERIFY(WaitUntil([&] { return !m_pRecorder->m_obLClears.isEmpty(); }, kWaitMs));
    // Also waits for the response of the cancelled app scan, so both tasks have come to their end
    // before the reports are counted.
    QVERIFY(WaitUntil([&] { return m_pRecorder->m_obLResponds.size() == 1; }, kWaitMs));
    // Lets any further queued report arrive first; otherwise a second clear report could be missed
    // by the count below.
    QCoreApplication::processEvents();
    QCOMPARE(m_pRecorder->m_obLClears.size(), 1);
    QCOMPARE(m_pRecorder->m_obLClears.first().nFlag, int(eOneKeyCrashLogs));
    QCOMPARE(m_pRecorder->m_obLClears.first().nType, eOneKeyClearStopped);
    QVERIFY(!m_pRecorder->m_obLClears.first().bHasItem);
    QVERIFY(AnswersOf("crashLogs.clean", eNotifyTaskProgress).isEmpty());
    QCOMPARE(DataOf(m_pDevice, "oneKeyFiles"), filesBefore);
}

void TestOneKey::cutClear_endsAsStoppedNotFinished_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("failed") << int(CSimFault::eFail);
    QTest::newRow("device unplugged") << int(CSimFault::eUnplug);
}

void TestOneKey::cutClear_endsAsStoppedNotFinished()
{
    QFETCH(int, action);
    Scan(1);
    CSimFault fault;
    fault.strJob = "userStorage.clean";
    fault.nAction = static_cast<CSimFault::Action>(action);
    fault.nCode = eNotifyTaskStopped;
    // The profile has two user storage files, so at 50 percent the first is done and the second is
    // not. The expected counts below depend on this split.
    fault.nAtPercent = 50;
    CSimDeviceControl::InjectFault(m_pDevice, fault);
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(eOneKeyUserStorageFiles), 1);
    // Waits for any report without a record, whatever its type. HasClearEnd() would not do, as it
    // accepts only the finished end, which must not come here.
    QVERIFY(WaitUntil(
        [&] { return !m_pRecorder->m_obLClears.isEmpty() && !m_pRecorder->m_obLClears.last().bHasItem; },
        kWaitMs));
    QCoreApplication::processEvents();
    // The first file was cleaned and reported; the end is a cut one, never the finished report.
    QCOMPARE(m_pRecorder->m_obLClears.size(), 2);
    QCOMPARE(m_pRecorder->m_obLClears.first().nType, int(eNotifyTaskProgress));
    QCOMPARE(m_pRecorder->m_obLClears.last().nType, eOneKeyClearStopped);
    QVERIFY(!m_pRecorder->HasClearEnd(eOneKeyUserStorageFiles));
    // Only the cleaned file left the list; the other is still listed (and, unless the device left,
    // on the device).
    QCOMPARE(Lists().Count(eOneKeyUserStorageFiles), 1);
    // An unplugged device cannot be compared, so the check that the remaining file is still there
    // is made only for the failed clear.
    if (action == CSimFault::eFail) {
        QVERIFY(
            NamesIn(DataOf(m_pDevice, "oneKeyFiles")).contains(Lists().obLUserStorageFiles.first().strName));
    }
}

// A one-key scan warns about a refused picture once; its export, which looks the file up again,
// warns no more, and the next scan warns again.
void TestOneKey::refusedPicture_warnsOncePerScan()
{
    // Replaces the device that init() plugged, since this test needs other photos in its profile.
    // The raised counter gives the new one its own key.
    Unplug();
    QJsonObject profile = OneKeyProfile(QStringLiteral("onekey-%1").arg(++m_nDevices));
    QJsonObject data = profile.value("data").toObject();
    // The entry leads out of the media folder through "..", which is the reason it is refused.
    const char* const entry = "../outside/IMG_9.jpg";
    data.insert("photos", QJsonArray{Photo("IMG_9.JPG", entry, 1000, 0)});
    // JSON objects are values, so the changed copy has to be put back into the profile; otherwise
    // the device would still get the usual photos.
    profile.insert("data", data);
    m_pDevice = Plug(profile);
    QVERIFY(m_pDevice);
    CMessageRecorder warnings({QtWarningMsg});
    // Counts the matching warnings since the recorder was made, not since the last scan. That is
    // why the second scan brings the count to 2 even though the other recorder is reset in
    // between.
    const auto count = [&warnings, entry] {
        return warnings.Lines().filter(QStringLiteral("media entry \"%1\" refused").arg(entry)).size();
    };
    Scan(4);
    QCOMPARE(count(), 1);
    // The refusal concerns only the picture's file: the photo is still listed and can be selected
    // for the export.
    QCOMPARE(Lists().obLPhotoList.size(), 1);
    Lists().obLPhotoList[0].bIsChecked = true;
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(5120), 1);
    QVERIFY(WaitUntil([&] { return m_pRecorder->HasClearEnd(5120); }, kWaitMs));
    QCOMPARE(count(), 1);

    m_pRecorder->Reset();
    Scan(4);
    QCOMPARE(count(), 2);
}

// Supplies a main() with a QCoreApplication and no GUI, which is enough for the queued signals the
// recorder depends on.
QTEST_GUILESS_MAIN(TestOneKey)
#include "tst_onekey.moc"
