/*
 * The 128-bit total runs past the 64-bit maximum; only Value cuts it, so Remove still subtracts
 * exactly.
 */
#include "CSizeTally.h"

#include <limits>

void CSizeTally::Add(quint64 nSize)
{
    m_nTotal += nSize;
}

void CSizeTally::Remove(quint64 nSize)
{
    m_nTotal -= nSize < m_nTotal ? nSize : m_nTotal;
}

quint64 CSizeTally::Value() const
{
    constexpr quint64 kMax = std::numeric_limits<quint64>::max();
    return m_nTotal > kMax ? kMax : static_cast<quint64>(m_nTotal);
}
