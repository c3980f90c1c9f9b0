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

// The working interface of one device. The order of the operations is binding; the getters of
// the components and of the device record follow brdriver.h. What differs at a call:
// - Connect (0) makes the connect job, which sends one notification: 14 when the device can be
//   worked with, 21 when it must be trusted or unlocked first, 2 (or another failure code) when
//   it cannot.
// - GetDeviceInfo (2) and GetDeviceDetailInfo (12) hand out the device's identity and capacity at
//   the call, in a record that is never changed once handed out (a later call may hand out a
//   newer one).
// - findMyiPhoneIsOpen, IsBackupEncrypted and needInputPassword (9 to 11) tell the device's state
//   at the call; false while the device is away.
// - DecryptBackup (25) gives non-zero when the device takes the password as its backup's; it then
//   turns its backup encryption off. The password is not kept.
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
