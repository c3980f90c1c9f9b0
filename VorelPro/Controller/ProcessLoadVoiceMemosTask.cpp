#include "ProcessLoadVoiceMemosTask.h"

#include "IPrivateDataManager.h"
#include "IVoiceMemoSource.h"

#include "CommonTools.h"
#include "GlobalData.h"

CProcessLoadVoiceMemosTask::CProcessLoadVoiceMemosTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true)
{
}

void CProcessLoadVoiceMemosTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager =
        Begin("CProcessLoadVoiceMemosTask", [store] { store->m_obLVoiceMemo.clear(); });
    if (!manager) {
        return;
    }
    IVoiceMemoSource* source = nullptr;
    manager->GetVoiceMemoSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        const CVoiceMemo* memo = source->GetItem(i);
        if (!memo) {
            continue;
        }
        VOICEMEMO record;
        record.strName = QString::fromStdString(memo->strName);
        record.strPath = CommonTools::fromStdTString(memo->strPath);
        record.nValue1 = memo->nValue1;
        record.nValue2 = memo->nValue2;
        record.bIsDeleted = memo->nDeleted != 0;
        store->m_obLVoiceMemo.append(record);
    }
    Complete();
}
