#include "BRScanResultView.h"

#include <algorithm>
#include <functional>

#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMovie>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "BookMarkView.h"
#include "CImageShowWid.h"
#include "CSkin.h"
#include "CStrangeCheckbox.h"
#include "CallBackType.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "CommonTools.h"
#include "ContactView.h"
#include "Controller.h"
#include "ErasePageIndex.h"
#include "GlobalData.h"
#include "IWechatSource.h"
#include "MainView.h"
#include "OneKeyBackQuestion.h"
#include "OtherAppChats.h"
#include "PhotoView.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "ScanIsOverFlag.h"
#include "ScanningData.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"
#include "UtilityTool.h"
#include "VoiceMemos.h"

namespace
{

constexpr int kScanEndWaitMs = 1000;
constexpr int kStoppedAnalysisMs = 15000;
constexpr qint64 kSecondsFrom1970To2001 = 978307200;
// The margin the category tree keeps around each item's box and text.
constexpr int kTreeItemMargin = 10;

CGlobalData* Store()
{
    return CGlobalData::GetInstance();
}

// The failure texts of the analysis by error code; a code not listed reads as an iTunes fault.
struct AnalysisFailureText
{
    int nCode;
    const char* pText;
};

const char kiTunesFailure[] = QT_TRANSLATE_NOOP(
    "BRScanResultView",
    "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. "
    "Make sure you have the latest version of iTunes and try it again. (Error code: %1)");

const AnalysisFailureText kAnalysisFailures[] = {
    {eErrDeviceStorageFull,
     QT_TRANSLATE_NOOP("BRScanResultView",
                       "Your iDevice doesn't have enough storage to process data. Please free up "
                       "your device space and try it again. (Error code: %1)")},
    {eErrDeviceNotSetUp,
     QT_TRANSLATE_NOOP("BRScanResultView",
                       "It failed to analyze your device. Please set up your iDevice first. Make "
                       "sure you can access the Home screen and try it again. (Error code: %1)")},
    {eErrPcStorageFull,
     QT_TRANSLATE_NOOP(
         "BRScanResultView",
         "Your PC doesn't have enough storage for data processing. Please free up space in the disk "
         "which has the most available space and try it again. (Error code: %1)")},
    {eErrPasscodeLocked,
     QT_TRANSLATE_NOOP(
         "BRScanResultView",
         "Vorel Pro could not erase your device because it's locked with a passcode. You must enter "
         "your passcode on the device before it can be erased. (Error code: %1)")},
    {eErrNotTrusted,
     QT_TRANSLATE_NOOP("BRScanResultView", "Please unlock your device and tap \"Trust\" from the "
                                           "pop-up alert on your device before you continue. (Error "
                                           "code: %1)")},
    {eErrUnknown,
     QT_TRANSLATE_NOOP("BRScanResultView", "Data erasing failed for unknown reason. Please restart the "
                                           "program and try it again. (Error code: %1)")},
};

QString AnalysisFailureTextOf(int nCode)
{
    for (const AnalysisFailureText& row : kAnalysisFailures) {
        if (row.nCode == nCode) {
            return BRScanResultView::tr(row.pText).arg(nCode);
        }
    }
    return BRScanResultView::tr(kiTunesFailure).arg(nCode);
}

// Keeps the records whose deleted flag is the wanted one.
template <class List, class Pred> void KeepIf(List& list, Pred keep)
{
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& r) { return !keep(r); }), list.end());
}

template <class List> void KeepByDeleted(List& list, bool bDeleted)
{
    KeepIf(list, [bDeleted](const auto& r) { return r.bIsDeleted == bDeleted; });
}

// In every chat drops the messages of the other mode, then the chats left empty.
template <class List, class Messages> void KeepChatsByMessages(List& list, Messages messagesOf, bool bDeleted)
{
    for (auto& chat : list) {
        KeepByDeleted(messagesOf(chat), bDeleted);
    }
    KeepIf(list, [&](auto& chat) { return !messagesOf(chat).isEmpty(); });
}

template <class Source, class Convert>
QList<PHOTO_INFO> ToPhotos(const QList<Source>& sources, Convert convert)
{
    QList<PHOTO_INFO> photos;
    for (const Source& source : sources) {
        PHOTO_INFO photo;
        photo.bIsDeleted = true;
        photo.nID = source.nID;
        photo.bIsChecked = source.bIsChecked;
        convert(source, photo);
        photos.append(photo);
    }
    return photos;
}

// One WeChat attachment item: the device's message object the loader carries as a handle.
PHOTO_INFO WechatAttachmentPhoto(IWechat* item)
{
    const auto* message = reinterpret_cast<const CWechatMessage*>(item);
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const bool bVideo = message->nMsgType == 43 || message->nMsgType == 62;
    const QString strFirst = text(message->strMediaExtra);
    const QString strSecond = text(message->strExtra2);
    PHOTO_INFO photo;
    photo.nID = static_cast<quint64>(reinterpret_cast<quintptr>(item));
    photo.strPath = text(message->strMediaPath);
    photo.strName =
        bVideo ? (strSecond.isEmpty() ? strFirst : strSecond) : (strFirst.isEmpty() ? strSecond : strFirst);
    photo.strExtra = text(message->strFileName);
    photo.bIsChecked = message->nSelected != 0;
    photo.bIsDeleted = true;
    photo.nDate = message->nDate;
    photo.nKind = static_cast<quint32>(message->nMsgType);
    photo.strDate =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(message->nDate) + kSecondsFrom1970To2001)
            .toString("yyyy-MM-dd");
    return photo;
}

bool IsWechatAttachmentItemKept(IWechat* item, bool bDeleted)
{
    return (reinterpret_cast<const CWechatMessage*>(item)->nDeleted != 0) == bDeleted;
}

const WeChatAttachmentAccount* GroupWithKey(quint64 nKey)
{
    for (const WeChatAttachmentAccount& group : Store()->m_obLWeChatAttachment) {
        if (group.nID == nKey) {
            return &group;
        }
    }
    return nullptr;
}

// The account index a per-account key names ("WeChat-3" is 2); 0 for the first account's key.
int AccountIndexOfKey(const QString& strKey, bool* pNumbered = nullptr)
{
    bool bOk = false;
    const int nNumber = strKey.contains('-') ? strKey.section('-', 1, 1).toInt(&bOk) : 0;
    if (pNumbered) {
        *pNumbered = bOk;
    }
    return bOk ? nNumber - 1 : 0;
}

template <class T> int SizeOf(const QList<T>& list)
{
    return list.size();
}

// Chats whose messages are in vMessages: drops the messages of the other mode, then empty chats.
template <class List> void KeepAppChatsByDeleted(List& list, bool bDeleted)
{
    KeepChatsByMessages(
        list, [](auto& chat) -> auto& { return chat.vMessages; }, bDeleted);
}

void KeepSmsByDeleted(QList<SMS_SESSION>& sessions, bool bDeleted)
{
    KeepChatsByMessages(
        sessions, [](SMS_SESSION & s) -> auto& { return s.obLMessages; }, bDeleted);
}

void KeepWechatByDeleted(QList<WeChatAccount>& accounts, bool bDeleted)
{
    for (WeChatAccount& account : accounts) {
        for (const WeChatSessionPtr& session : account.vWeChatSessions) {
            KeepIf(session->vWeChatMsgs,
                   [bDeleted](const WeChatSMSPtr& m) { return m->bIsDeleted == bDeleted; });
        }
        KeepIf(account.vWeChatSessions, [](const WeChatSessionPtr& s) { return !s->vWeChatMsgs.isEmpty(); });
    }
}

QList<PHOTO_INFO> SmsAttachmentPhotos()
{
    return ToPhotos(Store()->m_obLSmsAccessory, [](const STSmsAccessoryInfo& s, PHOTO_INFO& p) {
        p.strPath = s.strFilePath;
        p.strName = s.strDetailText;
        p.strDate = s.strDate;
        p.nDate = s.nDate;
    });
}

QList<PHOTO_INFO> NoteAttachmentPhotos()
{
    return ToPhotos(Store()->m_obLNoteAttachment, [](const STNoteAttachment& s, PHOTO_INFO& p) {
        p.strPath = s.strFilePath;
        p.strName = s.strDetailText;
        p.nDate = static_cast<quint64>(s.dValue);
    });
}

// When a category box's click counts.
enum CategoryClickRule
{
    kClickAnyTime,
    kClickAfterScan,
    kClickAfterScanKeepChecked, // until the scan is over the box is set back to checked
};

} // namespace

// One category: its tree row, its box, how it is counted, and what a click on its box writes
// and tells.
struct BRScanResultView::CategoryRow
{
    const char* pKey;
    const char* pLabel;
    const char* pStem;
    CStrangeCheckbox* BRScanResultView::*pBox;
    const char* pBoxSlot;
    int (*count)(const BRScanResultView&); // null: the WeChat rows, counted per account
    void (*mark)(BRScanResultView&, bool); // null: the box alone is the selection
    CategoryClickRule eClickRule;
    void (BRScanResultView::*signal)(bool);
    // The kind's detail page: its wiring to the box by text signature, and its log marker.
    const char* pSyncSlot;
    const char* pSignalText;
    DataType ePage;
    const char* pMarker;
    // Set once the kind has reported: its store list is then the screen's to read. Null for the
    // lists the screen builds itself.
    bool BRScanResultView::*pLoaded = nullptr;
};

// A kind the private screen also shows as attachment photos: its page, its list and the
// category box it mirrors.
struct BRScanResultView::AttachmentKind
{
    PhotoView* BRScanResultView::*pPage;
    QList<PHOTO_INFO> BRScanResultView::*pPhotos;
    CStrangeCheckbox* BRScanResultView::*pBox;
};

// One kind's load: the engine's finish signal and our slot, the loaded flag, the task, and how
// the records of the mode are kept; take gives how many records the kind adds.
struct BRScanResultView::LoadKind
{
    bool BRScanResultView::*pLoaded;
    const char* pSignal;
    const char* pSlot;
    void (*post)(CController*, ERASE_TYPE);
    int (*take)(BRScanResultView&);                // null for WeChat, whose intake builds account pages
    PhotoView* BRScanResultView::*pAttachmentPage; // built on the private screen; null: none
    const char* pTag;                              // debug tag, null: none
};

namespace
{

using View = BRScanResultView;

// The row of a table whose column pKey holds key; null, or for RowWith not allowed, when none does.
template <class Row, std::size_t N, class Key>
const Row* FindRow(const Row (&table)[N], Key Row::*pKey, Key key)
{
    const Row* pRow =
        std::find_if(std::begin(table), std::end(table), [&](const Row& row) { return row.*pKey == key; });
    return pRow == std::end(table) ? nullptr : pRow;
}

template <class Row, std::size_t N, class Key>
const Row& RowWith(const Row (&table)[N], Key Row::*pKey, Key key)
{
    return *FindRow(table, pKey, key);
}

// The rows holding the given keys, in the keys' order.
template <class Row, std::size_t N, class Key>
QList<const Row*> RowsWith(const Row (&table)[N], Key Row::*pKey, const QList<Key>& keys)
{
    QList<const Row*> rows;
    for (Key key : keys) {
        rows.append(&RowWith(table, pKey, key));
    }
    return rows;
}

template <class List> void MarkList(List& list, bool checked)
{
    for (auto& record : list) {
        record.bIsChecked = checked;
    }
}

void MarkWechatAccount(int nAccount, bool checked)
{
    QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    if (nAccount < 0 || nAccount >= accounts.size()) {
        return;
    }
    for (const WeChatSessionPtr& session : accounts[nAccount].vWeChatSessions) {
        session->bIsChecked = checked;
    }
}

void MarkWechatAttachments(View& view, int nAccount, bool checked)
{
    if (nAccount >= 0 && nAccount < view.m_obLWechatAttachPhoto.size()) {
        MarkList(view.m_obLWechatAttachPhoto[nAccount].obLPhotos, checked);
    }
}

// Counting and marking a category's list, in the store or in the page's own lists.
template <auto pList> int StoreSize(const View&)
{
    return SizeOf(Store()->*pList);
}

template <auto pList> int ViewSize(const View& view)
{
    return SizeOf(view.*pList);
}

template <auto pList> void MarkStore(View&, bool checked)
{
    MarkList(Store()->*pList, checked);
}

template <auto pList> void MarkView(View& view, bool checked)
{
    MarkList(view.*pList, checked);
}

using G = CGlobalData;
const View::CategoryRow kCategories[] = {
    {"Message", QT_TRANSLATE_NOOP("BRScanResultView", "Message"), "erase_scan_message", &View::m_pMsgCheckBox,
     SLOT(SlotCheckBoxChangeMessage(bool)), StoreSize<&G::m_obLSmsSession>, MarkStore<&G::m_obLSmsSession>,
     kClickAfterScan, &View::checkBoxChangeMessageSignal, SLOT(synchronizeMsgCheckSlot(int)),
     SIGNAL(checkBoxChangeMessageSignal(bool)), eDataMessage, "SHOW_MSG", &View::m_bMsgLoaded},
    {"Contact", QT_TRANSLATE_NOOP("BRScanResultView", "Contact"), "erase_scan_contact",
     &View::m_pContactCheckBox, SLOT(SlotCheckBoxChangeContact(bool)),
     [](const View&) { return SizeOf(Store()->m_addressBook.m_obLContacts); }, nullptr, kClickAnyTime,
     &View::checkBoxChangeContactSignal, SLOT(synchronizeContactCheckSlot(int)),
     SIGNAL(checkBoxChangeContactSignal(bool)), eDataContact, "SHOW_CONTACT", &View::m_bMsgLoaded},
    {"Calendar", QT_TRANSLATE_NOOP("BRScanResultView", "Calendar,\nReminder"), "erase_scan_calendar",
     &View::m_pCalendarCheckBox, SLOT(SlotCheckBoxChangeCalendar(bool)), StoreSize<&G::m_obLCalendarInfo>,
     MarkStore<&G::m_obLCalendarInfo>, kClickAfterScan, &View::checkBoxChangeCalendarSignal,
     SLOT(synchronizeCalendarCheckSlot(int)), SIGNAL(checkBoxChangeCalendarSignal(bool)), eDataCalendar,
     "SHOW_CALENDAR", &View::m_bCalendarLoaded},
    {"Call History", QT_TRANSLATE_NOOP("BRScanResultView", "Call History"), "erase_scan_call_history",
     &View::m_pCallHistoryCheckBox, SLOT(SlotCheckBoxChangeCallHistory(bool)),
     StoreSize<&G::m_obLCallLogSession>, MarkStore<&G::m_obLCallLogSession>, kClickAfterScan,
     &View::checkBoxChangeCallHistorySignal, SLOT(synchronizeCallHistoryCheckSlot(int)),
     SIGNAL(checkBoxChangeCallHistorySignal(bool)), eDataCallHistory, "SHOW_CALLRECORD",
     &View::m_bCallHistoryLoaded},
    {"Note", QT_TRANSLATE_NOOP("BRScanResultView", "Note"), "erase_scan_note", &View::m_pNotesCheckBox,
     SLOT(SlotCheckBoxChangeNotes(bool)), StoreSize<&G::m_obLNoteSession>, MarkStore<&G::m_obLNoteSession>,
     kClickAfterScan, &View::checkBoxChangeNotesSignal, SLOT(synchronizeNotesCheckSlot(int)),
     SIGNAL(checkBoxChangeNotesSignal(bool)), eDataNote, "SHOW_MEMO", &View::m_bNoteLoaded},
    {"Safari History", QT_TRANSLATE_NOOP("BRScanResultView", "Safari History"), "erase_scan_safari",
     &View::m_pSafariHistoryCheckBox, SLOT(SlotCheckBoxChangeSafariHistory(bool)),
     StoreSize<&G::m_obLSafariHistory>, MarkStore<&G::m_obLSafariHistory>, kClickAfterScan,
     &View::checkBoxChangeSafariHistorySignal, SLOT(synchronizeSafariHistoryCheckSlot(int)),
     SIGNAL(checkBoxChangeSafariHistorySignal(bool)), eDataSafariHistory, "SHOW_SAFARIHISTORY",
     &View::m_bSafariHistoryLoaded},
    {"Bookmark", QT_TRANSLATE_NOOP("BRScanResultView", "Bookmark"), "erase_scan_bookmark",
     &View::m_pBookmarkCheckBox, SLOT(SlotCheckBoxChangeBookmark(bool)), StoreSize<&G::m_obLBookMark>,
     nullptr, kClickAfterScan, &View::checkBoxChangeBookmarkSignal, SLOT(synchronizeBookmarkCheckSlot(int)),
     SIGNAL(checkBoxChangeBookmarkSignal(bool)), eDataBookmark, "SHOW_BOOKMARK", &View::m_bBookmarkLoaded},
    {"Photo & Video", QT_TRANSLATE_NOOP("BRScanResultView", "Photo &\nVideo"), "erase_scan_photo",
     &View::m_pPhotoCheckBox, SLOT(SlotCheckBoxChangePhoto(bool)), StoreSize<&G::m_obLPhotoInfo>,
     MarkStore<&G::m_obLPhotoInfo>, kClickAfterScan, &View::checkBoxChangePhotoSignal,
     SLOT(synchronizePhotoCheckSlot(int)), SIGNAL(checkBoxChangePhotoSignal(bool)), eDataPhotoVideo,
     "SHOW_IMAGE", &View::m_bPhotoLoaded},
    {"Voice Memo", QT_TRANSLATE_NOOP("BRScanResultView", "Voice Memo"), "erase_scan_voice",
     &View::m_pVoiceMemoCheckBox, SLOT(SlotCheckBoxChangeVoiceMemo(bool)), StoreSize<&G::m_obLVoiceMemo>,
     nullptr, kClickAfterScan, &View::checkBoxChangeVoiceMemoSignal, SLOT(synchronizeVoiceMemoCheckSlot(int)),
     SIGNAL(checkBoxChangeVoiceMemoSignal(bool)), eDataVoiceMemo, "SHOW_VOICEMEMO", &View::m_bVoiceLoaded},
    {"Kik", QT_TRANSLATE_NOOP("BRScanResultView", "Kik"), "erase_scan_kik", &View::m_pKikCheckBox,
     SLOT(SlotCheckBoxChangeKik(bool)), ViewSize<&View::m_obLKikApp>, MarkView<&View::m_obLKikApp>,
     kClickAfterScan, &View::checkBoxChangeKikSignal, SLOT(synchronizeKikCheckSlot(int)),
     SIGNAL(checkBoxChangeKikSignal(bool)), eDataKik, "SHOW_KIK", &View::m_bKikLoaded},
    {"Viber", QT_TRANSLATE_NOOP("BRScanResultView", "Viber"), "erase_scan_viber", &View::m_pViberCheckBox,
     SLOT(SlotCheckBoxChangeViber(bool)), ViewSize<&View::m_obLViberApp>, MarkView<&View::m_obLViberApp>,
     kClickAfterScan, &View::checkBoxChangeViberSignal, SLOT(synchronizeViberCheckSlot(int)),
     SIGNAL(checkBoxChangeViberSignal(bool)), eDataViber, "SHOW_VIBER", &View::m_bViberLoaded},
    {"LINE", QT_TRANSLATE_NOOP("BRScanResultView", "LINE"), "erase_scan_line", &View::m_pLineCheckBox,
     SLOT(SlotCheckBoxChangeLine(bool)), ViewSize<&View::m_obLLineApp>, MarkView<&View::m_obLLineApp>,
     kClickAfterScan, &View::checkBoxChangeLineSignal, SLOT(synchronizeLineCheckSlot(int)),
     SIGNAL(checkBoxChangeLineSignal(bool)), eDataLine, "SHOW_LINE", &View::m_bLineLoaded},
    {"WhatsApp", QT_TRANSLATE_NOOP("BRScanResultView", "WhatsApp"), "erase_scan_whatsapp",
     &View::m_pWhatsAppCheckBox, SLOT(SlotCheckBoxChangeWhatsApp(bool)), StoreSize<&G::m_obLWhatsApp>,
     MarkStore<&G::m_obLWhatsApp>, kClickAfterScan, &View::checkBoxChangeWhatsAppSignal,
     SLOT(synchronizeWhatsAppCheckSlot(int)), SIGNAL(checkBoxChangeWhatsAppSignal(bool)), eDataWhatsApp,
     "SHOW_WHATSAPP", &View::m_bWhatsAppLoaded},
    {"WeChat", QT_TRANSLATE_NOOP("BRScanResultView", "WeChat"), "erase_scan_wechat", &View::m_pWechatCheckBox,
     SLOT(SlotCheckBoxChangeWechat(bool)), nullptr, [](View&, bool c) { MarkWechatAccount(0, c); },
     kClickAfterScanKeepChecked, &View::checkBoxChangeWechatSignal,
     SLOT(synchronizeWechatCheckSlot(int, int)), SIGNAL(checkBoxChangeWechatSignal(bool)), eDataWeChat,
     "SHOW_WECHAT", &View::m_bWeChatLoaded},
    {"Safari Cookie", QT_TRANSLATE_NOOP("BRScanResultView", "Safari Cookie"), "erase_scan_safari",
     &View::m_pSafariCookieCheckBox, SLOT(SlotCheckBoxChangeSafariCookie(bool)),
     StoreSize<&G::m_obLSafariCookie>, MarkStore<&G::m_obLSafariCookie>, kClickAfterScan,
     &View::checkBoxChangeSafariCookieSignal, SLOT(synchronizeSafariCookieCheckSlot(int)),
     SIGNAL(checkBoxChangeSafariCookieSignal(bool)), eDataSafariCookie, "SHOW_SAFARICOOKIE",
     &View::m_bSafariCookieLoaded},
    {"Safari Cache", QT_TRANSLATE_NOOP("BRScanResultView", "Safari Cache"), "erase_scan_safari",
     &View::m_pSafariCacheCheckBox, SLOT(SlotCheckBoxChangeSafariCache(bool)),
     StoreSize<&G::m_obLSafariCache>, MarkStore<&G::m_obLSafariCache>, kClickAfterScan,
     &View::checkBoxChangeSafariCacheSignal, SLOT(synchronizeSafariCacheCheckSlot(int)),
     SIGNAL(checkBoxChangeSafariCacheSignal(bool)), eDataSafariCache, "SHOW_SAFARICACHE",
     &View::m_bSafariCacheLoaded},
    {"SMS Attachment", QT_TRANSLATE_NOOP("BRScanResultView", "Message \nAttachment"), "erase_scan_message",
     &View::m_pMsgAttachmentCheckBox, SLOT(SlotCheckBoxChangeMsgAttachment(bool)),
     ViewSize<&View::m_obLMsgAttachPhoto>, MarkView<&View::m_obLMsgAttachPhoto>, kClickAfterScan,
     &View::checkBoxChangeSMSAttachmentSignal, SLOT(synchronizeSMSAttachmentCheckSlot(int)),
     SIGNAL(checkBoxChangeSMSAttachmentSignal(bool)), eDataSmsAttachment, "SHOW_SMSATTACHMENTS"},
    {"Memo Attachment", QT_TRANSLATE_NOOP("BRScanResultView", "Note \nAttachment"), "erase_scan_note",
     &View::m_pNoteAttachmentCheckBox, SLOT(SlotCheckBoxChangeNoteAttachment(bool)),
     ViewSize<&View::m_obLNoteAttachPhoto>, MarkView<&View::m_obLNoteAttachPhoto>, kClickAfterScan,
     &View::checkBoxChangeNoteAttachmentSignal, SLOT(synchronizeNoteAttachmentCheckSlot(int)),
     SIGNAL(checkBoxChangeNoteAttachmentSignal(bool)), eDataNoteAttachment, "SHOW_MEMOATTACHMENT"},
    {"MKik Attachment", QT_TRANSLATE_NOOP("BRScanResultView", "Kik \nAttachment"), "erase_scan_kik",
     &View::m_pKikAttachmentCheckBox, SLOT(SlotCheckBoxChangeKikAttachment(bool)),
     ViewSize<&View::m_obLKikAttachPhoto>, MarkView<&View::m_obLKikAttachPhoto>, kClickAfterScan,
     &View::checkBoxChangeKikAttachmentSignal, SLOT(synchronizeKikAttachmentCheckSlot(int)),
     SIGNAL(checkBoxChangeKikAttachmentSignal(bool)), eDataKikAttachment, "SHOW_KIKATTACHMENT"},
    {"WhatsApp Attachment", QT_TRANSLATE_NOOP("BRScanResultView", "WhatsApp\nAttachment"),
     "erase_scan_whatsapp", &View::m_pWhatsAppAttachmentCheckBox,
     SLOT(SlotCheckBoxChangeWhatsAppAttachment(bool)), ViewSize<&View::m_obLWhatsAppAttachPhoto>,
     MarkView<&View::m_obLWhatsAppAttachPhoto>, kClickAfterScan,
     &View::checkBoxChangeWhatsAppAttachmentSignal, SLOT(synchronizeWhatsAppAttachmentCheckSlot(int)),
     SIGNAL(checkBoxChangeWhatsAppAttachmentSignal(bool)), eDataWhatsAppAttachment,
     "SHOW_WHATSAPPATTACHMENTS"},
    {"WeChat Attachment", QT_TRANSLATE_NOOP("BRScanResultView", "WeChat\nAttachment"), "erase_scan_wechat",
     &View::m_pWechatAttachmentCheckBox, SLOT(SlotCheckBoxChangeWechatAttachment(bool)), nullptr,
     [](View& v, bool c) { MarkWechatAttachments(v, 0, c); }, kClickAfterScanKeepChecked,
     &View::checkBoxChangeWechatAttachmentSignal, SLOT(synchronizeWechatAttachmentCheckSlot(int)),
     SIGNAL(checkBoxChangeWechatAttachmentSignal(bool)), eDataWeChatAttachment, nullptr},
};

// The category rows of a mode, in tree order: 0 deleted records, 1 existing records.
QList<const View::CategoryRow*> CategoriesOf(int nScanType)
{
    using Box = CStrangeCheckbox* View::*;
    QList<Box> boxes;
    if (nScanType == 0) {
        boxes = {&View::m_pMsgCheckBox,         &View::m_pContactCheckBox, &View::m_pCalendarCheckBox,
                 &View::m_pCallHistoryCheckBox, &View::m_pNotesCheckBox,   &View::m_pSafariHistoryCheckBox,
                 &View::m_pBookmarkCheckBox,    &View::m_pPhotoCheckBox,   &View::m_pVoiceMemoCheckBox,
                 &View::m_pKikCheckBox,         &View::m_pViberCheckBox,   &View::m_pLineCheckBox,
                 &View::m_pWhatsAppCheckBox,    &View::m_pWechatCheckBox};
    } else if (nScanType == 1) {
        boxes = {&View::m_pMsgCheckBox,           &View::m_pCalendarCheckBox,
                 &View::m_pCallHistoryCheckBox,   &View::m_pSafariCookieCheckBox,
                 &View::m_pSafariCacheCheckBox,   &View::m_pSafariHistoryCheckBox,
                 &View::m_pPhotoCheckBox,         &View::m_pNotesCheckBox,
                 &View::m_pMsgAttachmentCheckBox, &View::m_pNoteAttachmentCheckBox,
                 &View::m_pKikCheckBox,           &View::m_pKikAttachmentCheckBox,
                 &View::m_pViberCheckBox,         &View::m_pLineCheckBox,
                 &View::m_pWhatsAppCheckBox,      &View::m_pWhatsAppAttachmentCheckBox,
                 &View::m_pWechatCheckBox,        &View::m_pWechatAttachmentCheckBox};
    }
    return RowsWith(kCategories, &View::CategoryRow::pBox, boxes);
}

} // namespace

namespace
{

bool IsDeletedMode(const View& view)
{
    return view.m_nScanType == 0;
}

// The store lists that are only filtered by their deleted flag, or only counted.
template <auto pList> int KeepStoreList(View& view)
{
    KeepByDeleted(Store()->*pList, IsDeletedMode(view));
    return (Store()->*pList).size();
}

template <auto pList> int CountStoreList(View&)
{
    return (Store()->*pList).size();
}

int TakeMessages(View& view)
{
    CGlobalData* pStore = Store();
    KeepSmsByDeleted(pStore->m_obLSmsSession, IsDeletedMode(view));
    pStore->ChangeContacts(
        [&view](QList<CONTACT_INFO>& contacts) { KeepByDeleted(contacts, IsDeletedMode(view)); });
    view.m_obLMsgAttachPhoto = SmsAttachmentPhotos();
    return pStore->m_obLSmsSession.size() + (IsDeletedMode(view) ? pStore->m_addressBook.m_obLContacts.size()
                                                                 : view.m_obLMsgAttachPhoto.size());
}

int TakeNotes(View& view)
{
    CGlobalData* pStore = Store();
    KeepByDeleted(pStore->m_obLNoteSession, IsDeletedMode(view));
    view.m_obLNoteAttachPhoto = NoteAttachmentPhotos();
    return pStore->m_obLNoteSession.size() + (view.m_nScanType == 1 ? view.m_obLNoteAttachPhoto.size() : 0);
}

int TakeWhatsApp(View& view)
{
    CGlobalData* pStore = Store();
    KeepAppChatsByDeleted(pStore->m_obLWhatsApp, IsDeletedMode(view));
    view.m_obLWhatsAppAttachPhoto =
        ToPhotos(pStore->m_obLWhatsAppAttachment, [](const OTHER_APP_ATTACHMENT& s, PHOTO_INFO& p) {
            p.strPath = s.strText3;
            p.strName = s.strText2;
            p.strDate = s.strDate;
        });
    return pStore->m_obLWhatsApp.size() + (view.m_nScanType == 1 ? view.m_obLWhatsAppAttachPhoto.size() : 0);
}

int TakeViber(View& view)
{
    KeepAppChatsByDeleted(Store()->m_obLViberSms, IsDeletedMode(view));
    view.m_obLViberApp = COtherAppChats::FromViber(Store()->m_obLViberSms);
    return view.m_obLViberApp.size();
}

int TakeLine(View& view)
{
    view.m_obLLineApp = COtherAppChats::FromLine(Store()->m_obLLineSms);
    KeepAppChatsByDeleted(view.m_obLLineApp, IsDeletedMode(view));
    return view.m_obLLineApp.size();
}

int TakeKik(View& view)
{
    CGlobalData* pStore = Store();
    KeepAppChatsByDeleted(pStore->m_obLKikSms, IsDeletedMode(view));
    view.m_obLKikAttachPhoto =
        ToPhotos(pStore->m_obLKikAttachment, [](const KIK_ATTACHMENT& s, PHOTO_INFO& p) {
            p.strPath = s.strText1;
            p.strDate = s.strText5;
        });
    view.m_obLKikApp = COtherAppChats::FromKik(pStore->m_obLKikSms);
    return view.m_obLKikApp.size() +
           (view.m_eModelIndex == eErasePrivateDataModel ? view.m_obLKikAttachPhoto.size() : 0);
}

using Ctl = CController;
const View::LoadKind kLoadKinds[] = {
    {&View::m_bMsgLoaded, SIGNAL(signalLoadSMSData()), SLOT(SlotScanMsgFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadSMSDataTask(); }, TakeMessages, &View::m_pMsgAttachmentView,
     nullptr},
    {&View::m_bPhotoLoaded, SIGNAL(signalLoadPhotoAndVideoData()), SLOT(SlotScanPhotoFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadPhotoAndVideoDataTask(); },
     KeepStoreList<&CGlobalData::m_obLPhotoInfo>, nullptr, "photo"},
    {&View::m_bNoteLoaded, SIGNAL(signalLoadNoteData()), SLOT(SlotScanNoteFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadNoteDataTask(); }, TakeNotes, &View::m_pNoteAttachmentView, nullptr},
    {&View::m_bCallHistoryLoaded, SIGNAL(signalLoadCallLogData()), SLOT(SlotScanCallhistoryFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadCallLogDataTask(); },
     KeepStoreList<&CGlobalData::m_obLCallLogSession>, nullptr, "callhistory"},
    {&View::m_bWhatsAppLoaded, SIGNAL(signalLoadWhatsAppData()), SLOT(SlotScanWhatappsFinished()),
     [](Ctl* c, ERASE_TYPE t) { c->PostLoadWhatsAppDataTask(t); }, TakeWhatsApp,
     &View::m_pWhatsAppAttachmentView, "whatapps==="},
    {&View::m_bSafariHistoryLoaded, SIGNAL(signalLoadSafariHistoryData()),
     SLOT(SlotScanSafariHistoryFinished()), [](Ctl* c, ERASE_TYPE) { c->PostLoadSafariHistoryDataTask(); },
     KeepStoreList<&CGlobalData::m_obLSafariHistory>, nullptr, "safarihistory"},
    {&View::m_bSafariCookieLoaded, SIGNAL(signalLoadSafariCookieData()), SLOT(SlotScanSafariCookieFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadSafariCookieDataTask(); },
     CountStoreList<&CGlobalData::m_obLSafariCookie>, nullptr, "cookie"},
    {&View::m_bSafariCacheLoaded, SIGNAL(signalLoadSafariCacheData()), SLOT(SlotScanSafariCacheFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadSafariCacheDataTask(); },
     CountStoreList<&CGlobalData::m_obLSafariCache>, nullptr, "cache"},
    {&View::m_bViberLoaded, SIGNAL(signalLoadViberData()), SLOT(SlotScanViberFinished()),
     [](Ctl* c, ERASE_TYPE t) { c->PostLoadViberDataTask(t); }, TakeViber, nullptr,
     "viber Scan_Data_Number "},
    {&View::m_bLineLoaded, SIGNAL(signalLoadLineData()), SLOT(SlotScanLineFinished()),
     [](Ctl* c, ERASE_TYPE t) { c->PostLoadLineDataTask(t); }, TakeLine, nullptr, nullptr},
    {&View::m_bKikLoaded, SIGNAL(signalLoadKikData()), SLOT(SlotScanKikFinished()),
     [](Ctl* c, ERASE_TYPE t) { c->PostLoadKikDataTask(t); }, TakeKik, &View::m_pKikAttachmentView, nullptr},
    {&View::m_bWeChatLoaded, SIGNAL(signalLoadWeChatData()), SLOT(SlotScanWeChatFinished()),
     [](Ctl* c, ERASE_TYPE t) { c->PostLoadWeChatDataTask(t); }, nullptr, nullptr, "wechat --------- "},
    {&View::m_bCalendarLoaded, SIGNAL(signalLoadCallendarData()), SLOT(SlotScanCalendarFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadCallendarDataTask(); },
     KeepStoreList<&CGlobalData::m_obLCalendarInfo>, nullptr, nullptr},
    {&View::m_bBookmarkLoaded, SIGNAL(signalLoadBookMarkData()), SLOT(SlotScanBookmarkFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadBookMarkDataTask(); }, KeepStoreList<&CGlobalData::m_obLBookMark>,
     nullptr, nullptr},
    {&View::m_bVoiceLoaded, SIGNAL(signalLoadVoiceMemosData()), SLOT(SlotScanVoiceFinished()),
     [](Ctl* c, ERASE_TYPE) { c->PostLoadVoiceMemosDataTask(); }, KeepStoreList<&CGlobalData::m_obLVoiceMemo>,
     nullptr, nullptr},
};

const View::LoadKind& LoadKindOf(bool View::*pLoaded)
{
    return RowWith(kLoadKinds, &View::LoadKind::pLoaded, pLoaded);
}

// The kinds a module loads, in the order it posts them; other modules load nothing.
QList<const View::LoadKind*> LoadsOf(ModelIndex index)
{
    QList<bool View::*> flags;
    if (index == eErasePrivateDataModel) {
        flags = {&View::m_bMsgLoaded,           &View::m_bCalendarLoaded,     &View::m_bPhotoLoaded,
                 &View::m_bNoteLoaded,          &View::m_bCallHistoryLoaded,  &View::m_bWhatsAppLoaded,
                 &View::m_bSafariHistoryLoaded, &View::m_bSafariCookieLoaded, &View::m_bSafariCacheLoaded,
                 &View::m_bViberLoaded,         &View::m_bLineLoaded,         &View::m_bKikLoaded,
                 &View::m_bWeChatLoaded};
    } else if (index == eEraseDeletedDataModel) {
        flags = {&View::m_bMsgLoaded,   &View::m_bCalendarLoaded,      &View::m_bCallHistoryLoaded,
                 &View::m_bNoteLoaded,  &View::m_bSafariHistoryLoaded, &View::m_bBookmarkLoaded,
                 &View::m_bPhotoLoaded, &View::m_bVoiceLoaded,         &View::m_bWhatsAppLoaded,
                 &View::m_bViberLoaded, &View::m_bLineLoaded,          &View::m_bKikLoaded,
                 &View::m_bWeChatLoaded};
    }
    return RowsWith(kLoadKinds, &View::LoadKind::pLoaded, flags);
}

const View::AttachmentKind kAttachmentKinds[] = {
    {&View::m_pMsgAttachmentView, &View::m_obLMsgAttachPhoto, &View::m_pMsgAttachmentCheckBox},
    {&View::m_pNoteAttachmentView, &View::m_obLNoteAttachPhoto, &View::m_pNoteAttachmentCheckBox},
    {&View::m_pWhatsAppAttachmentView, &View::m_obLWhatsAppAttachPhoto, &View::m_pWhatsAppAttachmentCheckBox},
    {&View::m_pKikAttachmentView, &View::m_obLKikAttachPhoto, &View::m_pKikAttachmentCheckBox},
};

const View::AttachmentKind& AttachmentKindOf(PhotoView* View::*pPage)
{
    return RowWith(kAttachmentKinds, &View::AttachmentKind::pPage, pPage);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The screen itself

BRScanResultView::BRScanResultView(QWidget* parent) : CCustomWidget(parent)
{
    ui.setupUi(this);
}

BRScanResultView::BRScanResultView(int mode, ModelIndex index, QWidget* parent) : CCustomWidget(parent)
{
    ui.setupUi(this);
    m_bWaitAllTaskEnd = true;
    ui.label_SizeCount->hide();
    InitData();
    m_nScanType = mode;
    m_eModelIndex = index;
    m_bIsShow = false;
    InitCtrl();

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui.btnBack->SetBtnTextFont(pSkin->GetFontStyle(10));
    ui.btnEraseNow->SetBtnTextFont(pSkin->GetFontStyle(10));
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.label_SizeCount, ui.labelInfo_4,
                                                            ui.treeWidget_Scan_Type, ui.label_Scan_Type}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }
    ui.pushButton_2->SetBtnTextFont(pSkin->GetFontStyle(8));

    ui.btnBack->SetCustomButtonEnable(false);
    ui.btnEraseNow->SetCustomButtonEnable(false);
    ui.widget_6->setProgressBarTime(0);

    if (mode == 0) {
        InitDeleteFileTypeCtrl();
    } else if (mode == 1) {
        InitPrivateFileTypeCtrl();
        ui.label_Scan_Type->setText(tr("Private Data"));
    }
    ui.treeWidget_Scan_Type->setStyleSheet(QString("QTreeView::item{margin:%1px;}").arg(kTreeItemMargin));
    FreshTreeData(false);

    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    if (index == eEraseDeletedDataModel || index == eErasePrivateDataModel) {
        connect(pCallback, SIGNAL(signalBackupDevData(int, int)), this, SLOT(ShowDevTaskInitEnd(int, int)),
                Qt::UniqueConnection);
        connect(this, SIGNAL(signalUpdateBackupProcess(int)), this, SLOT(slotUpdateBackupProcess(int)),
                Qt::UniqueConnection);
    }
    for (const LoadKind* pKind : LoadsOf(index)) {
        connect(pCallback, pKind->pSignal, this, pKind->pSlot);
    }
    connect(this, SIGNAL(SignalScanOver()), this, SLOT(slotAllTaskEnd()));
}

BRScanResultView::~BRScanResultView() = default;

void BRScanResultView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

void BRScanResultView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
}

void BRScanResultView::InitData()
{
    for (const LoadKind& kind : kLoadKinds) {
        this->*kind.pLoaded = false;
    }
    for (bool* pFlag : {&m_bToConfirmPage, &m_bScanOver, &m_bAllAccountEraseFinished}) {
        *pFlag = false;
    }
    ScanIsOverFlag = false;
    m_nTotalCount = 0;
    m_nProgress = 0;
    m_pCurrentItem = nullptr;
    m_pMessageView = nullptr;
    m_pMsgAttachmentView = nullptr;
    m_pContactView = nullptr;
    m_pCalendarView = nullptr;
    m_pCallLogView = nullptr;
    m_pNoteView = nullptr;
    m_pNoteAttachmentView = nullptr;
    m_pSafariHistoryView = nullptr;
    m_pBookmarkView = nullptr;
    m_pPhotoView = nullptr;
    m_pSafariCacheView = nullptr;
    m_pSafariCookieView = nullptr;
    m_pVoiceMemoView = nullptr;
    m_pWhatsAppView = nullptr;
    m_pViberView = nullptr;
    m_pLineView = nullptr;
    m_pKikView = nullptr;
    m_pKikAttachmentView = nullptr;
    m_pWhatsAppAttachmentView = nullptr;
    m_pWechatView = nullptr;
    m_pWechatAttachmentView = nullptr;
    m_obLWechatView.clear();
    m_obLWechatAttachmentView.clear();
    m_obLWechatAttachPhoto.clear();
    m_obLWechatAttachmentCheckBox.clear();
    m_nWechatAccountIndex = 0;
    m_nDeleteIndexId = 0;
    if (!m_pDetailLayout) {
        m_pDetailLayout = new QHBoxLayout;
        m_pDetailLayout->setObjectName("horiznalLayout");
        m_pDetailLayout->setSpacing(0);
        m_pDetailLayout->setContentsMargins(0, 0, 0, 0);
        ui.widget_2->setLayout(m_pDetailLayout);
        ui.widget_2->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(14));
    }
    ui.labelInfo_4->setText(tr("Loading data, please wait..."));
    ui.label_SizeCount->setText(QString::number(m_nTotalCount));
}

void BRScanResultView::InitCtrl()
{
    ui.btnBack->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.btnEraseNow->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    ui.btnEraseNow->SetCustomButtonBkFileName("button110_2_normal.png", "button110_hover.png",
                                              "button110_pressing.png", "button110_pressing.png",
                                              "button110_disable.png");
    const QString strSuffix =
        BRUIFramework::BRApplicationInfo::GetInstance()->GetCurrentLanguage() == "Italian" ? "_it.png"
                                                                                           : ".png";
    ui.btnBack->SetCustomButtonBkFileName(
        "back_button_normal" + strSuffix, "back_button_hover" + strSuffix, "back_button_pressing" + strSuffix,
        "back_button_pressing" + strSuffix, "back_button_disable" + strSuffix);
    ui.pushButton_2->SetCustomButtonBkFileName("stop_button_normal.png", "stop_button_hover.png",
                                               "stop_button_pressing.png", "", "");

    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    pTree->setHeaderHidden(true);
    pTree->setColumnCount(3);
    pTree->setFrameStyle(QFrame::NoFrame);
    pTree->setFocusPolicy(Qt::NoFocus);
    pTree->setColumnWidth(0, 20);
    pTree->setColumnWidth(1, 20);
    pTree->setColumnWidth(2, 110);
    pTree->setRootIsDecorated(false);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(pSkin->GetColorStyle(1)));
    palette.setColor(QPalette::Highlight, QColor(229, 242, 255, 255));
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 255));
    pTree->setPalette(palette);
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(1)));
    ui.label_Scan_Type->setPalette(palette);

    const QColor white(255, 255, 255, 255);
    ui.btnBack->SetCustomButtonTextColor(QColor(41, 144, 255, 255), white, white, white, white);
    ui.btnEraseNow->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton_2->SetCustomButtonTextPos(QRect(0, 0, 60, 24));

    StartScanningPlaceholder();
    m_pDeviceMovie = new QMovie(m_strSkinPath + "device_mini.png", QByteArray(), ui.labelImageMini_2);
    ui.labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();
    ui.widget_6->setGif(m_strSkinPath + "cache_clean_process_540x6.gif");

    connect(ui.pushButton_2, SIGNAL(clicked()), this, SLOT(OnClickedStopBtn()));
    connect(ui.btnEraseNow, SIGNAL(clicked()), this, SLOT(OnClickedEraseNowBtn()));
    connect(ui.btnBack, SIGNAL(clicked()), this, SLOT(OnClickedBackBtn()));
    connect(ui.treeWidget_Scan_Type, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this,
            SLOT(TreeItemClicked(QTreeWidgetItem*, int)));
}

void BRScanResultView::StartScanningPlaceholder()
{
    m_pScanningData = new ScanningData(ui.widget_2);
    m_pScanningData->setGeometry(ui.widget_2->rect());
    m_pDetailLayout->addWidget(m_pScanningData);
    m_pScanningData->Start(m_strSkinPath + "erase_scanning_data.gif", 1);
}

void BRScanResultView::InitDeleteFileTypeCtrl()
{
    m_nTreeItemCount = 0;
    m_nKindItemCount = 0;
    for (const CategoryRow* pRow : CategoriesOf(0)) {
        BuildCategoryRow(*pRow);
    }
    m_nKindItemCount = m_nTreeItemCount;
}

void BRScanResultView::InitPrivateFileTypeCtrl()
{
    m_nTreeItemCount = 0;
    for (const CategoryRow* pRow : CategoriesOf(1)) {
        BuildCategoryRow(*pRow);
    }
    m_nKindItemCount = m_nTreeItemCount;
}

QTreeWidgetItem* BRScanResultView::AddTreeRow(CStrangeCheckbox* box, const char* boxSlot, const QString& key,
                                              const QString& text)
{
    box->SetText("");
    connect(box, SIGNAL(clicked(bool)), this, boxSlot);
    auto* pItem = new QTreeWidgetItem(0);
    pItem->setText(2, text);
    pItem->setText(3, key);
    pItem->setFont(2, BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(4));
    // The row is as high as its box inside the items' margins, so the box is never cut.
    pItem->setSizeHint(0, QSize(box->width(), box->height() + 2 * kTreeItemMargin));
    ui.treeWidget_Scan_Type->insertTopLevelItem(m_nTreeItemCount++, pItem);
    ui.treeWidget_Scan_Type->setItemWidget(pItem, 0, box);
    return pItem;
}

void BRScanResultView::FitAccountColumns(int nBoxWidth)
{
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    pTree->header()->setStretchLastSection(false);
    pTree->setColumnWidth(0, nBoxWidth);
    pTree->setColumnWidth(1, 20);
    pTree->setColumnWidth(2, 110);
}

void BRScanResultView::BuildCategoryRow(const CategoryRow& row)
{
    auto* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    this->*row.pBox = pBox;
    pBox->setCheckState(Qt::Unchecked);
    pBox->setEnabled(false);
    pBox->SetBackgroundImage(CommonTools::GetGSkinImagePath() + row.pStem + ".png");
    QTreeWidgetItem* pItem = AddTreeRow(pBox, row.pBoxSlot, row.pKey, tr(row.pLabel) + tr(" (%1)").arg(0));
    pItem->setDisabled(true);
    if (row.pBox == &BRScanResultView::m_pMsgCheckBox) {
        m_pMsgItem = pItem;
    }
}

void BRScanResultView::SetWeChatBox(int account)
{
    const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    if (account <= 0 || account >= accounts.size()) {
        return;
    }
    auto* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    m_obLWechatAccountCheckBox.append(pBox);
    pBox->setCheckState(Qt::Checked);
    pBox->SetBackgroundImage(CommonTools::GetGSkinImagePath() + "erase_scan_wechat.png");

    const int nChats = accounts[account].vWeChatSessions.size();
    const QString strName = tr("WeChat-%1").arg(account + 1);
    QTreeWidgetItem* pItem =
        AddTreeRow(pBox, SLOT(SlotCheckBoxChangeWechatList(bool)), QString("WeChat-%1").arg(account + 1),
                   strName + tr(" (%1)").arg(nChats));
    pItem->setDisabled(false);
    pItem->setToolTip(2, QString("%1 (%2)").arg(strName).arg(nChats));
    FitAccountColumns(20);
}

void BRScanResultView::SetWeChatAttachmentBox(int account)
{
    if (account <= 0 || account >= Store()->m_obLWeChatAccount.size()) {
        return;
    }
    auto* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    m_obLWechatAttachmentCheckBox.append(pBox);
    // The account's own group, paired by key when the attachments were converted.
    const int nAttachments =
        account < m_obLWechatAttachPhoto.size() ? m_obLWechatAttachPhoto[account].obLPhotos.size() : 0;
    pBox->setCheckState(nAttachments > 0 ? Qt::Checked : Qt::Unchecked);
    pBox->setEnabled(nAttachments > 0);
    pBox->SetBackgroundImage(CommonTools::GetGSkinImagePath() +
                             (nAttachments > 0 ? "erase_scan_wechat.png" : "erase_scan_wechat_no_data.png"));

    QTreeWidgetItem* pItem =
        AddTreeRow(pBox, SLOT(SlotCheckBoxChangeWechatAttachmentList(bool)),
                   QString("WeChat Attachment-%1").arg(account + 1),
                   tr("WeChat\nAttachment-%1").arg(account + 1) + tr(" (%1)").arg(nAttachments));
    pItem->setDisabled(true);
    pItem->setToolTip(2,
                      QString("%1 (%2)").arg(tr("WeChat Attachment-%1").arg(account + 1)).arg(nAttachments));
    FitAccountColumns(23);
}

void BRScanResultView::InitCheckboxState()
{
    if (s_obLScanSmsSession.isEmpty() || !m_pMsgItem) {
        return;
    }
    m_pMsgItem->setText(2, tr("Message") + tr(" (%1)").arg(s_obLScanSmsSession.size()));
    m_pMsgItem->setDisabled(false);
    m_pMsgCheckBox->setCheckState(Qt::Checked);
}

QList<QWidget*> BRScanResultView::DetailPages() const
{
    QList<QWidget*> pages = {m_pMessageView,        m_pMsgAttachmentView, m_pContactView,
                             m_pCalendarView,       m_pCallLogView,       m_pNoteView,
                             m_pNoteAttachmentView, m_pSafariHistoryView, m_pBookmarkView,
                             m_pPhotoView,          m_pSafariCacheView,   m_pSafariCookieView,
                             m_pVoiceMemoView,      m_pWhatsAppView,      m_pWhatsAppAttachmentView,
                             m_pViberView,          m_pLineView,          m_pKikView,
                             m_pKikAttachmentView,  m_pWechatView,        m_pWechatAttachmentView};
    for (BRWechatView* pPage : m_obLWechatView) {
        pages.append(pPage);
    }
    for (PhotoView* pPage : m_obLWechatAttachmentView) {
        pages.append(pPage);
    }
    pages.removeAll(nullptr);
    return pages;
}

void BRScanResultView::FreeMemory()
{
    QList<QWidget*> pages = DetailPages();
    pages.append(m_pScanningData);
    pages.removeAll(nullptr);
    qDeleteAll(pages);
    // InitData, which follows, forgets the page pointers.
    m_pScanningData = nullptr;
    m_obLWechatView.clear();
    m_obLWechatAttachmentView.clear();
    // The account rows are the last rows: one per account, two on the private screen.
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    QList<CStrangeCheckbox*> boxes = m_obLWechatAccountCheckBox + m_obLWechatAttachmentCheckBox;
    const int nRowsPerAccount = m_nScanType == 1 ? 2 : 1;
    int nLast = pTree->topLevelItemCount() - 1;
    for (int i = m_obLWechatAccountCheckBox.size() - 1; i >= 0; --i) {
        for (int n = 0; n < nRowsPerAccount && nLast >= m_nKindItemCount; ++n) {
            delete pTree->takeTopLevelItem(nLast--);
        }
    }
    qDeleteAll(boxes);
    m_obLWechatAccountCheckBox.clear();
    m_obLWechatAttachmentCheckBox.clear();
}

void BRScanResultView::InitCenterData()
{
    CGlobalData* pStore = Store();
    pStore->m_obLSmsSession.clear();
    pStore->m_obLCallLogSession.clear();
    pStore->ChangeContacts([](QList<CONTACT_INFO>& contacts) { contacts.clear(); });
    pStore->m_obLPhotoInfo.clear();
    pStore->m_obLNoteSession.clear();
    pStore->m_obLBookMark.clear();
    pStore->m_obLCalendarInfo.clear();
    pStore->m_obLSafariHistory.clear();
    pStore->m_obLSafariCache.clear();
    pStore->m_obLSafariCookie.clear();
    pStore->m_obLVoiceMemo.clear();
    pStore->m_obLWhatsApp.clear();
    pStore->m_obLViberSms.clear();
    pStore->m_obLLineSms.clear();
    pStore->m_obLKikSms.clear();
    if (!pStore->m_obLWeChatAccount.isEmpty()) {
        pStore->m_obLWeChatAccount.first().vWeChatSessions.clear();
    }
    m_obLMsgAttachPhoto.clear();
    m_obLNoteAttachPhoto.clear();
    m_obLKikAttachPhoto.clear();
    m_obLWhatsAppAttachPhoto.clear();
    m_obLKikApp.clear();
    m_obLLineApp.clear();
    m_obLViberApp.clear();
}

void BRScanResultView::InitWhileFinish()
{
    ++m_nResetCount;
    FreeMemory();
    InitData();
    InitCenterData();
    m_pCurrentItem = nullptr;
    m_nTotalCount = 0;
    FreshTreeData(false);
    ui.btnEraseNow->SetCustomButtonEnable(false);
    ui.widget_6->show();
    ui.widget_6->setProgressBarTime(0);
    ui.pushButton_2->show();
}

void BRScanResultView::InitWhileLeave()
{
    ui.btnBack->SetCustomButtonEnable(false);
    HideAllChildView();
    InitWhileFinish();
    m_bWaitAllTaskEnd = true;
    m_bIsShow = false;
    m_bToConfirmPage = false;
    m_bScanOver = false;
    m_bIsLoading = false;
    m_bTreeClicked = false;
    ScanIsOverFlag = false;
    ui.label_SizeCount->hide();
    m_nTreeItemCount = m_nKindItemCount;
}

void BRScanResultView::InitShowEventData()
{
    m_bIsShow = true;
    m_bToConfirmPage = false;
    if (!m_pScanningData) {
        StartScanningPlaceholder();
        m_pScanningData->show();
    }
}

void BRScanResultView::InitHideEventData()
{
    m_bIsShow = false;
    if (!m_bToConfirmPage) {
        InitWhileLeave();
        MainView::GetMainView()->SetControlWidgetEnabled(true);
    } else if (m_pScanningData) {
        m_pScanningData->hide();
    }
}

void BRScanResultView::SlotSwtichToDiscView()
{
    m_bIsShow = false;
    InitWhileLeave();
}

void BRScanResultView::SlotInitData()
{
    InitData();
}

void BRScanResultView::onTimerOut()
{
    FreshTreeData(true);
    if (++m_nTimerTicks > 5 && m_nTotalCount == 0) {
        slotAllTaskEnd();
        emit signalClickedStopBtn();
    }
}

int BRScanResultView::GetDeleteIndexId() const
{
    return m_nDeleteIndexId;
}

void BRScanResultView::SetDeleteIndexId(int nId)
{
    m_nDeleteIndexId = static_cast<short>(nId & 0xFFFF);
}

void BRScanResultView::CarveData(bool deleted)
{
    CGlobalData* pStore = Store();
    KeepSmsByDeleted(pStore->m_obLSmsSession, deleted);
    pStore->ChangeContacts([deleted](QList<CONTACT_INFO>& contacts) { KeepByDeleted(contacts, deleted); });
    KeepByDeleted(pStore->m_obLCalendarInfo, deleted);
    KeepByDeleted(pStore->m_obLCallLogSession, deleted);
    KeepByDeleted(pStore->m_obLNoteSession, deleted);
    KeepByDeleted(pStore->m_obLSafariHistory, deleted);
    KeepByDeleted(pStore->m_obLBookMark, deleted);
    KeepByDeleted(pStore->m_obLPhotoInfo, deleted);
    KeepByDeleted(pStore->m_obLVoiceMemo, deleted);
    KeepWechatByDeleted(pStore->m_obLWeChatAccount, deleted);
    for (QList<OTHER_APP>* pChats : {&pStore->m_obLWhatsApp, &m_obLViberApp, &m_obLLineApp, &m_obLKikApp}) {
        KeepAppChatsByDeleted(*pChats, deleted);
    }
}

void BRScanResultView::receiveLeftCheckBoxState(bool checked, int account)
{
    qDebug() << "bool" << checked << "int" << account;
}

void BRScanResultView::SlotCheckBoxChangeWechatExpand(bool) {}

// ---------------------------------------------------------------------------------------------
// Scan intake

bool BRScanResultView::IsCurrentModel() const
{
    return MainView::GetMainView() && m_eModelIndex == MainView::GetMainView()->GetCurrentModelIndex();
}

void BRScanResultView::ShowDevTaskInitEnd(int type, int nParam)
{
    if (!IsCurrentModel() ||
        (m_eModelIndex != eEraseDeletedDataModel && m_eModelIndex != eErasePrivateDataModel)) {
        return;
    }
    qDebug() << "--------type:" << type << "-----nParam:" << nParam;
    CController* pController = CController::GetInstance();
    if (type == eNotifyBackupSuccess) {
        MainView::GetMainView()->SetControlWidgetEnabled(false);
        const bool bPrivate = m_eModelIndex == eErasePrivateDataModel;
        for (const LoadKind* pKind : LoadsOf(m_eModelIndex)) {
            pKind->post(pController, bPrivate ? eEraseExistingRecords : eEraseDeletedRecords);
        }
        m_nScanType = bPrivate ? 1 : 0;
        m_bIsLoading = true;
    } else if (type == eNotifyBackupFailed) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        emit SignalSwitchPage(ePageEraseStart);
        if (nParam == eErrUserCancelled) {
            return;
        }
        BRMessageBox box("", tr("Data Analysis Failed"), eMsgBoxOk, this);
        box.changeText(AnalysisFailureTextOf(nParam));
        box.exec();
    } else {
        emit signalUpdateBackupProcess(nParam);
    }
}

void BRScanResultView::slotUpdateBackupProcess(int value)
{
    ui.widget_6->setProgressBarTime(std::min(value, 99));
}

void BRScanResultView::FinishLoad(int nAdded)
{
    m_nTotalCount += nAdded;
    if (m_nTotalCount > 0) {
        ui.label_SizeCount->setText(QString::number(m_nTotalCount));
        ui.label_SizeCount->show();
    }
    ui.labelInfo_4->setText(tr("records detected."));
    FreshTreeData(true);
}

void BRScanResultView::EndLoad()
{
    UpdateProcess();
    CheckScanOver();
    if (m_nTotalCount > 0 && !m_bTreeClicked) {
        NoBodyClickedTree();
    }
}

PhotoView* BRScanResultView::NewAttachmentPage(QList<PHOTO_INFO>* list, const char* mySlot,
                                               const char* mySignal, CStrangeCheckbox* box)
{
    auto* pPage = new PhotoView(m_nScanType, list, ui.widget_2);
    pPage->setGeometry(ui.widget_2->rect());
    m_pDetailLayout->addWidget(pPage);
    connect(pPage, SIGNAL(checkCheckSignal(int)), this, mySlot);
    connect(this, mySignal, pPage, SLOT(receiveLeftCheckBoxState(bool)));
    pPage->RefreshCheckBoxInit(box && box->checkState() != Qt::Unchecked);
    pPage->hide();
    return pPage;
}

void BRScanResultView::OnKindLoaded(bool BRScanResultView::*pLoaded)
{
    if (!IsCurrentModel()) {
        return;
    }
    const LoadKind& kind = LoadKindOf(pLoaded);
    // From here on the kind's store list is the screen's: the refresh below may count it.
    this->*kind.pLoaded = true;
    FinishLoad(kind.take ? kind.take(*this) : TakeWeChatRecords());
    if (m_nScanType == 1 && kind.pAttachmentPage) {
        AttachmentPage(AttachmentKindOf(kind.pAttachmentPage));
    }
    EndLoad();
    if (kind.pTag) {
        qDebug() << kind.pTag << m_nTotalCount;
    }
}

PhotoView* BRScanResultView::AttachmentPage(const AttachmentKind& kind)
{
    PhotoView*& pPage = this->*kind.pPage;
    if (!pPage) {
        const CategoryRow& row = RowWith(kCategories, &CategoryRow::pBox, kind.pBox);
        pPage = NewAttachmentPage(&(this->*kind.pPhotos), row.pSyncSlot, row.pSignalText, this->*kind.pBox);
    }
    return pPage;
}

void BRScanResultView::SlotScanMsgFinished()
{
    OnKindLoaded(&BRScanResultView::m_bMsgLoaded);
}

void BRScanResultView::SlotScanPhotoFinished()
{
    OnKindLoaded(&BRScanResultView::m_bPhotoLoaded);
}

void BRScanResultView::SlotScanNoteFinished()
{
    OnKindLoaded(&BRScanResultView::m_bNoteLoaded);
}

void BRScanResultView::SlotScanCallhistoryFinished()
{
    OnKindLoaded(&BRScanResultView::m_bCallHistoryLoaded);
}

void BRScanResultView::SlotScanWhatappsFinished()
{
    OnKindLoaded(&BRScanResultView::m_bWhatsAppLoaded);
}

void BRScanResultView::SlotScanSafariHistoryFinished()
{
    OnKindLoaded(&BRScanResultView::m_bSafariHistoryLoaded);
}

void BRScanResultView::SlotScanSafariCookieFinished()
{
    OnKindLoaded(&BRScanResultView::m_bSafariCookieLoaded);
}

void BRScanResultView::SlotScanSafariCacheFinished()
{
    OnKindLoaded(&BRScanResultView::m_bSafariCacheLoaded);
}

void BRScanResultView::SlotScanViberFinished()
{
    OnKindLoaded(&BRScanResultView::m_bViberLoaded);
}

void BRScanResultView::SlotScanLineFinished()
{
    OnKindLoaded(&BRScanResultView::m_bLineLoaded);
}

void BRScanResultView::SlotScanKikFinished()
{
    OnKindLoaded(&BRScanResultView::m_bKikLoaded);
}

void BRScanResultView::SlotScanCalendarFinished()
{
    OnKindLoaded(&BRScanResultView::m_bCalendarLoaded);
}

void BRScanResultView::SlotScanBookmarkFinished()
{
    OnKindLoaded(&BRScanResultView::m_bBookmarkLoaded);
}

void BRScanResultView::SlotScanVoiceFinished()
{
    OnKindLoaded(&BRScanResultView::m_bVoiceLoaded);
}

void BRScanResultView::SlotScanWeChatFinished()
{
    OnKindLoaded(&BRScanResultView::m_bWeChatLoaded);
}

int BRScanResultView::AddWeChatAccountPages(int account)
{
    QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    SetWeChatBox(account);
    BRWechatView* pPage = ScanResultDetailPages::NewWechatPage(m_nScanType, accounts, account, ui.widget_2);
    connect(pPage, SIGNAL(checkCheckSignal(int, int)), this, SLOT(synchronizeWechatListCheckSlot(int, int)));
    connect(this, SIGNAL(checkBoxChangeWechatListSignal(bool, int)), pPage,
            SLOT(receiveLeftCheckBoxState(bool, int)));
    pPage->setGeometry(ui.widget_2->rect());
    m_pDetailLayout->addWidget(pPage);
    ScanResultDetailPages::LoadStartData(pPage);
    pPage->hide();
    m_obLWechatView.append(pPage);
    if (m_nScanType != 1) {
        return 0;
    }
    SetWeChatAttachmentBox(account);
    int nAttachments = 0;
    if (account < m_obLWechatAttachPhoto.size()) {
        nAttachments = m_obLWechatAttachPhoto[account].obLPhotos.size();
        auto* pPhotos =
            new PhotoView(m_nScanType, &m_obLWechatAttachPhoto[account].obLPhotos, account, ui.widget_2);
        connect(pPhotos, SIGNAL(checkCheckSignal(int, int)), this,
                SLOT(synchronizeWechatAttachmentListCheckSlot(int, int)));
        connect(this, SIGNAL(checkBoxChangeWechatListAttachmentSignal(bool, int)), pPhotos,
                SLOT(receiveLeftCheckBoxState(bool, int)));
        CStrangeCheckbox* pBox = m_obLWechatAttachmentCheckBox.value(account - 1);
        pPhotos->RefreshCheckBoxInit(pBox && pBox->checkState() != Qt::Unchecked);
        pPhotos->setGeometry(ui.widget_2->rect());
        m_pDetailLayout->addWidget(pPhotos);
        pPhotos->hide();
        m_obLWechatAttachmentView.append(pPhotos);
    }
    return nAttachments;
}

int BRScanResultView::TakeWeChatRecords()
{
    const bool keep = m_nScanType == 0;
    CGlobalData* pStore = Store();
    QList<WeChatAccount>& accounts = pStore->m_obLWeChatAccount;
    KeepWechatByDeleted(accounts, keep);
    for (WeChatAttachmentAccount& group : pStore->m_obLWeChatAttachment) {
        KeepIf(group.obLAttachments,
               [keep](IWechat* item) { return IsWechatAttachmentItemKept(item, keep); });
    }
    KeepIf(accounts, [](const WeChatAccount& a) { return !a.vWeChatSessions.isEmpty(); });

    // One group per remaining account, in account order, found by the account's key.
    m_obLWechatAttachPhoto.clear();
    for (const WeChatAccount& account : accounts) {
        WeChatAccountAttachment entry;
        entry.nID = account.nID;
        if (const WeChatAttachmentAccount* pGroup = GroupWithKey(account.nID)) {
            for (IWechat* item : pGroup->obLAttachments) {
                entry.obLPhotos.append(WechatAttachmentPhoto(item));
            }
        }
        m_obLWechatAttachPhoto.append(entry);
    }

    int nAdded = 0;
    if (accounts.size() > 1) {
        m_obLWechatView.clear();
        m_obLWechatAttachmentCheckBox.clear();
        nAdded += accounts[0].vWeChatSessions.size() + m_obLWechatAttachPhoto[0].obLPhotos.size();
        for (int i = 1; i < accounts.size(); ++i) {
            nAdded += accounts[i].vWeChatSessions.size() + AddWeChatAccountPages(i);
        }
    } else if (accounts.size() == 1) {
        nAdded += accounts[0].vWeChatSessions.size();
        if (m_nScanType == 1) {
            nAdded += m_obLWechatAttachPhoto[0].obLPhotos.size();
        }
    }
    return nAdded;
}

void BRScanResultView::UpdateProcess()
{
    m_nProgress += m_nScanType == 0 ? 6 : 5;
    if (m_nProgress > 100) {
        m_nProgress = 99;
    }
    ui.widget_6->setProgressBarTime(m_nProgress);
}

void BRScanResultView::CheckScanOver()
{
    if (m_eModelIndex == eEraseDeletedDataModel) {
        CheckDeleteScanOver();
    } else if (m_eModelIndex == eErasePrivateDataModel) {
        CheckPrivateScanOver();
    }
}

bool BRScanResultView::AllLoaded(ModelIndex index) const
{
    const QList<const LoadKind*> kinds = LoadsOf(index);
    return std::all_of(kinds.begin(), kinds.end(),
                       [this](const LoadKind* pKind) { return this->*pKind->pLoaded; });
}

void BRScanResultView::CheckDeleteScanOver()
{
    if (AllLoaded(eEraseDeletedDataModel)) {
        m_bScanOver = true;
        emit SignalScanOver();
    }
}

void BRScanResultView::CheckPrivateScanOver()
{
    if (AllLoaded(eErasePrivateDataModel)) {
        qDebug() << "All Has Over";
        m_bScanOver = true;
        emit SignalScanOver();
    }
}

bool BRScanResultView::WaitKeepingEvents(int nMilliseconds)
{
    const quint64 nResets = m_nResetCount;
    QPointer<BRScanResultView> self(this);
    QEventLoop loop;
    QTimer::singleShot(ScreenTimeScale::Ms(nMilliseconds), &loop, &QEventLoop::quit);
    loop.exec();
    return self && m_nResetCount == nResets;
}

void BRScanResultView::slotAllTaskEnd()
{
    if (!m_bWaitAllTaskEnd) {
        return;
    }
    m_bWaitAllTaskEnd = false;
    if (IsCurrentModel()) {
        qDebug() << "load data End!";
        s_obLScanSmsSession = Store()->m_obLSmsSession;
        ScanIsOverFlag = true;
        // A reset meanwhile (the device left, the page was left) means this scan has no end.
        if (!WaitKeepingEvents(kScanEndWaitMs)) {
            return;
        }
        FreshTreeData(true);
        ui.btnBack->SetCustomButtonEnable(true);
        ui.btnEraseNow->SetCustomButtonEnable(m_nTotalCount >= 1);
        if (m_nTotalCount > 0) {
            ui.label_SizeCount->setText(QString::number(m_nTotalCount));
            ui.label_SizeCount->show();
        }
        ui.labelInfo_4->setText(tr("records detected."));
        ui.pushButton_2->hide();
        ui.widget_6->hide();
        ui.widget_6->setProgressBarTime(0);
        ui.widget_6->stopTimer();
        if (m_pScanningData) {
            m_pScanningData->Stop();
        }
        if (m_nTotalCount == 0) {
            HideAllChildView();
            if (m_pScanningData) {
                m_pScanningData->SetImage(m_strSkinPath + "erase_scanning_no_data.png", 1);
                m_pScanningData->show();
            }
        }
        ui.labelImageMini_2->setPixmap(QPixmap(m_strSkinPath + "device_mini.png"));
        ScanInit();
    }
    if (m_bScanOver) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
    }
}

void BRScanResultView::ScanInit()
{
    m_nTotalCount = 0;
    TreeItemClicked(m_pCurrentItem, 0);
}

bool BRScanResultView::ConfirmStop(const QString& strText)
{
    BRMessageBox box(strText, "", eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    return box.GetClickedBtn() == eMsgBoxYes;
}

void BRScanResultView::OnClickedStopBtn()
{
    if (m_bIsLoading) {
        if (ConfirmStop(tr("If you stop scanning, some data won't be detected. Are you sure to stop?"))) {
            CController::GetInstance()->PostCancalAllTask();
            slotAllTaskEnd();
            emit signalClickedStopBtn();
        }
        return;
    }
    if (!ConfirmStop(tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"))) {
        return;
    }
    ui.labelInfo_4->setText(tr("Cancelling, please wait a moment ..."));
    ui.pushButton_2->hide();
    CController::GetInstance()->CancelTask(eTaskBackup);
    // The time-out belongs to this scan only: after a reset a new scan may be running.
    const quint64 nResets = m_nResetCount;
    QTimer::singleShot(ScreenTimeScale::Ms(kStoppedAnalysisMs), this, [this, nResets]() {
        if (m_nResetCount == nResets) {
            SlotChickStopTask();
        }
    });
}

void BRScanResultView::SlotChickStopTask()
{
    CController::GetInstance()->AbandonTask(eTaskBackup);
    CController::GetInstance()->PostCancalAllTask();
    SlotReturnHome();
}

void BRScanResultView::InitScanResultData()
{
    CGlobalData* pStore = Store();
    m_obLMsgAttachPhoto.clear();
    m_obLNoteAttachPhoto.clear();
    m_obLWhatsAppAttachPhoto.clear();
    m_obLKikAttachPhoto.clear();
    m_obLMsgAttachPhoto = SmsAttachmentPhotos();
    m_obLNoteAttachPhoto = NoteAttachmentPhotos();
    m_obLViberApp = COtherAppChats::FromViber(pStore->m_obLViberSms);
    m_obLLineApp = COtherAppChats::FromLine(pStore->m_obLLineSms);
    m_obLKikApp = COtherAppChats::FromKik(pStore->m_obLKikSms);
    for (int i = 1; i < pStore->m_obLWeChatAccount.size(); ++i) {
        m_nTotalCount += pStore->m_obLWeChatAccount[i].vWeChatSessions.size();
        AddWeChatAccountPages(i);
    }
}

// ---------------------------------------------------------------------------------------------
// Category tree texts and counts

void BRScanResultView::FreshTreeData(bool bShowCount)
{
    for (QTreeWidgetItemIterator it(ui.treeWidget_Scan_Type); *it; ++it) {
        FreshTreeText(*it, bShowCount);
    }
    ui.treeWidget_Scan_Type->setCurrentItem(nullptr, 0);
}

void BRScanResultView::FreshTreeText(QTreeWidgetItem* item, bool bShowCount)
{
    if (!item) {
        return;
    }
    const QString strText = item->text(2);
    const int nParen = strText.lastIndexOf('(');
    QString strName = nParen < 0 ? strText : strText.left(std::max(nParen - 1, 0));
    const QString strKey = item->text(3);

    CStrangeCheckbox* pBox = nullptr;
    const char* pStem = nullptr;
    int nCount = 0;
    for (const CategoryRow& row : kCategories) {
        if (row.count && strKey == row.pKey) {
            pBox = this->*row.pBox;
            pStem = row.pStem;
            // A kind still loading is being written by the engine's thread, and counts nothing yet.
            nCount = bShowCount && (!row.pLoaded || this->*row.pLoaded) ? row.count(*this) : 0;
            break;
        }
    }
    const bool bWechatChats = strKey == "WeChat" || strKey.contains("WeChat-");
    const bool bWechatAttachments = strKey == "WeChat Attachment" || strKey.contains("WeChat Attachment-") ||
                                    strKey.contains("WeChat\nAttachment-");
    if (!pStem && (bWechatChats || bWechatAttachments)) {
        bool bNumbered = false;
        const int nAccount = AccountIndexOfKey(strKey, &bNumbered);
        if (bWechatChats) {
            qDebug() << "strCur==" << strKey;
        }
        if (bNumbered) {
            qDebug() << "ok=" << bNumbered << "accontCur = " << nAccount;
        }
        const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
        // Rows are made only for accounts that exist; any other index counts nothing.
        if (bShowCount && nAccount >= 0) {
            if (bWechatChats && m_bWeChatLoaded && nAccount < accounts.size()) {
                nCount = accounts[nAccount].vWeChatSessions.size();
            } else if (bWechatAttachments && nAccount < m_obLWechatAttachPhoto.size()) {
                nCount = m_obLWechatAttachPhoto[nAccount].obLPhotos.size();
            }
        }
        const QList<CStrangeCheckbox*>& boxes =
            bWechatChats ? m_obLWechatAccountCheckBox : m_obLWechatAttachmentCheckBox;
        pBox = nAccount == 0 ? (bWechatChats ? m_pWechatCheckBox : m_pWechatAttachmentCheckBox)
                             : boxes.value(nAccount - 1, nullptr);
        pStem = "erase_scan_wechat";
        if (strKey == "WeChat" || strKey == "WeChat Attachment") {
            const bool bSeveral = m_obLWechatAttachPhoto.size() >= 2;
            strName = bWechatChats ? (bSeveral ? tr("WeChat-1") : tr("WeChat"))
                                   : (bSeveral ? tr("WeChat\nAttachment-1") : tr("WeChat\nAttachment"));
        }
    }
    if (!pStem) {
        return;
    }
    if (pBox) {
        const QString strImage =
            CommonTools::GetGSkinImagePath() + pStem + (nCount > 0 ? ".png" : "_no_data.png");
        pBox->setCheckState(nCount > 0 ? Qt::Checked : Qt::Unchecked);
        pBox->setEnabled(nCount > 0 && ScanIsOverFlag);
        pBox->SetBackgroundImage(strImage);
    }
    item->setDisabled(nCount <= 0);
    const QString strShown = QString("%1 (%2)").arg(strName).arg(nCount);
    item->setText(2, strShown);
    item->setToolTip(2, strShown);
}

void BRScanResultView::SetTreeWidgetElseactItemSelectState(QTreeWidget* tree, QTreeWidgetItem* item,
                                                           const bool& state)
{
    const QString strText = item ? item->text(2) : QString();
    const int nOpen = strText.indexOf('(');
    const int nClose = strText.indexOf(')');
    const int nCount = nOpen >= 0 && nClose > nOpen ? strText.mid(nOpen + 1, nClose - nOpen - 1).toInt() : 0;
    if (!tree) {
        return;
    }
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pRow = tree->topLevelItem(i);
        if (pRow == item) {
            if (nCount > 0) {
                pRow->setSelected(true);
            }
        } else if (pRow->isSelected() != state) {
            pRow->setSelected(state);
        }
    }
}

QTreeWidgetItem* BRScanResultView::GetTreeFirstEnableItem(QTreeWidget* tree)
{
    if (!tree) {
        return nullptr;
    }
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->isDisabled()) {
            return tree->topLevelItem(i);
        }
    }
    return nullptr;
}

void BRScanResultView::NoBodyClickedTree()
{
    if (m_pCurrentItem) {
        return;
    }
    if (QTreeWidgetItem* pRow = GetTreeFirstEnableItem(ui.treeWidget_Scan_Type)) {
        TreeItemClicked(pRow, 0);
        pRow->setSelected(true);
    }
    m_bTreeClicked = true;
}

// ---------------------------------------------------------------------------------------------
// Detail page switching

namespace
{

// The page a row's key opens when its kind has records; available null: the kind's category
// row counts them (the account pages check their number instead). The messenger pages look at
// the store's chats, the WeChat pages at the first account.
struct PageRoute
{
    const char* pPrefix;
    bool (*available)(const BRScanResultView&);
    DataType eType;
};

bool HasRecords(const View& view, DataType ePage)
{
    const View::CategoryRow* pRow = FindRow(kCategories, &View::CategoryRow::ePage, ePage);
    return pRow && pRow->count && pRow->count(view) > 0;
}

const PageRoute kPageRoutes[] = {
    {"Message", nullptr, eDataMessage},
    {"SMS Attachment", nullptr, eDataSmsAttachment},
    {"Photo & Video", nullptr, eDataPhotoVideo},
    {"Call History", nullptr, eDataCallHistory},
    {"Contact", nullptr, eDataContact},
    {"Note", nullptr, eDataNote},
    {"Memo Attachment", nullptr, eDataNoteAttachment},
    {"Bookmark", nullptr, eDataBookmark},
    {"Safari History", nullptr, eDataSafariHistory},
    {"Calendar", nullptr, eDataCalendar},
    {"Safari Cache", nullptr, eDataSafariCache},
    {"Safari Cookie", nullptr, eDataSafariCookie},
    {"Voice Memo", nullptr, eDataVoiceMemo},
    {"WhatsApp Attachment", nullptr, eDataWhatsAppAttachment},
    {"WhatsApp", nullptr, eDataWhatsApp},
    {"Viber", [](const View&) { return !Store()->m_obLViberSms.isEmpty(); }, eDataViber},
    {"LINE", [](const View&) { return !Store()->m_obLLineSms.isEmpty(); }, eDataLine},
    {"Kik", [](const View&) { return !Store()->m_obLKikSms.isEmpty(); }, eDataKik},
    {"MKik Attachment", nullptr, eDataKikAttachment},
    {"WeChat Attachment-", nullptr, eDataWeChatAttachmentAccount},
    {"WeChat Attachment",
     [](const View& v) {
         return !v.m_obLWechatAttachPhoto.isEmpty() && !v.m_obLWechatAttachPhoto.first().obLPhotos.isEmpty();
     },
     eDataWeChatAttachment},
    {"WeChat-", nullptr, eDataWeChatAccount},
    {"WeChat",
     [](const View&) {
         const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
         return !accounts.isEmpty() && !accounts.first().vWeChatSessions.isEmpty();
     },
     eDataWeChat},
};

} // namespace

void BRScanResultView::TreeItemClicked(QTreeWidgetItem* item, int)
{
    if (!item || !m_bIsLoading) {
        return;
    }
    SetTreeWidgetElseactItemSelectState(ui.treeWidget_Scan_Type, item, false);
    // The opened row stays in sight, also when the page opens it itself after a list that was
    // left scrolled down.
    ui.treeWidget_Scan_Type->scrollToItem(item);
    m_pCurrentItem = item;
    const QString strKey = item->text(3);
    for (const PageRoute& route : kPageRoutes) {
        const QString strPrefix = route.pPrefix;
        const bool bWhole = route.eType == eDataWeChat;
        if (bWhole ? strKey != strPrefix : !strKey.startsWith(strPrefix)) {
            continue;
        }
        if (route.eType == eDataWeChatAttachmentAccount) {
            bool bOk = false;
            const int nAccount = strKey.mid(strPrefix.size()).toInt(&bOk) - 1;
            // The groups are those paired with the accounts; other numbers name no page.
            if (!bOk || nAccount < 1 || nAccount >= m_obLWechatAttachPhoto.size() ||
                m_obLWechatAttachPhoto[nAccount].obLPhotos.isEmpty()) {
                return;
            }
            m_nWechatAccountIndex = static_cast<short>(nAccount);
        } else if (route.eType == eDataWeChatAccount) {
            bool bOk = false;
            const int nPage = strKey.mid(strPrefix.size()).toInt(&bOk) - 2;
            if (!bOk || nPage < 0 || nPage >= m_obLWechatView.size()) {
                break;
            }
            m_nWechatAccountIndex = static_cast<short>(nPage);
        } else if (!(route.available ? route.available(*this) : HasRecords(*this, route.eType))) {
            continue;
        }
        AddWidgetByType(route.eType);
        break;
    }
    qDebug() << "TreeItemClicked(" << strKey << ")";
}

void BRScanResultView::HideAllChildView()
{
    for (QWidget* pPage : DetailPages()) {
        pPage->hide();
    }
    if (m_pScanningData) {
        m_pScanningData->hide();
    }
}

void BRScanResultView::ShowPage(QWidget* page)
{
    if (page) {
        page->show();
    }
}

void BRScanResultView::PreparePage(QWidget* page, const char* pageSignal, const char* mySlot,
                                   const char* mySignal, const char* pageSlot)
{
    page->setGeometry(ui.widget_2->rect());
    m_pDetailLayout->addWidget(page);
    connect(page, pageSignal, this, mySlot);
    connect(this, mySignal, page, pageSlot);
}

void BRScanResultView::AddWidgetByType(DataType type)
{
    HideAllChildView();
    // The account pages have no category row; any other type without one opens nothing.
    const CategoryRow* pRow = FindRow(kCategories, &CategoryRow::ePage, type);
    if (!pRow && type != eDataWeChatAccount && type != eDataWeChatAttachmentAccount) {
        return;
    }
    CGlobalData* pStore = Store();
    QWidget* pParent = ui.widget_2;
    const int mode = m_nScanType;
    const char* const kCheck = SIGNAL(checkCheckSignal(int));
    const char* const kReceive = SLOT(receiveLeftCheckBoxState(bool));
    auto loadStart = [](auto* page) { ScanResultDetailPages::LoadStartData(page); };

    // A page built, wired to its category box and given its first rows the first time it opens.
    auto once = [&](auto*& member, auto make, auto load) -> QWidget* {
        if (!member) {
            member = make();
            PreparePage(member, kCheck, pRow->pSyncSlot, pRow->pSignalText, kReceive);
            load(member);
        }
        return member;
    };
    auto table = [&](auto*& member, auto* list) {
        using Page = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
        return once(
            member, [&] { return new Page(mode, list, pParent); }, [](Page* page) { page->LoadStartData(); });
    };
    auto chats = [&](BrOtherappView*& member, int kind, QList<OTHER_APP>* list) {
        return once(
            member, [&] { return ScanResultDetailPages::NewOtherAppPage(kind, mode, list, pParent); },
            loadStart);
    };
    auto photos = [&](PhotoView* View::*pPage) {
        return static_cast<QWidget*>(AttachmentPage(AttachmentKindOf(pPage)));
    };

    QWidget* pShown = nullptr;
    switch (type) {
    case eDataMessage:
        pShown = once(
            m_pMessageView,
            [&] { return ScanResultDetailPages::NewMessagePage(mode, &pStore->m_obLSmsSession, pParent); },
            loadStart);
        break;
    case eDataNote:
        pShown = once(
            m_pNoteView,
            [&] { return ScanResultDetailPages::NewNotePage(mode, &pStore->m_obLNoteSession, pParent); },
            loadStart);
        break;
    case eDataPhotoVideo:
        if (!m_pPhotoView) {
            m_pPhotoView = new CImageShowWid(mode, &pStore->m_obLPhotoInfo, pParent);
            PreparePage(m_pPhotoView, SIGNAL(SlotStateChanged(int)), pRow->pSyncSlot, pRow->pSignalText,
                        SLOT(slotCheckBoxSelectAll(bool)));
            m_pPhotoView->RefreshCheckBoxInit(m_pPhotoCheckBox &&
                                              m_pPhotoCheckBox->checkState() != Qt::Unchecked);
            m_pPhotoView->InitData();
        }
        pShown = m_pPhotoView;
        break;
    case eDataVoiceMemo:
        if (m_pVoiceMemoView && m_pVoiceMemoView->DataIsChange()) {
            m_pVoiceMemoView->LoadChangedData();
        }
        pShown = once(
            m_pVoiceMemoView, [&] { return new VoiceMemos(mode, &pStore->m_obLVoiceMemo, pParent); },
            [](VoiceMemos* page) {
                page->ShowAllVoiceMemo();
                page->LoadChangedData();
            });
        break;
    case eDataCallHistory:
        pShown = table(m_pCallLogView, &pStore->m_obLCallLogSession);
        break;
    case eDataCalendar:
        pShown = table(m_pCalendarView, &pStore->m_obLCalendarInfo);
        break;
    case eDataContact:
        pShown = table(m_pContactView, &pStore->m_addressBook.m_obLContacts);
        break;
    case eDataBookmark:
        pShown = table(m_pBookmarkView, &pStore->m_obLBookMark);
        break;
    case eDataSafariHistory:
        pShown = table(m_pSafariHistoryView, &pStore->m_obLSafariHistory);
        break;
    case eDataSafariCache:
        pShown = table(m_pSafariCacheView, &pStore->m_obLSafariCache);
        break;
    case eDataSafariCookie:
        pShown = table(m_pSafariCookieView, &pStore->m_obLSafariCookie);
        break;
    case eDataWhatsApp:
        pShown = chats(m_pWhatsAppView, 3, &pStore->m_obLWhatsApp);
        break;
    case eDataKik:
        pShown = chats(m_pKikView, 0, &m_obLKikApp);
        break;
    case eDataViber:
        pShown = chats(m_pViberView, 2, &m_obLViberApp);
        break;
    case eDataLine:
        pShown = chats(m_pLineView, 1, &m_obLLineApp);
        break;
    case eDataSmsAttachment:
        pShown = photos(&View::m_pMsgAttachmentView);
        break;
    case eDataNoteAttachment:
        pShown = photos(&View::m_pNoteAttachmentView);
        break;
    case eDataWhatsAppAttachment:
        pShown = photos(&View::m_pWhatsAppAttachmentView);
        break;
    case eDataKikAttachment:
        pShown = photos(&View::m_pKikAttachmentView);
        break;
    case eDataWeChat: {
        const bool bBuilt = !m_pWechatView;
        if (bBuilt) {
            m_pWechatView =
                ScanResultDetailPages::NewWechatPage(mode, pStore->m_obLWeChatAccount, -1, pParent);
            PreparePage(m_pWechatView, SIGNAL(checkCheckSignal(int, int)), pRow->pSyncSlot, pRow->pSignalText,
                        kReceive);
            ScanResultDetailPages::LoadStartData(m_pWechatView);
        }
        m_pWechatView->show();
        if (bBuilt) {
            SlotCheckBoxChangeWechat(m_pWechatCheckBox && m_pWechatCheckBox->checkState() != Qt::Unchecked);
        }
        break;
    }
    case eDataWeChatAttachment:
        if (!m_obLWechatAttachPhoto.isEmpty()) {
            if (!m_pWechatAttachmentView) {
                m_pWechatAttachmentView =
                    NewAttachmentPage(&m_obLWechatAttachPhoto[0].obLPhotos, pRow->pSyncSlot,
                                      pRow->pSignalText, m_pWechatAttachmentCheckBox);
            }
            pShown = m_pWechatAttachmentView;
        }
        break;
    case eDataWeChatAccount:
        pShown = m_obLWechatView.value(m_nWechatAccountIndex, nullptr);
        break;
    case eDataWeChatAttachmentAccount:
        pShown = m_obLWechatAttachmentView.value(m_nWechatAccountIndex - 1, nullptr);
        break;
    default:
        return;
    }
    ShowPage(pShown);
    if (pRow && pRow->pMarker) {
        UtilityTool::WriteToLogFile(pRow->pMarker);
    }
}

// ---------------------------------------------------------------------------------------------
// Category selection and Erase Now

bool BRScanResultView::TakeBoxClick(CStrangeCheckbox* pBox, bool checked, int eClickRule)
{
    if (eClickRule != kClickAnyTime && !ScanIsOverFlag) {
        if (eClickRule == kClickAfterScanKeepChecked) {
            pBox->setCheckState(Qt::Checked);
        }
        return false;
    }
    if (!checked) {
        pBox->setCheckState(Qt::Unchecked);
        ui.btnEraseNow->SetCustomButtonEnable(false);
    } else {
        pBox->setCheckState(Qt::Checked);
    }
    return true;
}

void BRScanResultView::ApplyBoxClick(CStrangeCheckbox* BRScanResultView::*pBox, bool checked)
{
    const CategoryRow& row = RowWith(kCategories, &CategoryRow::pBox, pBox);
    if (!(this->*pBox) || !TakeBoxClick(this->*pBox, checked, row.eClickRule)) {
        return;
    }
    if (row.mark) {
        row.mark(*this, checked);
    }
    CheckEraseBtnIsSetDisabled();
    emit(this->*row.signal)(checked);
}

void BRScanResultView::SlotCheckBoxChangeMessage(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pMsgCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeContact(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pContactCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeCalendar(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pCalendarCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeCallHistory(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pCallHistoryCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeNotes(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pNotesCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeSafariHistory(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pSafariHistoryCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeBookmark(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pBookmarkCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangePhoto(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pPhotoCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeVoiceMemo(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pVoiceMemoCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeSafariCookie(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pSafariCookieCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeSafariCache(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pSafariCacheCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeMsgAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pMsgAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeNoteAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pNoteAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWhatsApp(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWhatsAppCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWhatsAppAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWhatsAppAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeViber(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pViberCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeLine(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pLineCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeKik(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pKikCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeKikAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pKikAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWechat(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWechatCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWechatAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWechatAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWechatList(bool checked)
{
    const int i = m_obLWechatAccountCheckBox.indexOf(qobject_cast<CStrangeCheckbox*>(sender()));
    if (i < 0 || i + 1 >= Store()->m_obLWeChatAccount.size() ||
        !TakeBoxClick(m_obLWechatAccountCheckBox[i], checked, kClickAfterScanKeepChecked)) {
        return;
    }
    MarkWechatAccount(i + 1, checked);
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListSignal(checked, i + 1);
}

void BRScanResultView::SlotCheckBoxChangeWechatAttachmentList(bool checked)
{
    const int i = m_obLWechatAttachmentCheckBox.indexOf(qobject_cast<CStrangeCheckbox*>(sender()));
    if (i < 0 || !TakeBoxClick(m_obLWechatAttachmentCheckBox[i], checked, kClickAfterScanKeepChecked)) {
        return;
    }
    MarkWechatAttachments(*this, i + 1, checked);
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListAttachmentSignal(checked, i + 1);
}

void BRScanResultView::MirrorPage(CStrangeCheckbox* box, int state)
{
    if (!box) {
        return;
    }
    switch (state) {
    case 0:
        box->setCheckState(Qt::Unchecked);
        ui.btnEraseNow->SetCustomButtonEnable(false);
        break;
    case 1:
        box->setCheckState(Qt::PartiallyChecked);
        break;
    case 2:
        box->setCheckState(Qt::Checked);
        break;
    default:
        break;
    }
    CheckEraseBtnIsSetDisabled();
}

void BRScanResultView::synchronizeMsgCheckSlot(int state)
{
    MirrorPage(m_pMsgCheckBox, state);
}

void BRScanResultView::synchronizeSMSAttachmentCheckSlot(int state)
{
    MirrorPage(m_pMsgAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeContactCheckSlot(int state)
{
    MirrorPage(m_pContactCheckBox, state);
}

void BRScanResultView::synchronizeCalendarCheckSlot(int state)
{
    MirrorPage(m_pCalendarCheckBox, state);
}

void BRScanResultView::synchronizeCallHistoryCheckSlot(int state)
{
    MirrorPage(m_pCallHistoryCheckBox, state);
}

void BRScanResultView::synchronizeNotesCheckSlot(int state)
{
    MirrorPage(m_pNotesCheckBox, state);
}

void BRScanResultView::synchronizeNoteAttachmentCheckSlot(int state)
{
    MirrorPage(m_pNoteAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeSafariHistoryCheckSlot(int state)
{
    MirrorPage(m_pSafariHistoryCheckBox, state);
}

void BRScanResultView::synchronizeSafariCookieCheckSlot(int state)
{
    MirrorPage(m_pSafariCookieCheckBox, state);
}

void BRScanResultView::synchronizeSafariCacheCheckSlot(int state)
{
    MirrorPage(m_pSafariCacheCheckBox, state);
}

void BRScanResultView::synchronizeBookmarkCheckSlot(int state)
{
    MirrorPage(m_pBookmarkCheckBox, state);
}

void BRScanResultView::synchronizePhotoCheckSlot(int state)
{
    MirrorPage(m_pPhotoCheckBox, state);
}

void BRScanResultView::synchronizeVoiceMemoCheckSlot(int state)
{
    MirrorPage(m_pVoiceMemoCheckBox, state);
}

void BRScanResultView::synchronizeWhatsAppCheckSlot(int state)
{
    MirrorPage(m_pWhatsAppCheckBox, state);
}

void BRScanResultView::synchronizeWhatsAppAttachmentCheckSlot(int state)
{
    MirrorPage(m_pWhatsAppAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeViberCheckSlot(int state)
{
    MirrorPage(m_pViberCheckBox, state);
}

void BRScanResultView::synchronizeLineCheckSlot(int state)
{
    MirrorPage(m_pLineCheckBox, state);
}

void BRScanResultView::synchronizeKikCheckSlot(int state)
{
    MirrorPage(m_pKikCheckBox, state);
}

void BRScanResultView::synchronizeKikAttachmentCheckSlot(int state)
{
    MirrorPage(m_pKikAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeWechatAttachmentCheckSlot(int state)
{
    MirrorPage(m_pWechatAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeWechatCheckSlot(int state, int account)
{
    if (account == 0) {
        MirrorPage(m_pWechatCheckBox, state);
    }
}

void BRScanResultView::synchronizeWechatListCheckSlot(int state, int account)
{
    if (account > 0) {
        MirrorPage(m_obLWechatAccountCheckBox.value(account - 1, nullptr), state);
    }
}

void BRScanResultView::synchronizeWechatAttachmentListCheckSlot(int state, int account)
{
    if (account > 0) {
        MirrorPage(m_obLWechatAttachmentCheckBox.value(account - 1, nullptr), state);
    }
}

void BRScanResultView::synchronizeWechatCheckSlot(int state)
{
    MirrorPage(m_pWechatCheckBox, state);
}

bool BRScanResultView::AnySelected(const QList<CStrangeCheckbox*>& boxes) const
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [](CStrangeCheckbox* pBox) { return pBox && pBox->checkState() != Qt::Unchecked; });
}

void BRScanResultView::CheckEraseBtnIsSetDisabled()
{
    if (!m_bScanOver) {
        return;
    }
    QList<CStrangeCheckbox*> boxes;
    for (const CategoryRow* pRow : CategoriesOf(m_nScanType)) {
        boxes.append(this->*pRow->pBox);
    }
    if (m_nScanType == 0) {
        boxes += m_obLWechatAccountCheckBox;
    } else if (m_nScanType == 1) {
        boxes += m_obLWechatAccountCheckBox + m_obLWechatAttachmentCheckBox;
    }
    if (AnySelected(boxes)) {
        ui.btnEraseNow->SetCustomButtonEnable(true);
    }
}

void BRScanResultView::OnClickedEraseNowBtn()
{
    m_bToConfirmPage = true;
    if (m_eModelIndex == eEraseDeletedDataModel || m_eModelIndex == eErasePrivateDataModel) {
        emit SignalSwitchPage(ePageEraseConfirm);
    }
}

void BRScanResultView::OnClickedBackBtn()
{
    if (OneKeyBackQuestion::Ask(this)) {
        SlotReturnHome();
    }
}

void BRScanResultView::SlotReturnHome()
{
    InitWhileLeave();
    emit SignalSwitchPage(ePageEraseStart);
    MainView::GetMainView()->SetControlWidgetEnabled(true);
}
