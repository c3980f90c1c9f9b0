/*
 * Copies the bookmarks into the store's list in the order the source hands them over. ProcessTask
 * supplies the step that empties the list, the source getter and the read loop, and leaves running
 * them to RunCourse.
 */
#include "ProcessLoadBookMarkTask.h"

#include "IBookmarkSource.h"
#include "IPrivateDataManager.h"

#include "GlobalData.h"

CProcessLoadBookMarkTask::CProcessLoadBookMarkTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadBookMarkTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // The read step captures this lambda by reference, so RunCourse must be done with it before
    // ProcessTask returns.
    const auto fill = [store](const CBookmark* bookmark) {
        BOOKMARK record;
        record.strTitle = QString::fromStdString(bookmark->strTitle);
        record.strURL = QString::fromStdString(bookmark->strURL);
        record.bIsDeleted = bookmark->nDeleted != 0;
        store->m_obLBookMark.append(record);
    };
    // No cancel point in the loop, as designed: a cancel only skips the completion.
    RunCourse(
        "CProcessLoadBookMarkTask", [store] { store->m_obLBookMark.clear(); },
        &IPrivateDataManager::GetBookmarkSource,
        [&fill](IBookmarkSource* source) { return ForEachItem(source, fill, eNoCancelPoint); });
}
