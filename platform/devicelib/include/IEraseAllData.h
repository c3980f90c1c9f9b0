#pragma once

class CCallBack;
class ITask;

// The four steps of erasing the whole device. A step sends 18 with (percent, 100), then its own
// done code (35, 33, 34, 36 in step order); it ends with 2 (or another failure code) when it
// fails, and a stop answer to an 18 ends it with nothing more sent. The fourth step wipes the
// device's data at its end: a stop or a failure before then leaves the data as it was.
class IEraseAllData
{
public:
    // Each returns the job of its step.
    virtual ITask* EraseStep1(CCallBack* callback) = 0;
    virtual ITask* EraseStep2(CCallBack* callback) = 0;
    virtual ITask* EraseStep3(CCallBack* callback) = 0;
    virtual ITask* EraseStep4(CCallBack* callback) = 0;

protected:
    ~IEraseAllData() = default;
};
