#pragma once

#include "PrivateDataLoader.h"

// Reads the LINE chats whose messages match the erase type. Built on the posting (GUI) thread, run on the
// controller worker.
class CProcessLoadLineTask : public CPrivateDataLoader
{
public:
    CProcessLoadLineTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
    void ProcessTask() override;

private:
    // Messages of this deleted state are kept.
    bool WantsDeleted() const { return m_nEraseType == eEraseDeletedRecords; }

    ERASE_TYPE m_nEraseType;
};
