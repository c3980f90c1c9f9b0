#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "CSimDeviceControl.h"
#include "ITask.h"

class CCallBack;
class CSimDevice;

// One job handed to the application. Run() works on the caller's thread and reports through the
// job's callback; every notification and its answer go to the job log. Jobs belong to the
// library and live as long as the process.
class CSimJob : public ITask
{
public:
    using Body = std::function<void(CSimJob&)>;

    // Logs the creation; the device's faults may refuse the job, then Create gives null.
    static CSimJob* Create(CSimDevice* pDevice, const std::string& strName, CCallBack* pCallback, Body body);

    int Run() override;

    // Sends one notification and answers what the application answered. While the device is
    // away, its removal report goes out first.
    int Notify(int nType, uint64_t nParam1 = 0, uint64_t nParam2 = 0, void* pData = nullptr);

    // Waits the scaled time; false when the device left meanwhile.
    bool Wait(int nMs);

    // The fault that strikes this job at the given progress, consumed: an unplug or a lock has
    // happened when this returns; eFail is the job's to report. nAction is CSimDevice::kNoFault
    // when nothing strikes.
    CSimFault StrikeAt(int nPercent);

    CSimDevice* Device() const { return m_pDevice; }
    const std::string& Name() const { return m_strName; }

private:
    CSimJob(CSimDevice* pDevice, const std::string& strName, CCallBack* pCallback, Body body);
    ~CSimJob() = default;

    CSimDevice* m_pDevice;
    std::string m_strName;
    CCallBack* m_pCallback;
    Body m_body;
    uint64_t m_nJobId;
    std::atomic<bool> m_bRan{false};
};
