#pragma once

#include <string>

#include "CScanFileInfo.h"

class CCallBack;
class ITask;

// One kind of junk, the temporary files, the large files, the photo list or the photo
// compressor. Scan reports each file as 17 with its CScanFileInfo; AddFile collects the files
// the next CleanFiles or ExportFiles works on.
class IOneKeyCleaner
{
public:
    // Every job below is the library's (never released) and reports on the thread that runs it.
    // The scan job of this kind; null when it cannot be created.
    virtual ITask* Scan(CCallBack* callback) = 0;
    // Cleans the whole kind; null for kinds whose files are chosen one by one.
    virtual ITask* Clean(CCallBack* callback) = 0;
    // Cleans (or, for the compressor, compresses) the files added so far, which it takes over.
    virtual ITask* CleanFiles(CCallBack* callback) = 0;
    // Adds one file, by its path, to the next CleanFiles or ExportFiles; 0, the file is copied.
    virtual int AddFile(CScanFileInfo& file) = 0;
    // Copies the files added so far into the backup path; null for kinds cleaned whole.
    virtual ITask* ExportFiles(CCallBack* callback) = 0;
    // The folder (UTF-8) the next export or backup-and-delete writes to.
    virtual void SetBackupPath(std::string path) = 0;

protected:
    ~IOneKeyCleaner() = default;
};
