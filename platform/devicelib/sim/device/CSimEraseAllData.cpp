#include "CSimEraseAllData.h"

#include <string>

#include "CSimDevice.h"
#include "CSimJob.h"
#include "CallBackType.h"

namespace
{
constexpr int kSteps = 4;
// The done code of each step, in step order.
const int kDoneCodes[] = {eNotifyEraseStep1Done, eNotifyEraseStep2Done, eNotifyEraseStep3Done,
                          eNotifyEraseStep4Done};
} // namespace

ITask* CSimEraseAllData::EraseStep1(CCallBack* callback)
{
    return MakeStep(1, callback);
}

ITask* CSimEraseAllData::EraseStep2(CCallBack* callback)
{
    return MakeStep(2, callback);
}

ITask* CSimEraseAllData::EraseStep3(CCallBack* callback)
{
    return MakeStep(3, callback);
}

ITask* CSimEraseAllData::EraseStep4(CCallBack* callback)
{
    return MakeStep(4, callback);
}

ITask* CSimEraseAllData::MakeStep(int nStep, CCallBack* callback)
{
    return CSimJob::Create(m_pDevice, "erase" + std::to_string(nStep), callback,
                           [this, nStep](CSimJob& job) { Run(job, nStep); });
}

// Each step reports its progress and its done code; the last one wipes the device's data.
void CSimEraseAllData::Run(CSimJob& job, int nStep)
{
    const int nStepMs = m_pDevice->TimingMs("eraseStepMs", 2000) / kSteps;
    for (int nPart = 0; nPart <= kSteps; ++nPart) {
        const int nPercent = nPart * 100 / kSteps;
        const CSimFault fault = job.StrikeAt(nPercent);
        if (fault.nAction == CSimFault::eFail) {
            job.Notify(fault.nCode != 0 ? fault.nCode : eNotifyTaskStopped, static_cast<uint64_t>(nPercent),
                       100);
            return;
        }
        if ((nPart > 0 && !job.Wait(nStepMs)) || !m_pDevice->IsPresent()) {
            job.Notify(eNotifyTaskStopped, static_cast<uint64_t>(nPercent), 100);
            return;
        }
        if (job.Notify(eNotifyTaskProgress, static_cast<uint64_t>(nPercent), 100) == eStateStop)
            return;
    }
    // A wipe that cannot be saved did not happen: the device keeps its data.
    if (nStep == 4 && !m_pDevice->ModifyProfile([](CSimProfile& profile) { profile.Wipe(); })) {
        job.Notify(eNotifyTaskStopped, 100, 100);
        return;
    }
    job.Notify(kDoneCodes[nStep - 1]);
}
