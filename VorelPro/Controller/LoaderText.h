#pragma once

#include <string>

#include <QString>

// How the loaders turn the device's dates into texts. Device dates count seconds from
// 2001-01-01 00:00 UTC; texts show local time, in the time zone last read by ReadTimeZone (or by
// any other local-time conversion of the process). Each thread keeps the offset of the span it
// converted last (up to 32 hours) until the next ReadTimeZone on any thread. Plain functions, any
// thread.
class CLoaderText
{
public:
    // Reads the time zone setting again; a loader calls it once before its records.
    static void ReadTimeZone();

    // The low 32 bits of the seconds plus the epoch offset, as an unsigned 32-bit count.
    static QString DateText(quint64 seconds, const QString& pattern);
    // A double count of seconds, truncated to whole seconds first.
    static QString RealDateText(double seconds, const QString& pattern);
    // A date the device gives as decimal text.
    static QString DecimalDateText(const std::string& decimal, const QString& pattern);
    // The whole seconds of a decimal text, without the epoch offset.
    static quint32 DecimalSeconds(const std::string& decimal);
    // A double truncated to whole seconds, as an unsigned 32-bit count.
    static quint32 TruncatedSeconds(double seconds);

    static constexpr quint32 kEpochOffset = 978307200u;
};
