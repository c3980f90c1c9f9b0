#pragma once

// One device job, made by the call that names its work; it reports through the CCallBack it was
// made with (brdriver.h).
class ITask
{
public:
    // Runs the job to its end on the calling thread; 0 when it ran, -1 (reporting nothing) when it
    // had run before.
    virtual int Run() = 0;

protected:
    ~ITask() = default;
};
