/*
 * Declares the chat and message records and the abstract source that hands them out in two levels:
 * the source indexes chats, and each chat indexes its own messages. Loading and erasing are ITask
 * objects that the caller must run, so the lists are worth reading after a load task has run.
 */
#pragma once

// The Viber chats and their messages: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CViberMessage
{
    uint32_t nValue1 = 0;
    uint32_t nValue2 = 0;
    // A number kept as text: convert it before comparing or sorting, since "99" sorts after "100"
    // as a string.
    std::string strDate; // decimal seconds since 2001-01-01 00:00 UTC
    std::string strText2;
    std::string strText3;
    std::string strDirection; // "received" for an incoming message
    std::string strText4;
    std::string strText; // the message text
    uint32_t nDeleted = 0;
    uint32_t nValue3 = 0;
    std::string strText5;
};

// One chat.
class IViberSmsThread
{
public:
    // A chat's own data sits in plain fields, while its messages are reached through the virtual
    // calls below.
    std::string strName;
    uint64_t nValue = 0;
    std::string strDisplayName;
    std::string strText2;
    std::string strText3;

    virtual int GetCount() = 0;                    // 0
    virtual CViberMessage* GetItem(int index) = 0; // 1

protected:
    ~IViberSmsThread() = default;
};

class IViberSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;                                                 // 0
    virtual int ReservedSlot1() { return 0; }                                                          // 1
    virtual int GetCount() = 0;                                                                        // 2
    virtual int ReservedSlot3() { return 0; }                                                          // 3
    virtual IViberSmsThread* GetItem(int index) = 0;                                                   // 4
    virtual int ReservedSlot5() { return 0; }                                                          // 5
    virtual int ReservedSlot6() { return 0; }                                                          // 6
    // The list is passed by value, but its pointers still name the source's own chats, so pass
    // pointers obtained from GetItem.
    virtual ITask* EraseSelectedDeleted(std::vector<IViberSmsThread*> chats, CCallBack* callback) = 0; // 7
    virtual ITask* EraseSelected(std::vector<IViberSmsThread*> chats, CCallBack* callback) = 0;        // 8

protected:
    ~IViberSource() = default;
};
