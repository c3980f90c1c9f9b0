/*
 * Serves visited pages as flat records with a title, an address and a deleted mark. The public
 * calls pass straight to the flat source, which does the loading and erasing, and Fill copies one
 * profile entry into one record.
 */
#pragma once

#include "CSimFlatSource.h"
#include "ISafariHistorySource.h"

// The browser history ("safariHistory"). Controller worker.
class CSimSafariHistorySource : public ISafariHistorySource, public CSimFlatSource<CSarfarHistory>
{
public:
    explicit CSimSafariHistorySource(CSimPrivateData* pOwner)
        : CSimFlatSource(pOwner, CSimDataKinds::eSafariHistory)
    {
    }

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CSarfarHistory* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<CSarfarHistory*> entries, CCallBack* callback) override
    {
        return EraseSelectedJob(entries, callback);
    }

private:
    void Fill(CSarfarHistory& record, const QJsonObject& entry, const QString&) override
    {
        record.strTitle = CSimRecordJson::Text(entry, "title");
        record.strURL = CSimRecordJson::Text(entry, "url");
        // Deleted entries stay in the list with a 1 here, so a reader must check the mark to tell
        // them from the rest.
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    }
};
