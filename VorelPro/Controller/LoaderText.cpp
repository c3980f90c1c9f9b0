#include "LoaderText.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <vector>

#include <QDateTime>
#include <QLocale>

namespace
{
// Up to here Qt takes local time from the C library; later dates it works out itself.
constexpr quint32 kLastLibraryLocalSecond = 2145916799u; // 2037-12-31 23:59:59 UTC

constexpr time_t kHourSeconds = 3600;
// The longest span one pair of zone lookups covers: 32 hours, halved down to one hour around a
// change. A span whose two ends show the same offset (and summer-time flag) is taken to hold it
// throughout: this assumes the zone never changes its offset and changes it back within 32
// hours. No zone file does; from 1970 to 2038 the closest such pair is a week apart (a summer
// time of seven days in 2000). Only a TZ rule written with a summer time shorter than the span
// would break it.
constexpr time_t kLongestSpan = 32 * kHourSeconds;

// The span of UTC this thread converted last and the local offset that holds for all of it; a
// span that does not hold one is an hour converted date by date. Dropped when the zone is read
// again.
struct CachedSpan
{
    time_t nStart = -1;
    time_t nEnd = -1; // the first second after it
    long nOffset = 0;
    bool bWhole = false;
};
thread_local CachedSpan t_span;
// Whether the system locale writes Latin digits; -1 until asked after the zone was read.
thread_local int t_nLatinDigits = -1;

// How often the zone was read, on any thread; a thread that saw fewer drops what it kept.
std::atomic<unsigned> s_nZoneReads{0};
thread_local unsigned t_nZoneReads = 0;

void FollowZoneReads()
{
    const unsigned reads = s_nZoneReads.load(std::memory_order_acquire);
    if (t_nZoneReads != reads) {
        t_nZoneReads = reads;
        t_span = CachedSpan();
        t_nLatinDigits = -1;
    }
}

// The calendar fields of a count of seconds taken as UTC (days to civil dates as in the
// proleptic Gregorian calendar).
void CivilFields(long long seconds, tm& fields)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    fields = tm{};
    fields.tm_year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0) - 1900);
    fields.tm_mon = int(month - 1);
    fields.tm_mday = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    fields.tm_hour = int(rest / 3600);
    fields.tm_min = int(rest / 60 % 60);
    fields.tm_sec = int(rest % 60);
}

bool SameFields(const tm& a, const tm& b)
{
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
           a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// Whether the zone gives the span one offset at both ends, and the plain offset its fields come
// from (a zone that counts leap seconds does not).
bool OffsetHoldsFor(time_t nStart, time_t nLength, long* pOffset)
{
    const time_t nLast = nStart + nLength - 1;
    tm first{}, last{}, civil{};
    if (!localtime_r(&nStart, &first) || !localtime_r(&nLast, &last) || first.tm_gmtoff != last.tm_gmtoff ||
        first.tm_isdst != last.tm_isdst)
        return false;
    *pOffset = first.tm_gmtoff;
    CivilFields(static_cast<long long>(nStart) + first.tm_gmtoff, civil);
    if (!SameFields(civil, first))
        return false;
    CivilFields(static_cast<long long>(nLast) + first.tm_gmtoff, civil);
    return SameFields(civil, last);
}

// The longest span around the second, of those the halving gives, that holds one offset; else
// its hour, to be converted date by date.
CachedSpan SpanAround(time_t seconds)
{
    CachedSpan span;
    for (time_t length = kLongestSpan; length >= kHourSeconds; length /= 2) {
        span.nStart = seconds - seconds % length;
        span.nEnd = span.nStart + length;
        span.bWhole = OffsetHoldsFor(span.nStart, length, &span.nOffset);
        if (span.bWhole)
            break;
    }
    return span;
}

// The local fields of the C library's conversion.
bool LocalFields(time_t seconds, tm& local)
{
    FollowZoneReads();
    if (seconds < t_span.nStart || seconds >= t_span.nEnd)
        t_span = SpanAround(seconds);
    if (!t_span.bWhole)
        return localtime_r(&seconds, &local) != nullptr;
    CivilFields(static_cast<long long>(seconds) + t_span.nOffset, local);
    return true;
}

bool LatinDigits()
{
    FollowZoneReads();
    if (t_nLatinDigits < 0)
        t_nLatinDigits = QLocale::system().zeroDigit() == QLatin1Char('0') ? 1 : 0;
    return t_nLatinDigits == 1;
}

QString QtLocalText(quint32 unixSeconds, const QString& pattern)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(unixSeconds)).toString(pattern);
}

// A pattern as the text is written from it: numeric fields and the characters between them.
// A pattern with anything else (names, zones, quotes, am/pm) is not numeric and Qt formats it.
struct CompiledPattern
{
    struct Part
    {
        int tm::*value = nullptr; // null: the character alone
        int nAdd = 0;
        int nWidth = 0;
        QChar cText;
    };
    QString strPattern;
    bool bNamesZone = false; // "t": Qt's own local-time conversion shows the zone
    bool bNumeric = false;
    std::vector<Part> parts;
};

// The field a run of one letter shows: its value and the digits it takes at least; false for a
// letter or a count that is not a plain number. Without "a"/"A" in the pattern "h" shows the
// 24-hour value, as "H" does.
bool NumericField(QChar letter, int count, CompiledPattern::Part& part)
{
    struct Field
    {
        char cLetter;
        int nMinCount;
        int nMaxCount;
        int tm::*value;
        int nAdd;
    };
    static const Field kFields[] = {
        {'y', 4, 4, &tm::tm_year, 1900}, {'M', 1, 2, &tm::tm_mon, 1},  {'d', 1, 2, &tm::tm_mday, 0},
        {'H', 1, 2, &tm::tm_hour, 0},    {'h', 1, 2, &tm::tm_hour, 0}, {'m', 1, 2, &tm::tm_min, 0},
        {'s', 1, 2, &tm::tm_sec, 0},
    };
    for (const Field& field : kFields) {
        if (letter == QLatin1Char(field.cLetter)) {
            if (count < field.nMinCount || count > field.nMaxCount)
                return false;
            part.value = field.value;
            part.nAdd = field.nAdd;
            part.nWidth = count;
            return true;
        }
    }
    return false;
}

// A field never shows more than four digits, nor more than two for each of its letters.
constexpr int kLongestText = 64;

// Reads the pattern the way Qt's formatting does for numeric fields and separators.
CompiledPattern Compile(const QString& pattern)
{
    CompiledPattern compiled;
    compiled.strPattern = pattern;
    compiled.bNamesZone = pattern.contains(QLatin1Char('t'));
    const int length = pattern.size();
    if (2 * length > kLongestText)
        return compiled;
    for (int i = 0; i < length;) {
        const QChar letter = pattern.at(i);
        if (letter == QLatin1Char('\'') || letter.unicode() >= 0x80)
            return compiled;
        CompiledPattern::Part part;
        if (!letter.isLetter()) {
            part.cText = letter;
            compiled.parts.push_back(part);
            ++i;
            continue;
        }
        int count = 1;
        while (i + count < length && pattern.at(i + count) == letter)
            ++count;
        if (!NumericField(letter, count, part))
            return compiled;
        compiled.parts.push_back(part);
        i += count;
    }
    compiled.bNumeric = true;
    return compiled;
}

// The patterns this thread wrote dates with last: a loader uses one or two for all its records.
constexpr int kKeptPatterns = 4;
thread_local CompiledPattern t_patterns[kKeptPatterns];
thread_local int t_nNextPattern = 0;

const CompiledPattern& PatternOf(const QString& pattern)
{
    for (const CompiledPattern& kept : t_patterns) {
        if (!kept.strPattern.isNull() && kept.strPattern == pattern)
            return kept;
    }
    CompiledPattern& slot = t_patterns[t_nNextPattern];
    t_nNextPattern = (t_nNextPattern + 1) % kKeptPatterns;
    slot = Compile(pattern);
    return slot;
}

// Writes the value in Latin digits, zero-padded to the width; where the text goes on.
QChar* WriteNumber(QChar* out, int value, int width)
{
    // Most fields show one or two digits.
    if (value < 100 && width <= 2) {
        if (value >= 10 || width == 2)
            *out++ = QLatin1Char(char('0' + value / 10));
        *out++ = QLatin1Char(char('0' + value % 10));
        return out;
    }
    char digits[12];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = count; pad < width; ++pad) {
        *out++ = QLatin1Char('0');
    }
    while (count > 0) {
        *out++ = QLatin1Char(digits[--count]);
    }
    return out;
}

// Writes a numeric pattern the way Qt's formatting does with Latin digits; false where Qt has
// to (other digits, a value wider than a field shows).
bool NumericText(const tm& local, const CompiledPattern& pattern, QString& text)
{
    if (!pattern.bNumeric || !LatinDigits()) {
        return false;
    }
    QChar written[kLongestText];
    QChar* out = written;
    for (const CompiledPattern::Part& part : pattern.parts) {
        if (!part.value) {
            *out++ = part.cText;
            continue;
        }
        const int value = local.*part.value + part.nAdd;
        if (value < 0 || value > 9999) {
            return false;
        }
        out = WriteNumber(out, value, part.nWidth);
    }
    text = QString(written, int(out - written));
    return true;
}

// The same text as Qt's local-time conversion gives, without its two rereads of the time zone
// per date: the local fields straight from the C library, shown as they are. Patterns that name
// the zone ("t") and dates Qt treats apart go the Qt way.
QString LocalText(quint32 unixSeconds, const QString& pattern)
{
    const time_t seconds = static_cast<time_t>(unixSeconds);
    const CompiledPattern& compiled = PatternOf(pattern);
    tm local{};
    if (unixSeconds > kLastLibraryLocalSecond || compiled.bNamesZone || !LocalFields(seconds, local)) {
        return QtLocalText(unixSeconds, pattern);
    }
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    if (!QDate::isValid(year, month, local.tm_mday) ||
        !QTime::isValid(local.tm_hour, local.tm_min, local.tm_sec)) {
        return QtLocalText(unixSeconds, pattern);
    }
    QString text;
    if (NumericText(local, compiled, text)) {
        return text;
    }
    return QDateTime(QDate(year, month, local.tm_mday), QTime(local.tm_hour, local.tm_min, local.tm_sec),
                     Qt::UTC)
        .toString(pattern);
}
} // namespace

void CLoaderText::ReadTimeZone()
{
    tzset();
    s_nZoneReads.fetch_add(1, std::memory_order_release);
    FollowZoneReads();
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
