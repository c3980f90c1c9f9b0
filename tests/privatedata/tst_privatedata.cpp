// The private-data kinds end to end: the loaders read a simulated device into the result store
// in both erase modes, the erase tasks choose the device job of each kind and type, and the
// device really changes, so the next load (also from the saved profile) shows the erase.

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "IBaseDevice.h"
#include "IPhoneWipecore.h"
#include "IPrivateDataManager.h"
#include "ISmsSource.h"
#include "IWechatSource.h"
#include "brdriver.h"

#include "CDeviceRecordGate.h"

#include "LoaderRuns.h"

#include "GlobalData.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "CtrlEraseDataCallback.h"
#include "TaskCallback.h"

#include "EngineStarter.h"
#include "MessageRecorder.h"
#include "SimDeviceFixture.h"
#include "StoreLoader.h"
#include "WaitUntil.h"

namespace
{
// Hot-plug waits share the limit of kWaitUntilMs, so raising that constant for a slow machine
// lengthens them as well.
constexpr int kWaitMs = kWaitUntilMs;

// Counts every open, read, write and creation in one folder while it lives.
class CFolderTouches
{
public:
    // The descriptor is non-blocking because Count() reads until nothing is left; a blocking one
    // would hang there once the queue is empty. IN_CLOEXEC keeps it out of programs started from
    // this process.
    explicit CFolderTouches(const QString& strFolder) : m_nFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The watch covers the folder and its direct entries, not subfolders. A file reached
        // through a link elsewhere still counts, since the event belongs to the folder where the
        // file really lies. Merely asking for a file's attributes raises none of the four events,
        // so resolving a path into the folder is not counted. If inotify_init1 failed, m_nFd is -1
        // and this call fails too, leaving m_nWatch at -1.
        m_nWatch = inotify_add_watch(m_nFd, QFile::encodeName(strFolder).constData(),
                                     IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE);
    }
    // Closing the descriptor also removes its watch, so no inotify_rm_watch is needed.
    ~CFolderTouches() { ::close(m_nFd); }
    // Has to be verified before a zero from Count() means anything: without a working watch the
    // count is zero whatever happened in the folder.
    bool IsWatching() const { return m_nFd >= 0 && m_nWatch >= 0; }
    // Empties the kernel's queue, so each call returns only the events since the previous one,
    // although the method is const. The kernel may merge identical events that follow each other,
    // which makes the result a lower bound; a comparison with zero stays exact.
    int Count() const
    {
        // The bytes are read as inotify_event structures, hence the alignment. The size must hold
        // at least one event with the longest file name, because read() fails instead of handing
        // out part of an event.
        alignas(inotify_event) char buffer[4096];
        int nEvents = 0;
        ssize_t nRead = 0;
        // Ends at the first read that yields nothing: on the non-blocking descriptor an empty
        // queue gives -1, not a wait.
        while ((nRead = ::read(m_nFd, buffer, sizeof(buffer))) > 0) {
            // Events differ in length: a fixed header, then len bytes for the name with its
            // padding. An event on the folder itself has no name, so len is 0 and the step is the
            // header alone; stepping by a fixed size would lose the place after the first named
            // event.
            for (char* p = buffer; p < buffer + nRead; p += sizeof(inotify_event) + ((inotify_event*)p)->len)
                ++nEvents;
        }
        return nEvents;
    }

private:
    int m_nFd;
    int m_nWatch = -1;
};

// Builds a profile from the shared fixture and changes nothing but identity.deviceKey, so tests
// can plug the same records as different devices, or as the same device when they reuse the
// returned object.
QJsonObject Fixture(const QString& key)
{
    QFile file(QStringLiteral(PRIVATE_FIXTURE_PATH));
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // toObject() returns a copy. The changed identity has to be inserted into the root again, or
    // the root would keep the fixture's key.
    QJsonObject identity = root.value("identity").toObject();
    identity.insert("deviceKey", key);
    root.insert("identity", identity);
    return root;
}

// The device's records as they are now, not as the store last loaded them. Tests compare two of
// these to prove that an erase changed the device or left it alone.
QJsonObject SnapshotData(IBaseDevice* device)
{
    return SimDeviceFixture::Snapshot(device).value("data").toObject();
}

// The device's own conversations, as the library hands them out.
ISmsSource* SmsSourceOf(IBaseDevice* device)
{
    // Walks from the device to its wipecore, then the private-data manager, then the message
    // source, and goes on only while the calls return 0; otherwise the result stays null. The
    // replug test also calls this with a device it has just unplugged and uses the result at once,
    // so the chain has to work in that state too.
    IPhoneWipecore* wipecore = nullptr;
    IPrivateDataManager* manager = nullptr;
    ISmsSource* source = nullptr;
    if (GetiOSWipecoreDevice(&wipecore, device) == 0 && wipecore->GetPrivateDataManager(&manager) == 0) {
        manager->GetSmsSource(&source);
    }
    return source;
}

// JSON numbers are doubles, which hold whole numbers exactly up to 2 to the power of 53. Byte
// counts of a phone lie far below that, so tests may compare two results for equality.
double FreeBytes(IBaseDevice* device)
{
    return SimDeviceFixture::Snapshot(device).value("capacity").toObject().value("freeBytes").toDouble();
}

// The jobs the device created whose name starts with the prefix, in order.
QStringList CreatedJobs(const QString& prefix)
{
    // Leaves out the load jobs, so that what remains after a test's erase posts are the jobs those
    // posts caused. An empty prefix lets the jobs of all kinds through.
    QStringList names;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        const QString name = QString::fromStdString(entry.strJob);
        // Both endings are needed: a name ending in ":LoadAccount" does not end in ":Load" and
        // would otherwise be listed among the erase jobs.
        if (entry.nKind == CSimLogEntry::eJobCreated && name.startsWith(prefix) && !name.endsWith(":Load") &&
            !name.endsWith(":LoadAccount")) {
            names << name;
        }
    }
    return names;
}

// Adds the comparison itself, which is 1 for a notification and 0 for another log entry, over the
// entries SimDeviceFixture::LogOf returns for the job.
int Notifications(const QString& job)
{
    int count = 0;
    for (const CSimLogEntry& entry : SimDeviceFixture::LogOf(job.toStdString())) {
        count += entry.nKind == CSimLogEntry::eNotified;
    }
    return count;
}

// Works for any record type with an nID and keeps the list's order. The ids are copied out, so the
// vector stays usable after a reload has replaced the store's records; whether the ids still name
// something on the device is another matter.
template <typename T> std::vector<unsigned long long> IdsOf(const QList<T>& records)
{
    std::vector<unsigned long long> ids;
    for (const T& record : records) {
        ids.push_back(record.nID);
    }
    return ids;
}

// Every field of the loaded conversations and message attachments, one line per record.
QStringList MessageStoreText()
{
    // Turns the message part of the store into text, so that two loads can be compared with one
    // QCOMPARE and a difference shows up as a readable line. Conversations, messages and
    // attachments appear in store order, which makes the order part of the comparison.
    const CGlobalData* store = CGlobalData::GetInstance();
    QStringList lines;
    for (const SMS_SESSION& session : store->m_obLSmsSession) {
        lines << QStringLiteral("session %1 %2 %3 %4")
                     .arg(session.nID)
                     .arg(session.strNumbers, session.strNames)
                     .arg(session.bIsChecked);
        for (const SMS_MESSAGE& message : session.obLMessages) {
            QStringList attachments;
            for (const STSmsMessageAttachmentInfo& attachment : message.obLAttachments)
                attachments << attachment.strAttachText + '=' + attachment.strFilePath;
            // isNull() has a place of its own because Qt treats a null and an empty QString as
            // equal, and both would print as nothing. Without it a loader that turned one into the
            // other would go unnoticed.
            lines << QStringLiteral("  %1|%2|%3|%4|%5|%6|%7")
                         .arg(message.strText, message.strDate)
                         .arg(message.nDate)
                         .arg(message.bIsSend)
                         .arg(message.bIsDeleted)
                         .arg(message.strText.isNull())
                         .arg(attachments.join(';'));
        }
    }
    // The attachment list is kept apart from the attachments inside the messages, so it is
    // compared apart; a loader could fill one correctly and the other in the wrong order.
    for (const STSmsAccessoryInfo& attachment : store->m_obLSmsAccessory)
        lines << QStringLiteral("attachment %1 %2 %3 %4 %5")
                     .arg(attachment.nID)
                     .arg(attachment.strFilePath, attachment.strDetailText, attachment.strDate)
                     .arg(attachment.nDate);
    return lines;
}

// Every field of the loaded photos and videos, one line per record, in the store's order.
QStringList PhotoStoreText()
{
    QStringList lines;
    // A photo adds two entries to the list: one with nine fields, then one with its remaining
    // texts. Keep this in mind when matching an entry's position to a photo's place in the store.
    for (const PHOTO_INFO& photo : CGlobalData::GetInstance()->m_obLPhotoInfo)
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(photo.nID)
                     .arg(photo.strPath, photo.strName)
                     .arg(photo.nSize)
                     .arg(photo.bIsDeleted)
                     .arg(photo.bIsChecked)
                     .arg(photo.nDate)
                     .arg(photo.nDateKey)
                     .arg(photo.nKind)
              << photo.strDate + '|' + photo.strInfo + '|' + photo.strFilePath + '|' + photo.strExtra;
    return lines;
}

// Every field of the loaded calls, one line per record, in the store's order.
QStringList CallStoreText()
{
    // The date is included both as the number and as the shown text. The number does not depend on
    // the time zone, the text does, so the text is what can reveal a thread that still formats in
    // the previous zone.
    QStringList lines;
    for (const CALL_LOG_SESSION& call : CGlobalData::GetInstance()->m_obLCallLogSession)
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(call.nID)
                     .arg(call.strNumber, call.strName, call.strDate)
                     .arg(call.nDate)
                     .arg(call.strDuration)
                     .arg(call.nCallType)
                     .arg(call.bIsDeleted)
                     .arg(call.bIsChecked);
    return lines;
}
} // namespace

// Counts every load and erase signal of the engine as the GUI thread receives it.
class CSignalCounter : public QObject
{
    Q_OBJECT

public:
    // Finds the signals at run time through the callback's meta-object and connects them to the
    // one slot Count(). A new signal without parameters whose name starts with signalLoad or
    // signalErase is therefore counted without a change here.
    CSignalCounter()
    {
        const QMetaObject* meta = CTaskCallback::GetInstance()->metaObject();
        // The lookup needs the exact signature "Count()" and finds only methods declared as slots.
        // After renaming the slot the index would be -1 and nothing would be connected.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("Count()"));
        // Starting at methodOffset() skips what the callback inherits, such as the signals of
        // QObject.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            const QByteArray name = method.name();
            if (method.methodType() == QMetaMethod::Signal && method.parameterCount() == 0 &&
                (name.startsWith("signalLoad") || name.startsWith("signalErase"))) {
                // The queued connection makes Count() run on the thread this object lives in, when
                // its event loop gets to it. The map thus needs no lock, but the counts only move
                // while that thread processes events, so a test has to wait for a count instead of
                // reading it right after a post.
                connect(CTaskCallback::GetInstance(), method, this, slot, Qt::QueuedConnection);
            }
        }
    }

    // Gives 0 for a signal that has not arrived and equally for a misspelled name, so a check for
    // 0 depends on the name being written exactly as the engine declares it.
    int Of(const char* signal) const { return m_mapCounts.value(signal); }
    // Forgets what was counted but not what is still queued: a signal delivered later counts from
    // zero again. Tasks should be finished before this is called.
    void Clear() { m_mapCounts.clear(); }
    QMap<QByteArray, int> Counts() const { return m_mapCounts; }

public slots:
    void Count()
    {
        // senderSignalIndex() is meaningful only while a signal is calling the slot, so Count()
        // cannot be called directly. The index leads back to the signal's name; the first arrival
        // creates an entry of 0 and raises it to 1.
        ++m_mapCounts[CTaskCallback::GetInstance()->metaObject()->method(senderSignalIndex()).name()];
    }

private:
    QMap<QByteArray, int> m_mapCounts;
};

// Qt Test runs the private slots in the order of their declaration, a slot with a _data partner
// once per row, and cleanup() after each of these runs. The controller, the store, the job log and
// the signal counts are shared by the whole process, so a test plugs its own device and cleanup()
// takes the shared state back.
class TestPrivateData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void load_fillsEveryKindAsTheDeviceHoldsIt();
    void messages_newestFirstWithTiesInDeviceOrder_data();
    void messages_newestFirstWithTiesInDeviceOrder();
    void loaders_sideBySideAsOnTheWorkerAlone_data();
    void loaders_sideBySideAsOnTheWorkerAlone();
    void messengers_keepOnlyTheMessagesOfTheMode_data();
    void messengers_keepOnlyTheMessagesOfTheMode();
    void loadSignals_arriveOncePerScan_data();
    void loadSignals_arriveOncePerScan();
    void missingSource_reportsEmptyExceptLineAndWeChat();
    void missingLoadJob_reportsTheKindEmpty_data();
    void missingLoadJob_reportsTheKindEmpty();
    void cancelInALoop_sendsNoSignal();
    void cancelDuringTheLoad_stopsAtTheKindsCancelPoint_data();
    void cancelDuringTheLoad_stopsAtTheKindsCancelPoint();
    void eraseJob_followsTheKindAndType_data();
    void eraseJob_followsTheKindAndType();
    void eraseJob_logsItsTaskAndCallbackNames();
    void wechatErase_signalsOnceOverItsAccounts();
    void erase_showsInTheNextLoadAndAfterAReplug();
    void replug_showsTheSameRecordsUnderTheSameIds();
    void unplug_freesTheRecordsOnceTheReadersInsideTheGateLeft();
    void deletedErase_removesOnlyDeletedRecordsAndFreesAppData();
    void staleOrZeroIds_eraseNothing();
    void copiesTakenBeforeAReload_stayReadable();
    void mediaEntries_resolveOnlyInsideTheMediaFolder_data();
    void mediaEntries_resolveOnlyInsideTheMediaFolder();
    void mediaEntries_sharedByRecords_resolveForEachAndAnewEachLoad();
    void mediaEntries_refusedWarnOncePerScan();
    void demoProfile_showsEveryKindInBothModes_data();
    void demoProfile_showsEveryKindInBothModes();

private:
    IBaseDevice* Plug(const QJsonObject& profile, const QString& file = QString());
    void Unplug(IBaseDevice* device);
    // Runs a task behind everything posted so far and waits for it.
    bool Settle();
    // Counts up before use, giving "private-1", "private-2" and so on. The number is not reset
    // between tests, so no two calls in one run return the same key.
    QString NextKey() { return QStringLiteral("private-%1").arg(++m_nDevices); }

    // Set in initTestCase() and used by the tests that follow, with its counts cleared after each
    // of them. Tests that load twice must compare with an earlier count or expect the sum.
    CSignalCounter* m_pCounter = nullptr;
    // The devices cleanup() still has to unplug. A test that plugs a device without Plug() must
    // add it here itself.
    std::vector<IBaseDevice*> m_obLPlugged;
    int m_nDevices = 0;
};

// The load signals expected from one scan of every kind, one per kind.
// loadSignals_arriveOncePerScan goes through this list, so a signal missing from it would not be
// checked there.
const char* const kLoadSignals[] = {
    "signalLoadSMSData",           "signalLoadCallLogData",      "signalLoadNoteData",
    "signalLoadSafariHistoryData", "signalLoadSafariCookieData", "signalLoadSafariCacheData",
    "signalLoadPhotoAndVideoData", "signalLoadWhatsAppData",     "signalLoadWeChatData",
    "signalLoadViberData",         "signalLoadLineData",         "signalLoadKikData",
    "signalLoadCallendarData",     "signalLoadBookMarkData",     "signalLoadVoiceMemosData"};

void TestPrivateData::initTestCase()
{
    // The expected dates are written as UTC text, so the zone is fixed first, and tzset() makes
    // the C library take the new value. Doing this before the engine starts also keeps the
    // environment from changing under its threads.
    qputenv("TZ", "UTC");
    tzset();
    SimDeviceFixture::SetUpSimulation();
    // Created before the engine starts, so no early signal is missed, and on the test thread,
    // which makes that the thread where the counting happens.
    m_pCounter = new CSignalCounter;
    EngineStarter::Start(this);
}

void TestPrivateData::cleanup()
{
    for (IBaseDevice* device : m_obLPlugged) {
        Unplug(device);
    }
    m_obLPlugged.clear();
    // The job log and the counts outlive a test. They are emptied after the unplugging, so that
    // whatever the removal itself adds does not reach the next test either.
    CSimDeviceControl::ClearJobLog();
    m_pCounter->Clear();
}

// Plugs a profile and waits until the engine lists the device, so a test can post tasks as soon as
// this returns. With a file name the profile is written there and the device is plugged from that
// file, which gives it a saved profile to be plugged from again. The result is null if no device
// was made or if it did not reach the list in time.
IBaseDevice* TestPrivateData::Plug(const QJsonObject& profile, const QString& file)
{
    IBaseDevice* device = nullptr;
    if (file.isEmpty()) {
        device = SimDeviceFixture::PlugProfile(profile);
    } else {
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QJsonDocument(profile).toJson());
        }
        // The file object lives until the end of this block, so without the explicit close
        // PlugFile could read a file whose last bytes are still in the buffer.
        out.close();
        device = CSimDeviceControl::PlugFile(file.toStdString());
    }
    if (!device) {
        return nullptr;
    }
    // Recorded before the wait, so a device that is plugged but does not appear in the list is
    // still unplugged by cleanup().
    m_obLPlugged.push_back(device);
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    // The engine learns of the device on its own threads, hence the wait. Looking at place 0
    // assumes one device at a time: with an older device still in the list, the new one would not
    // be found there.
    return WaitUntil([&] { return list->GetDeviceFromList(0).pIBaseDevice == device; }) ? device : nullptr;
}

// The counterpart of Plug(): it returns after the simulation has finished the removal and the
// engine's list is empty again, or when the waits run out. Only then can the next Plug() expect
// its device at place 0.
void TestPrivateData::Unplug(IBaseDevice* device)
{
    // Faults go first, so that one a test injected and did not use up cannot interfere with the
    // removal.
    CSimDeviceControl::ClearFaults(device);
    CSimDeviceControl::Unplug(device);
    CSimDeviceControl::WaitForHotPlugIdle(kWaitMs);
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    // An empty list shows as a null device at place 0. This wait is separate from the one for the
    // hot-plug events because the list is the engine's own view of them.
    WaitUntil([&] { return list->GetDeviceFromList(0).pIBaseDevice == nullptr; });
    // Does nothing if the device is not in the list, so unplugging one that was never recorded is
    // harmless here.
    m_obLPlugged.erase(std::remove(m_obLPlugged.begin(), m_obLPlugged.end(), device), m_obLPlugged.end());
}

// Leans on the tasks running in the order they were posted: once the bookmark load has reported,
// the tasks before it are done. Tests use it above all to prove that a signal did not come, where
// waiting for the signal itself is impossible. It leaves traces, namely one more
// signalLoadBookMarkData and a bookmark load job, which the counts in the tests allow for.
bool TestPrivateData::Settle()
{
    // Taken before the post, since bookmark loads may have been counted already. An earlier
    // bookmark load that is still under way would end the wait too soon, so there must be none
    // when this is called.
    const int before = m_pCounter->Of("signalLoadBookMarkData");
    CController::GetInstance()->PostLoadBookMarkDataTask();
    return WaitUntil([&] { return m_pCounter->Of("signalLoadBookMarkData") > before; });
}

void TestPrivateData::load_fillsEveryKindAsTheDeviceHoldsIt()
{
    // Compares the whole store with values written out by hand for the fixture, so a change to the
    // fixture means changing the numbers here. Dates count seconds from the start of 2001 in UTC:
    // 700000000 is 03/08/2023 20:26:40, and the other dates in this test follow from that.
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    const CGlobalData* store = CGlobalData::GetInstance();

    // Messages: names from the contacts, newest conversation and message first.
    QCOMPARE(store->m_obLSmsSession.size(), 3);
    QStringList numbers, names;
    for (const SMS_SESSION& session : store->m_obLSmsSession) {
        numbers << session.strNumbers;
        names << session.strNames;
    }
    QCOMPARE(numbers, QStringList({"+1 555 0101", "111,222", "333,"}));
    // A number without a contact stands for itself, as 111 does beside Bob. "+1 555 0101" finds
    // Ann Lee although her contact holds "+15550101", so spaces do not matter in the match, and
    // the empty recipient after the comma in "333," adds no name.
    QCOMPARE(names, QStringList({"Ann Lee", "111,Bob", "333"}));
    const QList<SMS_MESSAGE>& messages = store->m_obLSmsSession.at(1).obLMessages;
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.at(0).nDate, quint64(700000300));
    QCOMPARE(messages.at(0).strText, QString());
    // 300 seconds after 20:26:40 is 20:31:40.
    QCOMPARE(messages.at(0).strDate, QStringLiteral("03/08/2023 20:31:40"));
    // The load asked for existing records, yet a deleted message is here: the message load takes
    // no erase type and keeps both states, marking each with bIsDeleted. The messenger loads
    // filter by the mode instead.
    QVERIFY(messages.at(0).bIsDeleted);
    QCOMPARE(messages.at(0).obLAttachments.size(), 1);
    QCOMPARE(messages.at(0).obLAttachments.at(0).strAttachText, QStringLiteral("IMG.jpg"));
    // Only the end of the path is compared, since the folder in front of it depends on where the
    // fixture lies.
    QVERIFY(messages.at(0).obLAttachments.at(0).strFilePath.endsWith("m/IMG.jpg"));
    QVERIFY(QFile::exists(messages.at(0).obLAttachments.at(0).strFilePath));
    QCOMPARE(messages.at(1).strText, QString()); // only the placeholder
    QVERIFY(messages.at(1).obLAttachments.isEmpty());
    QCOMPARE(messages.at(2).strText, QStringLiteral("hi"));
    QVERIFY(messages.at(2).bIsSend);
    QCOMPARE(store->m_obLSmsAccessory.size(), 1);
    // The attachment list shows the day alone, while the message above shows the same 700000300
    // with its time of day. Two formats for one value are expected here.
    QCOMPARE(store->m_obLSmsAccessory.at(0).strDate, QStringLiteral("2023-03-08"));
    QCOMPARE(store->m_obLSmsAccessory.at(0).nDate, quint64(700000300));
    QCOMPARE(store->m_obLSmsAccessory.at(0).strDetailText, QStringLiteral("image/jpeg"));

    const QList<CONTACT_INFO>& contacts = store->m_addressBook.m_obLContacts;
    QCOMPARE(contacts.size(), 3);
    QCOMPARE(contacts.at(0).strName, QStringLiteral("Ann Lee"));
    QCOMPARE(contacts.at(0).obLNumbers, QList<QString>({"+15550101"}));
    QCOMPARE(contacts.at(1).strName, QStringLiteral("Bob"));
    QVERIFY(contacts.at(2).bIsDeleted);

    // Calls: newest first, names matched, durations as hours, minutes and seconds.
    QStringList callNames, durations;
    for (const CALL_LOG_SESSION& call : store->m_obLCallLogSession) {
        callNames << call.strName;
        durations << call.strDuration;
    }
    QCOMPARE(callNames, QStringList({"Ann Lee", "777", "Bob"}));
    // Hours are not turned into days: 360000 seconds show as 100:00:00. The others are 59 seconds
    // and 3725 seconds, which is 3600 + 120 + 5.
    QCOMPARE(durations, QStringList({"00:00:59", "100:00:00", "01:02:05"}));
    // 20:43:20 is 1000 seconds after 20:26:40, so this call has the date 700001000 and is the
    // oldest of the three.
    QCOMPARE(store->m_obLCallLogSession.at(2).strDate, QStringLiteral("03/08/2023 20:43:20"));

    // Notes: empty notes dropped, bodies cut at the placeholders.
    QStringList titles;
    for (const STNoteSession& note : store->m_obLNoteSession) {
        titles << note.strTitle;
    }
    QCOMPARE(titles, QStringList({"Only", "Trip", "T", "Doc"}));
    const STNoteSession& only = store->m_obLNoteSession.at(0);
    QCOMPARE(only.obLRecords.size(), 1);
    // nType 1 marks an attachment among a note's records. This one has no text or path to show,
    // but the record stays, so the note is not taken for an empty one.
    QCOMPARE(only.obLRecords.at(0)->nType, 1);
    QCOMPARE(only.obLRecords.at(0)->strText, QString());
    const STNoteSession& trip = store->m_obLNoteSession.at(1);
    QCOMPARE(trip.strDate, QStringLiteral("03/08/2023 21:18:20"));
    QCOMPARE(trip.strFirstDate, QStringLiteral("03/08/2023 21:15:00"));
    // A body is split where an attachment stands in it: the text before it, the attachment, the
    // text after it. So "Pack", the map and "tickets" become three records whose order is the
    // reading order.
    QCOMPARE(trip.obLRecords.size(), 3);
    QCOMPARE(trip.obLRecords.at(0)->strText, QStringLiteral("Pack"));
    QCOMPARE(trip.obLRecords.at(1)->nType, 1);
    QVERIFY(trip.obLRecords.at(1)->strText.endsWith("n/map.png"));
    QCOMPARE(trip.obLRecords.at(2)->strText, QStringLiteral("tickets"));
    QCOMPARE(store->m_obLNoteSession.at(2).strContent, QStringLiteral("T"));
    QCOMPARE(store->m_obLNoteSession.at(2).obLRecords.size(), 1);
    QCOMPARE(store->m_obLNoteSession.at(2).obLRecords.at(0)->strText, QStringLiteral("T"));
    // This attachment shows just its file name, unlike the map above, whose text is a path ending
    // in "n/map.png". The attachment list repeats the same bare name.
    QCOMPARE(store->m_obLNoteSession.at(3).obLRecords.at(0)->strText, QStringLiteral("scan.pdf"));
    QCOMPARE(store->m_obLNoteAttachment.size(), 2);
    QCOMPARE(store->m_obLNoteAttachment.at(1).strFilePath, QStringLiteral("scan.pdf"));

    // Safari: history in device order without the empty entry; cookies newest first, ties later first.
    QCOMPARE(store->m_obLSafariHistory.size(), 3);
    QCOMPARE(store->m_obLSafariHistory.at(1).strURL, QStringLiteral("https://only.example/"));
    QVERIFY(store->m_obLSafariHistory.at(2).bIsDeleted);
    QStringList cookies;
    for (const STSafariCookieData& cookie : store->m_obLSafariCookie) {
        // The site and the cookie's name are spread over three parts; joined they give a text such
        // as ".a.example/x", which identifies the cookie in the expected order.
        cookies << cookie.strNamePart1 + cookie.strNamePart2 + cookie.strNamePart3;
    }
    QCOMPARE(cookies, QStringList({"c.example/z", "b.example/py", ".a.example/x"}));
    QCOMPARE(store->m_obLSafariCookie.at(2).strCreated, QStringLiteral("2023-03-08 20:28:20"));
    // The expiry lies exactly 365 days after 700000000. It falls on March 7 and not March 8
    // because February 2024 has 29 days. The creation date is 100 seconds after 20:26:40, matching
    // the 700000100 in nDate.
    QCOMPARE(store->m_obLSafariCookie.at(2).strExpired, QStringLiteral("2024-03-07 20:26:40"));
    QCOMPARE(store->m_obLSafariCookie.at(2).nDate, quint32(700000100));
    QCOMPARE(store->m_obLSafariCache.size(), 2);
    QCOMPARE(store->m_obLSafariCache.at(0).obLCacheData.size(), 2);
    QCOMPARE(store->m_obLSafariCache.at(0).obLCacheData.at(1).strName, QStringLiteral("b.css"));

    // Photos: only those with a picture, newest first; a video shows its still.
    QCOMPARE(store->m_obLPhotoInfo.size(), 2);
    QCOMPARE(store->m_obLPhotoInfo.at(0).strName, QStringLiteral("V.MOV"));
    // The record keeps the video's name V.MOV but its path leads to a JPEG, since the path is what
    // gets shown as a picture.
    QVERIFY(store->m_obLPhotoInfo.at(0).strPath.endsWith("p/v.jpg"));
    QCOMPARE(store->m_obLPhotoInfo.at(0).nKind, quint32(1));
    QCOMPARE(store->m_obLPhotoInfo.at(1).strDate, QStringLiteral("2023-03-07"));
    // The date key keeps the full seconds although the text shows only the day: 699900000 is
    // 100000 seconds before 700000000, which is 16:40 on March 7.
    QCOMPARE(store->m_obLPhotoInfo.at(1).nDateKey, quint32(699900000));

    // Calendar: started events first, then by end; missing times stay "unknown".
    QStringList events;
    for (const CALENDAR& event : store->m_obLCalendarInfo) {
        events << event.strTitle + "|" + event.strStartTime + "|" + event.strEndTime;
    }
    // Times are cut to the minute, not rounded: a start at 100 seconds is 00:01:40 and shows as
    // 00:01, an end at 500 seconds is 00:08:20 and shows as 00:08. Among the events without a
    // start, the one with an end comes before the one with neither.
    QCOMPARE(events,
             QStringList({"Late|03/10/2023 00:13|03/10/2023 01:13", "Start100|01/01/2001 00:01|unknown",
                          "End500|unknown|01/01/2001 00:08", "None|unknown|unknown"}));
    QCOMPARE(store->m_obLBookMark.size(), 2);
    QCOMPARE(store->m_obLVoiceMemo.size(), 2);
    QVERIFY(store->m_obLVoiceMemo.at(0).strPath.endsWith("v/1.m4a"));

    // WhatsApp: messages without content dropped; an attachment of size 0 is not shown.
    QCOMPARE(store->m_obLWhatsApp.size(), 2);
    const OTHER_APP& family = store->m_obLWhatsApp.at(1);
    QCOMPARE(family.strName, QStringLiteral("Family"));
    QVERIFY(family.bFlag);
    QCOMPARE(family.vMessages.size(), 3);
    QCOMPARE(family.vMessages.at(0).nDate, quint32(700005300));
    QVERIFY(!family.vMessages.at(0).bHasAttachment);
    QVERIFY(family.vMessages.at(1).bHasAttachment);
    QCOMPARE(family.vMessages.at(1).stAttachment.strDate, QStringLiteral("03/08/2023 21:51:40"));
    // The attachment inside the message carries no id. The id for erasing it comes from the
    // separate attachment list, checked below to be non-zero.
    QCOMPARE(family.vMessages.at(1).stAttachment.nID, quint64(0));
    QCOMPARE(store->m_obLWhatsAppAttachment.size(), 1);
    // In the list the date text is the plain number of seconds, while the message shows the same
    // moment as 03/08/2023 21:51:40, which is 5100 seconds after 20:26:40.
    QCOMPARE(store->m_obLWhatsAppAttachment.at(0).strDate, QStringLiteral("700005100"));
    QCOMPARE(store->m_obLWhatsAppAttachment.at(0).nSize, quint64(1000));
    QVERIFY(store->m_obLWhatsAppAttachment.at(0).nID != 0);

    // Viber drops a message without text; its date key is the whole seconds.
    const VIBER_SMS& eve = store->m_obLViberSms.at(1);
    QCOMPARE(eve.strDisplayName, QStringLiteral("Eve"));
    QCOMPARE(eve.vMessages.size(), 1);
    // The field has 32 bits and holds whole seconds, so a fraction in the device's date does not
    // show in it.
    QCOMPARE(eve.vMessages.at(0).nDate, quint32(700009000));
    QCOMPARE(eve.vMessages.at(0).strDirection, QStringLiteral("received"));

    // LINE keeps the device order and lists an image without text; Kik sorts and lists attachments.
    const LINE_SMS& kenji = store->m_obLLineSms.at(0);
    QCOMPARE(kenji.vMessages.size(), 2);
    QCOMPARE(kenji.vMessages.at(1).nMsgType, quint32(1));
    QVERIFY(kenji.vMessages.at(1).strFilePath.endsWith("l/p.jpg"));
    const KIK_SMS& sam = store->m_obLKikSms.at(0);
    QCOMPARE(sam.vMessages.size(), 2);
    QCOMPARE(sam.vMessages.at(0).nDate, quint32(700009900));
    // Unlike WhatsApp, Kik gives the attachment inside the message an id of its own.
    QVERIFY(sam.vMessages.at(0).stAttachment.nID != 0);
    QCOMPARE(sam.vMessages.at(0).stAttachment.strText3, QStringLiteral("Gallery"));
    QCOMPARE(store->m_obLKikAttachment.size(), 1);

    // WeChat: the account without chats leaves a gap; media without file and non-documents go.
    QCOMPARE(store->m_obLWeChatAttachment.size(), 2);
    QCOMPARE(store->m_obLWeChatAttachment.at(0).nIndex, 0);
    // nIndex is the account's place on the device, not its place in this list: the second entry
    // has index 2 because the account at 1 was dropped. Code that pairs attachments with accounts
    // must use nIndex.
    QCOMPARE(store->m_obLWeChatAttachment.at(1).nIndex, 2);
    QCOMPARE(store->m_obLWeChatAttachment.at(0).obLAttachments.size(), 2);
    const WeChatAccount& account = store->m_obLWeChatAccount.at(0);
    const WeChatSessionPtr& lei = account.vWeChatSessions.at(2);
    QCOMPARE(lei->strChatID, QStringLiteral("c1"));
    // The chat carries its account's id, because WeChat erases are posted per account and a chat
    // alone would not say which one it belongs to.
    QCOMPARE(lei->nAccountID, account.nID);
    QCOMPARE(lei->vWeChatMsgs.size(), 3);
    QCOMPARE(lei->vWeChatMsgs.at(0)->strDate, QStringLiteral("03/08/2023 22:40:00"));
    QCOMPARE(lei->vWeChatMsgs.at(2)->strFileName, QStringLiteral("REPORT.PDF"));
    QCOMPARE(lei->vWeChatMsgs.at(2)->nIndex, quint32(3));
    // The list holds pointers to a base type, and this cast is not checked at run time. It relies
    // on the loader having created WeChatSMSInfo objects for these messages.
    const auto* link =
        static_cast<const WeChatSMSInfo*>(account.vWeChatSessions.at(1)->vWeChatMsgs.at(0).data());
    QCOMPARE(link->vXmlItems.size(), 1);
    QCOMPARE(link->vXmlItems.at(0)->strTitle, QStringLiteral("Link"));
}

void TestPrivateData::messages_newestFirstWithTiesInDeviceOrder_data()
{
    QTest::addColumn<QList<int>>("dates");  // in device order; a message's text is its place there
    QTest::addColumn<QStringList>("shown"); // the texts in the order the conversation shows them
    QTest::newRow("oldest first") << QList<int>{100, 200, 300} << QStringList{"2", "1", "0"};
    QTest::newRow("newest first") << QList<int>{300, 200, 100} << QStringList{"0", "1", "2"};
    // The row that tells a stable sort from a plain reversal: turning 100, 200, 200, 300 around
    // would give 3, 2, 1, 0, but the two messages dated 200 must stay in device order, so 1 comes
    // before 2.
    QTest::newRow("oldest first with a tie")
        << QList<int>{100, 200, 200, 300} << QStringList{"3", "1", "2", "0"};
    QTest::newRow("newest first with a tie")
        << QList<int>{300, 200, 200, 100} << QStringList{"0", "1", "2", "3"};
    QTest::newRow("all equal") << QList<int>{50, 50, 50} << QStringList{"0", "1", "2"};
    // By date the texts come as 300, 250, 200, 100, 100, which are the places 2, 4, 0, 1 and 3.
    // The list is sorted in neither direction, so reversing or keeping it would both fail.
    QTest::newRow("mixed") << QList<int>{200, 100, 300, 100, 250} << QStringList{"2", "4", "0", "1", "3"};
    QTest::newRow("one") << QList<int>{7} << QStringList{"0"};
}

void TestPrivateData::messages_newestFirstWithTiesInDeviceOrder()
{
    QFETCH(QList<int>, dates);
    QFETCH(QStringList, shown);
    QJsonArray messages;
    // The text is the message's place in device order, so the texts read from the store spell out
    // the permutation the loader made, ties included.
    for (int i = 0; i < dates.size(); ++i)
        messages.append(QJsonObject{{"date", dates.at(i)}, {"text", QString::number(i)}});
    QJsonObject profile = Fixture(NextKey());
    QJsonObject data = profile.value("data").toObject();
    // Replaces the fixture's conversations with a single one, which lets the check below read the
    // first conversation without searching for it.
    data.insert("messages", QJsonArray{QJsonObject{{"recipients", "555"}, {"messages", messages}}});
    profile.insert("data", data);
    QVERIFY(Plug(profile));
    const int before = m_pCounter->Of("signalLoadSMSData");
    CController::GetInstance()->PostLoadSMSDataTask();
    QVERIFY(WaitUntil([&] { return m_pCounter->Of("signalLoadSMSData") > before; }));

    const CGlobalData* store = CGlobalData::GetInstance();
    QCOMPARE(store->m_obLSmsSession.size(), 1);
    QStringList texts;
    for (const SMS_MESSAGE& message : store->m_obLSmsSession.first().obLMessages)
        texts << message.strText;
    QCOMPARE(texts, shown);
}

void TestPrivateData::loaders_sideBySideAsOnTheWorkerAlone_data()
{
    QTest::addColumn<QString>("kind"); // the profile's list, which gets six more records
    QTest::addColumn<int>("records");  // the store's records of the kind after the load
    // The six extra records on top of what the fixture alone shows: three conversations, two
    // photos with a picture and three calls. A count is checked besides the text so that two
    // equally incomplete loads cannot pass.
    QTest::newRow("messages") << "messages" << 9;
    QTest::newRow("photos") << "photos" << 8; // the fixture's photo without a file is left out
    QTest::newRow("calls") << "calls" << 9;
}

// The loaders turn the library's records into the store's on the engine's pool: with a run per
// conversation, photo or call, the store holds what the worker alone fills, in the same order,
// also once the loader read another zone, which the pool threads then follow within the hour
// they showed last.
void TestPrivateData::loaders_sideBySideAsOnTheWorkerAlone()
{
    QFETCH(QString, kind);
    QFETCH(int, records);
    struct Loader
    {
        const char* signal;
        // The three loads here take no erase type, so one type of member pointer fits them all.
        void (CController::*post)();
        std::function<QStringList()> storeText;
        std::function<int()> count;
        // The extra records: dates out of order, all near the fixture's messages, where every pool
        // thread showed a date last, and late enough in the day to show another date elsewhere.
        std::function<QJsonObject(int i)> record;
    };
    // The lambdas below copy this pointer and read the store when they are called, so each call
    // sees the result of the latest load.
    CGlobalData* store = CGlobalData::GetInstance();
    const std::map<QString, Loader> loaders = {
        {"messages",
         {"signalLoadSMSData", &CController::PostLoadSMSDataTask, MessageStoreText,
          [store] { return store->m_obLSmsSession.size(); },
          [](int i) {
              // Conversation i gets three messages 10 seconds apart from 700000000 + 60 * i,
              // oldest first, so the loader has to reorder both the messages and the
              // conversations.
              QJsonArray messages;
              for (int k = 0; k < 3; ++k)
                  messages.append(
                      QJsonObject{{"date", 700000000 + 60 * i + 10 * k}, {"text", QString::number(k)}});
              return QJsonObject{{"recipients", QStringLiteral("55%1").arg(i)}, {"messages", messages}};
          }}},
        {"photos",
         {"signalLoadPhotoAndVideoData", &CController::PostLoadPhotoAndVideoDataTask, PhotoStoreText,
          [store] { return store->m_obLPhotoInfo.size(); },
          [](int i) {
              // (i * 5) % 6 runs through 0, 5, 4, 3, 2, 1, so the photos start out in neither
              // order. Photo 0 is dated 20:00:00 UTC and photo 1, the newest, 3007 seconds later
              // at 20:50:07. In Kathmandu, 5:45 ahead, both fall on the next day, so a date
              // formatted in the wrong zone differs visibly.
              return QJsonObject{{"name", QStringLiteral("P%1.JPG").arg(i)},
                                 {"file", QStringLiteral("p/%1.jpg").arg(i)},
                                 {"date", 699998400 + 600 * ((i * 5) % 6) + 7 * (i % 2)},
                                 {"size", 100 + i},
                                 {"kind", i % 2},
                                 {"deleted", i % 3 == 0}};
          }}},
        {"calls",
         {"signalLoadCallLogData", &CController::PostLoadCallLogDataTask, CallStoreText,
          [store] { return store->m_obLCallLogSession.size(); },
          [](int i) {
              // Every odd call has the same number, so several records share one name lookup while
              // running in different runs. The duration 61 * i gives each call its own text, for
              // example 00:01:01 for call 1.
              return QJsonObject{
                  {"number", i % 2 ? QStringLiteral("+15550001") : QStringLiteral("55%1").arg(i)},
                  {"date", 700001000 + 300 * ((i * 5) % 6)},
                  {"duration", 61 * i},
                  {"type", i % 2 ? 65 : 1},
                  {"deleted", i % 3 == 0}};
          }}},
    };
    const Loader& loader = loaders.at(kind);
    // The extra records are appended to the fixture's own, so the load also covers the special
    // cases the fixture brings, such as attachments and a photo without a file.
    QJsonObject profile = Fixture(NextKey());
    QJsonObject data = profile.value("data").toObject();
    QJsonArray list = data.value(kind).toArray();
    for (int i = 0; i < 6; ++i)
        list.append(loader.record(i));
    data.insert(kind, list);
    profile.insert("data", data);
    QVERIFY(Plug(profile));
    const int helpers = CLoaderRuns::HelperCount();
    QVERIFY(helpers > 0);
    // The helper count, the run size and the time zone belong to the whole process. The guard puts
    // them back on every way out, including the early return of a failing check, and is set up
    // before the first of them is changed.
    const auto restore = qScopeGuard([helpers] {
        CLoaderRuns::SetHelperCount(helpers);
        CLoaderRuns::SetRecordsPerRun(0);
        qputenv("TZ", "UTC");
        tzset();
    });
    // With one record per run even eight or nine records are divided into enough runs for several
    // threads to work at once.
    CLoaderRuns::SetRecordsPerRun(1);
    // Sets the number of helpers, posts the load and waits for its signal. The count is read again
    // on each call because the earlier loads of this test have raised it.
    const auto load = [this, &loader](int helpersNow) {
        CLoaderRuns::SetHelperCount(helpersNow);
        const int before = m_pCounter->Of(loader.signal);
        (CController::GetInstance()->*loader.post)();
        return WaitUntil([&] { return m_pCounter->Of(loader.signal) > before; });
    };
    // Both zones run in the same process, so the second pass meets threads that have already
    // formatted dates in UTC. No tzset() follows the change here, unlike in initTestCase(), so
    // taking up the new zone is left to the load.
    for (const char* zone : {"UTC", "Asia/Kathmandu"}) {
        qputenv("TZ", zone);
        // The load without helpers provides the reference. Its record count is checked before the
        // load with three helpers is compared against it.
        QVERIFY(load(0));
        const QStringList alone = loader.storeText();
        QCOMPARE(loader.count(), records);
        QVERIFY(load(3));
        QCOMPARE(loader.storeText(), alone);
    }
}

void TestPrivateData::messengers_keepOnlyTheMessagesOfTheMode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("whatsapp");
    QTest::addColumn<QStringList>("viber");
    QTest::addColumn<QStringList>("line");
    QTest::addColumn<QStringList>("kik");
    QTest::addColumn<QStringList>("wechat");
    // The chat Family is in both rows because it holds messages of both states, whereas Ghost and
    // Dana have one state each and vanish in the other mode. WeChat chats stay even with nothing
    // left to show: "c2:0" is a chat with no deleted message.
    QTest::newRow("deleted") << 0 << QStringList{"Family", "Ghost"} << QStringList{"+1555"}
                             << QStringList{"u1"} << QStringList{"kik_old"}
                             << QStringList{"c1:1", "c3:1", "c2:0", "c5:0"};
    QTest::newRow("existing") << 1 << QStringList{"Dana", "Family"} << QStringList{"z", "+1555"}
                              << QStringList{"u1", "u2"} << QStringList{"kik_friend"}
                              << QStringList{"c2:1", "c5:1", "c1:3", "c3:0"};
}

void TestPrivateData::messengers_keepOnlyTheMessagesOfTheMode()
{
    QFETCH(int, type);
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(static_cast<ERASE_TYPE>(type)));
    const CGlobalData* store = CGlobalData::GetInstance();
    const bool deleted = type == 0;
    QStringList whatsapp, viber, line, kik, wechat;
    for (const OTHER_APP& chat : store->m_obLWhatsApp) {
        whatsapp << chat.strName;
        for (const OTHER_APP_INFO& message : chat.vMessages) {
            // A chat in the list is not enough: this makes sure that no message of the other state
            // came along in a chat that holds both.
            QCOMPARE(message.bIsDeleted, deleted);
        }
    }
    for (const VIBER_SMS& chat : store->m_obLViberSms) {
        viber << chat.strName;
    }
    for (const LINE_SMS& chat : store->m_obLLineSms) {
        line << chat.strName;
    }
    for (const KIK_SMS& chat : store->m_obLKikSms) {
        kik << chat.strName;
    }
    for (const WeChatSessionPtr& chat : store->m_obLWeChatAccount.at(0).vWeChatSessions) {
        wechat << QStringLiteral("%1:%2").arg(chat->strChatID).arg(chat->vWeChatMsgs.size());
    }
    // QTEST compares with the column of that name in the current row, so the texts here must match
    // the names given to addColumn.
    QTEST(whatsapp, "whatsapp");
    QTEST(viber, "viber");
    QTEST(line, "line");
    QTEST(kik, "kik");
    QTEST(wechat, "wechat");
    // Both accounts remain in either mode; filtering thins out the messages, not the accounts.
    QCOMPARE(store->m_obLWeChatAccount.size(), 2);
}

void TestPrivateData::loadSignals_arriveOncePerScan_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("records of every kind") << "rich";
    QTest::newRow("no records") << "empty";
    QTest::newRow("no private-data manager") << "noManager";
}

void TestPrivateData::loadSignals_arriveOncePerScan()
{
    QFETCH(QString, device);
    QJsonObject profile = Fixture(NextKey());
    if (device != "rich") {
        // An empty data object leaves a device without records. The device without a manager gets
        // the same profile, so for both of them the store has to end up empty.
        profile.insert("data", QJsonObject());
    }
    IBaseDevice* plugged = Plug(profile);
    QVERIFY(plugged);
    if (device == "noManager") {
        // The fault is injected after the plugging, so the device is listed normally and the
        // manager is missing only when the loaders ask for it.
        CSimFault fault;
        fault.strJob = "privateData";
        fault.nAction = CSimFault::eMissingComponent;
        CSimDeviceControl::InjectFault(plugged, fault);
    }
    QVERIFY(StoreLoader::LoadEveryKind(eEraseDeletedRecords));
    // Besides waiting for the tasks, this gives a second signal of the same scan time to arrive,
    // which the exact counts below would then catch.
    QVERIFY(Settle());
    for (const char* signal : kLoadSignals) {
        // Bookmarks count twice, once for the scan and once for the load that Settle() posts.
        QCOMPARE(m_pCounter->Of(signal), QByteArray(signal) == "signalLoadBookMarkData" ? 2 : 1);
    }
    const CGlobalData* store = CGlobalData::GetInstance();
    const int records = store->m_obLSmsSession.size() + store->m_obLCalendarInfo.size() +
                        store->m_obLSafariCache.size() + store->m_obLWeChatAccount.size() +
                        store->m_obLKikSms.size() + store->m_obLVoiceMemo.size();
    // Guards against an empty pass: the rich device must really have filled the store, and the
    // other two must have left nothing in it from the test before.
    QCOMPARE(records > 0, device == "rich");
}

void TestPrivateData::missingSource_reportsEmptyExceptLineAndWeChat()
{
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    // Here the kind's source itself is missing, not its load job;
    // missingLoadJob_reportsTheKindEmpty covers the latter, where LINE and WeChat do report.
    for (const char* kind : {"messages", "line", "wechat"}) {
        CSimFault fault;
        fault.strJob = kind;
        fault.nAction = CSimFault::eMissingComponent;
        CSimDeviceControl::InjectFault(device, fault);
    }
    CController* controller = CController::GetInstance();
    controller->PostLoadSMSDataTask();
    controller->PostLoadLineDataTask(eEraseExistingRecords);
    controller->PostLoadWeChatDataTask(eEraseExistingRecords);
    // After this the three loads are known to have run, so the zeros below mean that no signal was
    // sent and not that it is still on its way.
    QVERIFY(Settle());
    QCOMPARE(m_pCounter->Of("signalLoadSMSData"), 1);
    QVERIFY(CGlobalData::GetInstance()->m_obLSmsSession.isEmpty());
    QCOMPARE(m_pCounter->Of("signalLoadLineData"), 0);
    QCOMPARE(m_pCounter->Of("signalLoadWeChatData"), 0);
}

void TestPrivateData::missingLoadJob_reportsTheKindEmpty_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("signal");
    QTest::newRow("notes") << "notes:Load"
                           << "signalLoadNoteData";
    QTest::newRow("line") << "line:Load"
                          << "signalLoadLineData";
    QTest::newRow("wechat") << "wechat:Load"
                            << "signalLoadWeChatData";
}

// The scan waits for every kind, so a kind whose load job the device refuses still reports.
void TestPrivateData::missingLoadJob_reportsTheKindEmpty()
{
    QFETCH(QString, job);
    QFETCH(QString, signal);
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    // Fills the store first, so that an empty list after the second load shows that the refused
    // load cleared the old records instead of leaving them on display.
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    CSimFault fault;
    fault.strJob = job.toStdString();
    fault.nAction = CSimFault::eNoJob;
    CSimDeviceControl::InjectFault(device, fault);
    CController* controller = CController::GetInstance();
    controller->PostLoadNoteDataTask();
    controller->PostLoadLineDataTask(eEraseExistingRecords);
    controller->PostLoadWeChatDataTask(eEraseExistingRecords);
    QVERIFY(Settle());
    // One signal from the full load and one from the load that got no job.
    QCOMPARE(m_pCounter->Of(signal.toLatin1().constData()), 2);
    const CGlobalData* store = CGlobalData::GetInstance();
    const QMap<QString, int> sizes = {{"notes:Load", store->m_obLNoteSession.size()},
                                      {"line:Load", store->m_obLLineSms.size()},
                                      {"wechat:Load", store->m_obLWeChatAccount.size()}};
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        // Checks both directions: the refused kind must be empty and the other two must still hold
        // their records, so a fault in one kind does not spill over.
        QCOMPARE(it.value() == 0, it.key() == job);
    }
}

void TestPrivateData::cancelInALoop_sendsNoSignal()
{
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    // The device locks while the messages are read; the cancel comes while the loader waits.
    CSimFault lock;
    // The fault is tied to the job's name, so the lock strikes while the loader is working and not
    // before it starts.
    lock.strJob = "messages:Load";
    lock.nAction = CSimFault::eLock;
    CSimDeviceControl::InjectFault(device, lock);
    CController* controller = CController::GetInstance();
    controller->PostLoadSMSDataTask();
    // The cancel must not be posted before the engine has seen the lock, or it could arrive before
    // the loader is waiting and the test would not reach the case it is about.
    QVERIFY(WaitUntil([&] { return controller->TestDevLockState(); }));
    controller->PostCancalAllTask();
    // Unlocks only after the cancel has been posted. The other way round, the loader could run on
    // to its end before the cancel reaches it.
    QVERIFY(CSimDeviceControl::SetState(device, "locked=false"));
    // An erase post clears only the callback flag, so the loader meets the cancel.
    controller->PostEraseBookMarkDataTask();
    // The erase was posted after the load, so its signal shows that the load is over and that the
    // zero below is final.
    QVERIFY(WaitUntil([&] { return m_pCounter->Of("signalEraseBookMarkData") == 1; }));
    QCOMPARE(m_pCounter->Of("signalLoadSMSData"), 0);
    QVERIFY(CGlobalData::GetInstance()->m_obLSmsSession.isEmpty());
    // The next load clears the cancel again.
    controller->PostLoadSMSDataTask();
    QVERIFY(WaitUntil([&] { return m_pCounter->Of("signalLoadSMSData") == 1; }));
    // All three conversations are back, so the cancel left neither a flag nor a half-filled store
    // behind.
    QCOMPARE(CGlobalData::GetInstance()->m_obLSmsSession.size(), 3);
}

void TestPrivateData::cancelDuringTheLoad_stopsAtTheKindsCancelPoint_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("cancelPoint"); // false: the loop runs through, only the signal is skipped
    QTest::newRow("messages") << "messages:Load"
                              << "signalLoadSMSData" << true;
    QTest::newRow("calls") << "calls:Load"
                           << "signalLoadCallLogData" << true;
    QTest::newRow("notes") << "notes:Load"
                           << "signalLoadNoteData" << true;
    QTest::newRow("history") << "safariHistory:Load"
                             << "signalLoadSafariHistoryData" << false;
    QTest::newRow("cookies") << "cookies:Load"
                             << "signalLoadSafariCookieData" << false;
    QTest::newRow("cache") << "safariCache:Load"
                           << "signalLoadSafariCacheData" << true;
    QTest::newRow("photos") << "photos:Load"
                            << "signalLoadPhotoAndVideoData" << true;
    QTest::newRow("calendar") << "calendar:Load"
                              << "signalLoadCallendarData" << false;
    QTest::newRow("bookmarks") << "bookmarks:Load"
                               << "signalLoadBookMarkData" << false;
    QTest::newRow("voice memos") << "voiceMemos:Load"
                                 << "signalLoadVoiceMemosData" << false;
    QTest::newRow("whatsapp") << "whatsapp:Load"
                              << "signalLoadWhatsAppData" << true;
    QTest::newRow("viber") << "viber:Load"
                           << "signalLoadViberData" << true;
    QTest::newRow("line") << "line:Load"
                          << "signalLoadLineData" << true;
    QTest::newRow("kik") << "kik:Load"
                         << "signalLoadKikData" << true;
    QTest::newRow("wechat") << "wechat:Load"
                            << "signalLoadWeChatData" << true;
}

void TestPrivateData::cancelDuringTheLoad_stopsAtTheKindsCancelPoint()
{
    QFETCH(QString, job);
    QFETCH(QString, signal);
    QFETCH(bool, cancelPoint);
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    // Every kind is loaded before the cancel, which makes the two outcomes distinguishable: a loop
    // that stops leaves the list empty, and one that runs through leaves it as full as before.
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    CController* controller = CController::GetInstance();
    const CGlobalData* store = CGlobalData::GetInstance();
    struct Kind
    {
        std::function<void()> post;
        std::function<int()> size;
    };
    // Each entry pairs a load job with the post that causes it and the size of the lists it fills.
    // Where a kind fills two lists, such as notes and their attachments, the sizes are added, so
    // the sum is 0 only if both were left empty.
    const QMap<QString, Kind> kinds = {
        {"messages:Load",
         {[controller] { controller->PostLoadSMSDataTask(); },
          [store] { return store->m_obLSmsSession.size(); }}},
        {"calls:Load",
         {[controller] { controller->PostLoadCallLogDataTask(); },
          [store] { return store->m_obLCallLogSession.size(); }}},
        {"notes:Load",
         {[controller] { controller->PostLoadNoteDataTask(); },
          [store] { return store->m_obLNoteSession.size() + store->m_obLNoteAttachment.size(); }}},
        {"safariHistory:Load",
         {[controller] { controller->PostLoadSafariHistoryDataTask(); },
          [store] { return store->m_obLSafariHistory.size(); }}},
        {"cookies:Load",
         {[controller] { controller->PostLoadSafariCookieDataTask(); },
          [store] { return store->m_obLSafariCookie.size(); }}},
        {"safariCache:Load",
         {[controller] { controller->PostLoadSafariCacheDataTask(); },
          [store] { return store->m_obLSafariCache.size(); }}},
        {"photos:Load",
         {[controller] { controller->PostLoadPhotoAndVideoDataTask(); },
          [store] { return store->m_obLPhotoInfo.size(); }}},
        {"calendar:Load",
         {[controller] { controller->PostLoadCallendarDataTask(); },
          [store] { return store->m_obLCalendarInfo.size(); }}},
        {"bookmarks:Load",
         {[controller] { controller->PostLoadBookMarkDataTask(); },
          [store] { return store->m_obLBookMark.size(); }}},
        {"voiceMemos:Load",
         {[controller] { controller->PostLoadVoiceMemosDataTask(); },
          [store] { return store->m_obLVoiceMemo.size(); }}},
        {"whatsapp:Load",
         {[controller] { controller->PostLoadWhatsAppDataTask(eEraseExistingRecords); },
          [store] { return store->m_obLWhatsApp.size() + store->m_obLWhatsAppAttachment.size(); }}},
        {"viber:Load",
         {[controller] { controller->PostLoadViberDataTask(eEraseExistingRecords); },
          [store] { return store->m_obLViberSms.size(); }}},
        {"line:Load",
         {[controller] { controller->PostLoadLineDataTask(eEraseExistingRecords); },
          [store] { return store->m_obLLineSms.size(); }}},
        {"kik:Load",
         {[controller] { controller->PostLoadKikDataTask(eEraseExistingRecords); },
          [store] { return store->m_obLKikSms.size() + store->m_obLKikAttachment.size(); }}},
        {"wechat:Load",
         {[controller] { controller->PostLoadWeChatDataTask(eEraseExistingRecords); },
          [store] { return store->m_obLWeChatAccount.size() + store->m_obLWeChatAttachment.size(); }}},
    };
    // value() would return a Kind with empty functions for an unknown job, and calling one throws;
    // this stops with a clear failure instead.
    QVERIFY(kinds.contains(job));
    const Kind& kind = kinds.value(job);
    const int loaded = kind.size();
    QVERIFY(loaded > 0);

    // The device locks while the kind's load job runs; the cancel comes while the loader waits.
    CSimFault lock;
    lock.strJob = job.toStdString();
    lock.nAction = CSimFault::eLock;
    CSimDeviceControl::InjectFault(device, lock);
    // The full load above has already counted this signal once, so the cancelled load is judged by
    // whether the number changes.
    const int reported = m_pCounter->Of(signal.toLatin1().constData());
    kind.post();
    QVERIFY(WaitUntil([&] { return controller->TestDevLockState(); }));
    controller->PostCancalAllTask();
    QVERIFY(CSimDeviceControl::SetState(device, "locked=false"));
    // An erase post clears only the callback flag, so the loader meets the cancel.
    const int erased = m_pCounter->Of("signalEraseBookMarkData");
    controller->PostEraseBookMarkDataTask();
    QVERIFY(WaitUntil([&] { return m_pCounter->Of("signalEraseBookMarkData") == erased + 1; }));
    QCOMPARE(m_pCounter->Of(signal.toLatin1().constData()), reported);
    // At a cancel point the store is left empty although it was filled before. Without one the
    // records are loaded in full and only the signal is missing, so the size equals that of the
    // first load.
    QCOMPARE(kind.size(), cancelPoint ? 0 : loaded);
}

namespace
{
using IdList = CController::IdList;

// One erase kind as the erase pages post it, with the keys of what the store holds.
struct EraseKind
{
    const char* name;
    const char* signal;
    // Reads the keys when called, not when the table is built, so it has to be called after the
    // load whose records are to be erased.
    std::function<IdList(const CGlobalData&)> ids;
    std::function<void(ERASE_TYPE, const IdList&)> post;
};

// The WeChat posts take lists per account. This wraps a list for the account at place 0, the one
// whose keys AttachmentKeys() and ChatKeys() collect, and needs a store in which that account is
// loaded.
CController::AccountIdMap FirstAccount(const IdList& ids)
{
    CController::AccountIdMap map;
    map.insert(CGlobalData::GetInstance()->m_obLWeChatAccount.at(0).nID, ids);
    return map;
}

IdList AttachmentKeys(const CGlobalData& store)
{
    IdList ids;
    for (IWechat* message : store.m_obLWeChatAttachment.at(0).obLAttachments) {
        // A WeChat attachment has no id in this list; its key is the address of the message
        // object. Such a key belongs to the objects of the present load and must be collected
        // again after another one.
        ids.push_back(reinterpret_cast<quintptr>(message));
    }
    return ids;
}

IdList ChatKeys(const CGlobalData& store)
{
    IdList ids;
    for (const WeChatSessionPtr& chat : store.m_obLWeChatAccount.at(0).vWeChatSessions) {
        ids.push_back(chat->nID);
    }
    return ids;
}

const std::vector<EraseKind>& EraseKinds()
{
    CController* c = CController::GetInstance();
    // Built on the first call and kept for the run; the lambdas hold the controller's pointer from
    // that call. The order matters: eraseJob_logsItsTaskAndCallbackNames pairs the entries with
    // its own table by position. Contacts, bookmarks and voice memos have posts without type or
    // ids, so their lambdas ignore both and their key lists are empty.
    static const std::vector<EraseKind> kinds = {
        {"sms", "signalEraseSMSData", [](const CGlobalData& s) { return IdsOf(s.m_obLSmsSession); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseSMSDataTask(t, i); }},
        {"calls", "signalEraseCallLogData", [](const CGlobalData& s) { return IdsOf(s.m_obLCallLogSession); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseCallLogDataTask(t, i); }},
        {"notes", "signalEraseNoteData", [](const CGlobalData& s) { return IdsOf(s.m_obLNoteSession); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseNoteDataTask(t, i); }},
        {"smsAttachments", "signalEraseSMSAttachmentData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLSmsAccessory); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseSMSAttachmentTask(t, i); }},
        {"noteAttachments", "signalEraseNoteAttachmentData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLNoteAttachment); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseNoteAttachmentTask(t, i); }},
        {"history", "signalEraseSafariHistoryData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLSafariHistory); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseSafariHistoryDataTask(t, i); }},
        {"cookies", "signalEraseSafariCookieData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLSafariCookie); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseSafariCookieDataTask(t, i); }},
        {"cache", "signalEraseSafariCacheData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLSafariCache); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseSafariCacheDataTask(t, i); }},
        {"photos", "signalErasePhotoAndVideoData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLPhotoInfo); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostErasePhotoAndVideoDataTask(t, i); }},
        {"whatsapp", "signalEraseWhatsAppData", [](const CGlobalData& s) { return IdsOf(s.m_obLWhatsApp); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseWhatsAppDataTask(t, i); }},
        {"whatsappAttachments", "signalEraseWhatsAppAttachmentData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLWhatsAppAttachment); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseWhatsAppAttachmentDataTask(t, i); }},
        {"wechat", "signalEraseWeChatData", ChatKeys,
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseWeChatDataTask(t, FirstAccount(i)); }},
        {"wechatAttachments", "signalEraseWeChatAttachmentData", AttachmentKeys,
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseWeChatAttachmentDataTask(t, FirstAccount(i)); }},
        {"viber", "signalEraseViberData", [](const CGlobalData& s) { return IdsOf(s.m_obLViberSms); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseViberDataTask(t, i); }},
        {"line", "signalEraseLineData", [](const CGlobalData& s) { return IdsOf(s.m_obLLineSms); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseLineDataTask(t, i); }},
        {"kik", "signalEraseKikData", [](const CGlobalData& s) { return IdsOf(s.m_obLKikSms); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseKikDataTask(t, i); }},
        {"kikAttachments", "signalEraseKikAttachmentData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLKikAttachment); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseKikAttachmentDataTask(t, i); }},
        {"contacts", "signalEraseContactData", [](const CGlobalData&) { return IdList(); },
         [c](ERASE_TYPE, const IdList&) { c->PostEraseContactDataTask(); }},
        {"calendar", "signalEraseCalendarData",
         [](const CGlobalData& s) { return IdsOf(s.m_obLCalendarInfo); },
         [c](ERASE_TYPE t, const IdList& i) { c->PostEraseCallendarDataTask(t, i); }},
        {"bookmarks", "signalEraseBookMarkData", [](const CGlobalData&) { return IdList(); },
         [c](ERASE_TYPE, const IdList&) { c->PostEraseBookMarkDataTask(); }},
        {"voiceMemos", "signalEraseVoiceMemoData", [](const CGlobalData&) { return IdList(); },
         [c](ERASE_TYPE, const IdList&) { c->PostEraseVoiceMemosDataTask(); }},
    };
    return kinds;
}

// A name that is not in the table yields the first kind, sms, so the names in the rows must match
// those in EraseKinds() exactly.
const EraseKind& KindNamed(const QString& name)
{
    for (const EraseKind& kind : EraseKinds()) {
        if (name == kind.name) {
            return kind;
        }
    }
    return EraseKinds().front();
}
} // namespace

void TestPrivateData::eraseJob_followsTheKindAndType_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("job"); // empty: no job, no signal
    struct Row
    {
        const char* kind;
        const char* jobs[3]; // for types 0, 1 and 2
    };
    // Type 0 mostly leads to a job for deleted records and type 1 to one for the chosen ones, but
    // the exceptions are the reason for the table. Photos use the same job for all three types,
    // the messengers have no job for type 2, and WeChat attachments have none for type 0 either.
    // Kinds whose post takes no type repeat their single job.
    const Row rows[] = {
        {"sms", {"messages:EraseDeleted", "messages:EraseSelected", "messages:EraseDeleted"}},
        {"calls", {"calls:EraseDeleted", "calls:EraseSelected", "calls:EraseDeleted"}},
        {"notes", {"notes:EraseDeleted", "notes:EraseSelected", "notes:EraseDeleted"}},
        {"smsAttachments", {"messages:EraseDeleted", "messages:EraseAttachments", "messages:EraseDeleted"}},
        {"noteAttachments", {"notes:EraseDeleted", "notes:EraseAttachments", "notes:EraseDeleted"}},
        {"history",
         {"safariHistory:EraseDeleted", "safariHistory:EraseSelected", "safariHistory:EraseDeleted"}},
        {"cookies", {"cookies:EraseDeleted", "cookies:EraseSelected", "cookies:EraseDeleted"}},
        {"cache", {"safariCache:EraseDeleted", "safariCache:EraseSelected", "safariCache:EraseDeleted"}},
        {"photos", {"photos:EraseSelected", "photos:EraseSelected", "photos:EraseSelected"}},
        {"whatsapp", {"whatsapp:EraseSelectedDeleted", "whatsapp:EraseSelected", ""}},
        {"whatsappAttachments", {"whatsapp:EraseDeleted", "whatsapp:EraseAttachments", ""}},
        {"wechat", {"wechat:EraseDeleted", "wechat:EraseSelected", ""}},
        {"wechatAttachments", {"", "wechat:EraseAttachments", ""}},
        {"viber", {"viber:EraseSelectedDeleted", "viber:EraseSelected", ""}},
        {"line", {"line:EraseSelectedDeleted", "line:EraseSelected", ""}},
        {"kik", {"kik:EraseSelectedDeleted", "kik:EraseSelected", ""}},
        {"kikAttachments", {"kik:EraseDeleted", "kik:EraseAttachments", ""}},
        {"contacts", {"contacts:EraseDeleted", "contacts:EraseDeleted", "contacts:EraseDeleted"}},
        {"calendar",
         {"calendar:EraseSelectedDeleted", "calendar:EraseSelected", "calendar:EraseSelectedDeleted"}},
        {"bookmarks", {"bookmarks:EraseDeleted", "bookmarks:EraseDeleted", "bookmarks:EraseDeleted"}},
        {"voiceMemos", {"voiceMemos:EraseDeleted", "voiceMemos:EraseDeleted", "voiceMemos:EraseDeleted"}},
    };
    for (const Row& row : rows) {
        for (int type = 0; type < 3; ++type) {
            // Produces row names such as "sms type 0", so one case of the 63 can be run or found
            // in a report by itself.
            QTest::addRow("%s type %d", row.kind, type) << row.kind << type << row.jobs[type];
        }
    }
}

void TestPrivateData::eraseJob_followsTheKindAndType()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(QString, job);
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    // Drops the jobs of the plugging and the full load, so the log holds only what the erase and
    // Settle() add.
    CSimDeviceControl::ClearJobLog();
    const EraseKind& erase = KindNamed(kind);
    // The keys come from a load of existing records for all three types, so a row for type 0 also
    // posts keys. What is tested is which job gets chosen, not what it removes.
    erase.post(static_cast<ERASE_TYPE>(type), erase.ids(*CGlobalData::GetInstance()));
    QVERIFY(Settle());
    const QString prefix = job.isEmpty() ? QString() : job.section(':', 0, 0) + ":";
    QStringList created;
    for (const QString& name : CreatedJobs(QString())) {
        if (!name.startsWith("bookmarks:Load")) {
            created << name;
        }
    }
    QCOMPARE(created, job.isEmpty() ? QStringList() : QStringList{job});
    // A combination without a job must also stay silent. A signal without work behind it would
    // tell a waiting page that something had been erased.
    QCOMPARE(m_pCounter->Of(erase.signal), job.isEmpty() ? 0 : 1);
    // The job asks before it changes anything, then reports its end; only the end counts.
    if (!job.isEmpty()) {
        QCOMPARE(Notifications(job), 2);
    }
}

void TestPrivateData::eraseJob_logsItsTaskAndCallbackNames()
{
    // The task and callback class of each erase kind, in the order of the kinds.
    const char* const names[][2] = {
        {"CEraseSMSDataTask", "CCtrlEraseSMSDataCallback"},
        {"CEraseCallLogDataTask", "CCtrlEraseCallLogDataCallback"},
        {"CEraseNoteDataTask", "CCtrlEraseNoteDataCallback"},
        {"CEraseSMSAttachmentTask", "CCtrlEraseSMSAttachmentCallback"},
        {"CEraseNoteAttachmentTask", "CCtrlEraseNoteAttachmentCallback"},
        {"CEraseSafariHistoryDataTask", "CCtrlEraseSafariHistoryDataCallback"},
        {"CEraseSafariCookieDataTask", "CCtrlEraseSafariCookieDataCallback"},
        {"CEraseSafariCacheDataTask", "CCtrlEraseSafariCacheDataCallback"},
        {"CErasePhotoAndVideoDataTask", "CCtrlErasePhotoAndVideoDataCallback"},
        {"CEraseWhatsAppDataTask", "CCtrlEraseWhatsAppDataCallback"},
        {"CEraseWhatsAppAttachmentDataTask", "CCtrlEraseWhatsAppAttachmentDataCallback"},
        {"CEraseWeChatDataTask", "CCtrlEraseWeChatDataCallback"},
        {"CEraseWeChatAttachmentDataTask", "CCtrlEraseWeChatAttachmentDataCallback"},
        {"CEraseViberDataTask", "CCtrlEraseViberDataCallback"},
        {"CEraseLineDataTask", "CCtrlEraseLineDataCallback"},
        {"CEraseKikDataTask", "CCtrlEraseKikDataCallback"},
        {"CEraseKikAttachmentDataTask", "CCtrlEraseKikAttachmentDataCallback"},
        {"CEraseContactDataTask", "CCtrlEraseContactDataCallback"},
        {"CEraseCalendarDataTask", "CCtrlEraseCalendarDataCallback"},
        {"CEraseBooMarkDataTask", "CCtrlEraseBookMarkDataCallback"},
        {"CEraseVoiceMemoDataTask", "CCtrlEraseVoiceMemoDataCallback"},
    };
    // The two tables are matched by position, so a kind added to one and not to the other has to
    // fail here before wrong pairs are compared.
    QCOMPARE(EraseKinds().size(), std::size(names));
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    // The store is loaded once for all kinds, so later kinds may post keys of records an earlier
    // erase has already taken, such as attachments after their conversations. That does not matter
    // here, since only the logged names are compared.
    for (size_t i = 0; i < std::size(names); ++i) {
        const EraseKind& erase = EraseKinds().at(i);
        QStringList lines;
        {
            // Lives only for this block, so the lines belong to one erase and to the bookmark load
            // behind it. Settle() has to come before the lines are taken, because the task writes
            // them while it runs.
            CMessageRecorder recorder({QtDebugMsg});
            erase.post(eEraseExistingRecords, erase.ids(*CGlobalData::GetInstance()));
            QVERIFY(Settle());
            lines = recorder.Lines();
        }
        // Compared letter for letter, CEraseBooMarkDataTask included: the log text has to stay as
        // it is, odd spelling or not.
        const QString task = QString::fromLatin1(names[i][0]);
        const QString callback = QString::fromLatin1(names[i][1]) + "::OnStateChange Notify_Type:";
        QVERIFY2(lines.contains("---------------------- TaskType is : " + task), qPrintable(task));
        // The callback's line goes on with the state after "Notify_Type:", so only its beginning
        // is matched, whereas the task line has to match as a whole. The name is escaped to be
        // taken literally in the pattern.
        QVERIFY2(!lines.filter(QRegularExpression("^" + QRegularExpression::escape(callback))).isEmpty(),
                 qPrintable(callback));
    }
}

void TestPrivateData::wechatErase_signalsOnceOverItsAccounts()
{
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    CController::AccountIdMap map;
    for (const WeChatAccount& account : CGlobalData::GetInstance()->m_obLWeChatAccount) {
        // One chat of each account, so the post has to be split into one device job per account
        // while the user should see a single end.
        map.insert(account.nID, {account.vWeChatSessions.front()->nID});
    }
    QCOMPARE(map.size(), 2);
    CController* controller = CController::GetInstance();
    controller->PostEraseWeChatDataTask(eEraseExistingRecords, map);
    QVERIFY(Settle());
    QCOMPARE(CreatedJobs("wechat:"), QStringList({"wechat:EraseSelected", "wechat:EraseSelected"}));
    // Two jobs, one signal: the page waits for the erase as a whole, and a signal per account
    // would report the end while the second account is still being erased.
    QCOMPARE(m_pCounter->Of("signalEraseWeChatData"), 1);

    // Only empty lists: no task, no signal, and the count says so.
    CController::AccountIdMap empty;
    empty.insert(map.firstKey(), {});
    controller->PostEraseWeChatDataTask(eEraseExistingRecords, empty);
    controller->PostEraseWeChatAttachmentDataTask(eEraseExistingRecords, CController::AccountIdMap());
    QVERIFY(Settle());
    // Still the two jobs of the first erase, so the posts with nothing to erase have started none.
    QCOMPARE(CreatedJobs("wechat:").size(), 2);
    QVERIFY(CCtrlEraseWeChatDataCallback::TaskNumber() <= 0);
    QCOMPARE(m_pCounter->Of("signalEraseWeChatData"), 1);
    QCOMPARE(m_pCounter->Of("signalEraseWeChatAttachmentData"), 0);
}

void TestPrivateData::erase_showsInTheNextLoadAndAfterAReplug()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Plugged from a file, so that the changes the erases make can be found again after the device
    // is gone.
    const QString file = folder.filePath("phone.json");
    IBaseDevice* device = Plug(Fixture(NextKey()), file);
    QVERIFY(device);
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    CGlobalData* store = CGlobalData::GetInstance();
    CController* controller = CController::GetInstance();
    // Place 1 holds the conversation "111,222", and place 0 of WhatsApp the chat Dana; these are
    // the two missing from the expected lists below.
    controller->PostEraseSMSDataTask(eEraseExistingRecords, {store->m_obLSmsSession.at(1).nID});
    controller->PostEraseWhatsAppDataTask(eEraseExistingRecords, {store->m_obLWhatsApp.at(0).nID});
    // The user left the WeChat chat's picture unselected: it stays, the rest of the chat goes.
    const WeChatSessionPtr lei = store->m_obLWeChatAccount.at(0).vWeChatSessions.at(2);
    // The message's nID is the address of the library's own record, and this writes the selection
    // mark straight into it. It must happen while the device is plugged and before the erase is
    // posted, which then finds the mark at 0.
    reinterpret_cast<CWechatMessage*>(static_cast<quintptr>(lei->vWeChatMsgs.at(1)->nID))->nSelected = 0;
    CController::AccountIdMap chats;
    chats.insert(store->m_obLWeChatAccount.at(0).nID, {lei->nID});
    controller->PostEraseWeChatDataTask(eEraseExistingRecords, chats);
    QVERIFY(Settle());

    // Loads again and compares, once for the device in use and once after it was plugged from its
    // saved profile. A failing check inside the lambda returns from the lambda only; the failure
    // is recorded all the same.
    const auto check = [&] {
        QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
        QStringList numbers;
        for (const SMS_SESSION& session : store->m_obLSmsSession) {
            numbers << session.strNumbers;
        }
        QCOMPARE(numbers, QStringList({"+1 555 0101", "333,"}));
        QCOMPARE(store->m_obLWhatsApp.size(), 1);
        QCOMPARE(store->m_obLWhatsApp.at(0).strName, QStringLiteral("Family"));
        QStringList kept;
        for (const WeChatSessionPtr& chat : store->m_obLWeChatAccount.at(0).vWeChatSessions) {
            if (chat->strChatID == "c1") {
                for (const WeChatSMSPtr& message : chat->vWeChatMsgs) {
                    kept << QString::number(message->nMsgType);
                }
            }
        }
        // The remaining message is the picture, of type 3, that was unselected; the chat itself
        // stays because it still has a message.
        QCOMPARE(kept, QStringList({"3"}));
    };
    check();
    Unplug(device);
    QVERIFY(QFile(file).open(QIODevice::ReadOnly));
    // Plugged directly and not through Plug(), which would write the original profile over the
    // saved one and bring the erased records back.
    device = CSimDeviceControl::PlugFile(file.toStdString());
    QVERIFY(device);
    // Plug() was bypassed, so the device has to be recorded here for cleanup() to unplug it.
    m_obLPlugged.push_back(device);
    QVERIFY(
        WaitUntil([&] { return controller->GetDevManager()->GetDeviceFromList(0).pIBaseDevice == device; }));
    check();
}

void TestPrivateData::replug_showsTheSameRecordsUnderTheSameIds()
{
    // Kept for the whole test: plugging this same object again brings the device back with its
    // key, whereas another call of NextKey() would make it a different one.
    const QJsonObject profile = Fixture(NextKey());
    IBaseDevice* device = Plug(profile);
    QVERIFY(device);
    CGlobalData* store = CGlobalData::GetInstance();
    // Puts the ids beside the names and sizes, so one comparison shows both that the records are
    // the same and that they got their old ids back.
    const auto records = [&] {
        QStringList lines;
        for (const SMS_SESSION& session : store->m_obLSmsSession) {
            lines << QStringLiteral("%1 %2 %3")
                         .arg(session.strNumbers)
                         .arg(session.obLMessages.size())
                         .arg(session.nID);
        }
        for (const PHOTO_INFO& photo : store->m_obLPhotoInfo) {
            lines << QStringLiteral("%1 %2").arg(photo.strName).arg(photo.nID);
        }
        return lines;
    };
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    const QStringList first = records();
    QVERIFY(first.size() > 3);
    // The device's records go with it and come back in the same places: the same ids again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Unplug(device);
        // The source object can still be asked after the unplug but has let go of its records, so
        // the ids seen after the next plugging belong to records made anew.
        QCOMPARE(SmsSourceOf(device)->GetCount(), 0);
        device = Plug(profile);
        QVERIFY(device);
        QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
        QCOMPARE(records(), first);
    }
    // An id of the re-plugged device erases that conversation and no other; given again, it
    // names no live record and changes nothing.
    const unsigned long long nErased = store->m_obLSmsSession.at(1).nID;
    const double freeBefore = FreeBytes(device);
    double freeAfter = 0;
    // The first round erases the conversation and frees space; the second posts the same id again.
    // The free space must then stay exactly the same, which shows that the second erase removed
    // nothing, not even from another record.
    for (int round = 0; round < 2; ++round) {
        CController::GetInstance()->PostEraseSMSDataTask(eEraseExistingRecords, {nErased});
        QVERIFY(Settle());
        QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
        QStringList numbers;
        for (const SMS_SESSION& session : store->m_obLSmsSession) {
            numbers << session.strNumbers;
        }
        QCOMPARE(numbers, QStringList({"+1 555 0101", "333,"}));
        if (round == 0) {
            freeAfter = FreeBytes(device);
            QVERIFY(freeAfter > freeBefore);
        } else {
            QCOMPARE(FreeBytes(device), freeAfter);
        }
    }
}

void TestPrivateData::unplug_freesTheRecordsOnceTheReadersInsideTheGateLeft()
{
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    ISmsSource* source = SmsSourceOf(device);
    QVERIFY(source);
    // Remembered with a conversation's recipients, as the proof that both are unchanged while the
    // removal is waiting.
    const int nConversations = source->GetCount();
    QVERIFY(nConversations > 1);
    ISmsThread* thread = source->GetItem(1);
    const std::string recipients = thread->GetRecipients();
    // Held through a pointer so that it can be released in the middle of the test with reset() and
    // not only at the end of a scope.
    auto reader = std::make_unique<CDeviceRecordGate::Reader>();
    QVERIFY(*reader);
    // Called directly because the fixture's Unplug() waits for the hot-plug events to finish,
    // which cannot happen while the reader is inside.
    QVERIFY(CSimDeviceControl::Unplug(device));
    // The removal report waits for the reader inside: the records are still there to read.
    QTRY_VERIFY(CDeviceRecordGate::IsClosing());
    // While the gate is closing a new reader is turned away, even though an earlier one is still
    // in. Otherwise readers following each other could hold up the removal forever.
    QVERIFY(!CDeviceRecordGate::Reader());
    QCOMPARE(thread->GetRecipients(), recipients);
    QCOMPARE(source->GetCount(), nConversations);
    // The last reader leaves, and only now may the removal free the records. From here on the
    // thread pointer must not be used again.
    reader.reset();
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kWaitMs));
    QCOMPARE(source->GetCount(), 0);
    // Asking for a place past the end gives null and no old record, even though place 1 was valid
    // a moment ago.
    QVERIFY(!source->GetItem(1));
    // A loader of the device plugged again opens the gate.
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    QVERIFY(!CDeviceRecordGate::IsClosing());
    QVERIFY(CDeviceRecordGate::Reader());
}

void TestPrivateData::deletedErase_removesOnlyDeletedRecordsAndFreesAppData()
{
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    // Looks up an app's data size in a fresh snapshot of the device. An unknown name gives -1,
    // which cannot be mistaken for an app without data.
    const auto appData = [&](const QString& name) {
        for (const QJsonValue& app : SnapshotData(device).value("apps").toArray()) {
            if (app.toObject().value("name").toString() == name) {
                return app.toObject().value("dataSize").toDouble();
            }
        }
        return -1.0;
    };
    const double whatsAppBefore = appData("WhatsApp");
    const double viberBefore = appData("Viber");
    const double freeBefore = FreeBytes(device);
    QVERIFY(StoreLoader::LoadEveryKind(eEraseDeletedRecords));
    CGlobalData* store = CGlobalData::GetInstance();
    CController* controller = CController::GetInstance();
    // In the mode for deleted records the message, WhatsApp and Viber erases need no ids, so the
    // lists are empty. The calendar's erase works on chosen records in this mode too and gets the
    // ids of all loaded events.
    controller->PostEraseSMSDataTask(eEraseDeletedRecords, {});
    controller->PostEraseWhatsAppDataTask(eEraseDeletedRecords, {});
    controller->PostEraseViberDataTask(eEraseDeletedRecords, {});
    controller->PostEraseCallendarDataTask(eEraseDeletedRecords, IdsOf(store->m_obLCalendarInfo));
    QVERIFY(Settle());
    QVERIFY(appData("WhatsApp") <= whatsAppBefore - 8000);
    QVERIFY(appData("Viber") < viberBefore);
    QVERIFY(FreeBytes(device) > freeBefore);

    // Two loads follow because each mode shows half the picture: this one proves that the deleted
    // messenger records are gone, the next that the existing ones were left alone.
    QVERIFY(StoreLoader::LoadEveryKind(eEraseDeletedRecords));
    QVERIFY(store->m_obLWhatsApp.isEmpty());
    QVERIFY(store->m_obLViberSms.isEmpty());
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    QCOMPARE(store->m_obLSmsSession.size(), 3);
    // The conversation had three messages, one of them deleted.
    QCOMPARE(store->m_obLSmsSession.at(1).obLMessages.size(), 2);
    for (const SMS_SESSION& session : store->m_obLSmsSession) {
        for (const SMS_MESSAGE& message : session.obLMessages) {
            QVERIFY(!message.bIsDeleted);
        }
    }
    QCOMPARE(store->m_obLWhatsApp.size(), 2);
    QCOMPARE(store->m_obLViberSms.size(), 2);
    QStringList events;
    for (const CALENDAR& event : store->m_obLCalendarInfo) {
        events << event.strTitle;
    }
    // Late is missing from the four events of the full load. All four ids were posted, so the
    // erase has to skip the existing ones by itself.
    QCOMPARE(events, QStringList({"Start100", "End500", "None"}));
}

void TestPrivateData::staleOrZeroIds_eraseNothing()
{
    IBaseDevice* device = Plug(Fixture(NextKey()));
    QVERIFY(device);
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    CGlobalData* store = CGlobalData::GetInstance();
    CController* controller = CController::GetInstance();
    const unsigned long long erased = store->m_obLSmsSession.at(0).nID;
    controller->PostEraseSMSDataTask(eEraseExistingRecords, {erased});
    // The erase has to be finished before the snapshot is taken, or the comparison at the end
    // would see its change and blame the stale ids.
    QVERIFY(Settle());
    const QJsonObject before = SnapshotData(device);
    QCOMPARE(before.value("messages").toArray().size(), 3);

    // An erased record's key, zero and a key the device never gave change nothing.
    controller->PostEraseSMSDataTask(eEraseExistingRecords, {erased, 0ULL, 0xdeadbeefULL});
    controller->PostEraseSMSAttachmentTask(eEraseExistingRecords, {erased, 0ULL});
    CController::AccountIdMap unknownAccount;
    // Here the account itself is unknown, and not only the record inside it. Such a list starts
    // nothing, which is why its signal is expected 0 times below.
    unknownAccount.insert(0xdeadbeefULL, {1ULL});
    controller->PostEraseWeChatDataTask(eEraseExistingRecords, unknownAccount);
    QVERIFY(Settle());
    // One signal for the real erase and one for the erase with dead ids: a task that finds nothing
    // still reports its end, so a page waiting for it is not left hanging.
    QCOMPARE(m_pCounter->Of("signalEraseSMSData"), 2);
    QCOMPARE(m_pCounter->Of("signalEraseSMSAttachmentData"), 1);
    QCOMPARE(m_pCounter->Of("signalEraseWeChatData"), 0);
    QCOMPARE(SnapshotData(device).value("messages"), before.value("messages"));
}

void TestPrivateData::copiesTakenBeforeAReload_stayReadable()
{
    QVERIFY(Plug(Fixture(NextKey())));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    CGlobalData* store = CGlobalData::GetInstance();
    // Copying the lists does not copy the note records and chats themselves, which are held
    // through shared pointers. The copies keep the old objects alive when the store is filled
    // anew.
    const QList<STNoteSession> notes = store->m_obLNoteSession;
    const QList<WeChatAccount> accounts = store->m_obLWeChatAccount;
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    // The pointers must differ: the reload has to make new objects instead of changing the old
    // ones under a page that still shows them. The next line then reads the old one.
    QVERIFY(notes.at(1).obLRecords.at(1) != store->m_obLNoteSession.at(1).obLRecords.at(1));
    QVERIFY(notes.at(1).obLRecords.at(1)->strText.endsWith("n/map.png"));
    QVERIFY(accounts.at(0).vWeChatSessions.at(0) != store->m_obLWeChatAccount.at(0).vWeChatSessions.at(0));
    const auto* newer =
        static_cast<const WeChatSMSInfo*>(accounts.at(0).vWeChatSessions.at(0)->vWeChatMsgs.at(0).data());
    QCOMPARE(newer->strContent, QStringLiteral("newer"));
}

void TestPrivateData::mediaEntries_resolveOnlyInsideTheMediaFolder_data()
{
    QTest::addColumn<QString>("entry"); // "<outside>" stands for the folder beside the media folder
    QTest::addColumn<bool>("read");
    QTest::newRow("relative inside") << "photos/in.jpg" << true;
    QTest::newRow("parent folder") << "../outside/canary.jpg" << false;
    QTest::newRow("absolute") << "<outside>/canary.jpg" << false;
    QTest::newRow("link leading out") << "photos/out.jpg" << false;
    // The last part of this entry is an ordinary file; the link is the folder before it. Looking
    // only at the last part would let it through, so the whole path has to be resolved.
    QTest::newRow("through a linked folder") << "linked/canary.jpg" << false;
    QTest::newRow("link to nothing") << "photos/dangling.jpg" << false;
    QTest::newRow("link inside") << "photos/alias.jpg" << true;
    // Opening a pipe nobody writes to would block the loader, so this has to be refused by its
    // file type and not by trying to read it.
    QTest::newRow("fifo") << "photos/pipe.jpg" << false;
    QTest::newRow("folder") << "photos/folder.jpg" << false;
}

// A photo and a voice memo name the entry. Only files inside the media folder reach the store
// (the photo loader lists photos with a picture only; the memo stays, without a path), and
// nothing outside the folder is opened, written or made, neither while plugging and loading nor
// by reading what the store holds.
void TestPrivateData::mediaEntries_resolveOnlyInsideTheMediaFolder()
{
    QFETCH(QString, entry);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString media = dir.filePath("device.media");
    const QString outside = dir.filePath("outside");
    // Creates folder.jpg as a real folder, so an entry can exist inside the media folder, have a
    // picture's name and still not be a file.
    QVERIFY(QDir().mkpath(media + "/photos/folder.jpg") && QDir().mkpath(outside));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(media + "/photos/in.jpg", "JPG") && picture.save(outside + "/canary.jpg", "JPG"));
    // The target is relative and so counts from the folder the link lies in, leading to
    // photos/in.jpg.
    QVERIFY(QFile::link("in.jpg", media + "/photos/alias.jpg"));
    QVERIFY(QFile::link(outside + "/canary.jpg", media + "/photos/out.jpg"));
    QVERIFY(QFile::link(outside + "/gone.jpg", media + "/photos/dangling.jpg"));
    QVERIFY(QFile::link(outside, media + "/linked"));
    QCOMPARE(::mkfifo(QFile::encodeName(media + "/photos/pipe.jpg").constData(), 0600), 0);
    // The outside folder has a new path in every run, so the row can only name it by a mark.
    // Entries without the mark stay as they are.
    entry.replace("<outside>", outside);

    QJsonObject profile = Fixture(NextKey());
    QJsonObject data = profile.value("data").toObject();
    data.insert("photos", QJsonArray{QJsonObject{{"name", "P.JPG"}, {"file", entry}, {"date", 700000000}}});
    data.insert("voiceMemos",
                QJsonArray{QJsonObject{{"name", "memo"}, {"file", entry}, {"date", 700000000}}});
    profile.insert("data", data);

    // Started after the canary was written, so the test's own accesses do not count, and before
    // the plugging, so that reading the profile is covered as well.
    const CFolderTouches touches(outside);
    QVERIFY(touches.IsWatching());
    CMessageRecorder warnings({QtWarningMsg});
    QVERIFY(Plug(profile, dir.filePath("device.json")));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    const CGlobalData* store = CGlobalData::GetInstance();
    // The path is expected as the entry names it: a link that leads to a file inside stays
    // photos/alias.jpg and is not replaced by its target.
    const QString expected = read ? media + "/" + entry : QString();
    QCOMPARE(store->m_obLVoiceMemo.size(), 1);
    QCOMPARE(store->m_obLVoiceMemo.at(0).strPath, expected);
    QCOMPARE(store->m_obLPhotoInfo.size(), read ? 1 : 0);
    if (read) {
        QCOMPARE(store->m_obLPhotoInfo.at(0).strPath, expected);
        // Actually decodes the picture, which proves that the stored path can be read and lets the
        // final count cover reading from the store too.
        QVERIFY(!QImage(store->m_obLPhotoInfo.at(0).strPath).isNull());
        QVERIFY(!QImage(store->m_obLVoiceMemo.at(0).strPath).isNull());
    }
    // One warning for each of the two entries, naming it.
    QCOMPARE(warnings.Lines().filter("\"" + entry + "\"").size(), read ? 0 : 2);
    // Comes last, because the count is to include plugging, loading and the reading above.
    QCOMPARE(touches.Count(), 0);
}

// Photos naming the same entries: each record gets its own entry's path, each refused record
// warns, and a file changed into a link leading out between two loads is refused on the second.
void TestPrivateData::mediaEntries_sharedByRecords_resolveForEachAndAnewEachLoad()
{
    QTemporaryDir dir;
    const QString media = dir.filePath("device.media");
    const QString outside = dir.filePath("outside");
    QVERIFY(QDir().mkpath(media + "/photos") && QDir().mkpath(outside));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (const QString& path : {media + "/photos/a.jpg", media + "/photos/b.jpg", outside + "/canary.jpg"}) {
        QVERIFY(picture.save(path, "JPG"));
    }
    // Places 0 and 2 share one file, 1 and 4 another, 3 and 5 the refused one. The repeats are not
    // next to each other, so a result carried over from the previous record would give a wrong
    // path.
    const QStringList entries = {"photos/a.jpg",          "photos/b.jpg", "photos/a.jpg",
                                 "../outside/canary.jpg", "photos/b.jpg", "../outside/canary.jpg"};
    QJsonArray photos;
    for (int i = 0; i < entries.size(); ++i) {
        photos.append(QJsonObject{
            {"name", QStringLiteral("P%1.JPG").arg(i)}, {"file", entries.at(i)}, {"date", 700000000 + i}});
    }
    QJsonObject profile = Fixture(NextKey());
    QJsonObject data = profile.value("data").toObject();
    data.insert("photos", photos);
    profile.insert("data", data);
    // Keyed by name, so the comparison shows which record got which path and does not depend on
    // the order of the photos.
    const auto pathsByName = [] {
        QMap<QString, QString> paths;
        for (const PHOTO_INFO& photo : CGlobalData::GetInstance()->m_obLPhotoInfo) {
            paths.insert(photo.strName, photo.strPath);
        }
        return paths;
    };

    const CFolderTouches touches(outside);
    QVERIFY(touches.IsWatching());
    CMessageRecorder warnings({QtWarningMsg});
    QVERIFY(Plug(profile, dir.filePath("device.json")));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    const QString a = media + "/photos/a.jpg";
    const QString b = media + "/photos/b.jpg";
    QCOMPARE(pathsByName(),
             (QMap<QString, QString>{{"P0.JPG", a}, {"P1.JPG", b}, {"P2.JPG", a}, {"P4.JPG", b}}));
    // Both P3 and P5 warn although they name the same entry, so a record's refusal is reported
    // even if another record was refused for it before.
    QCOMPARE(warnings.Lines().filter("\"../outside/canary.jpg\"").size(), 2);

    // The file has to go first, since a link cannot be made under a name that exists. The entry's
    // text stays the same while its target now lies outside, so a path remembered from the first
    // load would be wrong.
    QVERIFY(QFile::remove(b) && QFile::link(outside + "/canary.jpg", b));
    QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
    QCOMPARE(pathsByName(), (QMap<QString, QString>{{"P0.JPG", a}, {"P2.JPG", a}}));
    // P1 and P4 both name b.jpg, and both warn in the second load; the first load accepted them
    // without a warning.
    QCOMPARE(warnings.Lines().filter("\"photos/b.jpg\"").size(), 2);
    QCOMPARE(touches.Count(), 0);
}

// A scan reads the WeChat records once for the source and again for each account: a refused
// entry is warned about once in the scan all the same, and once more in the next scan. Two
// records naming the same file are two entries.
void TestPrivateData::mediaEntries_refusedWarnOncePerScan()
{
    QTemporaryDir dir;
    QJsonArray accounts;
    QStringList wechatEntries;
    // Gives each of three accounts one chat with one picture message, so that with a reading for
    // the source and one per account, each entry is met several times in a scan.
    for (int i = 0; i < 3; ++i) {
        wechatEntries << QStringLiteral("../outside/chat%1.jpg").arg(i);
        const QJsonObject message{
            {"direction", 0}, {"type", 3}, {"date", 700000000 + i}, {"media", wechatEntries.last()}};
        accounts.append(QJsonObject{{"chats", QJsonArray{QJsonObject{{"chatId", QStringLiteral("c%1").arg(i)},
                                                                     {"messages", QJsonArray{message}}}}}});
    }
    const QString shared = QStringLiteral("../outside/photo.jpg");
    QJsonObject profile = Fixture(NextKey());
    QJsonObject data = profile.value("data").toObject();
    data.insert("wechat", accounts);
    data.insert("photos", QJsonArray{QJsonObject{{"name", "P1.JPG"}, {"file", shared}, {"date", 700000000}},
                                     QJsonObject{{"name", "P2.JPG"}, {"file", shared}, {"date", 700000001}}});
    profile.insert("data", data);
    QVERIFY(Plug(profile, dir.filePath("device.json")));

    CMessageRecorder warnings({QtWarningMsg});
    const auto count = [&warnings](const QString& entry) {
        // Matches the whole phrase with the entry in quotes, so other warnings that happen to
        // mention the entry are not counted.
        return warnings.Lines().filter("media entry \"" + entry + "\" refused").size();
    };
    for (int scan = 1; scan <= 2; ++scan) {
        QVERIFY(StoreLoader::LoadEveryKind(eEraseExistingRecords));
        QCOMPARE(CGlobalData::GetInstance()->m_obLWeChatAccount.size(), 3);
        for (const QString& entry : wechatEntries) {
            // The recorder keeps all lines since its start, so the number grows with the scans: 1
            // after the first, 2 after the second. For the photo that two records share it is 2
            // and then 4.
            QCOMPARE(count(entry), scan);
        }
        QCOMPARE(count(shared), 2 * scan);
    }
}

void TestPrivateData::demoProfile_showsEveryKindInBothModes_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("deleted") << 0;
    QTest::newRow("existing") << 1;
}

// Each kind holds records of the mode's deleted state, as the scan result keeps them.
void TestPrivateData::demoProfile_showsEveryKindInBothModes()
{
    QFETCH(int, type);
    QFile demo(QStringLiteral(DEMO_PROFILE_PATH));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QJsonObject profile = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("deviceKey", NextKey());
    profile.insert("identity", identity);
    // Replaces the demo's timing settings with an empty object, so the test does not run with
    // them.
    profile.insert("timing", QJsonObject());
    QVERIFY(Plug(profile));
    QVERIFY(StoreLoader::LoadEveryKind(static_cast<ERASE_TYPE>(type)));
    const CGlobalData* store = CGlobalData::GetInstance();
    const bool deleted = type == 0;
    // Counts the records of the mode's state in any list whose records have bIsDeleted. The result
    // is made a long so that it can stand in one braced list with the sizes below, which must all
    // have the same type.
    const auto matching = [deleted](const auto& records) {
        return static_cast<long>(std::count_if(records.begin(), records.end(), [deleted](const auto& record) {
            return record.bIsDeleted == deleted;
        }));
    };
    long messages = 0;
    for (const SMS_SESSION& session : store->m_obLSmsSession) {
        messages += matching(session.obLMessages);
    }
    int wechat = 0;
    // value(0) gives an empty account if none was loaded, where at(0) would abort. The sum is then
    // 0 and the check below reports it as an ordinary failure.
    for (const WeChatSessionPtr& chat : store->m_obLWeChatAccount.value(0).vWeChatSessions) {
        wechat += chat->vWeChatMsgs.size();
    }
    QVERIFY(messages > 0);
    QVERIFY(wechat > 0);
    QVERIFY(!store->m_obLWeChatAttachment.value(0).obLAttachments.isEmpty());
    // Kinds whose load takes no type hold both states, so their records are counted by state. The
    // messenger lists are already filtered by the loader, so their size is enough, as it is for
    // the attachment, cookie and cache lists.
    for (const long count :
         {matching(store->m_obLCallLogSession), matching(store->m_obLNoteSession),
          matching(store->m_obLSafariHistory), matching(store->m_obLPhotoInfo),
          matching(store->m_obLCalendarInfo), matching(store->m_obLBookMark), matching(store->m_obLVoiceMemo),
          long(store->m_obLWhatsApp.size()), long(store->m_obLViberSms.size()),
          long(store->m_obLLineSms.size()), long(store->m_obLKikSms.size()),
          long(store->m_obLSmsAccessory.size()), long(store->m_obLNoteAttachment.size()),
          long(store->m_obLWhatsAppAttachment.size()), long(store->m_obLKikAttachment.size()),
          long(store->m_obLSafariCookie.size()), long(store->m_obLSafariCache.size())}) {
        QVERIFY(count > 0);
    }
}

// The application made here has an event loop but no window system, so the test can run without a
// display. The loop is what delivers the queued signals to CSignalCounter.
QTEST_GUILESS_MAIN(TestPrivateData)
#include "tst_privatedata.moc"
