#include "CSimRestoreData.h"

#include "CSimDevice.h"
#include "CSimDeviceManager.h"
#include "CSimJob.h"
#include "CallBackType.h"

namespace
{
constexpr int kSteps = 20;
}

ITask* CSimRestoreData::Restore(int restoreType, CCallBack* callback)
{
    // Both restore kinds end the same way here: the device takes its data back and restarts.
    static_cast<void>(restoreType);
    return CSimJob::Create(m_pDevice, "restore", callback, [this](CSimJob& job) { Run(job); });
}

void CSimRestoreData::Run(CSimJob& job)
{
    const int nStepMs = m_pDevice->TimingMs("restoreMs", 4000) / kSteps;
    for (int nStep = 0; nStep <= kSteps; ++nStep) {
        const int nPercent = nStep * 100 / kSteps;
        const CSimFault fault = job.StrikeAt(nPercent);
        if (fault.nAction == CSimFault::eFail) {
            job.Notify(eNotifyRestoreFailed, static_cast<uint64_t>(static_cast<int64_t>(fault.nCode)));
            return;
        }
        if ((nStep > 0 && !job.Wait(nStepMs)) || !m_pDevice->IsPresent()) {
            job.Notify(eNotifyRestoreFailed, static_cast<uint64_t>(eErrUnknown));
            return;
        }
        if (job.Notify(eNotifyRestoreProgress, static_cast<uint64_t>(nPercent)) == eStateStop)
            return;
    }
    if (job.Notify(eNotifyRestoreSuccess) == eStateStop)
        return;
    CSimDeviceManager::Instance().Restart(m_pDevice);
}
