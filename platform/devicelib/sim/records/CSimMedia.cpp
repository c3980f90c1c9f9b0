#include "CSimMedia.h"

#include <QColor>
#include <QDir>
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

void EnsureOne(const QString& strMediaPath, const QString& strFile, qint64 nSize)
{
    // Files named by an absolute path belong to the profile's author and are never made.
    const QString path =
        QDir::isAbsolutePath(strFile) ? QString() : CSimMedia::Resolve(strMediaPath, strFile);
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
    if (strFile.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(strFile))
        return strFile;
    // Relative entries stay inside the media folder.
    const QString path = QDir::cleanPath(strMediaPath + "/" + strFile);
    return path.startsWith(QDir::cleanPath(strMediaPath) + "/") ? path : QString();
}
