#pragma once

class CCallBack;
class ITask;

// One pass overwriting the device's free space: 18 with (bytes done, bytes of the pass), then 14,
// or 2 (or another failure code) when it fails; a stop answer to an 18 ends it with nothing more
// sent.
class IFillData
{
public:
    // The pass's job.
    virtual ITask* Fill(CCallBack* callback) = 0;

protected:
    ~IFillData() = default;
};
