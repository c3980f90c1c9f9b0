#include "PathConfig.h"

#include <QCoreApplication>

namespace
{
// The bundle paths follow the program folder, which may only be known once the application runs.
QString BundlePath(const char* relative)
{
    return QCoreApplication::applicationDirPath() + QString::fromUtf8(relative);
}
} // namespace

QString PathConfig::baseDir;

PathConfig::PathConfig() {}

void PathConfig::InitWorkPath(const QString& dir)
{
    baseDir = dir;
    // Only the last character counts: "a//" or "a\\" is kept as given, apart from the missing "/".
    if (dir.right(1) != QString::fromUtf8("/")) {
        baseDir += QString::fromUtf8("/");
    }
}

QString PathConfig::GetDownloadPath()
{
    return baseDir + QString::fromUtf8("NoticeHub/data/");
}

QString PathConfig::GetUrlConfigPath()
{
    return BundlePath("/../Resources/NoticeHub/conf/url_config.ini");
}

QString PathConfig::GetVersionConfigPath()
{
    return baseDir + QString::fromUtf8("NoticeHub/data/version.ini");
}

QString PathConfig::GetLanguageConfigPath()
{
    return BundlePath("/../Resources/NoticeHub/language/");
}

QString PathConfig::GetSkinPath()
{
    return BundlePath("/../Resources/NoticeHub/skin/");
}
