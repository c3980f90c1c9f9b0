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
    eOtherAsDeleted,
    eOtherNoJob
};

// The keys as the device's records: the device checks them against its live records, the
// engine never reads through them.
template <typename E> std::vector<E*> Elements(const ERASE_ID_LIST& ids)
{
    std::vector<E*> elements;
    elements.reserve(ids.size());
    for (unsigned long long id : ids) {
        elements.push_back(reinterpret_cast<E*>(static_cast<quintptr>(id)));
    }
    return elements;
}

template <typename S> S* SourceOf(IPrivateDataManager* manager, int (IPrivateDataManager::*getter)(S**))
{
    S* source = nullptr;
    (manager->*getter)(&source);
    return source;
}

CCallBack* MakeCallback(CEraseRequest& request)
{
    request.pCallback = request.pfnMakeCallback(request.pfnCallback);
    return request.pCallback;
}

// Type 1 takes the chosen records, type 0 (and any other where the kind allows) the deleted ones.
template <typename S, int (IPrivateDataManager::*Get)(S**), typename E, ITask* (S::*Deleted)(CCallBack*),
          ITask* (S::*Chosen)(std::vector<E*>, CCallBack*), OtherType Other>
ITask* DeletedOrChosen(IPrivateDataManager* manager, CEraseRequest& request)
{
    S* source = SourceOf(manager, Get);
    if (!source) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(request);
    if (request.nType == eEraseExistingRecords) {
        request.bIdPath = true;
        return (source->*Chosen)(Elements<E>(*request.pIds), callback);
    }
    if (request.nType == eEraseDeletedRecords || Other == eOtherAsDeleted) {
        return (source->*Deleted)(callback);
    }
    return nullptr;
}

// Both types take the keys: type 1 the chosen records, type 0 the deleted ones among them.
template <typename S, int (IPrivateDataManager::*Get)(S**), typename E,
          ITask* (S::*ChosenDeleted)(std::vector<E*>, CCallBack*),
          ITask* (S::*Chosen)(std::vector<E*>, CCallBack*), OtherType Other>
ITask* ChosenDeletedOrChosen(IPrivateDataManager* manager, CEraseRequest& request)
{
    S* source = SourceOf(manager, Get);
    if (!source) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(request);
    request.bIdPath = true;
    if (request.nType == eEraseExistingRecords) {
        return (source->*Chosen)(Elements<E>(*request.pIds), callback);
    }
    if (request.nType == eEraseDeletedRecords || Other == eOtherAsDeleted) {
        return (source->*ChosenDeleted)(Elements<E>(*request.pIds), callback);
    }
    return nullptr;
}

ITask* ChosenPhotos(IPrivateDataManager* manager, CEraseRequest& request)
{
    IPhotoSource* source = SourceOf(manager, &IPrivateDataManager::GetPhotoSource);
    if (!source) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(request);
    request.bIdPath = true;
    return source->EraseSelected(Elements<CScanFileInfo>(*request.pIds), callback);
}

template <typename S, int (IPrivateDataManager::*Get)(S**)>
ITask* WholeKind(IPrivateDataManager* manager, CEraseRequest& request)
{
    S* source = SourceOf(manager, Get);
    return source ? source->EraseDeleted(MakeCallback(request)) : nullptr;
}

// The device's account object of the key, found among the accounts the device lists.
IWechat* LiveAccount(IPrivateDataManager* manager, quint64 key)
{
    IWechatSource* source = SourceOf(manager, &IPrivateDataManager::GetWechatSource);
    const int count = source ? source->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        IWechat* account = source->GetItem(i);
        if (account && static_cast<quint64>(reinterpret_cast<quintptr>(account)) == key) {
            return account;
        }
    }
    return nullptr;
}

ITask* WeChatChats(IPrivateDataManager* manager, CEraseRequest& request)
{
    IWechat* account = LiveAccount(manager, request.nAccount);
    if (!account) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(request);
    if (request.nType == eEraseExistingRecords) {
        request.bIdPath = true;
        return account->EraseSelected(Elements<IWechatThread>(*request.pIds), callback);
    }
    return request.nType == eEraseDeletedRecords ? account->EraseDeleted(callback) : nullptr;
}

ITask* WeChatAttachments(IPrivateDataManager* manager, CEraseRequest& request)
{
    IWechat* account = LiveAccount(manager, request.nAccount);
    if (!account) {
        return nullptr;
    }
    CCallBack* callback = MakeCallback(request);
    if (request.nType != eEraseExistingRecords) {
        return nullptr;
    }
    request.bIdPath = true;
    return account->EraseAttachments(Elements<IWechat>(*request.pIds), callback);
}

using M = IPrivateDataManager;

// The first nine kinds keep their work object even without a job.
const CEraseKind kCEraseSMSDataTask = {
    "CEraseSMSDataTask",
    DeletedOrChosen<ISmsSource, &M::GetSmsSource, ISmsThread, &ISmsSource::EraseDeleted,
                    &ISmsSource::EraseSelected, eOtherAsDeleted>,
    true};
const CEraseKind kCEraseCallLogDataTask = {
    "CEraseCallLogDataTask",
    DeletedOrChosen<ICallLogSource, &M::GetCallLogSource, CCalllog, &ICallLogSource::EraseDeleted,
                    &ICallLogSource::EraseSelected, eOtherAsDeleted>,
    true};
const CEraseKind kCEraseNoteDataTask = {
    "CEraseNoteDataTask",
    DeletedOrChosen<INoteSource, &M::GetNoteSource, CMemo, &INoteSource::EraseDeleted,
                    &INoteSource::EraseSelected, eOtherAsDeleted>,
    true};
const CEraseKind kCEraseSMSAttachmentTask = {
    "CEraseSMSAttachmentTask",
    DeletedOrChosen<ISmsSource, &M::GetSmsSource, SMSAttachment, &ISmsSource::EraseDeleted,
                    &ISmsSource::EraseAttachments, eOtherAsDeleted>,
    true};
const CEraseKind kCEraseNoteAttachmentTask = {
    "CEraseNoteAttachmentTask",
    DeletedOrChosen<INoteSource, &M::GetNoteSource, NoteAttachment, &INoteSource::EraseDeleted,
                    &INoteSource::EraseAttachments, eOtherAsDeleted>,
    true};
const CEraseKind kCEraseSafariHistoryDataTask = {
    "CEraseSafariHistoryDataTask",
    DeletedOrChosen<ISafariHistorySource, &M::GetSafariHistorySource, CSarfarHistory,
                    &ISafariHistorySource::EraseDeleted, &ISafariHistorySource::EraseSelected,
                    eOtherAsDeleted>,
    true};
const CEraseKind kCEraseSafariCookieDataTask = {
    "CEraseSafariCookieDataTask",
    DeletedOrChosen<ISafariCookieSource, &M::GetSafariCookieSource, CCookieContent,
                    &ISafariCookieSource::EraseDeleted, &ISafariCookieSource::EraseSelected, eOtherAsDeleted>,
    true};
const CEraseKind kCEraseSafariCacheDataTask = {
    "CEraseSafariCacheDataTask",
    DeletedOrChosen<ISafariCacheSource, &M::GetSafariCacheSource, CacheGroupsModel,
                    &ISafariCacheSource::EraseDeleted, &ISafariCacheSource::EraseSelected, eOtherAsDeleted>,
    true};
const CEraseKind kCErasePhotoAndVideoDataTask = {"CErasePhotoAndVideoDataTask", ChosenPhotos, true};
const CEraseKind kCEraseWhatsAppDataTask = {
    "CEraseWhatsAppDataTask",
    DeletedOrChosen<IWhatsAppSource, &M::GetWhatsAppSource, IWhatsAppSmsThread,
                    &IWhatsAppSource::EraseDeleted, &IWhatsAppSource::EraseSelected, eOtherNoJob>,
    false};
const CEraseKind kCEraseWhatsAppAttachmentDataTask = {
    "CEraseWhatsAppAttachmentDataTask",
    DeletedOrChosen<IWhatsAppSource, &M::GetWhatsAppSource, CWhatsAppAttachment,
                    &IWhatsAppSource::EraseDeleted, &IWhatsAppSource::EraseAttachments, eOtherNoJob>,
    false};
const CEraseKind kCEraseViberDataTask = {
    "CEraseViberDataTask",
    ChosenDeletedOrChosen<IViberSource, &M::GetViberSource, IViberSmsThread,
                          &IViberSource::EraseSelectedDeleted, &IViberSource::EraseSelected, eOtherNoJob>,
    false};
const CEraseKind kCEraseLineDataTask = {
    "CEraseLineDataTask",
    DeletedOrChosen<ILineSource, &M::GetLineSource, ILineSmsThread, &ILineSource::EraseDeleted,
                    &ILineSource::EraseSelected, eOtherNoJob>,
    false};
const CEraseKind kCEraseKikDataTask = {
    "CEraseKikDataTask",
    DeletedOrChosen<IKikSource, &M::GetKikSource, IKikSmsThread, &IKikSource::EraseDeleted,
                    &IKikSource::EraseSelected, eOtherNoJob>,
    false};
const CEraseKind kCEraseKikAttachmentDataTask = {
    "CEraseKikAttachmentDataTask",
    DeletedOrChosen<IKikSource, &M::GetKikSource, CKikAttachment, &IKikSource::EraseDeleted,
                    &IKikSource::EraseAttachments, eOtherNoJob>,
    false};
const CEraseKind kCEraseCalendarDataTask = {
    "CEraseCalendarDataTask",
    ChosenDeletedOrChosen<ICalendarSource, &M::GetCalendarSource, CCalendar,
                          &ICalendarSource::EraseSelectedDeleted, &ICalendarSource::EraseSelected,
                          eOtherAsDeleted>,
    false};
const CEraseKind kCEraseWeChatDataTask = {"CEraseWeChatDataTask", WeChatChats, false};
const CEraseKind kCEraseWeChatAttachmentDataTask = {"CEraseWeChatAttachmentDataTask", WeChatAttachments,
                                                    false};
const CEraseKind kCEraseContactDataTask = {"CEraseContactDataTask",
                                           WholeKind<IContactSource, &M::GetContactSource>, false};
const CEraseKind kCEraseBooMarkDataTask = {"CEraseBooMarkDataTask",
                                           WholeKind<IBookmarkSource, &M::GetBookmarkSource>, false};
const CEraseKind kCEraseVoiceMemoDataTask = {"CEraseVoiceMemoDataTask",
                                             WholeKind<IVoiceMemoSource, &M::GetVoiceMemoSource>, false};

template <typename Callback> CCtrlEraseDataCallback* Make(VOID_TASK_CALLBACK fn)
{
    return new Callback(fn);
}

const ERASE_ID_LIST kNoIds;

CEraseRequest Request(int type, const ERASE_ID_LIST& ids, quint64 account, VOID_TASK_CALLBACK fn,
                      CCtrlEraseDataCallback* (*make)(VOID_TASK_CALLBACK))
{
    CEraseRequest request;
    request.nType = type;
    request.pIds = &ids;
    request.nAccount = account;
    request.pfnCallback = fn;
    request.pfnMakeCallback = make;
    return request;
}
} // namespace

CEraseDataTask::CEraseDataTask(const CEraseKind& kind, CEraseRequest request)
{
    IPhoneWipecore* device = CController::FirstDevice();
    IPrivateDataManager* manager = nullptr;
    if (device) {
        device->GetPrivateDataManager(&manager);
    }
    if (!manager) {
        return;
    }
    ITask* job = kind.pfnJob(manager, request);
    if (!request.pCallback) {
        return;
    }
    if (request.bIdPath) {
        qDebug() << kind.szTaskName
                 << (job ? "DeleteSeletedRecode Task Object Create Success"
                         : "DeleteSeletedRecode Task Object Create Fail");
    }
    AttachJob(kind.szTaskName, job, request.pCallback);
    if (!m_pProcessTask && kind.bAlwaysWorks) {
        auto* work = new CProcessUniversalTask;
        work->m_strTaskType = QString::fromLatin1(kind.szTaskName);
        m_pProcessTask = work;
    }
}

#define VP_DEFINE_ID_ERASE_TASK(task, callback)                                                              \
    task::task(ERASE_TYPE type, const ERASE_ID_LIST& ids, VOID_TASK_CALLBACK fn)                             \
        : CEraseDataTask(k##task, Request(type, ids, 0, fn, Make<callback>))                                 \
    {                                                                                                        \
    }
#define VP_DEFINE_ACCOUNT_ERASE_TASK(task, callback)                                                         \
    task::task(ERASE_TYPE type, const quint64 account, const ERASE_ID_LIST& ids, VOID_TASK_CALLBACK fn)      \
        : CEraseDataTask(k##task, Request(type, ids, account, fn, Make<callback>))                           \
    {                                                                                                        \
    }
#define VP_DEFINE_WHOLE_ERASE_TASK(task, callback)                                                           \
    task::task(VOID_TASK_CALLBACK fn) : CEraseDataTask(k##task, Request(0, kNoIds, 0, fn, Make<callback>)) {}

VP_ID_ERASE_TASKS(VP_DEFINE_ID_ERASE_TASK)
VP_ACCOUNT_ERASE_TASKS(VP_DEFINE_ACCOUNT_ERASE_TASK)
VP_WHOLE_ERASE_TASKS(VP_DEFINE_WHOLE_ERASE_TASK)
