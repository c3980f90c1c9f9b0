#pragma once

// The codes the engine's post operations, tasks and signals carry as plain int values, and the
// function types the post operations hand to their tasks.

#include <QString>

class IBaseDevice;

enum ENTaskType
{
    eTaskBackup = 0,
    eTaskRestore = 1,
    eTaskFill = 2
};

// Carried as a plain int value: any value but 0 and 1 reaches the tasks as "other".
enum ERASE_TYPE : int
{
    eEraseDeletedRecords = 0,
    eEraseExistingRecords = 1
};

// The private-data erase kinds, in the order of the erase posts.
enum ENEraseKind
{
    eEraseKindSMS,
    eEraseKindCallLog,
    eEraseKindNote,
    eEraseKindSMSAttachment,
    eEraseKindNoteAttachment,
    eEraseKindSafariHistory,
    eEraseKindSafariCookie,
    eEraseKindSafariCache,
    eEraseKindPhotoAndVideo,
    eEraseKindWhatsApp,
    eEraseKindWhatsAppAttachment,
    eEraseKindWeChat,
    eEraseKindWeChatAttachment,
    eEraseKindViber,
    eEraseKindLine,
    eEraseKindKik,
    eEraseKindKikAttachment,
    eEraseKindContact,
    eEraseKindCalendar,
    eEraseKindBookMark,
    eEraseKindVoiceMemo,
    eEraseKindCount
};

enum ERASE_TASK_FLAG
{
    eEraseTaskStep1 = 1,
    eEraseTaskStep2 = 2,
    eEraseTaskStep3 = 4,
    eEraseTaskStep4 = 8
};

enum ONE_KEY_TASK_FLAG
{
    eOneKeyJunkFiles = 1,
    eOneKeyTempFiles = 2,
    eOneKeyPhotos = 4,
    eOneKeyLargeFiles = 8,
    eOneKeyApps = 16,
    eOneKeyUserStorageFiles = 32,
    eOneKeyPhotoCaches = 64,
    eOneKeyDownloadTempFiles = 128,
    eOneKeyCrashLogs = 256,
    eOneKeyiTunesCaches = 512,
    eOneKeyPhotoList = 1024,
    eOneKeyPhotoCompression = 2048,
    eOneKeyExportOnly = 0x1000,
    eOneKeyBackupDelete = 0x2000
};

enum RestoreType
{
    eRestoreAfterEraseAll = 0,
    eRestoreAfterSelectiveErase = 1
};

enum DeviceConnState
{
    eDevDisconnected = 0,
    eDevConnecting = 1,
    eDevNeedTrust = 2,
    eDevConnected = 3,
    eDevInvalid = 4
};

enum LockState
{
    eLockUnlocked = 0,
    eLockLocked = 1
};

enum MakeSureState
{
    eMakeSureDeclined = -1,
    eMakeSureNone = 0,
    eMakeSureConfirmed = 1
};

// The value in the type position of a one-key clear report when a clear job ends: finished, or
// ended without finishing (stopped, failed or cut off from its device).
constexpr int eOneKeyClearFinished = 3599;
constexpr int eOneKeyClearStopped = 3598;

typedef void (*VOID_TASK_CALLBACK)();
typedef void (*VIEW_CONN_TASK_CALLBACK)(int state, long long device);
typedef void (*NOTIFY_TASK_CALLBACK)(int first, int second);
typedef void (*CLEAR_TASK_CALLBACK)(int flag, int type, void* item);
typedef void (*SCAN_PROCESS_CALLBACK)(QString text, long long value, void* context);
typedef int (*VIEW_DEVICE_CALLBACK)(IBaseDevice* device, void* context);
