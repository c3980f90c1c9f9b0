/*
 * Lets a caller load the bookmarks with one job, walk them by index and erase those the device
 * keeps as deleted; it has no call for erasing chosen ones.
 */
#pragma once

// The browser's bookmarks: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>

class CCallBack;
class ITask;

struct CBookmark
{
    std::string strTitle;
    std::string strURL;
    uint32_t nDeleted = 0;
};

class IBookmarkSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;    // 0
    // Holds its position in the call table so that GetCount stays at slot 2.
    virtual int ReservedSlot1() { return 0; }             // 1
    virtual int GetCount() = 0;                           // 2
    virtual CBookmark* GetItem(int index) = 0;            // 3
    virtual int ReservedSlot4() { return 0; }             // 4
    virtual int ReservedSlot5() { return 0; }             // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0; // 6

protected:
    ~IBookmarkSource() = default;
};
