/*
 * Presents the profile's call history through the call log interface, with loading, indexed
 * reading and erasing all delegated to the flat-list base and Fill mapping one JSON entry to one
 * record.
 */
#pragma once

#include "CSimFlatSource.h"
#include "ICallLogSource.h"

// The device's call history ("calls"). Controller worker.
class CSimCallLogSource : public ICallLogSource, public CSimFlatSource<CCalllog>
{
public:
    explicit CSimCallLogSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eCalls) {}

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CCalllog* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    // The job keeps the chosen addresses and looks up their record ids when it runs, deleted or
    // not, so pass pointers obtained from GetItem.
    ITask* EraseSelected(std::vector<CCalllog*> calls, CCallBack* callback) override
    {
        return EraseSelectedJob(calls, callback);
    }

private:
    void Fill(CCalllog& record, const QJsonObject& entry, const QString&) override
    {
        record.strNumber = CSimRecordJson::Text(entry, "number");
        record.nDate = CSimRecordJson::Unsigned32(entry, "date");
        record.nDuration = CSimRecordJson::Signed32(entry, "duration");
        record.nCallType = CSimRecordJson::Unsigned32(entry, "type");
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    }
};
