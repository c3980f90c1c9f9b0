#pragma once

// Notifications a device job sends through CCallBack::OnStateChange. Progress notifications carry
// a percentage in the first value (the fill pass: bytes done and bytes of the pass).
enum CallBackType
{
    eNotifyTaskStopped = 2,
    eNotifyTaskSuccess = 14,
    eNotifyItemFound = 17,
    eNotifyTaskProgress = 18,
    eNotifyDeviceLocked = 20,
    eNotifyNeedTrust = 21,
    eNotifyBackupSuccess = 25,
    eNotifyRestoreSuccess = 27,
    eNotifyRestoreFailed = 28,
    eNotifyBackupFailed = 29,
    eNotifyEraseStep2Done = 33,
    eNotifyEraseStep3Done = 34,
    eNotifyEraseStep1Done = 35,
    eNotifyEraseStep4Done = 36,
    eNotifyItemExported = 71,
    eNotifyBackupProgress = 73,
    eNotifyRestoreProgress = 75
};

// Answers to a notification.
enum CallBackState
{
    eStateContinue = 0,
    eStateStop = -1,
    eStateUnlockConfirmed = 256,
    eStateUnlockDeclined = 512
};

// The value of a failed backup or restore notification.
enum DEVICE_ERROR_CODE
{
    eErrDeviceStorageFull = -40,
    eErrDeviceNotSetUp = -38,
    eErrPcStorageFull = -36,
    eErrPasscodeLocked = -35,
    eErrNotTrusted = -19,
    eErriTunes = -10,
    eErrUserCancelled = 1003,
    eErrUnknown = 1022
};
