#pragma once

#include "PrivateDataLoader.h"

// Reads the Kik chats whose messages match the erase type, and the Kik attachments. Built on the posting
// (GUI) thread, run on the controller worker.
class CProcessLoadKikTask : public CPrivateDataLoader
{
public:
    CProcessLoadKikTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
    void ProcessTask() override;

private:
    // Messages of this deleted state are kept.
    bool WantsDeleted() const { return m_nEraseType == eEraseDeletedRecords; }

    ERASE_TYPE m_nEraseType;
};
