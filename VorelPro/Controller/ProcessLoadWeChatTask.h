#pragma once

#include "PrivateDataLoader.h"

// Reads the WeChat accounts with the chats and messages that match the erase type, and each account's
// attachment messages. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadWeChatTask : public CPrivateDataLoader
{
public:
    CProcessLoadWeChatTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
    void ProcessTask() override;

private:
    // Messages of this deleted state are kept.
    bool WantsDeleted() const { return m_nEraseType == eEraseDeletedRecords; }

    ERASE_TYPE m_nEraseType;
};
