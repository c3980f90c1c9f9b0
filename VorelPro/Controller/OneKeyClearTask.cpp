#include "OneKeyClearTask.h"

#include <string>
#include <vector>

#include <QMutexLocker>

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
    const int mode = clearFlag & ~kFileKindMask;
    return (kind == eOneKeyLargeFiles || kind == eOneKeyPhotoList) &&
           (mode == eOneKeyExportOnly || mode == eOneKeyBackupDelete);
}

void SetBackupFolder(IOneKeyCleaner* cleaner)
{
    cleaner->SetBackupPath(DeviceText(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath()));
}

// The device records of the list's selected entries, in list order; with bTakeOut the entries
// leave the list.
template <typename Record> std::vector<CScanFileInfo> TakeSelected(QList<Record>& list, bool bTakeOut)
{
    std::vector<CScanFileInfo> files;
    for (int i = 0; i < list.size();) {
        if (!list.at(i).bIsChecked) {
            ++i;
            continue;
        }
        CScanFileInfo file;
        CGlobalData::InfoTransferToBaseType(file, list.at(i));
        files.push_back(file);
        if (bTakeOut) {
            list.removeAt(i);
        } else {
            ++i;
        }
    }
    return files;
}

ITask* CleanWholeKind(IPhoneWipecore* device, int clearFlag, CCallBack* callback)
{
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        store->m_obLScanResult.Clear(clearFlag);
    }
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

ITask* HandSelectedFiles(IPhoneWipecore* device, int clearFlag, CCallBack* callback)
{
    const int kind = clearFlag & kFileKindMask;
    const bool bDelete = (clearFlag & eOneKeyBackupDelete) != 0;
    IOneKeyCleaner* cleaner = COneKeyComponents::Cleaner(device, kind);
    if (!cleaner) {
        return nullptr;
    }
    SetBackupFolder(cleaner);
    std::vector<CScanFileInfo> files;
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        STOneKeyScanResult& lists = store->m_obLScanResult;
        files = kind == eOneKeyLargeFiles ? TakeSelected(lists.obLLargeFiles, bDelete)
                                          : TakeSelected(lists.obLPhotoList, bDelete);
    }
    if (files.empty()) {
        return nullptr;
    }
    for (CScanFileInfo& file : files) {
        cleaner->AddFile(file);
    }
    return bDelete ? cleaner->CleanFiles(callback) : cleaner->ExportFiles(callback);
}
} // namespace

COneKeyClearTask::COneKeyClearTask(CLEAR_TASK_CALLBACK fn, int clearFlag, CScanAppInfo* app) : m_pApp(app)
{
    // A cancelled clear still runs and is stopped at its first notification, before it changes
    // anything; the one-key module follows its reports.
    SetCancelScope(eNeverDropped);
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return;
    }
    auto* callback = new CCtrlOneKeyClearCallback(fn, clearFlag);
    ITask* job = nullptr;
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
    AttachJob("COneKeyClearTask", job, callback);
}

COneKeyClearTask::~COneKeyClearTask() = default;

CScanAppInfo* COneKeyClearTask::UninstallRecordOf(const AppResultInfo& app)
{
    auto* record = new CScanAppInfo;
    record->strAppID = DeviceText(app.strAppID);
    record->strAppName = DeviceText(app.strAppName);
    record->nAppSize = static_cast<int64_t>(app.nTotalSize);
    return record;
}
