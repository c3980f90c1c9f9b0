// Feeds the link-table reader (CommonTools::ReadXMLGetUrl) with arbitrary tables of the current
// language and deciphers what it finds, as opening a link does (without opening it). The table
// lives in the application-data language folder, which is made inside the scratch folder; the
// key is the one shipped in the target's own bundle layout.

#include <cstddef>
#include <cstdint>
#include <string>

#include <QDir>
#include <QString>

#include "BRApplicationInfo.h"
#include "CommonTools.h"

#include "CFuzzQt.h"
#include "CFuzzScratch.h"

namespace
{

// Names of the shipped table, and "" which every entry's name contains.
const char* const kKeys[] = {"FindMyIphone", "Facebook", ""};

std::string s_strTablePath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    CFuzzQt::SilenceMessages();
    CFuzzScratch::UseAsHome();
    CFuzzQt::StartApplication(*argc, *argv);
    // With the application-data folder present the bundle's own tables are never read.
    const QString folder = CommonTools::GetLanguageAppDataDir();
    QDir().mkpath(folder);
    const QString language = BRUIFramework::BRApplicationInfo::GetInstance()->GetCurrentLanguage();
    s_strTablePath = (folder + QLatin1Char('/') + language + QLatin1String("_URL.xml")).toStdString();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!CFuzzScratch::WriteFile(s_strTablePath, data, size))
        return 0;
    for (const char* key : kKeys) {
        int isShow = 1;
        QString url;
        CommonTools::ReadXMLGetUrl(QString::fromLatin1(key), isShow, url);
        if (!url.isEmpty())
            CommonTools::IsURL(CommonTools::decryptURL(url));
    }
    return 0;
}
