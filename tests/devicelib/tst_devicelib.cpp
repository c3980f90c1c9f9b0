// The simulated device library driven through its interfaces, as the engine drives it.

#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "FileSizeLimit.h"
#include "brdriver.h"

namespace
{
// Limit for waiting until the pending hot-plug reports are delivered. The wait ends as soon as
// they are, so the value matters only when a test fails.
constexpr int kWaitMs = 5000;

// Records hot-plug reports and the thread they came from.
class CRecordingPlugCallBack : public CDeviceConnectCallBack
{
public:
    struct Report
    {
        int nType;
        IBaseDevice* pDevice;
        std::thread::id thread;
    };

    // Takes the thread id inside the call, since that is the one place where it names the
    // reporting thread. The context is kept so that a test can compare it with the pointer it
    // registered.
    int AppleDevCallback(int connectType, IBaseDevice* device, void* context) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_obLReports.push_back({connectType, device, std::this_thread::get_id()});
        m_pLastContext = context;
        return 0;
    }

    std::vector<Report> ReportsFor(IBaseDevice* pDevice)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Report> obLFound;
        for (const Report& report : m_obLReports)
            if (report.pDevice == pDevice)
                obLFound.push_back(report);
        return obLFound;
    }

    // Goes through ReportsFor() and takes no lock itself: std::mutex is not recursive, so locking
    // here as well would block forever.
    std::vector<int> TypesFor(IBaseDevice* pDevice)
    {
        std::vector<int> obLTypes;
        for (const Report& report : ReportsFor(pDevice))
            obLTypes.push_back(report.nType);
        return obLTypes;
    }

    void* LastContext()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pLastContext;
    }

private:
    std::mutex m_mutex;
    std::vector<Report> m_obLReports;
    void* m_pLastContext = nullptr;
};

// Records every notification of one job; the answer comes from a rule of the test.
class CScriptedCallBack : public CCallBack
{
public:
    struct Note
    {
        int nType;
        // What the parameters hold depends on the type and the job. For backup, restore and erase
        // progress the first is a percentage, for a fill they are bytes done and bytes in total,
        // and for a failed backup or restore the first is the error code.
        uint64_t nParam1;
        uint64_t nParam2;
    };
    using Rule = std::function<int(const Note&, int nIndex)>;

    // Without a rule each notification is answered with "continue", which lets the job run to its
    // natural end.
    explicit CScriptedCallBack(Rule rule = nullptr) : m_rule(std::move(rule)) {}

    // Stores the note before asking the rule, so the index a rule gets counts from 0 and the note
    // is already in the list. There is no lock: the notes are to be read on the thread that ran
    // the job, or after that thread has been joined.
    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void*) override
    {
        const Note note{type, param1, param2};
        m_obLNotes.push_back(note);
        return m_rule ? m_rule(note, static_cast<int>(m_obLNotes.size()) - 1) : eStateContinue;
    }

    std::vector<int> Types() const
    {
        std::vector<int> obLTypes;
        for (const Note& note : m_obLNotes)
            obLTypes.push_back(note.nType);
        return obLTypes;
    }

    // Needs at least one note, as back() on an empty vector is undefined. RunAndLast() checks for
    // that before it calls this.
    const Note& Last() const { return m_obLNotes.back(); }
    const std::vector<Note>& Notes() const { return m_obLNotes; }

private:
    Rule m_rule;
    std::vector<Note> m_obLNotes;
};

// The smallest profile with something of each main kind: one conversation with one message, one
// contact, one photo and one app, which is why many tests expect a count of 1. The key also goes
// into the name and the serial number, so two devices never look alike.
QJsonObject Profile(const QString& strKey)
{
    QJsonObject identity{
        {"name", "Test Phone " + strKey}, {"productType", "iPhone12,1"}, {"productVersion", "16.4"},
        {"serialNumber", "SN" + strKey},  {"deviceKey", strKey},         {"activationState", "Activated"}};
    // Written as doubles because the byte counts do not fit an int. After a complete erase the
    // free space is the total less the system part, here 64000000000 - 12000000000 = 52000000000.
    QJsonObject capacity{
        {"totalBytes", 64000000000.0}, {"freeBytes", 20000000000.0}, {"systemBytes", 12000000000.0}};
    QJsonObject state{{"trusted", true},          {"locked", false},          {"findMyOn", false},
                      {"backupEncrypted", false}, {"backupPassword", "4321"}, {"lockedAfterRestart", false}};
    QJsonObject data{
        {"messages",
         QJsonArray{QJsonObject{{"recipients", "+15550001"},
                                {"messages", QJsonArray{QJsonObject{{"text", "hi"}, {"date", 700000000}}}}}}},
        {"contacts", QJsonArray{QJsonObject{{"firstName", "Ann"}, {"numbers", QJsonArray{"+15550001"}}}}},
        {"photos",
         QJsonArray{QJsonObject{{"name", "IMG_0001.JPG"}, {"file", "photos/IMG_0001.jpg"}, {"size", 2048}}}},
        {"apps", QJsonArray{QJsonObject{{"id", "com.example.app"}, {"name", "Example"}, {"appSize", 1000}}}}};
    return QJsonObject{{"identity", identity}, {"capacity", capacity}, {"state", state}, {"data", data}};
}

// Takes the profile by value and returns the changed copy, so calls can be nested. A group the
// profile lacks, such as "timing", reads as an empty object and is thereby created.
QJsonObject With(QJsonObject profile, const char* group, const char* key, const QJsonValue& value)
{
    QJsonObject sub = profile.value(group).toObject();
    sub.insert(key, value);
    profile.insert(group, sub);
    return profile;
}

// Plugs from text, with no profile file behind the device. When the profile is refused it returns
// null and logs the reason, so the QVERIFY that follows in a test does not fail without an
// explanation.
IBaseDevice* Plug(const QJsonObject& profile)
{
    std::string error;
    IBaseDevice* pDevice = CSimDeviceControl::PlugJson(QJsonDocument(profile).toJson().toStdString(), &error);
    if (!pDevice)
        qWarning("plug failed: %s", error.c_str());
    return pDevice;
}

// The pointer starts as null and stays so when the library refuses the handle.
IPhoneWipecore* Wipecore(IBaseDevice* pDevice)
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, pDevice);
    return pWipecore;
}

// The device's present state as a profile-like object. A device that has been unplugged still has
// its identity here, but no "data".
QJsonObject Snapshot(IBaseDevice* pDevice)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(CSimDeviceControl::Snapshot(pDevice))).object();
}

// Runs the job on the calling thread and gives the type of its last note. The two special results
// tell failures apart: -1000 means the library gave no job, -1 that the job ran without notifying
// anyone. The callback must be the one the job was created with.
int RunAndLast(ITask* pTask, const CScriptedCallBack& callback)
{
    if (!pTask)
        return -1000;
    pTask->Run();
    return callback.Notes().empty() ? -1 : callback.Last().nType;
}

// The component type is deduced from the getter's out parameter. The result is null when the
// library has no such component to give, as under a missing-component fault, so tests can check
// for that directly.
template <typename Component>
Component* Get(IPhoneWipecore* pWipecore, int (IPhoneWipecore::*getter)(Component**))
{
    Component* pComponent = nullptr;
    (pWipecore->*getter)(&pComponent);
    return pComponent;
}

// A kind that is absent counts as 0, the same as an empty list.
int DataCount(const QJsonObject& snapshot, const char* kind)
{
    return snapshot.value("data").toObject().value(kind).toArray().size();
}

// Holds back the hot-plug reports for as long as it lives.
class CHotPlugHold
{
public:
    CHotPlugHold() { CSimDeviceControl::HoldHotPlugReports(true); }
    ~CHotPlugHold() { CSimDeviceControl::HoldHotPlugReports(false); }
    // A copy would lift the hold when it is destroyed, while the original still stands for it.
    CHotPlugHold(const CHotPlugHold&) = delete;
    CHotPlugHold& operator=(const CHotPlugHold&) = delete;
};

// Writes the profile into the folder and plugs it from there, so its changes are saved back.
IBaseDevice* PlugAsFile(const QString& strPath, const QJsonObject& profile)
{
    // Gives null when the file cannot be written or the profile is refused. The file is closed
    // before plugging, so the library reads the complete text and not what Qt has written out so
    // far.
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(profile).toJson()) < 0)
        return nullptr;
    file.close();
    std::string error;
    IBaseDevice* pDevice = CSimDeviceControl::PlugFile(strPath.toStdString(), &error);
    if (!pDevice)
        qWarning("plug failed: %s", error.c_str());
    return pDevice;
}

// The raw bytes, so that comparing two calls shows any rewrite of the file, even one with the same
// meaning. An unreadable file gives an empty array.
QByteArray Contents(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The load call of messages takes an argument that the other sources' calls do not have. For an
// ISmsSource the compiler prefers this plain function to the template below, so Loaded() can treat
// all sources alike.
ITask* LoadTask(ISmsSource* pSms)
{
    return pSms->CreateLoadTask(nullptr);
}

template <typename Source> ITask* LoadTask(Source* pSource)
{
    return pSource->CreateLoadTask();
}

// The source of the device, its records loaded.
template <typename Source>
Source* Loaded(IPhoneWipecore* pWipecore, int (IPrivateDataManager::*getter)(Source**))
{
    // Run() works on the calling thread, so the records are there on return. Calling it again
    // loads again, which the tests use to see changed data or to have removed media made anew.
    // Without a manager or a source the result is null.
    IPrivateDataManager* pManager = Get(pWipecore, &IPhoneWipecore::GetPrivateDataManager);
    Source* pSource = nullptr;
    if (pManager && (pManager->*getter)(&pSource) == 0 && pSource)
        LoadTask(pSource)->Run();
    return pSource;
}

ISmsSource* LoadedSms(IPhoneWipecore* pWipecore)
{
    return Loaded(pWipecore, &IPrivateDataManager::GetSmsSource);
}

IPhotoSource* LoadedPhotos(IPhoneWipecore* pWipecore)
{
    return Loaded(pWipecore, &IPrivateDataManager::GetPhotoSource);
}

ICallLogSource* LoadedCalls(IPhoneWipecore* pWipecore)
{
    return Loaded(pWipecore, &IPrivateDataManager::GetCallLogSource);
}

// Conversations of one to five messages, some with attachments of one or two files: enough
// messages for a device read side by side at a small scale to be cut into several runs.
QJsonArray MixedConversations()
{
    QJsonArray chats;
    // Conversation c has c % 5 + 1 messages: 1, 2, 3, 4, 5, 1 and so on, 33 in all. The uneven
    // sizes make the cuts between runs fall at different places inside the conversations.
    for (int c = 0; c < 12; ++c) {
        QJsonArray messages;
        for (int m = 0; m <= c % 5; ++m) {
            QJsonObject message{{"text", QString("text %1.%2 \u00e9").arg(c).arg(m)},
                                {"date", 700000000 + 100 * c + m},
                                {"sent", m % 2 == 1},
                                {"deleted", (c + m) % 4 == 0}};
            // Messages whose c + m is a multiple of three carry an attachment, so records with and
            // without one follow each other in no simple rhythm per conversation.
            if ((c + m) % 3 == 0) {
                QJsonArray files{QJsonObject{{"name", QString("f%1.%2.txt").arg(c).arg(m)},
                                             {"file", QString("sms/f%1.%2.txt").arg(c).arg(m)},
                                             {"size", 10 + m},
                                             {"mime", "text/plain"}}};
                // Four messages, the first ones of conversations 0, 3, 6 and 9, name this same
                // file. Records made side by side thus meet at one media file.
                if (m == 0)
                    files.append(
                        QJsonObject{{"name", "shared.txt"}, {"file", "sms/shared.txt"}, {"size", 7}});
                message.insert("attachments",
                               QJsonArray{QJsonObject{{"name", QString("a%1.%2").arg(c).arg(m)},
                                                      {"date", 700000500 + c},
                                                      {"files", files}}});
            }
            messages.append(message);
        }
        chats.append(QJsonObject{{"recipients", QString("+1555020%1").arg(c)}, {"messages", messages}});
    }
    return chats;
}

// The address stands for the identity of a record. With it in the dump, two dumps are equal only
// if the device hands out the same objects and not merely equal contents.
QString Address(const void* pRecord)
{
    return QString::number(quintptr(pRecord), 16);
}

// Every conversation, message, attachment and file the source holds, in its order, each with
// its address, then the source's list of attachments.
QStringList SmsRecords(ISmsSource* pSms)
{
    // Each level is indented further, so a record that moved to another parent changes the dump
    // even when the order of the lines would be the same.
    QStringList lines;
    for (int i = 0; i < pSms->GetCount(); ++i) {
        ISmsThread* pThread = pSms->GetItem(i);
        lines << Address(pThread) + " " + QString::fromStdString(pThread->GetRecipients());
        for (int j = 0; j < pThread->GetCount(); ++j) {
            ISmsMessage* pMessage = pThread->GetItem(j);
            // The text is put in last, because a percent sign with a digit inside it would be
            // taken for a place by a later arg().
            lines << QString("  %1 %2 %3 %4 %5")
                         .arg(Address(pMessage))
                         .arg(pMessage->GetDate())
                         .arg(pMessage->IsSend())
                         .arg(pMessage->IsDeleted())
                         .arg(QString::fromStdString(pMessage->GetText()));
            for (const SMSAttachment* pAttachment : pMessage->vAttachments) {
                lines << QString("    %1 %2 %3")
                             .arg(Address(pAttachment))
                             .arg(pAttachment->nDate)
                             .arg(QString::fromStdString(pAttachment->strText));
                for (const AttachDetailModel* pFile : pAttachment->vFiles)
                    lines << QString("      %1 %2 %3 %4 %5")
                                 .arg(Address(pFile), QString::fromStdString(pFile->strFileName))
                                 .arg(pFile->nSize)
                                 .arg(QString::fromStdString(pFile->strFilePath),
                                      QString::fromStdString(pFile->strDetailText));
            }
        }
    }
    // The source's own list is dumped apart from the messages, so its order and its pointers are
    // compared as well.
    for (const SMSAttachment* pAttachment : *pSms->GetAttachments())
        lines << "listed " + Address(pAttachment);
    return lines;
}

// Photos and videos (some with a still, a path of their own, or kept as deleted) and calls:
// enough for lists worked on side by side at a small scale.
QJsonArray MixedPhotos()
{
    QJsonArray photos;
    // The 24 photos share five picture files. Every fourth has kind 1, every eighth a still of its
    // own, every third a path of its own and every sixth is marked deleted, so number 0 has all of
    // these at once and number 1 none.
    for (int i = 0; i < 24; ++i) {
        QJsonObject photo{{"name", QString("IMG_%1.JPG").arg(i)},
                          {"file", QString("photos/IMG_%1.jpg").arg(i % 5)},
                          {"date", 700000000 + 7 * i},
                          {"size", 1000 + i},
                          {"kind", i % 4 == 0 ? 1 : 0},
                          {"deleted", i % 6 == 0}};
        if (i % 8 == 0)
            photo.insert("thumbnail", QString("photos/still%1.png").arg(i));
        if (i % 3 == 0)
            photo.insert("path", QString("/var/mobile/Media/DCIM/101APPLE/IMG_%1.JPG").arg(i));
        photos.append(photo);
    }
    return photos;
}

QJsonArray MixedCalls()
{
    QJsonArray calls;
    // Types alternate between 0 and 65 and every fifth call is marked deleted. The 24 entries give
    // just the 24 lines that the side-by-side test asks for at least.
    for (int i = 0; i < 24; ++i)
        calls.append(QJsonObject{{"number", QString("+1555030%1").arg(i)},
                                 {"date", 700000000 + 11 * i},
                                 {"duration", i * 3},
                                 {"type", i % 2 == 0 ? 0 : 65},
                                 {"deleted", i % 5 == 0}});
    return calls;
}

QStringList PhotoRecords(IPhotoSource* pPhotos)
{
    // Reads each photo through the interface and writes one line per record. strText3 is the path
    // of the local picture, so the media file assigned to each record is part of the comparison.
    QStringList lines;
    for (int i = 0; i < pPhotos->GetCount(); ++i) {
        CScanFileInfo* pPhoto = nullptr;
        pPhotos->GetItem(&pPhoto, i);
        lines << QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(Address(pPhoto), QString::fromStdString(pPhoto->strName),
                          QString::fromStdString(pPhoto->strPath))
                     .arg(pPhoto->nDate)
                     .arg(pPhoto->nSize)
                     .arg(pPhoto->nIdentifier)
                     .arg(pPhoto->nKind)
                     .arg(QString::fromStdString(pPhoto->strText3))
                     .arg(pPhoto->nDeleted);
    }
    return lines;
}

QStringList CallRecords(ICallLogSource* pCalls)
{
    QStringList lines;
    for (int i = 0; i < pCalls->GetCount(); ++i) {
        const CCalllog* pCall = pCalls->GetItem(i);
        lines << QString("%1 %2 %3 %4 %5 %6")
                     .arg(Address(pCall), QString::fromStdString(pCall->strNumber))
                     .arg(pCall->nDate)
                     .arg(pCall->nDuration)
                     .arg(pCall->nCallType)
                     .arg(pCall->nDeleted);
    }
    return lines;
}

// The kind's records loaded, as the dump for that kind gives them.
QStringList LoadedRecords(IBaseDevice* pDevice, const QString& strKind)
{
    // Each branch loads before it dumps. A kind other than photos or calls is treated as messages.
    if (strKind == "photos")
        return PhotoRecords(LoadedPhotos(Wipecore(pDevice)));
    if (strKind == "calls")
        return CallRecords(LoadedCalls(Wipecore(pDevice)));
    return SmsRecords(LoadedSms(Wipecore(pDevice)));
}

// Counts in the library's log and not in a callback's notes: the notes have no lock, so they must
// not be read while a job on another thread may add to them.
size_t NotificationsLogged()
{
    size_t nCount = 0;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog())
        nCount += entry.nKind == CSimLogEntry::eNotified ? 1 : 0;
    return nCount;
}
} // namespace

// The tests share one process, one manager and one registered callback, so each works with device
// keys of its own. A device stays known under its key after it is unplugged, and a key used twice
// would bring back the earlier handle with its earlier reports.
class TestDeviceLib : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hotPlug_reportsArrivalAndRemovalFromLibraryThread();
    void hotPlug_registrationReportsDevicesAlreadyPlugged();
    void hotPlug_sameKeyCannotBePluggedTwice();
    void hotPlug_registrationRacingAReportHearsEachChangeOnce_data();
    void hotPlug_registrationRacingAReportHearsEachChangeOnce();
    void connect_reportsStateOfProfile_data();
    void connect_reportsStateOfProfile();
    void connect_lockedTrustedDeviceWaitsUntilUnlockedOrUnplugged_data();
    void connect_lockedTrustedDeviceWaitsUntilUnlockedOrUnplugged();
    void queries_followLiveState();
    void freeBytes_changesTheReportedFreeSpaceWithinTheCapacity();
    void deviceInfo_isLaidOutAtFixedBytes();
    void deviceInfo_recordHandedOutNeverChangesUnderItsReader();
    void deviceInfo_longTextsAreCutWholeAndTerminated_data();
    void deviceInfo_longTextsAreCutWholeAndTerminated();
    void decryptBackup_acceptsOnlyTheProfilePassword();
    void backup_reportsProgressThenSuccessAndWritesFiles();
    void backup_refusesDevicesNotReady_data();
    void backup_refusesDevicesNotReady();
    void backup_cancelAnswerEndsWithUserCancelled();
    void restore_reportsThenDeviceLeavesAndReturns();
    void restore_stopAnswerEndsSilently();
    void eraseAll_stepsSendDoneCodesAndStepFourWipes();
    void eraseAll_wipeIsSavedToTheProfileFile();
    void fill_reportsBytesOfPassThenSuccess();
    void jobs_stopAnswerEndsWithoutFurtherNotification_data();
    void jobs_stopAnswerEndsWithoutFurtherNotification();
    void faults_strikeJobs_data();
    void faults_strikeJobs();
    void faults_unplugMidJobEndsItAndReportsRemoval();
    void faults_lockMidBackupEndsItAsPasscodeLocked();
    void faults_missingComponentAndRefusedJob();
    void jobLog_recordsEveryJobAndAnswer();
    void records_staySameObjectsAcrossReplug();
    void deviceKey_namesOneFolderBelowBackupsAndMedia_data();
    void deviceKey_namesOneFolderBelowBackupsAndMedia();
    void failedSave_reportsFailureAndKeepsTheData_data();
    void failedSave_reportsFailureAndKeepsTheData();
    void profileGoneDuringErase_unplugsAndKeepsTheData();
    void profileNumbers_areClampedIntoTheirRange_data();
    void profileNumbers_areClampedIntoTheirRange();
    void recordNumbers_sharedByHandEditAreToldApart_data();
    void recordNumbers_sharedByHandEditAreToldApart();
    void recordNumbers_keepTheFirstOfEachInDocumentOrder_data();
    void eraseSelected_savedProfileKeepsTheRestWithTheirNumbers_data();
    void eraseSelected_savedProfileKeepsTheRestWithTheirNumbers();
    void recordNumbers_keepTheFirstOfEachInDocumentOrder();
    void profile_notStrictJsonIsRefusedWithItsPosition_data();
    void profile_notStrictJsonIsRefusedWithItsPosition();
    void eraseSelected_addressesOfNoRecordEraseNothing_data();
    void eraseSelected_addressesOfNoRecordEraseNothing();
    void eraseSelected_stopOrUnplugAtItsStartKeepsTheData_data();
    void eraseSelected_stopOrUnplugAtItsStartKeepsTheData();
    void load_unpluggedAtItsStartLosesNothing();
    void records_builtSideBySideAsByOneThread_data();
    void records_builtSideBySideAsByOneThread();

private:
    // Registrations last as long as the process, and a report may still be on its way when the
    // test object goes, so the callback is never destroyed (the library keeps it reachable).
    CRecordingPlugCallBack& m_plugCallback = *new CRecordingPlugCallBack;
    IDeviceManager* m_pManager = nullptr;
};

void TestDeviceLib::initTestCase()
{
    // Comes before the manager is created, so that no device appears from the folder and the tests
    // see just what they plug themselves.
    CSimDeviceControl::SetFolderWatching(false);
    // Jobs run without their simulated waits. A test that needs real time sets the scale to 1 and
    // puts it back to 0.
    CSimDeviceControl::SetTimeScale(0);
    QCOMPARE(CreateDeviceManager(&m_pManager), 0);
    QVERIFY(m_pManager);
    // The test object itself is the context, and the first hot-plug test checks that it is handed
    // through unchanged.
    QCOMPARE(m_pManager->RegisterDeviceCallback(&m_plugCallback, this), 0);
}

void TestDeviceLib::hotPlug_reportsArrivalAndRemovalFromLibraryThread()
{
    IBaseDevice* pDevice = Plug(Profile("plug-1"));
    QVERIFY(pDevice);
    // Lets the arrival be reported before the device goes again, so that both changes are seen as
    // separate reports.
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QVERIFY(CSimDeviceControl::Unplug(pDevice));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));

    const auto reports = m_plugCallback.ReportsFor(pDevice);
    QCOMPARE(m_plugCallback.TypesFor(pDevice), (std::vector<int>{1, 2}));
    // The comparison of the types before this has shown that there are two reports, so the index
    // is valid. The callback must not run on the thread that called Plug().
    QVERIFY(reports[0].thread != std::this_thread::get_id());
    QCOMPARE(m_plugCallback.LastContext(), static_cast<void*>(this));
    QVERIFY(!CSimDeviceControl::IsPlugged(pDevice));
    // A device that is already away cannot be unplugged again, and the call says so by returning
    // false.
    QVERIFY(!CSimDeviceControl::Unplug(pDevice));
}

void TestDeviceLib::hotPlug_registrationReportsDevicesAlreadyPlugged()
{
    IBaseDevice* pDevice = Plug(Profile("plug-2"));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // Registrations last as long as the process, so the callback does too.
    static CRecordingPlugCallBack& late = *new CRecordingPlugCallBack;
    QCOMPARE(m_pManager->RegisterDeviceCallback(&late, nullptr), 0);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // The device was plugged and reported before this registration, and yet the new callback gets
    // the arrival, once.
    QCOMPARE(late.TypesFor(pDevice), (std::vector<int>{1}));
    CSimDeviceControl::Unplug(pDevice);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCOMPARE(late.TypesFor(pDevice), (std::vector<int>{1, 2}));
}

void TestDeviceLib::hotPlug_sameKeyCannotBePluggedTwice()
{
    IBaseDevice* pDevice = Plug(Profile("plug-3"));
    QVERIFY(pDevice);
    std::string error;
    // While the device is plugged its key is taken, and the refusal comes with a reason in the
    // error text.
    QVERIFY(!CSimDeviceControl::PlugJson(QJsonDocument(Profile("plug-3")).toJson().toStdString(), &error));
    QVERIFY(!error.empty());
    CSimDeviceControl::Unplug(pDevice);
    // Plugged again after leaving, the key gives back the same handle.
    QCOMPARE(Plug(Profile("plug-3")), pDevice);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::hotPlug_registrationRacingAReportHearsEachChangeOnce_data()
{
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("arrival") << "arrival" << QList<int>{1};
    // Gone before the registration: it never hears of the device at all.
    QTest::newRow("removal") << "removal" << QList<int>{};
    // Still present when it registers: it hears of the arrival and then of the restart.
    QTest::newRow("restart") << "restart" << QList<int>{1, 2, 1};
}

// The hold keeps a change waiting in the library while a new callback registers. The callback may
// then learn of the device both from the list of present devices and from the waiting report, and
// must still hear each change once.
void TestDeviceLib::hotPlug_registrationRacingAReportHearsEachChangeOnce()
{
    QFETCH(QString, pending);
    QFETCH(QList<int>, expected);
    IBaseDevice* pDevice = nullptr;
    const QJsonObject profile = Profile("race-" + pending);
    // Removal and restart need a device that is already present. The wait after this block has its
    // arrival delivered, so the one change made under the hold is all that is pending.
    if (pending != "arrival") {
        pDevice = Plug(profile);
        QVERIFY(pDevice);
    }
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // Registrations last as long as the process, so the callback does too.
    auto* pLate = new CRecordingPlugCallBack;
    {
        CHotPlugHold hold;
        if (pending == "arrival") {
            pDevice = Plug(profile);
        } else if (pending == "removal") {
            QVERIFY(CSimDeviceControl::Unplug(pDevice));
        } else {
            // A successful restore makes the device leave and return, which queues both reports of
            // a restart in one step.
            CScriptedCallBack restore;
            QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetRestoreData)->Restore(1, &restore),
                                restore),
                     int(eNotifyRestoreSuccess));
        }
        QVERIFY(pDevice);
        // Registered inside the hold, so the change is still undelivered at this point. The end of
        // the block lifts the hold and lets the reports go.
        QCOMPARE(m_pManager->RegisterDeviceCallback(pLate, nullptr), 0);
    }
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    const std::vector<int> types = pLate->TypesFor(pDevice);
    QCOMPARE(QList<int>(types.begin(), types.end()), expected);
    CSimDeviceControl::Unplug(pDevice);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
}

void TestDeviceLib::connect_reportsStateOfProfile_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("trusted and unlocked") << "trusted" << QJsonValue(true) << int(eNotifyTaskSuccess);
    // The device is trusted here, so the library would wait for it to be unlocked. At a time scale
    // of zero that wait is over at once, and the job reports what is missing.
    QTest::newRow("locked") << "locked" << QJsonValue(true) << int(eNotifyNeedTrust);
    QTest::newRow("untrusted") << "trusted" << QJsonValue(false) << int(eNotifyNeedTrust);
    QTest::newRow("invalid") << "valid" << QJsonValue(false) << int(eNotifyTaskStopped);
}

void TestDeviceLib::connect_reportsStateOfProfile()
{
    QFETCH(QString, state);
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    // The row's tag is part of the key, which gives each row a fresh device.
    IBaseDevice* pDevice =
        Plug(With(Profile("connect-" + QString(QTest::currentDataTag())), "state", state.toUtf8(), value));
    QVERIFY(pDevice);
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(Wipecore(pDevice)->Connect(&callback), callback), expected);
    // Connecting sends its result and nothing before it, no progress either.
    QCOMPARE(callback.Notes().size(), size_t(1));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::connect_lockedTrustedDeviceWaitsUntilUnlockedOrUnplugged_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("expected");
    QTest::newRow("unlocked") << "locked=false" << int(eNotifyTaskSuccess);
    QTest::newRow("unplugged") << "unplug" << int(eNotifyTaskStopped);
}

void TestDeviceLib::connect_lockedTrustedDeviceWaitsUntilUnlockedOrUnplugged()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, expected);
    QJsonObject profile =
        With(Profile("connect-wait-" + QString(QTest::currentDataTag())), "state", "locked", true);
    // Connecting itself takes no time, while the wait for the unlock lasts 60000 ms. That is far
    // longer than the test, so an early end can only come from the unlock or the unplug.
    profile = With(With(profile, "timing", "connectMs", 0), "timing", "trustWaitMs", 60000);
    IBaseDevice* pDevice = Plug(profile);
    QVERIFY(pDevice);
    CScriptedCallBack callback;
    ITask* pTask = Wipecore(pDevice)->Connect(&callback);
    QVERIFY(pTask);
    // The log covers the whole process, so it is emptied for the count below to concern this job
    // alone.
    CSimDeviceControl::ClearJobLog();
    // A real wait this time: only what happens to the device can end it early.
    CSimDeviceControl::SetTimeScale(1);
    // Run() blocks until the device is unlocked or gone, so it gets its own thread and this one
    // can change the device meanwhile.
    std::thread worker([pTask] { pTask->Run(); });
    QTest::qWait(100);
    // The count is only stored here and compared after the join. A failing check returns from the
    // function at once, and destroying a std::thread that is still joinable ends the whole
    // process.
    const size_t nEarly = NotificationsLogged();
    if (meanwhile == "unplug")
        CSimDeviceControl::Unplug(pDevice);
    else
        CSimDeviceControl::SetState(pDevice, meanwhile.toStdString());
    worker.join();
    // Back to zero before the first check that could leave the function, so that a failure does
    // not slow down the tests after it.
    CSimDeviceControl::SetTimeScale(0);
    QCOMPARE(nEarly, size_t(0));
    QCOMPARE(callback.Types(), std::vector<int>{expected});
    // In the unplug row the device is already away and this call just returns false.
    CSimDeviceControl::Unplug(pDevice);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
}

void TestDeviceLib::queries_followLiveState()
{
    IBaseDevice* pDevice = Plug(Profile("queries"));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    QVERIFY(!pWipecore->needInputPassword());
    QVERIFY(!pWipecore->findMyiPhoneIsOpen());
    QVERIFY(!pWipecore->IsBackupEncrypted());

    // "true", "1" and "yes" are three spellings of the same flag value, one tried on each state.
    for (const char* assignment : {"locked=true", "findMyOn=1", "backupEncrypted=yes"})
        QVERIFY(CSimDeviceControl::SetState(pDevice, assignment));
    QVERIFY(pWipecore->needInputPassword());
    QVERIFY(pWipecore->findMyiPhoneIsOpen());
    QVERIFY(pWipecore->IsBackupEncrypted());

    QVERIFY(CSimDeviceControl::SetState(pDevice, "locked=false"));
    QVERIFY(!pWipecore->needInputPassword());
    // Find My and the backup encryption are still on at this point. Neither keeps the device from
    // connecting; only the lock did.
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(pWipecore->Connect(&callback), callback), int(eNotifyTaskSuccess));

    std::string error;
    // An unknown value and an unknown state are both refused, and the check after them shows that
    // the lock did not change on the way.
    QVERIFY(!CSimDeviceControl::SetState(pDevice, "locked=maybe", &error));
    QVERIFY(!CSimDeviceControl::SetState(pDevice, "colour=red", &error));
    QVERIFY(!pWipecore->needInputPassword());
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::freeBytes_changesTheReportedFreeSpaceWithinTheCapacity()
{
    IBaseDevice* pDevice = Plug(Profile("freebytes"));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    // Asks for the record anew on each call, because one handed out earlier never follows a
    // change. The largest uint64_t stands for "no record" and cannot equal an expected value.
    auto freeBytes = [pWipecore] {
        IOS_DEVICE_INFO* pInfo = nullptr;
        pWipecore->GetDeviceDetailInfo(&pInfo);
        return pInfo ? pInfo->nFreeBytes : ~uint64_t(0);
    };
    QVERIFY(CSimDeviceControl::SetState(pDevice, "freeBytes=1234567890"));
    QCOMPARE(freeBytes(), uint64_t(1234567890));
    // The capacity itself is the highest value allowed: 64000000000 is taken, and one byte more is
    // refused below.
    QVERIFY(CSimDeviceControl::SetState(pDevice, "freeBytes=64000000000"));
    QCOMPARE(freeBytes(), uint64_t(64000000000ULL));

    std::string error;
    for (const char* assignment : {"freeBytes=64000000001", "freeBytes=-5", "freeBytes=lots", "freeBytes="}) {
        QVERIFY2(!CSimDeviceControl::SetState(pDevice, assignment, &error), assignment);
        QVERIFY(!error.empty());
        // Emptied so that each refusal has to bring its own reason and cannot pass on the text of
        // the one before.
        error.clear();
    }
    QCOMPARE(freeBytes(), uint64_t(64000000000ULL));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::deviceInfo_isLaidOutAtFixedBytes()
{
    IBaseDevice* pDevice = Plug(Profile("info-key"));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    IOS_DEVICE_INFO* pInfo = nullptr;
    QCOMPARE(pWipecore->GetDeviceDetailInfo(&pInfo), 0);
    QVERIFY(pInfo);
    // Read the way the engine reads it: by byte position.
    const char* pBytes = reinterpret_cast<const char*>(pInfo);
    QCOMPARE(QString(pBytes), QString("Test Phone info-key"));
    // Text fields take 260 bytes apiece, so the second one starts at 260. The offsets below are
    // multiples of that too: 1040 = 4 * 260 and 3900 = 15 * 260.
    QCOMPARE(QString(pBytes + 260), QString("iPhone12,1"));
    QCOMPARE(QString(pBytes + 1040), QString("info-key"));
    QCOMPARE(QString(pBytes + 3900), QString("Activated"));
    uint64_t nFree = 0, nTotal = 0;
    // Copied out with memcpy because a char pointer promises no alignment for a uint64_t. The two
    // numbers lie side by side, 6504 + 8 = 6512.
    std::memcpy(&nFree, pBytes + 6504, sizeof nFree);
    std::memcpy(&nTotal, pBytes + 6512, sizeof nTotal);
    QCOMPARE(nFree, uint64_t(20000000000ULL));
    QCOMPARE(nTotal, uint64_t(64000000000ULL));

    // The activation flag shows up in the record as text: "Activated" becomes "Unactivated".
    QVERIFY(CSimDeviceControl::SetState(pDevice, "activated=false"));
    QVERIFY(CSimDeviceControl::SetState(pDevice, "name=Renamed"));
    IOS_DEVICE_INFO* pConnectInfo = nullptr;
    QCOMPARE(pWipecore->GetDeviceInfo(&pConnectInfo), 0);
    QCOMPARE(QString(pConnectInfo->szActivationState), QString("Unactivated"));
    QCOMPARE(QString(pConnectInfo->szDeviceName), QString("Renamed"));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::deviceInfo_recordHandedOutNeverChangesUnderItsReader()
{
    IBaseDevice* pDevice = Plug(Profile("info-stable"));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    IOS_DEVICE_INFO* pHeld = nullptr;
    QCOMPARE(pWipecore->GetDeviceDetailInfo(&pHeld), 0);
    // A copy of the whole record, padding and unused bytes included, to compare with the same
    // memory after the change.
    const QByteArray held(reinterpret_cast<const char*>(pHeld), sizeof *pHeld);
    // Asked again without a change, the device gives the same record rather than a new one.
    IOS_DEVICE_INFO* pAgain = nullptr;
    QCOMPARE(pWipecore->GetDeviceInfo(&pAgain), 0);
    // The record is replaced when something changes, not at each question, so asking often does
    // not pile up records.
    QCOMPARE(pAgain, pHeld);

    QVERIFY(CSimDeviceControl::SetState(pDevice, "name=A name longer than the one it had"));
    // Both getters must give the new record. The key is checked as well, since the longer name
    // must not disturb the other fields.
    for (auto getter : {&IPhoneWipecore::GetDeviceInfo, &IPhoneWipecore::GetDeviceDetailInfo}) {
        IOS_DEVICE_INFO* pFresh = nullptr;
        QCOMPARE((pWipecore->*getter)(&pFresh), 0);
        QCOMPARE(QString(pFresh->szDeviceName), QString("A name longer than the one it had"));
        QCOMPARE(QString(pFresh->szDeviceKey), QString("info-stable"));
    }
    // Whoever still reads the earlier record sees it whole, as it was.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(pHeld), sizeof *pHeld), held);
    QCOMPARE(QString(pHeld->szDeviceName), QString("Test Phone info-stable"));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::deviceInfo_longTextsAreCutWholeAndTerminated_data()
{
    // Each field holds 259 bytes and its terminating zero.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const QString e(QChar(0xe9));      // two bytes
    const QString han(QChar(0x4e2d));  // three bytes
    const QString smile("\U0001F600"); // four bytes
    QTest::newRow("259 bytes fit") << QString(259, 'n') << QString(259, 'n');
    QTest::newRow("300 bytes") << QString(300, 'a') << QString(259, 'a');
    // One byte and 129 characters of two bytes make 1 + 258 = 259, so the last character ends
    // exactly at the limit and nothing is cut.
    QTest::newRow("two-byte characters fitting exactly") << "a" + e.repeated(129) << "a" + e.repeated(129);
    // 129 characters take 258 bytes. The next would need bytes 259 and 260, of which only the
    // first is free, so it is dropped whole and one byte stays unused.
    QTest::newRow("two-byte character across the end") << e.repeated(150) << e.repeated(129);
    // 86 * 3 = 258, so one byte is left over, too few for another character.
    QTest::newRow("three-byte characters") << han.repeated(100) << han.repeated(86);
    // 64 * 4 = 256, and a 65th character would end at 260, one byte past the limit.
    QTest::newRow("four-byte characters") << smile.repeated(70) << smile.repeated(64);
}

// A text longer than its field is cut before the first character that would not fit whole and
// terminated inside the field; the fields beside it keep their own texts and zeros.
void TestDeviceLib::deviceInfo_longTextsAreCutWholeAndTerminated()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QJsonObject profile = Profile("info-long-" + QString::fromLatin1(QTest::currentDataTag()));
    // Three fields get the long text at the same time, while the product type and the key keep
    // their own, so an overrun from any of them would show in what is checked below.
    for (const char* key : {"name", "productVersion", "serialNumber"})
        profile = With(profile, "identity", key, text);
    IBaseDevice* pDevice = Plug(profile);
    QVERIFY(pDevice);
    IOS_DEVICE_INFO* pInfo = nullptr;
    QCOMPARE(Wipecore(pDevice)->GetDeviceDetailInfo(&pInfo), 0);
    QVERIFY(pInfo);
    for (const char* pField : {pInfo->szDeviceName, pInfo->szProductVersion, pInfo->szSerialNumber}) {
        // Looks for the zero within the field's size before any string function is used. Without a
        // terminator, strlen() and fromUtf8() would read on into the next field.
        QVERIFY(std::memchr(pField, '\0', sizeof pInfo->szDeviceName));
        QCOMPARE(QString::fromUtf8(pField), kept);
        // Zeros after the text up to the field's end.
        const size_t nLength = std::strlen(pField);
        QCOMPARE(QByteArray(pField + nLength, int(sizeof pInfo->szDeviceName - nLength)),
                 QByteArray(int(sizeof pInfo->szDeviceName - nLength), '\0'));
    }
    QCOMPARE(QString(pInfo->szProductType), QString("iPhone12,1"));
    QCOMPARE(QString(pInfo->szDeviceKey), profile.value("identity").toObject().value("deviceKey").toString());
    // The unused stretches between the texts have to be zero as well, as an overrun could end
    // there without touching a visible field.
    QCOMPARE(QByteArray(pInfo->szReserved1, sizeof pInfo->szReserved1),
             QByteArray(sizeof pInfo->szReserved1, '\0'));
    QCOMPARE(QString(pInfo->szActivationState), QString("Activated"));
    QCOMPARE(QByteArray(pInfo->szReserved2, sizeof pInfo->szReserved2),
             QByteArray(sizeof pInfo->szReserved2, '\0'));
    QCOMPARE(pInfo->nFreeBytes, uint64_t(20000000000ULL));
    QCOMPARE(pInfo->nTotalBytes, uint64_t(64000000000ULL));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::decryptBackup_acceptsOnlyTheProfilePassword()
{
    IBaseDevice* pDevice = Plug(With(Profile("decrypt"), "state", "backupEncrypted", true));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    // The answer is the reverse of what the getters give: 0 means refused and any other value
    // accepted.
    QCOMPARE(pWipecore->DecryptBackup(""), 0);
    QCOMPARE(pWipecore->DecryptBackup("1234"), 0);
    // The right password with one character more. It is compared as a whole, not as a beginning.
    QCOMPARE(pWipecore->DecryptBackup("43210"), 0);
    QVERIFY(pWipecore->IsBackupEncrypted());
    QVERIFY(pWipecore->DecryptBackup("4321") != 0);
    // Once the password is accepted, the device no longer counts its backups as encrypted and a
    // backup can start.
    QVERIFY(!pWipecore->IsBackupEncrypted());
    // The password stays with the device's own profile; the library logs nothing of it.
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog())
        QVERIFY(entry.strJob.find("4321") == std::string::npos);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::backup_reportsProgressThenSuccessAndWritesFiles()
{
    // Texts and numbers of every form a writer can get wrong, so the copy must be exact.
    QJsonObject profile = Profile("backup-ok");
    QJsonObject data = profile.value("data").toObject();
    // The date is 2^53 + 1, which a double cannot hold and rounds to 9007199254740992. The
    // negative fraction, the huge number, the null and the escaped characters each need a
    // different rule when written as JSON.
    data.insert("notes", QJsonArray{QJsonObject{
                             {"title", QString::fromUtf8("caf\u00e9 \xf0\x9f\x93\xb7 \"q\" \\ \t\n")},
                             {"date", 9007199254740993.0},
                             {"size", -0.125},
                             {"big", 1.0e300},
                             {"parts", QJsonArray{QJsonValue(), false, 0}}}});
    profile.insert("data", data);
    IBaseDevice* pDevice = Plug(profile);
    IBackupData* pBackup = Get(Wipecore(pDevice), &IPhoneWipecore::GetBackupData);
    QVERIFY(pBackup);
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(pBackup->Backup(&callback), callback), int(eNotifyBackupSuccess));

    const auto& notes = callback.Notes();
    QCOMPARE(notes.front().nType, int(eNotifyBackupProgress));
    QCOMPARE(notes.front().nParam1, uint64_t(0));
    QCOMPARE(notes[notes.size() - 2].nParam1, uint64_t(100));
    // Stops before the last note, which is the success. The values must rise from one note to the
    // next, so no percentage is sent twice.
    for (size_t i = 0; i + 1 < notes.size(); ++i) {
        QCOMPARE(notes[i].nType, int(eNotifyBackupProgress));
        if (i > 0)
            QVERIFY(notes[i].nParam1 > notes[i - 1].nParam1);
    }
    // The folder below "backups" carries the device key. Keys that cannot serve as a folder name
    // are changed first, which another test covers.
    const QString folder = QString::fromStdString(CSimDeviceControl::DeviceFolder()) + "/backups/backup-ok";
    QFile manifest(folder + "/Manifest.json");
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    // The device's data read back as it is, written compact.
    const QByteArray text = manifest.readAll();
    const QJsonObject deviceData = Snapshot(pDevice).value("data").toObject();
    // Compares the meaning first and the bytes further down. The second check is possible because
    // QJsonObject keeps its keys sorted, so one content has one compact form.
    QCOMPARE(QJsonDocument::fromJson(text).object(), deviceData);
    QCOMPARE(deviceData.value("notes").toArray().size(), 1);
    QCOMPARE(text, QJsonDocument(deviceData).toJson(QJsonDocument::Compact));
    QFile info(folder + "/Info.json");
    QVERIFY(info.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(info.readAll()).object().value("deviceKey").toString(),
             QString("backup-ok"));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::backup_refusesDevicesNotReady_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<int>("code");
    QTest::newRow("untrusted") << "trusted=false" << int(eErrNotTrusted);
    QTest::newRow("locked") << "locked=true" << int(eErrPasscodeLocked);
    QTest::newRow("not activated") << "activated=false" << int(eErrDeviceNotSetUp);
    // The device has a password, but none was given through DecryptBackup(). It is the one row
    // that ends with the general error and no specific one.
    QTest::newRow("encrypted, no password given") << "backupEncrypted=true" << int(eErrUnknown);
}

void TestDeviceLib::backup_refusesDevicesNotReady()
{
    QFETCH(QString, assignment);
    QFETCH(int, code);
    IBaseDevice* pDevice = Plug(Profile("backup-refused-" + QString(QTest::currentDataTag())));
    QVERIFY(CSimDeviceControl::SetState(pDevice, assignment.toStdString()));
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetBackupData)->Backup(&callback), callback),
             int(eNotifyBackupFailed));
    // The device is examined before the work starts, so the refusal is the one and only note, with
    // no progress ahead of it.
    QCOMPARE(callback.Notes().size(), size_t(1));
    QCOMPARE(static_cast<int>(callback.Last().nParam1), code);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::backup_cancelAnswerEndsWithUserCancelled()
{
    IBaseDevice* pDevice = Plug(With(Profile("backup-cancel"), "state", "backupEncrypted", true));
    // The backup of an encrypted device starts only after the password was accepted; otherwise it
    // would be refused and there would be no progress to cancel.
    QVERIFY(Wipecore(pDevice)->DecryptBackup("4321") != 0);
    // Stops at the first progress of 30 or more. Comparing with "at least" lets the rule work
    // whatever the steps are, and the check below shows that 30 itself was reported.
    CScriptedCallBack callback([](const CScriptedCallBack::Note& note, int) {
        return note.nType == eNotifyBackupProgress && note.nParam1 >= 30 ? eStateStop : eStateContinue;
    });
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetBackupData)->Backup(&callback), callback),
             int(eNotifyBackupFailed));
    QCOMPARE(static_cast<int>(callback.Last().nParam1), int(eErrUserCancelled));
    // The note before the last is the one that was answered with stop. Nothing but the failure
    // follows it.
    QCOMPARE(callback.Notes()[callback.Notes().size() - 2].nParam1, uint64_t(30));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::restore_reportsThenDeviceLeavesAndReturns()
{
    IBaseDevice* pDevice = Plug(With(Profile("restore-ok"), "state", "lockedAfterRestart", true));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // The profile asks for a lock after a restart, so a successful restore brings the device back
    // locked.
    IRestoreData* pRestore = Get(Wipecore(pDevice), &IPhoneWipecore::GetRestoreData);
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(pRestore->Restore(1, &callback), callback), int(eNotifyRestoreSuccess));
    for (size_t i = 0; i + 1 < callback.Notes().size(); ++i)
        QCOMPARE(callback.Notes()[i].nType, int(eNotifyRestoreProgress));
    QCOMPARE(callback.Notes()[callback.Notes().size() - 2].nParam1, uint64_t(100));

    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // The first 1 is the plug, and the 2 and 1 after it are the restart the restore causes. The
    // device is plugged again by the time the reports are delivered.
    QCOMPARE(m_plugCallback.TypesFor(pDevice), (std::vector<int>{1, 2, 1}));
    QVERIFY(CSimDeviceControl::IsPlugged(pDevice));
    QVERIFY(Wipecore(pDevice)->needInputPassword());
    CScriptedCallBack connect;
    // The restarted device is trusted but locked, so connecting asks for the user before it can
    // succeed.
    QCOMPARE(RunAndLast(Wipecore(pDevice)->Connect(&connect), connect), int(eNotifyNeedTrust));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::restore_stopAnswerEndsSilently()
{
    IBaseDevice* pDevice = Plug(Profile("restore-stop"));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // Index 3 is the fourth note, so four notes in all mean that none followed the stop. Unlike a
    // backup, which reports a cancel as a failure, a restore that is stopped just ends.
    CScriptedCallBack callback(
        [](const CScriptedCallBack::Note&, int nIndex) { return nIndex == 3 ? eStateStop : eStateContinue; });
    Get(Wipecore(pDevice), &IPhoneWipecore::GetRestoreData)->Restore(0, &callback)->Run();
    QCOMPARE(callback.Notes().size(), size_t(4));
    QCOMPARE(callback.Last().nType, int(eNotifyRestoreProgress));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // No restart either: the device leaves only after a restore that succeeded.
    QCOMPARE(m_plugCallback.TypesFor(pDevice), (std::vector<int>{1}));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::eraseAll_stepsSendDoneCodesAndStepFourWipes()
{
    IBaseDevice* pDevice = Plug(Profile("erase-all"));
    IEraseAllData* pErase = Get(Wipecore(pDevice), &IPhoneWipecore::GetEraseAllData);
    QVERIFY(pErase);
    using Step = ITask* (IEraseAllData::*)(CCallBack*);
    // The two arrays run in parallel, each step beside the code it has to end with.
    const Step steps[] = {&IEraseAllData::EraseStep1, &IEraseAllData::EraseStep2, &IEraseAllData::EraseStep3,
                          &IEraseAllData::EraseStep4};
    const int doneCodes[] = {eNotifyEraseStep1Done, eNotifyEraseStep2Done, eNotifyEraseStep3Done,
                             eNotifyEraseStep4Done};
    for (int i = 0; i < 4; ++i) {
        // The data stays until the fourth step.
        QCOMPARE(DataCount(Snapshot(pDevice), "contacts"), 1);
        // Before this the data was checked once more, so the fourth pass proves that the three
        // earlier steps left the contacts alone.
        CScriptedCallBack callback;
        QCOMPARE(RunAndLast((pErase->*steps[i])(&callback), callback), doneCodes[i]);
        for (size_t n = 0; n + 1 < callback.Notes().size(); ++n)
            QCOMPARE(callback.Notes()[n].nType, int(eNotifyTaskProgress));
    }
    const QJsonObject snapshot = Snapshot(pDevice);
    for (const char* kind : {"messages", "contacts", "photos", "apps"})
        QCOMPARE(DataCount(snapshot, kind), 0);
    // A kind first read after the wipe reads the wiped data, not what was plugged.
    QCOMPARE(LoadedSms(Wipecore(pDevice))->GetCount(), 0);
    IOS_DEVICE_INFO* pInfo = nullptr;
    Wipecore(pDevice)->GetDeviceDetailInfo(&pInfo);
    // With the user's data gone only the system part is in use, which leaves 52000000000 of the
    // 64000000000 bytes free.
    QCOMPARE(pInfo->nFreeBytes, uint64_t(64000000000ULL - 12000000000ULL));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::eraseAll_wipeIsSavedToTheProfileFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/phone.json";
    // The same QFile object is opened again at the end to read what the library has saved.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(Profile("erase-saved")).toJson());
    file.close();
    std::string error;
    IBaseDevice* pDevice = CSimDeviceControl::PlugFile(path.toStdString(), &error);
    QVERIFY2(pDevice, error.c_str());
    // Media the profile names are made beside it when the device first hands their records out.
    const QString photo = dir.path() + "/phone.media/photos/IMG_0001.jpg";
    QVERIFY(!QFileInfo::exists(photo));
    IPhotoSource* pPhotos = LoadedPhotos(Wipecore(pDevice));
    QVERIFY(pPhotos && pPhotos->GetCount() > 0);
    QVERIFY(QFileInfo(photo).size() > 0);
    CScanFileInfo* pFirst = nullptr;
    QCOMPARE(pPhotos->GetItem(&pFirst, 0), 0);
    // The record hands out that picture, a JPEG.
    QFile picture(QString::fromStdString(pFirst->strText3));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    // A JPEG begins with the bytes FF D8, so the file made for the record is a real picture header
    // and not just filler.
    QCOMPARE(picture.read(2), QByteArray("\xff\xd8"));
    // Removed meanwhile, it is made again when its record is next read.
    picture.close();
    QVERIFY(QFile::remove(photo));
    // Loading the source a second time is what has the missing picture made again.
    QVERIFY(LoadedPhotos(Wipecore(pDevice)));
    QVERIFY(QFileInfo(photo).size() > 0);

    CScriptedCallBack callback;
    QCOMPARE(
        RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetEraseAllData)->EraseStep4(&callback), callback),
        int(eNotifyEraseStep4Done));
    CSimDeviceControl::Unplug(pDevice);

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(DataCount(saved, "contacts"), 0);
    QCOMPARE(DataCount(saved, "photos"), 0);
    // The wipe removes the data but leaves the identity in the file, so the device can be plugged
    // from it under its old key.
    QCOMPARE(saved.value("identity").toObject().value("deviceKey").toString(), QString("erase-saved"));
    // Plugged again, the device comes back wiped.
    pDevice = CSimDeviceControl::PlugFile(path.toStdString());
    QCOMPARE(DataCount(Snapshot(pDevice), "messages"), 0);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::fill_reportsBytesOfPassThenSuccess()
{
    IBaseDevice* pDevice = Plug(Profile("fill-ok"));
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetFillData)->Fill(&callback), callback),
             int(eNotifyTaskSuccess));
    const auto& notes = callback.Notes();
    QVERIFY(notes.size() > 2);
    // Starting at zero means that the first note must already report some bytes, where a backup
    // begins with 0.
    uint64_t nPrevious = 0;
    for (size_t i = 0; i + 1 < notes.size(); ++i) {
        QCOMPARE(notes[i].nType, int(eNotifyTaskProgress));
        // The fill writes over the free space, so the total is the profile's 20000000000 free
        // bytes in each note.
        QCOMPARE(notes[i].nParam2, uint64_t(20000000000ULL));
        QVERIFY(notes[i].nParam1 > nPrevious);
        nPrevious = notes[i].nParam1;
    }
    QCOMPARE(nPrevious, uint64_t(20000000000ULL));
    // The success repeats the total in both parameters, so a reader of the last note sees a
    // finished pass.
    QCOMPARE(callback.Last().nParam1, callback.Last().nParam2);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::jobs_stopAnswerEndsWithoutFurtherNotification_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("lastType");
    // Only the stop answer ends a job. The rows with the unlock answers show that those two let it
    // go on to its usual end.
    QTest::newRow("fill stop") << "fill" << int(eStateStop) << int(eNotifyTaskProgress);
    QTest::newRow("erase step stop") << "erase2" << int(eStateStop) << int(eNotifyTaskProgress);
    QTest::newRow("fill unlock confirmed goes on")
        << "fill" << int(eStateUnlockConfirmed) << int(eNotifyTaskSuccess);
    QTest::newRow("fill unlock declined goes on")
        << "fill" << int(eStateUnlockDeclined) << int(eNotifyTaskSuccess);
    QTest::newRow("erase step 256 goes on")
        << "erase2" << int(eStateUnlockConfirmed) << int(eNotifyEraseStep2Done);
}

void TestDeviceLib::jobs_stopAnswerEndsWithoutFurtherNotification()
{
    QFETCH(QString, job);
    QFETCH(int, answer);
    QFETCH(int, lastType);
    IBaseDevice* pDevice = Plug(Profile("answers-" + QString(QTest::currentDataTag()).replace(' ', '-')));
    // Gives the row's answer to the second note and continues on the others. With a stop, exactly
    // two notes remain.
    CScriptedCallBack callback([answer](const CScriptedCallBack::Note&, int nIndex) {
        return nIndex == 1 ? answer : eStateContinue;
    });
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    ITask* pTask = job == "fill" ? Get(pWipecore, &IPhoneWipecore::GetFillData)->Fill(&callback)
                                 : Get(pWipecore, &IPhoneWipecore::GetEraseAllData)->EraseStep2(&callback);
    QCOMPARE(RunAndLast(pTask, callback), lastType);
    if (answer == eStateStop)
        QCOMPARE(callback.Notes().size(), size_t(2));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::faults_strikeJobs_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("atPercent");
    QTest::addColumn<int>("lastType");
    QTest::addColumn<int>("lastParam");
    // In a failed backup or restore the code arrives as the first parameter. The erase step ends
    // as stopped with the percentage instead, and a fill sends the code itself as the notification
    // type.
    QTest::newRow("backup storage full") << "backup" << -40 << 40 << int(eNotifyBackupFailed) << -40;
    QTest::newRow("restore fails") << "restore" << 1022 << 50 << int(eNotifyRestoreFailed) << 1022;
    QTest::newRow("erase step stops") << "erase3" << 0 << 50 << int(eNotifyTaskStopped) << 50;
    // The last column is -1 where the parameter is not compared.
    QTest::newRow("fill fails") << "fill" << 5 << 50 << 5 << -1;
}

void TestDeviceLib::faults_strikeJobs()
{
    QFETCH(QString, job);
    QFETCH(int, code);
    QFETCH(int, atPercent);
    QFETCH(int, lastType);
    QFETCH(int, lastParam);
    IBaseDevice* pDevice = Plug(Profile("fault-" + job));
    CSimFault fault;
    fault.strJob = job.toStdString();
    fault.nCode = code;
    fault.nAtPercent = atPercent;
    // The fault waits in the device until a job of its name reaches the given percentage, so it is
    // placed before the job is created.
    CSimDeviceControl::InjectFault(pDevice, fault);

    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    CScriptedCallBack callback;
    ITask* pTask = nullptr;
    if (job == "backup")
        pTask = Get(pWipecore, &IPhoneWipecore::GetBackupData)->Backup(&callback);
    else if (job == "restore")
        pTask = Get(pWipecore, &IPhoneWipecore::GetRestoreData)->Restore(1, &callback);
    else if (job == "erase3")
        pTask = Get(pWipecore, &IPhoneWipecore::GetEraseAllData)->EraseStep3(&callback);
    else
        pTask = Get(pWipecore, &IPhoneWipecore::GetFillData)->Fill(&callback);
    QCOMPARE(RunAndLast(pTask, callback), lastType);
    // The backup is named apart because its expected code is itself negative. The parameter is
    // unsigned, so -40 travels as 2^64 - 40, and the cast to int brings it back.
    if (lastParam >= 0 || job == "backup")
        QCOMPARE(static_cast<int>(callback.Last().nParam1), lastParam);
    // Progress went as far as the fault's point and no further.
    const auto& notes = callback.Notes();
    // Guards the index below, which reaches for the note before the last.
    QVERIFY(notes.size() >= 2);
    // A fill reports bytes and no percentage, so it cannot be compared with the fault's point. For
    // the others the last progress lies below it: the fault strikes before its own percentage is
    // reported.
    if (job != "fill")
        QVERIFY(static_cast<int>(notes[notes.size() - 2].nParam1) < atPercent);
    // A fault strikes once.
    CScriptedCallBack again;
    // The same job is run again without a new fault and has to succeed.
    if (job == "backup")
        QCOMPARE(RunAndLast(Get(pWipecore, &IPhoneWipecore::GetBackupData)->Backup(&again), again),
                 int(eNotifyBackupSuccess));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::faults_unplugMidJobEndsItAndReportsRemoval()
{
    IBaseDevice* pDevice = Plug(Profile("fault-unplug"));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    CSimFault fault;
    fault.strJob = "fill";
    fault.nAction = CSimFault::eUnplug;
    fault.nAtPercent = 30;
    CSimDeviceControl::InjectFault(pDevice, fault);
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetFillData)->Fill(&callback), callback),
             int(eNotifyTaskStopped));
    // The stop note carries the bytes written so far and the total, and the first is smaller
    // because the device left at 30 percent.
    QVERIFY(callback.Last().nParam1 < callback.Last().nParam2);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCOMPARE(m_plugCallback.TypesFor(pDevice), (std::vector<int>{1, 2}));

    // Jobs on a device that is gone end in their failure form at once.
    CScriptedCallBack backup;
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetBackupData)->Backup(&backup), backup),
             int(eNotifyBackupFailed));
    CScriptedCallBack connect;
    QCOMPARE(RunAndLast(Wipecore(pDevice)->Connect(&connect), connect), int(eNotifyTaskStopped));
    // A device that is gone asks for no passcode, whatever its last state was.
    QVERIFY(!Wipecore(pDevice)->needInputPassword());
}

void TestDeviceLib::faults_lockMidBackupEndsItAsPasscodeLocked()
{
    IBaseDevice* pDevice = Plug(Profile("fault-lock"));
    CSimFault fault;
    fault.strJob = "backup";
    fault.nAction = CSimFault::eLock;
    fault.nAtPercent = 50;
    CSimDeviceControl::InjectFault(pDevice, fault);
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetBackupData)->Backup(&callback), callback),
             int(eNotifyBackupFailed));
    // The passcode error is the one a backup gives when the device is locked from the start. The
    // device stays locked after the job, as a real lock would.
    QCOMPARE(static_cast<int>(callback.Last().nParam1), int(eErrPasscodeLocked));
    QVERIFY(Wipecore(pDevice)->needInputPassword());
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::faults_missingComponentAndRefusedJob()
{
    IBaseDevice* pDevice = Plug(Profile("fault-missing"));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    CSimFault missing;
    missing.strJob = "fill";
    missing.nAction = CSimFault::eMissingComponent;
    CSimDeviceControl::InjectFault(pDevice, missing);
    // Asked twice on purpose: a missing component stays missing, while other components of the
    // device are still given.
    QVERIFY(!Get(pWipecore, &IPhoneWipecore::GetFillData));
    QVERIFY(!Get(pWipecore, &IPhoneWipecore::GetFillData));
    QVERIFY(Get(pWipecore, &IPhoneWipecore::GetBackupData));

    CSimFault refused;
    refused.strJob = "backup";
    refused.nAction = CSimFault::eNoJob;
    CSimDeviceControl::InjectFault(pDevice, refused);
    CScriptedCallBack callback;
    // A refused job is different: it strikes once, so the first call gives no job and the next one
    // does.
    QVERIFY(!Get(pWipecore, &IPhoneWipecore::GetBackupData)->Backup(&callback));
    QVERIFY(Get(pWipecore, &IPhoneWipecore::GetBackupData)->Backup(&callback));

    // Removes the lasting fault, and the component is available again.
    CSimDeviceControl::ClearFaults(pDevice);
    QVERIFY(Get(pWipecore, &IPhoneWipecore::GetFillData));
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::jobLog_recordsEveryJobAndAnswer()
{
    IBaseDevice* pDevice = Plug(Profile("job-log"));
    CSimFault refused;
    refused.strJob = "connect";
    refused.nAction = CSimFault::eNoJob;
    CSimDeviceControl::InjectFault(pDevice, refused);
    // Emptied after the fault is set and before the first call, so the log holds these two calls
    // and nothing else.
    CSimDeviceControl::ClearJobLog();

    CScriptedCallBack first;
    QVERIFY(!Wipecore(pDevice)->Connect(&first));
    // Seven is no special answer. It is there to be found again in the log, and coming after the
    // final note it changes nothing.
    CScriptedCallBack second([](const CScriptedCallBack::Note&, int) { return 7; });
    Wipecore(pDevice)->Connect(&second)->Run();

    const std::vector<CSimLogEntry> log = CSimDeviceControl::JobLog();
    // The refused call leaves one entry, and the second leaves three: created, started and
    // notified. Checking the size first makes the indexes below valid.
    QCOMPARE(log.size(), size_t(4));
    QCOMPARE(log[0].nKind, CSimLogEntry::eJobRefused);
    QCOMPARE(log[1].nKind, CSimLogEntry::eJobCreated);
    QCOMPARE(log[2].nKind, CSimLogEntry::eJobStarted);
    // The job id ties the entries of one job together, from its creation to its last notification.
    QCOMPARE(log[2].nJobId, log[1].nJobId);
    QCOMPARE(log[3].nKind, CSimLogEntry::eNotified);
    QCOMPARE(log[3].nJobId, log[1].nJobId);
    QCOMPARE(log[3].strJob, std::string("connect"));
    QCOMPARE(log[3].strDeviceKey, std::string("job-log"));
    QCOMPARE(log[3].nType, int(eNotifyTaskSuccess));
    QCOMPARE(log[3].nAnswer, 7);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::records_staySameObjectsAcrossReplug()
{
    IBaseDevice* pDevice = Plug(Profile("handles"));
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    // The interface pointers are taken before the replug and compared after it, so whoever holds
    // them may go on using them.
    IFillData* pFill = Get(pWipecore, &IPhoneWipecore::GetFillData);
    CSimDeviceControl::Unplug(pDevice);
    QCOMPARE(Plug(Profile("handles")), pDevice);
    QCOMPARE(Wipecore(pDevice), pWipecore);
    QCOMPARE(Get(pWipecore, &IPhoneWipecore::GetFillData), pFill);
    // An unknown handle gives no working interface.
    IPhoneWipecore* pNone = nullptr;
    // The address of a local int is a valid pointer that the library never gave out. The library
    // has to recognise that by comparing it with its own handles.
    int nStranger = 0;
    QVERIFY(GetiOSWipecoreDevice(&pNone, reinterpret_cast<IBaseDevice*>(&nStranger)) != 0);
    QVERIFY(!pNone);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::deviceKey_namesOneFolderBelowBackupsAndMedia_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("mediaFolder");
    // A name made of dots alone would mean the folder itself or its parent, or come close to it,
    // so it gets an underscore in front.
    QTest::newRow("parent") << QString("..") << QString("_..") << QString("_..");
    QTest::newRow("self") << QString(".") << QString("_.") << QString("_.");
    QTest::newRow("dots") << QString("....") << QString("_....") << QString("_....");
    // Each separator becomes an underscore: "../../escape" turns into ".._.._escape", a single
    // folder name. Backslashes and control characters are replaced in the same way in the rows
    // below.
    QTest::newRow("climbing path") << QString("../../escape") << QString(".._.._escape")
                                   << QString(".._.._escape");
    QTest::newRow("absolute path") << QString("/tmp/escape") << QString("_tmp_escape")
                                   << QString("_tmp_escape");
    QTest::newRow("backslashes") << QString("..\\..\\x") << QString(".._.._x") << QString(".._.._x");
    QTest::newRow("control characters")
        << QString("a\nb\tc") + QChar(0) + "d" << QString("a_b_c_d") << QString("a_b_c_d");
    // A device without a key is known by the kind of profile it came from.
    QTest::newRow("empty") << QString() << QString("unnamed:json") << QString("unnamed");
}

void TestDeviceLib::deviceKey_namesOneFolderBelowBackupsAndMedia()
{
    QFETCH(QString, key);
    QFETCH(QString, folder);
    QFETCH(QString, mediaFolder);
    const QString root = QString::fromStdString(CSimDeviceControl::DeviceFolder());
    QVERIFY(QDir().mkpath(root));
    // The files directly in the root before the device is used. The same list afterwards shows
    // that nothing was written beside the folders meant for it.
    const QStringList before = QDir(root).entryList(QDir::Files | QDir::Hidden);
    IBaseDevice* pDevice = Plug(With(Profile("x"), "identity", "deviceKey", key));
    QVERIFY(pDevice);
    // Loading the photos makes the media folder, and the backup below makes the other one, so both
    // uses of the key are covered.
    QVERIFY(LoadedPhotos(Wipecore(pDevice)));
    CScriptedCallBack callback;
    QCOMPARE(RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetBackupData)->Backup(&callback), callback),
             int(eNotifyBackupSuccess));
    CSimDeviceControl::Unplug(pDevice);

    // The backup and the media sit one level below their folders, nothing above them.
    QVERIFY(QFileInfo(root + "/backups/" + folder + "/Manifest.json").isFile());
    QVERIFY(QFileInfo(root + "/media/" + mediaFolder + "/photos/IMG_0001.jpg").isFile());
    QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(QDir(root + "/backups").entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(root + "/media").entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDeviceLib::failedSave_reportsFailureAndKeepsTheData_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("kind");
    QTest::newRow("erase all") << "erase all"
                               << "contacts";
    QTest::newRow("message erase") << "message erase"
                                   << "messages";
    QTest::newRow("app uninstall") << "app uninstall"
                                   << "apps";
    QTest::newRow("one-key clean") << "one-key clean"
                                   << "oneKeyFiles";
}

void TestDeviceLib::failedSave_reportsFailureAndKeepsTheData()
{
    QFETCH(QString, job);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.path() + "/phone.json";
    QJsonObject profile = Profile("save-fails-" + job);
    QJsonObject data = profile.value("data").toObject();
    // The basic profile has no such files, so one is added for the clean-up row to remove.
    data.insert(
        "oneKeyFiles",
        QJsonArray{QJsonObject{{"kind", "crashLogs"}, {"name", "a.ips"}, {"path", "/a.ips"}, {"size", 10}}});
    profile.insert("data", data);
    IBaseDevice* pDevice = PlugAsFile(path, profile);
    QVERIFY(pDevice);
    IPhoneWipecore* pWipecore = Wipecore(pDevice);
    ISmsSource* pSms = LoadedSms(pWipecore);
    QCOMPARE(pSms->GetCount(), 1);
    // Read after the device was plugged and its messages loaded, so whatever those may have
    // written is already part of the comparison.
    const QByteArray saved = Contents(path);

    CScriptedCallBack callback;
    CScanAppInfo app;
    app.strAppID = "com.example.app";
    // The jobs are wrapped in functions so that just the one of this row is created, and not
    // before the size limit is in force.
    const std::map<QString, std::function<ITask*()>> jobs = {
        {"erase all",
         [&] { return Get(pWipecore, &IPhoneWipecore::GetEraseAllData)->EraseStep4(&callback); }},
        {"message erase", [&] { return pSms->EraseSelected({pSms->GetItem(0)}, &callback); }},
        {"app uninstall",
         [&] { return Get(pWipecore, &IPhoneWipecore::GetAppManager)->Uninstall(&callback, &app); }},
        {"one-key clean",
         [&] { return Get(pWipecore, &IPhoneWipecore::GetCrashLogCleaner)->Clean(&callback); }}};
    {
        FileSizeLimit noRoom;
        // The job ends as stopped and not as successful, because its change could not be written
        // to the profile.
        QCOMPARE(RunAndLast(jobs.at(job)(), callback), int(eNotifyTaskStopped));
        // A change of state has to be saved as well, so it fails under the same limit.
        QVERIFY(!CSimDeviceControl::SetState(pDevice, "locked=true"));
    }
    // Nothing of the failed change is kept, neither in the device nor in its file.
    QCOMPARE(DataCount(Snapshot(pDevice), qPrintable(kind)), 1);
    QVERIFY(!Wipecore(pDevice)->needInputPassword());
    // Compared byte by byte: the failed save has left the old file complete, neither cut short nor
    // emptied.
    QCOMPARE(Contents(path), saved);
    QVERIFY(CSimDeviceControl::IsPlugged(pDevice));
    // The live records still name the device's records: the same erase works once it can save.
    QCOMPARE(pSms->GetCount(), 1);
    CScriptedCallBack again;
    QCOMPARE(RunAndLast(pSms->EraseSelected({pSms->GetItem(0)}, &again), again), int(eNotifyTaskSuccess));
    QCOMPARE(DataCount(Snapshot(pDevice), "messages"), 0);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::profileGoneDuringErase_unplugsAndKeepsTheData()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/phone.json";
    const QString moved = dir.path() + "/away.json";
    IBaseDevice* pDevice = PlugAsFile(path, Profile("gone-mid-erase"));
    QVERIFY(pDevice);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    // The profile is moved away just before the step's wipe is saved.
    CScriptedCallBack callback([&](const CScriptedCallBack::Note& note, int) {
        // Progress 100 is the last note before the save, so the file disappears at the latest
        // moment at which the job can still notice it.
        if (note.nType == eNotifyTaskProgress && note.nParam1 == 100)
            QFile::rename(path, moved);
        return eStateContinue;
    });
    QCOMPARE(
        RunAndLast(Get(Wipecore(pDevice), &IPhoneWipecore::GetEraseAllData)->EraseStep4(&callback), callback),
        int(eNotifyTaskStopped));
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QVERIFY(!CSimDeviceControl::IsPlugged(pDevice));
    // The job noticed the missing profile and the device was unplugged for it, with a single
    // removal report.
    QCOMPARE(m_plugCallback.TypesFor(pDevice), (std::vector<int>{1, 2}));
    QVERIFY(!QFileInfo::exists(path));
    // The device left with its data: plugged back, it holds what it held.
    QCOMPARE(DataCount(QJsonDocument::fromJson(Contents(moved)).object(), "contacts"), 1);
    // The file has another name now, but the key inside it is the same, and the key decides which
    // handle comes back.
    QCOMPARE(CSimDeviceControl::PlugFile(moved.toStdString()), pDevice);
    QCOMPARE(DataCount(Snapshot(pDevice), "contacts"), 1);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::profileNumbers_areClampedIntoTheirRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<quint32>("unsigned32");
    QTest::addColumn<qint32>("signed32");
    QTest::addColumn<qint64>("bytes");
    const quint32 nMax32 = std::numeric_limits<quint32>::max();
    const qint32 nMaxInt = std::numeric_limits<qint32>::max();
    const qint32 nMinInt = std::numeric_limits<qint32>::min();
    const qint64 nMax64 = std::numeric_limits<qint64>::max();
    QTest::newRow("plain") << 700000000.0 << 700000000u << 700000000 << qint64(700000000);
    // Fractions are cut off and not rounded, so 1.75 becomes 1 in each of the three forms.
    QTest::newRow("fraction") << 1.75 << 1u << 1 << qint64(1);
    // 4294967296 is one more than 32 unsigned bits can hold, so it becomes 4294967295 there and
    // 2147483647 in the signed field, while the byte count keeps it exactly.
    QTest::newRow("2^32") << 4294967296.0 << nMax32 << nMaxInt << qint64(4294967296LL);
    // One more than the largest qint64, so here the byte count is limited as well. Converting such
    // a double without a check is undefined in C++.
    QTest::newRow("2^63") << 9223372036854775808.0 << nMax32 << nMaxInt << nMax64;
    QTest::newRow("2^64") << 18446744073709551616.0 << nMax32 << nMaxInt << nMax64;
    QTest::newRow("huge") << 1e300 << nMax32 << nMaxInt << nMax64;
    // Below zero the limits differ: unsigned fields and byte counts stop at 0, the signed field at
    // its own minimum.
    QTest::newRow("huge negative") << -1e300 << 0u << nMinInt << qint64(0);
}

void TestDeviceLib::profileNumbers_areClampedIntoTheirRange()
{
    QFETCH(double, value);
    QFETCH(quint32, unsigned32);
    QFETCH(qint32, signed32);
    QFETCH(qint64, bytes);
    // The value becomes part of the key in its short form, such as 1.84467e+19, which is different
    // for each row.
    QJsonObject profile = Profile(QString("numbers-%1").arg(value));
    // The same number goes into capacities, timings, records and a fault, so each place that reads
    // a number from the profile meets the extreme values.
    for (const char* key : {"totalBytes", "freeBytes", "systemBytes"})
        profile = With(profile, "capacity", key, value);
    for (const char* key : {"connectMs", "eraseStepMs", "privateLoadMs", "privateEraseMs", "uninstallMs"})
        profile = With(profile, "timing", key, value);
    QJsonObject data = profile.value("data").toObject();
    data.insert("calls", QJsonArray{QJsonObject{{"number", "1"},
                                                {"date", value},
                                                {"duration", value},
                                                {"type", value},
                                                {"size", value},
                                                {"deleted", true}}});
    data.insert("apps",
                QJsonArray{QJsonObject{{"id", "a"}, {"name", "A"}, {"appSize", value}, {"dataSize", value}}});
    profile.insert("data", data);
    // No job has this name, so the fault never strikes. It is here to have its numbers read.
    profile.insert("faults", QJsonArray{QJsonObject{{"job", "none"}, {"code", value}, {"atPercent", value}}});
    IBaseDevice* pDevice = Plug(profile);
    QVERIFY(pDevice);
    IPhoneWipecore* pWipecore = Wipecore(pDevice);

    IOS_DEVICE_INFO* pInfo = nullptr;
    QCOMPARE(pWipecore->GetDeviceInfo(&pInfo), 0);
    QCOMPARE(pInfo->nTotalBytes, quint64(bytes));
    ICallLogSource* pCalls = LoadedCalls(pWipecore);
    QCOMPARE(pCalls->GetCount(), 1);
    QCOMPARE(pCalls->GetItem(0)->nDate, unsigned32);
    QCOMPARE(pCalls->GetItem(0)->nCallType, unsigned32);
    QCOMPARE(pCalls->GetItem(0)->nDuration, signed32);
    // Sums of sizes saturate: the free space never passes the capacity.
    CScriptedCallBack erase;
    // The call is marked deleted and has the row's value as its size, so erasing it adds that
    // value to the free space, which may already be at its limit.
    QCOMPARE(RunAndLast(pCalls->EraseDeleted(&erase), erase), int(eNotifyTaskSuccess));
    CScanAppInfo app;
    app.strAppID = "a";
    CScriptedCallBack uninstall;
    QCOMPARE(
        RunAndLast(Get(pWipecore, &IPhoneWipecore::GetAppManager)->Uninstall(&uninstall, &app), uninstall),
        int(eNotifyTaskSuccess));
    CScriptedCallBack wipe;
    QCOMPARE(RunAndLast(Get(pWipecore, &IPhoneWipecore::GetEraseAllData)->EraseStep4(&wipe), wipe),
             int(eNotifyEraseStep4Done));
    // Fetched again, since the earlier record does not follow the erases.
    QCOMPARE(pWipecore->GetDeviceInfo(&pInfo), 0);
    QVERIFY(pInfo->nFreeBytes <= pInfo->nTotalBytes);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::recordNumbers_sharedByHandEditAreToldApart_data()
{
    QTest::addColumn<QJsonValue>("rid");
    // Each row gives several records one value as their number: sometimes a valid one that is
    // repeated, sometimes one that cannot be a number at all. In either case the records have to
    // stay distinct.
    QTest::newRow("same number") << QJsonValue(5);
    QTest::newRow("zero") << QJsonValue(0);
    QTest::newRow("negative") << QJsonValue(-7);
    QTest::newRow("fraction") << QJsonValue(2.5);
    QTest::newRow("beyond 2^53") << QJsonValue(1e17);
    QTest::newRow("huge") << QJsonValue(1e300);
    QTest::newRow("text") << QJsonValue("5");
}

void TestDeviceLib::recordNumbers_sharedByHandEditAreToldApart()
{
    QFETCH(QJsonValue, rid);
    // Adds the row's number to a record. The parameter is a copy, so the caller's object is not
    // touched.
    const auto record = [&](QJsonObject entry) {
        entry.insert("rid", rid);
        return entry;
    };
    // Chats, their messages and calls all carry the one number.
    const auto chat = [&](const QString& recipients) {
        return record(QJsonObject{{"recipients", recipients},
                                  {"messages", QJsonArray{record(QJsonObject{{"text", recipients}})}}});
    };
    QJsonObject profile = Profile(QString("rid-") + QTest::currentDataTag());
    QJsonObject data = profile.value("data").toObject();
    data.insert("messages", QJsonArray{chat("first"), chat("second")});
    data.insert("calls", QJsonArray{record(QJsonObject{{"number", "first"}}),
                                    record(QJsonObject{{"number", "second"}})});
    profile.insert("data", data);
    IBaseDevice* pDevice = Plug(profile);
    QVERIFY(pDevice);

    ISmsSource* pSms = LoadedSms(Wipecore(pDevice));
    QCOMPARE(pSms->GetCount(), 2);
    // Different addresses for the two chats and for their messages show that equal numbers did not
    // merge them into one record.
    QVERIFY(pSms->GetItem(0) != pSms->GetItem(1));
    QVERIFY(pSms->GetItem(0)->GetItem(0) != pSms->GetItem(1)->GetItem(0));
    CScriptedCallBack eraseChat;
    // Erases the first chat and later the second call. If a number still stood for two records,
    // the erase would take the wrong one or both.
    QCOMPARE(RunAndLast(pSms->EraseSelected({pSms->GetItem(0)}, &eraseChat), eraseChat),
             int(eNotifyTaskSuccess));
    QCOMPARE(pSms->GetCount(), 1);
    QCOMPARE(pSms->GetItem(0)->GetRecipients(), std::string("second"));
    QCOMPARE(pSms->GetItem(0)->GetCount(), 1);

    ICallLogSource* pCalls = LoadedCalls(Wipecore(pDevice));
    QCOMPARE(pCalls->GetCount(), 2);
    CScriptedCallBack eraseCall;
    QCOMPARE(RunAndLast(pCalls->EraseSelected({pCalls->GetItem(1)}, &eraseCall), eraseCall),
             int(eNotifyTaskSuccess));
    QCOMPARE(pCalls->GetCount(), 1);
    QCOMPARE(pCalls->GetItem(0)->strNumber, std::string("first"));
    CSimDeviceControl::Unplug(pDevice);
}

namespace
{
// Every number a record carries, in the order the document reads (its keys sorted).
void CollectRids(const QJsonValue& value, QStringList& rids)
{
    // Walks the value to any depth. An array passes each item on, and anything that is neither
    // array nor object becomes an empty object below, which ends the recursion.
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            CollectRids(item, rids);
        return;
    }
    const QJsonObject object = value.toObject();
    // The object's own number comes before those of its members. Seventeen significant digits are
    // enough to tell any two doubles apart, so no rounding hides a difference.
    if (object.value("rid").isDouble())
        rids << QString::number(object.value("rid").toDouble(), 'g', 17);
    for (const QJsonValue& child : object)
        CollectRids(child, rids);
}
} // namespace

void TestDeviceLib::recordNumbers_keepTheFirstOfEachInDocumentOrder_data()
{
    QTest::addColumn<QByteArray>("chats");
    QTest::addColumn<QString>("rids");
    // The highest number present is 8, so new ones start at 9. The attachment repeats 5 and gets
    // 9, its first file repeats 3 and gets 10, and its second has none and gets 11. The second
    // chat repeats 7 and becomes 12, followed by 13 and 14; of the two files with 8 the first
    // keeps it and the other becomes 15.
    QTest::newRow("repeated deep in nested arrays")
        << QByteArray(R"([{"rid":3,"recipients":"a","messages":[{"rid":5,"text":"x","attachments":)"
                      R"([{"rid":5,"files":[{"rid":3,"name":"f"},{"name":"g"}]}]},{"rid":7,"text":"y"}]},)"
                      R"({"rid":7,"recipients":"b","messages":[{"rid":3,"text":"z","attachments":)"
                      R"([{"files":[{"rid":8},{"rid":8}]}]}]}])")
        << "3, 5, 9, 10, 11, 7, 12, 13, 14, 8, 15";
    // The 9 stands in the second chat but counts for the first one too: numbering starts at 10, so
    // the whole document has to be searched before the first new number is given.
    QTest::newRow("kept numbers above where new ones would start")
        << QByteArray(R"([{"recipients":"a","messages":[{"text":"x"}]},)"
                      R"({"rid":9,"recipients":"b","messages":[{"rid":2,"text":"y"},{"rid":2,"text":"z"}]}])")
        << "10, 11, 9, 2, 12";
    // An object is no valid number, so the chat gets a new one. The 12 inside it still counts for
    // the start, hence 13, while its inner 6 does not keep the message from holding 6.
    QTest::newRow("an old number holding records")
        << QByteArray(
               R"([{"rid":{"rid":6,"x":[{"rid":12}]},"recipients":"a","messages":[{"rid":6,"text":"x"}]}])")
        << "13, 6";
    // Keys are visited in sorted order, "messages" before "meta". The chat takes 6, its message 7,
    // the member keeps its 5 and the object inside it gets 8.
    QTest::newRow("records inside a record's member")
        << QByteArray(
               R"([{"recipients":"a","meta":{"rid":5,"inner":{"text":"q"}},"messages":[{"text":"x"}]}])")
        << "6, 7, 5, 8";
    // Zero and the text "5" are not accepted as numbers, and with no valid one in the document
    // counting starts at 1.
    QTest::newRow("no valid number")
        << QByteArray(R"([{"rid":0,"recipients":"a","messages":[{"text":"x"},{"rid":"5","text":"y"}]}])")
        << "1, 2, 3";
    // 4.0 and 1e2 are whole numbers in another spelling and are kept as 4 and 100. The fraction,
    // true and null are replaced by 101, 102 and 103; 250.5 is not valid, so it does not raise the
    // start either.
    QTest::newRow("numbers in every form a profile writes")
        << QByteArray(
               R"([{"rid":4.0,"recipients":"a","messages":[{"rid":250.5,"text":"x"},{"rid":1e2,"text":"y"},)"
               R"({"rid":true,"text":"z"},{"rid":null,"text":"w"}]}])")
        << "4, 101, 100, 102, 103";
    // Enough records to be numbered in runs side by side at the test's run scale, each
    // conversation of its own size.
    QJsonArray many;
    QStringList order;
    for (int c = 0; c < 60; ++c) {
        QJsonArray messages;
        order << QString();
        // Conversation c has c % 41 messages, and every fifth message has an attachment with one
        // file. Conversation 6, for instance, needs 1 + 6 + 2 * 2 = 11 numbers.
        for (int m = 0; m < c % 41; ++m) {
            QJsonObject message{{"text", "x"}};
            order << QString();
            if (m % 5 == 0) {
                message.insert("attachments", QJsonArray{QJsonObject{{"files", QJsonArray{QJsonObject{}}}}});
                // Two more places, one for the attachment and one for its file, in the order in
                // which they are numbered.
                order << QString() << QString();
            }
            messages.append(message);
        }
        many.append(QJsonObject{{"recipients", "a"}, {"messages", messages}});
    }
    // The list held one empty place for each record so far. As no record brings a number, the
    // expected ones simply run from 1 to the end.
    for (int i = 0; i < order.size(); ++i)
        order[i] = QString::number(i + 1);
    QTest::newRow("many without a number") << QJsonDocument(many).toJson() << order.join(", ");
    // Scanned in runs side by side: a number twice, far apart, is still seen twice.
    QJsonArray numbered;
    QStringList kept;
    for (int c = 0; c < 60; ++c) {
        // The chats bring 1 to 59, and the last one brings 1 again. The first keeps it, so the
        // last gets 60 and the expected list is 1 to 60.
        numbered.append(
            QJsonObject{{"rid", c < 59 ? c + 1 : 1}, {"recipients", "a"}, {"messages", QJsonArray{}}});
        kept << QString::number(c + 1);
    }
    QTest::newRow("many, the first number again last") << QJsonDocument(numbered).toJson() << kept.join(", ");
}

void TestDeviceLib::recordNumbers_keepTheFirstOfEachInDocumentOrder()
{
    QFETCH(QByteArray, chats);
    QFETCH(QString, rids);
    // Lists of dozens of records are numbered and scanned in runs side by side, as thousands are.
    CSimDeviceControl::SetSideBySideScale(1.0 / 64);
    // A failing check returns from the function early. The guard puts the scale back in that case
    // too, so the following tests are not affected.
    const auto restoreScale = qScopeGuard([] { CSimDeviceControl::SetSideBySideScale(1); });
    QJsonObject profile = Profile(QString("order-") + QTest::currentDataTag());
    // The only records, so that the new numbers start at one; as written, so that each number
    // keeps its form ("4.0" stays a double).
    profile.remove("data");
    // In the compact form the last byte is the closing brace, with no line feed after it, so
    // chop(1) removes just that. The text added next brings the data and closes both objects
    // again.
    QByteArray text = QJsonDocument(profile).toJson(QJsonDocument::Compact);
    text.chop(1);
    text += R"(,"data":{"messages":)" + chats + "}}";
    std::string error;
    IBaseDevice* pDevice = CSimDeviceControl::PlugJson(text.toStdString(), &error);
    QVERIFY2(pDevice, error.c_str());
    QVERIFY(LoadedSms(Wipecore(pDevice)));
    QStringList numbers;
    // The snapshot shows the numbers as the device now holds them, after plugging and loading.
    CollectRids(Snapshot(pDevice).value("data").toObject().value("messages"), numbers);
    QCOMPARE(numbers.join(", "), rids);
    CSimDeviceControl::Unplug(pDevice);
}

namespace
{
// Four conversations of two messages each; the texts are what the device counts as their bytes.
QJsonArray FourConversations()
{
    QJsonArray chats;
    // Both messages of a conversation have texts of known length: "from +15550101" has 14 bytes
    // and the one with " again" 20, so a whole conversation frees 34. The second message is the
    // deleted one.
    for (const char* recipients : {"+15550101", "+15550102", "+15550103", "+15550104"}) {
        const QString text = QString("from ") + recipients;
        chats.append(QJsonObject{
            {"recipients", recipients},
            {"messages",
             QJsonArray{QJsonObject{{"text", text}, {"date", 700000000}},
                        QJsonObject{{"text", text + " again"}, {"date", 700000100}, {"deleted", true}}}}});
    }
    return chats;
}

// A device of those four conversations, plugged from a profile file at the path.
IBaseDevice* PlugFourConversations(const QString& path, const QString& strKey)
{
    // Replaces the one conversation of the basic profile by the four. The device has a file behind
    // it, so an erase is saved and can be read back.
    QJsonObject profile = Profile(strKey);
    QJsonObject data = profile.value("data").toObject();
    data.insert("messages", FourConversations());
    profile.insert("data", data);
    return PlugAsFile(path, profile);
}

// Each conversation as "recipients: rid" with its messages' "text: rid", in order.
QStringList ConversationsWithNumbers(const QJsonArray& chats)
{
    // Works on plain JSON, so the same lines can be made from a snapshot and from the saved file
    // and then be compared.
    QStringList lines;
    for (const QJsonValue& chat : chats) {
        QString line = chat.toObject().value("recipients").toString();
        line += ": " + QString::number(chat.toObject().value("rid").toDouble());
        for (const QJsonValue& message : chat.toObject().value("messages").toArray())
            line += ", " + message.toObject().value("text").toString() + ": " +
                    QString::number(message.toObject().value("rid").toDouble());
        lines << line;
    }
    return lines;
}

QStringList LiveConversations(ISmsSource* pSms)
{
    // The same conversations as the live interface shows them. The numbers are missing because the
    // interface does not give them in these calls.
    QStringList lines;
    for (int i = 0; i < pSms->GetCount(); ++i) {
        ISmsThread* pThread = pSms->GetItem(i);
        QString line = QString::fromStdString(pThread->GetRecipients());
        for (int j = 0; j < pThread->GetCount(); ++j)
            line += ", " + QString::fromStdString(pThread->GetItem(j)->GetText());
        lines << line;
    }
    return lines;
}
} // namespace

void TestDeviceLib::eraseSelected_savedProfileKeepsTheRestWithTheirNumbers_data()
{
    // Ticked conversations go whole; with deletedOnly, every conversation loses its deleted
    // messages instead.
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("deletedOnly");
    QTest::newRow("one of four") << QStringList{"+15550102"} << false;
    QTest::newRow("three of four") << QStringList{"+15550101", "+15550103", "+15550104"} << false;
    QTest::newRow("every one") << QStringList{"+15550101", "+15550102", "+15550103", "+15550104"} << false;
    QTest::newRow("deleted messages") << QStringList() << true;
}

void TestDeviceLib::eraseSelected_savedProfileKeepsTheRestWithTheirNumbers()
{
    QFETCH(QStringList, ticked);
    QFETCH(bool, deletedOnly);
    QTemporaryDir dir;
    const QString path = dir.path() + "/phone.json";
    IBaseDevice* pDevice = PlugFourConversations(path, QString("erase-file-") + QTest::currentDataTag());
    QVERIFY(pDevice);
    ISmsSource* pSms = LoadedSms(Wipecore(pDevice));
    QVERIFY(pSms);
    QCOMPARE(pSms->GetCount(), 4);
    // What the device held before, numbered, and what the erase should leave of it.
    const QJsonObject before = Snapshot(pDevice);
    const QJsonArray chats = before.value("data").toObject().value("messages").toArray();
    QStringList kept;
    QStringList keptLive;
    qint64 nErasedBytes = 0;
    std::vector<ISmsThread*> chosen;
    for (int i = 0; i < chats.size(); ++i) {
        QJsonObject chat = chats.at(i).toObject();
        const QString recipients = chat.value("recipients").toString();
        // Here no conversation goes away. Each loses its deleted message, whose 20 bytes of text
        // are counted, 80 for the four.
        if (deletedOnly) {
            QJsonArray left;
            for (const QJsonValue& message : chat.value("messages").toArray()) {
                if (message.toObject().value("deleted").toBool())
                    nErasedBytes += message.toObject().value("text").toString().toUtf8().size();
                else
                    left.append(message);
            }
            chat.insert("messages", left);
            kept << ConversationsWithNumbers({chat});
            // One message is left in each conversation, so the first entry is the whole remainder.
            keptLive << recipients + ", " + left.at(0).toObject().value("text").toString();
            continue;
        }
        if (!ticked.contains(recipients)) {
            kept << ConversationsWithNumbers({chat});
            keptLive << LiveConversations(pSms).at(i);
            continue;
        }
        // The live list has the same order as the document, which allows one index for both. The
        // pointers are collected before the erase and are the records the device itself gave out.
        chosen.push_back(pSms->GetItem(i));
        for (const QJsonValue& message : chat.value("messages").toArray())
            nErasedBytes += message.toObject().value("text").toString().toUtf8().size();
    }
    // Numbered in document order when plugged.
    QCOMPARE(ConversationsWithNumbers(chats).first(),
             QString("+15550101: 1, from +15550101: 2, from +15550101 again: 3"));
    QCOMPARE(ConversationsWithNumbers(chats).last(),
             QString("+15550104: 10, from +15550104: 11, from +15550104 again: 12"));

    CScriptedCallBack erase;
    QCOMPARE(
        RunAndLast(deletedOnly ? pSms->EraseDeleted(&erase) : pSms->EraseSelected(chosen, &erase), erase),
        int(eNotifyTaskSuccess));
    // The live records follow the erase at once.
    QCOMPARE(LiveConversations(pSms), keptLive);

    // The file, read as a user's copy would be: the ticked conversations are gone, the others
    // are there with the numbers they had, and the freed bytes are back.
    const QJsonObject saved = QJsonDocument::fromJson(Contents(path)).object();
    QCOMPARE(ConversationsWithNumbers(saved.value("data").toObject().value("messages").toArray()), kept);
    // The erased texts are added to the free space: 34 bytes for one conversation, 102 for three
    // and 136 for all four.
    QCOMPARE(saved.value("capacity").toObject().value("freeBytes").toDouble(),
             before.value("capacity").toObject().value("freeBytes").toDouble() + double(nErasedBytes));
    QCOMPARE(DataCount(saved, "contacts"), 1);

    // Unplugged, it keeps none of its records in memory; plugged again from its file, the
    // device shows the same data.
    CSimDeviceControl::Unplug(pDevice);
    // The identity stays with the handle after the unplug, so the device can be recognised, while
    // its records have to come from the file again.
    const QJsonObject gone = Snapshot(pDevice);
    QVERIFY(!gone.contains("data"));
    QCOMPARE(gone.value("identity"), before.value("identity"));
    QCOMPARE(CSimDeviceControl::PlugFile(path.toStdString()), pDevice);
    QCOMPARE(LiveConversations(LoadedSms(Wipecore(pDevice))), keptLive);
    // The numbers have survived the way through the file too: the gaps left by the erase are not
    // filled by numbering anew.
    QCOMPARE(ConversationsWithNumbers(Snapshot(pDevice).value("data").toObject().value("messages").toArray()),
             kept);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::profile_notStrictJsonIsRefusedWithItsPosition_data()
{
    // The text stands as the value of one more key of a working profile.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("valid");
    // Names each row by what is wrong with the value. The rows made with the other helper are
    // valid neighbours of these, to show that strict reading does not refuse too much.
    const auto refused = [](const char* tag, const QByteArray& value) {
        QTest::newRow(tag) << value << false;
    };
    const auto loaded = [](const char* tag, const QByteArray& value) { QTest::newRow(tag) << value << true; };
    refused("fraction without digits", "-2.");
    refused("fraction without integer", ".2e-3");
    refused("exponent without digits", "1e");
    refused("exponent sign only", "1e+");
    refused("leading zero", "012");
    refused("plus sign", "+1");
    refused("minus alone", "-");
    refused("hexadecimal", "0x1F");
    refused("not a number", "NaN");
    refused("infinity", "-Infinity");
    refused("unknown escape", "\"\\a\"");
    refused("hexadecimal escape", "\"\\x41\"");
    refused("short unicode escape", "\"\\u12\"");
    refused("raw tab in string", "\"a\tb\"");
    refused("raw line feed in string", "\"a\nb\"");
    // The length is given because the text contains a zero byte, at which the constructor without
    // a length would stop.
    refused("raw NUL in string", QByteArray("\"a\0b\"", 5));
    refused("single quotes", "'a'");
    refused("trailing comma in array", "[1,]");
    refused("trailing comma in object", "{\"a\":1,}");
    refused("missing value", "[,1]");
    refused("name without quotes", "{a:1}");
    refused("missing colon", "{\"a\" 1}");
    refused("cut word", "tru");
    refused("capital word", "True");
    refused("comment", "/* no */ 1");
    // These four are broken at byte level. Inside a string they would look like ordinary text to a
    // reader that does not check the encoding.
    refused("invalid UTF-8", "\"\xC3\x28\"");
    refused("overlong UTF-8", "\"\xC0\xAF\"");
    refused("encoded surrogate", "\"\xED\xA0\x80\"");
    refused("cut UTF-8", "\"\xE2\x82\"");
    refused("unclosed string", "\"abc");
    loaded("negative zero", "-0");
    loaded("exponents", "[1E+2, 0.5e-3, -12.25e0]");
    loaded("escapes", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\"");
    loaded("UTF-8 text", "\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"");
    loaded("empty containers", "[{}, [], {\"\": []}]");
    loaded("words", "[true, false, null]");
    loaded("blanks everywhere", " \t\r\n[ 1 ,\n\t2 ] \r\n");
    // Two hundred arrays inside each other must still load, so a limit on the depth may not lie
    // below that.
    loaded("deep nesting", QByteArray(200, '[') + QByteArray(200, ']'));
}

void TestDeviceLib::profile_notStrictJsonIsRefusedWithItsPosition()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, valid);
    QJsonObject profile = Profile("strict-" + QString::fromLatin1(QTest::currentDataTag()));
    // A placeholder that is valid JSON and occurs once. With its quotes it takes four bytes in the
    // written text, which are then replaced by the row's value.
    profile.insert("extra", "@@");
    QByteArray text = QJsonDocument(profile).toJson();
    const int nAt = text.indexOf("\"@@\"");
    text.replace(nAt, 4, value);
    QTemporaryDir dir;
    const QString path = dir.filePath("strict.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();

    std::string error;
    IBaseDevice* pDevice = CSimDeviceControl::PlugFile(path.toStdString(), &error);
    // Valid rows must plug and the others must not. The error text is examined only for the
    // refused ones.
    QCOMPARE(pDevice != nullptr, valid);
    if (valid) {
        QVERIFY(CSimDeviceControl::Unplug(pDevice));
        return;
    }
    // The fault lies inside the value (or at its end, where something is missing).
    const QRegularExpressionMatch match =
        QRegularExpression("at offset (\\d+)").match(QString::fromStdString(error));
    QVERIFY2(match.hasMatch(), error.c_str());
    const int nOffset = match.captured(1).toInt();
    // A fault may be noticed just after the value. With the unclosed string of four bytes, the
    // comma behind it still counts as text and the line feed at nAt + 5 is the first thing not
    // allowed, which lies within the two bytes of tolerance.
    QVERIFY2(nOffset >= nAt && nOffset <= nAt + value.size() + 2, error.c_str());
}

void TestDeviceLib::eraseSelected_addressesOfNoRecordEraseNothing_data()
{
    // Where the address lies, relative to the second chat the device handed out.
    QTest::addColumn<int>("offset");
    // Selects what the address points to: the second chat, shifted by the offset, or the first
    // message of that chat.
    QTest::addColumn<bool>("message");
    QTest::newRow("inside the chat") << 1 << false;
    QTest::newRow("at a member of the chat") << 8 << false;
    QTest::newRow("just before the chat") << -8 << false;
    QTest::newRow("a message of the chat") << 0 << true;
}

void TestDeviceLib::eraseSelected_addressesOfNoRecordEraseNothing()
{
    QFETCH(int, offset);
    QFETCH(bool, message);
    QJsonObject profile = Profile(QString("no-record-") + QTest::currentDataTag());
    QJsonObject data = profile.value("data").toObject();
    QJsonArray chats;
    // The chat aimed at has a neighbour on each side, so an address that is taken for the nearest
    // record would show as a loss too.
    for (const char* recipients : {"first", "second", "third"})
        chats.append(QJsonObject{{"recipients", recipients},
                                 {"messages", QJsonArray{QJsonObject{{"text", recipients}}}}});
    data.insert("messages", chats);
    profile.insert("data", data);
    IBaseDevice* pDevice = Plug(profile);
    QVERIFY(pDevice);
    ISmsSource* pSms = LoadedSms(Wipecore(pDevice));
    QCOMPARE(pSms->GetCount(), 3);
    const QJsonArray before = Snapshot(pDevice).value("data").toObject().value("messages").toArray();

    // The library compares the address with the records it made and never reads through it.
    char* pAt = message ? reinterpret_cast<char*>(pSms->GetItem(1)->GetItem(0))
                        : reinterpret_cast<char*>(pSms->GetItem(1));
    CScriptedCallBack erase;
    // How the job ends is left open, and RunAndLast() also copes with getting no job. What counts
    // is that the data is unchanged.
    RunAndLast(pSms->EraseSelected({reinterpret_cast<ISmsThread*>(pAt + offset)}, &erase), erase);
    QCOMPARE(Snapshot(pDevice).value("data").toObject().value("messages").toArray(), before);
    QCOMPARE(LoadedSms(Wipecore(pDevice))->GetCount(), 3);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::eraseSelected_stopOrUnplugAtItsStartKeepsTheData_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::newRow("stop") << false;
    QTest::newRow("unplug") << true;
}

void TestDeviceLib::eraseSelected_stopOrUnplugAtItsStartKeepsTheData()
{
    QFETCH(bool, unplug);
    QTemporaryDir dir;
    const QString path = dir.path() + "/phone.json";
    IBaseDevice* pDevice = PlugFourConversations(path, QString("erase-start-") + QTest::currentDataTag());
    QVERIFY(pDevice);
    ISmsSource* pSms = LoadedSms(Wipecore(pDevice));
    QCOMPARE(pSms->GetCount(), 4);
    // The bytes before the erase. Since the file is compared as a whole, not even a rewrite with
    // the same content is accepted.
    const QByteArray saved = Contents(path);
    // Answered on the first progress note, before the erase changes anything.
    CScriptedCallBack erase([&](const CScriptedCallBack::Note& note, int) {
        if (note.nType != eNotifyTaskProgress)
            return int(eStateContinue);
        // One row stops the job by its answer. The other unplugs the device and answers
        // "continue", so there the unplug alone has to end the erase.
        if (!unplug)
            return int(eStateStop);
        CSimDeviceControl::Unplug(pDevice);
        // The return values are cast to int because the return type of the lambda is deduced, and
        // all its returns must have the same type.
        return int(eStateContinue);
    });
    RunAndLast(pSms->EraseSelected({pSms->GetItem(1)}, &erase), erase);
    QVERIFY(erase.Last().nType != eNotifyTaskSuccess);
    QCOMPARE(Contents(path), saved);
    // After the stop the device is still plugged. After the unplug it has to come back from its
    // file before its messages can be counted.
    if (unplug)
        QCOMPARE(CSimDeviceControl::PlugFile(path.toStdString()), pDevice);
    QCOMPARE(LoadedSms(Wipecore(pDevice))->GetCount(), 4);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::load_unpluggedAtItsStartLosesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/phone.json";
    IBaseDevice* pDevice = PlugFourConversations(path, "load-unplug");
    QVERIFY(pDevice);
    const QByteArray saved = Contents(path);
    CSimFault fault;
    // Loading is a job of its own for faults, named by the kind and "Load". No percentage is set,
    // so the default decides, and the device leaves before any message is read.
    fault.strJob = "messages:Load";
    fault.nAction = CSimFault::eUnplug;
    CSimDeviceControl::InjectFault(pDevice, fault);
    // The device leaves as its messages are read: it reads none, holds none, and its file stays.
    QCOMPARE(LoadedSms(Wipecore(pDevice))->GetCount(), 0);
    QVERIFY(!CSimDeviceControl::IsPlugged(pDevice));
    QVERIFY(!Snapshot(pDevice).contains("data"));
    QCOMPARE(Contents(path), saved);
    // Plugged again, it shows every conversation.
    QCOMPARE(CSimDeviceControl::PlugFile(path.toStdString()), pDevice);
    QCOMPARE(LoadedSms(Wipecore(pDevice))->GetCount(), 4);
    CSimDeviceControl::Unplug(pDevice);
}

void TestDeviceLib::records_builtSideBySideAsByOneThread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("messages") << "messages";
    QTest::newRow("photos") << "photos";
    QTest::newRow("calls") << "calls";
}

void TestDeviceLib::records_builtSideBySideAsByOneThread()
{
    QFETCH(QString, kind);
    QJsonObject profile = Profile("side-by-side-" + kind);
    QJsonObject data = profile.value("data").toObject();
    data.insert("messages", MixedConversations());
    data.insert("photos", MixedPhotos());
    data.insert("calls", MixedCalls());
    profile.insert("data", data);
    IBaseDevice* pDevice = Plug(profile);
    QVERIFY(pDevice);
    // Read at the normal scale, at which lists this short are not divided. The dump contains the
    // address of each record, and with it the identity.
    const QStringList byOneThread = LoadedRecords(pDevice, kind);
    // Makes sure that there is something to compare, since two empty dumps would be equal as well.
    QVERIFY(byOneThread.size() >= 24);
    // Unplugging drops the records' data, so the second pass has to build them anew and cannot
    // just return what is already there.
    CSimDeviceControl::Unplug(pDevice);

    // Plugged again, its lists numbered, and read where a kind does so, side by side as long
    // lists are: the same records under the same numbers, made in the same places.
    CSimDeviceControl::SetSideBySideScale(1.0 / 512);
    const auto restoreScale = qScopeGuard([] { CSimDeviceControl::SetSideBySideScale(1); });
    QCOMPARE(Plug(profile), pDevice);
    // Equal dumps mean the same order, the same contents and the same addresses, so neither the
    // division into runs nor the replug is visible from outside.
    QCOMPARE(LoadedRecords(pDevice, kind), byOneThread);
    CSimDeviceControl::Unplug(pDevice);
}

// No display is needed, as the tests use Qt's core classes and event loop only.
QTEST_GUILESS_MAIN(TestDeviceLib)
#include "tst_devicelib.moc"
