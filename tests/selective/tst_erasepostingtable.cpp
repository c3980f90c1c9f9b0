// The kinds' table of the selective erase modules and its per-kind posting for erase deleted
// files and erase private data.
#include <algorithm>
#include <memory>

#include <QtTest>

#include "BRScanResultView.h"
#include "CEraseDataWid.h"
#include "CScanResultKind.h"
#include "CStrangeCheckbox.h"
#include "GlobalData.h"
#include "ModelIndex.h"
#include "SelectiveErasePosting.h"

namespace
{

using Posting = SelectiveErasePosting;

// Sets only the id and the tick, so a test must not lean on any other field of the record. It fits
// any record type that has nID and bIsChecked.
template <class Record> Record Chosen(quint64 nID, bool bChecked)
{
    Record record;
    record.nID = nID;
    record.bIsChecked = bChecked;
    return record;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each of its data rows. The
// posting tests share one pattern: init fills the global store, the test gives the view its boxes
// and shown lists, and PostAll turns both into a map from erase key to bool. The two table tests
// read only the static list of kinds.
class TestErasePostingTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void table_everyKindHasOneRowWithItsDisplayLoadAndErase();
    void table_eachModuleErasesWhatItShowsInItsOrder_data();
    void table_eachModuleErasesWhatItShowsInItsOrder();

    void kinds_writtenByBoxAndSelection_data();
    void kinds_writtenByBoxAndSelection();
    void chats_readOnlyWhatTheStoreHolds();
    void weChat_keyedByAccountAndAlwaysWritten();
    void missingView_writesNothing();

private:
    CStrangeCheckbox* Ticked();

    // A bare scan result: the test gives it the boxes and lists the posting reads.
    std::unique_ptr<BRScanResultView> m_pView;
    // Keeps the boxes alive while the view points at them. Holding them by unique_ptr means a
    // pointer handed out earlier stays valid when the vector grows.
    std::vector<std::unique_ptr<CStrangeCheckbox>> m_obLBoxes;
};

// The returned pointer stays owned by m_obLBoxes and is good only until cleanup, so callers must
// not delete it.
CStrangeCheckbox* TestErasePostingTable::Ticked()
{
    m_obLBoxes.push_back(std::make_unique<CStrangeCheckbox>());
    m_obLBoxes.back()->setCheckState(Qt::Checked);
    return m_obLBoxes.back().get();
}

// The store is a singleton that outlives each test, so the lists the tests depend on are set again
// here, including the empty ones. A test that fills another list of the store has to reset it as
// well, or later tests will see its records.
void TestErasePostingTable::init()
{
    m_pView = std::make_unique<BRScanResultView>(nullptr);
    CGlobalData* pStore = CGlobalData::GetInstance();
    // One chosen session out of two is enough for Message to be written true. The call log below
    // has a record but none chosen, so its ticked box still gives false.
    pStore->m_obLSmsSession = {Chosen<SMS_SESSION>(1, false), Chosen<SMS_SESSION>(2, true)};
    pStore->m_obLCallLogSession = {Chosen<CALL_LOG_SESSION>(3, false)};
    pStore->m_obLSafariCookie = {Chosen<STSafariCookieData>(4, true)};
    pStore->m_obLBookMark.clear();
    // Voice memos and contacts get one default record each with no tick set here, and the rows
    // expect both true once their box is ticked. The empty bookmark list gives false under an
    // equally ticked box.
    pStore->m_obLVoiceMemo = {VOICEMEMO()};
    pStore->m_addressBook.m_obLContacts = {CONTACT_INFO()};
    // Unchosen here, while the shown list in the view holds id 5 as chosen. A true Kik therefore
    // proves that the choice is read from the view and not from the store.
    pStore->m_obLKikSms = {Chosen<KIK_SMS>(5, false)};
    pStore->m_obLViberSms.clear();
    pStore->m_obLWeChatAccount.clear();
    pStore->m_obLWeChatAttachment.clear();
}

// The view goes first, so it never outlives the boxes it points to.
void TestErasePostingTable::cleanup()
{
    m_pView.reset();
    m_obLBoxes.clear();
}

void TestErasePostingTable::table_everyKindHasOneRowWithItsDisplayLoadAndErase()
{
    const QList<const CScanResultKind*>& kinds = CScanResultKind::All();
    QSet<int> types;
    QSet<int> eraseKinds;
    QSet<QString> eraseKeys;
    for (const CScanResultKind* pKind : kinds) {
        const QString strKind = QString::fromLatin1(pKind->row.pKey);
        types.insert(pKind->eType);
        // Shown: a row with its name, picture, box and page on at least one of the screens.
        QVERIFY2(pKind->row.pName && pKind->row.pStem && pKind->box.pBox && pKind->page.open,
                 qPrintable(strKind));
        // A negative place means the kind is not on that screen. Column 0 is the deleted files
        // screen and column 1 the private data screen.
        QVERIFY2(pKind->row.placeIn[0] >= 0 || pKind->row.placeIn[1] >= 0, qPrintable(strKind));
        // Loaded: on each screen that shows it, a load of that module brings its records.
        for (int nColumn : {0, 1}) {
            if (pKind->row.placeIn[nColumn] < 0) {
                continue;
            }
            QVERIFY2(pKind->count.pLoaded, qPrintable(strKind));
            // The load may belong to another kind: it is enough that some kind loaded in this
            // column has the same pLoaded, so kinds can share one load.
            const bool bBrought = std::any_of(kinds.begin(), kinds.end(), [&](const CScanResultKind* pLoad) {
                return pLoad->load.placeIn[nColumn] >= 0 && pLoad->count.pLoaded == pKind->count.pLoaded;
            });
            QVERIFY2(bBrought, qPrintable(strKind));
        }
        // Erased: a key the grid shows by name, a post, and the signal the erasing page awaits,
        // which a kind has exactly when a module erases it.
        const QString strKey = QString::fromLatin1(pKind->erase.pKey);
        eraseKeys.insert(strKey);
        eraseKinds.insert(pKind->erase.eKind);
        QVERIFY2(pKind->erase.post, qPrintable(strKey));
        QVERIFY2(!CEraseDataWid::ShownName(strKey).isEmpty(), qPrintable(strKey));
        QCOMPARE(pKind->erase.done != nullptr, pKind->erase.placeIn[0] >= 0 || pKind->erase.placeIn[1] >= 0);
        // Two null signals also count as equal, so at most one kind in the table can go without a
        // done signal.
        for (const CScanResultKind* pOther : kinds) {
            QVERIFY2(pOther == pKind || pOther->erase.done != pKind->erase.done, qPrintable(strKey));
        }
    }
    // Sets drop duplicates, so a size equal to the number of kinds proves that no two kinds share
    // a type. The key and erase kind checks below work the same way.
    QCOMPARE(types.size(), kinds.size());
    QCOMPARE(eraseKeys.size(), kinds.size());
    // Each of the engine's erase kinds is one kind of the table.
    QCOMPARE(eraseKinds.size(), kinds.size());
    QCOMPARE(kinds.size(), int(eEraseKindCount));
}

void TestErasePostingTable::table_eachModuleErasesWhatItShowsInItsOrder_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("order"); // the order the engine then runs the erases in
    // Deleted records have no job for WeChat attachments, and that screen shows none.
    QTest::newRow("deleted files") << int(eEraseDeletedDataModel)
                                   << QStringList{"Message",      "Contact",      "Calendar&Reminder",
                                                  "Call History", "Note",         "SafariHistory",
                                                  "Bookmark",     "Photo&Videos", "Voice",
                                                  "Viber",        "LINE",         "Kik",
                                                  "WhatsApp",     "WeChat"};
    QTest::newRow("private data") << int(eErasePrivateDataModel)
                                  << QStringList{
                                         "Message",     "Calendar&Reminder", "Call History", "SafariCookie",
                                         "SafariCache", "SafariHistory",     "Photo&Videos", "Note",
                                         "MsgAttach",   "NoteAttach",        "WhatsApp",     "WhatsAppAttach",
                                         "WeChat",      "WeChatAttachment",  "Viber",        "LINE",
                                         "Kik",         "KikAttachment"};
}

void TestErasePostingTable::table_eachModuleErasesWhatItShowsInItsOrder()
{
    QFETCH(int, module);
    QFETCH(QStringList, order);
    QStringList erased;
    QSet<const CScanResultKind*> erasedKinds;
    for (const CScanResultKind* pKind : CScanResultKind::ErasesOf(ModelIndex(module))) {
        erased << QString::fromLatin1(pKind->erase.pKey);
        erasedKinds.insert(pKind);
    }
    // Lists are compared here, so a kind that is moved, missing or repeated fails the test.
    QCOMPARE(erased, order);
    const QList<const CScanResultKind*> shown =
        CScanResultKind::RowsOf(module == eEraseDeletedDataModel ? 0 : 1);
    // Compared as sets, because the screen may show the kinds in another order than the one they
    // are erased in.
    QCOMPARE(erasedKinds, QSet<const CScanResultKind*>(shown.begin(), shown.end()));
}

void TestErasePostingTable::kinds_writtenByBoxAndSelection_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("truth");   // kinds written true
    QTest::addColumn<QStringList>("falsity"); // kinds written false
    // Absent differs from false: the key must not be in the map at all. For deleted files,
    // SafariCookie is ticked but not erased by that module, while Note is erased by it but its box
    // is unticked.
    QTest::addColumn<QStringList>("absent");
    // Ticked here: messages (one chosen), call history (none chosen), Safari cookies, contacts,
    // bookmarks (none stored), voice memos, Kik (chosen only in the shown list); notes unticked.
    QTest::newRow("deleted files") << int(eEraseDeletedDataModel)
                                   << QStringList{"Message", "Contact", "Voice", "Kik"}
                                   << QStringList{"Call History", "Bookmark", "WeChat"}
                                   << QStringList{"SafariCookie", "Note", "WeChatAttachment"};
    QTest::newRow("private data") << int(eErasePrivateDataModel)
                                  << QStringList{"Message", "SafariCookie", "Kik"}
                                  << QStringList{"Call History", "WeChat", "WeChatAttachment"}
                                  << QStringList{"Contact", "Voice", "Bookmark", "Note"};
}

void TestErasePostingTable::kinds_writtenByBoxAndSelection()
{
    QFETCH(int, module);
    QFETCH(QStringList, truth);
    QFETCH(QStringList, falsity);
    QFETCH(QStringList, absent);
    m_pView->m_pMsgCheckBox = Ticked();
    m_pView->m_pCallHistoryCheckBox = Ticked();
    m_pView->m_pSafariCookieCheckBox = Ticked();
    m_pView->m_pContactCheckBox = Ticked();
    m_pView->m_pBookmarkCheckBox = Ticked();
    m_pView->m_pVoiceMemoCheckBox = Ticked();
    m_pView->m_pKikCheckBox = Ticked();
    m_pView->m_pNotesCheckBox = Ticked();
    // Notes has a box that is present but off, which must leave its key out instead of writing
    // false.
    m_pView->m_pNotesCheckBox->setCheckState(Qt::Unchecked);
    m_pView->m_obLKikApp = {Chosen<OTHER_APP>(5, true)};

    // The leftover key checks that PostAll empties the map before it writes.
    QMap<QString, bool> kinds{{"stale", true}};
    Posting::PostAll(m_pView.get(), ModelIndex(module), kinds);
    for (const QString& strKind : truth) {
        QVERIFY2(kinds.value(strKind, false), qPrintable(strKind));
    }
    for (const QString& strKind : falsity) {
        // A lookup of a missing key also returns false, so contains is needed to tell a written
        // false from no entry.
        QVERIFY2(kinds.contains(strKind) && !kinds.value(strKind), qPrintable(strKind));
    }
    for (const QString& strKind : absent + QStringList{"stale"}) {
        QVERIFY2(!kinds.contains(strKind), qPrintable(strKind));
    }
    // Catches keys that none of the lists name. The deleted files row must end with 4 + 3 = 7
    // entries, the private data row with 3 + 3 = 6.
    QCOMPARE(kinds.size(), truth.size() + falsity.size());
}

void TestErasePostingTable::chats_readOnlyWhatTheStoreHolds()
{
    // Two chats shown, one raw chat stored: the second, chosen one is never read.
    CGlobalData::GetInstance()->m_obLViberSms = {VIBER_SMS()};
    m_pView->m_pViberCheckBox = Ticked();
    m_pView->m_pLineCheckBox = Ticked();
    // With one raw chat stored, only the first shown chat counts, and it is unchosen, so Viber is
    // false. Reading the second as well would turn it true.
    m_pView->m_obLViberApp = {Chosen<OTHER_APP>(1, false), Chosen<OTHER_APP>(2, true)};
    m_pView->m_obLLineApp = {Chosen<OTHER_APP>(3, true)};
    QMap<QString, bool> kinds;
    Posting::PostAll(m_pView.get(), eErasePrivateDataModel, kinds);
    // The fallback is the opposite of the expected value, so a missing key fails the check too.
    QCOMPARE(kinds.value("Viber", true), false);
    // No raw LINE chats: nothing is read, nothing posted; the key is in capitals.
    QVERIFY(kinds.contains("LINE"));
    QCOMPARE(kinds.value("LINE", true), false);
}

void TestErasePostingTable::weChat_keyedByAccountAndAlwaysWritten()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    WeChatAccount account;
    account.nID = 77;
    auto pSession = WeChatSessionPtr::create();
    pSession->nID = 8;
    pSession->bIsChecked = false;
    // The account holds a shared pointer, so the copy placed in the store still refers to this
    // session. That is why ticking pSession later changes what the next PostAll reads.
    account.vWeChatSessions.push_back(pSession);
    pStore->m_obLWeChatAccount = {account};
    WeChatAttachmentAccount attachments;
    // Same id as the account above, since WeChat data is keyed by account.
    attachments.nID = 77;
    pStore->m_obLWeChatAttachment = {attachments};
    WeChatAccountAttachment shown;
    shown.obLPhotos = {Chosen<PHOTO_INFO>(9, true)};
    m_pView->m_obLWechatAttachPhoto = {shown};

    QMap<QString, bool> kinds;
    Posting::PostAll(m_pView.get(), eErasePrivateDataModel, kinds);
    // No WeChat box is set in this test, yet both WeChat keys are expected in the map. The session
    // is unchosen, so WeChat is false, while the chosen photo in the shown list makes
    // WeChatAttachment true.
    QCOMPARE(kinds.value("WeChat", true), false);
    QCOMPARE(kinds.value("WeChatAttachment", false), true);
    pSession->bIsChecked = true;
    Posting::PostAll(m_pView.get(), eErasePrivateDataModel, kinds);
    QCOMPARE(kinds.value("WeChat", false), true);
    // Erasing deleted files never posts WeChat attachments.
    Posting::PostAll(m_pView.get(), eEraseDeletedDataModel, kinds);
    // The map still held WeChatAttachment from the private data calls, so this also shows that a
    // later call drops old keys.
    QVERIFY(!kinds.contains("WeChatAttachment"));
}

// PostAll must accept a null view and return without adding keys. The map starts empty, so this
// does not show whether old entries would be cleared in that case.
void TestErasePostingTable::missingView_writesNothing()
{
    QMap<QString, bool> kinds;
    Posting::PostAll(nullptr, eErasePrivateDataModel, kinds);
    QVERIFY(kinds.isEmpty());
}

// Creates the application object before the tests run, which the checkboxes need as widgets. The
// moc include after it is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestErasePostingTable)
#include "tst_erasepostingtable.moc"
