/*
 * Builds photo records from the library's file records and sorts them into the store's list.
 * ProcessTask walks the source by index and hands files with a path to CLoaderListFill, which uses
 * the fill lambda to make the records. Finish has to come before the sort, which needs completed
 * records.
 */
#include "ProcessLoadPhotoAndVideoTask.h"

#include "CScanFileInfo.h"
#include "IPhotoSource.h"
#include "IPrivateDataManager.h"

#include "CommonTools.h"
#include "GlobalData.h"

#include "LoaderListFill.h"
#include "LoaderText.h"

CProcessLoadPhotoAndVideoTask::CProcessLoadPhotoAndVideoTask(VOID_TASK_CALLBACK fn)
    : CPrivateDataLoader(fn, true)
{
}

void CProcessLoadPhotoAndVideoTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // On the engine's pool: reads only the library's plain record.
    const auto fill = [](const CScanFileInfo& file, PHOTO_INFO& photo) {
        photo.strPath = QString::fromStdString(file.strText3);
        photo.strName = QString::fromStdString(file.strName);
        photo.nSize = file.nSize;
        photo.bIsDeleted = file.nDeleted != 0;
        photo.nID = KeyOf(&file);
        photo.nDate = file.nDate;
        // Keeps the low 32 bits of the date: 4294967301 would become 5.
        photo.nDateKey = static_cast<quint32>(file.nDate);
        photo.nKind = file.nKind;
        // Holds the day only, so photos taken on one day share this text and differ in nDate.
        photo.strDate = CLoaderText::DateText(file.nDate, QStringLiteral("yyyy-MM-dd"));
    };
    RunCourse(
        "CProcessLoadPhotoAndVideoTask", [store] { store->m_obLPhotoInfo.clear(); },
        &IPrivateDataManager::GetPhotoSource,
        [store, &fill](IPhotoSource* source) {
            // GetItem answers through its first argument; the pointer starts as null so that an
            // index for which nothing is written yields null.
            const auto fileAt = [source](int index) {
                CScanFileInfo* file = nullptr;
                source->GetItem(&file, index);
                return file;
            };
            const int nFirstNew = store->m_obLPhotoInfo.size();
            CLoaderListFill<CScanFileInfo, PHOTO_INFO> photos(store->m_obLPhotoInfo, fill);
            const bool bRead = ForEachIndex(source->GetCount(), fileAt, [&photos](const CScanFileInfo* file) {
                // Files with an empty strText3, the field that becomes strPath, are left out of
                // the list.
                if (!file->strText3.empty()) {
                    photos.Add(file);
                }
            });
            photos.Finish();
            CommonTools::SortInsertFrom(store->m_obLPhotoInfo, nFirstNew);
            return bRead;
        });
}
