#pragma once

class CCallBack;
class ITask;

// Restores the device after an erase: 75 with 0..100, then 27 (the device restarts), or 28
// with a DEVICE_ERROR_CODE. restoreType 0 follows erase all, 1 a selective erase.
class IRestoreData
{
public:
    // The restore job (the library's, never released); it reports on the thread that runs it.
    virtual ITask* Restore(int restoreType, CCallBack* callback) = 0;

protected:
    ~IRestoreData() = default;
};
