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
    IPrivateDataManager* manager =
        Begin("CProcessLoadSafariHistoryTask", [store] { store->m_obLSafariHistory.clear(); });
    if (!manager) {
        return;
    }
    ISafariHistorySource* source = nullptr;
    manager->GetSafariHistorySource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        const CSarfarHistory* entry = source->GetItem(i);
        if (!entry) {
            continue;
        }
        STSafariHistoryData record;
        record.nID = KeyOf(entry);
        record.strTitle = QString::fromStdString(entry->strTitle);
        record.strURL = QString::fromStdString(entry->strURL);
        record.bIsDeleted = entry->nDeleted != 0;
        if (!record.strTitle.isEmpty() || !record.strURL.isEmpty()) {
            store->m_obLSafariHistory.append(record);
        }
    }
    Complete();
}
