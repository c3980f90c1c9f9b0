#pragma once

// The Kik chats, their messages and the messages' attachments: a private-data source, under the
// rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CKikAttachment
{
    uint32_t nValue1 = 0;
    uint32_t nValue2 = 0;
    uint32_t nValue3 = 0;
    std::string strText1; // local copy of the file on the computer
    std::string strText2;
    std::string strText3; // origin, "Camera" or "Gallery"
    std::string strText4;
};

struct CKikMessage
{
    std::string strDate; // decimal seconds since 2001-01-01 00:00 UTC
    uint32_t nValue1 = 0;
    uint32_t nValue2 = 0;
    uint32_t nDirection = 0; // 2 sent by the owner
    std::string strText;
    std::string strText2;
    uint32_t nDeleted = 0;
    CKikAttachment* pAttachment = nullptr;
    std::string strText3;
    uint64_t nValue3 = 0;
};

// One chat.
class IKikSmsThread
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
    std::string strText5;

    virtual int GetCount() = 0;                  // 0
    virtual CKikMessage* GetItem(int index) = 0; // 1

protected:
    ~IKikSmsThread() = default;
};

class IKikSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;                                                  // 0
    virtual int ReservedSlot1() { return 0; }                                                           // 1
    virtual int GetCount() = 0;                                                                         // 2
    virtual int ReservedSlot3() { return 0; }                                                           // 3
    virtual IKikSmsThread* GetItem(int index) = 0;                                                      // 4
    virtual int ReservedSlot5() { return 0; }                                                           // 5
    virtual int ReservedSlot6() { return 0; }                                                           // 6
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                               // 7
    virtual ITask* EraseSelected(std::vector<IKikSmsThread*> chats, CCallBack* callback) = 0;           // 8
    virtual std::vector<CKikAttachment*>* GetAttachments() = 0;                                         // 9
    virtual ITask* EraseAttachments(std::vector<CKikAttachment*> attachments, CCallBack* callback) = 0; // 10
    // The deleted messages of the chosen chats only (of every chat when none is given).
    virtual ITask* EraseSelectedDeleted(std::vector<IKikSmsThread*> chats, CCallBack* callback) = 0; // 11

protected:
    ~IKikSource() = default;
};
