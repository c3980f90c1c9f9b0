#pragma once

#include <mutex>
#include <vector>

#include "CSimPrivateData.h"
#include "CSimRecordCache.h"

// One chat of a messenger as the device hands it out: the interface's members and its messages,
// read under the owner's mutex.
template <typename Interface, typename Message> class CSimChatThread : public Interface
{
public:
    int GetCount() override
    {
        std::lock_guard<std::mutex> lock(pOwner->Mutex());
        return static_cast<int>(vMessages.size());
    }

    Message* GetItem(int index) override
    {
        std::lock_guard<std::mutex> lock(pOwner->Mutex());
        return SimItemAt(vMessages, index);
    }

    CSimPrivateData* pOwner = nullptr;
    std::vector<Message*> vMessages;
};
