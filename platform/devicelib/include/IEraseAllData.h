#pragma once

class CCallBack;
class ITask;

// The four steps of erasing the whole device; each reports its own done code
// (35, 33, 34, 36 in step order).
class IEraseAllData
{
public:
    // Each returns the step's job (the library's, never released), null when it cannot be
    // created; the job reports on the thread that runs it.
    virtual ITask* EraseStep1(CCallBack* callback) = 0;
    virtual ITask* EraseStep2(CCallBack* callback) = 0;
    virtual ITask* EraseStep3(CCallBack* callback) = 0;
    virtual ITask* EraseStep4(CCallBack* callback) = 0;

protected:
    ~IEraseAllData() = default;
};
