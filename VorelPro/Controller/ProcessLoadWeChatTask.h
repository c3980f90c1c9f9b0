#pragma once

#include "PrivateDataLoader.h"

class IWechat;
class IWechatThread;

// Reads the WeChat accounts with the chats and messages that match the erase type, and each account's
// attachment messages. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadWeChatTask : public CPrivateDataLoader
{
public:
    CProcessLoadWeChatTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
    void ProcessTask() override;

private:
    // One account's chats while they are read: kept, emptied, and its attachment messages.
    struct CAccountLists;

    // The account step: its load job and its chats, with a cancel point at every chat; false
    // once a cancel came.
    bool LoadAccount(int index, IWechat* device);
    // The chat step: the chat's messages of the wanted deleted state, no cancel point inside.
    void LoadChat(IWechatThread* thread, CAccountLists& lists) const;

    // Messages of this deleted state are kept.
    bool WantsDeleted() const { return m_nEraseType == eEraseDeletedRecords; }

    ERASE_TYPE m_nEraseType;
};
