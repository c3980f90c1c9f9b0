/*
 * Serves the browser cache as groups, each holding pointers to its cached items. Groups come from
 * the flat source and items from a second cache owned here, so a build opens a round in both and a
 * release empties both. Erasing works on whole groups; there is no call for a single item.
 */
#pragma once

#include "CSimFlatSource.h"
#include "ISafariCacheSource.h"

// The browser cache ("safariCache"): one group per site with its cached items. Controller worker.
class CSimSafariCacheSource : public ISafariCacheSource, public CSimFlatSource<CacheGroupsModel>
{
public:
    explicit CSimSafariCacheSource(CSimPrivateData* pOwner)
        : CSimFlatSource(pOwner, CSimDataKinds::eSafariCache)
    {
    }

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CacheGroupsModel* GetItem(int index) override { return Item(index); }
    ITask* EraseDeleted(CCallBack* callback) override { return EraseDeletedJob(callback); }
    ITask* EraseSelected(std::vector<CacheGroupsModel*> groups, CCallBack* callback) override
    {
        return EraseSelectedJob(groups, callback);
    }

    void BuildLocked(const QJsonArray& records, const QString& strMediaPath) override
    {
        // Comes before the base build, during which Fill asks this cache for items.
        m_items.BeginBuild();
        CSimFlatSource::BuildLocked(records, strMediaPath);
    }
    void ReleaseLocked() override
    {
        CSimFlatSource::ReleaseLocked();
        // The groups go first because their vItems point at objects this cache owns.
        m_items.Release();
    }

private:
    void Fill(CacheGroupsModel& record, const QJsonObject& entry, const QString&) override
    {
        record.nInfo1 = CSimRecordJson::Unsigned32(entry, "info1");
        record.nInfo2 = CSimRecordJson::Unsigned32(entry, "info2");
        record.nSize = CSimRecordJson::Unsigned32(entry, "size");
        record.strName = CSimRecordJson::Text(entry, "site");
        // Fill appends below, so a record filled a second time would otherwise keep its earlier
        // items as well.
        record.vItems.clear();
        for (const QJsonValue& value : CSimRecordJson::Children(entry, "items")) {
            const QJsonObject itemEntry = value.toObject();
            // An item is looked up by its own record number, not by its group's or its place in
            // the list.
            ResourceDataModel* pItem = m_items.Live(CSimRecordJson::Rid(itemEntry));
            pItem->nSize = CSimRecordJson::Unsigned32(itemEntry, "size");
            pItem->strName = itemEntry.value(QLatin1String("name")).toString().toStdWString();
            record.vItems.push_back(pItem);
        }
    }

    CSimRecordCache<ResourceDataModel> m_items;
};
