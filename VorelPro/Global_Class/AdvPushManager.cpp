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
#include <QVersionNumber>

#include "PListParser.h"
#include "PathConfig.h"

#include "CommonTools.h"
#include "NoticeHubInterface.h"

namespace
{
NoticeHubInterface* messageInterfacePtr = nullptr;
bool s_bEnabled = false;

const char kPluginFilter[] = "*NoticeHub*.so";
const char kTrustedDigestsFile[] = "/../Resources/NoticeHub/conf/trusted_plugins.txt";

// The plug-in found in one folder. Only its metadata is read until it is chosen; a downloaded
// plug-in that loads but lacks the interface is marked invalid and removed from disk here.
struct PluginInfo
{
    QPluginLoader loader;
    QString version;
    QString filePath;
    bool valid = true;

    PluginInfo() = default;
    PluginInfo(const PluginInfo&) = delete;
    PluginInfo& operator=(const PluginInfo&) = delete;

    ~PluginInfo()
    {
        if (valid || !loader.isLoaded()) {
            return;
        }
        loader.unload();
        QFile::remove(filePath);
        QDir().rmdir(QFileInfo(filePath).absolutePath()); // only when now empty
    }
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
    QSettings versionFile(PathConfig::GetVersionConfigPath(), QSettings::IniFormat);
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

// Takes the first file in name order that is a Qt plug-in, reading its metadata without loading it.
void FindPlugin(const QString& strFolder, PluginInfo& info)
{
    if (!IsRealFolder(strFolder)) {
        return;
    }
    const QFileInfoList obLFiles = QDir(strFolder).entryInfoList(
        {QString::fromLatin1(kPluginFilter)}, QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : obLFiles) {
        if (file.isSymLink()) {
            continue;
        }
        info.loader.setFileName(file.absoluteFilePath());
        const QJsonObject metaData = info.loader.metaData();
        if (metaData.isEmpty()) {
            continue;
        }
        info.filePath = file.absoluteFilePath();
        info.version =
            metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("ver")).toString();
        return;
    }
    info.loader.setFileName(QString());
}

// Downloaded code runs only when its SHA-256 digest is listed in the bundle's trusted-digests
// setting: one lowercase hex digest per line, "#" starts a comment.
bool IsTrustedPlugin(const QString& strFilePath)
{
    QFile digests(QCoreApplication::applicationDirPath() + QLatin1String(kTrustedDigestsFile));
    QFile plugin(strFilePath);
    if (!digests.open(QIODevice::ReadOnly | QIODevice::Text) || !plugin.open(QIODevice::ReadOnly)) {
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&plugin)) {
        return false;
    }
    const QByteArray baDigest = hash.result().toHex();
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

// Loads the chosen plug-in and casts its root object to the interface; null when either fails.
NoticeHubInterface* TakeInterface(PluginInfo& info)
{
    if (!info.loader.load()) {
        qDebug() << "NoticeHub: cannot load" << info.filePath << info.loader.errorString();
        return nullptr;
    }
    auto* pInterface = qobject_cast<NoticeHubInterface*>(info.loader.instance());
    info.valid = pInterface != nullptr;
    if (pInterface) {
        qDebug() << "NoticeHub: using" << info.filePath << "version" << info.version;
    }
    return pInterface;
}

NoticeHubInterface* TakeDownloadedPlugin(const QString& strFolder, const QVersionNumber& localVersion)
{
    PluginInfo downloaded;
    FindPlugin(strFolder, downloaded);
    // A tie goes to the downloaded plug-in; one without a version is never used.
    if (downloaded.version.isEmpty() ||
        QVersionNumber::compare(QVersionNumber::fromString(downloaded.version), localVersion) < 0) {
        return nullptr;
    }
    if (!IsTrustedPlugin(downloaded.filePath)) {
        qDebug() << "NoticeHub: the downloaded plug-in is not trusted" << downloaded.filePath;
        return nullptr;
    }
    return TakeInterface(downloaded);
}

NoticeHubInterface* TakeLocalPlugin(PluginInfo& local)
{
    if (local.filePath.isEmpty()) {
        return nullptr;
    }
    NoticeHubInterface* pInterface = TakeInterface(local);
    if (!pInterface) {
        // The bundle's file is never deleted, but a library that is not used is not kept loaded.
        local.valid = true;
        local.loader.unload();
    }
    return pInterface;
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

    PluginInfo local;
    FindPlugin(QCoreApplication::applicationDirPath() + QStringLiteral("/../Frameworks"), local);
    const QVersionNumber localVersion = QVersionNumber::fromString(local.version);

    NoticeHubInterface* pInterface = nullptr;
    if (!strDownloadedFolder.isEmpty()) {
        pInterface = TakeDownloadedPlugin(strDownloadedFolder, localVersion);
    }
    if (!pInterface) {
        pInterface = TakeLocalPlugin(local);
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
