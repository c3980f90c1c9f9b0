/*
 * Maps a one-key kind flag to its result list, so callers can count, clear or edit lists by flag.
 * Eight kinds share one record type and are found through a table of member pointers; the photo
 * and app lists hold other types, so the methods branch on those two kinds before asking FileList.
 * Nothing here takes a lock, so the caller must hold the one that guards the lists.
 */
#include "OneKeyRecords.h"

#include <algorithm>
#include <array>

#include "CSizeSum.h"

namespace
{
// Kind flags in list order; a kind's position in this table is its position in the store.
constexpr std::array<int, STOneKeyScanResult::kKindCount> kKindsByPosition = {32,   64,   128, 256, 512,
                                                                              1024, 2048, 2,   8,   16};

using FileListMember = QList<ScanResultInfo> STOneKeyScanResult::*;

struct FileKind
{
    int nKind;
    FileListMember pList;
};

// Kinds 1024 and 16 are absent because their lists have other element types; a new file kind needs
// a row here and a place in kKindsByPosition.
constexpr std::array<FileKind, 8> kFileKinds = {{
    {32, &STOneKeyScanResult::obLUserStorageFiles},
    {64, &STOneKeyScanResult::obLPhotoCaches},
    {128, &STOneKeyScanResult::obLDownloadTempFiles},
    {256, &STOneKeyScanResult::obLCrashLogs},
    {512, &STOneKeyScanResult::obLiTunesCaches},
    {2048, &STOneKeyScanResult::obLPhotoCompression},
    {2, &STOneKeyScanResult::obLTempFiles},
    {8, &STOneKeyScanResult::obLLargeFiles},
}};

constexpr int kPhotoListKind = 1024;
constexpr int kAppListKind = 16;

FileListMember FileListOf(int kind)
{
    for (const FileKind& entry : kFileKinds) {
        if (entry.nKind == kind)
            return entry.pList;
    }
    return nullptr;
}
} // namespace

// Flags are matched whole: 32 gives 0 and 16 gives 9, but a combination such as 96 gives -1.
int STOneKeyScanResult::PositionOfKind(int kind)
{
    for (int position = 0; position < kKindCount; ++position) {
        if (kKindsByPosition[position] == kind)
            return position;
    }
    return -1;
}

QList<ScanResultInfo>* STOneKeyScanResult::FileList(int kind)
{
    const FileListMember member = FileListOf(kind);
    return member ? &(this->*member) : nullptr;
}

const QList<ScanResultInfo>* STOneKeyScanResult::FileList(int kind) const
{
    const FileListMember member = FileListOf(kind);
    return member ? &(this->*member) : nullptr;
}

int STOneKeyScanResult::Count(int kind) const
{
    if (kind == kPhotoListKind)
        return obLPhotoList.size();
    if (kind == kAppListKind)
        return obLApps.size();
    const QList<ScanResultInfo>* pList = FileList(kind);
    return pList ? pList->size() : 0;
}

void STOneKeyScanResult::Clear(int kind)
{
    if (kind == kPhotoListKind)
        obLPhotoList.clear();
    else if (kind == kAppListKind)
        obLApps.clear();
    else if (QList<ScanResultInfo>* pList = FileList(kind))
        pList->clear();
}

void STOneKeyScanResult::FileRemoved(int kind, const QString& strDevicePath)
{
    if (kind == kPhotoListKind) {
        obLPhotoList.erase(
            std::remove_if(obLPhotoList.begin(), obLPhotoList.end(),
                           [&](const PHOTO_INFO& photo) { return photo.strPath == strDevicePath; }),
            obLPhotoList.end());
    } else if (QList<ScanResultInfo>* pList = FileList(kind)) {
        // Removes every entry with this path, and leaves the list as it is when none matches. The
        // app kind never gets here, since FileList returns null for it.
        pList->erase(
            std::remove_if(pList->begin(), pList->end(),
                           [&](const ScanResultInfo& file) { return file.strFilePath == strDevicePath; }),
            pList->end());
    }
}

void STOneKeyScanResult::ClearAll()
{
    // Going through the position table reaches the photo and app lists too, which kFileKinds would
    // miss.
    for (int kind : kKindsByPosition)
        Clear(kind);
}

void STOneKeyScanResult::PhotoCompressed(const QString& strDevicePath, quint64 nSizeBefore)
{
    const quint64 nSaved = CSizeSum::PercentOf(nSizeBefore, kCompressionSavingPercent);
    for (PHOTO_INFO& photo : obLPhotoList) {
        if (photo.strPath == strDevicePath) {
            // Computed from the size passed in, not from the stored one, so a repeated report does
            // not shrink the entry twice. With 1000 before and 750 saved, the entry holds 250.
            photo.nSize = nSizeBefore - nSaved;
        }
    }
}
