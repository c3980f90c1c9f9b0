#pragma once

#include "PrivateDataLoader.h"

// Reads the WhatsApp chats whose messages match the erase type, and the WhatsApp attachments. Built on the
// posting (GUI) thread, run on the controller worker.
class CProcessLoadWhatsAppTask : public CPrivateDataLoader
{
public:
    CProcessLoadWhatsAppTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
    void ProcessTask() override;

private:
    // Messages of this deleted state are kept.
    bool WantsDeleted() const { return m_nEraseType == eEraseDeletedRecords; }

    ERASE_TYPE m_nEraseType;
};
