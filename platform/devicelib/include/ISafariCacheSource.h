#pragma once

// The browser's cache, one group of cached resources per site: a private-data source, under the
// rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

// One cached resource of a site.
struct ResourceDataModel
{
    uint32_t nSize = 0; // bytes
    std::wstring strName;
};

// The cache of one site.
struct CacheGroupsModel
{
    uint32_t nInfo1 = 0;
    uint32_t nInfo2 = 0;
    uint32_t nSize = 0; // bytes
    std::string strName;
    std::vector<ResourceDataModel*> vItems;
};

class ISafariCacheSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                          // 0
    virtual int ReservedSlot1() { return 0; }                                                     // 1
    virtual int GetCount() = 0;                                                                   // 2
    virtual CacheGroupsModel* GetItem(int index) = 0;                                             // 3
    virtual int ReservedSlot4() { return 0; }                                                     // 4
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                         // 5
    virtual ITask* EraseSelected(std::vector<CacheGroupsModel*> groups, CCallBack* callback) = 0; // 6

protected:
    ~ISafariCacheSource() = default;
};
