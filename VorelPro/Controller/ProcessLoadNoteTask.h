#pragma once

#include "PrivateDataLoader.h"

// Reads the notes, cut into their text and attachment parts, and the note attachments. Built on the posting
// (GUI) thread, run on the controller worker.
class CProcessLoadNoteTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadNoteTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;
};
