#pragma once

class CCallBack;
class ITask;

// Backs the device up (the analysis before a scan): 73 with 0..100, then 25, or 29 with a
// DEVICE_ERROR_CODE.
class IBackupData
{
public:
    // The backup job (the library's, never released); it reports on the thread that runs it.
    virtual ITask* Backup(CCallBack* callback) = 0;

protected:
    ~IBackupData() = default;
};
