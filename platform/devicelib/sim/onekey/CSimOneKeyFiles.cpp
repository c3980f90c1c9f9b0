#include "CSimOneKeyFiles.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

#include "CSimDataKinds.h"
#include "CSimMedia.h"
#include "CSimNumbers.h"
#include "CSimProfile.h"

namespace
{
constexpr qint64 kMaxStandInBytes = 256 * 1024;
const char kPhotoFolder[] = "/var/mobile/Media/DCIM/100APPLE/";

// A size or date of an entry: a negative one counts as 0, a huge one is clamped.
uint64_t SizeOf(const QJsonObject& item, const char* key)
{
    return static_cast<uint64_t>(qMax<qint64>(0, CSimNumbers::ToInt64(item.value(key).toDouble())));
}

struct KindEntry
{
    CSimOneKeyFiles::Kind nKind;
    const char* component;
    CSimDataKinds::Kind nArray; // the profile's array holding the entries
    bool bByComponent;          // the entries of a shared array whose "kind" is the component
    const char* exportSub;      // below the backup folder; null: clean only
};

const KindEntry kKinds[] = {
    {CSimOneKeyFiles::eUserStorage, "userStorage", CSimDataKinds::eOneKeyFiles, true, nullptr},
    {CSimOneKeyFiles::ePhotoCaches, "photoCaches", CSimDataKinds::eOneKeyFiles, true, nullptr},
    {CSimOneKeyFiles::eDownloadTemp, "downloadTemp", CSimDataKinds::eOneKeyFiles, true, nullptr},
    {CSimOneKeyFiles::eCrashLogs, "crashLogs", CSimDataKinds::eOneKeyFiles, true, nullptr},
    {CSimOneKeyFiles::eiTunesCaches, "iTunesCaches", CSimDataKinds::eOneKeyFiles, true, nullptr},
    {CSimOneKeyFiles::eTempFiles, "tempFiles", CSimDataKinds::eOneKeyFiles, true, nullptr},
    {CSimOneKeyFiles::eLargeFiles, "largeFiles", CSimDataKinds::eLargeFiles, false, "/Large"},
    {CSimOneKeyFiles::ePhotoList, "photos", CSimDataKinds::ePhotos, false, "/Export"},
    {CSimOneKeyFiles::ePhotoCompressor, "photoCompressor", CSimDataKinds::ePhotos, false, "/Compress"},
};

const KindEntry& EntryOf(CSimOneKeyFiles::Kind nKind)
{
    for (const KindEntry& entry : kKinds)
        if (entry.nKind == nKind)
            return entry;
    return kKinds[0];
}

bool IsPhotoKind(CSimOneKeyFiles::Kind nKind)
{
    return nKind == CSimOneKeyFiles::ePhotoList || nKind == CSimOneKeyFiles::ePhotoCompressor;
}

QString DevicePathOf(const QJsonObject& item, CSimOneKeyFiles::Kind nKind)
{
    const QString path = item.value("path").toString();
    if (!path.isEmpty() || !IsPhotoKind(nKind))
        return path;
    return QString::fromLatin1(kPhotoFolder) + item.value("name").toString();
}

bool Belongs(const QJsonObject& item, CSimOneKeyFiles::Kind nKind)
{
    const KindEntry& entry = EntryOf(nKind);
    if (entry.bByComponent)
        return item.value("kind").toString() == QLatin1String(entry.component);
    if (!IsPhotoKind(nKind))
        return true;
    if (item.value("deleted").toBool())
        return false;
    // Only still pictures that were not compressed before can be compressed.
    return nKind == CSimOneKeyFiles::ePhotoList ||
           (CSimNumbers::IntOf(item.value("kind")) == 0 && !item.value("compressed").toBool());
}

// The item's device path and the key tell a media entry apart for the scan's warnings.
QString EntryOf(const QJsonObject& item, CSimOneKeyFiles::Kind nKind, const char* key)
{
    return DevicePathOf(item, nKind) + "." + QLatin1String(key);
}

// The picture a view shows for the file: a photo itself, else its thumbnail.
QString LocalFileOf(const QJsonObject& item, CSimOneKeyFiles::Kind nKind, const QString& strMediaPath)
{
    const bool bStill = IsPhotoKind(nKind) && CSimNumbers::IntOf(item.value("kind")) == 0;
    const char* key = bStill ? "file" : "thumbnail";
    return CSimMedia::Provide(strMediaPath, item.value(key).toString(),
                              CSimNumbers::ToInt64(item.value("size").toDouble()), EntryOf(item, nKind, key));
}

CScanFileInfo RecordOf(const QJsonObject& item, CSimOneKeyFiles::Kind nKind, const QString& strMediaPath)
{
    CScanFileInfo file;
    const QString path = DevicePathOf(item, nKind);
    file.strName = item.value("name").toString().toStdString();
    file.strPath = path.toStdString();
    file.nDate = SizeOf(item, "date");
    file.nSize = SizeOf(item, "size");
    // A stable number per file, so a rescan names the same file the same way.
    file.nIdentifier =
        static_cast<int32_t>(qHash(QLatin1String(EntryOf(nKind).component) + path) & 0x7fffffff);
    file.strText3 = LocalFileOf(item, nKind, strMediaPath).toStdString();
    file.nKind = IsPhotoKind(nKind) ? static_cast<uint32_t>(CSimNumbers::IntOf(item.value("kind"))) : 0;
    file.nDeleted = item.value("deleted").toBool() ? 1 : 0;
    return file;
}

// Visits the kind's live entries; the visitor returns true to stop.
void ForEachLive(const CSimProfile& profile, CSimOneKeyFiles::Kind nKind,
                 const std::function<bool(const QJsonObject&)>& visit)
{
    const QJsonArray items = profile.Data().value(CSimDataKinds::Key(EntryOf(nKind).nArray)).toArray();
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        if (Belongs(item, nKind) && visit(item))
            return;
    }
}

// Changes the first live entry of the kind with that path; the change returns the bytes freed,
// and a null result from it removes the entry.
uint64_t ChangeEntry(CSimProfile& profile, CSimOneKeyFiles::Kind nKind, const std::string& strPath,
                     const std::function<uint64_t(QJsonObject&, bool*)>& change)
{
    const QString array = CSimDataKinds::Key(EntryOf(nKind).nArray);
    QJsonObject data = profile.Data();
    QJsonArray items = data.value(array).toArray();
    const QString path = QString::fromStdString(strPath);
    for (int i = 0; i < items.size(); ++i) {
        QJsonObject item = items.at(i).toObject();
        if (!Belongs(item, nKind) || DevicePathOf(item, nKind) != path)
            continue;
        bool bRemove = false;
        const uint64_t nFreed = change(item, &bRemove);
        if (bRemove)
            items.removeAt(i);
        else
            items.replace(i, item);
        data.insert(array, items);
        profile.SetData(data);
        CSimOneKeyFiles::GiveSpaceBack(profile, nFreed);
        return nFreed;
    }
    return 0;
}

// One path component from the file's name, never empty, "." or "..".
QString SafeFileName(const CScanFileInfo& file)
{
    QString name = QString::fromStdString(file.strName);
    name.replace('/', '_').replace('\\', '_');
    if (name.isEmpty() || name == "." || name == "..")
        name = QString("file-%1").arg(file.nIdentifier);
    return name;
}

QString UnusedPath(const QString& strFolder, const QString& strName)
{
    const QFileInfo info(strName);
    const QString base = info.completeBaseName().isEmpty() ? strName : info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString path = strFolder + "/" + strName;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QString("%1/%2 (%3)%4").arg(strFolder, base).arg(n).arg(suffix);
    return path;
}
} // namespace

const char* CSimOneKeyFiles::ComponentName(Kind nKind)
{
    return EntryOf(nKind).component;
}

QString CSimOneKeyFiles::ExportFolder(Kind nKind)
{
    const char* sub = EntryOf(nKind).exportSub;
    return sub ? QString::fromLatin1(sub) : QString();
}

std::vector<CScanFileInfo> CSimOneKeyFiles::Files(const CSimProfile& profile, const QString& strMediaPath,
                                                  Kind nKind)
{
    std::vector<CScanFileInfo> files;
    ForEachLive(profile, nKind, [&](const QJsonObject& item) {
        files.push_back(RecordOf(item, nKind, strMediaPath));
        return false;
    });
    return files;
}

bool CSimOneKeyFiles::Find(const CSimProfile& profile, const QString& strMediaPath, Kind nKind,
                           const std::string& strPath, CScanFileInfo* pFile)
{
    const QString path = QString::fromStdString(strPath);
    bool bFound = false;
    ForEachLive(profile, nKind, [&](const QJsonObject& item) {
        if (DevicePathOf(item, nKind) != path)
            return false;
        *pFile = RecordOf(item, nKind, strMediaPath);
        bFound = true;
        return true;
    });
    return bFound;
}

QString CSimOneKeyFiles::SourceFile(const CSimProfile& profile, const QString& strMediaPath, Kind nKind,
                                    const std::string& strPath)
{
    const QString path = QString::fromStdString(strPath);
    QString source;
    ForEachLive(profile, nKind, [&](const QJsonObject& item) {
        if (DevicePathOf(item, nKind) != path)
            return false;
        source = CSimMedia::Provide(strMediaPath, item.value("file").toString(),
                                    CSimNumbers::ToInt64(item.value("size").toDouble()),
                                    EntryOf(item, nKind, "file"));
        return true;
    });
    return source;
}

uint64_t CSimOneKeyFiles::Remove(CSimProfile& profile, Kind nKind, const std::string& strPath)
{
    return ChangeEntry(profile, nKind, strPath, [](QJsonObject& item, bool* pRemove) {
        *pRemove = true;
        return SizeOf(item, "size");
    });
}

uint64_t CSimOneKeyFiles::Compress(CSimProfile& profile, const std::string& strPath)
{
    return ChangeEntry(profile, ePhotoCompressor, strPath, [](QJsonObject& item, bool*) {
        const uint64_t nSize = SizeOf(item, "size");
        // nSize * 75 / 100 without the product overflowing.
        const uint64_t nSaved = nSize / 100 * 75 + nSize % 100 * 75 / 100;
        item.insert("size", static_cast<double>(nSize - nSaved));
        item.insert("compressed", true);
        return nSaved;
    });
}

bool CSimOneKeyFiles::WriteExport(const QString& strFolder, const CScanFileInfo& file,
                                  const QString& strSource)
{
    if (!QDir().mkpath(strFolder))
        return false;
    const QString target = UnusedPath(strFolder, SafeFileName(file));
    if (!strSource.isEmpty() && QFileInfo(strSource).isFile())
        return QFile::copy(strSource, target);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(4096, '\x5a');
    for (qint64 nLeft = qBound<qint64>(1, static_cast<qint64>(file.nSize), kMaxStandInBytes); nLeft > 0;
         nLeft -= chunk.size())
        out.write(chunk.constData(), qMin<qint64>(nLeft, chunk.size()));
    return out.commit();
}

void CSimOneKeyFiles::GiveSpaceBack(CSimProfile& profile, uint64_t nBytes)
{
    if (nBytes == 0)
        return;
    const quint64 nFree =
        qMin<quint64>(profile.TotalBytes(), CSimNumbers::AddSaturated(profile.FreeBytes(), nBytes));
    profile.SetValue("capacity", "freeBytes", static_cast<double>(nFree));
}
