#include "ContactNumberIndex.h"

#include <algorithm>

#include "AddressBookManager.h"

namespace
{
constexpr int kMinLength = CAddressBookManager::kMinPartialMatchLength;

// The lower contact index of two answers, -1 being none.
int Earlier(int a, int b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}
} // namespace

CContactNumberIndex::CContactNumberIndex(const QList<CONTACT_INFO>& contacts) : m_obLContacts(contacts)
{
    for (int i = 0; i < m_obLContacts.size(); ++i) {
        for (const QString& strStored : m_obLContacts.at(i).obLNumbers) {
            if (!strStored.isEmpty())
                Add(strStored, i);
        }
    }
}

void CContactNumberIndex::Add(const QString& stored, int nContact)
{
    // The copy shares the contact's text, which no one changes while the index lives; the
    // vector may move its elements, never the texts they hold.
    m_obLNumbers.append(stored);
    const QStringView text(m_obLNumbers.last());
    m_nLongestNumber = std::max(m_nLongestNumber, int(text.size()));
    KeepFirst(m_wholeNumbers, text, nContact);
    if (text.size() > kMaxIndexedLength) {
        m_obLLongNumbers.append(qMakePair(stored, nContact));
        return;
    }
    for (int length = kMinLength; length <= text.size(); ++length) {
        for (int from = 0; from + length <= text.size(); ++from)
            KeepFirst(m_numberParts, text.mid(from, length), nContact);
    }
}

void CContactNumberIndex::KeepFirst(QHash<QStringView, int>& index, QStringView key, int nContact)
{
    // Contacts are added in device order, so the first one a key meets stays.
    if (!index.contains(key))
        index.insert(key, nContact);
}

int CContactNumberIndex::Lookup(const QHash<QStringView, int>& index, QStringView key)
{
    return index.value(key, -1);
}

int CContactNumberIndex::FirstMatch(const QString& query) const
{
    const QStringView text(query);
    // Equal to a stored number.
    int nFirst = Lookup(m_wholeNumbers, text);
    // Inside a stored number at least as long.
    if (text.size() >= kMinLength)
        nFirst = Earlier(nFirst, Lookup(m_numberParts, text));
    // A shorter stored number, long enough, inside the query.
    const int nLongest = std::min(int(text.size()) - 1, m_nLongestNumber);
    for (int length = kMinLength; length <= nLongest; ++length) {
        for (int from = 0; from + length <= text.size(); ++from)
            nFirst = Earlier(nFirst, Lookup(m_wholeNumbers, text.mid(from, length)));
    }
    // Numbers too long for the parts index are compared as the linear rule does.
    for (const QPair<QString, int>& entry : m_obLLongNumbers) {
        if (nFirst >= 0 && entry.second >= nFirst)
            break;
        if (CAddressBookManager::NumbersMatch(query, entry.first))
            nFirst = entry.second;
    }
    return nFirst;
}

QString CContactNumberIndex::GetMatchedContactName(const QString& number) const
{
    const QString strQuery = CAddressBookManager::CleanedNumber(number);
    if (strQuery.isEmpty())
        return QString();
    const int nContact = FirstMatch(strQuery);
    return nContact < 0 ? QString() : m_obLContacts.at(nContact).strName;
}
