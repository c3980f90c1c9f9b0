/*
 * Turns requests into tasks and queues them on one job thread, each bound to the static
 * CTaskCallback handler that takes its outcome. A request posts nothing unless the device manager
 * lists a device. Cancelling runs through atomics: a bit per cancellable type and a stop flag,
 * both consumed when taken, and counters that only grow. Scan results and device details live in
 * CGlobalData under its mutexes. The threads must be stopped before they are deleted, so the
 * destructor goes through Shutdown.
 */
#include "Controller.h"

#include <algorithm>
#include <string>

#include <QByteArray>
#include <QDebug>
#include <QMutexLocker>
#include <QTime>

#include "IOS_DEVICE_INFO.h"
#include "IPhoneWipecore.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "BackupDevDataTask.h"
#include "CheckItunesThread.h"
#include "ConnectTask.h"
#include "CtrlCallback.h"
#include "CtrlDevManager.h"
#include "CtrlEraseDataCallback.h"
#include "CtrlThread.h"
#include "DeviceText.h"
#include "EraseAllTask.h"
#include "EraseDataTasks.h"
#include "FillDataTask.h"
#include "LoadDataTasks.h"
#include "LoadAppSizeTask.h"
#include "OneKeyClearTask.h"
#include "OneKeyComponents.h"
#include "OneKeyScanTask.h"
#include "ProcessTask.h"
#include "RestoreDevDataTask.h"
#include "Task.h"
#include "TaskCallback.h"

namespace
{
const char kBackupProcess[] = "MobileBackupMac";
// Keep in step with IsCancellable, which guards the shifts and array lookups by type further down.
constexpr unsigned int kAllCancelBits = 1u << eTaskBackup | 1u << eTaskRestore | 1u << eTaskFill;

bool IsCancellable(int type)
{
    return type == eTaskBackup || type == eTaskRestore || type == eTaskFill;
}

void LogErasePost(const char* name, int number)
{
    // noquote keeps qDebug from putting quotes round the text; the number follows the name
    // directly, as in PostEraseNoteDataTask3.
    qDebug().noquote()
        << QStringLiteral("-------------------%1%2-----------------").arg(QLatin1String(name)).arg(number);
}

QString TimeStamp()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz"));
}

// The hot-plug source keeps our registration for the life of the process, so a manager that
// listened outlives the controller, closed to further reports.
CCtrlDevManager* s_pRetiredDevManager = nullptr;
} // namespace

// Built on the first call and destroyed at process exit. The constructor starts the iTunes
// watcher, so the first call also starts that thread.
CController* CController::GetInstance()
{
    static CController s_controller;
    return &s_controller;
}

CController::CController()
{
    m_pDevManager = new CCtrlDevManager;
    m_pCtrlThread = new CCtrlThread;
    m_bStopTask = false;
    m_pCheckItunesThread = new CheckItunesThread(CTaskCallback::OnCloseiTunes, nullptr);
    m_pCheckItunesThread->start();
    m_nCancelMask = 0;
}

CController::~CController()
{
    Shutdown();
    // The job thread goes before the manager whose listed devices its jobs were built from.
    delete m_pCtrlThread;
    if (m_pDevManager->IsListening()) {
        s_pRetiredDevManager = m_pDevManager;
    } else {
        delete m_pDevManager;
    }
    delete m_pCheckItunesThread;
}

void CController::Shutdown()
{
    if (m_bShutDown) {
        return;
    }
    // Set before the work, so the destructor's call does nothing after an explicit Shutdown.
    m_bShutDown = true;
    // Closed first, so that no device report comes in while the threads are being joined.
    m_pDevManager->Close();
    // A job still running meets a cancel at its next notification, so the join is short.
    CCtrlCallback::CancelTask();
    CProcessTask::CancelTask();
    m_nCancelMask |= kAllCancelBits;
    m_pCheckItunesThread->Stop();
    m_pCtrlThread->Stop();
}

void CController::SetViewConnectCallback(VIEW_DEVICE_CALLBACK fn, void* context)
{
    m_pDevManager->SetViewConnectCallback(fn, context);
}

void CController::SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK fn, void* context)
{
    m_pDevManager->SetViewDisconnectCallback(fn, context);
}

void CController::StartControllerListen()
{
    m_pDevManager->StartListen();
}

// Null stands for no listed device. Callers test it for each request, since a device can be
// unplugged between two of them.
IPhoneWipecore* CController::FirstDevice()
{
    return GetInstance()->m_pDevManager->GetDeviceFromList(0).pIDevice;
}

void CController::Post(CTask* task)
{
    m_pCtrlThread->AddTaskToList(task);
}

// The factory runs only with a device listed, and before this returns, which is why the callers'
// lambdas may capture their parameters by reference. Without a device no task is built, so no
// outcome follows.
void CController::PostWhenListed(const std::function<CTask*()>& make)
{
    if (FirstDevice()) {
        Post(make());
    }
}

void CController::PostEraseWhenListed(const char* name, int number, const std::function<CTask*()>& make)
{
    // Logged before the device check, so the line records the request even when nothing is posted.
    LogErasePost(name, number);
    PostWhenListed(make);
}

// Builds one task for each account that has ids. For accounts holding 3, 0 and 1 ids,
// setTaskNumber gets 2 and two tasks are queued; if no account has ids it gets 0 and nothing is
// queued.
void CController::PostPerAccountWhenListed(const char* name, int number, const AccountIdMap& ids,
                                           bool bLogSizes, void (*setTaskNumber)(int),
                                           const std::function<CTask*(quint64, const IdList&)>& make)
{
    LogErasePost(name, number);
    if (!FirstDevice()) {
        return;
    }
    if (bLogSizes) {
        qDebug() << "obAccontID.keys()========================" << ids.keys();
    }
    // Collected first, because the number of tasks is known only once the empty accounts have been
    // skipped.
    std::vector<CTask*> tasks;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        if (bLogSizes) {
            qDebug() << "vAttachment.size========================" << it.value().size();
        }
        if (!it.value().empty()) {
            tasks.push_back(make(it.key(), it.value()));
        }
    }
    // The count is in place before the first job can report.
    setTaskNumber(static_cast<int>(tasks.size()));
    for (CTask* task : tasks) {
        Post(task);
    }
}

// Called just before a new task of the type is posted: a bit left by a cancel that no job took
// would otherwise hit the new one. Clearing after Post could wipe out a cancel meant for the new
// job.
void CController::ClearCancelBit(ENTaskType type)
{
    m_nCancelMask &= ~(1u << type);
}

bool CController::TakeCancelBit(ENTaskType type)
{
    if (!IsCancellable(type)) {
        return false;
    }
    const unsigned int bit = 1u << type;
    // Reads and clears in one atomic step, so one cancel goes to one caller. With mask 6 and bit
    // 2, fetch_and returns 6 and leaves 4: the result is true and the other type's bit stays.
    return (m_nCancelMask.fetch_and(~bit) & bit) != 0;
}

bool CController::TakeStopFlag()
{
    // Clears the flag as it reads it, so a stop is seen once; several stops before the next take
    // count as one.
    return m_bStopTask.exchange(false);
}

// True means only that the task was queued; whether the connection succeeded is reported through
// OnConnectTask.
bool CController::PostConnectDevTask()
{
    if (!FirstDevice()) {
        return false;
    }
    Post(new CConnectTask(CTaskCallback::OnConnectTask));
    return true;
}

void CController::PostBackupDevDataTask()
{
    if (!FirstDevice()) {
        return;
    }
    // The contacts count as not loaded from the moment the backup is queued, not from its end.
    CGlobalData::GetInstance()->m_addressBook.m_bIsLoaded = false;
    ClearCancelBit(eTaskBackup);
    Post(new CBackupDevDataTask(CTaskCallback::OnBackupDevDataTask));
}

void CController::PostRestoreDevDataTask(int restoreType)
{
    if (!FirstDevice()) {
        return;
    }
    // Cleared only after the device check, so a request that posts nothing leaves a pending cancel
    // as it is.
    ClearCancelBit(eTaskRestore);
    Post(new CRestoreDevDataTask(restoreType, CTaskCallback::OnRestoreDevDataTask));
}

void CController::PostFillDataTask()
{
    if (!FirstDevice()) {
        return;
    }
    ClearCancelBit(eTaskFill);
    Post(new CFillDataTask(CTaskCallback::OnFillDataTask));
}

void CController::PostEraseAllTask(ERASE_TASK_FLAG flag)
{
    PostWhenListed([&] { return new CEraseAllTask(CTaskCallback::OnEraseAllTask, flag); });
}

void CController::PostLoadAppSizeTask(QStringList names)
{
    PostWhenListed([&] { return new CLoadAppSizeTask(names, CTaskCallback::OnLoadAppSizeTask); });
}

// Queues one scan task for each kind that ScanKinds names for the flag and returns their number,
// which is how many jobs the caller has to wait for; 0 means no device or nothing to scan. Kinds
// that are neither scanned nor always cleared keep their earlier results.
int CController::PostOneKeyScanTask(ONE_KEY_TASK_FLAG flag, void* context)
{
    if (!FirstDevice()) {
        return 0;
    }
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        for (int kind : COneKeyComponents::AlwaysClearedKinds()) {
            store->m_obLScanResult.Clear(kind);
        }
    }
    int count = 0;
    for (int kind : COneKeyComponents::ScanKinds(flag)) {
        {
            // Locked per kind and released before Post: a scan queued by an earlier turn of this
            // loop may already be running and need the store.
            QMutexLocker locker(&store->m_mtxOneKey);
            store->m_obLScanResult.Clear(kind);
        }
        // Only the app scan carries the page's context: the lock question is that page's.
        Post(new COneKeyScanTask(CTaskCallback::OnOneKeyScanTask, static_cast<ONE_KEY_TASK_FLAG>(kind),
                                 CTaskCallback::OnOneKeyScanProcess,
                                 kind == eOneKeyApps ? context : nullptr));
        ++count;
    }
    return count;
}

// Returns the number of tasks queued. Without the app bit, a single task takes the whole flag.
// With it, each checked app gets a task of its own that carries the full flag and that app's
// record, so the result is the number of checked apps.
int CController::PostOneKeyClearTask(int clearFlag)
{
    if (!FirstDevice()) {
        return 0;
    }
    if (!(clearFlag & eOneKeyApps)) {
        Post(new COneKeyClearTask(CTaskCallback::OnOneKeyClearTask, clearFlag, nullptr));
        return 1;
    }
    // Filled under the lock and posted after its release, so that Post does not run with
    // m_mtxOneKey held.
    std::vector<CScanAppInfo*> apps;
    {
        CGlobalData* store = CGlobalData::GetInstance();
        QMutexLocker locker(&store->m_mtxOneKey);
        QList<AppResultInfo>& list = store->m_obLScanResult.obLApps;
        // The index stays put after a removal, since the next entry moves into its place. With A
        // and B checked and C not, A is taken at 0, then B at 0, then C is passed and remains
        // alone.
        for (int i = 0; i < list.size();) {
            if (list.at(i).bIsChecked) {
                // The record must be made before removeAt destroys the entry it is made from. The
                // app leaves the results here, before its task has run.
                apps.push_back(COneKeyClearTask::UninstallRecordOf(list.at(i)));
                list.removeAt(i);
            } else {
                ++i;
            }
        }
    }
    for (CScanAppInfo* app : apps) {
        Post(new COneKeyClearTask(CTaskCallback::OnOneKeyClearTask, clearFlag, app));
    }
    return static_cast<int>(apps.size());
}

// Like the other loads below, this returns nothing: a caller that must know whether a job was
// queued has to check for a device itself.
void CController::PostLoadSMSDataTask()
{
    PostWhenListed([&] { return new CLoadSMSDataTask(CTaskCallback::OnLoadSMSDataTask); });
}

void CController::PostLoadCallLogDataTask()
{
    PostWhenListed([&] { return new CLoadCallLogDataTask(CTaskCallback::OnLoadCallLogDataTask); });
}

void CController::PostLoadNoteDataTask()
{
    PostWhenListed([&] { return new CLoadNoteDataTask(CTaskCallback::OnLoadNoteDataTask); });
}

void CController::PostLoadSafariHistoryDataTask()
{
    PostWhenListed(
        [&] { return new CLoadSafariHistoryDataTask(CTaskCallback::OnLoadSafariHistoryDataTask); });
}

void CController::PostLoadSafariCookieDataTask()
{
    PostWhenListed([&] { return new CLoadSafariCookieDataTask(CTaskCallback::OnLoadSafariCookieDataTask); });
}

void CController::PostLoadSafariCacheDataTask()
{
    PostWhenListed([&] { return new CLoadSafariCacheDataTask(CTaskCallback::OnLoadSafariCacheDataTask); });
}

void CController::PostLoadPhotoAndVideoDataTask()
{
    PostWhenListed(
        [&] { return new CLoadPhotoAndVideoDataTask(CTaskCallback::OnLoadPhotoAndVideoDataTask); });
}

// For the five chat apps the type goes unchanged into the task, and the outcome reaches the same
// handler whichever type was asked for.
void CController::PostLoadWhatsAppDataTask(ERASE_TYPE type)
{
    PostWhenListed([&] { return new CLoadWhatsAppDataTask(CTaskCallback::OnLoadWhatsAppDataTask, type); });
}

void CController::PostLoadWeChatDataTask(ERASE_TYPE type)
{
    PostWhenListed([&] { return new CLoadWeChatDataTask(CTaskCallback::OnLoadWeChatDataTask, type); });
}

void CController::PostLoadViberDataTask(ERASE_TYPE type)
{
    PostWhenListed([&] { return new CLoadViberDataTask(CTaskCallback::OnLoadViberDataTask, type); });
}

void CController::PostLoadLineDataTask(ERASE_TYPE type)
{
    PostWhenListed([&] { return new CLoadLineDataTask(CTaskCallback::OnLoadLineDataTask, type); });
}

void CController::PostLoadKikDataTask(ERASE_TYPE type)
{
    PostWhenListed([&] { return new CLoadKikDataTask(CTaskCallback::OnLoadKikDataTask, type); });
}

void CController::PostLoadCallendarDataTask()
{
    PostWhenListed([&] { return new CLoadCallendarDataTask(CTaskCallback::OnLoadCallendarDataTask); });
}

void CController::PostLoadBookMarkDataTask()
{
    PostWhenListed([&] { return new CLoadBookMarkDataTask(CTaskCallback::OnLoadBookMarkDataTask); });
}

void CController::PostLoadVoiceMemosDataTask()
{
    PostWhenListed([&] { return new CLoadVoiceMemosDataTask(CTaskCallback::OnLoadVoiceMemosDataTask); });
}

// Nothing receives the contacts signal; the task is the message load.
void CController::PostLoadAddressBookTask()
{
    PostWhenListed([&] { return new CLoadSMSDataTask(CTaskCallback::OnLoadAddressBookDataTask); });
}

// The number serves only the log line, where it tells the erase requests apart; they run from 1
// here to 21 for the voice memos.
void CController::PostEraseSMSDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseSMSDataTask", 1,
                        [&] { return new CEraseSMSDataTask(type, ids, CTaskCallback::OnEraseSMSDataTask); });
}

void CController::PostEraseCallLogDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseCallLogDataTask", 2, [&] {
        return new CEraseCallLogDataTask(type, ids, CTaskCallback::OnEraseCallLogDataTask);
    });
}

void CController::PostEraseNoteDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseNoteDataTask", 3, [&] {
        return new CEraseNoteDataTask(type, ids, CTaskCallback::OnEraseNoteDataTask);
    });
}

// A separate task and handler from the message erase: posting both gives two jobs, each with its
// own outcome.
void CController::PostEraseSMSAttachmentTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseSMSAttachmentTask", 4, [&] {
        return new CEraseSMSAttachmentTask(type, ids, CTaskCallback::OnEraseSMSAttachmentTask);
    });
}

void CController::PostEraseNoteAttachmentTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseNoteAttachmentTask", 5, [&] {
        return new CEraseNoteAttachmentTask(type, ids, CTaskCallback::OnEraseNoteAttachmentTask);
    });
}

void CController::PostEraseSafariHistoryDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseSafariHistoryDataTask", 6, [&] {
        return new CEraseSafariHistoryDataTask(type, ids, CTaskCallback::OnEraseSafariHistoryDataTask);
    });
}

void CController::PostEraseSafariCookieDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseSafariCookieDataTask", 7, [&] {
        return new CEraseSafariCookieDataTask(type, ids, CTaskCallback::OnEraseSafariCookieDataTask);
    });
}

void CController::PostEraseSafariCacheDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseSafariCacheDataTask", 8, [&] {
        return new CEraseSafariCacheDataTask(type, ids, CTaskCallback::OnEraseSafariCacheDataTask);
    });
}

void CController::PostErasePhotoAndVideoDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostErasePhotoAndVideoDataTask", 9, [&] {
        return new CErasePhotoAndVideoDataTask(type, ids, CTaskCallback::OnErasePhotoAndVideoDataTask);
    });
}

void CController::PostEraseWhatsAppDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseWhatsAppDataTask", 10, [&] {
        return new CEraseWhatsAppDataTask(type, ids, CTaskCallback::OnEraseWhatsAppDataTask);
    });
}

void CController::PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseWhatsAppAttachmentDataTask", 11, [&] {
        return new CEraseWhatsAppAttachmentDataTask(type, ids,
                                                    CTaskCallback::OnEraseWhatsAppAttachmentDataTask);
    });
}

// WeChat ids come grouped by account and a task takes one account, so one request can queue
// several jobs. setTaskNumber tells the callback class how many belong together.
void CController::PostEraseWeChatDataTask(ERASE_TYPE type, const AccountIdMap& ids)
{
    PostPerAccountWhenListed(
        "PostEraseWeChatDataTask", 12, ids, false, CCtrlEraseWeChatDataCallback::setTaskNumber,
        [type](quint64 account, const IdList& list) {
            return new CEraseWeChatDataTask(type, account, list, CTaskCallback::OnEraseWeChatDataTask);
        });
}

// The count goes to this erase's own callback class, not to the one for messages. Passing true
// also logs the account keys and the size of each list.
void CController::PostEraseWeChatAttachmentDataTask(ERASE_TYPE type, const AccountIdMap& ids)
{
    PostPerAccountWhenListed("PostEraseWeChatAttachmentDataTask", 13, ids, true,
                             CCtrlEraseWeChatAttachmentDataCallback::setTaskNumber,
                             [type](quint64 account, const IdList& list) {
                                 return new CEraseWeChatAttachmentDataTask(
                                     type, account, list, CTaskCallback::OnEraseWeChatAttachmentDataTask);
                             });
}

void CController::PostEraseViberDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseViberDataTask", 14, [&] {
        return new CEraseViberDataTask(type, ids, CTaskCallback::OnEraseViberDataTask);
    });
}

void CController::PostEraseLineDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseLineDataTask", 15, [&] {
        return new CEraseLineDataTask(type, ids, CTaskCallback::OnEraseLineDataTask);
    });
}

void CController::PostEraseKikDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseKikDataTask", 16,
                        [&] { return new CEraseKikDataTask(type, ids, CTaskCallback::OnEraseKikDataTask); });
}

void CController::PostEraseKikAttachmentDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseKikAttachmentDataTask", 17, [&] {
        return new CEraseKikAttachmentDataTask(type, ids, CTaskCallback::OnEraseKikAttachmentDataTask);
    });
}

// Takes neither type nor ids, so a caller cannot narrow the erase here; the bookmark erase works
// the same way.
void CController::PostEraseContactDataTask()
{
    PostEraseWhenListed("PostEraseContactDataTask", 18,
                        [&] { return new CEraseContactDataTask(CTaskCallback::OnEraseContactDataTask); });
}

void CController::PostEraseCallendarDataTask(ERASE_TYPE type, const IdList& ids)
{
    PostEraseWhenListed("PostEraseCallendarDataTask", 19, [&] {
        return new CEraseCalendarDataTask(type, ids, CTaskCallback::OnEraseCalendarDataTask);
    });
}

void CController::PostEraseBookMarkDataTask()
{
    PostEraseWhenListed("PostEraseBookMarkDataTask", 20,
                        [&] { return new CEraseBooMarkDataTask(CTaskCallback::OnEraseBookMarkDataTask); });
}

// Voice memos are erased as a whole kind, so there is no id list to pass.
void CController::PostEraseVoiceMemosDataTask()
{
    PostEraseWhenListed("PostEraseVoiceMemosDataTask", 21,
                        [&] { return new CEraseVoiceMemoDataTask(CTaskCallback::OnEraseVoiceMemoDataTask); });
}

// Cancels through the callbacks and process tasks, then raises the cancel-all epoch. The per-type
// bits and epochs are left alone, so TakeCancelBit does not report this cancel.
void CController::PostCancalAllTask()
{
    CCtrlCallback::CancelTask();
    CProcessTask::CancelTask();
    ++m_nCancelEpoch[CTask::eDroppedByCancelAll];
}

// The epochs only count up, so a cancel shows as a difference from a value read earlier. A scope
// outside 0 to kCancelScopes - 1 gives a constant 0 and so never appears cancelled.
unsigned int CController::CancelEpoch(int nScope) const
{
    return nScope >= 0 && nScope < CTask::kCancelScopes ? m_nCancelEpoch[nScope].load() : 0;
}

// Leaves two marks: the bit, which TakeCancelBit consumes, and the epoch, which stays raised
// afterwards. The type indexes the array that CancelEpoch reads by scope, so the cancellable types
// and their scopes must keep equal values.
void CController::CancelTask(ENTaskType type)
{
    if (!IsCancellable(type)) {
        return;
    }
    // Backup and restore also have the process named in kBackupProcess ended; a fill is cancelled
    // by the bit and the epoch alone.
    if (type != eTaskFill) {
        CommonTools::KillProcess(QString::fromLatin1(kBackupProcess));
    }
    m_nCancelMask |= 1u << type;
    ++m_nCancelEpoch[type];
}

void CController::AbandonTask(ENTaskType type)
{
    if (!IsCancellable(type)) {
        return;
    }
    CancelTask(type);
    // Raised last, so whoever sees the new count finds the cancel already in place.
    ++m_nAbandonCount[type];
}

// Meant for comparison with an earlier value, as with CancelEpoch; a type that cannot be cancelled
// gives 0.
unsigned int CController::AbandonCount(ENTaskType type) const
{
    return IsCancellable(type) ? m_nAbandonCount[type].load() : 0;
}

// Unlike CancelTask, the stop flag belongs to no type: the first caller of TakeStopFlag consumes
// it.
void CController::CancelExecutingTask()
{
    CommonTools::KillProcess(QString::fromLatin1(kBackupProcess));
    m_bStopTask = true;
}

// Refreshes the stored record from the first device and returns a reference to it. The device is
// asked before m_mtxDeviceDetail is taken, so a slow answer does not hold up other users of that
// lock.
const DeviceDetailInfo& CController::GetIOSDeviceDetailInfo()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IOS_DEVICE_INFO* record = nullptr;
    if (IPhoneWipecore* device = FirstDevice()) {
        device->GetDeviceDetailInfo(&record);
    }
    QMutexLocker locker(&store->m_mtxDeviceDetail);
    DeviceDetailInfo& detail = store->m_stDeviceDetail;
    // Without a device or an answer, the empty name and a free capacity with all bits set,
    // 18446744073709551615, mark the record as unread. The key, total capacity, product type and
    // activation state keep their last values.
    if (!record) {
        detail.strDeviceName.clear();
        detail.nFreeCapacity = ~0ULL;
        return detail;
    }
    detail.strDeviceKey = DeviceText(record->szDeviceKey);
    detail.strDeviceName = DeviceText(record->szDeviceName);
    detail.nFreeCapacity = record->nFreeBytes;
    detail.nTotalCapacity = record->nTotalBytes;
    detail.strProductType = DeviceText(record->szProductType);
    detail.strActivationState = DeviceText(record->szActivationState);
    qDebug() << "strDeviceKey" << detail.strDeviceKey << "strDeviceName" << detail.strDeviceName
             << "nFreeCapacity" << detail.nFreeCapacity << "nTotalCapacity" << detail.nTotalCapacity
             << "strProductType" << detail.strProductType << "strActivationState"
             << detail.strActivationState;
    return detail;
}

// False covers both an unlocked device and no device. The call blocks the caller's thread until
// the device answers; the two time stamps show for how long.
bool CController::TestDevLockState()
{
    IPhoneWipecore* device = FirstDevice();
    if (!device) {
        return false;
    }
    qDebug() << "TestDevLockState start" << TimeStamp();
    const bool locked = device->needInputPassword();
    qDebug() << "TestDevLockState end" << TimeStamp();
    return locked;
}

// As with the lock test, false can also mean that no device is listed, so it does not prove the
// feature is off.
bool CController::TestDevFindMyiPhoneState()
{
    IPhoneWipecore* device = FirstDevice();
    if (!device) {
        return false;
    }
    qDebug() << "TestDevFindMyiPhoneState start" << TimeStamp();
    const bool open = device->findMyiPhoneIsOpen();
    qDebug() << "TestDevFindMyiPhoneState end" << TimeStamp();
    return open;
}

bool CController::TestDevBackupEncryptionState()
{
    IPhoneWipecore* device = FirstDevice();
    // The null test comes first so that IsBackupEncrypted is not called without a device, which
    // reads as not encrypted.
    return device && device->IsBackupEncrypted();
}

// Passes the password on as UTF-8; a nonzero answer counts as accepted, and a missing device gives
// false just like a wrong password.
bool CController::DecryptDevBackup(const QString& password)
{
    IPhoneWipecore* device = FirstDevice();
    if (!device) {
        return false;
    }
    QByteArray utf8 = password.toUtf8();
    // Built from the byte count, not the character count: é is one character but two bytes in
    // UTF-8.
    std::string text(utf8.constData(), static_cast<size_t>(utf8.size()));
    const bool accepted = device->DecryptBackup(text) != 0;
    // The password is not kept after use.
    std::fill(text.begin(), text.end(), '\0');
    utf8.fill('\0');
    return accepted;
}
