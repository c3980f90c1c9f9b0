#include "CSimOneKeyCleaner.h"

#include <QDir>

#include "CSimDevice.h"
#include "CSimJob.h"
#include "CSimJobSteps.h"
#include "CallBackType.h"

namespace
{
constexpr int kScanMs = 1500;
constexpr int kCleanMs = 2000;

int PercentOf(size_t nIndex, size_t nCount)
{
    return nCount == 0 ? 100 : static_cast<int>(nIndex * 100 / nCount);
}
} // namespace

CSimOneKeyCleaner::CSimOneKeyCleaner(CSimDevice* pDevice, CSimOneKeyFiles::Kind nKind,
                                     CSimMedia::ScanWarnings& warnings)
    : m_pDevice(pDevice), m_nKind(nKind), m_warnings(warnings)
{
}

std::string CSimOneKeyCleaner::JobName(const char* action) const
{
    return std::string(CSimOneKeyFiles::ComponentName(m_nKind)) + "." + action;
}

ITask* CSimOneKeyCleaner::Scan(CCallBack* callback)
{
    return CSimJob::Create(m_pDevice, JobName("scan"), callback, [this](CSimJob& job) { RunScan(job); });
}

ITask* CSimOneKeyCleaner::Clean(CCallBack* callback)
{
    // Kinds with files worth keeping are never cleaned whole.
    if (!IsCleanedWhole())
        return nullptr;
    return CSimJob::Create(m_pDevice, JobName("clean"), callback, [this](CSimJob& job) { RunClean(job); });
}

ITask* CSimOneKeyCleaner::CleanFiles(CCallBack* callback)
{
    const Batch batch = TakeBatch();
    if (m_nKind == CSimOneKeyFiles::ePhotoCompressor)
        return CSimJob::Create(m_pDevice, JobName("cleanFiles"), callback,
                               [this, batch](CSimJob& job) { RunCompress(job, batch); });
    return CSimJob::Create(m_pDevice, JobName("cleanFiles"), callback,
                           [this, batch](CSimJob& job) { RunFiles(job, batch, true); });
}

ITask* CSimOneKeyCleaner::ExportFiles(CCallBack* callback)
{
    const Batch batch = TakeBatch();
    if (IsCleanedWhole())
        return nullptr;
    return CSimJob::Create(m_pDevice, JobName("export"), callback,
                           [this, batch](CSimJob& job) { RunFiles(job, batch, false); });
}

int CSimOneKeyCleaner::AddFile(CScanFileInfo& file)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_obLAdded.push_back(file.strPath);
    return 0;
}

void CSimOneKeyCleaner::SetBackupPath(std::string path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strBackupPath = std::move(path);
}

CSimOneKeyCleaner::Batch CSimOneKeyCleaner::TakeBatch()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Batch batch;
    batch.obLPaths.swap(m_obLAdded);
    const QString backup = QString::fromStdString(m_strBackupPath);
    if (!IsCleanedWhole() && QDir::isAbsolutePath(backup))
        batch.strFolder = QDir::cleanPath(backup) + CSimOneKeyFiles::ExportFolder(m_nKind);
    return batch;
}

void CSimOneKeyCleaner::RunScan(CSimJob& job)
{
    m_warnings.BeginScanOf(m_nKind);
    const CSimMedia::WarningScope warnings(m_warnings);
    const std::vector<CScanFileInfo> files =
        CSimOneKeyFiles::Files(m_pDevice->Profile(), m_pDevice->MediaPath(), m_nKind);
    const int nStepMs = CSimJobSteps::StepMs(m_pDevice->TimingMs("oneKeyScanMs", kScanMs), int(files.size()));
    size_t nReported = 0;
    for (; nReported < files.size(); ++nReported) {
        if (!CSimJobSteps::Advance(job, PercentOf(nReported, files.size()), nStepMs))
            return;
        CScanFileInfo file = files[nReported];
        // A stop ends the scan early; it still ends as a finished scan of what it found.
        if (job.Notify(eNotifyItemFound, nReported + 1, files.size(), &file) == eStateStop) {
            ++nReported;
            break;
        }
    }
    job.Notify(eNotifyTaskSuccess, nReported, files.size());
}

void CSimOneKeyCleaner::RunClean(CSimJob& job)
{
    const CSimMedia::WarningScope warnings(m_warnings);
    const std::vector<CScanFileInfo> files =
        CSimOneKeyFiles::Files(m_pDevice->Profile(), m_pDevice->MediaPath(), m_nKind);
    const int nStepMs =
        CSimJobSteps::StepMs(m_pDevice->TimingMs("oneKeyCleanMs", kCleanMs), int(files.size()));
    if (EachFile(job, files, {0, files.size(), nStepMs}, eNotifyTaskProgress,
                 [this](const CScanFileInfo& file) { return RemoveFromDevice(file); }))
        job.Notify(eNotifyTaskSuccess, files.size(), files.size());
}

bool CSimOneKeyCleaner::EachFile(CSimJob& job, const std::vector<CScanFileInfo>& files, const Steps& steps,
                                 int nType, const std::function<bool(const CScanFileInfo&)>& act)
{
    for (size_t i = 0; i < files.size(); ++i) {
        if (!CSimJobSteps::Advance(job, PercentOf(steps.nFirst + i, steps.nCount), steps.nStepMs))
            return false;
        if (!act(files[i])) {
            job.Notify(eNotifyTaskStopped, i, files.size());
            return false;
        }
        // The report names the file as it was before the step.
        CScanFileInfo file = files[i];
        if (job.Notify(nType, i + 1, files.size(), &file) == eStateStop) {
            job.Notify(eNotifyTaskStopped, i + 1, files.size());
            return false;
        }
    }
    return true;
}

bool CSimOneKeyCleaner::RemoveFromDevice(const CScanFileInfo& file)
{
    return m_pDevice->ModifyProfile(
        [&](CSimProfile& profile) { CSimOneKeyFiles::Remove(profile, m_nKind, file.strPath); });
}

std::vector<CScanFileInfo> CSimOneKeyCleaner::LiveFiles(const Batch& batch) const
{
    const CSimProfile profile = m_pDevice->Profile();
    const QString media = m_pDevice->MediaPath();
    std::vector<CScanFileInfo> files;
    for (const std::string& path : batch.obLPaths) {
        CScanFileInfo file;
        if (CSimOneKeyFiles::Find(profile, media, m_nKind, path, &file))
            files.push_back(file);
        else
            qWarning("simulated device: no %s file %s", CSimOneKeyFiles::ComponentName(m_nKind),
                     path.c_str());
    }
    return files;
}

bool CSimOneKeyCleaner::Export(const Batch& batch, const CScanFileInfo& file) const
{
    if (batch.strFolder.isEmpty())
        return IsCleanedWhole();
    const QString source =
        CSimOneKeyFiles::SourceFile(m_pDevice->Profile(), m_pDevice->MediaPath(), m_nKind, file.strPath);
    return CSimOneKeyFiles::WriteExport(batch.strFolder, file, source);
}

void CSimOneKeyCleaner::RunFiles(CSimJob& job, const Batch& batch, bool bDelete)
{
    const CSimMedia::WarningScope warnings(m_warnings);
    const std::vector<CScanFileInfo> files = LiveFiles(batch);
    const int nStepMs =
        CSimJobSteps::StepMs(m_pDevice->TimingMs("oneKeyCleanMs", kCleanMs), int(files.size()));
    // A file is deleted only once its backup is written.
    const auto exportAndDelete = [&](const CScanFileInfo& file) {
        return Export(batch, file) && (!bDelete || RemoveFromDevice(file));
    };
    if (EachFile(job, files, {0, files.size(), nStepMs}, bDelete ? eNotifyTaskProgress : eNotifyItemExported,
                 exportAndDelete))
        job.Notify(eNotifyTaskSuccess, files.size(), files.size());
}

// Every photo is exported first, then the exported ones are compressed on the device; a photo
// whose copy could not be written stays as it was. The compression's report names the photo with
// the size it had, which the saving is counted from.
void CSimOneKeyCleaner::RunCompress(CSimJob& job, const Batch& batch)
{
    const CSimMedia::WarningScope warnings(m_warnings);
    const std::vector<CScanFileInfo> files = LiveFiles(batch);
    const size_t nSteps = files.size() * 2;
    const int nStepMs = CSimJobSteps::StepMs(m_pDevice->TimingMs("oneKeyCleanMs", kCleanMs), int(nSteps));
    const auto compress = [this](const CScanFileInfo& file) {
        return m_pDevice->ModifyProfile(
            [&](CSimProfile& profile) { CSimOneKeyFiles::Compress(profile, file.strPath); });
    };
    if (EachFile(job, files, {0, nSteps, nStepMs}, eNotifyItemExported,
                 [&](const CScanFileInfo& file) { return Export(batch, file); }) &&
        EachFile(job, files, {files.size(), nSteps, nStepMs}, eNotifyTaskProgress, compress))
        job.Notify(eNotifyTaskSuccess, files.size(), files.size());
}
