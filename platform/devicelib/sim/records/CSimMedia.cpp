#include "CSimMedia.h"

#include <sys/stat.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

#include "CSimNumbers.h"
#include "CSimProfile.h"

namespace
{
constexpr qint64 kMaxFillerBytes = 256 * 1024;
const char* const kFileKeys[] = {"file", "thumbnail"};

bool IsPicture(const QString& strSuffix)
{
    static const QStringList pictures = {"jpg", "jpeg", "png", "bmp", "gif", "heic"};
    return pictures.contains(strSuffix.toLower());
}

// A plain picture whose colour follows its name, so different records look different.
bool DrawPicture(const QString& strPath)
{
    const uint nHash = qHash(QFileInfo(strPath).fileName());
    QImage image(160, 120, QImage::Format_RGB32);
    const QColor top = QColor::fromHsv(static_cast<int>(nHash % 360), 120, 230);
    const QColor bottom = top.darker(160);
    for (int y = 0; y < image.height(); ++y) {
        const double t = double(y) / (image.height() - 1);
        const QRgb rgb =
            qRgb(int(top.red() * (1 - t) + bottom.red() * t), int(top.green() * (1 - t) + bottom.green() * t),
                 int(top.blue() * (1 - t) + bottom.blue() * t));
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rgb);
    }
    QByteArray format = QFileInfo(strPath).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    return image.save(strPath, format.constData());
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
// reason the entry is refused, or nothing.
QString CheckComponents(const QString& strRoot, const QString& strPath)
{
    const QStringList parts = strPath.mid(strRoot.size() + 1).split('/');
    QString current = strRoot;
    for (int i = 0; i < parts.size(); ++i) {
        current += "/" + parts.at(i);
        struct stat st;
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0)
            return QString(); // not made yet, or gone: it would be made inside
        if (S_ISLNK(st.st_mode)) {
            if (!LiesInside(current, strRoot))
                return "a link leading outside the media folder or to nothing";
            current = QFileInfo(current).canonicalFilePath();
            if (::stat(QFile::encodeName(current).constData(), &st) != 0)
                return "a link to nothing";
        }
        const bool bLast = i + 1 == parts.size();
        if (bLast && !S_ISREG(st.st_mode))
            return "not a regular file";
        if (!bLast && !S_ISDIR(st.st_mode))
            return QString(); // names nothing that can exist
    }
    return QString();
}

// The entry's file inside the media folder, or empty with the reason it is refused.
QString InsideMediaFolder(const QString& strMediaPath, const QString& strFile, QString* pWhy)
{
    if (strFile.isEmpty())
        return QString();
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
    *pWhy = CheckComponents(root, path);
    return pWhy->isEmpty() ? path : QString();
}

void EnsureOne(const QString& strMediaPath, const QString& strFile, qint64 nSize)
{
    // Refused entries are reported when a record is read.
    QString why;
    const QString path = InsideMediaFolder(strMediaPath, strFile, &why);
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool bOk = IsPicture(QFileInfo(path).suffix()) ? DrawPicture(path) : WriteFiller(path, nSize);
    if (!bOk)
        qWarning("simulated device: cannot make %s", qPrintable(path));
}

void Walk(const QJsonValue& value, const QString& strMediaPath)
{
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            Walk(item, strMediaPath);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (const char* key : kFileKeys)
        if (object.value(key).isString())
            EnsureOne(strMediaPath, object.value(key).toString(),
                      CSimNumbers::ToInt64(object.value("size").toDouble()));
    for (const QJsonValue& child : object)
        if (child.isArray() || child.isObject())
            Walk(child, strMediaPath);
}
} // namespace

void CSimMedia::EnsureFiles(const CSimProfile& profile, const QString& strMediaPath)
{
    Walk(profile.Data(), strMediaPath);
}

QString CSimMedia::Resolve(const QString& strMediaPath, const QString& strFile)
{
    QString why;
    const QString path = InsideMediaFolder(strMediaPath, strFile, &why);
    if (!why.isEmpty())
        qWarning("simulated device: media entry \"%s\" refused: %s", qPrintable(strFile), qPrintable(why));
    return path;
}
