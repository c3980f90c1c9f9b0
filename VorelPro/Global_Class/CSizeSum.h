#pragma once

#include <QtGlobal>

// Arithmetic on device sizes in bytes. A device or a hand-edited profile can report sizes up to
// the type's maximum, so every sum, share and conversion stops at the maximum instead of
// wrapping or overflowing. Any thread.
class CSizeSum
{
public:
    static quint64 Add(quint64 nA, quint64 nB);
    // A running total that a report may also lower (an unexpected negative value).
    static qint64 Add(qint64 nA, qint64 nB);
    // A running total raised by a sum of sizes: the same as adding each size in turn.
    static qint64 AddSize(qint64 nTotal, quint64 nSize);
    // The device's unsigned size as the signed value a report carries: at most the signed maximum.
    static qint64 ToSigned(quint64 nSize);
    // |nA - nB|, exact: the distance of any two signed values fits the unsigned type.
    static quint64 Distance(qint64 nA, qint64 nB);
    // A count shown as an int: at most the int maximum.
    static int ToInt(quint64 nCount);
    // nSize * nPercent / 100 (nPercent at most 100), rounded down as the product would be,
    // without forming the product.
    static quint64 PercentOf(quint64 nSize, quint64 nPercent);

    // The saturated sum of one size member over a list's records.
    template <class List, class Size> static quint64 Total(const List& list, Size size)
    {
        quint64 nTotal = 0;
        for (const auto& record : list) {
            nTotal = Add(nTotal, static_cast<quint64>(size(record)));
        }
        return nTotal;
    }
};
