#include "CSimMedia.h"

#include <mutex>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace
{
thread_local CSimMedia::FolderScope* t_pScope = nullptr;
thread_local CSimMedia::ScanWarnings* t_pWarnings = nullptr;

constexpr qint64 kMaxFillerBytes = 256 * 1024;
const char* const kFileKeys[] = {"file", "thumbnail"};

bool IsPicture(const QString& strSuffix)
{
    static const QStringList pictures = {"jpg", "jpeg", "png", "bmp", "gif", "heic"};
    return pictures.contains(strSuffix.toLower());
}

// The encoded picture of one hue in one format; made once per process, since a device of
// thousands of photos uses each of the 360 hues many times.
QByteArray EncodedPicture(int nHue, const QByteArray& format)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, QByteArray> pictures;
    const std::string key = std::to_string(nHue) + "." + format.toStdString();
    std::lock_guard<std::mutex> lock(mutex);
    const auto known = pictures.find(key);
    if (known != pictures.end())
        return known->second;
    QImage image(160, 120, QImage::Format_RGB32);
    const QColor top = QColor::fromHsv(nHue, 120, 230);
    const QColor bottom = top.darker(160);
    for (int y = 0; y < image.height(); ++y) {
        const double t = double(y) / (image.height() - 1);
        const QRgb rgb =
            qRgb(int(top.red() * (1 - t) + bottom.red() * t), int(top.green() * (1 - t) + bottom.green() * t),
                 int(top.blue() * (1 - t) + bottom.blue() * t));
        QRgb* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(pLine, pLine + image.width(), rgb);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData());
    pictures[key] = bytes;
    return bytes;
}

// A plain picture whose colour follows its name, so different records look different.
bool DrawPicture(const QString& strPath)
{
    const uint nHash = qHash(QFileInfo(strPath).fileName());
    QByteArray format = QFileInfo(strPath).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    const QByteArray bytes = EncodedPicture(static_cast<int>(nHash % 360), format);
    // Renamed into place whole, without waiting for the disk: the picture can be made again.
    const QString strPart = strPath + ".part";
    QFile file(strPart);
    const bool bWritten =
        !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    file.close();
    if (!bWritten || !QFile::rename(strPart, strPath)) {
        QFile::remove(strPart);
        return false;
    }
    return true;
}

bool WriteFiller(const QString& strPath, qint64 nSize)
{
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(4096, '\x5a');
    for (qint64 nLeft = qBound<qint64>(1, nSize, kMaxFillerBytes); nLeft > 0; nLeft -= chunk.size())
        file.write(chunk.constData(), qMin<qint64>(nLeft, chunk.size()));
    return file.commit();
}

// The canonical form of path (links resolved) lies in the canonical media folder.
bool LiesInside(const QString& strPath, const QString& strRoot)
{
    const QString real = QFileInfo(strPath).canonicalFilePath();
    const QString realRoot = QFileInfo(strRoot).canonicalFilePath();
    return !real.isEmpty() && !realRoot.isEmpty() && (real == realRoot || real.startsWith(realRoot + "/"));
}

// Walks the entry's components below the media folder with lstat, so nothing is opened (a FIFO or
// a file elsewhere is never touched) and links cost a look only where there are some. Returns the
// reason the entry is refused, or nothing; *pRegular tells whether the entry is a regular file now.
QString CheckComponents(const QString& strRoot, const QString& strPath, bool* pRegular)
{
    *pRegular = false;
    const QStringList parts = strPath.mid(strRoot.size() + 1).split('/');
    QString current = strRoot;
    // Below the folder's handle while no link has led elsewhere.
    const int nHandle = CSimMedia::FolderScope::HandleFor(strRoot);
    QString relative;
    bool bBelowHandle = nHandle >= 0;
    for (int i = 0; i < parts.size(); ++i) {
        current += "/" + parts.at(i);
        relative += (i == 0 ? "" : "/") + parts.at(i);
        const bool bLast = i + 1 == parts.size();
        if (bBelowHandle && !bLast && CSimMedia::FolderScope::IsKnownFolder(relative))
            continue;
        struct stat st;
        const int nResult = bBelowHandle ? ::fstatat(nHandle, QFile::encodeName(relative).constData(), &st,
                                                     AT_SYMLINK_NOFOLLOW)
                                         : ::lstat(QFile::encodeName(current).constData(), &st);
        if (nResult != 0)
            return QString(); // not made yet, or gone: it would be made inside
        if (bBelowHandle && !bLast && S_ISDIR(st.st_mode))
            CSimMedia::FolderScope::NoteFolder(relative);
        if (S_ISLNK(st.st_mode)) {
            bBelowHandle = false;
            if (!LiesInside(current, strRoot))
                return "a link leading outside the media folder or to nothing";
            current = QFileInfo(current).canonicalFilePath();
            if (::stat(QFile::encodeName(current).constData(), &st) != 0)
                return "a link to nothing";
        }
        if (bLast && !S_ISREG(st.st_mode))
            return "not a regular file";
        *pRegular = bLast;
        if (!bLast && !S_ISDIR(st.st_mode))
            return QString(); // names nothing that can exist
    }
    return QString();
}

// The entry's file inside the media folder, or empty with the reason it is refused; *pThere
// tells whether it was found a regular file.
QString InsideMediaFolder(const QString& strMediaPath, const QString& strFile, QString* pWhy, bool* pThere)
{
    *pThere = false;
    if (strFile.isEmpty())
        return QString();
    const QString known = CSimMedia::FolderScope::KnownFile(strMediaPath, strFile);
    if (!known.isEmpty()) {
        *pThere = true;
        return known;
    }
    if (QDir::isAbsolutePath(strFile)) {
        *pWhy = "an absolute path";
        return QString();
    }
    const QString root = QDir::cleanPath(strMediaPath);
    const QString path = QDir::cleanPath(root + "/" + strFile);
    if (!path.startsWith(root + "/")) {
        *pWhy = "outside the media folder";
        return QString();
    }
    *pWhy = CheckComponents(root, path, pThere);
    if (!pWhy->isEmpty())
        return QString();
    if (*pThere)
        CSimMedia::FolderScope::NoteFile(strMediaPath, strFile, path);
    return path;
}

// Makes the resolved file, which was not there.
void MakeOne(const QString& path, qint64 nSize)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool bOk = IsPicture(QFileInfo(path).suffix()) ? DrawPicture(path) : WriteFiller(path, nSize);
    if (!bOk)
        qWarning("simulated device: cannot make %s", qPrintable(path));
}

// The entry's file, with a warning naming the entry when it is refused (once in a scan).
QString ResolveAndWarn(const QString& strMediaPath, const QString& strFile, const QString& strEntry,
                       bool* pThere)
{
    QString why;
    const QString path = InsideMediaFolder(strMediaPath, strFile, &why, pThere);
    if (!why.isEmpty() && (!t_pWarnings || t_pWarnings->IsFirst(strEntry + "\n" + strFile, why)))
        qWarning("simulated device: media entry \"%s\" refused: %s", qPrintable(strFile), qPrintable(why));
    return path;
}

} // namespace

void CSimMedia::ScanWarnings::BeginScanOf(int nPart)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_setParts.contains(nPart)) {
        m_setParts.clear();
        m_setWarned.clear();
    }
    m_setParts.insert(nPart);
}

bool CSimMedia::ScanWarnings::IsFirst(const QString& strEntry, const QString& strWhy)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString key = strEntry + "\n" + strWhy;
    if (m_setWarned.contains(key))
        return false;
    m_setWarned.insert(key);
    return true;
}

CSimMedia::WarningScope::WarningScope(ScanWarnings& warnings) : m_pOuter(t_pWarnings)
{
    t_pWarnings = &warnings;
}

CSimMedia::WarningScope::~WarningScope()
{
    t_pWarnings = m_pOuter;
}

CSimMedia::FolderScope::FolderScope(const QString& strMediaPath)
    : m_strMediaPath(strMediaPath), m_strRoot(QDir::cleanPath(strMediaPath)), m_pOuter(t_pScope)
{
    t_pScope = this;
}

CSimMedia::FolderScope::~FolderScope()
{
    if (m_nHandle >= 0)
        ::close(m_nHandle);
    t_pScope = m_pOuter;
}

int CSimMedia::FolderScope::HandleFor(const QString& strRoot)
{
    FolderScope* pScope = t_pScope;
    if (!pScope || pScope->m_strRoot != strRoot)
        return -1;
    // Opened once the folder is there: the first records of a device may make it.
    if (pScope->m_nHandle < 0)
        pScope->m_nHandle = ::open(QFile::encodeName(strRoot).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return pScope->m_nHandle;
}

bool CSimMedia::FolderScope::IsKnownFolder(const QString& strRelative)
{
    return t_pScope && t_pScope->m_setFolders.contains(strRelative);
}

void CSimMedia::FolderScope::NoteFolder(const QString& strRelative)
{
    if (t_pScope)
        t_pScope->m_setFolders.insert(strRelative);
}

QString CSimMedia::FolderScope::KnownFile(const QString& strMediaPath, const QString& strFile)
{
    FolderScope* pScope = t_pScope;
    if (!pScope || pScope->m_strMediaPath != strMediaPath)
        return QString();
    return pScope->m_hashFiles.value(strFile);
}

void CSimMedia::FolderScope::NoteFile(const QString& strMediaPath, const QString& strFile,
                                      const QString& strPath)
{
    FolderScope* pScope = t_pScope;
    if (pScope && pScope->m_strMediaPath == strMediaPath)
        pScope->m_hashFiles.insert(strFile, strPath);
}

bool CSimMedia::IsMadeKey(const char* key)
{
    for (const char* made : kFileKeys)
        if (qstrcmp(made, key) == 0)
            return true;
    return false;
}

QString CSimMedia::Provide(const QString& strMediaPath, const QString& strFile, qint64 nSize,
                           const QString& strEntry)
{
    // A refused entry is warned about here and never made. Whether the file is there is looked
    // at on every read, so a file removed since is made again.
    bool bThere = false;
    const QString path = ResolveAndWarn(strMediaPath, strFile, strEntry, &bThere);
    if (!path.isEmpty() && !bThere)
        MakeOne(path, nSize);
    return path;
}

QString CSimMedia::Resolve(const QString& strMediaPath, const QString& strFile, const QString& strEntry)
{
    bool bThere = false;
    return ResolveAndWarn(strMediaPath, strFile, strEntry, &bThere);
}
