#include "CSimJobSteps.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "CSimDevice.h"
#include "CSimJob.h"
#include "CallBackType.h"

bool CSimJobSteps::Advance(CSimJob& job, int nPercent, int nStepMs)
{
    const CSimFault fault = job.StrikeAt(nPercent);
    if (fault.nAction == CSimFault::eFail) {
        job.Notify(fault.nCode != 0 ? fault.nCode : eNotifyTaskStopped, static_cast<uint64_t>(nPercent), 100);
        return false;
    }
    if (!job.Wait(nStepMs) || !job.Device()->IsPresent()) {
        job.Notify(eNotifyTaskStopped, static_cast<uint64_t>(nPercent), 100);
        return false;
    }
    return true;
}

int CSimJobSteps::StepMs(int nTotalMs, int nCount)
{
    return std::max(0, nTotalMs) / std::max(1, nCount);
}

bool CSimJobSteps::PollPause(CSimJob& job, int nMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return job.Wait(nMs);
}
