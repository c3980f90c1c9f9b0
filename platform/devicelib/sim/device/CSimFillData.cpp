/*
 * Simulates a fill pass as a job that writes nothing: each step takes any due fault, waits, then
 * reports progress, until the pass succeeds, fails or is stopped.
 */
#include "CSimFillData.h"

#include "CSimDevice.h"
#include "CSimJob.h"
#include "CallBackType.h"

namespace
{
constexpr int kSteps = 20;
}

ITask* CSimFillData::Fill(CCallBack* callback)
{
    return CSimJob::Create(m_pDevice, "fill", callback, [this](CSimJob& job) { Run(job); });
}

// Overwrites the free space once; the space is released again at the end of the pass, so the
// device's free bytes do not change.
void CSimFillData::Run(CSimJob& job)
{
    const uint64_t nTotal = m_pDevice->Profile().FreeBytes();
    const int nStepMs = m_pDevice->TimingMs("fillMs", 8000) / kSteps;
    uint64_t nDone = 0;
    for (int nStep = 1; nStep <= kSteps && nTotal > 0; ++nStep) {
        // An unplug struck here makes the Wait below return false, so the job ends as stopped.
        const CSimFault fault = job.StrikeAt(nStep * 100 / kSteps);
        if (fault.nAction == CSimFault::eFail) {
            job.Notify(fault.nCode != 0 ? fault.nCode : eNotifyTaskStopped, nDone, nTotal);
            return;
        }
        if (!job.Wait(nStepMs)) {
            job.Notify(eNotifyTaskStopped, nDone, nTotal);
            return;
        }
        // The last step adds the division's remainder: 1050 bytes give 988 at step 19 and 1040 +
        // 10 at step 20.
        nDone = nTotal / kSteps * static_cast<uint64_t>(nStep) + (nStep == kSteps ? nTotal % kSteps : 0);
        if (job.Notify(eNotifyTaskProgress, nDone, nTotal) == eStateStop)
            return;
    }
    // Catches a departure during the last notification, or when zero free bytes skipped the loop.
    if (!m_pDevice->IsPresent()) {
        job.Notify(eNotifyTaskStopped, nDone, nTotal);
        return;
    }
    job.Notify(eNotifyTaskSuccess, nTotal, nTotal);
}
