/*
 * Turns static calls into calls on the device manager, the runtime and the side-by-side settings,
 * converting between std::string and QString on the way. Both plug calls load a profile and move
 * it into the manager, which yields the handle that later calls take. Those calls look the handle
 * up first, so an unknown one gives false, an empty string or no effect. No state is kept here; it
 * lives in the classes called.
 */
#include "CSimDeviceControl.h"

#include <limits>

#include "CSimDevice.h"
#include "CSimDeviceFolder.h"
#include "CSimDeviceManager.h"
#include "CSimProfile.h"
#include "CSimRuntime.h"
#include "CSimSideBySide.h"

namespace
{
// Callers must test the result for null, which stands for a handle the manager does not know.
CSimDevice* Known(IBaseDevice* pDevice)
{
    return CSimDeviceManager::Instance().FromHandle(pDevice);
}

// Handed over whole: the device numbers the records where they lie.
IBaseDevice* PlugProfile(CSimProfile profile, const QString& strPath, std::string* pError)
{
    QString error;
    CSimDevice* pDevice = CSimDeviceManager::Instance().Plug(std::move(profile), strPath, &error);
    // pError is written only on failure, so after a successful plug the caller's string keeps its
    // old text.
    if (!pDevice && pError)
        *pError = error.toStdString();
    return pDevice;
}
} // namespace

void CSimDeviceControl::SetFolderWatching(bool bOn)
{
    CSimDeviceManager::Instance().SetFolderWatching(bOn);
}

std::string CSimDeviceControl::DeviceFolder()
{
    return CSimDeviceFolder::Path().toStdString();
}

void CSimDeviceControl::SetTimeScale(double dScale)
{
    CSimRuntime::SetTimeScale(dScale);
}

double CSimDeviceControl::TimeScale()
{
    return CSimRuntime::TimeScale();
}

void CSimDeviceControl::SetSideBySideScale(double dScale)
{
    CSimSideBySide::SetRunScale(dScale);
}

IBaseDevice* CSimDeviceControl::PlugFile(const std::string& strPath, std::string* pError)
{
    CSimProfile profile;
    QString error;
    const QString path = QString::fromStdString(strPath);
    // A load failure returns before the manager is involved, so no device is plugged and the
    // reason comes from the profile reader.
    if (!profile.LoadFile(path, &error)) {
        if (pError)
            *pError = error.toStdString();
        return nullptr;
    }
    return PlugProfile(std::move(profile), path, pError);
}

IBaseDevice* CSimDeviceControl::PlugJson(const std::string& strJson, std::string* pError)
{
    CSimProfile profile;
    QString error;
    // Read where it lies: a large profile is not copied first.
    const bool bFits = strJson.size() <= size_t(std::numeric_limits<int>::max());
    // The byte array takes an int length, so a text longer than int can hold is refused before the
    // cast below could change its size.
    if (!bFits)
        error = "profile is too large";
    // The short circuit keeps LoadJson from seeing an oversized text and leaves the message set
    // above in place. The byte array only borrows the bytes of strJson.
    if (!bFits || !profile.LoadJson(QByteArray::fromRawData(strJson.data(), static_cast<int>(strJson.size())),
                                    &error)) {
        if (pError)
            *pError = error.toStdString();
        return nullptr;
    }
    // No path goes along, as there is no file to save changes to.
    return PlugProfile(std::move(profile), QString(), pError);
}

bool CSimDeviceControl::Unplug(IBaseDevice* pDevice)
{
    CSimDevice* pKnown = Known(pDevice);
    return pKnown && CSimDeviceManager::Instance().Unplug(pKnown);
}

bool CSimDeviceControl::IsPlugged(IBaseDevice* pDevice)
{
    CSimDevice* pKnown = Known(pDevice);
    // A handle can stay known after its device has left, so being known is not enough.
    return pKnown && pKnown->IsPresent();
}

IBaseDevice* CSimDeviceControl::FindDevice(const std::string& strDeviceKey)
{
    return CSimDeviceManager::Instance().Find(QString::fromStdString(strDeviceKey));
}

bool CSimDeviceControl::SetState(IBaseDevice* pDevice, const std::string& strAssignment, std::string* pError)
{
    CSimDevice* pKnown = Known(pDevice);
    if (!pKnown) {
        if (pError)
            *pError = "unknown device";
        return false;
    }
    return pKnown->ApplyAssignment(strAssignment, pError);
}

void CSimDeviceControl::InjectFault(IBaseDevice* pDevice, const CSimFault& fault)
{
    // A fault for an unknown handle is dropped silently, whereas SetState reports one through its
    // result and pError.
    if (CSimDevice* pKnown = Known(pDevice))
        pKnown->InjectFault(fault);
}

void CSimDeviceControl::ClearFaults(IBaseDevice* pDevice)
{
    if (CSimDevice* pKnown = Known(pDevice))
        pKnown->ClearFaults();
}

std::string CSimDeviceControl::Snapshot(IBaseDevice* pDevice)
{
    CSimDevice* pKnown = Known(pDevice);
    // Empty text means the handle is unknown; a device that has left but is still known yields its
    // profile.
    return pKnown ? pKnown->Profile().ToJson().toStdString() : std::string();
}

std::vector<CSimLogEntry> CSimDeviceControl::JobLog()
{
    // The caller gets its own vector, which later jobs and ClearJobLog leave unchanged.
    return CSimRuntime::LogCopy();
}

void CSimDeviceControl::ClearJobLog()
{
    CSimRuntime::ClearLog();
}

void CSimDeviceControl::HoldJobs(const std::string& strJob, bool bHold)
{
    CSimRuntime::HoldJobs(strJob, bHold);
}

bool CSimDeviceControl::WaitForHotPlugIdle(int nTimeoutMs)
{
    return CSimDeviceManager::Instance().WaitUntilIdle(nTimeoutMs);
}

bool CSimDeviceControl::WaitForFolderLooks(int nLooks, int nTimeoutMs)
{
    return CSimDeviceManager::Instance().WaitFolderLooks(nLooks, nTimeoutMs);
}

void CSimDeviceControl::HoldHotPlugReports(bool bHold)
{
    CSimDeviceManager::Instance().HoldReports(bHold);
}
