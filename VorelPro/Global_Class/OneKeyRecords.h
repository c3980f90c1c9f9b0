#pragma once

// Records of the one-key scan and the photo views, and the ten one-key result lists.
// Plain values; the result lists are written under CGlobalData's one-key lock.

#include <QList>
#include <QString>

// One file found by a one-key scan. The first fourteen members mirror the device scan record;
// the last four belong to the views.
struct ScanResultInfo
{
    QString strName;
    QString strFilePath; // the record's identity
    quint64 nDate = 0;
    quint64 nSize = 0;
    bool bIsChecked = false;
    bool bFlag2 = false;
    bool bFlag3 = false;
    quint32 nValue1 = 0;
    qint32 nIndex = 0;
    QString strText2;
    quint64 nValue2 = 0;
    QString strText3;  // photos: the local file path (thumbnail)
    quint32 nKind = 0; // photos: 0 photo, 1 video
    quint32 nValue3 = 0;
    quint32 nViewValue = 0;
    QString strViewText;
    bool bViewFlag = false; // the large-file page's filter hides a row with it
    quint64 nViewValue2 = 0;

    bool operator==(const ScanResultInfo& other) const { return strFilePath == other.strFilePath; }
};

// One installed app found by the one-key app scan.
struct AppResultInfo
{
    QString strAppID; // the record's identity
    QString strAppName;
    QString strVersion;
    quint64 nValue1 = 0;
    quint64 nValue2 = 0;
    quint64 nTotalSize = 0; // nSize1 + nSize2
    quint64 nSize1 = 0;     // the app's data size
    quint64 nSize2 = 0;
    bool bIsChecked = false;

    bool operator==(const AppResultInfo& other) const { return strAppID == other.strAppID; }
};

// PHOTO_INFO::nKind: a photo or a video, or for WeChat attachments the message kind.
enum PhotoKind : quint32
{
    ePhotoKindPhoto = 0,
    ePhotoKindVideo = 1,
    eWxImage = 3,
    eWxVoice = 34,
    eWxVideo = 43,
    eWxFile = 100049
};

// One photo, video or file entry: private-data photos, the one-key photo list, fragment apps
// and the scan result's WeChat attachments.
struct PHOTO_INFO
{
    quint64 nID = 0;
    QString strPath;
    QString strName; // also the file name of a document entry
    QString strInfo; // fragment app entries: the shown name
    quint64 nSize = 0;
    bool bIsDeleted = false;
    bool bIsChecked = true;
    quint64 nDate = 0;    // seconds since 2001-01-01
    quint32 nDateKey = 0; // low 32 bits of nDate; the private-data sort key
    QString strDate;      // "yyyy-MM-dd", the photo views group by it
    QString strFilePath;  // one-key list: the local file the grid loads
    quint32 nKind = 0;    // 0 photo, 1 video, or a WeChat message kind
    QString strExtra;     // a document entry's suffix
    bool bExtra = false;  // the preview block has given the entry a thumbnail
};

// One thumbnail of the photo grid, built per PHOTO_INFO by the photo pages.
struct PHOTO_DATA
{
    QString strPath;
    quint64 nSize = 0;
    quint64 nValue = 0;
    QString strDate;                  // the group key
    PHOTO_INFO* pPhotoInfo = nullptr; // the source record, not owned
    bool bIsChecked = false;
    quint32 nKind = 0;
};

// The ten one-key result lists, reached by their one-key kind flag.
struct STOneKeyScanResult
{
    QList<ScanResultInfo> obLUserStorageFiles;  // 32
    QList<ScanResultInfo> obLPhotoCaches;       // 64
    QList<ScanResultInfo> obLDownloadTempFiles; // 128
    QList<ScanResultInfo> obLCrashLogs;         // 256
    QList<ScanResultInfo> obLiTunesCaches;      // 512
    QList<PHOTO_INFO> obLPhotoList;             // 1024
    QList<ScanResultInfo> obLPhotoCompression;  // 2048
    QList<ScanResultInfo> obLTempFiles;         // 2
    QList<ScanResultInfo> obLLargeFiles;        // 8
    QList<AppResultInfo> obLApps;               // 16

    static constexpr int kKindCount = 10;

    // The list's position (0-9) for a kind flag; -1 for a value that is no kind.
    static int PositionOfKind(int kind);
    // The list of a file kind (every kind but 1024 and 16); null for any other value.
    QList<ScanResultInfo>* FileList(int kind);
    const QList<ScanResultInfo>* FileList(int kind) const;
    // Number of records in the kind's list; 0 for a value that is no kind.
    int Count(int kind) const;
    // Empties the kind's list; nothing for a value that is no kind.
    void Clear(int kind);
    // The device reported the file at this device path removed: it leaves the list of its kind
    // (a file kind or the photo list 1024); nothing for another value.
    void FileRemoved(int kind, const QString& strDevicePath);
    void ClearAll();
    // The device reported the photo at this device path compressed: its entry in the photo list
    // now holds the size the compression left, so the pages shown next offer the device's sizes.
    void PhotoCompressed(const QString& strDevicePath, quint64 nSizeBefore);
};

// The share of a photo's size that a compression frees, in percent.
constexpr quint64 kCompressionSavingPercent = 75;
