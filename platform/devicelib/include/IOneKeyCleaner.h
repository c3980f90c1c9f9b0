#pragma once

#include <string>

#include "CScanFileInfo.h"

class CCallBack;
class ITask;

// One kind of junk, the temporary files, the large files, the photo list or the photo
// compressor. Scan reports each file as 17 with its CScanFileInfo and ends with 14, also after a
// stop answer to a 17, or with 2 (or another failure code) when it fails. AddFile collects the
// files the next CleanFiles or ExportFiles works on. Those jobs and Clean report each file (18
// cleaned, deleted or compressed, 71 exported) and end with 14, or with 2 (or another failure
// code) on a failure or a stop answer; CleanFiles and ExportFiles skip the files the device no
// longer has when they run.
class IOneKeyCleaner
{
public:
    // The scan job of this kind.
    virtual ITask* Scan(CCallBack* callback) = 0;
    // Cleans the whole kind; null for kinds whose files are chosen one by one.
    virtual ITask* Clean(CCallBack* callback) = 0;
    // Cleans (or, for the compressor, compresses) the files added so far, which it takes over.
    virtual ITask* CleanFiles(CCallBack* callback) = 0;
    // Adds one file, named by its path, to the next CleanFiles or ExportFiles; 0. Only the path
    // is kept.
    virtual int AddFile(CScanFileInfo& file) = 0;
    // Copies the files added so far into the backup path; null for kinds cleaned whole.
    virtual ITask* ExportFiles(CCallBack* callback) = 0;
    // The folder (UTF-8) the next export or backup-and-delete writes to.
    virtual void SetBackupPath(std::string path) = 0;

protected:
    ~IOneKeyCleaner() = default;
};
