#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "CScanFileInfo.h"

class CSimProfile;

// The files the one-key cleaners work on, as the profile holds them: the junk kinds and the
// temporary files ("oneKeyFiles"), the large files ("largeFiles"), the photo list and the photos
// still to compress ("photos"). Plain functions on a profile the caller guards.
class CSimOneKeyFiles
{
public:
    enum Kind
    {
        eUserStorage,
        ePhotoCaches,
        eDownloadTemp,
        eCrashLogs,
        eiTunesCaches,
        eTempFiles,
        eLargeFiles,
        ePhotoList,
        ePhotoCompressor,
        eKindCount
    };

    // The component's name: its job names start with it and a missing-component fault names it.
    static const char* ComponentName(Kind nKind);
    // The sub-folder of the backup folder that exports and backups of the kind go to; empty for
    // the kinds that are only cleaned.
    static QString ExportFolder(Kind nKind);

    // The kind's live files in profile order; local files are resolved against the media folder.
    static std::vector<CScanFileInfo> Files(const CSimProfile& profile, const QString& strMediaPath,
                                            Kind nKind);
    // The live file of the kind with that device path; false when the device has none.
    static bool Find(const CSimProfile& profile, const QString& strMediaPath, Kind nKind,
                     const std::string& strPath, CScanFileInfo* pFile);
    // The local copy an export reads ("" when the file has none).
    static QString SourceFile(const CSimProfile& profile, const QString& strMediaPath, Kind nKind,
                              const std::string& strPath);

    // Takes the file off the device and gives its space back; the bytes freed.
    static uint64_t Remove(CSimProfile& profile, Kind nKind, const std::string& strPath);
    // Shrinks a photo to a quarter of its size and marks it compressed; the bytes freed.
    static uint64_t Compress(CSimProfile& profile, const std::string& strPath);

    // Writes one exported file into the folder under a safe, unused name made from the file's
    // name; the source is copied when it exists, else bytes of the file's size (capped) stand in.
    static bool WriteExport(const QString& strFolder, const CScanFileInfo& file, const QString& strSource);

    // Adds the bytes to the device's free space, never above its capacity.
    static void GiveSpaceBack(CSimProfile& profile, uint64_t nBytes);
};
