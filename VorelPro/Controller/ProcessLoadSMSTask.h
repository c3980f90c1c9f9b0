#pragma once

#include "PrivateDataLoader.h"

// Reads the conversations and the message attachments. Built on the posting (GUI) thread, run on the
// controller worker.
class CProcessLoadSMSTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadSMSTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
