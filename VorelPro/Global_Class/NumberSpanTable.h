#pragma once

#include <vector>

#include <QStringView>
#include <QtGlobal>

// Short spans of one text, each mapped to the first value it was given: an open-addressed
// table of eight-byte slots in one block, so building, looking up and dropping it allocate
// nothing per key. The text must neither move nor change while the table is used.
class CNumberSpanTable
{
public:
    static constexpr int kLongestSpan = 63;
    static constexpr int kLongestText = 1 << 26; // spans start below this

    // The table for spans of text, sized for at most nMostKeys keys without growing.
    CNumberSpanTable(QStringView text, int nMostKeys);

    // Keeps the value a span already has. 0 < nLength <= kLongestSpan, nFrom < kLongestText.
    void InsertFirst(int nFrom, int nLength, int nValue);
    // The value of the span equal to key, or -1.
    int Value(QStringView key) const;

private:
    struct Slot
    {
        quint32 nSpan = 0; // start << 6 | length; 0: empty
        qint32 nValue = -1;
    };

    // The slot holding key, or the empty one where it would go.
    quint32 SlotOf(QStringView key) const;
    QStringView SpanOf(const Slot& slot) const;
    void Grow();

    QStringView m_text;
    std::vector<Slot> m_slots;
    quint32 m_nMask = 0;
    int m_nCount = 0;
};
