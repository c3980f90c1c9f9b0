#pragma once

#include <vector>

#include "CSimLockedList.h"
#include "CSimPrivateData.h"
#include "CSimRecordCache.h"

// One chat of a messenger as the device hands it out: the interface's members and its messages,
// read under the owner's mutex.
template <typename Interface, typename Message> class CSimChatThread : public Interface
{
public:
    int GetCount() override { return CSimLockedList::Count(pOwner, vMessages); }
    Message* GetItem(int index) override { return CSimLockedList::Item(pOwner, vMessages, index); }

    CSimPrivateData* pOwner = nullptr;
    std::vector<Message*> vMessages;
};
