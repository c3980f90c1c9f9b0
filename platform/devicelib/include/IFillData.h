#pragma once

class CCallBack;
class ITask;

// One pass overwriting the device's free space: 18 with (bytes done, bytes of the pass), then 14.
class IFillData
{
public:
    // The pass's job (the library's, never released); it reports on the thread that runs it.
    virtual ITask* Fill(CCallBack* callback) = 0;

protected:
    ~IFillData() = default;
};
