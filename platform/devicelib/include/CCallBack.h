#pragma once

#include <cstdint>

#include "CallBackType.h"

// Implemented by the application: receives every notification of one job, on the thread that
// runs the job, and answers with a CallBackState: 0 goes on, -1 stops the job (what a stop does is
// said at the job). The callback must stay valid until the job's Run() has returned; the library
// never calls it after that, nor for a job that is never run, and never deletes it (no virtual
// destructor by contract).
class CCallBack
{
public:
    virtual int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) = 0;

protected:
    ~CCallBack() = default;
};
