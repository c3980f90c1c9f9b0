#pragma once

#include <vector>

#include <QJsonObject>

#include "CSimListSource.h"
#include "CSimRecordJson.h"

// What the sources of one flat record list share: the live records in profile order, their load
// job and the three kinds of erase. A source fills each record from its entry. Used on the
// controller worker; the records are guarded by the owner's mutex.
template <typename Record> class CSimFlatSource : public CSimListSource<Record>
{
    using Base = CSimListSource<Record>;

public:
    using Base::Kind;

    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override
    {
        m_records.BeginBuild(static_cast<size_t>(records.size()));
        for (const QJsonValue& value : records) {
            const QJsonObject entry = value.toObject();
            Fill(*m_records.Live(CSimRecordJson::Rid(entry)), entry, strMediaPath);
        }
    }

protected:
    CSimFlatSource(CSimPrivateData* pOwner, CSimDataKinds::Kind nKind) : Base(pOwner, nKind) {}

    using Base::LiveRids;
    using Base::m_pOwner;
    using Base::m_records;

    virtual void Fill(Record& record, const QJsonObject& entry, const QString& strMediaPath) = 0;

    ITask* EraseDeletedJob(CCallBack* callback)
    {
        return m_pOwner->MakeEraseJob(Kind(), "EraseDeleted", callback, [](QJsonArray& records) {
            return CSimRecordEdit::RemoveDeleted(records);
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
};
