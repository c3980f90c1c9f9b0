#include "LoaderText.h"

#include <cmath>
#include <ctime>

#include <QDateTime>

namespace
{
// Up to here Qt takes local time from the C library; later dates it works out itself.
constexpr quint32 kLastLibraryLocalSecond = 2145916799u; // 2037-12-31 23:59:59 UTC

QString QtLocalText(quint32 unixSeconds, const QString& pattern)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(unixSeconds)).toString(pattern);
}

// The same text as Qt's local-time conversion gives, without its two rereads of the time zone
// per date: the local fields straight from the C library, shown as they are. Patterns that name
// the zone ("t") and dates Qt treats apart go the Qt way.
QString LocalText(quint32 unixSeconds, const QString& pattern)
{
    const time_t seconds = static_cast<time_t>(unixSeconds);
    tm local{};
    if (unixSeconds > kLastLibraryLocalSecond || pattern.contains(QLatin1Char('t')) ||
        !localtime_r(&seconds, &local)) {
        return QtLocalText(unixSeconds, pattern);
    }
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const QTime time(local.tm_hour, local.tm_min, local.tm_sec);
    if (!date.isValid() || !time.isValid()) {
        return QtLocalText(unixSeconds, pattern);
    }
    return QDateTime(date, time, Qt::UTC).toString(pattern);
}
} // namespace

void CLoaderText::ReadTimeZone()
{
    tzset();
}

QString CLoaderText::DateText(quint64 seconds, const QString& pattern)
{
    return LocalText(static_cast<quint32>(seconds) + kEpochOffset, pattern);
}

QString CLoaderText::RealDateText(double seconds, const QString& pattern)
{
    return LocalText(TruncatedSeconds(seconds + double(kEpochOffset)), pattern);
}

QString CLoaderText::DecimalDateText(const std::string& decimal, const QString& pattern)
{
    return RealDateText(QString::fromStdString(decimal).toDouble(), pattern);
}

quint32 CLoaderText::DecimalSeconds(const std::string& decimal)
{
    return TruncatedSeconds(QString::fromStdString(decimal).toDouble());
}

quint32 CLoaderText::TruncatedSeconds(double seconds)
{
    // Out-of-range values have no defined conversion; they count as 0.
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 9.0e18) {
        return 0;
    }
    return static_cast<quint32>(static_cast<qint64>(seconds));
}
