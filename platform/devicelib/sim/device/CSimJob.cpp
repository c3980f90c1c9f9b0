#include "CSimJob.h"

#include "CCallBack.h"
#include "CSimDevice.h"
#include "CSimDeviceManager.h"
#include "CSimRuntime.h"

namespace
{
constexpr int kRemovalReportMs = 2000;
}

CSimJob* CSimJob::Create(CSimDevice* pDevice, const std::string& strName, CCallBack* pCallback, Body body)
{
    CSimLogEntry entry;
    entry.strJob = strName;
    entry.strDeviceKey = pDevice->Key();
    if (!pCallback || pDevice->TakeJobRefusal(strName)) {
        entry.nKind = CSimLogEntry::eJobRefused;
        CSimRuntime::Log(entry);
        return nullptr;
    }
    CSimJob* pJob = new CSimJob(pDevice, strName, pCallback, std::move(body));
    entry.nKind = CSimLogEntry::eJobCreated;
    entry.nJobId = pJob->m_nJobId;
    CSimRuntime::Log(entry);
    pDevice->KeepJob(pJob);
    return pJob;
}

CSimJob::CSimJob(CSimDevice* pDevice, const std::string& strName, CCallBack* pCallback, Body body)
    : m_pDevice(pDevice), m_strName(strName), m_pCallback(pCallback), m_body(std::move(body)),
      m_nJobId(CSimRuntime::NextJobId())
{
}

int CSimJob::Run()
{
    // A job works once; its callback may be gone after its last notification.
    if (m_bRan.exchange(true))
        return -1;
    CSimLogEntry entry;
    entry.nKind = CSimLogEntry::eJobStarted;
    entry.nJobId = m_nJobId;
    entry.strJob = m_strName;
    entry.strDeviceKey = m_pDevice->Key();
    uint64_t nRelease = 0;
    if (CSimRuntime::LogStart(entry, nRelease)) {
        CSimDevice* pDevice = m_pDevice;
        CSimRuntime::WaitUntil([this, pDevice, nRelease] {
            return CSimRuntime::IsReleased(m_strName, nRelease) || !pDevice->IsPresent();
        });
    }
    m_body(*this);
    // The job stays for the process; what its body holds (the ids of an erase) goes now.
    Body().swap(m_body);
    return 0;
}

int CSimJob::Notify(int nType, uint64_t nParam1, uint64_t nParam2, void* pData)
{
    // A device that has left is reported gone before any of its jobs tells of the loss, so the
    // application knows why a job ended.
    if (!m_pDevice->IsPresent())
        CSimDeviceManager::Instance().WaitRemovalReported(m_pDevice, kRemovalReportMs);
    const int nAnswer = m_pCallback->OnStateChange(static_cast<CallBackType>(nType), nParam1, nParam2, pData);
    CSimLogEntry entry;
    entry.nKind = CSimLogEntry::eNotified;
    entry.nJobId = m_nJobId;
    entry.strJob = m_strName;
    entry.strDeviceKey = m_pDevice->Key();
    entry.nType = nType;
    entry.nParam1 = nParam1;
    entry.nParam2 = nParam2;
    entry.nAnswer = nAnswer;
    CSimRuntime::Log(entry);
    return nAnswer;
}

bool CSimJob::Wait(int nMs)
{
    CSimDevice* pDevice = m_pDevice;
    return CSimRuntime::Wait(nMs, [pDevice] { return !pDevice->IsPresent(); }) && pDevice->IsPresent();
}

CSimFault CSimJob::StrikeAt(int nPercent)
{
    const CSimFault fault = m_pDevice->TakeFault(m_strName, nPercent);
    if (fault.nAction == CSimFault::eUnplug)
        CSimDeviceManager::Instance().Unplug(m_pDevice);
    else if (fault.nAction == CSimFault::eLock)
        m_pDevice->ApplyAssignment("locked=true", nullptr);
    return fault;
}
