/*
 * Builds the device job for one clear request and hands it to the task base. The constructor reads
 * the flag to choose between cleaning a whole kind, uninstalling an app, compressing photos, and
 * exporting or deleting selected files; each path gets its component from COneKeyComponents and
 * yields a null job when that component is absent. Record lists are copied out of the store under
 * m_mtxOneKey and given to the library after the lock is released. Whole-kind cleans and file
 * deletions call FollowRemovals before the job is made.
 */
#include "OneKeyClearTask.h"

#include <string>
#include <vector>

#include <QMutexLocker>
#include <QStringList>

#include "CScanAppInfo.h"
#include "CScanFileInfo.h"
#include "IAppManager.h"
#include "IOneKeyCleaner.h"
#include "IPhoneWipecore.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "GlobalData.h"

#include "Controller.h"
#include "CtrlOneKeyClearCallback.h"
#include "OneKeyComponents.h"

namespace
{
// The low 12 bits of a clear flag name the file kind, up to 2048; the bits above carry the mode.
constexpr int kFileKindMask = 0x0FFF;

// The library reads its texts as zero-terminated UTF-8, so a text ends at its first zero.
std::string DeviceText(const QString& text)
{
    return std::string(text.toUtf8().constData());
}

bool IsWholeKindClean(int clearFlag)
{
    return clearFlag == eOneKeyTempFiles || COneKeyComponents::IsJunkKind(clearFlag);
}

bool IsSelectedFilesClear(int clearFlag)
{
    const int kind = clearFlag & kFileKindMask;
    // The mode is compared whole, so a further bit above the mask makes the test fail.
    const int mode = clearFlag & ~kFileKindMask;
    return (kind == eOneKeyLargeFiles || kind == eOneKeyPhotoList) &&
           (mode == eOneKeyExportOnly || mode == eOneKeyBackupDelete);
}

void SetBackupFolder(IOneKeyCleaner* cleaner)
{
    cleaner->SetBackupPath(DeviceText(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath()));
}

// The two overloads let Selected read the path from either record type, whose path fields have
// different names.
QString DevicePathOf(const ScanResultInfo& record)
{
    return record.strFilePath;
}

QString DevicePathOf(const PHOTO_INFO& record)
{
    return record.strPath;
}

// The device records of the list's selected entries, in list order, and their device paths.
template <typename Record>
std::vector<CScanFileInfo> Selected(const QList<Record>& list, QStringList& strLDevicePaths)
{
    // The caller holds m_mtxOneKey. Both lists grow together, so entry i of one belongs to entry i
    // of the other when strLDevicePaths comes in empty.
    std::vector<CScanFileInfo> files;
    for (const Record& record : list) {
        if (record.bIsChecked) {
            CScanFileInfo file;
            CGlobalData::InfoTransferToBaseType(file, record);
            files.push_back(file);
            strLDevicePaths.append(DevicePathOf(record));
        }
    }
    return files;
}

ITask* CleanWholeKind(IPhoneWipecore* device, int clearFlag, CCtrlOneKeyClearCallback* callback)
{
    // The kind's records stay listed until the device reports them cleaned.
    callback->FollowRemovals(clearFlag, true);
    IOneKeyCleaner* cleaner = COneKeyComponents::Cleaner(device, clearFlag);
    return cleaner ? cleaner->Clean(callback) : nullptr;
}

ITask* CompressPhotos(IPhoneWipecore* device, CCallBack* callback)
{
    IOneKeyCleaner* compressor = COneKeyComponents::Cleaner(device, eOneKeyPhotoCompression);
    if (!compressor) {
        return nullptr;
    }
    SetBackupFolder(compressor);
    std::vector<CScanFileInfo> files;
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        // Takes the whole list, checked or not; an empty list still reaches CleanFiles.
        for (const ScanResultInfo& photo : store->m_obLScanResult.obLPhotoCompression) {
            CScanFileInfo file;
            CGlobalData::InfoTransferToBaseType(file, photo);
            files.push_back(file);
        }
    }
    for (CScanFileInfo& file : files) {
        compressor->AddFile(file);
    }
    return compressor->CleanFiles(callback);
}

ITask* HandSelectedFiles(IPhoneWipecore* device, int clearFlag, CCtrlOneKeyClearCallback* callback)
{
    const int kind = clearFlag & kFileKindMask;
    const bool bDelete = (clearFlag & eOneKeyBackupDelete) != 0;
    // The mode bits are stripped first, because Cleaner matches the kind by equality.
    IOneKeyCleaner* cleaner = COneKeyComponents::Cleaner(device, kind);
    if (!cleaner) {
        return nullptr;
    }
    SetBackupFolder(cleaner);
    std::vector<CScanFileInfo> files;
    QStringList strLDevicePaths;
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        STOneKeyScanResult& lists = store->m_obLScanResult;
        files = kind == eOneKeyLargeFiles ? Selected(lists.obLLargeFiles, strLDevicePaths)
                                          : Selected(lists.obLPhotoList, strLDevicePaths);
    }
    // An empty selection ends here, before the callback is told to follow anything and before a
    // job is made.
    if (files.empty()) {
        return nullptr;
    }
    // A deleted record stays listed until the device reports it removed.
    if (bDelete) {
        callback->FollowRemovals(kind, false, strLDevicePaths);
    }
    for (CScanFileInfo& file : files) {
        cleaner->AddFile(file);
    }
    return bDelete ? cleaner->CleanFiles(callback) : cleaner->ExportFiles(callback);
}
} // namespace

// m_pApp takes the record before the device test, so it is freed with the task even when no job
// comes about.
COneKeyClearTask::COneKeyClearTask(CLEAR_TASK_CALLBACK fn, int clearFlag, CScanAppInfo* app) : m_pApp(app)
{
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return;
    }
    auto* callback = new CCtrlOneKeyClearCallback(fn, clearFlag);
    ITask* job = nullptr;
    // The order matters: the app branch tests for a bit while the others compare exact values or
    // kinds, so a flag with that bit goes to the uninstall branch unless it is a whole kind.
    if (IsWholeKindClean(clearFlag)) {
        job = CleanWholeKind(device, clearFlag, callback);
    } else if (clearFlag & eOneKeyApps) {
        IAppManager* manager = COneKeyComponents::AppManager(device);
        job = manager && m_pApp ? manager->Uninstall(callback, m_pApp.get()) : nullptr;
    } else if (clearFlag == eOneKeyPhotoCompression) {
        job = CompressPhotos(device, callback);
    } else if (IsSelectedFilesClear(clearFlag)) {
        job = HandSelectedFiles(device, clearFlag, callback);
    }
    // Set only with a job, so ReportDropped stays silent for a task that had nothing to run.
    m_pJobCallback = job ? callback : nullptr;
    AttachJob("COneKeyClearTask", job, callback);
}

COneKeyClearTask::~COneKeyClearTask() = default;

void COneKeyClearTask::ReportDropped()
{
    // The one-key module follows every clear to its end; a job that never ran changed nothing.
    if (m_pJobCallback) {
        m_pJobCallback->ReportDropped(m_pApp.get());
    }
}

// The caller owns the returned record until it passes it to the constructor, which takes it over.
CScanAppInfo* COneKeyClearTask::UninstallRecordOf(const AppResultInfo& app)
{
    auto* record = new CScanAppInfo;
    record->strAppID = DeviceText(app.strAppID);
    record->strAppName = DeviceText(app.strAppName);
    record->nAppSize = static_cast<int64_t>(app.nTotalSize);
    return record;
}
