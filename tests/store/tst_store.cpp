// The record types, the result store, the sort predicates and contact matching.
#include <algorithm>
#include <limits>

#include <QSharedPointer>
#include <QWeakPointer>
#include <QtTest>

#include "CSizeSum.h"
#include "CommonTools.h"
#include "ContactNumberIndex.h"
#include "GlobalData.h"
#include "NumberSpanTable.h"
#include "SortPredicates.h"

// Runs on the test's main thread only.
class CStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each row of a data table.
    void init();

    void newRecords_carryTheirDefaults();
    void store_startsEmptyAndIsOneInstance();
    void scanResultInfo_equalsByExactPathOnly();

    void fileTransfer_copiesEveryMirroredMemberBothWays();
    void fileTransfer_cutsDeviceTextAtFirstZero();
    void photoTransfer_signExtendsIdentifierAndMapsDeletedFlag_data();
    void photoTransfer_signExtendsIdentifierAndMapsDeletedFlag();
    void photoTransfer_leavesViewOwnedMembersAlone();
    void appTransfer_clampsNegativeSizes_data();
    void appTransfer_clampsNegativeSizes();
    void appTransfer_handsSizesBackUnchanged();

    void matchedContactName_data();
    void matchedContactName();
    void contactIndex_answersAsTheLinearRule();
    void contactIndex_followsTheStoredContacts();
    void numberSpanTable_keepsFirstValuesPastItsReservation();

    void calendarSort_startedEventsFirstThenByEnd();
    void messageSorts_newestFirstAndStableOnTies();
    void conversationWithoutMessages_sortsAsZero();
    void chatSorts_orderChatsByTheirFirstMessage();

    void oneKeyLists_reachedByKindFlag();
    void sizeSums_saturateAtTheMaximum_data();
    void sizeSums_saturateAtTheMaximum();
    void sizeSums_aSumOfSizesRaisesATotalAsEachInTurn_data();
    void sizeSums_aSumOfSizesRaisesATotalAsEachInTurn();
    void photoCompressed_leavesTheQuarterOfTheReportedSize();

    void noteCopies_outliveTheNextLoad();
    void weChatCopies_outliveTheNextLoad();
};

namespace
{
// The numbers are stored as given, empty ones and duplicates included, because the matching tests
// depend on both.
CONTACT_INFO Contact(const QString& name, const QStringList& numbers)
{
    CONTACT_INFO contact;
    contact.strName = name;
    for (const QString& number : numbers)
        contact.obLNumbers.append(number);
    return contact;
}

SMS_MESSAGE Message(quint64 date, const QString& text)
{
    SMS_MESSAGE message;
    message.nDate = date;
    message.strText = text;
    return message;
}

// The messages keep the order of the dates passed in. The conversation sort looks at the first
// one, so {9, 1} sorts as 9.
SMS_SESSION Session(quint64 id, const QList<quint64>& dates)
{
    SMS_SESSION session;
    session.nID = id;
    for (quint64 date : dates)
        session.obLMessages.append(Message(date, QString()));
    return session;
}

CALENDAR Event(quint64 id, qint64 start, qint64 end)
{
    CALENDAR event;
    event.nID = id;
    event.nStartTime = start;
    event.nEndTime = end;
    return event;
}

// Reduces a sorted list to its identifiers, so that a test can compare the order alone. Works for
// any record type with an nID that fits quint64.
template <typename Record> QList<quint64> Ids(const QList<Record>& records)
{
    QList<quint64> ids;
    for (const Record& record : records)
        ids.append(record.nID);
    return ids;
}

// A fresh note load: the previous parts are dropped with the old list.
void LoadNotes(const QStringList& bodies)
{
    // A reference, so the store's own list is changed. Clearing it gives up only the store's hold
    // on the parts; a copy taken earlier keeps them alive through its shared pointers.
    QList<STNoteSession>& notes = CGlobalData::GetInstance()->m_obLNoteSession;
    notes.clear();
    for (const QString& body : bodies) {
        STNoteSession note;
        note.strContent = body;
        // The text part goes in first and the attachment second; noteCopies_outliveTheNextLoad
        // reads them by these positions.
        auto text = QSharedPointer<STNoteTextRecord>::create();
        text->strText = body;
        note.obLRecords.append(text);
        auto attachment = QSharedPointer<STNoteAttachRecord>::create();
        attachment->strText = body + QStringLiteral(".jpg");
        note.obLRecords.append(attachment);
        notes.append(note);
    }
}

// Replaces the stored accounts with one that holds one chat, one message and one item in that
// message. Chat, message and item are held by shared pointers, so copies of the account share them
// with the store.
void LoadWeChat(quint64 accountId, const QString& chatId, const QString& content)
{
    QList<WeChatAccount>& accounts = CGlobalData::GetInstance()->m_obLWeChatAccount;
    accounts.clear();
    WeChatAccount account;
    account.nID = accountId;
    auto session = WeChatSessionPtr::create();
    session->nAccountID = accountId;
    session->strChatID = chatId;
    auto message = QSharedPointer<WeChatSMSInfo>::create();
    message->strContent = content;
    auto item = QSharedPointer<WeChatSMSXml>::create();
    item->strTitle = content + QStringLiteral(" title");
    message->vXmlItems.append(item);
    session->vWeChatMsgs.append(message);
    account.vWeChatSessions.append(session);
    accounts.append(account);
}
} // namespace

// The store is one object for the whole run, so what a test leaves in it would reach the next.
// These are the members that the tests fill; the other lists that
// store_startsEmptyAndIsOneInstance looks at are not written by a test here.
void CStoreTest::init()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    pStore->m_addressBook.m_obLContacts.clear();
    pStore->m_obLNoteSession.clear();
    pStore->m_obLWeChatAccount.clear();
    pStore->m_obLScanResult.ClearAll();
}

void CStoreTest::newRecords_carryTheirDefaults()
{
    // A const object without an initialiser compiles only if its type gives its plain members a
    // value or has a constructor of its own. The records below are declared the same way.
    const CALL_LOG_SESSION call;
    QCOMPARE(call.strDuration, QStringLiteral("0S"));
    QVERIFY(call.bIsChecked);
    QVERIFY(!call.bIsDeleted);

    const CALENDAR event;
    QCOMPARE(event.strStartTime, QStringLiteral("unknown"));
    QCOMPARE(event.strEndTime, QStringLiteral("unknown"));
    QVERIFY(event.bIsChecked && !event.bIsDeleted && !event.bFlag);

    const KIK_ATTACHMENT kikAttachment;
    QCOMPARE(kikAttachment.strText3, QStringLiteral("Camera"));
    QVERIFY(kikAttachment.strText5.isEmpty());

    // Loaded records start selected; one-key files and apps start unselected.
    QVERIFY(SMS_SESSION().bIsChecked && STNoteSession().bIsChecked && OTHER_APP().bIsChecked);
    QVERIFY(PHOTO_INFO().bIsChecked && WeChatSession().bIsChecked && WeChatSMSInfo().bIsChecked);
    QVERIFY(!ScanResultInfo().bIsChecked);
    QVERIFY(!AppResultInfo().bIsChecked);
    QVERIFY(!PHOTO_DATA().bIsChecked);
    QVERIFY(PHOTO_DATA().pPhotoInfo == nullptr);

    const DeviceDetailInfo detail;
    QVERIFY(detail.strDeviceName.isEmpty());
    // Unset free capacity is the largest value while the total starts at 0, so a free capacity of
    // 0 remains distinguishable from one not filled in yet.
    QCOMPARE(detail.nFreeCapacity, std::numeric_limits<quint64>::max());
    QCOMPARE(detail.nTotalCapacity, quint64(0));

    const STNoteAttachRecord attachmentPart;
    // The part types set their own number: 0 for text, 1 for an attachment. Code that holds only
    // the base type can tell them apart by it.
    QCOMPARE(attachmentPart.nType, 1);
    QCOMPARE(STNoteTextRecord().nType, 0);

    const CAddressBookManager book;
    QVERIFY(!book.m_bIsLoaded);
    QVERIFY(book.m_bIsValid);
}

void CStoreTest::store_startsEmptyAndIsOneInstance()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    QCOMPARE(CGlobalData::GetInstance(), pStore);
    QVERIFY(pStore->m_obLSmsSession.isEmpty());
    QVERIFY(pStore->m_obLCalendarInfo.isEmpty());
    QVERIFY(pStore->m_obLAppFragment.isEmpty());
    QVERIFY(pStore->m_mapAppSize.isEmpty());
    QVERIFY(!pStore->m_addressBook.m_bIsLoaded);
    // All ten kind flags, including 1024 for photos and 16 for apps, whose records are of other
    // types. Count must answer for these too.
    for (int kind : {32, 64, 128, 256, 512, 1024, 2048, 2, 8, 16})
        QCOMPARE(pStore->m_obLScanResult.Count(kind), 0);
}

// Two records are equal when their path is, whatever their size or name. The comparison is
// case-sensitive: a.log and A.log are different files.
void CStoreTest::scanResultInfo_equalsByExactPathOnly()
{
    ScanResultInfo first;
    first.strFilePath = QStringLiteral("/var/mobile/Media/a.log");
    first.nSize = 10;
    ScanResultInfo second = first;
    second.nSize = 99;
    second.strName = QStringLiteral("other");
    QVERIFY(first == second);

    second.strFilePath = QStringLiteral("/var/mobile/Media/A.log");
    QVERIFY(!(first == second));

    // Apps follow the same rule with their identifier in place of the path.
    AppResultInfo app;
    app.strAppID = QStringLiteral("com.example.app");
    AppResultInfo sameApp;
    sameApp.strAppID = app.strAppID;
    sameApp.nTotalSize = 5;
    QVERIFY(app == sameApp);
    sameApp.strAppID = QStringLiteral("com.example.App");
    QVERIFY(!(app == sameApp));
}

// Goes from a device record to a view record and on to a fresh device record. What the last one
// lacks is what the view does not carry.
void CStoreTest::fileTransfer_copiesEveryMirroredMemberBothWays()
{
    CScanFileInfo device;
    device.strName = "Größe.jpg";
    device.strPath = "/DCIM/100APPLE/IMG_0001.JPG";
    // 2^32 + 1, which would turn into 1 if a step cut it to 32 bits. The size below is chosen
    // likewise and would shrink to 705,032,704.
    device.nDate = 0x1'0000'0001ULL;
    device.nSize = 5'000'000'000ULL;
    device.bIsChecked = true;
    device.bFlag2 = false;
    device.bFlag3 = true;
    device.nValue1 = 0xFFFFFFFFu;
    device.nIdentifier = -7;
    device.strText2 = "second";
    device.nValue2 = 77;
    device.strText3 = "/tmp/local/IMG_0001.JPG";
    // This text and nDeleted have no member in the file view, so both must be back at their
    // defaults at the end.
    device.strText4 = "not carried";
    device.nKind = 1;
    device.nValue3 = 3;
    device.nDeleted = 1;

    ScanResultInfo view;
    // The view's own members are filled before the transfer, so that an overwrite or a reset would
    // show.
    view.nViewValue = 4;
    view.strViewText = QStringLiteral("view");
    view.bViewFlag = true;
    view.nViewValue2 = 8;
    CGlobalData::InfoTransferToViewType(device, view);

    QCOMPARE(view.strName, QStringLiteral("Größe.jpg"));
    QCOMPARE(view.strFilePath, QStringLiteral("/DCIM/100APPLE/IMG_0001.JPG"));
    QCOMPARE(view.nDate, 0x1'0000'0001ULL);
    QCOMPARE(view.nSize, 5'000'000'000ULL);
    QVERIFY(view.bIsChecked && !view.bFlag2 && view.bFlag3);
    QCOMPARE(view.nValue1, 0xFFFFFFFFu);
    // The signed identifier arrives under another name, nIndex, and has to keep its sign.
    QCOMPARE(view.nIndex, -7);
    QCOMPARE(view.strText2, QStringLiteral("second"));
    QCOMPARE(view.nValue2, quint64(77));
    QCOMPARE(view.strText3, QStringLiteral("/tmp/local/IMG_0001.JPG"));
    QCOMPARE(view.nKind, 1u);
    QCOMPARE(view.nValue3, 3u);
    // The view-owned members are not the library's.
    QCOMPARE(view.nViewValue, 4u);
    QCOMPARE(view.strViewText, QStringLiteral("view"));
    QVERIFY(view.bViewFlag);
    QCOMPARE(view.nViewValue2, quint64(8));

    CScanFileInfo back;
    CGlobalData::InfoTransferToBaseType(back, view);
    QCOMPARE(back.strName, device.strName);
    QCOMPARE(back.strPath, device.strPath);
    QCOMPARE(back.nDate, device.nDate);
    QCOMPARE(back.nSize, device.nSize);
    QVERIFY(back.bIsChecked && !back.bFlag2 && back.bFlag3);
    QCOMPARE(back.nValue1, device.nValue1);
    QCOMPARE(back.nIdentifier, -7);
    QCOMPARE(back.strText2, device.strText2);
    QCOMPARE(back.nValue2, device.nValue2);
    QCOMPARE(back.strText3, device.strText3);
    QCOMPARE(back.nKind, device.nKind);
    QCOMPARE(back.nValue3, device.nValue3);
    // Nothing was written to these two, so the fresh record still shows its defaults.
    QVERIFY(back.strText4.empty());
    QCOMPARE(back.nDeleted, 0u);
}

void CStoreTest::fileTransfer_cutsDeviceTextAtFirstZero()
{
    ScanResultInfo view;
    // The path is seven characters long with a zero as the fifth. The transfer stops at the zero,
    // so only "/a/b" reaches the device record.
    view.strFilePath = QStringLiteral("/a/b") + QChar(0) + QStringLiteral("/c");
    CScanFileInfo device;
    CGlobalData::InfoTransferToBaseType(device, view);
    QCOMPARE(device.strPath, std::string("/a/b"));
}

void CStoreTest::photoTransfer_signExtendsIdentifierAndMapsDeletedFlag_data()
{
    QTest::addColumn<qint32>("identifier");
    QTest::addColumn<quint32>("deletedFlag");
    QTest::addColumn<quint64>("expectedId");
    QTest::addColumn<bool>("expectedDeleted");

    // Widening a signed 32-bit value to 64 bits repeats its sign bit, so -1 becomes the largest
    // quint64. Filling with zeros would give 0xFFFFFFFF instead.
    QTest::newRow("minus one") << qint32(-1) << 0u << std::numeric_limits<quint64>::max() << false;
    QTest::newRow("lowest") << std::numeric_limits<qint32>::min() << 1u << quint64(0xFFFFFFFF80000000ULL)
                            << true;
    // Any value but 0 means deleted. The 7 becomes true in the view and comes back as 1, so the
    // original number is not kept.
    QTest::newRow("positive, any non-zero deleted value") << qint32(123456) << 7u << quint64(123456) << true;
    QTest::newRow("highest") << std::numeric_limits<qint32>::max() << 0u << quint64(0x7FFFFFFF) << false;
}

void CStoreTest::photoTransfer_signExtendsIdentifierAndMapsDeletedFlag()
{
    QFETCH(qint32, identifier);
    QFETCH(quint32, deletedFlag);
    QFETCH(quint64, expectedId);
    QFETCH(bool, expectedDeleted);

    CScanFileInfo device;
    device.nIdentifier = identifier;
    device.nDeleted = deletedFlag;
    PHOTO_INFO photo;
    CGlobalData::InfoTransferToViewType(device, photo);
    QCOMPARE(photo.nID, expectedId);
    QCOMPARE(photo.bIsDeleted, expectedDeleted);

    // On the way back the low 32 bits give the old identifier again: 0xFFFFFFFF80000000 returns to
    // the lowest qint32.
    CScanFileInfo back;
    CGlobalData::InfoTransferToBaseType(back, photo);
    QCOMPARE(back.nIdentifier, identifier);
    QCOMPARE(back.nDeleted, expectedDeleted ? 1u : 0u);
}

// Shows which members belong to the view alone: date text, date key, kind and info text are set
// first and must survive a transfer from a device record with other content.
void CStoreTest::photoTransfer_leavesViewOwnedMembersAlone()
{
    CScanFileInfo device;
    device.strName = "IMG_0002.MOV";
    device.strPath = "/DCIM/IMG_0002.MOV";
    device.strText3 = "/tmp/IMG_0002.MOV";
    device.nSize = 42;
    device.nDate = 700000000;
    device.nKind = 1;
    device.bIsChecked = false;

    PHOTO_INFO photo;
    photo.strDate = QStringLiteral("2023-01-02");
    photo.nDateKey = 5;
    photo.nKind = 3;
    photo.strInfo = QStringLiteral("kept");
    CGlobalData::InfoTransferToViewType(device, photo);
    QCOMPARE(photo.strName, QStringLiteral("IMG_0002.MOV"));
    QCOMPARE(photo.strPath, QStringLiteral("/DCIM/IMG_0002.MOV"));
    // Two paths cross over: strPath stays the path on the device, while strText3 becomes
    // strFilePath, the local copy.
    QCOMPARE(photo.strFilePath, QStringLiteral("/tmp/IMG_0002.MOV"));
    QCOMPARE(photo.nSize, quint64(42));
    QCOMPARE(photo.nDate, quint64(700000000));
    QVERIFY(!photo.bIsChecked);
    QCOMPARE(photo.strDate, QStringLiteral("2023-01-02"));
    QCOMPARE(photo.nDateKey, 5u);
    // The device record says 1, yet the view keeps its 3. For files, by contrast, the kind is
    // copied.
    QCOMPARE(photo.nKind, 3u);
    QCOMPARE(photo.strInfo, QStringLiteral("kept"));

    CScanFileInfo back;
    CGlobalData::InfoTransferToBaseType(back, photo);
    QCOMPARE(back.strPath, device.strPath);
    QCOMPARE(back.strName, device.strName);
    QVERIFY(back.strText3.empty()); // the local copy is the library's business
    // The kind does not go back either, so the fresh record keeps 0 although the view holds 3.
    QCOMPARE(back.nKind, 0u);
    QCOMPARE(back.nSize, uint64_t(42));
    QCOMPARE(back.nDate, uint64_t(700000000));
}

void CStoreTest::appTransfer_clampsNegativeSizes_data()
{
    QTest::addColumn<qint64>("appSize");
    QTest::addColumn<qint64>("dataSize");
    QTest::addColumn<quint64>("expectedSize1");
    QTest::addColumn<quint64>("expectedSize2");

    // The sizes change places: nDataSize becomes nSize1 and nAppSize becomes nSize2. With -5 for
    // the app and 300 for the data, nSize1 is 300 and nSize2 is 0.
    QTest::newRow("first size negative") << qint64(-5) << qint64(300) << quint64(300) << quint64(0);
    QTest::newRow("second size negative") << qint64(1000) << qint64(-1) << quint64(0) << quint64(1000);
    // Each size has to be clamped before the two are added, as the sum of the raw values would
    // pass the lowest qint64.
    QTest::newRow("both negative") << std::numeric_limits<qint64>::min() << qint64(-2) << quint64(0)
                                   << quint64(0);
    QTest::newRow("both known") << qint64(4'000'000'000LL) << qint64(1) << quint64(1)
                                << quint64(4'000'000'000ULL);
}

void CStoreTest::appTransfer_clampsNegativeSizes()
{
    QFETCH(qint64, appSize);
    QFETCH(qint64, dataSize);
    QFETCH(quint64, expectedSize1);
    QFETCH(quint64, expectedSize2);

    CScanAppInfo device;
    device.strAppID = "com.example.chat";
    device.strAppName = "微信";
    device.strVersion = "8.0";
    device.nValue1 = 11;
    device.nValue2 = 12;
    device.nAppSize = appSize;
    device.nDataSize = dataSize;

    AppResultInfo app;
    app.bIsChecked = true;
    CGlobalData::InfoTransferToViewType(device, app);
    QCOMPARE(app.strAppID, QStringLiteral("com.example.chat"));
    QCOMPARE(app.strAppName, QString::fromUtf8("微信"));
    QCOMPARE(app.strVersion, QStringLiteral("8.0"));
    QCOMPARE(app.nValue1, quint64(11));
    QCOMPARE(app.nValue2, quint64(12));
    QCOMPARE(app.nSize1, expectedSize1);
    QCOMPARE(app.nSize2, expectedSize2);
    // The total is built from the clamped sizes, so one unknown size does not reduce the other.
    QCOMPARE(app.nTotalSize, expectedSize1 + expectedSize2);
    // The selection is the view's own and must survive the transfer.
    QVERIFY(app.bIsChecked);
}

void CStoreTest::appTransfer_handsSizesBackUnchanged()
{
    AppResultInfo app;
    app.strAppID = QStringLiteral("com.example.mail");
    app.strAppName = QStringLiteral("Mail");
    app.nSize1 = 20;
    app.nSize2 = 30;
    // Deliberately not 20 + 30, to show that the total has no influence on the sizes handed back.
    app.nTotalSize = 999;

    CScanAppInfo device;
    CGlobalData::InfoTransferToBaseType(device, app);
    QCOMPARE(device.strAppID, std::string("com.example.mail"));
    QCOMPARE(device.strAppName, std::string("Mail"));
    // The places are swapped back: nSize2 returns as the app size and nSize1 as the data size.
    QCOMPARE(device.nAppSize, int64_t(30));
    QCOMPARE(device.nDataSize, int64_t(20));
}

void CStoreTest::matchedContactName_data()
{
    QTest::addColumn<QStringList>("aliceNumbers");
    QTest::addColumn<QStringList>("bobNumbers");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected");

    // The rows pin down the rule. Spaces, no-break spaces and hyphens are taken out of the query.
    // A number then matches if it is equal to the query, or if one contains the other and the
    // contained one has at least six characters. Among several matches the earliest contact wins.
    const QString alice = QStringLiteral("Alice");
    const QString bob = QStringLiteral("Bob");
    QTest::newRow("spaced and hyphenated query inside a prefixed number")
        << QStringList{"+86123456789"} << QStringList{} << "123 456-789" << alice;
    QTest::newRow("no-break spaces are removed from the query")
        << QStringList{"5551234567"} << QStringList{} << QString::fromUtf8("555\u00A0123\u00A04567") << alice;
    // Equality has no minimum length; the limit of six applies only when one number lies inside
    // the other.
    QTest::newRow("five-digit query equal to the number")
        << QStringList{"12345"} << QStringList{} << "12345" << alice;
    // The contained text, 12345, has five characters and is one too short. The next row shows the
    // same limit with the roles exchanged.
    QTest::newRow("five-digit query inside a six-digit number")
        << QStringList{"912345"} << QStringList{} << "12345" << QString();
    QTest::newRow("six-digit query ending with a five-digit number")
        << QStringList{"12345"} << QStringList{} << "912345" << QString();
    // The query becomes +49123456 and contains the stored 123456, which has just the six
    // characters needed.
    QTest::newRow("long query holding a six-digit number")
        << QStringList{"123456"} << QStringList{} << "+49 123456" << alice;
    QTest::newRow("empty query") << QStringList{"123456789"} << QStringList{} << "" << QString();
    // With its separators removed this query is empty. An empty text is contained in any number,
    // so it has to be refused and not compared.
    QTest::newRow("query of separators only")
        << QStringList{"123456789"} << QStringList{} << " - " << QString();
    QTest::newRow("shared number: the earlier contact wins")
        << QStringList{"0711223344"} << QStringList{"0711223344"} << "0711223344" << alice;
    // Alice's empty number and her 111111 do not match, so the search has to go on to Bob.
    QTest::newRow("later number of a later contact")
        << QStringList{"", "111111"} << QStringList{"222222222"} << "222-222-222" << bob;
    QTest::newRow("empty stored numbers are skipped") << QStringList{""} << QStringList{} << "1" << QString();
    QTest::newRow("no contact owns it")
        << QStringList{"123456789"} << QStringList{"987654321"} << "55555555" << QString();
    // Both contacts match: the query lies inside Alice's number and contains Bob's. The position
    // in the list decides, not the way of matching.
    QTest::newRow("query holding a later contact's number, inside an earlier one's")
        << QStringList{"00861234567890"} << QStringList{"1234567"} << "861234567890" << alice;
    // The mirrored case: the query contains Alice's 345678 and lies inside Bob's number, and Alice
    // wins again.
    QTest::newRow("query inside a later contact's number, holding an earlier one's")
        << QStringList{"345678"} << QStringList{"+86123456789"} << "123456789" << alice;
    QTest::newRow("a contact's number twice")
        << QStringList{"7654321", "7654321"} << QStringList{"7654321"} << "7654321" << alice;
    // 39 characters, with letters between the digits, far longer than an ordinary phone number.
    // The index has to find parts of it as the linear search does.
    const QString longNumber = QStringLiteral("+8613800138000ext55501234desk9876543210");
    QTest::newRow("part of a very long stored number")
        << QStringList{"11111111"} << QStringList{longNumber} << "55501234" << bob;
    QTest::newRow("very long stored number inside a longer query")
        << QStringList{} << QStringList{longNumber} << longNumber + "99" << bob;
    QTest::newRow("five-digit part of a very long stored number")
        << QStringList{} << QStringList{longNumber} << "55501" << QString();
}

void CStoreTest::matchedContactName()
{
    QFETCH(QStringList, aliceNumbers);
    QFETCH(QStringList, bobNumbers);
    QFETCH(QString, query);
    QFETCH(QString, expected);

    CAddressBookManager& book = CGlobalData::GetInstance()->m_addressBook;
    // Replaces the whole list for each row. Alice comes first, which the rows about shared numbers
    // depend on.
    book.m_obLContacts = {Contact(QStringLiteral("Alice"), aliceNumbers),
                          Contact(QStringLiteral("Bob"), bobNumbers)};
    QCOMPARE(book.GetMatchedContactName(query), expected);
    // The index is built from the same list and must give the same name as the linear search
    // above.
    QCOMPARE(CContactNumberIndex(book.m_obLContacts).GetMatchedContactName(query), expected);
}

// Every part of every stored number, and every number in other formats and with digits added,
// gets the same contact from the index as from the linear rule.
void CStoreTest::contactIndex_answersAsTheLinearRule()
{
    const QStringList numbers = {"+15550101",        "5550101",    "+4930123456",
                                 "030123456",        "112",        "12345",
                                 "123456",           "0123456789", "98765432109876543210987654321098765",
                                 "+44 20 7946 0000", "(555) 0101", "5550101"};
    CAddressBookManager book;
    for (int i = 0; i < numbers.size(); ++i) {
        // Contacts of one, two or no numbers, some shared with another contact.
        QStringList owned = {numbers.at(i)};
        // Every third contact also gets the number five places further on, wrapping at the end:
        // contact 0 takes the 12345 that contact 5 owns. The earlier contact has to win such a
        // number in both searches.
        if (i % 3 == 0)
            owned << numbers.at((i + 5) % numbers.size());
        // Contacts 1, 5 and 9 also hold an empty number, which must not match.
        if (i % 4 == 1)
            owned << QString();
        book.m_obLContacts.append(Contact(QStringLiteral("Contact %1").arg(i), owned));
    }
    book.m_obLContacts.append(Contact(QStringLiteral("No numbers"), {}));
    // Built once the list is complete, because an index answers for the contacts it was built
    // from.
    const CContactNumberIndex index(book.m_obLContacts);

    QStringList queries = {"", " ", "-", "0", "999999999", "+1 555-0101", QString::fromUtf8("555\u00A00101")};
    for (const QString& number : numbers) {
        // Takes each part of the number, from each start and in each length. A number of n
        // characters gives n * (n + 1) / 2 queries, so the one with 35 characters gives 630.
        for (int from = 0; from < number.size(); ++from) {
            for (int length = 1; from + length <= number.size(); ++length)
                queries << number.mid(from, length);
        }
        // Added digits make queries that contain a stored number; the space and the hyphen must
        // disappear before the comparison.
        queries << "0" + number << number + "9"
                << "+49" + number << number.left(3) + " " + number.mid(3)
                << number.left(2) + "-" + number.mid(2);
    }
    int named = 0;
    for (const QString& query : queries) {
        // The linear search sets the expected answer, so no table of results has to be kept in
        // step with the numbers above.
        const QString expected = book.GetMatchedContactName(query);
        QCOMPARE(index.GetMatchedContactName(query), expected);
        // The bool counts as 0 or 1, which gives the number of queries that found a contact.
        named += !expected.isEmpty();
    }
    // The table holds both matches and misses.
    QVERIFY(named > 0 && named < queries.size());
}

// The loaders share one index until the contacts change, through the store or behind its back;
// an index already handed out keeps answering for the list it was built from.
void CStoreTest::contactIndex_followsTheStoredContacts()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    const QString number = QStringLiteral("5551234567");
    // Changes the list through the store, which hands it to the function by reference.
    pStore->ChangeContacts([&](QList<CONTACT_INFO>& contacts) { contacts = {Contact("Alice", {number})}; });
    const QSharedPointer<const CContactNumberIndex> first = pStore->ContactIndex();
    QCOMPARE(first->GetMatchedContactName(number), QStringLiteral("Alice"));
    // Compares the pointers: while the contacts stay the same, the second call must return the
    // same object and not build another.
    QCOMPARE(pStore->ContactIndex(), first);

    // Only the name changes here, not a number. The index returns names, so it has to be renewed
    // for this as well.
    pStore->ChangeContacts([](QList<CONTACT_INFO>& contacts) { contacts.first().strName = "Bob"; });
    const QSharedPointer<const CContactNumberIndex> second = pStore->ContactIndex();
    QCOMPARE(second->GetMatchedContactName(number), QStringLiteral("Bob"));

    // Writes to the list directly, without ChangeContacts. ContactIndex has to notice the change
    // by itself.
    pStore->m_addressBook.m_obLContacts.first().obLNumbers = {QStringLiteral("5559999999")};
    QCOMPARE(pStore->ContactIndex()->GetMatchedContactName(number), QString());
    // The shared pointers keep both earlier indexes alive, and each answers from its own contacts:
    // Alice before the renaming, Bob after it.
    QCOMPARE(first->GetMatchedContactName(number), QStringLiteral("Alice"));
    QCOMPARE(second->GetMatchedContactName(number), QStringLiteral("Bob"));
}

// Spans that repeat across the text keep the value they were first given, also once the table
// has grown far past the one key it was sized for; anything not inserted is absent.
void CStoreTest::numberSpanTable_keepsFirstValuesPastItsReservation()
{
    QString text;
    // 101 is a prime, so i * 37 % 101 runs through 0 to 100 in mixed order and starts again after
    // 101 steps. The text therefore repeats itself, and the same spans turn up at several
    // positions.
    for (int i = 0; i < 400; ++i)
        text += QString::number(i * 37 % 101);
    // The 1 is the number of keys the table reserves room for, so nearly all of the insertions
    // below have to make it grow.
    CNumberSpanTable table(text, 1);
    QHash<QString, int> first;
    int nValue = 0;
    for (int length = 1; length <= 12; ++length) {
        for (int from = 0; from + length <= text.size(); from += 3) {
            table.InsertFirst(from, length, nValue);
            // QHash::insert replaces a value, so the one already there is read and put back. The
            // new number is used only when the span has not been seen before, which is what
            // InsertFirst has to do by position and length.
            first.insert(text.mid(from, length), first.value(text.mid(from, length), nValue));
            ++nValue;
        }
    }
    // Shows that the test reaches both cases: over 1000 different spans force the table to grow,
    // and fewer spans than insertions mean that some were repeats.
    QVERIFY(first.size() > 1000 && first.size() < nValue);
    for (auto it = first.constBegin(); it != first.constEnd(); ++it)
        QCOMPARE(table.Value(it.key()), it.value());
    // Stored values start at 0, so -1 can only mean absent. The inserted spans have 1 to 12
    // characters, which leaves out the empty text and those of 13 and 64; a letter does not occur
    // in the text.
    for (const QString& absent : {QString(), QStringLiteral("x"), text.left(13), text.left(64)})
        QCOMPARE(table.Value(absent), -1);
}

void CStoreTest::calendarSort_startedEventsFirstThenByEnd()
{
    // The first event has no start and the second has one, so the second goes first although the
    // other has an end of 500.
    QList<CALENDAR> events = {Event(1, 0, 500), Event(2, 100, 0)};
    SortCalendarByDate(&events);
    QCOMPARE(Ids(events), (QList<quint64>{2, 1}));

    // Latest start first; ties keep their order; unstarted events (0 or negative) after them,
    // latest end first.
    events = {Event(1, 0, 10),  Event(2, 50, 0), Event(3, -4, 900), Event(4, 300, 1),
              Event(5, 50, 99), Event(6, 0, 10), Event(7, 0, 0)};
    SortCalendarByDate(&events);
    // Started events: 4 (300), then 2 and 5, tied at 50 and left in their order, with their ends
    // ignored. Unstarted ones follow by end: 3 (900), 1 and 6 (10 each), 7 (0).
    QCOMPARE(Ids(events), (QList<quint64>{4, 2, 5, 3, 1, 6, 7}));

    QVERIFY(!CompareCalendarByDate(Event(1, 0, 500), Event(2, 100, 0)));
    QVERIFY(CompareCalendarByDate(Event(2, 100, 0), Event(1, 0, 500)));
    // Equal starts must compare as false in either order; the standard sort functions require this
    // of a predicate.
    QVERIFY(!CompareCalendarByDate(Event(1, 7, 0), Event(2, 7, 0)));

    // A null list must be accepted without being touched.
    SortCalendarByDate(nullptr);
}

void CStoreTest::messageSorts_newestFirstAndStableOnTies()
{
    QList<SMS_MESSAGE> messages = {Message(10, "a"), Message(30, "b"), Message(10, "c"), Message(30, "d"),
                                   Message(20, "e")};
    // A stable sort keeps messages of the same date in the order they came in: b before d, and a
    // before c.
    std::stable_sort(messages.begin(), messages.end(), CompareMSGInByDate);
    QStringList order;
    for (const SMS_MESSAGE& message : messages)
        order << message.strText;
    QCOMPARE(order, (QStringList{"b", "d", "e", "a", "c"}));
    // A predicate that returned true for equal dates would break the contract of std::stable_sort.
    QVERIFY(!CompareMSGInByDate(Message(10, "x"), Message(10, "y")));

    // Dates above 32 bits keep their order.
    QVERIFY(CompareMSGInByDate(Message(0x1'0000'0000ULL, "x"), Message(0xFFFF'FFFFULL, "y")));

    QList<SMS_SESSION> sessions = {Session(1, {5}), Session(2, {9, 1}), Session(3, {5}), Session(4, {7})};
    std::stable_sort(sessions.begin(), sessions.end(), CompareMSGOutByDate);
    // By first message the dates are 5, 9, 5 and 7. This gives 2, then 4, then 1 and 3 in their
    // old order.
    QCOMPARE(Ids(sessions), (QList<quint64>{2, 4, 1, 3}));
}

void CStoreTest::conversationWithoutMessages_sortsAsZero()
{
    // There is no first message to read here, so the predicate has to check for an empty list
    // before it takes a date.
    const SMS_SESSION empty = Session(1, {});
    const SMS_SESSION dated = Session(2, {1});
    QVERIFY(!CompareMSGOutByDate(empty, dated));
    QVERIFY(CompareMSGOutByDate(dated, empty));
    // Two empty conversations tie, and so does an empty one with one dated 0, which leaves their
    // order to the stable sort.
    QVERIFY(!CompareMSGOutByDate(empty, Session(3, {})));
    QVERIFY(!CompareMSGOutByDate(Session(4, {0}), empty));

    QList<SMS_SESSION> sessions = {Session(1, {}), Session(2, {3}), Session(3, {}), Session(4, {8})};
    std::stable_sort(sessions.begin(), sessions.end(), CompareMSGOutByDate);
    // Dates 8 and 3 come first, then the two empty conversations in the order they had.
    QCOMPARE(Ids(sessions), (QList<quint64>{4, 2, 1, 3}));
}

namespace
{
// Runs the same check for each messenger. The message type does not appear in the parameters and
// cannot be deduced, so callers name both types.
template <typename Chat, typename Message>
QList<quint64> SortedChats(bool (*compare)(const Chat&, const Chat&), const QList<QList<quint32>>& chatDates)
{
    QList<Chat> chats;
    quint64 id = 1;
    for (const QList<quint32>& dates : chatDates) {
        Chat chat;
        // Identifiers count up from 1 in list order, so the expected result can be read as
        // positions in chatDates.
        chat.nID = id++;
        for (quint32 date : dates) {
            Message message;
            message.nDate = date;
            chat.vMessages.append(message);
        }
        chats.append(chat);
    }
    std::stable_sort(chats.begin(), chats.end(), compare);
    return Ids(chats);
}
} // namespace

void CStoreTest::chatSorts_orderChatsByTheirFirstMessage()
{
    // Chats: first-message dates 4, none, 9 (then 20, ignored), 4 and none.
    const QList<QList<quint32>> chatDates = {{4}, {}, {9, 20}, {4}, {}};
    // Chat 3 leads with 9. Chats 1 and 4 tie at 4, chats 2 and 5 have no message and count as 0,
    // and both pairs keep their order.
    const QList<quint64> expected = {3, 1, 4, 2, 5};
    // The inner brackets are needed, as the macro would otherwise split its arguments at the comma
    // between the template types.
    QCOMPARE((SortedChats<OTHER_APP, OTHER_APP_INFO>(CompareWhatsAppOutByDate, chatDates)), expected);
    QCOMPARE((SortedChats<VIBER_SMS, VIBER_SMS_INFO>(CompareViberOutByDate, chatDates)), expected);
    QCOMPARE((SortedChats<KIK_SMS, KIK_SMS_INFO>(CompareKikOutByDate, chatDates)), expected);

    OTHER_APP_INFO older;
    older.nDate = 1;
    OTHER_APP_INFO newer;
    newer.nDate = 2;
    QVERIFY(CompareWhatsAppInByDate(newer, older) && !CompareWhatsAppInByDate(older, newer));
    QVERIFY(!CompareWhatsAppInByDate(older, older));
    VIBER_SMS_INFO viberOlder;
    viberOlder.nDate = 1;
    VIBER_SMS_INFO viberNewer;
    // The largest quint32. Read as a signed number it would be -1 and sort as older than 1.
    viberNewer.nDate = 0xFFFFFFFFu;
    QVERIFY(CompareViberInByDate(viberNewer, viberOlder) && !CompareViberInByDate(viberOlder, viberOlder));
    KIK_SMS_INFO kikOlder;
    kikOlder.nDate = 1;
    KIK_SMS_INFO kikNewer;
    kikNewer.nDate = 2;
    QVERIFY(CompareKikInByDate(kikNewer, kikOlder) && !CompareKikInByDate(kikNewer, kikNewer));
}

void CStoreTest::oneKeyLists_reachedByKindFlag()
{
    STOneKeyScanResult& result = CGlobalData::GetInstance()->m_obLScanResult;
    // The order matters: the place of a flag in this list is the position that PositionOfKind must
    // return, so 32 gives 0 and 16 gives 9.
    const QList<int> kinds = {32, 64, 128, 256, 512, 1024, 2048, 2, 8, 16};
    for (int position = 0; position < kinds.size(); ++position)
        QCOMPARE(STOneKeyScanResult::PositionOfKind(kinds[position]), position);
    // Besides unused values these include combinations: 4104 is 4096 + 8 and 5120 is 4096 + 1024.
    // A flag has to match as a whole, not by one bit it contains.
    for (int notAKind : {0, 1, 4, 31, 4104, 5120, -1}) {
        QCOMPARE(STOneKeyScanResult::PositionOfKind(notAKind), -1);
        QVERIFY(result.FileList(notAKind) == nullptr);
    }
    // Photos and apps have record types of their own, so there is no file list to return for them.
    // Callers have to expect null for these two valid kinds.
    QVERIFY(result.FileList(1024) == nullptr);
    QVERIFY(result.FileList(16) == nullptr);
    QCOMPARE(result.FileList(8), &result.obLLargeFiles);
    QCOMPARE(result.FileList(2048), &result.obLPhotoCompression);
    QCOMPARE(result.FileList(2), &result.obLTempFiles);

    // Every file kind has a list of its own.
    QSet<const void*> lists;
    for (int kind : kinds) {
        // Eight of the ten kinds have a file list. The set of addresses would come out smaller if
        // two kinds shared one.
        if (QList<ScanResultInfo>* pList = result.FileList(kind))
            lists.insert(pList);
    }
    QCOMPARE(lists.size(), 8);

    ScanResultInfo file;
    result.FileList(256)->append(file);
    // The same record twice: the list keeps both, although they are equal by path, and Count gives
    // 2.
    result.FileList(256)->append(file);
    result.obLPhotoList.append(PHOTO_INFO());
    result.obLApps.append(AppResultInfo());
    QCOMPARE(result.Count(256), 2);
    QCOMPARE(result.Count(1024), 1);
    QCOMPARE(result.Count(16), 1);
    // 3 holds the bit of kind 2 but is no kind itself, so it counts as 0.
    QCOMPARE(result.Count(3), 0);

    result.Clear(1024);
    QCOMPARE(result.Count(1024), 0);
    // Clearing one kind must leave the others as they were.
    QCOMPARE(result.Count(256), 2);
    result.Clear(256);
    QCOMPARE(result.Count(256), 0);
    QCOMPARE(result.Count(16), 1);
    result.ClearAll();
    QCOMPARE(result.Count(16), 0);
}

void CStoreTest::noteCopies_outliveTheNextLoad()
{
    LoadNotes({QStringLiteral("first"), QStringLiteral("second")});
    const QList<STNoteSession> viewCopy = CGlobalData::GetInstance()->m_obLNoteSession;
    // A weak pointer watches the part without keeping it alive, so the check after the reload
    // shows that the copy alone does so.
    const QWeakPointer<STNoteRecord> firstPart = viewCopy.at(0).obLRecords.at(0);

    // Clears the store's list and fills it with a single note.
    LoadNotes({QStringLiteral("reloaded")});
    QCOMPARE(CGlobalData::GetInstance()->m_obLNoteSession.size(), 1);
    QCOMPARE(viewCopy.size(), 2);
    QCOMPARE(viewCopy.at(1).obLRecords.at(0)->strText, QStringLiteral("second"));
    // The number is read through the base type and still identifies the attachment.
    QCOMPARE(viewCopy.at(1).obLRecords.at(1)->nType, 1);
    QCOMPARE(viewCopy.at(1).obLRecords.at(1)->strText, QStringLiteral("second.jpg"));
    QVERIFY(!firstPart.isNull());

    // The store and its copies share the parts: a change through one shows in the other.
    STNoteSession shared = CGlobalData::GetInstance()->m_obLNoteSession.at(0);
    // Copying a session copies the pointers to its parts, not the parts. A view that wants to edit
    // without touching the store needs parts of its own.
    shared.obLRecords.at(0)->strText = QStringLiteral("edited");
    QCOMPARE(CGlobalData::GetInstance()->m_obLNoteSession.at(0).obLRecords.at(0)->strText,
             QStringLiteral("edited"));
}

void CStoreTest::weChatCopies_outliveTheNextLoad()
{
    LoadWeChat(11, QStringLiteral("chat-a"), QStringLiteral("hello"));
    // Declared outside the block, so that it can still be asked after the copies are gone.
    QWeakPointer<WeChatSMSBase> message;
    {
        // The block limits the life of the copy. It and the session pointer are the last owners of
        // the old chat once the store has loaded the next one.
        const QList<WeChatAccount> viewCopy = CGlobalData::GetInstance()->m_obLWeChatAccount;
        const WeChatSessionPtr session = viewCopy.at(0).vWeChatSessions.at(0);
        message = session->vWeChatMsgs.at(0);

        LoadWeChat(22, QStringLiteral("chat-b"), QStringLiteral("bye"));
        QCOMPARE(CGlobalData::GetInstance()->m_obLWeChatAccount.at(0).nID, quint64(22));
        QCOMPARE(session->strChatID, QStringLiteral("chat-a"));
        // The strong pointer is taken from the base type and cast to the message type. It ends
        // with the block too, as it would otherwise keep the message alive for the final check.
        const auto info = message.toStrongRef().dynamicCast<WeChatSMSInfo>();
        QVERIFY(info);
        QCOMPARE(info->strContent, QStringLiteral("hello"));
        QCOMPARE(info->vXmlItems.at(0)->strTitle, QStringLiteral("hello title"));
    }
    // Once the last copy is gone, so are the chats and messages it held.
    QVERIFY(message.isNull());
}

void CStoreTest::sizeSums_saturateAtTheMaximum_data()
{
    constexpr quint64 kSignedMax = quint64(std::numeric_limits<qint64>::max());
    constexpr quint64 kMax = std::numeric_limits<quint64>::max();
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<quint64>("sum");
    QTest::addColumn<qint64>("signedSum");      // both as the signed values a scan report carries
    QTest::addColumn<quint64>("threeQuarters"); // of a
    QTest::newRow("small") << quint64(1000) << quint64(24) << quint64(1024) << qint64(1024) << quint64(750);
    // Twice 2^63 - 1 is 2^64 - 2, which still fits unsigned but stops at the maximum when signed.
    // The value leaves 3 when divided by 4, and three quarters of 3 is 2.25, hence the + 2.
    QTest::newRow("signed max twice") << kSignedMax << kSignedMax << kMax - 1
                                      << std::numeric_limits<qint64>::max() << kSignedMax / 4 * 3 + 2;
    // 2^63 + 1 and 2^63 - 1 add up to 2^64, one past the largest quint64. Plain addition would
    // give 0. The remainder by 4 is 1, and its three quarters round down to 0.
    QTest::newRow("past the unsigned max") << kSignedMax + 2 << kSignedMax << kMax
                                           << std::numeric_limits<qint64>::max() << (kSignedMax + 2) / 4 * 3;
    QTest::newRow("unsigned max") << kMax << quint64(1) << kMax << std::numeric_limits<qint64>::max()
                                  << kMax / 4 * 3 + 2;
}

void CStoreTest::sizeSums_saturateAtTheMaximum()
{
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(quint64, sum);
    QFETCH(qint64, signedSum);
    QFETCH(quint64, threeQuarters);
    QCOMPARE(CSizeSum::Add(a, b), sum);
    // ToSigned has to stop at the signed maximum. A plain cast of the largest quint64 would give
    // -1, and adding 1 would end at 0.
    QCOMPARE(CSizeSum::Add(CSizeSum::ToSigned(a), CSizeSum::ToSigned(b)), signedSum);
    // For the large rows a * 75 does not fit 64 bits, so the percentage cannot be taken by
    // multiplying first. The result is rounded down.
    QCOMPARE(CSizeSum::PercentOf(a, 75), threeQuarters);
    QList<ScanResultInfo> list;
    for (quint64 nSize : {a, b}) {
        ScanResultInfo record;
        record.nSize = nSize;
        list.append(record);
    }
    // The total over a list of records has to stop at the maximum in the same way as a single
    // addition.
    QCOMPARE(CommonTools::getTotalSize(list), sum);
}

void CStoreTest::sizeSums_aSumOfSizesRaisesATotalAsEachInTurn_data()
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<qint64>("raised");
    QTest::newRow("small") << qint64(0) << QList<qint64>{1000, 24} << qint64(1024);
    // Without sizes even a negative total stays as it is; it is not lifted to zero.
    QTest::newRow("none") << qint64(-7) << QList<qint64>{} << qint64(-7);
    QTest::newRow("from below zero") << qint64(-10) << QList<qint64>{4} << qint64(-6);
    // -2^63 plus 2^63 - 1 is exactly -1, so no limit applies although both values are extremes.
    QTest::newRow("from the minimum") << kMin << QList<qint64>{kMax} << qint64(-1);
    // The first 3 still fits; the second would go one past the maximum and stops there.
    QTest::newRow("up to the maximum") << kMax - 5 << QList<qint64>{3, 3} << kMax;
    // Their sum passes the unsigned maximum: added one by one they pass the signed one too.
    QTest::newRow("below zero, sum past every maximum")
        << qint64(-10) << QList<qint64>{kMax, kMax, 2} << kMax;
    QTest::newRow("at the maximum") << kMax << QList<qint64>{0} << kMax;
}

// Adds the sizes in two ways, one after another to the signed total and first among themselves as
// unsigned values. Both must arrive at the same result, so a caller may add up a batch before
// raising the total.
void CStoreTest::sizeSums_aSumOfSizesRaisesATotalAsEachInTurn()
{
    QFETCH(qint64, total);
    QFETCH(QList<qint64>, sizes);
    QFETCH(qint64, raised);
    qint64 nOneByOne = total;
    quint64 nSum = 0;
    for (qint64 nSize : sizes) {
        nOneByOne = CSizeSum::Add(nOneByOne, nSize);
        // The cast keeps the value, as the sizes in the table are zero or more. Only the total may
        // be negative.
        nSum = CSizeSum::Add(nSum, quint64(nSize));
    }
    QCOMPARE(nOneByOne, raised);
    // Takes a signed total and an unsigned sum. For total -10 and a sum stopped at the largest
    // quint64, the result has to be held at the signed maximum.
    QCOMPARE(CSizeSum::AddSize(total, nSum), raised);
}

void CStoreTest::photoCompressed_leavesTheQuarterOfTheReportedSize()
{
    STOneKeyScanResult lists;
    for (const char* pPath : {"/DCIM/a.jpg", "/DCIM/b.jpg"}) {
        PHOTO_INFO photo;
        photo.strPath = pPath;
        photo.nSize = 1001;
        lists.obLPhotoList.append(photo);
    }
    // The photo is found by its path, since both have the same size.
    lists.PhotoCompressed("/DCIM/b.jpg", 1001);
    // 750 bytes freed, as the module counts them; the other photo keeps its size.
    QCOMPARE(lists.obLPhotoList.at(0).nSize, quint64(1001));
    // 75 percent of 1001 is 750.75, rounded down to 750, and 1001 - 750 leaves 251. Taking a
    // quarter of 1001 directly would give 250.
    QCOMPARE(lists.obLPhotoList.at(1).nSize, quint64(251));
}

// Starts only a core application, so these tests run without a display.
QTEST_GUILESS_MAIN(CStoreTest)
#include "tst_store.moc"
