#include "ProcessLoadBookMarkTask.h"

#include "IBookmarkSource.h"
#include "IPrivateDataManager.h"

#include "GlobalData.h"

CProcessLoadBookMarkTask::CProcessLoadBookMarkTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadBookMarkTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager =
        Begin("CProcessLoadBookMarkTask", [store] { store->m_obLBookMark.clear(); });
    if (!manager) {
        return;
    }
    IBookmarkSource* source = nullptr;
    manager->GetBookmarkSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask(nullptr) : nullptr)) {
        return;
    }
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        const CBookmark* bookmark = source->GetItem(i);
        if (!bookmark) {
            continue;
        }
        BOOKMARK record;
        record.strTitle = QString::fromStdString(bookmark->strTitle);
        record.strURL = QString::fromStdString(bookmark->strURL);
        record.bIsDeleted = bookmark->nDeleted != 0;
        store->m_obLBookMark.append(record);
    }
    Complete();
}
