#pragma once

#include <vector>

#include "CSimLockedList.h"
#include "CSimPrivateData.h"
#include "CSimRecordCache.h"
#include "CSimRecordEdit.h"

// What every source of one listed kind shares: its listed records (a flat list's records, a
// messenger's chats) live in profile order under the owner's mutex, handed out by count and
// index, with the kind's load job and the erase of chosen listed records.
template <typename Listed> class CSimListSource : public CSimKindSource
{
protected:
    CSimListSource(CSimPrivateData* pOwner, CSimDataKinds::Kind nKind)
        : CSimKindSource(nKind), m_pOwner(pOwner)
    {
    }

    int Count() { return CSimLockedList::Count(m_pOwner, m_records.Items()); }
    Listed* Item(int nIndex) { return CSimLockedList::Item(m_pOwner, m_records.Items(), nIndex); }

    ITask* LoadJob() { return m_pOwner->MakeLoadJob(Kind()); }
    void ReleaseLocked() override { m_records.Release(); }

    template <typename T> ITask* EraseSelectedJob(const std::vector<T*>& chosen, CCallBack* callback)
    {
        const std::vector<const void*> ids(chosen.begin(), chosen.end());
        return m_pOwner->MakeEraseJob(Kind(), "EraseSelected", callback, [this, ids](QJsonArray& records) {
            return CSimRecordEdit::RemoveTop(records, LiveRids(ids));
        });
    }

    // Under the owner's mutex.
    CSimRecordEdit::RidSet LiveRids(const std::vector<const void*>& ids) const
    {
        return m_records.RidsOf(ids);
    }

    CSimPrivateData* m_pOwner;
    CSimRecordCache<Listed> m_records;
};
