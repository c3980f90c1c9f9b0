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
#include "CtrlThread.h"
#include "DeviceText.h"
#include "EraseAllTask.h"
#include "FillDataTask.h"
#include "ProcessTask.h"
#include "RestoreDevDataTask.h"
#include "TaskCallback.h"

namespace
{
const char kBackupProcess[] = "MobileBackupMac";
constexpr unsigned int kAllCancelBits = 1u << eTaskBackup | 1u << eTaskRestore | 1u << eTaskFill;

bool IsCancellable(int type)
{
    return type == eTaskBackup || type == eTaskRestore || type == eTaskFill;
}

void LogErasePost(const char* name, int number)
{
    qDebug()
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
    m_bShutDown = true;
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

IPhoneWipecore* CController::FirstDevice() const
{
    return m_pDevManager->GetDeviceFromList(0).pIDevice;
}

void CController::Post(CTask* task)
{
    m_pCtrlThread->AddTaskToList(task);
}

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
    return (m_nCancelMask.fetch_and(~bit) & bit) != 0;
}

bool CController::TakeStopFlag()
{
    return m_bStopTask.exchange(false);
}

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
    CGlobalData::GetInstance()->m_addressBook.m_bIsLoaded = false;
    ClearCancelBit(eTaskBackup);
    Post(new CBackupDevDataTask(CTaskCallback::OnBackupDevDataTask));
}

void CController::PostRestoreDevDataTask(int restoreType)
{
    if (!FirstDevice()) {
        return;
    }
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
    if (!FirstDevice()) {
        return;
    }
    Post(new CEraseAllTask(CTaskCallback::OnEraseAllTask, flag));
}

// The one-key scan and clear and the app-size tasks are not built yet: these posts queue nothing
// and no signal follows.
void CController::PostLoadAppSizeTask(QStringList) {}

int CController::PostOneKeyScanTask(ONE_KEY_TASK_FLAG, void*)
{
    return 0;
}

int CController::PostOneKeyClearTask(int)
{
    return 0;
}

// The loaders are not built yet: the load posts queue nothing and no signal follows.
void CController::PostLoadSMSDataTask() {}
void CController::PostLoadCallLogDataTask() {}
void CController::PostLoadNoteDataTask() {}
void CController::PostLoadSafariHistoryDataTask() {}
void CController::PostLoadSafariCookieDataTask() {}
void CController::PostLoadSafariCacheDataTask() {}
void CController::PostLoadPhotoAndVideoDataTask() {}
void CController::PostLoadWhatsAppDataTask(ERASE_TYPE) {}
void CController::PostLoadWeChatDataTask(ERASE_TYPE) {}
void CController::PostLoadViberDataTask(ERASE_TYPE) {}
void CController::PostLoadLineDataTask(ERASE_TYPE) {}
void CController::PostLoadKikDataTask(ERASE_TYPE) {}
void CController::PostLoadCallendarDataTask() {}
void CController::PostLoadBookMarkDataTask() {}
void CController::PostLoadVoiceMemosDataTask() {}
void CController::PostLoadAddressBookTask() {}

// The per-kind erase tasks are not built yet: each erase post only writes its marker line,
// queues nothing, and no signal follows.
void CController::PostEraseSMSDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseSMSDataTask", 1);
}

void CController::PostEraseCallLogDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseCallLogDataTask", 2);
}

void CController::PostEraseNoteDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseNoteDataTask", 3);
}

void CController::PostEraseSMSAttachmentTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseSMSAttachmentTask", 4);
}

void CController::PostEraseNoteAttachmentTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseNoteAttachmentTask", 5);
}

void CController::PostEraseSafariHistoryDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseSafariHistoryDataTask", 6);
}

void CController::PostEraseSafariCookieDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseSafariCookieDataTask", 7);
}

void CController::PostEraseSafariCacheDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseSafariCacheDataTask", 8);
}

void CController::PostErasePhotoAndVideoDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostErasePhotoAndVideoDataTask", 9);
}

void CController::PostEraseWhatsAppDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseWhatsAppDataTask", 10);
}

void CController::PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseWhatsAppAttachmentDataTask", 11);
}

void CController::PostEraseWeChatDataTask(ERASE_TYPE, const AccountIdMap&)
{
    LogErasePost("PostEraseWeChatDataTask", 12);
}

void CController::PostEraseWeChatAttachmentDataTask(ERASE_TYPE, const AccountIdMap&)
{
    LogErasePost("PostEraseWeChatAttachmentDataTask", 13);
}

void CController::PostEraseViberDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseViberDataTask", 14);
}

void CController::PostEraseLineDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseLineDataTask", 15);
}

void CController::PostEraseKikDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseKikDataTask", 16);
}

void CController::PostEraseKikAttachmentDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseKikAttachmentDataTask", 17);
}

void CController::PostEraseContactDataTask()
{
    LogErasePost("PostEraseContactDataTask", 18);
}

void CController::PostEraseCallendarDataTask(ERASE_TYPE, const IdList&)
{
    LogErasePost("PostEraseCallendarDataTask", 19);
}

void CController::PostEraseBookMarkDataTask()
{
    LogErasePost("PostEraseBookMarkDataTask", 20);
}

void CController::PostEraseVoiceMemosDataTask()
{
    LogErasePost("PostEraseVoiceMemosDataTask", 21);
}

void CController::PostCancalAllTask()
{
    CCtrlCallback::CancelTask();
    CProcessTask::CancelTask();
}

void CController::CancelTask(ENTaskType type)
{
    if (!IsCancellable(type)) {
        return;
    }
    if (type != eTaskFill) {
        CommonTools::KillProcess(QString::fromLatin1(kBackupProcess));
    }
    m_nCancelMask |= 1u << type;
}

void CController::CancelExecutingTask()
{
    CommonTools::KillProcess(QString::fromLatin1(kBackupProcess));
    m_bStopTask = true;
}

const DeviceDetailInfo& CController::GetIOSDeviceDetailInfo()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IOS_DEVICE_INFO* record = nullptr;
    if (IPhoneWipecore* device = FirstDevice()) {
        device->GetDeviceDetailInfo(&record);
    }
    QMutexLocker locker(&store->m_mtxDeviceDetail);
    DeviceDetailInfo& detail = store->m_stDeviceDetail;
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
    return device && device->IsBackupEncrypted();
}

bool CController::DecryptDevBackup(const QString& password)
{
    IPhoneWipecore* device = FirstDevice();
    if (!device) {
        return false;
    }
    QByteArray utf8 = password.toUtf8();
    std::string text(utf8.constData(), static_cast<size_t>(utf8.size()));
    const bool accepted = device->DecryptBackup(text) != 0;
    // The password is not kept after use.
    std::fill(text.begin(), text.end(), '\0');
    utf8.fill('\0');
    return accepted;
}
