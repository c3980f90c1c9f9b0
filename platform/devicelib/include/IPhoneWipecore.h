#pragma once

#include <string>

#include "IOS_DEVICE_INFO.h"

class CCallBack;
class IAppManager;
class IBackupData;
class IEraseAllData;
class IFillData;
class IOneKeyCleaner;
class IPrivateDataManager;
class IRestoreData;
class ITask;

// The working interface of one device. The order of the operations is binding. Getters fill one
// out pointer (the caller nulls it first) and leave it null when the device offers no such
// component; what they hand out belongs to the library.
class IPhoneWipecore
{
public:
    virtual ITask* Connect(CCallBack* callback) = 0;                  // 0
    virtual int ReservedSlot1() { return 0; }                         // 1
    virtual int GetDeviceInfo(IOS_DEVICE_INFO** out) = 0;             // 2
    virtual int ReservedSlot3() { return 0; }                         // 3
    virtual int GetBackupData(IBackupData** out) = 0;                 // 4
    virtual int GetRestoreData(IRestoreData** out) = 0;               // 5
    virtual int GetEraseAllData(IEraseAllData** out) = 0;             // 6
    virtual int GetPrivateDataManager(IPrivateDataManager** out) = 0; // 7
    virtual int GetFillData(IFillData** out) = 0;                     // 8
    virtual bool findMyiPhoneIsOpen() = 0;                            // 9
    virtual bool IsBackupEncrypted() = 0;                             // 10
    virtual bool needInputPassword() = 0;                             // 11
    virtual int GetDeviceDetailInfo(IOS_DEVICE_INFO** out) = 0;       // 12
    virtual int GetUserStorageCleaner(IOneKeyCleaner** out) = 0;      // 13
    virtual int GetPhotoCacheCleaner(IOneKeyCleaner** out) = 0;       // 14
    virtual int GetDownloadTempCleaner(IOneKeyCleaner** out) = 0;     // 15
    virtual int GetCrashLogCleaner(IOneKeyCleaner** out) = 0;         // 16
    virtual int GetPhotoCompressor(IOneKeyCleaner** out) = 0;         // 17
    virtual int GetAppManager(IAppManager** out) = 0;                 // 18
    virtual int ReservedSlot19() { return 0; }                        // 19
    virtual int GetLargeFileCleaner(IOneKeyCleaner** out) = 0;        // 20
    virtual int GetTempFileCleaner(IOneKeyCleaner** out) = 0;         // 21
    virtual int ReservedSlot22() { return 0; }                        // 22
    virtual int GetPhotoCleaner(IOneKeyCleaner** out) = 0;            // 23
    virtual int GetiTunesCacheCleaner(IOneKeyCleaner** out) = 0;      // 24
    virtual int DecryptBackup(std::string password) = 0;              // 25: non-zero = accepted

protected:
    ~IPhoneWipecore() = default;
};
