/*
 * Refills the shared voice memo list: RunCourse gets a step that clears it, the getter of the
 * source, and a step that copies the source's memos into records.
 */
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
    const auto fill = [store](const CVoiceMemo* memo) {
        // No filter here: deleted memos and memos without a name or path are appended too, with
        // the deleted state kept in the record.
        VOICEMEMO record;
        record.strName = QString::fromStdString(memo->strName);
        record.strPath = CommonTools::fromStdTString(memo->strPath);
        record.nValue1 = memo->nValue1;
        record.nValue2 = memo->nValue2;
        record.bIsDeleted = memo->nDeleted != 0;
        store->m_obLVoiceMemo.append(record);
    };
    // No cancel point in the loop, as designed: a cancel only skips the completion.
    RunCourse(
        "CProcessLoadVoiceMemosTask", [store] { store->m_obLVoiceMemo.clear(); },
        &IPrivateDataManager::GetVoiceMemoSource,
        [&fill](IVoiceMemoSource* source) { return ForEachItem(source, fill, eNoCancelPoint); });
}
