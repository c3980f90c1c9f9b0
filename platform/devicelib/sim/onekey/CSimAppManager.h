#pragma once

#include <mutex>
#include <string>

#include "IAppManager.h"

class CSimDevice;
class CSimJob;

// The device's installed apps ("apps" of the profile). Scan reports each app as 17 and ends with
// 14; while the device is locked it repeats 20 until it is answered 256 with the device unlocked
// (256 while still locked asks again), 512 (the scan ends with 2) or -1 (it ends with 14).
// Uninstall removes the app the record names, checked against the live apps, gives its space
// back and ends with 14 carrying the removed app, or with 2 and no record. A scan draws each
// app's icon (a tile coloured after its name) into the icon folder, when one is set. Lives with its
// device; jobs run on the caller's thread.
class CSimAppManager : public IAppManager
{
public:
    explicit CSimAppManager(CSimDevice* pDevice) : m_pDevice(pDevice) {}

    ITask* Scan(CCallBack* callback) override;
    ITask* Uninstall(CCallBack* callback, CScanAppInfo* app) override;
    void SetIconFolder(const std::string& folder) override;

    // The component is named after the profile array it keeps: its job names start with it and a
    // missing-component fault names it.
    static const char* ComponentName();

private:
    enum LockOutcome
    {
        eGoOn,
        eEnded // the job has sent its last notification
    };

    void RunScan(CSimJob& job, const std::string& strIconFolder);
    LockOutcome WaitForUnlock(CSimJob& job);
    void RunUninstall(CSimJob& job, const std::string& strAppID);

    CSimDevice* m_pDevice;
    std::mutex m_mutex; // m_strIconFolder
    std::string m_strIconFolder;
};
