#pragma once

class CCallBack;
class ITask;

// Backs the device up (the analysis before a scan): 73 with 0..100, then 25, or 29 with a
// DEVICE_ERROR_CODE. A stop answer to a 73 ends it with 29 and eErrUserCancelled.
class IBackupData
{
public:
    // The backup job.
    virtual ITask* Backup(CCallBack* callback) = 0;

protected:
    ~IBackupData() = default;
};
