/*
 * Declares one visited-page record and the abstract source that lists and erases such records.
 * Reading is synchronous through GetCount and GetItem, while loading and both kinds of erase come
 * back as an ITask that does its work only when run, so a load has to run before the list reflects
 * the device.
 */
#pragma once

// The browser's history: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CSarfarHistory
{
    std::string strTitle;
    std::string strURL;
    uint32_t nDeleted = 0;
};

class ISafariHistorySource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                         // 0
    virtual int ReservedSlot1() { return 0; }                                                    // 1
    virtual int GetCount() = 0;                                                                  // 2
    virtual CSarfarHistory* GetItem(int index) = 0;                                              // 3
    virtual int ReservedSlot4() { return 0; }                                                    // 4
    virtual int ReservedSlot5() { return 0; }                                                    // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                        // 6
    virtual ITask* EraseSelected(std::vector<CSarfarHistory*> entries, CCallBack* callback) = 0; // 7

protected:
    // Protected and non-virtual: code holding only the interface pointer cannot delete the source.
    ~ISafariHistorySource() = default;
};
