#pragma once

// The WeChat accounts, each with its chats and their messages: a private-data source, under the
// rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

// One part of an app message (a shared link, a file card, ...).
struct IWeChatXmlMsgItem
{
    std::string strTitle;
    int32_t nType = 0;
    std::string strText1;
    std::string strText2;
    std::string strText3;
};

// One message.
struct CWechatMessage
{
    int32_t nDirection = 0; // 0 sent by the account's owner, 1 received
    int32_t nMsgType = 0;   // 1 text, 3 picture, 34 voice, 43 video, 49 app, 62 short video, 100049 document
    uint64_t nDate = 0;     // seconds since 2001-01-01 00:00 UTC
    std::string strContent; // text of a text message
    std::string strExtra1;
    int32_t nDeleted = 0;
    std::string strMediaPath;  // local copy of a picture, video or voice file
    std::string strMediaExtra; // thumbnail file
    // Chosen for erase: the device's own value until the application writes it, which it may do
    // while no WeChat job runs; loads keep what it wrote.
    int32_t nSelected = 1;
    std::string strExtra2;
    std::string strExtra3;
    std::string strEmojiPath;
    std::string strEmojiUrl;
    std::vector<IWeChatXmlMsgItem*> vXmlItems;
    std::string strFileName; // videos and documents
};

// One chat of an account.
class IWechatThread
{
public:
    std::string strChatID;
    int32_t nChatFlag = 0;
    std::string strDisplayName;
    std::string strUserName;
    std::string strExtraText;
    std::string strHeadImgUrl;
    std::string strHeadImgPath;

    virtual int GetCount() = 0;                     // 0: messages
    virtual CWechatMessage* GetItem(int index) = 0; // 1

protected:
    ~IWechatThread() = default;
};

// One account. Its load and erase jobs are jobs of the WeChat kind: each may rewrite every WeChat
// record, and its erases change this account's chats only. EraseSelected erases the messages of
// the given chats whose nSelected is not 0, and chats it leaves without messages.
// EraseAttachments takes message keys: CWechatMessage objects carried as IWechat pointers; the
// library only compares them with its live messages and never reads through one it does not own.
class IWechat
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0;                                        // 0
    virtual int ReservedSlot1() { return 0; }                                                 // 1
    virtual int GetCount() = 0;                                                               // 2: chats
    virtual int ReservedSlot3() { return 0; }                                                 // 3
    virtual IWechatThread* GetItem(int index) = 0;                                            // 4
    virtual int ReservedSlot5() { return 0; }                                                 // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                     // 6
    virtual ITask* EraseSelected(std::vector<IWechatThread*> chats, CCallBack* callback) = 0; // 7
    virtual ITask* EraseAttachments(std::vector<IWechat*> messages, CCallBack* callback) = 0; // 8

protected:
    ~IWechat() = default;
};

class IWechatSource
{
public:
    virtual ITask* CreateLoadTask(void* reserved) = 0; // 0
    virtual int ReservedSlot1() { return 0; }          // 1
    virtual int GetCount() = 0;                        // 2: accounts
    virtual IWechat* GetItem(int index) = 0;           // 3

protected:
    ~IWechatSource() = default;
};
