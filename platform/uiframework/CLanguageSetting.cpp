/*
 * Reads and writes one key of the language property list, going through the whole map each time,
 * so that a write starts from what the file already holds.
 */
#include "CLanguageSetting.h"

#include <string>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

#include "PListParser.h"
#include "PListSerializer.h"
#include "SettingsFile.h"

namespace
{

QVariantMap ReadMap(const QString& strPath)
{
    std::string content;
    if (!PlatformSystem::ReadSettingsFile(QFile::encodeName(strPath).toStdString(), content,
                                          [](const char* pLine) { qWarning("%s", pLine); })) {
        return QVariantMap();
    }
    QByteArray bytes = QByteArray::fromStdString(content);
    // The buffer works on these bytes without copying them, so they have to outlive the parsing.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Content that is no dictionary becomes an empty map here, which Read() then turns into the
    // default language.
    return PListParser::parsePList(&buffer).toMap();
}

} // namespace

QString CLanguageSetting::FilePath()
{
    return PListSerializer::LanguagePListPath();
}

QString CLanguageSetting::Read()
{
    const QString strLanguage = ReadMap(FilePath()).value(kKey).toString();
    return strLanguage.isEmpty() ? QString::fromLatin1(kDefaultLanguage) : strLanguage;
}

bool CLanguageSetting::Write(const QString& strLanguage)
{
    const QString strPath = FilePath();
    // The folder may not exist yet, and the file can't be created without it.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    // Whatever else stands under the name (a FIFO would block the write) is left alone.
    if (!PlatformSystem::MayWriteSettingsFile(QFile::encodeName(strPath).toStdString())) {
        return false;
    }
    QVariantMap map = ReadMap(strPath);
    map.insert(kKey, strLanguage);
    return PListSerializer::WriteRecordPList(map, strPath);
}
