#pragma once

#include <vector>

#include <QJsonObject>

#include "CSimPrivateData.h"
#include "CSimRecordCache.h"
#include "CSimRecordEdit.h"
#include "CSimRecordJson.h"

// What the sources of one flat record list share: the live records in profile order, their load
// job and the three kinds of erase. A source fills each record from its entry. Used on the
// controller worker; the records are guarded by the owner's mutex.
template <typename Record> class CSimFlatSource : public CSimKindSource
{
public:
    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override
    {
        m_records.BeginBuild(static_cast<size_t>(records.size()));
        for (const QJsonValue& value : records) {
            const QJsonObject entry = value.toObject();
            Fill(*m_records.Live(CSimRecordJson::Rid(entry)), entry, strMediaPath);
        }
    }

protected:
    CSimFlatSource(CSimPrivateData* pOwner, CSimDataKinds::Kind nKind)
        : CSimKindSource(nKind), m_pOwner(pOwner)
    {
    }

    virtual void Fill(Record& record, const QJsonObject& entry, const QString& strMediaPath) = 0;

    int Count()
    {
        std::lock_guard<std::mutex> lock(m_pOwner->Mutex());
        return static_cast<int>(m_records.Items().size());
    }

    Record* Item(int nIndex)
    {
        std::lock_guard<std::mutex> lock(m_pOwner->Mutex());
        return SimItemAt(m_records.Items(), nIndex);
    }

    ITask* LoadJob() { return m_pOwner->MakeLoadJob(Kind()); }

    ITask* EraseDeletedJob(CCallBack* callback)
    {
        return m_pOwner->MakeEraseJob(Kind(), "EraseDeleted", callback, [](QJsonArray& records) {
            return CSimRecordEdit::RemoveDeleted(records);
        });
    }

    template <typename T> ITask* EraseSelectedJob(const std::vector<T*>& chosen, CCallBack* callback)
    {
        const std::vector<const void*> ids(chosen.begin(), chosen.end());
        return m_pOwner->MakeEraseJob(Kind(), "EraseSelected", callback, [this, ids](QJsonArray& records) {
            return CSimRecordEdit::RemoveTop(records, LiveRids(ids));
        });
    }

    // The deleted records among the chosen, every deleted record when none is chosen.
    template <typename T> ITask* EraseSelectedDeletedJob(const std::vector<T*>& chosen, CCallBack* callback)
    {
        const std::vector<const void*> ids(chosen.begin(), chosen.end());
        return m_pOwner->MakeEraseJob(Kind(), "EraseSelectedDeleted", callback,
                                      [this, ids](QJsonArray& records) {
                                          if (ids.empty())
                                              return CSimRecordEdit::RemoveDeleted(records);
                                          CSimRecordEdit::RidSet deleted;
                                          for (int64_t nRid : LiveRids(ids))
                                              for (const QJsonValue& value : records)
                                                  if (CSimRecordJson::Rid(value.toObject()) == nRid &&
                                                      CSimRecordJson::IsDeleted(value.toObject()))
                                                      deleted.insert(nRid);
                                          return CSimRecordEdit::RemoveTop(records, deleted);
                                      });
    }

    // Under the owner's mutex.
    CSimRecordEdit::RidSet LiveRids(const std::vector<const void*>& ids) const
    {
        return m_records.RidsOf(ids);
    }

    CSimPrivateData* m_pOwner;
    CSimRecordCache<Record> m_records;
};
