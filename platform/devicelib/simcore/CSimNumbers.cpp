/*
 * Converts doubles to integers without an undefined cast: NaN and out-of-range values are settled
 * first, and only what is left is cast, dropping any fraction. The sums stop at the type's limits
 * instead of wrapping.
 */
#include "CSimNumbers.h"

#include <cmath>
#include <limits>

namespace
{
// 2^63 and 2^64 are exact doubles; every double below them converts without overflow.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
} // namespace

qint64 CSimNumbers::ClampToRange(double dValue, qint64 nLow, qint64 nHigh)
{
    if (std::isnan(dValue) || dValue <= static_cast<double>(nLow))
        return nLow;
    // The largest qint64 rounds up to 2^63 as a double, so >= also keeps 2^63 itself from the
    // cast.
    if (dValue >= static_cast<double>(nHigh))
        return nHigh;
    // Strictly inside the range, so the conversion is defined.
    return static_cast<qint64>(dValue);
}

qint64 CSimNumbers::ToInt64(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    if (dValue >= kTwoTo63)
        return std::numeric_limits<qint64>::max();
    // Strictly less, because -2^63 is itself a valid qint64.
    if (dValue < -kTwoTo63)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(dValue);
}

quint64 CSimNumbers::ToUInt64(double dValue)
{
    if (std::isnan(dValue) || dValue <= 0.0)
        return 0;
    if (dValue >= kTwoTo64)
        return std::numeric_limits<quint64>::max();
    return static_cast<quint64>(dValue);
}

int CSimNumbers::ToInt(double dValue)
{
    return static_cast<int>(
        ClampToRange(dValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int CSimNumbers::IntOf(const QJsonValue& value, int nDefault)
{
    if (!value.isDouble())
        return nDefault;
    const double dValue = value.toDouble();
    const bool bInside =
        dValue >= std::numeric_limits<int>::min() && dValue <= std::numeric_limits<int>::max();
    // NaN fails both comparisons above; 3.0 gives 3, while 3.5 gives the default.
    return bInside && dValue == std::floor(dValue) ? static_cast<int>(dValue) : nDefault;
}

qint64 CSimNumbers::AddSaturated(qint64 nA, qint64 nB)
{
    qint64 nSum = 0;
    if (!__builtin_add_overflow(nA, nB, &nSum))
        return nSum;
    // Only operands of the same sign can overflow, so the sign of nB tells which limit was passed.
    return nB > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

quint64 CSimNumbers::AddSaturated(quint64 nA, quint64 nB)
{
    quint64 nSum = 0;
    return __builtin_add_overflow(nA, nB, &nSum) ? std::numeric_limits<quint64>::max() : nSum;
}
