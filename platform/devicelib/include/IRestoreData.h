#pragma once

class CCallBack;
class ITask;

// Restores the device after an erase: 75 with 0..100, then 27 (the device restarts), or 28
// with a DEVICE_ERROR_CODE; a stop answer to a 75 ends it with nothing more sent. restoreType 0
// follows erase all, 1 a selective erase.
class IRestoreData
{
public:
    // The restore job.
    virtual ITask* Restore(int restoreType, CCallBack* callback) = 0;

protected:
    ~IRestoreData() = default;
};
