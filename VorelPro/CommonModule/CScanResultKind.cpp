/*
 * Describes the kinds of scanned data in one table, so that the result screen, the loads and the
 * erase can walk through rows instead of naming kinds. The helpers before the table are the
 * functions its rows point to. They work on two shared places, the lists of the CGlobalData store
 * and the lists and page pointers of the result view. A load's take function filters and converts
 * where the kind needs it and then gives a count; detail pages opened later read the same lists by
 * pointer. The lookups at the end find a row or put rows in a module's order.
 */
#include "CScanResultKind.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include <QDateTime>

#include "BookMarkView.h"
#include "CBackgroundWork.h"
#include "CDeviceRecordGate.h"
#include "CDetailTablePage.h"
#include "CImageShowWid.h"
#include "CStrangeCheckbox.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "ContactView.h"
#include "Controller.h"
#include "LoaderText.h"
#include "GlobalData.h"
#include "IWechatSource.h"
#include "OtherAppChats.h"
#include "PhotoView.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "ScanIsOverFlag.h"
#include "ScanResultDetailPages.h"
#include "SelectiveErasePosting.h"
#include "TaskCallback.h"
#include "VoiceMemos.h"

namespace
{

using Kind = CScanResultKind;
using View = BRScanResultView;
using G = CGlobalData;
using Ctl = CController;

// Added to a WeChat message date, which counts seconds from 2001, before Qt reads it as seconds
// from 1970.
constexpr qint64 kSecondsFrom1970To2001 = CLoaderText::kEpochOffset;

// Pages are handed pointers to the store's lists, so what these helpers change in a list is what
// an open page reads next.
CGlobalData* Store()
{
    return CGlobalData::GetInstance();
}

// ---------------------------------------------------------------------------------------------
// Records: keeping those of a mode, converting them into the screen's own lists

template <class List, class Pred> void KeepIf(List& list, Pred keep)
{
    // remove_if moves the records to keep to the front in their old order and erase cuts off the
    // rest, so one pass does it. It removes what its test accepts, hence the negation.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& r) { return !keep(r); }), list.end());
}

// The flag is compared and not just tested, so one function serves both modes: of three records
// flagged true, false, true, bDeleted true leaves two and false leaves one.
template <class List> void KeepByDeleted(List& list, bool bDeleted)
{
    KeepIf(list, [bDeleted](const auto& r) { return r.bIsDeleted == bDeleted; });
}

// In every chat drops the messages of the other mode, then the chats left empty.
template <class List, class Messages> void KeepChatsByMessages(List& list, Messages messagesOf, bool bDeleted)
{
    for (auto& chat : list) {
        // Messages go before chats, because the next step judges a chat by what is left in it: a
        // chat with three live messages and no deleted one is emptied in deleted mode and then
        // dropped.
        KeepByDeleted(messagesOf(chat), bDeleted);
    }
    KeepIf(list, [&](auto& chat) { return !messagesOf(chat).isEmpty(); });
}

// Chats whose messages are in vMessages.
template <class List> void KeepAppChatsByDeleted(List& list, bool bDeleted)
{
    // The accessor returns a reference, since the filter has to shrink the chat's own message
    // list.
    KeepChatsByMessages(
        list, [](auto& chat) -> auto& { return chat.vMessages; }, bDeleted);
}

// The same rule as for the app chats; an SMS session just keeps its messages in obLMessages, so it
// needs an accessor of its own.
void KeepSmsByDeleted(QList<SMS_SESSION>& sessions, bool bDeleted)
{
    KeepChatsByMessages(
        sessions, [](SMS_SESSION & s) -> auto& { return s.obLMessages; }, bDeleted);
}

void KeepWechatByDeleted(QList<WeChatAccount>& accounts, bool bDeleted)
{
    for (WeChatAccount& account : accounts) {
        // The const covers the pointer alone; the session behind it is changed, and whoever else
        // holds that session sees the shortened message list.
        for (const WeChatSessionPtr& session : account.vWeChatSessions) {
            KeepIf(session->vWeChatMsgs,
                   [bDeleted](const WeChatSMSPtr& m) { return m->bIsDeleted == bDeleted; });
        }
        // An account stays in the list even when no chat is left in it. TakeWechat drops such
        // accounts itself, just before it pairs accounts with attachments.
        KeepIf(account.vWeChatSessions, [](const WeChatSessionPtr& s) { return !s->vWeChatMsgs.isEmpty(); });
    }
}

// Builds photo records from another record type. The fields that the source types share are copied
// here, and convert fills in those whose source names differ.
template <class Source, class Convert>
QList<PHOTO_INFO> ToPhotos(const QList<Source>& sources, Convert convert)
{
    QList<PHOTO_INFO> photos;
    for (const Source& source : sources) {
        PHOTO_INFO photo;
        // Set whatever the source says, and before convert runs; the converters in use leave it
        // alone, so every photo made here counts as deleted.
        photo.bIsDeleted = true;
        photo.nID = source.nID;
        // The mark comes from the source record, so a new conversion brings back the source's
        // marks and loses those set in the photo list since the last one.
        photo.bIsChecked = source.bIsChecked;
        convert(source, photo);
        photos.append(photo);
    }
    return photos;
}

// One WeChat attachment item: the device's message object the loader carries as a handle.
PHOTO_INFO WechatAttachmentPhoto(IWechat* item)
{
    // The pointer is really the address of a CWechatMessage and is not used through IWechat. The
    // object's memory is read here, so it must still exist; TakeWechat holds a record reader
    // during the call.
    const auto* message = reinterpret_cast<const CWechatMessage*>(item);
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // Types 43 and 62 are treated as video, which matters here just for the order in which the two
    // name fields are tried.
    const bool bVideo = message->nMsgType == 43 || message->nMsgType == 62;
    const QString strFirst = text(message->strMediaExtra);
    const QString strSecond = text(message->strExtra2);
    PHOTO_INFO photo;
    // The object's address serves as the ID. It tells items apart while they exist and means
    // nothing once the object is freed.
    photo.nID = static_cast<quint64>(reinterpret_cast<quintptr>(item));
    photo.strPath = text(message->strMediaPath);
    // A video takes strExtra2 and falls back to strMediaExtra; other types try them the other way
    // round. If one field is empty, both cases end with the other one, and if both are empty the
    // name is empty.
    photo.strName =
        bVideo ? (strSecond.isEmpty() ? strFirst : strSecond) : (strFirst.isEmpty() ? strSecond : strFirst);
    photo.strExtra = text(message->strFileName);
    photo.bIsChecked = message->nSelected != 0;
    photo.bIsDeleted = true;
    // The raw value is kept here, still counted from 2001, while strDate below is the local
    // calendar day of the shifted time.
    photo.nDate = message->nDate;
    photo.nKind = static_cast<quint32>(message->nMsgType);
    photo.strDate =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(message->nDate) + kSecondsFrom1970To2001)
            .toString("yyyy-MM-dd");
    return photo;
}

// nDeleted is a number and is turned into a truth value before the comparison, so 1 and 2 both
// count as deleted.
bool IsWechatAttachmentItemKept(IWechat* item, bool bDeleted)
{
    return (reinterpret_cast<const CWechatMessage*>(item)->nDeleted != 0) == bDeleted;
}

// Gives the first group with that key, or null when the account has no attachment group. The
// pointer leads into the store's list and holds only until that list is changed.
const WeChatAttachmentAccount* GroupWithKey(quint64 nKey)
{
    for (const WeChatAttachmentAccount& group : Store()->m_obLWeChatAttachment) {
        if (group.nID == nKey) {
            return &group;
        }
    }
    return nullptr;
}

// Scan type 0 is the mode for deleted records; any other value selects live ones. The result is
// passed on as the value that a record's bIsDeleted must have to stay.
bool IsDeletedMode(const View& view)
{
    return view.m_nScanType == 0;
}

// Writes the mark into the records themselves, so a page that reads the list by pointer finds it
// there.
template <class List> void MarkList(List& list, bool checked)
{
    for (auto& record : list) {
        record.bIsChecked = checked;
    }
}

// The list a kind's page and row read: one of the store's, or one of the screen's own.
template <auto pList> auto* StoreList(View&)
{
    // The member pointer is fixed at compile time, which makes each use a plain function that a
    // table row can hold. The view parameter goes unused and keeps the signature equal to
    // ViewList's.
    return &(Store()->*pList);
}

// For kinds whose page shows converted records. The pointer leads into the view object, so it is
// valid no longer than the screen itself.
template <auto pList> auto* ViewList(View& view)
{
    return &(view.*pList);
}

// The contacts lie inside the address book, where a single member pointer of the store does not
// reach, so they need a function of their own beside StoreList.
auto* Contacts(View&)
{
    return &Store()->m_addressBook.m_obLContacts;
}

// ---------------------------------------------------------------------------------------------
// Counting, marking, keeping and clearing

template <auto pList> int StoreSize(const View&)
{
    return (Store()->*pList).size();
}

// Counts the converted list, so the figure is that of the last conversion; a change in the store's
// source list shows after the kind has been converted again.
template <auto pList> int ViewSize(const View& view)
{
    return (view.*pList).size();
}

int ContactCount(const View&)
{
    return Store()->m_addressBook.m_obLContacts.size();
}

// Marks go into the store's records. For the kinds that use this, the erase entry names the same
// list, so the marks are at hand when the erase is posted.
template <auto pList> void MarkStore(View&, bool checked)
{
    MarkList(Store()->*pList, checked);
}

// Marks the converted records and leaves the store's source records as they are; the erase entries
// of these kinds read the view's list too.
template <auto pList> void MarkView(View& view, bool checked)
{
    MarkList(view.*pList, checked);
}

// The table row stands for account 0. With no accounts the range check in MarkWechatAccount makes
// this do nothing.
void MarkFirstWechatAccount(View&, bool checked)
{
    Kind::MarkWechatAccount(0, checked);
}

// Account 0 again, this time in the view's paired photo lists; without a paired account nothing is
// marked.
void MarkFirstWechatAttachments(View& view, bool checked)
{
    Kind::MarkWechatAttachments(view, 0, checked);
}

// Filters at once on the calling thread. During a load, long lists go through KeepStoreAside
// instead, which applies the same rule beside the GUI thread.
template <auto pList> void KeepStore(View&, bool bDeleted)
{
    KeepByDeleted(Store()->*pList, bDeleted);
}

// Filters the converted chats, so the store's Viber, LINE or Kik records stay as they are.
template <auto pList> void KeepViewChats(View& view, bool bDeleted)
{
    KeepAppChatsByDeleted(view.*pList, bDeleted);
}

// Covers the sessions alone; contacts have their own row and filter, although they arrive with the
// same load.
void KeepMessages(View&, bool bDeleted)
{
    KeepSmsByDeleted(Store()->m_obLSmsSession, bDeleted);
}

// The change is made inside ChangeContacts because the message filter changes the contacts as
// well, and does so beside the GUI thread.
void KeepContacts(View&, bool bDeleted)
{
    Store()->ChangeContacts([bDeleted](QList<CONTACT_INFO>& contacts) { KeepByDeleted(contacts, bDeleted); });
}

// WhatsApp chats are shown without conversion, so the store's own list is filtered and the page
// reads it directly.
void KeepWhatsApp(View&, bool bDeleted)
{
    KeepAppChatsByDeleted(Store()->m_obLWhatsApp, bDeleted);
}

// Goes through every account, though the table row that names this function stands for the first
// one.
void KeepWechat(View&, bool bDeleted)
{
    KeepWechatByDeleted(Store()->m_obLWeChatAccount, bDeleted);
}

// A dropped result's lists are emptied at once and freed beside the GUI thread: a device's
// million records would hold the window as they went.
template <auto pList> void ClearStore(View&)
{
    CBackgroundWork::Release(Store()->*pList);
}

template <auto pList> void ClearView(View& view)
{
    CBackgroundWork::Release(view.*pList);
}

template <auto pStoreList, auto pViewList> void ClearBoth(View& view)
{
    // Source and converted copy go together. If the source stayed, the kind's next conversion
    // would bring the dropped records back into the view.
    CBackgroundWork::Release(Store()->*pStoreList);
    CBackgroundWork::Release(view.*pViewList);
}

// The copy taken at the scan's end and the attachments the same load read go with the store's
// list.
void ClearMessages(View& view)
{
    ClearStore<&G::m_obLSmsSession>(view);
    ClearStore<&G::m_obLSmsAccessory>(view);
    // This copy is no member of the store or the view, so the member templates above cannot reach
    // it and it is released by name.
    CBackgroundWork::Release(s_obLScanSmsSession);
}

// ChangeContacts passes the list by reference, so releasing it inside the call empties the store's
// own list under the same guard as the filters.
void ClearContacts(View&)
{
    Store()->ChangeContacts([](QList<CONTACT_INFO>& contacts) { CBackgroundWork::Release(contacts); });
}

// Every account goes, since the screen's rows of the further accounts go with the result too.
void ClearWechat(View& view)
{
    ClearStore<&G::m_obLWeChatAccount>(view);
    ClearStore<&G::m_obLWeChatAttachment>(view);
}

// ---------------------------------------------------------------------------------------------
// The screen's own lists and the loads' intake

QList<PHOTO_INFO> SmsAttachmentPhotos(const QList<STSmsAccessoryInfo>& attachments)
{
    return ToPhotos(attachments, [](const STSmsAccessoryInfo& s, PHOTO_INFO& p) {
        p.strPath = s.strFilePath;
        p.strName = s.strDetailText;
        p.strDate = s.strDate;
        p.nDate = s.nDate;
    });
}

// The direct form of the conversion that a load does in KeepMessagesAside. It replaces the whole
// photo list, so a page that points to it must be ready for other records.
void ConvertSmsAttachments(View& view)
{
    view.m_obLMsgAttachPhoto = SmsAttachmentPhotos(Store()->m_obLSmsAccessory);
}

void ConvertNoteAttachments(View& view)
{
    // The notes give no day text, so strDate is not filled. The cast cuts off any fraction of the
    // date value: 12.9 becomes 12.
    view.m_obLNoteAttachPhoto =
        ToPhotos(Store()->m_obLNoteAttachment, [](const STNoteAttachment& s, PHOTO_INFO& p) {
            p.strPath = s.strFilePath;
            p.strName = s.strDetailText;
            p.nDate = static_cast<quint64>(s.dValue);
        });
}

void ConvertWhatsAppAttachments(View& view)
{
    // In this record type strText3 is used as the path and strText2 as the name. The day comes as
    // ready text and nDate is not filled.
    view.m_obLWhatsAppAttachPhoto =
        ToPhotos(Store()->m_obLWhatsAppAttachment, [](const OTHER_APP_ATTACHMENT& s, PHOTO_INFO& p) {
            p.strPath = s.strText3;
            p.strName = s.strText2;
            p.strDate = s.strDate;
        });
}

void ConvertKikAttachments(View& view)
{
    // Kik's record has other positions than WhatsApp's: the path is taken from strText1 and the
    // day from strText5, and no name is set.
    view.m_obLKikAttachPhoto =
        ToPhotos(Store()->m_obLKikAttachment, [](const KIK_ATTACHMENT& s, PHOTO_INFO& p) {
            p.strPath = s.strText1;
            p.strDate = s.strText5;
        });
}

// Builds the view's chats anew from the store, so marks set or filters applied in the old view
// list are gone afterwards.
void ConvertViber(View& view)
{
    view.m_obLViberApp = COtherAppChats::FromViber(Store()->m_obLViberSms);
}

// The filter has to follow this step in TakeLine, because the store's LINE records are converted
// there without having been filtered.
void ConvertLine(View& view)
{
    view.m_obLLineApp = COtherAppChats::FromLine(Store()->m_obLLineSms);
}

// Chats alone; the pictures of the same load are converted by ConvertKikAttachments into a list of
// their own.
void ConvertKik(View& view)
{
    view.m_obLKikApp = COtherAppChats::FromKik(Store()->m_obLKikSms);
}

// The store lists that are only filtered by their deleted flag (aside, before the intake), or
// only counted.
template <auto pList> int TakeAll(View&)
{
    // A kind with an aside step has its filtered list back by now, so the size is that of the
    // mode. Safari cache and cookies have no such step and are counted whole.
    return (Store()->*pList).size();
}

// The store's list taken out while the filter runs on it beside the GUI thread.
template <class List, class Filter> Kind::Aside TakenAside(List& storeList, Filter filter)
{
    // The list is moved and not copied, so even a long one costs little here. The shared pointer
    // lets the three functions below own it together, since a std::function must be copyable.
    auto pTaken = std::make_shared<List>(std::move(storeList));
    // An empty list is assigned outright, so the store's state is certain while the records are
    // away: a count taken meanwhile gives 0.
    storeList = List();
    // First the work, then either the return of the list or its release when the result is
    // dropped. The return holds a reference to the store's member and overwrites whatever the
    // member holds by then.
    return {[pTaken, filter] { filter(*pTaken); }, [pTaken, &storeList] { storeList = std::move(*pTaken); },
            [pTaken] { CBackgroundWork::Release(*pTaken); }};
}

template <auto pList> Kind::Aside KeepStoreAside(View&, bool bDeleted)
{
    // The filter captures the flag alone and is given the list, so the work beside the GUI thread
    // touches neither the store nor the view.
    return TakenAside(Store()->*pList, [bDeleted](auto& list) { KeepByDeleted(list, bDeleted); });
}

// The messages of the mode, their contacts (under the contacts' guard) and the attachment
// photos made from the store's attachments, which stay where they are.
Kind::Aside KeepMessagesAside(View& view, bool bDeleted)
{
    // Filled by the work step and emptied by putBack or drop, so all three need the same list and
    // share it through this pointer.
    auto pPhotos = std::make_shared<QList<PHOTO_INFO>>();
    // Taken on the calling thread before the work starts. Qt lists share their data until one side
    // changes it, so the copy is cheap and the work reads a fixed state of the attachments.
    const QList<STSmsAccessoryInfo> attachments = Store()->m_obLSmsAccessory;
    Kind::Aside aside =
        TakenAside(Store()->m_obLSmsSession, [bDeleted, pPhotos, attachments](QList<SMS_SESSION>& sessions) {
            KeepSmsByDeleted(sessions, bDeleted);
            // The contacts are changed where they are, not taken out, so putBack has nothing to
            // return for them and drop leaves them as the filter made them.
            Store()->ChangeContacts(
                [bDeleted](QList<CONTACT_INFO>& contacts) { KeepByDeleted(contacts, bDeleted); });
            *pPhotos = SmsAttachmentPhotos(attachments);
        });
    // Both functions are copied before they are replaced below, so that each wrapper can run the
    // sessions' part first and then deal with the photos.
    const std::function<void()> putBack = aside.putBack;
    const std::function<void()> drop = aside.drop;
    // The view is captured by reference, so this may run only while the screen still exists.
    aside.putBack = [putBack, pPhotos, &view] {
        putBack();
        view.m_obLMsgAttachPhoto = std::move(*pPhotos);
    };
    // Unlike putBack this touches no view, just the lists that were taken out.
    aside.drop = [drop, pPhotos] {
        drop();
        CBackgroundWork::Release(*pPhotos);
    };
    return aside;
}

// Everything of the messages comes aside: here they are counted.
int TakeMessages(View& view)
{
    CGlobalData* pStore = Store();
    // The second figure depends on the mode: five chats, twenty contacts and eight attachment
    // photos give 25 for deleted records and 13 otherwise.
    return pStore->m_obLSmsSession.size() + (IsDeletedMode(view) ? pStore->m_addressBook.m_obLContacts.size()
                                                                 : view.m_obLMsgAttachPhoto.size());
}

int TakeNotes(View& view)
{
    // Notes have no aside step in the table, so they are filtered here. The attachments are
    // converted without a filter.
    KeepByDeleted(Store()->m_obLNoteSession, IsDeletedMode(view));
    ConvertNoteAttachments(view);
    // Attachments count for scan type 1 alone: four notes with three attachments give 7 there and
    // 4 for deleted records. The photo list is filled in both cases.
    return Store()->m_obLNoteSession.size() + (view.m_nScanType == 1 ? view.m_obLNoteAttachPhoto.size() : 0);
}

int TakeWhatsApp(View& view)
{
    // The same function is the row's keep entry, so the intake and a later filter follow one rule.
    KeepWhatsApp(view, IsDeletedMode(view));
    ConvertWhatsAppAttachments(view);
    // As with the notes, the attachment photos enter the count for scan type 1 and are left out of
    // it for deleted records.
    return Store()->m_obLWhatsApp.size() + (view.m_nScanType == 1 ? view.m_obLWhatsAppAttachPhoto.size() : 0);
}

int TakeViber(View& view)
{
    // The filter runs in the store before the conversion, so both the store's and the view's Viber
    // lists hold just the mode's chats afterwards.
    KeepAppChatsByDeleted(Store()->m_obLViberSms, IsDeletedMode(view));
    ConvertViber(view);
    return view.m_obLViberApp.size();
}

int TakeLine(View& view)
{
    // The order is the reverse of Viber's: conversion first, then a filter on the view's list. The
    // store's LINE records therefore stay complete.
    ConvertLine(view);
    KeepAppChatsByDeleted(view.m_obLLineApp, IsDeletedMode(view));
    return view.m_obLLineApp.size();
}

int TakeKik(View& view)
{
    // Must come before ConvertKik, which builds the view's chats from what is left in the store.
    KeepAppChatsByDeleted(Store()->m_obLKikSms, IsDeletedMode(view));
    ConvertKikAttachments(view);
    ConvertKik(view);
    // Here the module decides whether the attachments count, where notes and WhatsApp look at the
    // scan type.
    return view.m_obLKikApp.size() +
           (view.m_eModelIndex == eErasePrivateDataModel ? view.m_obLKikAttachPhoto.size() : 0);
}

// Keeps the accounts, chats and attachments of the mode, pairs each account left with its
// attachment group by key, then lets the screen add the further accounts' rows and pages.
int TakeWechat(View& view)
{
    // The value that a record's deleted flag must have to stay, so it is true for deleted records
    // and false for live ones.
    const bool keep = IsDeletedMode(view);
    CGlobalData* pStore = Store();
    QList<WeChatAccount>& accounts = pStore->m_obLWeChatAccount;
    KeepWechatByDeleted(accounts, keep);
    // The attachment items are the library's objects: read while the device's records are held;
    // a device that left meanwhile leaves none.
    const CDeviceRecordGate::Reader reader;
    for (WeChatAttachmentAccount& group : pStore->m_obLWeChatAttachment) {
        // The reader is tested before the item is touched. If the device has left, the test fails
        // for each item, the groups end up empty and no freed object is read.
        KeepIf(group.obLAttachments,
               [keep, &reader](IWechat* item) { return reader && IsWechatAttachmentItemKept(item, keep); });
    }
    // Accounts without chats go before the pairing, so that the list built next runs parallel to
    // the accounts: entry 0 belongs to account 0, as the helpers for the first account expect.
    KeepIf(accounts, [](const WeChatAccount& a) { return !a.vWeChatSessions.isEmpty(); });

    view.m_obLWechatAttachPhoto.clear();
    for (const WeChatAccount& account : accounts) {
        // An account without an attachment group still gets an entry, with no photos in it;
        // skipping it would shift the entries of the accounts after it.
        WeChatAccountAttachment entry;
        entry.nID = account.nID;
        if (const WeChatAttachmentAccount* pGroup = GroupWithKey(account.nID)) {
            for (IWechat* item : pGroup->obLAttachments) {
                // Copies what the page needs out of the library's object, so it has to run while
                // the reader above is still in scope.
                entry.obLPhotos.append(WechatAttachmentPhoto(item));
            }
        }
        view.m_obLWechatAttachPhoto.append(entry);
    }
    return view.AddWeChatAccounts();
}

// ---------------------------------------------------------------------------------------------
// Detail pages

template <class T> struct MemberType;
// Matches a pointer to member and yields the member's type: for a member declared as SomePage* the
// result is SomePage*.
template <class C, class M> struct MemberType<M C::*>
{
    using Type = M;
};

// Strips the pointer from that type, so SomePage* becomes SomePage. OpenTable can then create the
// right class from the member pointer alone, and a row cannot pair a member with a wrong page
// class.
template <auto pPage> using PageType = std::remove_pointer_t<typename MemberType<decltype(pPage)>::Type>;

// Null until the kind's open function has made the page. Nothing is created here, so the screen
// can look for a page without opening it.
template <auto pPage> QWidget* MadePage(const View& view)
{
    return view.*pPage;
}

// Clears the view's pointer and does not delete the page. The next open then finds null and makes
// a new one.
template <auto pPage> void ForgetPage(View& view)
{
    view.*pPage = nullptr;
}

// A partly checked box counts as selected, and a box that does not exist counts as not selected.
bool IsBoxSelected(const CStrangeCheckbox* pBox)
{
    return pBox && pBox->checkState() != Qt::Unchecked;
}

// A table page made, tied to its box and given its first rows the first time it opens.
template <auto pPage, class Make, class Load>
QWidget* OpenTablePage(View& view, const Kind& kind, Make make, Load load)
{
    // A reference to the view's own pointer, so the assignment below stores the page in the view
    // and the next call skips the whole set-up.
    auto*& pShown = view.*pPage;
    if (!pShown) {
        pShown = make();
        // The page is tied to its box before it gets rows, so a selection change that it signals
        // while loading does not go unheard.
        view.PreparePage(pShown, &CDetailTablePage::checkCheckSignal, kind.box.syncSlot, kind.box.signal,
                         &CDetailTablePage::receiveLeftCheckBoxState);
        load(pShown);
    }
    return pShown;
}

template <auto pPage, auto listOf> QWidget* OpenTable(View& view, const Kind& kind)
{
    using Page = PageType<pPage>;
    // The page is given a pointer to the live list and no copy, so the list has to outlive the
    // page. The captured references are used before this call returns.
    return OpenTablePage<pPage>(
        view, kind, [&] { return new Page(view.m_nScanType, listOf(view), view.ui.widget_2); },
        [](Page* page) { page->LoadStartData(); });
}

template <auto pPage, int nApp, auto listOf> QWidget* OpenChats(View& view, const Kind& kind)
{
    // The number tells the factory which app's page to make: the table passes 0 for Kik, 1 for
    // LINE, 2 for Viber and 3 for WhatsApp.
    return OpenTablePage<pPage>(
        view, kind,
        [&] {
            return ScanResultDetailPages::NewOtherAppPage(nApp, view.m_nScanType, listOf(view),
                                                          view.ui.widget_2);
        },
        [](BrOtherappView* page) { ScanResultDetailPages::LoadStartData(page); });
}

QWidget* OpenMessages(View& view, const Kind& kind)
{
    // Message pages come from a factory and get their first rows through a helper, not through a
    // constructor and a method of their own, so OpenTable does not fit them.
    return OpenTablePage<&View::m_pMessageView>(
        view, kind,
        [&] {
            return ScanResultDetailPages::NewMessagePage(view.m_nScanType, &Store()->m_obLSmsSession,
                                                         view.ui.widget_2);
        },
        [](MessageView* page) { ScanResultDetailPages::LoadStartData(page); });
}

QWidget* OpenNotes(View& view, const Kind& kind)
{
    // Follows the same path as the messages, with the notes' factory and the store's note list.
    return OpenTablePage<&View::m_pNoteView>(
        view, kind,
        [&] {
            return ScanResultDetailPages::NewNotePage(view.m_nScanType, &Store()->m_obLNoteSession,
                                                      view.ui.widget_2);
        },
        [](Note* page) { ScanResultDetailPages::LoadStartData(page); });
}

QWidget* OpenPhotos(View& view, const Kind& kind)
{
    if (!view.m_pPhotoView) {
        view.m_pPhotoView = new CImageShowWid(view.m_nScanType, &Store()->m_obLPhotoInfo, view.ui.widget_2);
        // The photo page reports its box through SlotStateChanged and is no table page, so it is
        // prepared here and not in OpenTablePage.
        view.PreparePage(view.m_pPhotoView, &CImageShowWid::SlotStateChanged, kind.box.syncSlot,
                         kind.box.signal, &CImageShowWid::slotCheckBoxSelectAll);
        // Must come before InitData. It writes the box's state into every photo record, and
        // InitData then builds the grid's entries from those records, in later turns if the list
        // is long.
        view.m_pPhotoView->RefreshCheckBoxInit(IsBoxSelected(view.m_pPhotoCheckBox));
        view.m_pPhotoView->InitData();
    }
    return view.m_pPhotoView;
}

QWidget* OpenVoiceMemos(View& view, const Kind& kind)
{
    VoiceMemos*& pPage = view.m_pVoiceMemoView;
    // An existing page is loaded again only when it reports changed data. A new page is not
    // tested; it gets its data below, after it has been tied to the box.
    if (pPage && pPage->DataIsChange()) {
        pPage->LoadChangedData();
    }
    if (!pPage) {
        pPage = new VoiceMemos(view.m_nScanType, &Store()->m_obLVoiceMemo, view.ui.widget_2);
        view.PreparePage(pPage, &VoiceMemos::checkCheckSignal, kind.box.syncSlot, kind.box.signal,
                         &VoiceMemos::receiveLeftCheckBoxState);
        pPage->ShowAllVoiceMemo();
        pPage->LoadChangedData();
    }
    return pPage;
}

template <auto pPage, auto pPhotos> QWidget* OpenAttachments(View& view, const Kind& kind)
{
    PhotoView*& pShown = view.*pPage;
    if (!pShown) {
        // The page receives the address of the view's photo list, so it works on the records that
        // the kind's conversion put there and on their marks.
        pShown = view.NewAttachmentPage(&(view.*pPhotos), kind);
    }
    return pShown;
}

// The first account's chats; once made, the page takes the box's selection.
QWidget* OpenWechat(View& view, const Kind& kind)
{
    // True when this very call has to make the page. It is kept because the pointer is already set
    // when the question comes up again after show.
    const bool bMade = !view.m_pWechatView;
    if (bMade) {
        view.m_pWechatView = ScanResultDetailPages::NewWechatPage(
            view.m_nScanType, Store()->m_obLWeChatAccount, -1, view.ui.widget_2);
        // The slot is named here since its two int arguments set it apart from the other kinds'
        // slots, and the table row leaves that field null. qOverload picks the right one of the
        // overloads.
        view.PreparePage(view.m_pWechatView, &BRWechatView::checkCheckSignal,
                         qOverload<int, int>(&View::synchronizeWechatCheckSlot), kind.box.signal,
                         qOverload<bool>(&BRWechatView::receiveLeftCheckBoxState));
        ScanResultDetailPages::LoadStartData(view.m_pWechatView);
    }
    view.m_pWechatView->show();
    // A new page takes the box's state through the box's own click slot, once it is shown. On
    // later opens this is skipped and the page keeps its selection.
    if (bMade) {
        (view.*kind.box.clickSlot)(IsBoxSelected(view.m_pWechatCheckBox));
    }
    return view.m_pWechatView;
}

QWidget* OpenWechatAttachments(View& view, const Kind& kind)
{
    // Without a paired account there is no photo list to point to, and index 0 below would be out
    // of range.
    if (view.m_obLWechatAttachPhoto.isEmpty()) {
        return nullptr;
    }
    if (!view.m_pWechatAttachmentView) {
        // The page is given the address of a list inside the first entry. Clearing
        // m_obLWechatAttachPhoto, as TakeWechat does, makes that address stale.
        view.m_pWechatAttachmentView =
            view.NewAttachmentPage(&view.m_obLWechatAttachPhoto[0].obLPhotos, kind);
    }
    return view.m_pWechatAttachmentView;
}

// Looks at the store's chats and not at the converted list that the row's count uses. The LINE and
// Kik tests below do the same.
bool HasViberChats(const View&)
{
    return !Store()->m_obLViberSms.isEmpty();
}

bool HasLineChats(const View&)
{
    return !Store()->m_obLLineSms.isEmpty();
}

bool HasKikChats(const View&)
{
    return !Store()->m_obLKikSms.isEmpty();
}

bool HasFirstWechatAttachments(const View& view)
{
    // An entry exists even for an account without attachments, so both levels are tested. The
    // outer test comes first because first() needs a list that is not empty.
    return !view.m_obLWechatAttachPhoto.isEmpty() && !view.m_obLWechatAttachPhoto.first().obLPhotos.isEmpty();
}

// False with no accounts and also when the first account has no chats left, even if further
// accounts have some.
bool HasFirstWechatChats(const View&)
{
    const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    return !accounts.isEmpty() && !accounts.first().vWeChatSessions.isEmpty();
}

// Wraps the lookup in a plain function, so a row can name its attachment kind wherever that row
// stands in the table. The search runs when the function is called, after the table exists.
template <DataType eType> const Kind* KindOf()
{
    return Kind::OfType(eType);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The table

namespace
{

using Posting = SelectiveErasePosting;

// A place of -1 means the kind is not in that column's list; here it is in neither.
constexpr std::array<int, 2> kNowhere = {-1, -1};
// For kinds whose records arrive with another kind's load: contacts and SMS attachments come with
// the messages, and the other attachments with their notes or chats. They take part in no load
// order.
constexpr Kind::Load kNoLoad = {kNowhere, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// The engine's task of a kind, with or without the erase type.
template <void (Ctl::*post)()> void Post(Ctl* pController, ERASE_TYPE)
{
    (pController->*post)();
}

// Has the same outer signature as Post but hands the erase type on to the task. The loads of the
// five chat apps use it, and the other loads use Post.
template <void (Ctl::*post)(ERASE_TYPE)> void PostTyped(Ctl* pController, ERASE_TYPE eType)
{
    (pController->*post)(eType);
}

} // namespace

// One row per kind, in this order: type, screen row, check box, count with loaded flag, detail
// page, load, erase, then the functions that clear, keep and convert. A pair in braces gives the
// places for deleted and for private data, with -1 for none: the photos' screen row has {7, 6},
// while message attachments have {-1, 8} and are missing from the deleted list. A null function
// means that the kind has no such step. When adding a row, give it places not yet taken in that
// column.
const CScanResultKind CScanResultKind::s_kinds[] = {
    {eDataMessage,
     {"Message", QT_TRANSLATE_NOOP("BRScanResultView", "Message"), "erase_scan_message", {0, 0}},
     {&View::m_pMsgCheckBox, &View::SlotCheckBoxChangeMessage, Kind::eClickAfterScan,
      MarkStore<&G::m_obLSmsSession>, &View::checkBoxChangeMessageSignal, &View::synchronizeMsgCheckSlot},
     {StoreSize<&G::m_obLSmsSession>, &View::m_bMsgLoaded},
     {MadePage<&View::m_pMessageView>, ForgetPage<&View::m_pMessageView>, OpenMessages, nullptr, "SHOW_MSG"},
     {{0, 0},
      &CTaskCallback::signalLoadSMSData,
      &View::SlotScanMsgFinished,
      Post<&Ctl::PostLoadSMSDataTask>,
      TakeMessages,
      KindOf<eDataSmsAttachment>,
      nullptr,
      KeepMessagesAside},
     {"Message",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Message"),
      "erase_scan_message.png",
      {0, 0},
      true,
      Posting::Ids<&Ctl::PostEraseSMSDataTask, StoreList<&G::m_obLSmsSession>, Posting::kNoIdsWhenDeleted>,
      eEraseKindSMS,
      &CTaskCallback::signalEraseSMSData},
     ClearMessages,
     KeepMessages,
     nullptr},
    {eDataSmsAttachment,
     {"SMS Attachment",
      QT_TRANSLATE_NOOP("BRScanResultView", "Message \nAttachment"),
      "erase_scan_message",
      {-1, 8}},
     {&View::m_pMsgAttachmentCheckBox, &View::SlotCheckBoxChangeMsgAttachment, Kind::eClickAfterScan,
      MarkView<&View::m_obLMsgAttachPhoto>, &View::checkBoxChangeSMSAttachmentSignal,
      &View::synchronizeSMSAttachmentCheckSlot},
     {ViewSize<&View::m_obLMsgAttachPhoto>, &View::m_bMsgLoaded},
     {MadePage<&View::m_pMsgAttachmentView>, ForgetPage<&View::m_pMsgAttachmentView>,
      OpenAttachments<&View::m_pMsgAttachmentView, &View::m_obLMsgAttachPhoto>, nullptr,
      "SHOW_SMSATTACHMENTS"},
     kNoLoad,
     {"MsgAttach",
      QT_TRANSLATE_NOOP("CEraseDataWid", "MsgAttach"),
      "erase_scan_message.png",
      {-1, 8},
      true,
      Posting::Ids<&Ctl::PostEraseSMSAttachmentTask, ViewList<&View::m_obLMsgAttachPhoto>>,
      eEraseKindSMSAttachment,
      &CTaskCallback::signalEraseSMSAttachmentData},
     ClearView<&View::m_obLMsgAttachPhoto>,
     nullptr,
     ConvertSmsAttachments},
    {eDataPhotoVideo,
     {"Photo & Video", QT_TRANSLATE_NOOP("BRScanResultView", "Photo &\nVideo"), "erase_scan_photo", {7, 6}},
     {&View::m_pPhotoCheckBox, &View::SlotCheckBoxChangePhoto, Kind::eClickAfterScan,
      MarkStore<&G::m_obLPhotoInfo>, &View::checkBoxChangePhotoSignal, &View::synchronizePhotoCheckSlot},
     {StoreSize<&G::m_obLPhotoInfo>, &View::m_bPhotoLoaded},
     {MadePage<&View::m_pPhotoView>, ForgetPage<&View::m_pPhotoView>, OpenPhotos, nullptr, "SHOW_IMAGE"},
     {{6, 2},
      &CTaskCallback::signalLoadPhotoAndVideoData,
      &View::SlotScanPhotoFinished,
      Post<&Ctl::PostLoadPhotoAndVideoDataTask>,
      TakeAll<&G::m_obLPhotoInfo>,
      nullptr,
      "photo",
      KeepStoreAside<&G::m_obLPhotoInfo>},
     {"Photo&Videos",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Photo & Video"),
      "erase_scan_photo.png",
      {7, 6},
      true,
      Posting::Ids<&Ctl::PostErasePhotoAndVideoDataTask, StoreList<&G::m_obLPhotoInfo>>,
      eEraseKindPhotoAndVideo,
      &CTaskCallback::signalErasePhotoAndVideoData},
     ClearStore<&G::m_obLPhotoInfo>,
     KeepStore<&G::m_obLPhotoInfo>,
     nullptr},
    {eDataCallHistory,
     {"Call History",
      QT_TRANSLATE_NOOP("BRScanResultView", "Call History"),
      "erase_scan_call_history",
      {3, 2}},
     {&View::m_pCallHistoryCheckBox, &View::SlotCheckBoxChangeCallHistory, Kind::eClickAfterScan,
      MarkStore<&G::m_obLCallLogSession>, &View::checkBoxChangeCallHistorySignal,
      &View::synchronizeCallHistoryCheckSlot},
     {StoreSize<&G::m_obLCallLogSession>, &View::m_bCallHistoryLoaded},
     {MadePage<&View::m_pCallLogView>, ForgetPage<&View::m_pCallLogView>,
      OpenTable<&View::m_pCallLogView, StoreList<&G::m_obLCallLogSession>>, nullptr, "SHOW_CALLRECORD"},
     {{2, 4},
      &CTaskCallback::signalLoadCallLogData,
      &View::SlotScanCallhistoryFinished,
      Post<&Ctl::PostLoadCallLogDataTask>,
      TakeAll<&G::m_obLCallLogSession>,
      nullptr,
      "callhistory",
      KeepStoreAside<&G::m_obLCallLogSession>},
     {"Call History",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Call History"),
      "erase_scan_call_history.png",
      {3, 2},
      true,
      Posting::Ids<&Ctl::PostEraseCallLogDataTask, StoreList<&G::m_obLCallLogSession>,
                   Posting::kNoIdsWhenDeleted>,
      eEraseKindCallLog,
      &CTaskCallback::signalEraseCallLogData},
     ClearStore<&G::m_obLCallLogSession>,
     KeepStore<&G::m_obLCallLogSession>,
     nullptr},
    {eDataContact,
     {"Contact", QT_TRANSLATE_NOOP("BRScanResultView", "Contact"), "erase_scan_contact", {1, -1}},
     {&View::m_pContactCheckBox, &View::SlotCheckBoxChangeContact, Kind::eClickAnyTime, nullptr,
      &View::checkBoxChangeContactSignal, &View::synchronizeContactCheckSlot},
     {ContactCount, &View::m_bMsgLoaded},
     {MadePage<&View::m_pContactView>, ForgetPage<&View::m_pContactView>,
      OpenTable<&View::m_pContactView, Contacts>, nullptr, "SHOW_CONTACT"},
     kNoLoad,
     {"Contact",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Contact"),
      "erase_scan_contact.png",
      {1, -1},
      true,
      Posting::Whole<&Ctl::PostEraseContactDataTask, ContactCount>,
      eEraseKindContact,
      &CTaskCallback::signalEraseContactData},
     ClearContacts,
     KeepContacts,
     nullptr},
    {eDataNote,
     {"Note", QT_TRANSLATE_NOOP("BRScanResultView", "Note"), "erase_scan_note", {4, 7}},
     {&View::m_pNotesCheckBox, &View::SlotCheckBoxChangeNotes, Kind::eClickAfterScan,
      MarkStore<&G::m_obLNoteSession>, &View::checkBoxChangeNotesSignal, &View::synchronizeNotesCheckSlot},
     {StoreSize<&G::m_obLNoteSession>, &View::m_bNoteLoaded},
     {MadePage<&View::m_pNoteView>, ForgetPage<&View::m_pNoteView>, OpenNotes, nullptr, "SHOW_MEMO"},
     {{3, 3},
      &CTaskCallback::signalLoadNoteData,
      &View::SlotScanNoteFinished,
      Post<&Ctl::PostLoadNoteDataTask>,
      TakeNotes,
      KindOf<eDataNoteAttachment>,
      nullptr,
      nullptr},
     {"Note",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Note"),
      "erase_scan_note.png",
      {4, 7},
      true,
      Posting::Ids<&Ctl::PostEraseNoteDataTask, StoreList<&G::m_obLNoteSession>, Posting::kNoIdsWhenDeleted>,
      eEraseKindNote,
      &CTaskCallback::signalEraseNoteData},
     ClearStore<&G::m_obLNoteSession>,
     KeepStore<&G::m_obLNoteSession>,
     nullptr},
    {eDataNoteAttachment,
     {"Memo Attachment",
      QT_TRANSLATE_NOOP("BRScanResultView", "Note \nAttachment"),
      "erase_scan_note",
      {-1, 9}},
     {&View::m_pNoteAttachmentCheckBox, &View::SlotCheckBoxChangeNoteAttachment, Kind::eClickAfterScan,
      MarkView<&View::m_obLNoteAttachPhoto>, &View::checkBoxChangeNoteAttachmentSignal,
      &View::synchronizeNoteAttachmentCheckSlot},
     {ViewSize<&View::m_obLNoteAttachPhoto>, &View::m_bNoteLoaded},
     {MadePage<&View::m_pNoteAttachmentView>, ForgetPage<&View::m_pNoteAttachmentView>,
      OpenAttachments<&View::m_pNoteAttachmentView, &View::m_obLNoteAttachPhoto>, nullptr,
      "SHOW_MEMOATTACHMENT"},
     kNoLoad,
     {"NoteAttach",
      QT_TRANSLATE_NOOP("CEraseDataWid", "NoteAttach"),
      "erase_scan_note.png",
      {-1, 9},
      true,
      Posting::Ids<&Ctl::PostEraseNoteAttachmentTask, ViewList<&View::m_obLNoteAttachPhoto>>,
      eEraseKindNoteAttachment,
      &CTaskCallback::signalEraseNoteAttachmentData},
     ClearBoth<&G::m_obLNoteAttachment, &View::m_obLNoteAttachPhoto>,
     nullptr,
     ConvertNoteAttachments},
    {eDataBookmark,
     {"Bookmark", QT_TRANSLATE_NOOP("BRScanResultView", "Bookmark"), "erase_scan_bookmark", {6, -1}},
     {&View::m_pBookmarkCheckBox, &View::SlotCheckBoxChangeBookmark, Kind::eClickAfterScan, nullptr,
      &View::checkBoxChangeBookmarkSignal, &View::synchronizeBookmarkCheckSlot},
     {StoreSize<&G::m_obLBookMark>, &View::m_bBookmarkLoaded},
     {MadePage<&View::m_pBookmarkView>, ForgetPage<&View::m_pBookmarkView>,
      OpenTable<&View::m_pBookmarkView, StoreList<&G::m_obLBookMark>>, nullptr, "SHOW_BOOKMARK"},
     {{5, -1},
      &CTaskCallback::signalLoadBookMarkData,
      &View::SlotScanBookmarkFinished,
      Post<&Ctl::PostLoadBookMarkDataTask>,
      TakeAll<&G::m_obLBookMark>,
      nullptr,
      nullptr,
      KeepStoreAside<&G::m_obLBookMark>},
     {"Bookmark",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Bookmark"),
      "erase_scan_bookmark.png",
      {6, -1},
      true,
      Posting::Whole<&Ctl::PostEraseBookMarkDataTask, StoreSize<&G::m_obLBookMark>>,
      eEraseKindBookMark,
      &CTaskCallback::signalEraseBookMarkData},
     ClearStore<&G::m_obLBookMark>,
     KeepStore<&G::m_obLBookMark>,
     nullptr},
    {eDataSafariHistory,
     {"Safari History", QT_TRANSLATE_NOOP("BRScanResultView", "Safari History"), "erase_scan_safari", {5, 5}},
     {&View::m_pSafariHistoryCheckBox, &View::SlotCheckBoxChangeSafariHistory, Kind::eClickAfterScan,
      MarkStore<&G::m_obLSafariHistory>, &View::checkBoxChangeSafariHistorySignal,
      &View::synchronizeSafariHistoryCheckSlot},
     {StoreSize<&G::m_obLSafariHistory>, &View::m_bSafariHistoryLoaded},
     {MadePage<&View::m_pSafariHistoryView>, ForgetPage<&View::m_pSafariHistoryView>,
      OpenTable<&View::m_pSafariHistoryView, StoreList<&G::m_obLSafariHistory>>, nullptr,
      "SHOW_SAFARIHISTORY"},
     {{4, 6},
      &CTaskCallback::signalLoadSafariHistoryData,
      &View::SlotScanSafariHistoryFinished,
      Post<&Ctl::PostLoadSafariHistoryDataTask>,
      TakeAll<&G::m_obLSafariHistory>,
      nullptr,
      "safarihistory",
      KeepStoreAside<&G::m_obLSafariHistory>},
     {"SafariHistory",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Safari History"),
      "erase_scan_safari.png",
      {5, 5},
      true,
      Posting::Ids<&Ctl::PostEraseSafariHistoryDataTask, StoreList<&G::m_obLSafariHistory>,
                   Posting::kNoIdsWhenDeleted>,
      eEraseKindSafariHistory,
      &CTaskCallback::signalEraseSafariHistoryData},
     ClearStore<&G::m_obLSafariHistory>,
     KeepStore<&G::m_obLSafariHistory>,
     nullptr},
    {eDataCalendar,
     {"Calendar",
      QT_TRANSLATE_NOOP("BRScanResultView", "Calendar,\nReminder"),
      "erase_scan_calendar",
      {2, 1}},
     {&View::m_pCalendarCheckBox, &View::SlotCheckBoxChangeCalendar, Kind::eClickAfterScan,
      MarkStore<&G::m_obLCalendarInfo>, &View::checkBoxChangeCalendarSignal,
      &View::synchronizeCalendarCheckSlot},
     {StoreSize<&G::m_obLCalendarInfo>, &View::m_bCalendarLoaded},
     {MadePage<&View::m_pCalendarView>, ForgetPage<&View::m_pCalendarView>,
      OpenTable<&View::m_pCalendarView, StoreList<&G::m_obLCalendarInfo>>, nullptr, "SHOW_CALENDAR"},
     {{1, 1},
      &CTaskCallback::signalLoadCallendarData,
      &View::SlotScanCalendarFinished,
      Post<&Ctl::PostLoadCallendarDataTask>,
      TakeAll<&G::m_obLCalendarInfo>,
      nullptr,
      nullptr,
      KeepStoreAside<&G::m_obLCalendarInfo>},
     {"Calendar&Reminder",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Calendar, Reminder"),
      "erase_scan_calendar_no_data.png",
      {2, 1},
      true,
      Posting::Ids<&Ctl::PostEraseCallendarDataTask, StoreList<&G::m_obLCalendarInfo>>,
      eEraseKindCalendar,
      &CTaskCallback::signalEraseCalendarData},
     ClearStore<&G::m_obLCalendarInfo>,
     KeepStore<&G::m_obLCalendarInfo>,
     nullptr},
    {eDataSafariCache,
     {"Safari Cache", QT_TRANSLATE_NOOP("BRScanResultView", "Safari Cache"), "erase_scan_safari", {-1, 4}},
     {&View::m_pSafariCacheCheckBox, &View::SlotCheckBoxChangeSafariCache, Kind::eClickAfterScan,
      MarkStore<&G::m_obLSafariCache>, &View::checkBoxChangeSafariCacheSignal,
      &View::synchronizeSafariCacheCheckSlot},
     {StoreSize<&G::m_obLSafariCache>, &View::m_bSafariCacheLoaded},
     {MadePage<&View::m_pSafariCacheView>, ForgetPage<&View::m_pSafariCacheView>,
      OpenTable<&View::m_pSafariCacheView, StoreList<&G::m_obLSafariCache>>, nullptr, "SHOW_SAFARICACHE"},
     {{-1, 8},
      &CTaskCallback::signalLoadSafariCacheData,
      &View::SlotScanSafariCacheFinished,
      Post<&Ctl::PostLoadSafariCacheDataTask>,
      TakeAll<&G::m_obLSafariCache>,
      nullptr,
      "cache",
      nullptr},
     {"SafariCache",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cache"),
      "erase_scan_safari.png",
      {-1, 4},
      true,
      Posting::Ids<&Ctl::PostEraseSafariCacheDataTask, StoreList<&G::m_obLSafariCache>>,
      eEraseKindSafariCache,
      &CTaskCallback::signalEraseSafariCacheData},
     ClearStore<&G::m_obLSafariCache>,
     nullptr,
     nullptr},
    {eDataSafariCookie,
     {"Safari Cookie", QT_TRANSLATE_NOOP("BRScanResultView", "Safari Cookie"), "erase_scan_safari", {-1, 3}},
     {&View::m_pSafariCookieCheckBox, &View::SlotCheckBoxChangeSafariCookie, Kind::eClickAfterScan,
      MarkStore<&G::m_obLSafariCookie>, &View::checkBoxChangeSafariCookieSignal,
      &View::synchronizeSafariCookieCheckSlot},
     {StoreSize<&G::m_obLSafariCookie>, &View::m_bSafariCookieLoaded},
     {MadePage<&View::m_pSafariCookieView>, ForgetPage<&View::m_pSafariCookieView>,
      OpenTable<&View::m_pSafariCookieView, StoreList<&G::m_obLSafariCookie>>, nullptr, "SHOW_SAFARICOOKIE"},
     {{-1, 7},
      &CTaskCallback::signalLoadSafariCookieData,
      &View::SlotScanSafariCookieFinished,
      Post<&Ctl::PostLoadSafariCookieDataTask>,
      TakeAll<&G::m_obLSafariCookie>,
      nullptr,
      "cookie",
      nullptr},
     {"SafariCookie",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cookie"),
      "erase_scan_safari.png",
      {-1, 3},
      true,
      Posting::Ids<&Ctl::PostEraseSafariCookieDataTask, StoreList<&G::m_obLSafariCookie>>,
      eEraseKindSafariCookie,
      &CTaskCallback::signalEraseSafariCookieData},
     ClearStore<&G::m_obLSafariCookie>,
     nullptr,
     nullptr},
    {eDataVoiceMemo,
     {"Voice Memo", QT_TRANSLATE_NOOP("BRScanResultView", "Voice Memo"), "erase_scan_voice", {8, -1}},
     {&View::m_pVoiceMemoCheckBox, &View::SlotCheckBoxChangeVoiceMemo, Kind::eClickAfterScan, nullptr,
      &View::checkBoxChangeVoiceMemoSignal, &View::synchronizeVoiceMemoCheckSlot},
     {StoreSize<&G::m_obLVoiceMemo>, &View::m_bVoiceLoaded},
     {MadePage<&View::m_pVoiceMemoView>, ForgetPage<&View::m_pVoiceMemoView>, OpenVoiceMemos, nullptr,
      "SHOW_VOICEMEMO"},
     {{7, -1},
      &CTaskCallback::signalLoadVoiceMemosData,
      &View::SlotScanVoiceFinished,
      Post<&Ctl::PostLoadVoiceMemosDataTask>,
      TakeAll<&G::m_obLVoiceMemo>,
      nullptr,
      nullptr,
      KeepStoreAside<&G::m_obLVoiceMemo>},
     {"Voice",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Voice Memo"),
      "erase_scan_voice.png",
      {8, -1},
      true,
      Posting::Whole<&Ctl::PostEraseVoiceMemosDataTask, StoreSize<&G::m_obLVoiceMemo>>,
      eEraseKindVoiceMemo,
      &CTaskCallback::signalEraseVoiceMemoData},
     ClearStore<&G::m_obLVoiceMemo>,
     KeepStore<&G::m_obLVoiceMemo>,
     nullptr},
    // Before WhatsApp: a row's key is matched by its start.
    {eDataWhatsAppAttachment,
     {"WhatsApp Attachment",
      QT_TRANSLATE_NOOP("BRScanResultView", "WhatsApp\nAttachment"),
      "erase_scan_whatsapp",
      {-1, 15}},
     {&View::m_pWhatsAppAttachmentCheckBox, &View::SlotCheckBoxChangeWhatsAppAttachment,
      Kind::eClickAfterScan, MarkView<&View::m_obLWhatsAppAttachPhoto>,
      &View::checkBoxChangeWhatsAppAttachmentSignal, &View::synchronizeWhatsAppAttachmentCheckSlot},
     {ViewSize<&View::m_obLWhatsAppAttachPhoto>, &View::m_bWhatsAppLoaded},
     {MadePage<&View::m_pWhatsAppAttachmentView>, ForgetPage<&View::m_pWhatsAppAttachmentView>,
      OpenAttachments<&View::m_pWhatsAppAttachmentView, &View::m_obLWhatsAppAttachPhoto>, nullptr,
      "SHOW_WHATSAPPATTACHMENTS"},
     kNoLoad,
     {"WhatsAppAttach",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Whats AppAttach"),
      "fragments_whatsapp_mini.png",
      {-1, 11},
      true,
      Posting::Ids<&Ctl::PostEraseWhatsAppAttachmentDataTask, ViewList<&View::m_obLWhatsAppAttachPhoto>>,
      eEraseKindWhatsAppAttachment,
      &CTaskCallback::signalEraseWhatsAppAttachmentData},
     ClearBoth<&G::m_obLWhatsAppAttachment, &View::m_obLWhatsAppAttachPhoto>,
     nullptr,
     ConvertWhatsAppAttachments},
    {eDataWhatsApp,
     {"WhatsApp", QT_TRANSLATE_NOOP("BRScanResultView", "WhatsApp"), "erase_scan_whatsapp", {12, 14}},
     {&View::m_pWhatsAppCheckBox, &View::SlotCheckBoxChangeWhatsApp, Kind::eClickAfterScan,
      MarkStore<&G::m_obLWhatsApp>, &View::checkBoxChangeWhatsAppSignal, &View::synchronizeWhatsAppCheckSlot},
     {StoreSize<&G::m_obLWhatsApp>, &View::m_bWhatsAppLoaded},
     {MadePage<&View::m_pWhatsAppView>, ForgetPage<&View::m_pWhatsAppView>,
      OpenChats<&View::m_pWhatsAppView, 3, StoreList<&G::m_obLWhatsApp>>, nullptr, "SHOW_WHATSAPP"},
     {{8, 5},
      &CTaskCallback::signalLoadWhatsAppData,
      &View::SlotScanWhatappsFinished,
      PostTyped<&Ctl::PostLoadWhatsAppDataTask>,
      TakeWhatsApp,
      KindOf<eDataWhatsAppAttachment>,
      "whatapps===",
      nullptr},
     {"WhatsApp",
      QT_TRANSLATE_NOOP("CEraseDataWid", "WhatsApp"),
      "fragments_whatsapp_mini.png",
      {12, 10},
      true,
      Posting::Ids<&Ctl::PostEraseWhatsAppDataTask, StoreList<&G::m_obLWhatsApp>>,
      eEraseKindWhatsApp,
      &CTaskCallback::signalEraseWhatsAppData},
     ClearStore<&G::m_obLWhatsApp>,
     KeepWhatsApp,
     nullptr},
    {eDataViber,
     {"Viber", QT_TRANSLATE_NOOP("BRScanResultView", "Viber"), "erase_scan_viber", {10, 12}},
     {&View::m_pViberCheckBox, &View::SlotCheckBoxChangeViber, Kind::eClickAfterScan,
      MarkView<&View::m_obLViberApp>, &View::checkBoxChangeViberSignal, &View::synchronizeViberCheckSlot},
     {ViewSize<&View::m_obLViberApp>, &View::m_bViberLoaded},
     {MadePage<&View::m_pViberView>, ForgetPage<&View::m_pViberView>,
      OpenChats<&View::m_pViberView, 2, ViewList<&View::m_obLViberApp>>, HasViberChats, "SHOW_VIBER"},
     {{9, 9},
      &CTaskCallback::signalLoadViberData,
      &View::SlotScanViberFinished,
      PostTyped<&Ctl::PostLoadViberDataTask>,
      TakeViber,
      nullptr,
      "viber Scan_Data_Number ",
      nullptr},
     {"Viber",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Viber"),
      "fragments_viber_mini.png",
      {9, 14},
      true,
      Posting::ShownIds<&Ctl::PostEraseViberDataTask, ViewList<&View::m_obLViberApp>,
                        StoreSize<&G::m_obLViberSms>>,
      eEraseKindViber,
      &CTaskCallback::signalEraseViberData},
     ClearBoth<&G::m_obLViberSms, &View::m_obLViberApp>,
     KeepViewChats<&View::m_obLViberApp>,
     ConvertViber},
    {eDataLine,
     {"LINE", QT_TRANSLATE_NOOP("BRScanResultView", "LINE"), "erase_scan_line", {11, 13}},
     {&View::m_pLineCheckBox, &View::SlotCheckBoxChangeLine, Kind::eClickAfterScan,
      MarkView<&View::m_obLLineApp>, &View::checkBoxChangeLineSignal, &View::synchronizeLineCheckSlot},
     {ViewSize<&View::m_obLLineApp>, &View::m_bLineLoaded},
     {MadePage<&View::m_pLineView>, ForgetPage<&View::m_pLineView>,
      OpenChats<&View::m_pLineView, 1, ViewList<&View::m_obLLineApp>>, HasLineChats, "SHOW_LINE"},
     {{10, 10},
      &CTaskCallback::signalLoadLineData,
      &View::SlotScanLineFinished,
      PostTyped<&Ctl::PostLoadLineDataTask>,
      TakeLine,
      nullptr,
      nullptr,
      nullptr},
     {"LINE",
      QT_TRANSLATE_NOOP("CEraseDataWid", "LINE"),
      "fragments_line_mini.png",
      {10, 15},
      true,
      Posting::ShownIds<&Ctl::PostEraseLineDataTask, ViewList<&View::m_obLLineApp>,
                        StoreSize<&G::m_obLLineSms>>,
      eEraseKindLine,
      &CTaskCallback::signalEraseLineData},
     ClearBoth<&G::m_obLLineSms, &View::m_obLLineApp>,
     KeepViewChats<&View::m_obLLineApp>,
     ConvertLine},
    {eDataKik,
     {"Kik", QT_TRANSLATE_NOOP("BRScanResultView", "Kik"), "erase_scan_kik", {9, 10}},
     {&View::m_pKikCheckBox, &View::SlotCheckBoxChangeKik, Kind::eClickAfterScan,
      MarkView<&View::m_obLKikApp>, &View::checkBoxChangeKikSignal, &View::synchronizeKikCheckSlot},
     {ViewSize<&View::m_obLKikApp>, &View::m_bKikLoaded},
     {MadePage<&View::m_pKikView>, ForgetPage<&View::m_pKikView>,
      OpenChats<&View::m_pKikView, 0, ViewList<&View::m_obLKikApp>>, HasKikChats, "SHOW_KIK"},
     {{11, 11},
      &CTaskCallback::signalLoadKikData,
      &View::SlotScanKikFinished,
      PostTyped<&Ctl::PostLoadKikDataTask>,
      TakeKik,
      KindOf<eDataKikAttachment>,
      nullptr,
      nullptr},
     {"Kik",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Kik"),
      "fragments_kik_mini.png",
      {11, 16},
      true,
      Posting::ShownIds<&Ctl::PostEraseKikDataTask, ViewList<&View::m_obLKikApp>, StoreSize<&G::m_obLKikSms>>,
      eEraseKindKik,
      &CTaskCallback::signalEraseKikData},
     ClearBoth<&G::m_obLKikSms, &View::m_obLKikApp>,
     KeepViewChats<&View::m_obLKikApp>,
     ConvertKik},
    {eDataKikAttachment,
     {"MKik Attachment",
      QT_TRANSLATE_NOOP("BRScanResultView", "Kik \nAttachment"),
      "erase_scan_kik",
      {-1, 11}},
     {&View::m_pKikAttachmentCheckBox, &View::SlotCheckBoxChangeKikAttachment, Kind::eClickAfterScan,
      MarkView<&View::m_obLKikAttachPhoto>, &View::checkBoxChangeKikAttachmentSignal,
      &View::synchronizeKikAttachmentCheckSlot},
     {ViewSize<&View::m_obLKikAttachPhoto>, &View::m_bKikLoaded},
     {MadePage<&View::m_pKikAttachmentView>, ForgetPage<&View::m_pKikAttachmentView>,
      OpenAttachments<&View::m_pKikAttachmentView, &View::m_obLKikAttachPhoto>, nullptr,
      "SHOW_KIKATTACHMENT"},
     kNoLoad,
     {"KikAttachment",
      QT_TRANSLATE_NOOP("CEraseDataWid", "Kik Attachment"),
      "fragments_kik_mini.png",
      {-1, 17},
      true,
      Posting::Ids<&Ctl::PostEraseKikAttachmentDataTask, ViewList<&View::m_obLKikAttachPhoto>>,
      eEraseKindKikAttachment,
      &CTaskCallback::signalEraseKikAttachmentData},
     ClearBoth<&G::m_obLKikAttachment, &View::m_obLKikAttachPhoto>,
     nullptr,
     ConvertKikAttachments},
    // The two WeChat kinds are the first account's; the further accounts' rows are the screen's.
    {eDataWeChatAttachment,
     {"WeChat Attachment",
      QT_TRANSLATE_NOOP("BRScanResultView", "WeChat\nAttachment"),
      "erase_scan_wechat",
      {-1, 17}},
     {&View::m_pWechatAttachmentCheckBox, &View::SlotCheckBoxChangeWechatAttachment,
      Kind::eClickAfterScanKeepChecked, MarkFirstWechatAttachments,
      &View::checkBoxChangeWechatAttachmentSignal, &View::synchronizeWechatAttachmentCheckSlot},
     {nullptr, &View::m_bWeChatLoaded},
     {MadePage<&View::m_pWechatAttachmentView>, ForgetPage<&View::m_pWechatAttachmentView>,
      OpenWechatAttachments, HasFirstWechatAttachments, nullptr},
     kNoLoad,
     {"WeChatAttachment",
      QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat Attachment"),
      "fragments_wechat_mini.png",
      {-1, 13},
      false,
      Posting::WechatAttachments,
      eEraseKindWeChatAttachment,
      &CTaskCallback::signalEraseWeChatAttachmentData},
     nullptr,
     nullptr,
     nullptr},
    {eDataWeChat,
     {"WeChat", QT_TRANSLATE_NOOP("BRScanResultView", "WeChat"), "erase_scan_wechat", {13, 16}},
     {&View::m_pWechatCheckBox, &View::SlotCheckBoxChangeWechat, Kind::eClickAfterScanKeepChecked,
      MarkFirstWechatAccount, &View::checkBoxChangeWechatSignal, nullptr},
     {nullptr, &View::m_bWeChatLoaded},
     {MadePage<&View::m_pWechatView>, ForgetPage<&View::m_pWechatView>, OpenWechat, HasFirstWechatChats,
      "SHOW_WECHAT"},
     {{12, 12},
      &CTaskCallback::signalLoadWeChatData,
      &View::SlotScanWeChatFinished,
      PostTyped<&Ctl::PostLoadWeChatDataTask>,
      TakeWechat,
      nullptr,
      "wechat --------- ",
      nullptr},
     {"WeChat",
      QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat"),
      "fragments_wechat_mini.png",
      {13, 12},
      false,
      Posting::WechatChats,
      eEraseKindWeChat,
      &CTaskCallback::signalEraseWeChatData},
     ClearWechat,
     KeepWechat,
     nullptr},
};

const QList<const CScanResultKind*>& CScanResultKind::All()
{
    // Built on the first call and kept for the rest of the run. The pointers lead into the
    // constant table, so callers may keep them without owning anything.
    static const QList<const CScanResultKind*> kinds = [] {
        QList<const CScanResultKind*> all;
        for (const CScanResultKind& kind : s_kinds) {
            all.append(&kind);
        }
        return all;
    }();
    return kinds;
}

namespace
{

// Tries the rows in table order and returns the first match, or null when there is none. The
// public lookups below pass that null on, so their callers have to expect it.
template <class Pred> const CScanResultKind* FirstKind(Pred matches)
{
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        if (matches(*pKind)) {
            return pKind;
        }
    }
    return nullptr;
}

// The kinds holding a place in the given column, in the order of their places.
template <class Place> QList<const CScanResultKind*> InPlaceOrder(Place placeOf)
{
    QList<const CScanResultKind*> kinds;
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        // Kinds without a place are left out before the sort, so an unknown module, for which each
        // place is -1, gets an empty list.
        if (placeOf(*pKind) >= 0) {
            kinds.append(pKind);
        }
    }
    // Just the order of the places matters, so gaps do no harm: 0, 3 and 7 come out as first,
    // second and third. Two kinds with equal places would have no fixed order, as std::sort is not
    // stable.
    std::sort(kinds.begin(), kinds.end(),
              [&](const CScanResultKind* a, const CScanResultKind* b) { return placeOf(*a) < placeOf(*b); });
    return kinds;
}

// The column of a module's places: 0 deleted files, 1 private data; -1 for the other modules,
// which load and erase none of these kinds.
int ModuleColumn(ModelIndex index)
{
    return index == eEraseDeletedDataModel ? 0 : index == eErasePrivateDataModel ? 1 : -1;
}

// The negative column is caught before it is used as an index. For the pair {7, 6}, column 0 gives
// 7, column 1 gives 6 and column -1 gives -1.
int PlaceIn(const std::array<int, 2>& places, int nColumn)
{
    return nColumn < 0 ? -1 : places[nColumn];
}

} // namespace

const CScanResultKind* CScanResultKind::OfType(DataType eType)
{
    return FirstKind([eType](const CScanResultKind& kind) { return kind.eType == eType; });
}

// Compares pointers to members and not widgets, so no view and no created box is needed:
// &View::m_pMsgCheckBox finds the message row.
const CScanResultKind* CScanResultKind::OfBox(CStrangeCheckbox* View::*pBox)
{
    return FirstKind([pBox](const CScanResultKind& kind) { return kind.box.pBox == pBox; });
}

// The kind comes in as a plain number, and a number that no row carries gives null.
const CScanResultKind* CScanResultKind::OfEraseKind(int nEraseKind)
{
    return FirstKind([nEraseKind](const CScanResultKind& kind) { return kind.erase.eKind == nEraseKind; });
}

// Compares the whole key, and case counts. The key is not the text shown to the user:
// "SafariHistory" finds its row, while "Safari History" finds none.
const CScanResultKind* CScanResultKind::OfEraseKey(const QString& strKey)
{
    return FirstKind(
        [&strKey](const CScanResultKind& kind) { return strKey == QLatin1String(kind.erase.pKey); });
}

QList<const CScanResultKind*> CScanResultKind::RowsOf(int nScanType)
{
    // The scan type serves directly as the column. Other values become -1 and give no rows,
    // instead of an index outside the pair.
    const int nColumn = nScanType == 0 || nScanType == 1 ? nScanType : -1;
    return InPlaceOrder(
        [nColumn](const CScanResultKind& kind) { return PlaceIn(kind.row.placeIn, nColumn); });
}

// Private data, for example, loads messages at 0, the calendar at 1, photos at 2 and notes at 3.
// Kinds that arrive with another load are not in the list.
QList<const CScanResultKind*> CScanResultKind::LoadsOf(ModelIndex index)
{
    const int nColumn = ModuleColumn(index);
    return InPlaceOrder(
        [nColumn](const CScanResultKind& kind) { return PlaceIn(kind.load.placeIn, nColumn); });
}

// This order is separate from that of the screen rows: in private data WhatsApp and its
// attachments are rows 14 and 15 but stand at 10 and 11 in the erase.
QList<const CScanResultKind*> CScanResultKind::ErasesOf(ModelIndex index)
{
    const int nColumn = ModuleColumn(index);
    return InPlaceOrder(
        [nColumn](const CScanResultKind& kind) { return PlaceIn(kind.erase.placeIn, nColumn); });
}

void CScanResultKind::MarkWechatAccount(int nAccount, bool checked)
{
    QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    // The index is checked because the first account's row passes 0 even when there are no
    // accounts.
    if (nAccount < 0 || nAccount >= accounts.size()) {
        return;
    }
    // The marks go on the sessions through their pointers; the flags of the single messages are
    // not touched.
    for (const WeChatSessionPtr& session : accounts[nAccount].vWeChatSessions) {
        session->bIsChecked = checked;
    }
}

void CScanResultKind::MarkWechatAttachments(View& view, int nAccount, bool checked)
{
    // An index outside the paired accounts is ignored. The marks are set in the view's photo
    // records and not in the message objects that those were made from.
    if (nAccount >= 0 && nAccount < view.m_obLWechatAttachPhoto.size()) {
        MarkList(view.m_obLWechatAttachPhoto[nAccount].obLPhotos, checked);
    }
}
