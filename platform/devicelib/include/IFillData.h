#pragma once

class CCallBack;
class ITask;

// One pass overwriting the device's free space: 18 with (bytes done, bytes of the pass), then 14.
class IFillData
{
public:
    virtual ITask* Fill(CCallBack* callback) = 0;

protected:
    ~IFillData() = default;
};
