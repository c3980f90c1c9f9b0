/*
 * Turns device seconds into local day texts and keeps the last one, so a run of dates from one day
 * formats it once. Times that fit 32-bit seconds go through localtime_r. The rest, and a failed
 * conversion, fall back to CPhotoDateMap::DayOf.
 */
#include "CLocalDayTexts.h"

#include <ctime>
#include <limits>

#include "CPhotoDateMap.h"
#include "LoaderText.h"

namespace
{
constexpr qint64 kDeviceEpochOffset = CLoaderText::kEpochOffset;
// Dates from 1970 to 2038 convert through the C library alone; others take the Qt conversion.
constexpr qint64 kLastPlainSeconds = std::numeric_limits<qint32>::max();

QString TwoDigits(int nValue)
{
    return QString::number(nValue).rightJustified(2, QLatin1Char('0'));
}
} // namespace

CLocalDayTexts::CLocalDayTexts()
{
    // localtime_r, unlike localtime, need not set up the zone itself, so this must run before the
    // first DayOf.
    tzset();
}

QString CLocalDayTexts::DayOf(quint64 nDeviceSeconds)
{
    const qint64 nSeconds = static_cast<qint64>(nDeviceSeconds) + kDeviceEpochOffset;
    if (nSeconds < 0 || nSeconds > kLastPlainSeconds) {
        return CPhotoDateMap::DayOf(nDeviceSeconds);
    }
    const time_t nTime = static_cast<time_t>(nSeconds);
    tm local{};
    if (!localtime_r(&nTime, &local)) {
        return CPhotoDateMap::DayOf(nDeviceSeconds);
    }
    const int nYear = local.tm_year + 1900;
    // The date as one number: 7 March 2021 gives (2021 * 100 + 3) * 100 + 7 = 20210307.
    const int nKey = (nYear * 100 + local.tm_mon + 1) * 100 + local.tm_mday;
    if (nKey != m_nLastDayKey) {
        m_nLastDayKey = nKey;
        m_strLastDay = QString::number(nYear) + QLatin1Char('-') + TwoDigits(local.tm_mon + 1) +
                       QLatin1Char('-') + TwoDigits(local.tm_mday);
    }
    return m_strLastDay;
}
