#include "CSizeSum.h"

#include <limits>

quint64 CSizeSum::Add(quint64 nA, quint64 nB)
{
    quint64 nSum = 0;
    return __builtin_add_overflow(nA, nB, &nSum) ? std::numeric_limits<quint64>::max() : nSum;
}

qint64 CSizeSum::Add(qint64 nA, qint64 nB)
{
    qint64 nSum = 0;
    if (!__builtin_add_overflow(nA, nB, &nSum)) {
        return nSum;
    }
    return nB > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 CSizeSum::AddSize(qint64 nTotal, quint64 nSize)
{
    // Unsigned wrap-around gives the exact room left below the maximum, also for a negative total.
    constexpr quint64 kMax = static_cast<quint64>(std::numeric_limits<qint64>::max());
    const quint64 nRoom = kMax - static_cast<quint64>(nTotal);
    return nSize >= nRoom ? std::numeric_limits<qint64>::max()
                          : static_cast<qint64>(static_cast<quint64>(nTotal) + nSize);
}

qint64 CSizeSum::ToSigned(quint64 nSize)
{
    constexpr quint64 kMax = static_cast<quint64>(std::numeric_limits<qint64>::max());
    return static_cast<qint64>(nSize > kMax ? kMax : nSize);
}

quint64 CSizeSum::Distance(qint64 nA, qint64 nB)
{
    // Unsigned wrap-around gives the exact difference of the larger and the smaller.
    return nA >= nB ? static_cast<quint64>(nA) - static_cast<quint64>(nB)
                    : static_cast<quint64>(nB) - static_cast<quint64>(nA);
}

int CSizeSum::ToInt(quint64 nCount)
{
    constexpr quint64 kMax = static_cast<quint64>(std::numeric_limits<int>::max());
    return static_cast<int>(nCount > kMax ? kMax : nCount);
}

quint64 CSizeSum::PercentOf(quint64 nSize, quint64 nPercent)
{
    // A share of at most the whole is at most the size, so it always fits.
    const quint64 nShare = nPercent < 100 ? nPercent : 100;
    return nSize / 100 * nShare + nSize % 100 * nShare / 100;
}
