/*
 * Looks up short pieces of one text without copying them: a slot packs a piece's start and length
 * into 32 bits, and the characters are read back from the text for comparing. InsertFirst and
 * Value both go through SlotOf, which probes linearly from the hash. Grow keeps at least half the
 * slots empty, so each probe ends.
 */
#include "NumberSpanTable.h"

#include <QHash>

namespace
{
constexpr int kLengthBits = 6;
constexpr quint32 kLengthMask = (1u << kLengthBits) - 1;
static_assert(CNumberSpanTable::kLongestSpan <= int(kLengthMask), "a span's length fits its bits");

// Half full at most, so a probe ends after a slot or two. A larger table grows as it fills.
constexpr int kMostReserved = 1 << 24;

quint32 CapacityFor(int nKeys)
{
    quint32 nCapacity = 16;
    while (nCapacity < quint32(qBound(0, nKeys, kMostReserved)) * 2)
        nCapacity *= 2;
    return nCapacity;
}

quint32 HashOf(QStringView key)
{
    return quint32(qHash(key));
}
} // namespace

CNumberSpanTable::CNumberSpanTable(QStringView text, int nMostKeys)
    : m_text(text), m_slots(CapacityFor(nMostKeys)), m_nMask(quint32(m_slots.size()) - 1)
{
}

QStringView CNumberSpanTable::SpanOf(const Slot& slot) const
{
    return m_text.mid(slot.nSpan >> kLengthBits, slot.nSpan & kLengthMask);
}

quint32 CNumberSpanTable::SlotOf(QStringView key) const
{
    for (quint32 i = HashOf(key) & m_nMask;; i = (i + 1) & m_nMask) {
        const Slot& slot = m_slots[i];
        if (slot.nSpan == 0 || (int(slot.nSpan & kLengthMask) == key.size() && SpanOf(slot) == key))
            return i;
    }
}

void CNumberSpanTable::InsertFirst(int nFrom, int nLength, int nValue)
{
    Q_ASSERT(nLength > 0 && nLength <= kLongestSpan && nFrom >= 0 && nFrom < kLongestText &&
             nFrom + nLength <= m_text.size());
    Slot& slot = m_slots[SlotOf(m_text.mid(nFrom, nLength))];
    if (slot.nSpan != 0)
        return;
    // Start 10 with length 5 is stored as 10 * 64 + 5 = 645; a length of at least 1 keeps a used
    // slot from equalling 0, the empty mark.
    slot = Slot{quint32(nFrom) << kLengthBits | quint32(nLength), nValue};
    if (++m_nCount * 2 > int(m_slots.size()))
        Grow();
}

int CNumberSpanTable::Value(QStringView key) const
{
    if (key.isEmpty() || key.size() > kLongestSpan)
        return -1;
    // An absent key leads to an empty slot, whose default value is -1.
    return m_slots[SlotOf(key)].nValue;
}

void CNumberSpanTable::Grow()
{
    std::vector<Slot> old(m_slots.size() * 2);
    old.swap(m_slots);
    m_nMask = quint32(m_slots.size()) - 1;
    for (const Slot& slot : old) {
        if (slot.nSpan == 0)
            continue;
        // The stored spans are distinct, so the first free slot will do without comparing keys.
        quint32 i = HashOf(SpanOf(slot)) & m_nMask;
        while (m_slots[i].nSpan != 0)
            i = (i + 1) & m_nMask;
        m_slots[i] = slot;
    }
}
