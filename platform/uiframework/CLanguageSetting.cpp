#include "CLanguageSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

#include "PListParser.h"
#include "PListSerializer.h"

namespace
{

QVariantMap ReadMap(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return QVariantMap();
    }
    return PListParser::parsePList(&file).toMap();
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
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QVariantMap map = ReadMap(strPath);
    map.insert(kKey, strLanguage);
    return PListSerializer::WriteRecordPList(map, strPath);
}
