#include "ProcessLoadPhotoAndVideoTask.h"

#include "CScanFileInfo.h"
#include "IPhotoSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderText.h"

CProcessLoadPhotoAndVideoTask::CProcessLoadPhotoAndVideoTask(VOID_TASK_CALLBACK fn)
    : CPrivateDataLoader(fn, true)
{
}

void CProcessLoadPhotoAndVideoTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    IPrivateDataManager* manager =
        Begin("CProcessLoadPhotoAndVideoTask", [store] { store->m_obLPhotoInfo.clear(); });
    if (!manager) {
        return;
    }
    IPhotoSource* source = nullptr;
    manager->GetPhotoSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const auto fileAt = [source](int index) {
        CScanFileInfo* file = nullptr;
        source->GetItem(&file, index);
        return file;
    };
    const int nFirstNew = store->m_obLPhotoInfo.size();
    const bool read = ForEachIndex(source->GetCount(), fileAt, [store](const CScanFileInfo* file) {
        if (file->strText3.empty()) {
            return;
        }
        PHOTO_INFO photo;
        photo.strPath = QString::fromStdString(file->strText3);
        photo.strName = QString::fromStdString(file->strName);
        photo.nSize = file->nSize;
        photo.bIsDeleted = file->nDeleted != 0;
        photo.nID = KeyOf(file);
        photo.nDate = file->nDate;
        photo.nDateKey = static_cast<quint32>(file->nDate);
        photo.nKind = file->nKind;
        photo.strDate = CLoaderText::DateText(file->nDate, QStringLiteral("yyyy-MM-dd"));
        store->m_obLPhotoInfo.append(photo);
    });
    CommonTools::SortInsertFrom(store->m_obLPhotoInfo, nFirstNew);
    if (!read) {
        return;
    }
    Complete();
}
