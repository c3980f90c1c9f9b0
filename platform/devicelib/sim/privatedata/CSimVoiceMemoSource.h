/*
 * Forwards the voice memo interface to the flat source base and supplies the one step specific to
 * memos, copying a JSON entry into a record.
 */
#pragma once

#include "CSimFlatSource.h"
#include "IVoiceMemoSource.h"

// The voice memos ("voiceMemos"). Controller worker.
class CSimVoiceMemoSource : public IVoiceMemoSource, public CSimFlatSource<CVoiceMemo>
{
public:
    explicit CSimVoiceMemoSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eVoiceMemos)
    {
    }

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CVoiceMemo* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }

private:
    void Fill(CVoiceMemo& record, const QJsonObject& entry, const QString& strMediaPath) override
    {
        record.strName = CSimRecordJson::Text(entry, "name");
        // The recording is resolved against the media folder, so the record holds a local path and
        // not the entry's own text.
        record.strPath = CSimRecordJson::LocalFile(strMediaPath, entry, "file");
        // The generically named values carry the date here and the length next.
        record.nValue1 = CSimRecordJson::Unsigned(entry, "date");
        record.nValue2 = CSimRecordJson::Unsigned(entry, "length");
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    }
};
