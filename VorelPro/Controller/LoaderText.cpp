#include "LoaderText.h"

#include <cmath>

#include <QDateTime>

namespace
{
QString LocalText(quint32 unixSeconds, const QString& pattern)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(unixSeconds)).toString(pattern);
}
} // namespace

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
