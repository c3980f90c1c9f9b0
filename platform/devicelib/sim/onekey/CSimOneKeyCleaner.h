#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <QString>

#include "CSimMedia.h"
#include "CSimOneKeyFiles.h"
#include "IOneKeyCleaner.h"

class CSimDevice;
class CSimJob;

// One one-key component of a device: a junk kind, the temporary files, the large files, the
// photo list or the photo compressor. Scan reports each live file as 17 and ends with 14; the
// junk kinds and the temporary files are cleaned whole (18 per file); the others back up and
// delete (18 per file) or export (71 per file) the files added since the last job, into their
// folder below the backup folder, and the compressor exports (71) and then compresses (18)
// them. Files are checked against the device's live records when the job runs. Lives with its
// device; called on the posting thread and run on the caller's thread; m_mutex guards the
// added files and the backup folder.
class CSimOneKeyCleaner final : public IOneKeyCleaner
{
public:
    // `warnings` is shared by the device's one-key components: a photo two of them list is one
    // entry of the scan.
    CSimOneKeyCleaner(CSimDevice* pDevice, CSimOneKeyFiles::Kind nKind, CSimMedia::ScanWarnings& warnings);

    ITask* Scan(CCallBack* callback) override;
    ITask* Clean(CCallBack* callback) override;
    ITask* CleanFiles(CCallBack* callback) override;
    int AddFile(CScanFileInfo& file) override;
    ITask* ExportFiles(CCallBack* callback) override;
    void SetBackupPath(std::string path) override;

private:
    // What one file job works on, taken when the job is made.
    struct Batch
    {
        std::vector<std::string> obLPaths;
        QString strFolder; // the backup folder's sub-folder of the kind
    };

    bool IsCleanedWhole() const { return CSimOneKeyFiles::ExportFolder(m_nKind).isEmpty(); }
    std::string JobName(const char* action) const;
    Batch TakeBatch();

    // Where a pass over the files stands among the job's steps.
    struct Steps
    {
        size_t nFirst;
        size_t nCount;
        int nStepMs;
    };

    void RunScan(CSimJob& job);
    void RunClean(CSimJob& job);
    // Acts on each file in turn and reports it with nType; a failed act or a stop answer reports
    // the stop and ends the pass. True when every file was done.
    static bool EachFile(CSimJob& job, const std::vector<CScanFileInfo>& files, const Steps& steps, int nType,
                         const std::function<bool(const CScanFileInfo&)>& act);
    // Exports the batch (71 per file); with bDelete backs each file up and deletes it (18).
    void RunFiles(CSimJob& job, const Batch& batch, bool bDelete);
    void RunCompress(CSimJob& job, const Batch& batch);
    // Removes the file from the device's data; false when that change cannot be saved.
    bool RemoveFromDevice(const CScanFileInfo& file);
    // The live files of the batch, in the order they were added.
    std::vector<CScanFileInfo> LiveFiles(const Batch& batch) const;
    bool Export(const Batch& batch, const CScanFileInfo& file) const;

    CSimDevice* m_pDevice;
    const CSimOneKeyFiles::Kind m_nKind;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_obLAdded;
    std::string m_strBackupPath;
    // A scan warns about a refused media entry once, also when its files are looked up again for
    // a clean or an export.
    CSimMedia::ScanWarnings& m_warnings;
};
