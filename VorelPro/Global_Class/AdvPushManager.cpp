#include "AdvPushManager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSettings>
#include <QTemporaryDir>
#include <QVersionNumber>

#include "PListParser.h"
#include "PathConfig.h"
#include "SettingsFile.h"

#include "CommonTools.h"
#include "NoticeHubInterface.h"

namespace
{
NoticeHubInterface* messageInterfacePtr = nullptr;
bool s_bEnabled = false;

const char kPluginFilter[] = "*NoticeHub*.so";
const char kTrustedDigestsFile[] = "/../Resources/NoticeHub/conf/trusted_plugins.txt";

// A plug-in file of one folder and the version its metadata gives, read without loading it.
struct PluginCandidate
{
    QString strFilePath;
    QString strVersion;
};

// A folder we may read plug-ins from: a directory that is not a symbolic link.
bool IsRealFolder(const QString& strPath)
{
    const QFileInfo info(QDir::cleanPath(strPath));
    return info.isDir() && !info.isSymLink();
}

bool IsSinglePathComponent(const QString& strName)
{
    return !strName.isEmpty() && strName != QLatin1String(".") && strName != QLatin1String("..") &&
           !strName.contains(QLatin1Char('/')) && !strName.contains(QLatin1Char('\\')) &&
           !strName.contains(QChar(0));
}

// The folder named by "last_checked" in the version file, when it is a plain sub-folder of the
// download folder; empty otherwise.
QString DownloadedPluginFolder()
{
    const QString strVersionFile = PathConfig::GetVersionConfigPath();
    if (!PlatformSystem::MayReadSettingsFile(QFile::encodeName(strVersionFile).toStdString(),
                                             [](const char* pLine) { qWarning("%s", pLine); })) {
        return QString();
    }
    QSettings versionFile(strVersionFile, QSettings::IniFormat);
    versionFile.beginGroup(QStringLiteral("plugin"));
    const QString strName = versionFile.value(QStringLiteral("last_checked"), QString()).toString();
    versionFile.endGroup();
    if (strName.isEmpty()) {
        return QString();
    }
    const QString strDownloadPath = PathConfig::GetDownloadPath();
    if (!IsSinglePathComponent(strName) || !IsRealFolder(strDownloadPath) ||
        !IsRealFolder(strDownloadPath + strName)) {
        qDebug() << "NoticeHub: ignoring the downloaded plug-in folder" << strName;
        return QString();
    }
    return strDownloadPath + strName;
}

// The version in a plug-in's metadata; null when the file is no Qt plug-in.
QString MetadataVersion(const QString& strFilePath)
{
    const QJsonObject metaData = QPluginLoader(strFilePath).metaData();
    if (metaData.isEmpty()) {
        return QString();
    }
    return metaData.value(QStringLiteral("MetaData"))
        .toObject()
        .value(QStringLiteral("ver"))
        .toString(QStringLiteral(""));
}

// The folder's plug-in files in name order; links and files that are no Qt plug-in are left out.
QList<PluginCandidate> FindPlugins(const QString& strFolder)
{
    QList<PluginCandidate> obLCandidates;
    if (!IsRealFolder(strFolder)) {
        return obLCandidates;
    }
    const QFileInfoList obLFiles = QDir(strFolder).entryInfoList(
        {QString::fromLatin1(kPluginFilter)}, QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : obLFiles) {
        if (file.isSymLink()) {
            continue;
        }
        const QString strVersion = MetadataVersion(file.absoluteFilePath());
        if (!strVersion.isNull()) {
            obLCandidates.append({file.absoluteFilePath(), strVersion});
        }
    }
    return obLCandidates;
}

// Downloaded code runs only when its SHA-256 digest is listed in the bundle's trusted-digests
// setting: one lowercase hex digest per line, "#" starts a comment.
bool IsTrustedDigest(const QByteArray& baDigest)
{
    QFile digests(QCoreApplication::applicationDirPath() + QLatin1String(kTrustedDigestsFile));
    if (!digests.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    while (!digests.atEnd()) {
        QByteArray baLine = digests.readLine();
        const int nComment = baLine.indexOf('#');
        if (nComment >= 0) {
            baLine.truncate(nComment);
        }
        if (baLine.trimmed().toLower() == baDigest) {
            return true;
        }
    }
    return false;
}

// A copy, in a folder only this process uses, of exactly the bytes whose digest was checked, so
// the file in the download folder cannot be swapped between the check and the load. Empty when
// the file cannot be read, is not trusted or cannot be copied.
QString TrustedPrivateCopy(const QString& strFilePath)
{
    QFile plugin(strFilePath);
    if (!plugin.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QByteArray baBytes = plugin.readAll();
    if (!IsTrustedDigest(QCryptographicHash::hash(baBytes, QCryptographicHash::Sha256).toHex())) {
        qDebug() << "NoticeHub: the downloaded plug-in is not trusted" << strFilePath;
        return QString();
    }
    static QTemporaryDir s_privateFolder(QDir::tempPath() + QStringLiteral("/VorelProNoticeHub-XXXXXX"));
    const QString strCopy = s_privateFolder.filePath(QFileInfo(strFilePath).fileName());
    QFile::remove(strCopy);
    QFile copy(strCopy);
    if (!s_privateFolder.isValid() || !copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        copy.write(baBytes) != baBytes.size() || !copy.flush()) {
        qDebug() << "NoticeHub: cannot copy the downloaded plug-in" << strFilePath;
        copy.remove();
        return QString();
    }
    return strCopy;
}

enum class LoadFailure
{
    eNone,
    eNotLoadable,
    eNoInterface,
};

// Loads the plug-in at strLoadPath and casts its root object to the interface; null when either
// fails. A library that loads without the interface is unloaded again.
NoticeHubInterface* TakeInterface(const QString& strLoadPath, const PluginCandidate& candidate,
                                  LoadFailure& failure)
{
    QPluginLoader loader(strLoadPath);
    if (!loader.load()) {
        qDebug() << "NoticeHub: cannot load" << candidate.strFilePath << loader.errorString();
        failure = LoadFailure::eNotLoadable;
        return nullptr;
    }
    auto* pInterface = qobject_cast<NoticeHubInterface*>(loader.instance());
    if (!pInterface) {
        loader.unload();
        failure = LoadFailure::eNoInterface;
        return nullptr;
    }
    qDebug() << "NoticeHub: using" << candidate.strFilePath << "version" << candidate.strVersion;
    return pInterface;
}

// The downloaded candidates in name order, each only when it is not older than the bundled
// plug-in and its very bytes are trusted; one that fails is passed over for the next.
NoticeHubInterface* TakeDownloadedPlugin(const QString& strFolder, const QVersionNumber& localVersion)
{
    for (const PluginCandidate& candidate : FindPlugins(strFolder)) {
        // A tie goes to the downloaded plug-in; one without a version is never used.
        if (candidate.strVersion.isEmpty() ||
            QVersionNumber::compare(QVersionNumber::fromString(candidate.strVersion), localVersion) < 0) {
            continue;
        }
        const QString strCopy = TrustedPrivateCopy(candidate.strFilePath);
        if (strCopy.isEmpty()) {
            continue;
        }
        LoadFailure failure = LoadFailure::eNone;
        if (NoticeHubInterface* pInterface = TakeInterface(strCopy, candidate, failure)) {
            return pInterface;
        }
        QFile::remove(strCopy);
        if (failure == LoadFailure::eNoInterface) {
            // A download that is no message centre is removed, with its folder once empty.
            QFile::remove(candidate.strFilePath);
            QDir().rmdir(QFileInfo(candidate.strFilePath).absolutePath());
        }
    }
    return nullptr;
}

// The bundle's candidates in name order; the bundle's files are never deleted.
NoticeHubInterface* TakeLocalPlugin(const QList<PluginCandidate>& obLLocal)
{
    for (const PluginCandidate& candidate : obLLocal) {
        LoadFailure failure = LoadFailure::eNone;
        if (NoticeHubInterface* pInterface = TakeInterface(candidate.strFilePath, candidate, failure)) {
            return pInterface;
        }
    }
    return nullptr;
}

// The plug-in leaves what it wants removed in "del"; a link there is removed, never followed.
void RemoveDelFolder()
{
    const QString strDownloadPath = PathConfig::GetDownloadPath();
    const QString strDel = QDir::cleanPath(strDownloadPath + QStringLiteral("del"));
    const QFileInfo del(strDel);
    if (del.isSymLink()) {
        QFile::remove(strDel);
    } else if (del.isDir() && IsRealFolder(strDownloadPath)) {
        QDir(strDel).removeRecursively();
    }
}

QString ProductCustomType()
{
    QFile infoPlist(QCoreApplication::applicationDirPath() + QStringLiteral("/../Info.plist"));
    if (!infoPlist.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return PListParser::parsePList(&infoPlist).toMap().value(QStringLiteral("ProductCustomType")).toString();
}
} // namespace

CAdvPushManager::CAdvPushManager() = default;

CAdvPushManager::~CAdvPushManager() = default;

CAdvPushManager* CAdvPushManager::GetInstance()
{
    static CAdvPushManager s_manager;
    return &s_manager;
}

bool CAdvPushManager::IsEnabled()
{
    if (s_bEnabled) {
        return true;
    }
    const QString strMarker =
        CommonTools::GetLanguageAppDataDir() + QDir::separator() + QStringLiteral("custom");
    const QString strType = ProductCustomType();
    const bool bCustomPackage =
        strType.compare(QLatin1String("AdvertisingPackage"), Qt::CaseInsensitive) == 0 ||
        strType.compare(QLatin1String("AgentPackage"), Qt::CaseInsensitive) == 0;
    s_bEnabled = !bCustomPackage && !QFileInfo::exists(strMarker);
    return s_bEnabled;
}

void CAdvPushManager::LoadData(const QString& dir)
{
    if (messageInterfacePtr || !IsEnabled()) {
        return;
    }
    PathConfig::InitWorkPath(dir);
    const QString strDownloadedFolder = DownloadedPluginFolder();

    const QList<PluginCandidate> obLLocal =
        FindPlugins(QCoreApplication::applicationDirPath() + QStringLiteral("/../Frameworks"));
    const QVersionNumber localVersion =
        QVersionNumber::fromString(obLLocal.isEmpty() ? QString() : obLLocal.first().strVersion);

    NoticeHubInterface* pInterface = nullptr;
    if (!strDownloadedFolder.isEmpty()) {
        pInterface = TakeDownloadedPlugin(strDownloadedFolder, localVersion);
    }
    if (!pInterface) {
        pInterface = TakeLocalPlugin(obLLocal);
    }
    if (!pInterface) {
        return;
    }
    messageInterfacePtr = pInterface;

    RemoveDelFolder();
    pInterface->InitDir(dir);
    pInterface->LoadMessage();
    auto* pObject = static_cast<QObject*>(pInterface->GetQObjectPtr());
    if (pObject) {
        // text-signature: the plug-in's class is unknown here; it is bound by its signals' names.
        connect(pObject, SIGNAL(signalNeedAutoPopup()), this, SIGNAL(SignalUnReadMessageOpenADV()));
        connect(pObject, SIGNAL(signalIsHasUnreadMessage(bool)), this, SIGNAL(SignalAdvReadState(bool)));
    }
}

void CAdvPushManager::SetLanguage(const QString& language)
{
    if (messageInterfacePtr) {
        messageInterfacePtr->UpdateLanguage(language);
    }
}

void CAdvPushManager::SetAppName(const QString& name)
{
    if (messageInterfacePtr) {
        messageInterfacePtr->SetAppName(name);
    }
}

void CAdvPushManager::ShowADVDialog(QPoint position, QWidget* parent)
{
    if (IsEnabled() && messageInterfacePtr) {
        messageInterfacePtr->ShowUI(position, parent);
    }
}
