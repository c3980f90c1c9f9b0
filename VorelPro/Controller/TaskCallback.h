#pragma once

#include <atomic>

#include <QObject>
#include <QString>

#include "TaskCallbackResults.h"

class IBaseDevice;

// Turns the engine's results into signals for the views. Created by the first GetInstance() on
// the GUI thread and lives there for the life of the process; the static functions run on the
// hot-plug, job, worker and watcher threads, where they only emit, so every receiver on the GUI
// thread gets the signal queued.
class CTaskCallback : public QObject
{
    Q_OBJECT

public:
    static CTaskCallback* GetInstance();

    // The answer to the one-key scan's device-lock question (MakeSureState).
    static void SetMakeSure(int answer);
    static int GetMakeSure();

    static int OnConnect(IBaseDevice* device, void* context);
    static int OnDisconnect(IBaseDevice* device, void* context);
    static void OnConnectTask(int state, long long device);
    static void OnBackupDevDataTask(int type, int value);
    static void OnRestoreDevDataTask(int type, int value);
    static void OnFillDataTask(int type, int percent);
    static void OnEraseAllTask(int flag, int type);
    static void OnOneKeyScanTask(int flag, int count);
    static void OnOneKeyScanProcess(QString text, long long value, void* context);
    static void OnOneKeyClearTask(int flag, int type, void* item);
    // An erase job of the kind (ENEraseKind) ended with this notification: 14 erased, any other
    // not. Sent before the kind's own result, from the job's thread.
    static void OnEraseKindEnded(int kind, int type);
    static void OnCloseiTunes();

    void ConvertDevConnToPCSignal();
    void ConvertDevDisconnFromPC(unsigned long long device);
    void ConvertConnToDevSignal(int state, long long device);
    void ConvertBackupDevDataSignal(int type, int value);
    void ConvertRestoreDevDataSignal(int type, int value);
    void ConvertFillDataSignal(int type, int percent);
    void ConvertEraseAllTaskSignal(int flag, int type);
    void ConvertOneKeyScanTaskSignal(int flag, int count);
    void ConvertOneKeyScanProcessSignal(QString text, long long value, void* context);
    void ConvertOneKeyClearTaskSignal(int flag, int type, void* item);
    void ConvertEraseKindEndedSignal(int kind, int type);
    void ConvertiTunesClose();

#define VP_DECLARE_VOID_RESULT(on, convert, signal)                                                          \
    static void on();                                                                                        \
    void convert();
    VP_LOAD_RESULTS(VP_DECLARE_VOID_RESULT)
    VP_ERASE_RESULTS(VP_DECLARE_VOID_RESULT)
#undef VP_DECLARE_VOID_RESULT

signals:
    void singalDevConnToPC();
    void singalDevDisconnFromPC(unsigned long long device);
    void signalConnToDev(int state, void* device);
    void signalBackupDevData(int nNotifyType, int nParam);
    void signalRestoreDevData(int nNotifyType, int nParam);
    void signalFillDataSignal(int nNotifyType, int nParam);
    void signalEraseAllTask(int nFlage, int nNotifyType);
    void signalOneKeyScanRespond(int flag, int count);
    void signalOneKeyScanProcess(QString text, qint64 value, void* ptr);
    void signalOneKeyClearRespond(int flag, int type, void* item);
    void signalEraseKindEnded(int nKind, int nNotifyType);
    void signalsiTunesClose();

    void signalLoadSMSData();
    void signalLoadCallLogData();
    void signalLoadNoteData();
    void signalLoadSafariHistoryData();
    void signalLoadSafariCookieData();
    void signalLoadSafariCacheData();
    void signalLoadPhotoAndVideoData();
    void signalLoadWhatsAppData();
    void signalLoadWeChatData();
    void signalLoadViberData();
    void signalLoadLineData();
    void signalLoadKikData();
    void signalLoadCallendarData();
    void signalLoadBookMarkData();
    void signalLoadVoiceMemosData();
    void signalLoadAddressBookData();
    void signalLoadAppSize();

    void signalEraseSMSData();
    void signalEraseCallLogData();
    void signalEraseNoteData();
    void signalEraseSMSAttachmentData();
    void signalEraseNoteAttachmentData();
    void signalEraseSafariHistoryData();
    void signalEraseSafariCookieData();
    void signalEraseSafariCacheData();
    void signalErasePhotoAndVideoData();
    void signalEraseWhatsAppData();
    void signalEraseWhatsAppAttachmentData();
    void signalEraseWeChatData();
    void signalEraseWeChatAttachmentData();
    void signalEraseViberData();
    void signalEraseLineData();
    void signalEraseKikData();
    void signalEraseKikAttachmentData();
    void signalEraseContactData();
    void signalEraseCalendarData();
    void signalEraseBookMarkData();
    void signalEraseVoiceMemoData();

private:
    CTaskCallback() = default;

    // Written by the GUI thread, consumed by the scan callback on the library's thread.
    static std::atomic<int> m_icheckState;
};
