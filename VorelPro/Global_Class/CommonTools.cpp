/*
 * Gathers helpers for the style sheet, size texts, per-device records in ini files, link tables,
 * the network test and the ordering of records newest first. ReadRecords and WriteRecords serve
 * both kinds of record from a table of keys and fields, and getCacheSize compares such a record
 * with the store's device detail. A link travels from an XML table through decryption with the
 * bundle's key and two address checks to the desktop. Style files must be registered with appenQss
 * before LoadQssStyleFile joins them. The link lookups leave their outputs alone when nothing
 * matches, so callers set defaults first.
 */
#include "CommonTools.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

#include "BRApplicationInfo.h"
#include "CSimpleCrypt.h"
#include "CXmlDocumentReader.h"
#include "PListParser.h"
#include "PlatformSystem.h"
#include "SettingsFile.h"

#include "CSizeSum.h"
#include "GlobalData.h"

namespace
{

// Static initialisation order: the two language-folder texts come first.
const QString g_strBundleLanguageDir = QStringLiteral("../Resources/language/main");
const QString g_strAppDataLanguageDir = QStringLiteral("language/main");

constexpr quint64 kOneGiB = 1073741824ULL;
constexpr quint64 kTwoGiB = 2147483648ULL;
constexpr double kSizeStep = 1024.0;
constexpr int kLargestUnit = 3; // "GB": sizes above it are still told in gigabytes

const char* const kSeparatorRule = "QLabel#separator_line{background-color: #e1e1e1;}";
// Starts with a slash because it is appended to the program folder, which comes without one at its
// end.
const char* const kLinkTableKeyFile = "/../Resources/conf/linktable.key";

// ---- settings files --------------------------------------------------------------------

template <typename Record> struct SettingsKey
{
    const char* pszKey;
    QString Record::*pField;
};

// Each key goes to the field of its own name, whatever order the struct declares them in.
const SettingsKey<DEV_HISTORY_RECORD> kHistoryKeys[] = {
    {"WhatsAppSpaceSize", &DEV_HISTORY_RECORD::strWhatsAppSpaceSize},
    {"WeChatSpaceSize", &DEV_HISTORY_RECORD::strWeChatSpaceSize},
    {"SnapchatSpaceSize", &DEV_HISTORY_RECORD::strSnapchatSpaceSize},
    {"KikSpaceSize", &DEV_HISTORY_RECORD::strKikSpaceSize},
    {"SpotifySpaceSize", &DEV_HISTORY_RECORD::strSpotifySpaceSize},
    {"InstagramSpaceSize", &DEV_HISTORY_RECORD::strInstagramSpaceSize},
    {"FacebookSpaceSize", &DEV_HISTORY_RECORD::strFacebookSpaceSize},
    {"TwitterSpaceSize", &DEV_HISTORY_RECORD::strTwitterSpaceSize},
    {"YoutubeSpaceSize", &DEV_HISTORY_RECORD::strYoutubeSpaceSize},
    {"TelegramSpaceSize", &DEV_HISTORY_RECORD::strTelegramSpaceSize},
    {"ViberSpaceSize", &DEV_HISTORY_RECORD::strViberSpaceSize},
    {"SkypeSpaceSize", &DEV_HISTORY_RECORD::strSkypeSpaceSize},
    {"ChromeSpaceSize", &DEV_HISTORY_RECORD::strChromeSpaceSize},
    {"LineSpaceSize", &DEV_HISTORY_RECORD::strLineSpaceSize},
    {"FirefoxSpaceSize", &DEV_HISTORY_RECORD::strFirefoxSpaceSize},
    {"TangoSpaceSize", &DEV_HISTORY_RECORD::strTangoSpaceSize},
    {"MessengerSpaceSize", &DEV_HISTORY_RECORD::strMessengerSpaceSize},
    {"LastDevUsedSpaceSize", &DEV_HISTORY_RECORD::strLastDevUsedSpaceSize},
};

const SettingsKey<tagLCInfo> kLastCleanKeys[] = {
    {"LastAllCleanDate", &tagLCInfo::strLastAllCleanDate},
    {"AllCleanSize", &tagLCInfo::strAllCleanSize},
    {"LastDevUsedSpaceSize", &tagLCInfo::strLastDevUsedSpaceSize},
};

QString ProgramFolderFile(const char* fileName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(fileName);
}

void WarnOfSettingsFile(const char* pLine)
{
    // The line goes in as an argument, not as the format, so a percent sign in a file name is
    // printed as it stands.
    qWarning("%s", pLine);
}

// The settings object reads the whole file first, also to write it: only a file fit to read.
bool MayOpenSettings(const QString& strPath)
{
    return PlatformSystem::MayReadSettingsFile(QFile::encodeName(strPath).toStdString(), WarnOfSettingsFile);
}

// Appends one record per top-level group and leaves those already in the list; a file that may not
// be opened adds none. Each listed field is set anew for every group, so one device's values do
// not carry over to the next. A key that the group lacks gives empty text.
template <typename Record, std::size_t N>
void ReadRecords(const char* fileName, const SettingsKey<Record> (&keys)[N], std::vector<Record>& records)
{
    if (!MayOpenSettings(ProgramFolderFile(fileName))) {
        return;
    }
    QSettings settings(ProgramFolderFile(fileName), QSettings::IniFormat);
    Record working(QStringLiteral("0"));
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        working.strDeviceKey = group;
        settings.beginGroup(group);
        for (const SettingsKey<Record>& key : keys) {
            working.*key.pField = settings.value(QLatin1String(key.pszKey)).toString();
        }
        settings.endGroup();
        records.push_back(working);
    }
}

// Sets only the groups of the given records; groups of other devices stay in the file. When two
// records give the same group name, the one written later overrides the earlier, so the direction
// of the iterators decides which survives.
template <typename Record, std::size_t N, typename Iterator>
void WriteRecords(const char* fileName, const SettingsKey<Record> (&keys)[N], Iterator first, Iterator last)
{
    if (!MayOpenSettings(ProgramFolderFile(fileName))) {
        return;
    }
    QSettings settings(ProgramFolderFile(fileName), QSettings::IniFormat);
    for (; first != last; ++first) {
        // An empty group would write the values as top-level keys, which read back as no device.
        const QString group = CommonTools::IniGroupName(first->strDeviceKey);
        if (group.isEmpty()) {
            continue;
        }
        settings.beginGroup(group);
        for (const SettingsKey<Record>& key : keys) {
            settings.setValue(QLatin1String(key.pszKey), (*first).*key.pField);
        }
        settings.endGroup();
    }
}

// ---- link tables -----------------------------------------------------------------------

// The link-table key, a 16-bit number shipped as a setting in the bundle. Read once; never
// logged. Missing, unreadable, zero or out of range: no key.
std::optional<quint16> LinkTableKey()
{
    // The local static is filled once, even when several threads arrive together. A failed read is
    // kept as well: a key file added later counts only from the next start.
    static const std::optional<quint16> key = []() -> std::optional<quint16> {
        QFile file(QCoreApplication::applicationDirPath() + QLatin1String(kLinkTableKeyFile));
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        bool bOk = false;
        // Base 0 takes the number's base from its prefix: "16" and "0x10" both give 16. Text after
        // the number makes the conversion fail, which is why the line end is trimmed first.
        const uint value = QString::fromLatin1(file.read(64)).trimmed().toUInt(&bOk, 0);
        if (!bOk || value == 0 || value > 0xFFFF) {
            return std::nullopt;
        }
        return static_cast<quint16>(value);
    }();
    return key;
}

// Null when there is no key; both decrypting methods then answer an empty string.
std::unique_ptr<BRFoundation::CSimpleCrypt> MakeCrypt()
{
    const std::optional<quint16> key = LinkTableKey();
    if (!key) {
        return nullptr;
    }
    return std::make_unique<BRFoundation::CSimpleCrypt>(static_cast<quint64>(*key));
}

// Child elements of `parent` named `tagName` that have children, in document order.
QList<QDomElement> ChildrenNamed(const QDomElement& parent, const QString& tagName)
{
    QList<QDomElement> result;
    for (QDomElement child = parent.firstChildElement(tagName); !child.isNull();
         child = child.nextSiblingElement(tagName)) {
        if (child.hasChildNodes()) {
            result.append(child);
        }
    }
    return result;
}

// An element gives the text of everything below it, any other node its own value.
// CustomLinkFromData takes child nodes by position, whatever their kind, and so needs both.
QString NodeText(const QDomNode& node)
{
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

// The language name makes a file name; anything that would leave the folder finds no table.
bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String("..") && name != QLatin1String(".");
}

// Keeps file paths and other schemes from reaching the desktop's opener. Text without a scheme
// fails too, since nothing is added to it here.
bool IsWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace

CommonTools CommonTools::m_pCommonTools;
QMap<QString, bool> CommonTools::m_qssMap;
QString CommonTools::m_strImagePath;

CommonTools::CommonTools() = default;

CommonTools::~CommonTools() = default;

CommonTools* CommonTools::GetInstence()
{
    return &m_pCommonTools;
}

// Cuts the file name off the executable's path and ends with a separator, so a caller can append a
// name directly. The folder from applicationDirPath, used elsewhere here, has no such ending.
QString CommonTools::GetAppDirPath()
{
    QString path = QString::fromStdString(PlatformSystem::ExecutablePath());
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        path.truncate(slash);
    }
    return QDir::toNativeSeparators(path) + QDir::separator();
}

void CommonTools::SetGSkinImagePath(const QString& folder)
{
    m_strImagePath = folder;
}

QString CommonTools::GetGSkinImagePath()
{
    return m_strImagePath;
}

// Registers a file for the next LoadQssStyleFile; nothing is read yet. Adding a name again
// replaces its flag rather than listing the file twice.
void CommonTools::appenQss(const QString& fileName, bool rewriteUrls)
{
    m_qssMap.insert(fileName, rewriteUrls);
}

// The map is sorted by key, so the files are joined in the order of their names, not of their
// registration. That order matters: of two equally specific rules, the later one wins. A file that
// can't be opened is left out, and the result replaces the application's whole former sheet.
void CommonTools::LoadQssStyleFile(const QString& imageFolder, const QString& qssFolder)
{
    const QString replacement = QStringLiteral("url(") + imageFolder;
    QString sheet;
    for (auto it = m_qssMap.cbegin(); it != m_qssMap.cend(); ++it) {
        QFile file(qssFolder + it.key());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            continue;
        }
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QString text = stream.readAll();
        if (it.value()) {
            // The slash is part of the replaced text, so the image folder must bring its own: with
            // "/skin/", "url(:/a.png)" becomes "url(/skin/a.png)".
            text.replace(QStringLiteral("url(:/"), replacement, Qt::CaseSensitive);
        }
        sheet += text;
    }
    // The built-in rule is a fallback; any mention of the name in the loaded files keeps it out,
    // so it can't override theirs.
    if (!sheet.contains(QLatin1String("separator_line"), Qt::CaseSensitive)) {
        sheet += QLatin1String(kSeparatorRule);
    }
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        app->setStyleSheet(sheet);
    }
}

// Creates the file when it is absent. One that exists keeps its contents, as it is not truncated
// and nothing is written. A failure is not reported.
void CommonTools::MakeFile(QString path)
{
    // Not blocking on a FIFO under the name, nor taking a terminal for the program's own.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
    }
}

void CommonTools::KillProcess(QString name)
{
    if (name.isEmpty()) {
        return;
    }
    PlatformSystem::ProcessControl().EndProcessesNamed(name.toStdString());
}

bool CommonTools::SaveDevUUID(QString)
{
    return true;
}

void CommonTools::ResetAppWorkSpaceDir() {}

// The unit follows the number without a space: 1536 bytes with one decimal give "1.5KB". Gigabytes
// are the last unit, so 5 TiB with no decimals read "5120GB".
QString CommonTools::GetSizeText(quint64 bytes, int decimals)
{
    double value = 0.0;
    const int count = GetDoubleMultiple(static_cast<double>(bytes), kSizeStep, value, kLargestUnit);
    return QString::number(value, 'f', decimals) + GetTextPostfix(count);
}

// Returns how often the value was divided and leaves the reduced value in `result`, which is set
// on every path. With a divisor of 1024, 3145728 goes to 3072, then to 3, and the count is 2.
int CommonTools::GetDoubleMultiple(const double& value, const double& divisor, double& result, int nMaxCount)
{
    result = value;
    // A divisor that does not shrink the value, or an infinite value, would never end the loop.
    if (!(divisor > 1.0) || !std::isfinite(value)) {
        return 0;
    }
    int count = 0;
    // The limit is compared strictly, so exactly 1024 is not divided and stays in the smaller
    // unit.
    while (result > 1024.0 && count < nMaxCount) {
        result /= divisor;
        ++count;
    }
    return count;
}

// The count is the number of divisions done by GetDoubleMultiple. Everything from 3 on is "GB", in
// step with kLargestUnit: raising that limit needs a further case here, or larger values would
// carry the wrong unit.
QString CommonTools::GetTextPostfix(const int& count)
{
    switch (count) {
    case 0:
        return QObject::tr("Byte");
    case 1:
        return QObject::tr("KB");
    case 2:
        return QObject::tr("MB");
    default:
        return QObject::tr("GB");
    }
}

quint64 CommonTools::getTotalSize(QList<ScanResultInfo>& list)
{
    return CSizeSum::Total(list, [](const ScanResultInfo& info) { return info.nSize; });
}

quint64 CommonTools::getTotalSize(QList<PHOTO_INFO>& list)
{
    return CSizeSum::Total(list, [](const PHOTO_INFO& info) { return info.nSize; });
}

quint64 CommonTools::getTotalSize(QList<AppResultInfo>& list)
{
    return CSizeSum::Total(list, [](const AppResultInfo& info) { return info.nTotalSize; });
}

// Estimates the size from capacity figures alone, without looking at any files. When a used-space
// figure is stored for the device, the result is a fortieth of the change since then; otherwise it
// is a fortieth of the space used beyond 2 GiB.
quint64 CommonTools::getCacheSize()
{
    std::vector<tagLCInfo> records;
    ReadTimeConfig(records);
    DeviceDetailInfo detail;
    {
        // The detail is copied under the lock and the arithmetic works on the copy, so the mutex
        // is held only briefly and both capacities come from the same moment.
        CGlobalData* store = CGlobalData::GetInstance();
        QMutexLocker lock(&store->m_mtxDeviceDetail);
        detail = store->m_stDeviceDetail;
    }
    // No capacity, or more free than there is (no device): nothing to estimate.
    if (detail.nTotalCapacity == 0 || detail.nFreeCapacity > detail.nTotalCapacity) {
        return 0;
    }
    const quint64 used = detail.nTotalCapacity - detail.nFreeCapacity;
    const auto record = FindDeviceRecord(qAsConst(records), detail.strDeviceKey, Qt::CaseInsensitive);
    // A stored "0" counts as no figure and leads on to the estimate by share.
    if (record != records.cend() && record->strLastDevUsedSpaceSize != QLatin1String("0")) {
        const quint64 lastUsed = record->strLastDevUsedSpaceSize.toULongLong();
        // The larger minus the smaller, since the unsigned difference would wrap when space was
        // freed. A move from 20 to 24 GiB gives 4 GiB / 40, about 102 MiB; a change below 1 GiB
        // gives 0.
        const quint64 difference = used > lastUsed ? used - lastUsed : lastUsed - used;
        return difference >= kOneGiB ? difference / 40 : 0;
    }
    const double share = static_cast<double>(used) * 100.0 / static_cast<double>(detail.nTotalCapacity);
    // The second test also guards the subtraction below from wrapping. With 30 of 64 GiB used, the
    // share is about 47 percent and the result 28 GiB / 40, about 717 MiB.
    if (share < 20.0 || used <= kTwoGiB) {
        return 0;
    }
    return (used - kTwoGiB) / 40;
}

QString CommonTools::fromStdTString(std::string text)
{
    return QString::fromStdString(text);
}

void CommonTools::ReadDevHistoryRecord(std::vector<DEV_HISTORY_RECORD>& records)
{
    ReadRecords("clean.ini", kHistoryKeys, records);
}

void CommonTools::WriteDevHistoryRecord(const std::vector<DEV_HISTORY_RECORD>& records)
{
    // Last to first: of two records with one key, the first of the list is what stays.
    WriteRecords("clean.ini", kHistoryKeys, records.crbegin(), records.crend());
}

void CommonTools::ReadTimeConfig(std::vector<tagLCInfo>& records)
{
    ReadRecords("CleanSizeConfig.ini", kLastCleanKeys, records);
}

// First to last, so of two records with one key the last of the list stays, the reverse of
// WriteDevHistoryRecord.
void CommonTools::WriteTimeConfig(const std::vector<tagLCInfo>& records)
{
    WriteRecords("CleanSizeConfig.ini", kLastCleanKeys, records.cbegin(), records.cend());
}

// QSettings takes a slash in a group name as a step into a subgroup: "a/b" would be listed by
// childGroups as "a" alone. Written as "a_b" it stays one top-level group, and ReadRecords hands
// that changed text back as the device key.
QString CommonTools::IniGroupName(const QString& deviceKey)
{
    QString group = deviceKey;
    group.replace(QLatin1Char('/'), QLatin1Char('_'));
    group.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return group;
}

QString CommonTools::GetLanguageAppDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + QDir::separator() +
           g_strAppDataLanguageDir;
}

QString CommonTools::GetLanguageDir()
{
    return QCoreApplication::applicationDirPath() + QDir::separator() + g_strBundleLanguageDir;
}

// The copy in the user's data folder goes before the bundled one as soon as its folder exists.
QString CommonTools::GetLanguageDefaultURL()
{
    const QString appDataDir = GetLanguageAppDataDir();
    return QFileInfo(appDataDir).isDir() ? appDataDir : GetLanguageDir();
}

// The table is picked by the current language, as in "<language>_URL.xml". An unusable name or a
// file that can't be opened leaves `isShow` and `url` as the caller set them.
void CommonTools::ReadXMLGetUrl(QString key, int& isShow, QString& url)
{
    const QString language = BRUIFramework::BRApplicationInfo::GetInstance()->GetCurrentLanguage();
    if (!IsPlainFileName(language)) {
        return;
    }
    QFile file(GetLanguageDefaultURL() + QLatin1Char('/') + language + QLatin1String("_URL.xml"));
    if (file.open(QIODevice::ReadOnly)) {
        ReadXMLGetUrlFromData(file.readAll(), key, isShow, url);
    }
}

// The first fitting entry in document order ends the search, whichever menu holds it. An entry
// fits when its name contains the key, so "Help" also finds "Help Center" and an empty key fits
// the first entry.
void CommonTools::ReadXMLGetUrlFromData(const QByteArray& table, const QString& key, int& isShow,
                                        QString& url)
{
    QDomDocument document;
    if (!CXmlDocumentReader::ReadDocument(table, document)) {
        return;
    }
    const QList<QDomElement> menus = ChildrenNamed(document.documentElement(), QStringLiteral("menu"));
    for (const QDomElement& menu : menus) {
        for (QDomElement child = menu.firstChildElement(QStringLiteral("childMenu")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("childMenu"))) {
            const QDomElement name = child.firstChildElement(QStringLiteral("menuName"));
            // Only a name that is present and differs rules an entry out; an entry without a
            // menuName is taken for any key.
            if (!name.isNull() && !name.text().contains(key, Qt::CaseSensitive)) {
                continue;
            }
            // Each part is optional: an entry without a url or isShow element leaves that output
            // unchanged. A number that can't be read gives 0.
            const QDomElement urlElement = child.firstChildElement(QStringLiteral("url"));
            if (!urlElement.isNull()) {
                url = urlElement.text();
            }
            const QDomElement showElement = child.firstChildElement(QStringLiteral("isShow"));
            if (!showElement.isNull()) {
                isShow = showElement.text().trimmed().toInt();
            }
            return;
        }
    }
}

// Keeps its decrypter for later calls. The flag is separate from the pointer because a null
// pointer may also mean that no key was found, and that attempt is not repeated.
QString CommonTools::GetDecryptUrl(QString cipherText)
{
    if (!m_bCryptTried) {
        m_pSimpleCrypt = MakeCrypt();
        m_bCryptTried = true;
    }
    return m_pSimpleCrypt ? m_pSimpleCrypt->decryptToString(cipherText) : QString();
}

// Builds a decrypter for each call and touches no member; the key itself is still read only once,
// by LinkTableKey.
QString CommonTools::decryptURL(QString cipherText)
{
    const std::unique_ptr<BRFoundation::CSimpleCrypt> crypt = MakeCrypt();
    return crypt ? crypt->decryptToString(cipherText) : QString();
}

// A loose test that accepts a mark anywhere in the text, in lower case only. It tells a decrypted
// address from unreadable text but doesn't prove it can be opened; OpenXmlUrl adds IsWebUrl for
// that.
bool CommonTools::IsURL(QString text)
{
    static const char* const kMarks[] = {"http:", "https:", "www.", ".com", "brintor"};
    return std::any_of(std::begin(kMarks), std::end(kMarks), [&text](const char* mark) {
        return text.contains(QLatin1String(mark), Qt::CaseSensitive);
    });
}

void CommonTools::OpenXmlUrl(QString key)
{
    int isShow = 1;
    QString address;
    ReadXMLGetUrl(key, isShow, address);
    if (address.isEmpty()) {
        return;
    }
    address = decryptURL(address);
    if (!IsURL(address)) {
        return;
    }
    const QUrl url(address, QUrl::TolerantMode);
    if (IsWebUrl(url)) {
        QDesktopServices::openUrl(url);
    }
}

void CommonTools::CustomLink(QString key, int& isShow, QString& url)
{
    QFile file(QCoreApplication::applicationDirPath() + QLatin1String("/url.xml"));
    if (file.open(QIODevice::ReadOnly)) {
        CustomLinkFromData(file.readAll(), key, isShow, url);
    }
}

// Unlike ReadXMLGetUrlFromData, this reads an entry by position, not by element name, and goes on
// to the next menu after a match. With a match in each of two menus, the second one's values are
// returned.
void CommonTools::CustomLinkFromData(const QByteArray& table, const QString& key, int& isShow, QString& url)
{
    QDomDocument document;
    if (!CXmlDocumentReader::ReadDocument(table, document)) {
        return;
    }
    const QList<QDomElement> menus = ChildrenNamed(document.documentElement(), QStringLiteral("menu"));
    for (const QDomElement& menu : menus) {
        for (QDomElement child = menu.firstChildElement(QStringLiteral("childMenu")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("childMenu"))) {
            const QDomNodeList parts = child.childNodes();
            // Exactly three child nodes are expected, in the order name, isShow and url; any other
            // count skips the entry, so the positions below exist.
            if (parts.count() != 3 || !NodeText(parts.at(0)).contains(key, Qt::CaseSensitive)) {
                continue;
            }
            isShow = NodeText(parts.at(1)).trimmed().toInt();
            url = NodeText(parts.at(2));
            break; // a later "menu" may still replace this one
        }
    }
}

// Fills the user's language folder from the bundle for two package types. An existing folder ends
// this at once, so tables already there are left alone on later starts.
void CommonTools::CheckPackageType()
{
    if (QFileInfo(GetLanguageAppDataDir()).exists()) {
        return;
    }
    QFile infoPlist(QCoreApplication::applicationDirPath() + QLatin1String("/../Info.plist"));
    if (!infoPlist.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString type =
        PListParser::parsePList(&infoPlist).toMap().value(QStringLiteral("ProductCustomType")).toString();
    if (type.isEmpty()) {
        return;
    }
    if (type.compare(QLatin1String("AdvertisingPackage"), Qt::CaseInsensitive) == 0 ||
        type.compare(QLatin1String("AgentPackage"), Qt::CaseInsensitive) == 0) {
        CopyLangXml(GetLanguageDir(), GetLanguageAppDataDir());
    }
}

// Copies the XML files directly inside the folder, not those in subfolders or behind symbolic
// links. QFile::copy doesn't overwrite, so a file already in the target stays; a failed copy
// doesn't stop the rest.
void CommonTools::CopyLangXml(const QString& sourceFolder, const QString& targetFolder)
{
    const QDir source(sourceFolder);
    if (!source.exists()) {
        return;
    }
    QDir().mkpath(targetFolder);
    const QFileInfoList files =
        source.entryInfoList(QStringList() << QStringLiteral("*.xml"), QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        QFile::copy(file.absoluteFilePath(), targetFolder + QDir::separator() + file.fileName());
    }
}

// Tries each host twice and stops at the first success, so without a network it makes four
// lookups, each of which holds the calling thread until it ends.
bool CommonTools::CheckNetworkIsValid()
{
    static const char* const kHosts[] = {"www.example.com", "www.example.org"};
    for (const char* host : kHosts) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (IsNetworkAlive(QLatin1String(host))) {
                return true;
            }
        }
    }
    return false;
}

// Only the name is resolved; no connection is made. Success therefore shows that a lookup was
// answered, possibly from a cache, not that the host can be reached.
bool IsNetworkAlive(const QString& host)
{
    if (host.isEmpty()) {
        return false;
    }
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError) {
        qDebug() << "host lookup failed, error" << info.error();
        return false;
    }
    return true;
}

// Positions below `later` hold newer records, the next `equal` ones hold the same date, the rest
// older ones. Without equals the result is `later`. With equals the search stops at the first one
// it probes: size 5, later 1, equal 2 probes 2 and returns it, between the two equals.
int CommonTools::SortInsertPosition(int size, int later, int equal)
{
    // SortInsert's search, with the comparison told by the position alone: the list is newest
    // first, so the newer records come first and the older ones last.
    int hi = size;
    int lo = 0;
    int mid = hi / 2;
    while (lo != hi) {
        if (mid < later) {
            lo = mid + 1;
        } else if (mid >= later + equal) {
            hi = mid;
        } else {
            break;
        }
        mid = (lo + hi) / 2;
    }
    return mid;
}

// Works out the final order first and then the swaps that produce it; the caller must apply them
// in the order given. Records before `from` keep their relative order within a date, while later
// ones are placed as SortInsert would. Three records of one date with `from` 0 end as 1, 2, 0.
std::vector<std::pair<int, int>> CommonTools::SortInsertSwaps(const std::vector<quint32>& dates, int from)
{
    // Records of one date keep their own order; where a new one goes among them depends only
    // on how many records are in the list, how many are newer and how many as new.
    std::vector<quint32> distinct(dates);
    std::sort(distinct.begin(), distinct.end(), std::greater<quint32>());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::vector<int>> groups(distinct.size());
    std::vector<int> placed(distinct.size() + 1, 0); // counts per date rank, as a Fenwick tree
    const int count = int(dates.size());
    for (int i = 0; i < count; ++i) {
        const int rank = int(
            std::lower_bound(distinct.begin(), distinct.end(), dates[size_t(i)], std::greater<quint32>()) -
            distinct.begin());
        std::vector<int>& group = groups[size_t(rank)];
        int offset = int(group.size());
        if (i >= from) {
            int later = 0;
            // Sums the counts of ranks 0 to rank - 1, which are the newer dates. The tree counts
            // from 1, so rank r is stored at r + 1 and the prefix up to index `rank` leaves out
            // the record's own date.
            for (int k = rank; k > 0; k -= k & -k) {
                later += placed[size_t(k)];
            }
            // The position in the whole list less the newer records gives the place within the
            // group. As i records are already placed, i is the list's size at this step.
            offset = SortInsertPosition(i, later, int(group.size())) - later;
        }
        group.insert(group.begin() + offset, i);
        for (int k = rank + 1; k < int(placed.size()); k += k & -k) {
            ++placed[size_t(k)];
        }
    }
    // Swap each record into its place, keeping track of where the displaced ones went.
    std::vector<int> position(static_cast<size_t>(count));
    std::vector<int> record(static_cast<size_t>(count));
    std::iota(position.begin(), position.end(), 0);
    std::iota(record.begin(), record.end(), 0);
    std::vector<std::pair<int, int>> swaps;
    int target = 0;
    for (const std::vector<int>& group : groups) {
        for (const int wanted : group) {
            // `position` tells where a record is now and `record` what a slot holds; they mirror
            // each other and must change together. Slots before `target` are final, so `at` is
            // never below it. Dates 5, 9, 7 give the swaps (0,1) and (1,2), which leave 9, 7, 5.
            const int at = position[size_t(wanted)];
            if (at != target) {
                swaps.emplace_back(target, at);
                const int displaced = record[size_t(target)];
                position[size_t(displaced)] = at;
                record[size_t(at)] = displaced;
                position[size_t(wanted)] = target;
                record[size_t(target)] = wanted;
            }
            ++target;
        }
    }
    return swaps;
}
