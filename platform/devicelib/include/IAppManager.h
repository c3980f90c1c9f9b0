#pragma once

#include "CScanAppInfo.h"

class CCallBack;
class ITask;

#include <string>

// The installed apps: Scan reports each app as 17 with its CScanAppInfo and ends with 14, also
// after a stop answer to a 17, or with 2 (or another failure code) when it fails. While the
// device is locked it asks with 20: answered 0 it asks again a while later, 256 goes on once the
// device is unlocked (and asks again while it is still locked), 512 ends the scan with 2 and -1
// ends it with 14.
class IAppManager
{
public:
    // The scan job.
    virtual ITask* Scan(CCallBack* callback) = 0;
    // Where a scan leaves each app's icon, as "<folder><app name>.png" (folder ends with "/",
    // UTF-8); empty: no icons. Takes effect for the scans created after it.
    virtual void SetIconFolder(const std::string& folder) = 0;
    // The job removing the app whose strAppID the record gives: 14 with the removed app's record
    // as data, or 2 (or another failure code) when the device has no such app or cannot remove it;
    // null for a null record.
    virtual ITask* Uninstall(CCallBack* callback, CScanAppInfo* app) = 0;

protected:
    ~IAppManager() = default;
};
