#pragma once

#include "CScanAppInfo.h"

class CCallBack;
class ITask;

// The installed apps: Scan reports each app as 17 with its CScanAppInfo.
class IAppManager
{
public:
    virtual ITask* Scan(CCallBack* callback) = 0;
    virtual ITask* Uninstall(CCallBack* callback, CScanAppInfo* app) = 0;

protected:
    ~IAppManager() = default;
};
