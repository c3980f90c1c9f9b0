/*
 * Answers which contact a phone number belongs to from tables built once over a contact list. The
 * constructor walks the list through ForEachStored to join the numbers into one text, to size the
 * tables, and lastly to fill them through Add. A lookup cleans the number, and FirstMatch then
 * takes the lowest contact index among equal numbers, stored numbers containing the query, and
 * shorter stored numbers inside it.
 */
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

// Parts of at least kMinLength characters of a text of nLength.
int PartsOf(int nLength)
{
    // One part has the full length, two are one shorter, and so on: a length of kMinLength + 2
    // gives nLongest 3 and 3 * 4 / 2 = 6 parts.
    const int nLongest = nLength - kMinLength + 1;
    return nLongest > 0 ? nLongest * (nLongest + 1) / 2 : 0;
}
} // namespace

template <typename Indexed, typename Other>
void CContactNumberIndex::ForEachStored(const QList<CONTACT_INFO>& contacts, Indexed indexed, Other other)
{
    int nFrom = 0;
    for (int i = 0; i < contacts.size(); ++i) {
        for (const QString& strStored : contacts.at(i).obLNumbers) {
            if (strStored.isEmpty())
                continue;
            // A number handed to other() leaves nFrom alone, because JoinedNumbers does not append
            // it either. Every walk must split the numbers alike, or the offsets would point at
            // the wrong text.
            if (strStored.size() > kMaxIndexedLength ||
                nFrom + strStored.size() > CNumberSpanTable::kLongestText) {
                other(strStored, i);
                continue;
            }
            indexed(strStored, nFrom, i);
            nFrom += strStored.size();
        }
    }
}

CContactNumberIndex::CContactNumberIndex(const QList<CONTACT_INFO>& contacts)
    : m_obLContacts(contacts), m_strText(JoinedNumbers(contacts)),
      m_wholeNumbers(m_strText, IndexedCount(contacts)), m_numberParts(m_strText, PartCount(contacts))
{
    ForEachStored(
        m_obLContacts,
        [this](const QString& strStored, int nFrom, int nContact) { Add(nFrom, strStored.size(), nContact); },
        [this](const QString& strStored, int nContact) {
            m_obLLongNumbers.append(qMakePair(strStored, nContact));
        });
}

QString CContactNumberIndex::JoinedNumbers(const QList<CONTACT_INFO>& contacts)
{
    QString strText;
    ForEachStored(
        contacts, [&](const QString& strStored, int, int) { strText += strStored; },
        [](const QString&, int) {});
    return strText;
}

int CContactNumberIndex::IndexedCount(const QList<CONTACT_INFO>& contacts)
{
    int nCount = 0;
    ForEachStored(
        contacts, [&](const QString&, int, int) { ++nCount; }, [](const QString&, int) {});
    return nCount;
}

// Repeated parts are counted each time, so this is an upper bound on the distinct keys.
int CContactNumberIndex::PartCount(const QList<CONTACT_INFO>& contacts)
{
    int nCount = 0;
    ForEachStored(
        contacts, [&](const QString& strStored, int, int) { nCount += PartsOf(strStored.size()); },
        [](const QString&, int) {});
    return nCount;
}

void CContactNumberIndex::Add(int nFrom, int nLength, int nContact)
{
    // Contacts are added in device order, so the first one a key meets stays.
    if (nLength >= m_obLHasLength.size())
        m_obLHasLength.resize(nLength + 1);
    m_obLHasLength[nLength] = true;
    m_wholeNumbers.InsertFirst(nFrom, nLength, nContact);
    for (int length = kMinLength; length <= nLength; ++length) {
        for (int from = 0; from + length <= nLength; ++from)
            m_numberParts.InsertFirst(nFrom + from, length, nContact);
    }
}

int CContactNumberIndex::FirstMatch(const QString& query) const
{
    const QStringView text(query);
    // Equal to a stored number.
    int nFirst = m_wholeNumbers.Value(text);
    // Inside a stored number at least as long.
    if (text.size() >= kMinLength)
        nFirst = Earlier(nFirst, m_numberParts.Value(text));
    // A shorter stored number, long enough, inside the query.
    const int nLongest = std::min(int(text.size()) - 1, int(m_obLHasLength.size()) - 1);
    // The query's own length was covered above, so this stops one short of it and at the longest
    // indexed length. With 11 characters and a longest stored number of 8, length 8 is tried at
    // four starts, 0 to 3.
    for (int length = kMinLength; length <= nLongest; ++length) {
        if (!m_obLHasLength.at(length))
            continue;
        for (int from = 0; from + length <= text.size(); ++from)
            nFirst = Earlier(nFirst, m_wholeNumbers.Value(text.mid(from, length)));
    }
    // Numbers too long for the parts index are compared as the linear rule does.
    for (const QPair<QString, int>& entry : m_obLLongNumbers) {
        // Entries are in device order, so none from here on can beat nFirst: with nFirst 4 and
        // entries of contacts 2, 4 and 9, only the first is compared.
        if (nFirst >= 0 && entry.second >= nFirst)
            break;
        if (CAddressBookManager::NumbersMatch(query, entry.first))
            nFirst = entry.second;
    }
    return nFirst;
}

QString CContactNumberIndex::GetMatchedContactName(const QString& number) const
{
    // Only the query is cleaned here; stored numbers are matched as the list holds them.
    const QString strQuery = CAddressBookManager::CleanedNumber(number);
    if (strQuery.isEmpty())
        return QString();
    const int nContact = FirstMatch(strQuery);
    return nContact < 0 ? QString() : m_obLContacts.at(nContact).strName;
}
