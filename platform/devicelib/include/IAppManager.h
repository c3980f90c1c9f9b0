#pragma once

#include "CScanAppInfo.h"

class CCallBack;
class ITask;

#include <string>

// The installed apps: Scan reports each app as 17 with its CScanAppInfo.
class IAppManager
{
public:
    // The scan job (the library's, never released); it reports on the thread that runs it.
    virtual ITask* Scan(CCallBack* callback) = 0;
    // Where a scan leaves each app's icon, as "<folder><app name>.png" (folder ends with "/",
    // UTF-8); empty: no icons. Takes effect for the scans created after it.
    virtual void SetIconFolder(const std::string& folder) = 0;
    // The job removing one app a scan reported (the app record stays the library's).
    virtual ITask* Uninstall(CCallBack* callback, CScanAppInfo* app) = 0;

protected:
    ~IAppManager() = default;
};
