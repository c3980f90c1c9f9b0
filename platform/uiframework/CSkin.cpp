/*
 * Looks up fonts and colours in two constant tables and keeps the user's backup folder in an INI
 * file. Each folder taken from that file or offered by a caller is first compared with the backup
 * cache, whose contents are deleted on exit, so that backups don't end up there. The comparison
 * resolves links and also looks at the path as written. A stored folder that fails it, or a
 * settings file that may not be read, leads to the default folder and not to an error. The INI
 * file is opened anew for each call, so the object holds only two paths.
 */
#include "CSkin.h"

#include <array>

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "PlatformSystem.h"
#include "SettingsFile.h"

namespace
{

struct FontEntry
{
    int nStyle;
    int nPixelSize;
    bool bBold;
};

// Sizes follow the screens: 8 is the body text, 6 and 4 the denser controls and file names,
// 12 to 20 page texts, 46 and 54 the page titles.
constexpr std::array<FontEntry, 21> kFonts = {{
    {CSkin::eFontDefault, 13, false},     {CSkin::eFontTabCaption, 13, false},
    {CSkin::eFontTileText, 12, false},    {CSkin::eFontTileButton, 12, true},
    {CSkin::eFontSmall, 11, false},       {CSkin::eFontSizeNote, 11, false},
    {CSkin::eFontControl, 12, false},     {CSkin::eFontCheckCaption, 13, false},
    {CSkin::eFontBody, 14, false},        {CSkin::eFontHeader, 13, true},
    {CSkin::eFontDescription, 13, false}, {CSkin::eFontDialogLabel, 15, false},
    {CSkin::eFontPageText, 16, false},    {CSkin::eFontPageTextBold, 16, true},
    {CSkin::eFontPageContent, 15, false}, {CSkin::eFontSubTitle, 18, false},
    {CSkin::eFontLargeText, 20, false},   {CSkin::eFontTitleCompact, 24, false},
    {CSkin::eFontTheme, 28, false},       {CSkin::eFontTitle, 30, false},
    {CSkin::eFontHeadline, 34, false},
}};

// Used for numbers the table lacks: 15 has no entry, for example, and gives 14 pixels, not bold.
constexpr FontEntry kBodyFont = {CSkin::eFontBody, 14, false};

struct ColorEntry
{
    int nStyle;
    const char* pText;
};

// Text on the blue buttons is white, body text the screens' dark grey.
constexpr std::array<ColorEntry, 5> kColors = {{
    {CSkin::eColorButtonText, "#ffffff"},
    {CSkin::eColorText, "#484848"},
    {CSkin::eColorDeviceText, "#616c72"},
    {CSkin::eColorActionText, "#ffffff"},
    {CSkin::eColorDisabledText, "#b4b4b4"},
}};

constexpr const char* kBodyTextColor = "#484848";
constexpr const char* kFontFamily = "DejaVu Sans";
// The slash makes this the key "Path" in the INI section "[Backup]".
constexpr const char* kBackupKey = "Backup/Path";
constexpr const char* kBackupFolderName = "Vorel Pro Backup";
constexpr const char* kBackupCacheName = "Brintor_backup_cache";

// The canonical form of a path whose tail may not exist yet, so a link into a folder is judged
// by where it leads.
QString CanonicalPath(const QString& strPath)
{
    // Cuts missing components off the end until an existing folder remains, resolves that one and
    // puts the tail back. With "/home/alice/link" leading to "/data", the path
    // "/home/alice/link/new/x" loses "/x" and "/new", and the result is "/data/new/x".
    QString strExisting = QDir::cleanPath(QDir(strPath).absolutePath());
    QString strTail;
    while (!strExisting.isEmpty() && !QFileInfo::exists(strExisting)) {
        const int nSlash = strExisting.lastIndexOf('/');
        // At 0 only a missing top-level name is left, as with "/nodir/a" after "/a" is cut. There
        // is no link to resolve then, so the cleaned path is the answer.
        if (nSlash <= 0) {
            return QDir::cleanPath(QDir(strPath).absolutePath());
        }
        strTail = strExisting.mid(nSlash) + strTail;
        strExisting.truncate(nSlash);
    }
    const QString strCanonical = QFileInfo(strExisting).canonicalFilePath();
    return QDir::cleanPath((strCanonical.isEmpty() ? strExisting : strCanonical) + strTail);
}

// Both paths must be cleaned already. The added slash keeps a neighbour such as
// "/home/alice/Brintor_backup_cache2" from counting as inside "/home/alice/Brintor_backup_cache".
bool IsSameOrInside(const QString& strPath, const QString& strFolder)
{
    return strPath == strFolder || strPath.startsWith(strFolder + '/');
}

// The account name, as the clean-up program builds the cache folder from it.
QString LoginName()
{
    // The entry is static storage of the C library that a later lookup may overwrite, so the name
    // is copied at once. An account without an entry falls back to the last part of the home
    // folder.
    if (const passwd* pEntry = getpwuid(geteuid())) {
        return QString::fromLocal8Bit(pEntry->pw_name);
    }
    return QDir(QDir::homePath()).dirName();
}

// The settings object reads the whole file first, also to write it: only a file fit to read.
bool MayOpenSettings(const QString& strPath)
{
    return PlatformSystem::MayReadSettingsFile(QFile::encodeName(strPath).toStdString(),
                                               [](const char* pLine) { qWarning("%s", pLine); });
}

} // namespace

CSkin::CSkin(const QString& settingsFile)
    : m_strSettingsFile(settingsFile.isEmpty() ? DefaultSettingsFile() : settingsFile)
{
}

QFont CSkin::GetFontStyle(int nStyle) const
{
    // Starts from the body font, which stays in force when the loop finds no match.
    FontEntry entry = kBodyFont;
    for (const FontEntry& candidate : kFonts) {
        if (candidate.nStyle == nStyle) {
            entry = candidate;
            break;
        }
    }
    QFont font(kFontFamily);
    font.setStyleHint(QFont::SansSerif);
    // Sizes are in pixels, not points, so they don't change with the screen's DPI setting.
    font.setPixelSize(entry.nPixelSize);
    font.setBold(entry.bBold);
    return font;
}

QString CSkin::GetColorStyle(int nStyle) const
{
    for (const ColorEntry& entry : kColors) {
        if (entry.nStyle == nStyle) {
            return QString::fromLatin1(entry.pText);
        }
    }
    return QString::fromLatin1(kBodyTextColor);
}

QString CSkin::GetImagePath() const
{
    return m_strImagePath;
}

void CSkin::SetImagePath(const QString& strPath)
{
    // Cleaning drops a trailing slash before one is added, so "img" and "img/" both give "img/".
    m_strImagePath = QDir::cleanPath(strPath) + '/';
}

QString CSkin::GetBackupPath() const
{
    const QString strStored =
        MayOpenSettings(m_strSettingsFile)
            ? QSettings(m_strSettingsFile, QSettings::IniFormat).value(kBackupKey).toString()
            : QString();
    // Checked again on reading, because the file may have been edited, or a folder on the way
    // replaced by a link, since SetBackupPath() took the path.
    if (!strStored.isEmpty() && !IsInsideBackupCache(strStored)) {
        return strStored;
    }
    const QString strDefault = GetDefaultBackupPath();
    QDir().mkpath(strDefault);
    return strDefault;
}

bool CSkin::SetBackupPath(const QString& strPath)
{
    // A relative path is refused because its meaning would change with the working directory of
    // the next run.
    if (strPath.trimmed().isEmpty() || QDir::isRelativePath(strPath) || IsInsideBackupCache(strPath) ||
        !MayOpenSettings(m_strSettingsFile)) {
        return false;
    }
    QSettings settings(m_strSettingsFile, QSettings::IniFormat);
    settings.setValue(kBackupKey, strPath);
    // Writes now. Without this the write would come later, and the status below could not yet tell
    // whether it failed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString CSkin::GetDefaultBackupPath() const
{
    // In order of preference; the first one that is known and lies outside the cache wins.
    const QStringList candidates = {
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
    };
    for (const QString& strBase : candidates) {
        const QString strFolder = QDir::cleanPath(strBase + '/' + kBackupFolderName);
        // An empty base would otherwise put the folder directly under "/".
        if (!strBase.isEmpty() && !IsInsideBackupCache(strFolder)) {
            return strFolder;
        }
    }
    return QDir::cleanPath(QDir::tempPath() + '/' + kBackupFolderName);
}

QString CSkin::GetTempFilePath() const
{
    const QString strFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Brintor/Vorel Pro/";
    QDir().mkpath(strFolder);
    return strFolder;
}

QString CSkin::BackupCacheFolder()
{
    // The login name follows the root without a separator, so the root has to end with "/".
    return QString::fromStdString(PlatformSystem::UsersRoot()) + LoginName() + '/' + kBackupCacheName;
}

bool CSkin::IsInsideBackupCache(const QString& strPath)
{
    const QString strCandidate = CanonicalPath(strPath);
    // The two differ when the home folder isn't the account's folder under the users' root, for
    // instance when HOME points elsewhere.
    const QStringList caches = {BackupCacheFolder(), QDir::homePath() + '/' + kBackupCacheName};
    for (const QString& strCache : caches) {
        // The resolved form catches a link that leads into the cache. The written form catches a
        // path below the cache whose link leads out of it, since that link is deleted with the
        // rest.
        if (IsSameOrInside(strCandidate, CanonicalPath(strCache)) ||
            IsSameOrInside(QDir::cleanPath(strPath), QDir::cleanPath(strCache))) {
            return true;
        }
    }
    return false;
}

QString CSkin::DefaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Brintor/duvIZOved.ini";
}
