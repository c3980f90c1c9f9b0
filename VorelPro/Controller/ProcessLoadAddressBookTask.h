#pragma once

#include "PrivateDataLoader.h"

// Reads the device's contacts into the store's address book, once per analysis; run inline by the message and
// call loaders. Built on the posting (GUI) thread, run on the controller worker.
class CProcessLoadAddressBookTask : public CPrivateDataLoader
{
public:
    explicit CProcessLoadAddressBookTask(VOID_TASK_CALLBACK fn);
    void ProcessTask() override;

    // Reads the contacts inline unless this analysis has read them already.
    static void LoadOnce();
};
