#pragma once

#include "PrivateDataLoader.h"

// Reads the voice memos. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadVoiceMemosTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadVoiceMemosTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
