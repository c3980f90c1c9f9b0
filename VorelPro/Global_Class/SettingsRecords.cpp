/*
 * Fills a new per-device row with its key and a marker text in every other field, so a row nothing
 * was recorded for can be told by its values. The two record types use different markers, "-1" and
 * "0".
 */
#include "SettingsRecords.h"

namespace
{
// Functions, not globals, so records made during static initialisation get their defaults too.
QString NotMeasured()
{
    return QStringLiteral("-1");
}

QString NotRecorded()
{
    return QStringLiteral("0");
}
} // namespace

DEV_HISTORY_RECORD::DEV_HISTORY_RECORD(const QString& key)
    : strDeviceKey(key), strWhatsAppSpaceSize(NotMeasured()), strWeChatSpaceSize(NotMeasured()),
      strSnapchatSpaceSize(NotMeasured()), strSpotifySpaceSize(NotMeasured()), strKikSpaceSize(NotMeasured()),
      strInstagramSpaceSize(NotMeasured()), strFacebookSpaceSize(NotMeasured()),
      strTwitterSpaceSize(NotMeasured()), strYoutubeSpaceSize(NotMeasured()),
      strTelegramSpaceSize(NotMeasured()), strViberSpaceSize(NotMeasured()), strSkypeSpaceSize(NotMeasured()),
      strChromeSpaceSize(NotMeasured()), strLineSpaceSize(NotMeasured()), strFirefoxSpaceSize(NotMeasured()),
      strTangoSpaceSize(NotMeasured()), strMessengerSpaceSize(NotMeasured()),
      strLastDevUsedSpaceSize(NotMeasured())
{
}

// The used space starts as "0" here but as "-1" in DEV_HISTORY_RECORD, so a test for one marker
// does not fit the other record.
tagLCInfo::tagLCInfo(const QString& key)
    : strDeviceKey(key), strLastAllCleanDate(NotRecorded()), strAllCleanSize(NotRecorded()),
      strLastDevUsedSpaceSize(NotRecorded())
{
}
