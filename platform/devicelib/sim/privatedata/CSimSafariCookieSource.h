/*
 * Serves browser cookies as flat records, one for each entry of the kind's array. Loading,
 * counting, lookup and both erases are passed to the flat source; only the mapping of fields is
 * done here. No media folder is used, as a cookie has no file.
 */
#pragma once

#include "CSimFlatSource.h"
#include "ISafariCookieSource.h"

// The browser cookies ("cookies"). Controller worker.
class CSimSafariCookieSource : public ISafariCookieSource, public CSimFlatSource<CCookieContent>
{
public:
    explicit CSimSafariCookieSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eCookies)
    {
    }

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CCookieContent* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<CCookieContent*> cookies, CCallBack* callback) override
    {
        return EraseSelectedJob(cookies, callback);
    }

private:
    void Fill(CCookieContent& record, const QJsonObject& entry, const QString&) override
    {
        record.nFlags = CSimRecordJson::Unsigned32(entry, "flags");
        record.nSize = CSimRecordJson::Unsigned32(entry, "size");
        record.dCreated = CSimRecordJson::Real(entry, "created");
        record.dExpires = CSimRecordJson::Real(entry, "expires");
        // The three name parts are filled in the order domain, path, name. Code that shows or
        // compares cookies depends on this order, because the field names do not tell the parts
        // apart.
        record.strNamePart1 = CSimRecordJson::Text(entry, "domain");
        record.strNamePart2 = CSimRecordJson::Text(entry, "path");
        record.strNamePart3 = CSimRecordJson::Text(entry, "name");
    }
};
