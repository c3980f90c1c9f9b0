/*
 * Selects and prepares the erase job for one kind of data while the task is being constructed. The
 * kind is an index into a table whose rows hold the class names, a callback factory and a job
 * function. The constructor gets the data manager of the first device, calls the row's job
 * function and hands the job and its callback to AttachJob. A job function looks up its source or
 * account first, makes the callback next and asks for the job last, and the outcome record tells
 * the constructor how far it came.
 */
#include "EraseDataTasks.h"

#include <QDebug>

#include "IBookmarkSource.h"
#include "ICalendarSource.h"
#include "ICallLogSource.h"
#include "IContactSource.h"
#include "IKikSource.h"
#include "ILineSource.h"
#include "INoteSource.h"
#include "IPhoneWipecore.h"
#include "IPhotoSource.h"
#include "IPrivateDataManager.h"
#include "ISafariCacheSource.h"
#include "ISafariCookieSource.h"
#include "ISafariHistorySource.h"
#include "ISmsSource.h"
#include "IViberSource.h"
#include "IVoiceMemoSource.h"
#include "IWechatSource.h"
#include "IWhatsAppSource.h"

#include "Controller.h"
#include "CtrlEraseDataCallback.h"
#include "ProcessUniversalTask.h"

namespace
{
// What a kind does with a type other than 0 and 1.
enum OtherType
{
    // A type such as 2 is handled like type 0.
    eOtherAsDeleted,
    // A type such as 2 gives a null job, although the callback has been made by then and still
    // goes to AttachJob.
    eOtherNoJob
};

// The keys as the device's records: the device checks them against its live records, the
// engine never reads through them.
template <typename E> std::vector<E*> Elements(const ERASE_ID_LIST& ids)
{
    // Order and duplicates are kept: the keys 5, 5 and 9 give three pointers, and an empty list
    // gives an empty vector.
    std::vector<E*> elements;
    elements.reserve(ids.size());
    for (unsigned long long id : ids) {
        // The step through quintptr brings the 64-bit key to the width of a pointer first; where
        // pointers have 32 bits, only the low half of the key remains.
        elements.push_back(reinterpret_cast<E*>(static_cast<quintptr>(id)));
    }
    return elements;
}

// Declared ahead because the job function type below names it, while the full struct in turn holds
// a pointer of that type.
struct CEraseKind;

// What preparing a job hands back besides the job.
struct CEraseOutcome
{
    CCtrlEraseDataCallback* pCallback = nullptr; // made once the kind's source was found
    bool bIdPath = false;                        // the job takes the keys
};

// A null result has two meanings that the outcome tells apart: without a callback the source or
// account was not found, with one the source was there but no job came of the request.
typedef ITask* (*EraseJobFunction)(IPrivateDataManager* manager, const CEraseKind& kind,
                                   const CEraseRequest& request, CEraseOutcome& outcome);

// One row per erase kind: its task and callback classes, how it asks for its job, and whether
// the task keeps a work object when the device gave no job.
struct CEraseKind
{
    ENEraseKind eKind;
    const char* szTaskName;
    const char* szCallbackName;
    // Filled with instances of Make, since the address of a constructor cannot be taken.
    CCtrlEraseDataCallback* (*pfnMakeCallback)(const char* className, VOID_TASK_CALLBACK fn);
    EraseJobFunction pfnJob;
    // Consulted only after a callback was made, so a kind whose source is missing gets no work
    // object even when this is true.
    bool bAlwaysWorks;
};

template <typename S> S* SourceOf(IPrivateDataManager* manager, int (IPrivateDataManager::*getter)(S**))
{
    // The getter's return code is not used; a pointer that is still null after the call is what
    // tells the callers there is no source.
    S* source = nullptr;
    (manager->*getter)(&source);
    return source;
}

CCallBack* MakeCallback(const CEraseKind& kind, const CEraseRequest& request, CEraseOutcome& outcome)
{
    // Stored in the outcome as well as returned, because the constructor has to attach the
    // callback even when the job comes back null. Call it only once the source is known to exist,
    // as a callback in the outcome is the sign of that.
    outcome.pCallback = kind.pfnMakeCallback(kind.szCallbackName, request.pfnCallback);
    return outcome.pCallback;
}

// Type 1 takes the chosen records, type 0 (and any other where the kind allows) the deleted ones.
template <typename S, int (IPrivateDataManager::*Get)(S**), typename E, ITask* (S::*Deleted)(CCallBack*),
          ITask* (S::*Chosen)(std::vector<E*>, CCallBack*), OtherType Other>
ITask* DeletedOrChosen(IPrivateDataManager* manager, const CEraseKind& kind, const CEraseRequest& request,
                       CEraseOutcome& outcome)
{
    S* source = SourceOf(manager, Get);
    if (!source) {
        return nullptr;
    }
    // Made before the type is examined, so a type that gets no job still leaves its callback in
    // the outcome.
    CCallBack* callback = MakeCallback(kind, request, outcome);
    if (request.nType == eEraseExistingRecords) {
        // Set before the device is asked, so the constructor logs a failed creation as well as a
        // successful one.
        outcome.bIdPath = true;
        return (source->*Chosen)(Elements<E>(*request.pIds), callback);
    }
    // For type 2, eEraseKindSMS has eOtherAsDeleted and erases the deleted records, while
    // eEraseKindKikAttachment has eOtherNoJob and falls through to the null below. The keys are
    // not read on this path.
    if (request.nType == eEraseDeletedRecords || Other == eOtherAsDeleted) {
        return (source->*Deleted)(callback);
    }
    return nullptr;
}

// Both types take the keys: type 1 the chosen records, type 0 the deleted ones among them.
template <typename S, int (IPrivateDataManager::*Get)(S**), typename E,
          ITask* (S::*ChosenDeleted)(std::vector<E*>, CCallBack*),
          ITask* (S::*Chosen)(std::vector<E*>, CCallBack*), OtherType Other>
ITask* ChosenDeletedOrChosen(IPrivateDataManager* manager, const CEraseKind& kind,
                             const CEraseRequest& request, CEraseOutcome& outcome)
{
    S* source = SourceOf(manager, Get);
    if (!source) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(kind, request, outcome);
    // Set for every type here, unlike in DeletedOrChosen, so even a type that gets no job is
    // logged as a failed creation.
    outcome.bIdPath = true;
    if (request.nType == eEraseExistingRecords) {
        return (source->*Chosen)(Elements<E>(*request.pIds), callback);
    }
    if (request.nType == eEraseDeletedRecords || Other == eOtherAsDeleted) {
        // The list is read for type 0 too, so pIds must point to a list whichever of the two types
        // is asked for.
        return (source->*ChosenDeleted)(Elements<E>(*request.pIds), callback);
    }
    return nullptr;
}

ITask* ChosenPhotos(IPrivateDataManager* manager, const CEraseKind& kind, const CEraseRequest& request,
                    CEraseOutcome& outcome)
{
    IPhotoSource* source = SourceOf(manager, &IPrivateDataManager::GetPhotoSource);
    if (!source) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(kind, request, outcome);
    outcome.bIdPath = true;
    // The request's type is not looked at: the photos of the given keys are erased whichever type
    // it carries.
    return source->EraseSelected(Elements<CScanFileInfo>(*request.pIds), callback);
}

template <typename S, int (IPrivateDataManager::*Get)(S**)>
ITask* WholeKind(IPrivateDataManager* manager, const CEraseKind& kind, const CEraseRequest& request,
                 CEraseOutcome& outcome)
{
    S* source = SourceOf(manager, Get);
    // Neither the type nor the keys matter for these kinds. The source is tested first, so no
    // callback is made when it is missing.
    return source ? source->EraseDeleted(MakeCallback(kind, request, outcome)) : nullptr;
}

// The device's account object of the key, found among the accounts the device lists.
IWechat* LiveAccount(IPrivateDataManager* manager, quint64 key)
{
    IWechatSource* source = SourceOf(manager, &IPrivateDataManager::GetWechatSource);
    // Without a source the count is 0 and the loop is skipped, which gives the same null as a key
    // that matches no account.
    const int count = source ? source->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        IWechat* account = source->GetItem(i);
        // Only the addresses are compared and the key is never followed as a pointer, so a key
        // whose account the device no longer lists just finds no match. Null entries are skipped,
        // which also means that a key of 0 matches nothing.
        if (account && static_cast<quint64>(reinterpret_cast<quintptr>(account)) == key) {
            return account;
        }
    }
    return nullptr;
}

ITask* WeChatChats(IPrivateDataManager* manager, const CEraseKind& kind, const CEraseRequest& request,
                   CEraseOutcome& outcome)
{
    IWechat* account = LiveAccount(manager, request.nAccount);
    if (!account) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(kind, request, outcome);
    if (request.nType == eEraseExistingRecords) {
        outcome.bIdPath = true;
        return account->EraseSelected(Elements<IWechatThread>(*request.pIds), callback);
    }
    // The deleted records are erased for the whole account, with the keys unread; a type other
    // than 0 and 1 gets no job.
    return request.nType == eEraseDeletedRecords ? account->EraseDeleted(callback) : nullptr;
}

ITask* WeChatAttachments(IPrivateDataManager* manager, const CEraseKind& kind, const CEraseRequest& request,
                         CEraseOutcome& outcome)
{
    IWechat* account = LiveAccount(manager, request.nAccount);
    if (!account) {
        return nullptr;
    }
    // Made ahead of the type check, so a request of another type than 1 still reaches AttachJob,
    // with a null job.
    CCallBack* callback = MakeCallback(kind, request, outcome);
    if (request.nType != eEraseExistingRecords) {
        return nullptr;
    }
    outcome.bIdPath = true;
    return account->EraseAttachments(Elements<IWechat>(*request.pIds), callback);
}

using M = IPrivateDataManager;

template <typename Callback> CCtrlEraseDataCallback* Make(const char* className, VOID_TASK_CALLBACK fn)
{
    // The class name is handed on because the table row, not the callback class, is where it is
    // written down.
    return new Callback(className, fn);
}

// The first nine kinds keep their work object even without a job.
constexpr CEraseKind kEraseKinds[] = {
    {eEraseKindSMS, "CEraseSMSDataTask", "CCtrlEraseSMSDataCallback", Make<CCtrlEraseSMSDataCallback>,
     DeletedOrChosen<ISmsSource, &M::GetSmsSource, ISmsThread, &ISmsSource::EraseDeleted,
                     &ISmsSource::EraseSelected, eOtherAsDeleted>,
     true},
    {eEraseKindCallLog, "CEraseCallLogDataTask", "CCtrlEraseCallLogDataCallback",
     Make<CCtrlEraseCallLogDataCallback>,
     DeletedOrChosen<ICallLogSource, &M::GetCallLogSource, CCalllog, &ICallLogSource::EraseDeleted,
                     &ICallLogSource::EraseSelected, eOtherAsDeleted>,
     true},
    {eEraseKindNote, "CEraseNoteDataTask", "CCtrlEraseNoteDataCallback", Make<CCtrlEraseNoteDataCallback>,
     DeletedOrChosen<INoteSource, &M::GetNoteSource, CMemo, &INoteSource::EraseDeleted,
                     &INoteSource::EraseSelected, eOtherAsDeleted>,
     true},
    {eEraseKindSMSAttachment, "CEraseSMSAttachmentTask", "CCtrlEraseSMSAttachmentCallback",
     Make<CCtrlEraseSMSAttachmentCallback>,
     DeletedOrChosen<ISmsSource, &M::GetSmsSource, SMSAttachment, &ISmsSource::EraseDeleted,
                     &ISmsSource::EraseAttachments, eOtherAsDeleted>,
     true},
    {eEraseKindNoteAttachment, "CEraseNoteAttachmentTask", "CCtrlEraseNoteAttachmentCallback",
     Make<CCtrlEraseNoteAttachmentCallback>,
     DeletedOrChosen<INoteSource, &M::GetNoteSource, NoteAttachment, &INoteSource::EraseDeleted,
                     &INoteSource::EraseAttachments, eOtherAsDeleted>,
     true},
    {eEraseKindSafariHistory, "CEraseSafariHistoryDataTask", "CCtrlEraseSafariHistoryDataCallback",
     Make<CCtrlEraseSafariHistoryDataCallback>,
     DeletedOrChosen<ISafariHistorySource, &M::GetSafariHistorySource, CSarfarHistory,
                     &ISafariHistorySource::EraseDeleted, &ISafariHistorySource::EraseSelected,
                     eOtherAsDeleted>,
     true},
    {eEraseKindSafariCookie, "CEraseSafariCookieDataTask", "CCtrlEraseSafariCookieDataCallback",
     Make<CCtrlEraseSafariCookieDataCallback>,
     DeletedOrChosen<ISafariCookieSource, &M::GetSafariCookieSource, CCookieContent,
                     &ISafariCookieSource::EraseDeleted, &ISafariCookieSource::EraseSelected,
                     eOtherAsDeleted>,
     true},
    {eEraseKindSafariCache, "CEraseSafariCacheDataTask", "CCtrlEraseSafariCacheDataCallback",
     Make<CCtrlEraseSafariCacheDataCallback>,
     DeletedOrChosen<ISafariCacheSource, &M::GetSafariCacheSource, CacheGroupsModel,
                     &ISafariCacheSource::EraseDeleted, &ISafariCacheSource::EraseSelected, eOtherAsDeleted>,
     true},
    {eEraseKindPhotoAndVideo, "CErasePhotoAndVideoDataTask", "CCtrlErasePhotoAndVideoDataCallback",
     Make<CCtrlErasePhotoAndVideoDataCallback>, ChosenPhotos, true},
    {eEraseKindWhatsApp, "CEraseWhatsAppDataTask", "CCtrlEraseWhatsAppDataCallback",
     Make<CCtrlEraseWhatsAppDataCallback>,
     ChosenDeletedOrChosen<IWhatsAppSource, &M::GetWhatsAppSource, IWhatsAppSmsThread,
                           &IWhatsAppSource::EraseSelectedDeleted, &IWhatsAppSource::EraseSelected,
                           eOtherNoJob>,
     false},
    {eEraseKindWhatsAppAttachment, "CEraseWhatsAppAttachmentDataTask",
     "CCtrlEraseWhatsAppAttachmentDataCallback", Make<CCtrlEraseWhatsAppAttachmentDataCallback>,
     DeletedOrChosen<IWhatsAppSource, &M::GetWhatsAppSource, CWhatsAppAttachment,
                     &IWhatsAppSource::EraseDeleted, &IWhatsAppSource::EraseAttachments, eOtherNoJob>,
     false},
    {eEraseKindWeChat, "CEraseWeChatDataTask", "CCtrlEraseWeChatDataCallback",
     Make<CCtrlEraseWeChatDataCallback>, WeChatChats, false},
    {eEraseKindWeChatAttachment, "CEraseWeChatAttachmentDataTask", "CCtrlEraseWeChatAttachmentDataCallback",
     Make<CCtrlEraseWeChatAttachmentDataCallback>, WeChatAttachments, false},
    {eEraseKindViber, "CEraseViberDataTask", "CCtrlEraseViberDataCallback", Make<CCtrlEraseViberDataCallback>,
     ChosenDeletedOrChosen<IViberSource, &M::GetViberSource, IViberSmsThread,
                           &IViberSource::EraseSelectedDeleted, &IViberSource::EraseSelected, eOtherNoJob>,
     false},
    {eEraseKindLine, "CEraseLineDataTask", "CCtrlEraseLineDataCallback", Make<CCtrlEraseLineDataCallback>,
     ChosenDeletedOrChosen<ILineSource, &M::GetLineSource, ILineSmsThread, &ILineSource::EraseSelectedDeleted,
                           &ILineSource::EraseSelected, eOtherNoJob>,
     false},
    {eEraseKindKik, "CEraseKikDataTask", "CCtrlEraseKikDataCallback", Make<CCtrlEraseKikDataCallback>,
     ChosenDeletedOrChosen<IKikSource, &M::GetKikSource, IKikSmsThread, &IKikSource::EraseSelectedDeleted,
                           &IKikSource::EraseSelected, eOtherNoJob>,
     false},
    {eEraseKindKikAttachment, "CEraseKikAttachmentDataTask", "CCtrlEraseKikAttachmentDataCallback",
     Make<CCtrlEraseKikAttachmentDataCallback>,
     DeletedOrChosen<IKikSource, &M::GetKikSource, CKikAttachment, &IKikSource::EraseDeleted,
                     &IKikSource::EraseAttachments, eOtherNoJob>,
     false},
    {eEraseKindContact, "CEraseContactDataTask", "CCtrlEraseContactDataCallback",
     Make<CCtrlEraseContactDataCallback>, WholeKind<IContactSource, &M::GetContactSource>, false},
    {eEraseKindCalendar, "CEraseCalendarDataTask", "CCtrlEraseCalendarDataCallback",
     Make<CCtrlEraseCalendarDataCallback>,
     ChosenDeletedOrChosen<ICalendarSource, &M::GetCalendarSource, CCalendar,
                           &ICalendarSource::EraseSelectedDeleted, &ICalendarSource::EraseSelected,
                           eOtherAsDeleted>,
     false},
    {eEraseKindBookMark, "CEraseBooMarkDataTask", "CCtrlEraseBookMarkDataCallback",
     Make<CCtrlEraseBookMarkDataCallback>, WholeKind<IBookmarkSource, &M::GetBookmarkSource>, false},
    {eEraseKindVoiceMemo, "CEraseVoiceMemoDataTask", "CCtrlEraseVoiceMemoDataCallback",
     Make<CCtrlEraseVoiceMemoDataCallback>, WholeKind<IVoiceMemoSource, &M::GetVoiceMemoSource>, false},
};

constexpr bool RowsFollowTheKinds()
{
    // Reading beyond the table is not allowed in a constant expression, so a missing row already
    // fails to compile inside this loop. The size comparison after it catches surplus rows, which
    // the loop would not visit.
    for (int i = 0; i < eEraseKindCount; ++i) {
        if (kEraseKinds[i].eKind != i) {
            return false;
        }
    }
    return sizeof(kEraseKinds) / sizeof(kEraseKinds[0]) == eEraseKindCount;
}
// The constructor picks its row by index alone; with two rows swapped, a request for one kind
// would erase the other.
static_assert(RowsFollowTheKinds(), "one row per erase kind, in the kinds' order");
} // namespace

const ERASE_ID_LIST& CEraseDataTask::NoIds()
{
    // Static, so that a request may keep a pointer to the empty list after this call has returned.
    static const ERASE_ID_LIST s_obLNoIds;
    return s_obLNoIds;
}

CEraseDataTask::CEraseDataTask(ENEraseKind eKind, const CEraseRequest& request)
{
    // The kind is used directly as the row number and must lie between 0 and eEraseKindCount - 1.
    const CEraseKind& kind = kEraseKinds[eKind];
    IPhoneWipecore* device = CController::FirstDevice();
    IPrivateDataManager* manager = nullptr;
    if (device) {
        // Done before the manager is asked for, so the task is bound to its device even when no
        // job comes of it.
        BindToDevice(device);
        device->GetPrivateDataManager(&manager);
    }
    // Covers both a missing device and a device that gave no manager, since the pointer starts as
    // null.
    if (!manager) {
        return;
    }
    CEraseOutcome outcome;
    ITask* job = kind.pfnJob(manager, kind, request, outcome);
    // The source or account was not found, so there is nothing to attach and the task stays
    // without a job.
    if (!outcome.pCallback) {
        return;
    }
    if (outcome.bIdPath) {
        qDebug() << kind.szTaskName
                 << (job ? "DeleteSeletedRecode Task Object Create Success"
                         : "DeleteSeletedRecode Task Object Create Fail");
    }
    AttachJob(kind.szTaskName, job, outcome.pCallback);
    // Reached with m_pProcessTask still null when AttachJob has set no work object. A note erase
    // without a job then gets a CProcessUniversalTask that carries just the task name, while a
    // contact erase in the same position keeps the null pointer.
    if (!m_pProcessTask && kind.bAlwaysWorks) {
        auto* work = new CProcessUniversalTask;
        work->m_strTaskType = QString::fromLatin1(kind.szTaskName);
        m_pProcessTask = work;
    }
}
