#pragma once

// The text messages (conversations, their messages and the messages' attachments): a private-data
// source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

// One file of a message attachment.
struct AttachDetailModel
{
    std::string strFileName;
    uint64_t nSize = 0;
    std::string strFilePath;   // local copy of the file on the computer
    std::string strDetailText; // MIME type
};

// One message attachment.
struct SMSAttachment
{
    std::vector<AttachDetailModel*> vFiles;
    uint32_t nDate = 0;  // seconds since 2001-01-01 00:00 UTC
    std::string strText; // transfer name
};

// One text message. Slots without a name are not used by the application.
class ISmsMessage
{
public:
    std::vector<SMSAttachment*> vAttachments;

    virtual int ReservedSlot0() { return 0; }
    virtual int ReservedSlot1() { return 0; }
    virtual int ReservedSlot2() { return 0; }
    virtual int ReservedSlot3() { return 0; }
    virtual int ReservedSlot4() { return 0; }
    virtual int ReservedSlot5() { return 0; }
    virtual uint64_t GetDate() = 0; // 6: seconds since 2001-01-01 00:00 UTC
    virtual int IsSend() = 0;       // 7: non-zero when the owner sent it
    virtual int ReservedSlot8() { return 0; }
    virtual std::string GetText() = 0; // 9: UTF-8; U+FFFC marks an attachment
    virtual int IsDeleted() = 0;       // 10

protected:
    ~ISmsMessage() = default;
};

// One conversation.
class ISmsThread
{
public:
    virtual int GetCount() = 0;                  // 0: messages
    virtual ISmsMessage* GetItem(int index) = 0; // 1
    virtual std::string GetRecipients() = 0;     // 2: numbers separated by ","

protected:
    ~ISmsThread() = default;
};

class ISmsSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;                                                 // 0
    virtual int ReservedSlot1() { return 0; }                                                          // 1
    virtual int GetCount() = 0;                                                                        // 2
    virtual int ReservedSlot3() { return 0; }                                                          // 3
    virtual ISmsThread* GetItem(int index) = 0;                                                        // 4
    virtual int ReservedSlot5() { return 0; }                                                          // 5
    virtual int ReservedSlot6() { return 0; }                                                          // 6
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                              // 7
    virtual ITask* EraseSelected(std::vector<ISmsThread*> threads, CCallBack* callback) = 0;           // 8
    virtual std::vector<SMSAttachment*>* GetAttachments() = 0;                                         // 9
    virtual ITask* EraseAttachments(std::vector<SMSAttachment*> attachments, CCallBack* callback) = 0; // 10

protected:
    ~ISmsSource() = default;
};
