/*
 * Refills the shared Safari history list: RunCourse gets a step that clears it, the getter of the
 * source, and a step that turns the source's entries into records appended to that same list.
 */
#include "ProcessLoadSafariHistoryTask.h"

#include "IPrivateDataManager.h"
#include "ISafariHistorySource.h"

#include "GlobalData.h"

CProcessLoadSafariHistoryTask::CProcessLoadSafariHistoryTask(VOID_TASK_CALLBACK fn)
    : CPrivateDataLoader(fn, true)
{
}

void CProcessLoadSafariHistoryTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    const auto fill = [store](const CSarfarHistory* entry) {
        STSafariHistoryData record;
        record.nID = KeyOf(entry);
        record.strTitle = QString::fromStdString(entry->strTitle);
        record.strURL = QString::fromStdString(entry->strURL);
        record.bIsDeleted = entry->nDeleted != 0;
        // One text is enough: a page with a URL but no title is still listed.
        if (!record.strTitle.isEmpty() || !record.strURL.isEmpty()) {
            store->m_obLSafariHistory.append(record);
        }
    };
    // No cancel point in the loop, as designed: a cancel only skips the completion.
    RunCourse(
        "CProcessLoadSafariHistoryTask", [store] { store->m_obLSafariHistory.clear(); },
        &IPrivateDataManager::GetSafariHistorySource,
        [&fill](ISafariHistorySource* source) { return ForEachItem(source, fill, eNoCancelPoint); });
}
