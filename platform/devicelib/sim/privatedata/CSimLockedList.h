#pragma once

#include <mutex>
#include <vector>

#include "CSimPrivateData.h"
#include "CSimRecordCache.h"

// A list of live records read under its owner's mutex: its length, and its item at an index
// (null outside the list). The sources, the WeChat accounts and the chats hand their lists out
// through these, so a build never changes a list under its reader.
class CSimLockedList
{
public:
    template <typename T> static int Count(CSimPrivateData* pOwner, const std::vector<T*>& obLItems)
    {
        std::lock_guard<std::mutex> lock(pOwner->Mutex());
        return static_cast<int>(obLItems.size());
    }

    template <typename T> static T* Item(CSimPrivateData* pOwner, const std::vector<T*>& obLItems, int nIndex)
    {
        std::lock_guard<std::mutex> lock(pOwner->Mutex());
        return SimItemAt(obLItems, nIndex);
    }
};
