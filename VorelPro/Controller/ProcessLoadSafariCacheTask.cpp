/*
 * Copies browser cache groups, with their entries nested inside, into the store's list in source
 * order. RunCourse is given the emptying step, the source getter and the read loop, whose result
 * it receives.
 */
#include "ProcessLoadSafariCacheTask.h"

#include "IPrivateDataManager.h"
#include "ISafariCacheSource.h"

#include "GlobalData.h"

// The cache loader leaves the loader cancel flag as it finds it.
CProcessLoadSafariCacheTask::CProcessLoadSafariCacheTask(VOID_TASK_CALLBACK fn)
    : CPrivateDataLoader(fn, false)
{
}

void CProcessLoadSafariCacheTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fill = [store](const CacheGroupsModel* group) {
        STSafariCacheSession session;
        session.nID = KeyOf(group);
        session.nInfo1 = group->nInfo1;
        session.nInfo2 = group->nInfo2;
        // The size is taken from the group as it stands, not added up from the entries below.
        session.nSize = group->nSize;
        session.strName = QString::fromStdString(group->strName);
        // Null entries are skipped, so a session can hold fewer rows than the group has items; a
        // group without entries is still stored.
        for (const ResourceDataModel* item : group->vItems) {
            if (!item) {
                continue;
            }
            STCacheData data;
            data.nSize = item->nSize;
            // Entry names are wide strings, unlike the group name, and need the other conversion.
            data.strName = QString::fromStdWString(item->strName);
            session.obLCacheData.append(data);
        }
        store->m_obLSafariCache.append(session);
    };
    RunCourse(
        "CProcessLoadSafariCacheTask", [store] { store->m_obLSafariCache.clear(); },
        &IPrivateDataManager::GetSafariCacheSource,
        [&fill](ISafariCacheSource* source) { return ForEachItem(source, fill); });
}
