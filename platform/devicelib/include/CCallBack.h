#pragma once

#include <cstdint>

#include "CallBackType.h"

// Implemented by the application: receives every notification of one job, on the thread that
// runs the job, and answers with a CallBackState. No virtual destructor by contract; the
// library never deletes a callback.
class CCallBack
{
public:
    virtual int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) = 0;

protected:
    ~CCallBack() = default;
};
