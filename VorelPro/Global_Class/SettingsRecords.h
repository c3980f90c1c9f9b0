#pragma once

// The per-device rows of the program folder's settings files "clean.ini" (DEV_HISTORY_RECORD)
// and "CleanSizeConfig.ini" (tagLCInfo). Plain values, copied freely between threads.

#include <QString>

// One device's app data sizes and used space as last recorded; "-1" means not measured.
struct DEV_HISTORY_RECORD
{
    DEV_HISTORY_RECORD(const QString& key = QString());

    QString strDeviceKey; // the group name
    QString strWhatsAppSpaceSize;
    QString strWeChatSpaceSize;
    QString strSnapchatSpaceSize;
    QString strSpotifySpaceSize;
    QString strKikSpaceSize;
    QString strInstagramSpaceSize;
    QString strFacebookSpaceSize;
    QString strTwitterSpaceSize;
    QString strYoutubeSpaceSize;
    QString strTelegramSpaceSize;
    QString strViberSpaceSize;
    QString strSkypeSpaceSize;
    QString strChromeSpaceSize;
    QString strLineSpaceSize;
    QString strFirefoxSpaceSize;
    QString strTangoSpaceSize;
    QString strMessengerSpaceSize;
    QString strLastDevUsedSpaceSize;
};

// One device's last one-key clean: its local time "MM-dd-yyyy hh:mm:ss", the bytes it released
// and the used space after it ("0" when not recorded).
struct tagLCInfo
{
    tagLCInfo(const QString& key = QString());

    QString strDeviceKey; // the group name
    QString strLastAllCleanDate;
    QString strAllCleanSize;
    QString strLastDevUsedSpaceSize;
};
