#pragma once

// The LINE chats and their messages: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CLineMessage
{
    int64_t nDate = 0;       // seconds since 2001-01-01 00:00 UTC
    uint32_t nDirection = 0; // 0 sent by the owner
    uint32_t nValue = 0;
    uint32_t nMsgType = 0; // 0 text, 1 image, 2 video, 3 voice, 13 contact
    std::string strText;
    uint32_t nDeleted = 0;
    std::string strMediaPath;
};

// One chat.
class ILineSmsThread
{
public:
    uint64_t nValue1 = 0;
    std::string strName;
    uint64_t nValue2 = 0;
    std::string strDisplayName;
    std::string strText2;
    std::string strText3;
    std::string strText4;
    uint64_t nValue3 = 0;

    virtual int GetCount() = 0;                   // 0
    virtual CLineMessage* GetItem(int index) = 0; // 1

protected:
    ~ILineSmsThread() = default;
};

class ILineSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;                                         // 0
    virtual int ReservedSlot1() { return 0; }                                                  // 1
    virtual int GetCount() = 0;                                                                // 2
    virtual int ReservedSlot3() { return 0; }                                                  // 3
    virtual ILineSmsThread* GetItem(int index) = 0;                                            // 4
    virtual int ReservedSlot5() { return 0; }                                                  // 5
    virtual int ReservedSlot6() { return 0; }                                                  // 6
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                      // 7
    virtual ITask* EraseSelected(std::vector<ILineSmsThread*> chats, CCallBack* callback) = 0; // 8
    // The deleted messages of the chosen chats only (of every chat when none is given).
    virtual ITask* EraseSelectedDeleted(std::vector<ILineSmsThread*> chats, CCallBack* callback) = 0; // 9

protected:
    ~ILineSource() = default;
};
