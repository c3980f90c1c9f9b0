/*
 * Presents the profile's bookmark list through the bookmark interface; the flat-list base builds
 * the live records under the owner's mutex, calling Fill once per entry, and turns loads and
 * erases into jobs made by the owner.
 */
#pragma once

#include "CSimFlatSource.h"
#include "IBookmarkSource.h"

// The browser bookmarks ("bookmarks"). Controller worker.
class CSimBookmarkSource : public IBookmarkSource, public CSimFlatSource<CBookmark>
{
public:
    explicit CSimBookmarkSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eBookmarks)
    {
    }

    ITask* CreateLoadTask(void*) override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CBookmark* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }

private:
    void Fill(CBookmark& record, const QJsonObject& entry, const QString&) override
    {
        record.strTitle = CSimRecordJson::Text(entry, "title");
        record.strURL = CSimRecordJson::Text(entry, "url");
        // The erase job tests the profile entry itself, so changing this copy does not affect what
        // gets erased.
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    }
};
