#pragma once

#include "PrivateDataLoader.h"

// Reads the Viber chats whose messages match the erase type. Built on the posting (GUI) thread, run on the
// controller worker.
class CProcessLoadViberTask : public CPrivateDataLoader
{
public:
    CProcessLoadViberTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
    void ProcessTask() override;

private:
    // Messages of this deleted state are kept.
    bool WantsDeleted() const { return m_nEraseType == eEraseDeletedRecords; }

    ERASE_TYPE m_nEraseType;
};
