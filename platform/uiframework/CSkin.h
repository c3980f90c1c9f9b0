#pragma once

#include <QFont>
#include <QString>

// The loaded skin: fonts and colours by number, the user's backup folder and the temporary
// folder. Lives on the GUI thread; one object per process, owned by BRApplicationInfo.
class CSkin
{
public:
    // Font numbers the views ask for; any other number gives the default body font.
    enum FontStyle
    {
        eFontDefault = 0,
        eFontTabCaption = 1,
        eFontTileText = 2,
        eFontTileButton = 3,
        eFontSmall = 4,
        eFontSizeNote = 5,
        eFontControl = 6,
        eFontCheckCaption = 7,
        eFontBody = 8,
        eFontHeader = 9,
        eFontDescription = 10,
        eFontDialogLabel = 11,
        eFontPageText = 12,
        eFontPageTextBold = 13,
        eFontPageContent = 14,
        eFontSubTitle = 16,
        eFontLargeText = 20,
        eFontTitleCompact = 21,
        eFontTheme = 42,
        eFontTitle = 46,
        eFontHeadline = 54
    };

    // Colour numbers the views ask for; any other number gives the body text colour.
    enum ColorStyle
    {
        eColorButtonText = 0,
        eColorText = 1,
        eColorDeviceText = 6,
        eColorActionText = 7,
        eColorDisabledText = 8
    };

    // Settings live in settingsFile; an empty name means the library's own file under the
    // user's config folder.
    explicit CSkin(const QString& settingsFile = QString());

    QFont GetFontStyle(int nStyle) const;
    // A colour text such as "#484848" that QColor reads.
    QString GetColorStyle(int nStyle) const;

    // The folder the program's own images are read from, ending with "/".
    QString GetImagePath() const;
    void SetImagePath(const QString& strPath);

    // The folder the user chose for backups and exports; the default folder until one is chosen.
    QString GetBackupPath() const;
    // Keeps the folder across runs; a folder inside the backup cache, or an empty one, is refused
    // and the default stays in force. Returns whether the folder was taken.
    bool SetBackupPath(const QString& strPath);
    QString GetDefaultBackupPath() const;

    // A per-user temporary folder of the program, ending with "/"; created when missing.
    QString GetTempFilePath() const;

    // The folder whose contents the clean-up program deletes on exit.
    static QString BackupCacheFolder();
    static bool IsInsideBackupCache(const QString& strPath);
    // The library's own settings file under the user's config folder.
    static QString DefaultSettingsFile();

private:
    QString m_strSettingsFile;
    QString m_strImagePath;
};
