#pragma once

// The WhatsApp chats, their messages and the messages' attachments: a private-data source, under
// the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CWhatsAppAttachment
{
    std::string strText1; // media kind ("image", "video", "audio", "document")
    uint32_t nValue = 0;  // non-zero for a usable attachment
    uint64_t nSize = 0;   // bytes
    std::string strText2; // file name
    std::string strText3; // local copy of the file on the computer
    std::string strText4; // thumbnail file
    std::string strText5; // MIME type
    std::string strDate;  // decimal seconds since 2001-01-01 00:00 UTC
};

struct CWhatsAppMessage
{
    std::string strDate; // decimal seconds since 2001-01-01 00:00 UTC
    uint32_t nIsSend = 0;
    uint32_t nValue = 0;
    uint32_t nMsgType = 0;
    std::string strText;
    std::string strMediaPath;
    uint32_t nDeleted = 0;
    CWhatsAppAttachment* pAttachment = nullptr;
    uint32_t nDate = 0; // the same date as a number
};

// One chat.
class IWhatsAppSmsThread
{
public:
    std::string strName;
    std::string strSubName;
    uint32_t nFlag = 0; // group chat

    virtual int GetCount() = 0;                       // 0
    virtual CWhatsAppMessage* GetItem(int index) = 0; // 1

protected:
    ~IWhatsAppSmsThread() = default;
};

class IWhatsAppSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;                                             // 0
    virtual int ReservedSlot1() { return 0; }                                                      // 1
    virtual int ReservedSlot2() { return 0; }                                                      // 2
    virtual int GetCount() = 0;                                                                    // 3
    virtual IWhatsAppSmsThread* GetItem(int index) = 0;                                            // 4
    virtual int ReservedSlot5() { return 0; }                                                      // 5
    virtual int ReservedSlot6() { return 0; }                                                      // 6
    virtual int ReservedSlot7() { return 0; }                                                      // 7
    virtual int ReservedSlot8() { return 0; }                                                      // 8
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                          // 9
    virtual ITask* EraseSelected(std::vector<IWhatsAppSmsThread*> chats, CCallBack* callback) = 0; // 10
    virtual std::vector<CWhatsAppAttachment*>* GetAttachments() = 0;                               // 11
    virtual ITask* EraseAttachments(std::vector<CWhatsAppAttachment*> attachments,
                                    CCallBack* callback) = 0; // 12
    // The deleted messages of the chosen chats only (of every chat when none is given).
    virtual ITask* EraseSelectedDeleted(std::vector<IWhatsAppSmsThread*> chats,
                                        CCallBack* callback) = 0; // 13

protected:
    ~IWhatsAppSource() = default;
};
