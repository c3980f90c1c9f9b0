// The selective erase's per-kind posting table for erase deleted files and erase private data.
#include <memory>

#include <QtTest>

#include "CStrangeCheckbox.h"
#include "GlobalData.h"
#include "ModelIndex.h"
#include "SelectiveErasePosting.h"

namespace
{

// The posting table's contract: the members of BRScanResultView that SelectiveErasePosting reads.
struct CPostingContractView
{
    CStrangeCheckbox* m_pMsgCheckBox = nullptr;
    CStrangeCheckbox* m_pMsgAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pContactCheckBox = nullptr;
    CStrangeCheckbox* m_pCalendarCheckBox = nullptr;
    CStrangeCheckbox* m_pCallHistoryCheckBox = nullptr;
    CStrangeCheckbox* m_pNotesCheckBox = nullptr;
    CStrangeCheckbox* m_pNoteAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pSafariHistoryCheckBox = nullptr;
    CStrangeCheckbox* m_pBookmarkCheckBox = nullptr;
    CStrangeCheckbox* m_pPhotoCheckBox = nullptr;
    CStrangeCheckbox* m_pVoiceMemoCheckBox = nullptr;
    CStrangeCheckbox* m_pSafariCacheCheckBox = nullptr;
    CStrangeCheckbox* m_pSafariCookieCheckBox = nullptr;
    CStrangeCheckbox* m_pWhatsAppCheckBox = nullptr;
    CStrangeCheckbox* m_pViberCheckBox = nullptr;
    CStrangeCheckbox* m_pLineCheckBox = nullptr;
    CStrangeCheckbox* m_pKikCheckBox = nullptr;
    CStrangeCheckbox* m_pKikAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pWhatsAppAttachmentCheckBox = nullptr;
    QList<PHOTO_INFO> m_obLMsgAttachPhoto;
    QList<PHOTO_INFO> m_obLWhatsAppAttachPhoto;
    QList<PHOTO_INFO> m_obLNoteAttachPhoto;
    QList<PHOTO_INFO> m_obLKikAttachPhoto;
    QList<OTHER_APP> m_obLViberApp;
    QList<OTHER_APP> m_obLLineApp;
    QList<OTHER_APP> m_obLKikApp;
    QList<WeChatAccountAttachment> m_obLWechatAttachPhoto;
};

using Posting = SelectiveErasePosting<CPostingContractView>;

template <class Record> Record Chosen(quint64 nID, bool bChecked)
{
    Record record;
    record.nID = nID;
    record.bIsChecked = bChecked;
    return record;
}

} // namespace

class TestErasePostingTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void kinds_writtenByBoxAndSelection_data();
    void kinds_writtenByBoxAndSelection();
    void chats_readOnlyWhatTheStoreHolds();
    void weChat_keyedByAccountAndAlwaysWritten();
    void missingView_writesNothing();

private:
    CStrangeCheckbox* Ticked();

    CPostingContractView m_view;
    std::vector<std::unique_ptr<CStrangeCheckbox>> m_obLBoxes;
};

CStrangeCheckbox* TestErasePostingTable::Ticked()
{
    m_obLBoxes.push_back(std::make_unique<CStrangeCheckbox>());
    m_obLBoxes.back()->setCheckState(Qt::Checked);
    return m_obLBoxes.back().get();
}

void TestErasePostingTable::init()
{
    m_view = CPostingContractView();
    CGlobalData* pStore = CGlobalData::GetInstance();
    pStore->m_obLSmsSession = {Chosen<SMS_SESSION>(1, false), Chosen<SMS_SESSION>(2, true)};
    pStore->m_obLCallLogSession = {Chosen<CALL_LOG_SESSION>(3, false)};
    pStore->m_obLSafariCookie = {Chosen<STSafariCookieData>(4, true)};
    pStore->m_obLBookMark.clear();
    pStore->m_obLVoiceMemo = {VOICEMEMO()};
    pStore->m_addressBook.m_obLContacts = {CONTACT_INFO()};
    pStore->m_obLKikSms = {Chosen<KIK_SMS>(5, false)};
    pStore->m_obLViberSms.clear();
    pStore->m_obLWeChatAccount.clear();
    pStore->m_obLWeChatAttachment.clear();
}

void TestErasePostingTable::cleanup()
{
    m_obLBoxes.clear();
}

void TestErasePostingTable::kinds_writtenByBoxAndSelection_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("truth");   // kinds written true
    QTest::addColumn<QStringList>("falsity"); // kinds written false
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
    m_view.m_pMsgCheckBox = Ticked();
    m_view.m_pCallHistoryCheckBox = Ticked();
    m_view.m_pSafariCookieCheckBox = Ticked();
    m_view.m_pContactCheckBox = Ticked();
    m_view.m_pBookmarkCheckBox = Ticked();
    m_view.m_pVoiceMemoCheckBox = Ticked();
    m_view.m_pKikCheckBox = Ticked();
    m_view.m_pNotesCheckBox = Ticked();
    m_view.m_pNotesCheckBox->setCheckState(Qt::Unchecked);
    m_view.m_obLKikApp = {Chosen<OTHER_APP>(5, true)};

    QMap<QString, bool> kinds{{"stale", true}};
    Posting::PostAll(&m_view, ModelIndex(module), kinds);
    for (const QString& strKind : truth) {
        QVERIFY2(kinds.value(strKind, false), qPrintable(strKind));
    }
    for (const QString& strKind : falsity) {
        QVERIFY2(kinds.contains(strKind) && !kinds.value(strKind), qPrintable(strKind));
    }
    for (const QString& strKind : absent + QStringList{"stale"}) {
        QVERIFY2(!kinds.contains(strKind), qPrintable(strKind));
    }
    QCOMPARE(kinds.size(), truth.size() + falsity.size());
}

void TestErasePostingTable::chats_readOnlyWhatTheStoreHolds()
{
    // Two chats shown, one raw chat stored: the second, chosen one is never read.
    CGlobalData::GetInstance()->m_obLViberSms = {VIBER_SMS()};
    m_view.m_pViberCheckBox = Ticked();
    m_view.m_pLineCheckBox = Ticked();
    m_view.m_obLViberApp = {Chosen<OTHER_APP>(1, false), Chosen<OTHER_APP>(2, true)};
    m_view.m_obLLineApp = {Chosen<OTHER_APP>(3, true)};
    QMap<QString, bool> kinds;
    Posting::PostAll(&m_view, eErasePrivateDataModel, kinds);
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
    account.vWeChatSessions.push_back(pSession);
    pStore->m_obLWeChatAccount = {account};
    WeChatAttachmentAccount attachments;
    attachments.nID = 77;
    pStore->m_obLWeChatAttachment = {attachments};
    WeChatAccountAttachment shown;
    shown.obLPhotos = {Chosen<PHOTO_INFO>(9, true)};
    m_view.m_obLWechatAttachPhoto = {shown};

    QMap<QString, bool> kinds;
    Posting::PostAll(&m_view, eErasePrivateDataModel, kinds);
    QCOMPARE(kinds.value("WeChat", true), false);
    QCOMPARE(kinds.value("WeChatAttachment", false), true);
    pSession->bIsChecked = true;
    Posting::PostAll(&m_view, eErasePrivateDataModel, kinds);
    QCOMPARE(kinds.value("WeChat", false), true);
    // Erasing deleted files never posts WeChat attachments.
    Posting::PostAll(&m_view, eEraseDeletedDataModel, kinds);
    QVERIFY(!kinds.contains("WeChatAttachment"));
}

void TestErasePostingTable::missingView_writesNothing()
{
    QMap<QString, bool> kinds;
    Posting::PostAll(nullptr, eErasePrivateDataModel, kinds);
    QVERIFY(kinds.isEmpty());
}

QTEST_MAIN(TestErasePostingTable)
#include "tst_erasepostingtable.moc"
