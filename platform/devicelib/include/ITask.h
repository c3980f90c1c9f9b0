#pragma once

// One device job. Run() works to the job's end on the calling thread and reports through the
// CCallBack the job was created with. Jobs belong to the library and are never released.
class ITask
{
public:
    // Runs the job to its end on the calling thread; 0 when it ran, -1 when it had run before.
    virtual int Run() = 0;

protected:
    ~ITask() = default;
};
