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
    virtual ITask* Scan(CCallBack* callback) = 0;
    virtual ITask* Clean(CCallBack* callback) = 0;
    virtual ITask* CleanFiles(CCallBack* callback) = 0;
    virtual int AddFile(CScanFileInfo& file) = 0;
    virtual ITask* ExportFiles(CCallBack* callback) = 0;
    virtual void SetBackupPath(std::string path) = 0;

protected:
    ~IOneKeyCleaner() = default;
};
