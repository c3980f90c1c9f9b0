#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include <QMap>
#include <QStringList>

#include "ControllerTypes.h"
#include "DeviceDetailInfo.h"

class CCtrlDevManager;
class CCtrlThread;
class CTask;
class CheckItunesThread;

// The engine's front door: every view reaches the device through its post operations, cancel
// operations and device queries, all called on the GUI thread (the lock query also on the lock
// poller). Created by the first GetInstance() on the GUI thread; it owns the device list, the
// worker and the iTunes watcher, and stops and joins both threads before it goes.
class CController
{
public:
    static CController* GetInstance();

    CController(const CController&) = delete;
    CController& operator=(const CController&) = delete;

    void SetViewConnectCallback(VIEW_DEVICE_CALLBACK fn, void* context);
    void SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK fn, void* context);
    void StartControllerListen();
    CCtrlDevManager* GetDevManager() const { return m_pDevManager; }

    bool PostConnectDevTask();
    void PostBackupDevDataTask();
    void PostRestoreDevDataTask(int restoreType);
    void PostFillDataTask();
    void PostEraseAllTask(ERASE_TASK_FLAG flag);

    void PostLoadAppSizeTask(QStringList names);
    int PostOneKeyScanTask(ONE_KEY_TASK_FLAG flag, void* context);
    int PostOneKeyClearTask(int clearFlag);

    void PostLoadSMSDataTask();
    void PostLoadCallLogDataTask();
    void PostLoadNoteDataTask();
    void PostLoadSafariHistoryDataTask();
    void PostLoadSafariCookieDataTask();
    void PostLoadSafariCacheDataTask();
    void PostLoadPhotoAndVideoDataTask();
    void PostLoadWhatsAppDataTask(ERASE_TYPE type);
    void PostLoadWeChatDataTask(ERASE_TYPE type);
    void PostLoadViberDataTask(ERASE_TYPE type);
    void PostLoadLineDataTask(ERASE_TYPE type);
    void PostLoadKikDataTask(ERASE_TYPE type);
    void PostLoadCallendarDataTask();
    void PostLoadBookMarkDataTask();
    void PostLoadVoiceMemosDataTask();
    void PostLoadAddressBookTask();

    typedef std::vector<unsigned long long> IdList;
    typedef QMap<unsigned long long, IdList> AccountIdMap;
    void PostEraseSMSDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseCallLogDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseNoteDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseSMSAttachmentTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseNoteAttachmentTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseSafariHistoryDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseSafariCookieDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseSafariCacheDataTask(ERASE_TYPE type, const IdList& ids);
    void PostErasePhotoAndVideoDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseWhatsAppDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseWeChatDataTask(ERASE_TYPE type, const AccountIdMap& ids);
    void PostEraseWeChatAttachmentDataTask(ERASE_TYPE type, const AccountIdMap& ids);
    void PostEraseViberDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseLineDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseKikDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseKikAttachmentDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseContactDataTask();
    void PostEraseCallendarDataTask(ERASE_TYPE type, const IdList& ids);
    void PostEraseBookMarkDataTask();
    void PostEraseVoiceMemosDataTask();

    void PostCancalAllTask();
    void CancelTask(ENTaskType type);
    // Gives up on the jobs of the type posted so far (their stop timed out): cancels them, and
    // whatever they still report is dropped and answered with a stop, so a late report cannot
    // end a job posted afterwards.
    void AbandonTask(ENTaskType type);
    // Changes with every give-up of the type; a job's callback keeps the value of its post.
    unsigned int AbandonCount(ENTaskType type) const;
    void CancelExecutingTask();

    const DeviceDetailInfo& GetIOSDeviceDetailInfo();
    bool TestDevLockState();
    bool TestDevFindMyiPhoneState();
    bool TestDevBackupEncryptionState();
    bool DecryptDevBackup(const QString& password);

    // Counts the cancels of one scope of CTask::CancelScope; a task posted before the count
    // moved is dropped unrun (any thread).
    unsigned int CancelEpoch(int nScope) const;

    // The device callbacks consume a cancel request through these (any thread).
    bool TakeCancelBit(ENTaskType type);
    bool TakeStopFlag();

    // The working interface of the first listed device, or null (any thread).
    static IPhoneWipecore* FirstDevice();

    // Stops the watcher and the worker (a running job is asked to stop at its next
    // notification) and ignores later hot-plug reports; posts after it queue nothing. Also run
    // by the destructor.
    void Shutdown();

private:
    CController();
    ~CController();

    void ClearCancelBit(ENTaskType type);
    void Post(CTask* task);
    // Builds and queues a task only when a device is listed.
    void PostWhenListed(const std::function<CTask*()>& make);
    // The same after the erase post's numbered debug line.
    void PostEraseWhenListed(const char* name, int number, const std::function<CTask*()>& make);
    // One task per account with keys; the kind's task number is set before any is queued.
    void PostPerAccountWhenListed(const char* name, int number, const AccountIdMap& ids, bool bLogSizes,
                                  void (*setTaskNumber)(int),
                                  const std::function<CTask*(quint64, const IdList&)>& make);

    CCtrlDevManager* m_pDevManager = nullptr; // owned
    std::atomic<bool> m_bStopTask{false};
    std::atomic<unsigned int> m_nCancelMask{0};
    std::atomic<unsigned int> m_nAbandonCount[eTaskFill + 1] = {};
    std::atomic<unsigned int> m_nCancelEpoch[eTaskFill + 2] = {}; // per type, then cancel-all
    CCtrlThread* m_pCtrlThread = nullptr;                         // owned
    CheckItunesThread* m_pCheckItunesThread = nullptr;            // owned
    bool m_bShutDown = false;                                     // GUI thread
};
