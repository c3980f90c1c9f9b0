#pragma once

#include <QList>
#include <QString>
#include <QVector>

#include "MessageRecords.h"
#include "NumberSpanTable.h"

// The contacts' numbers indexed once, so a loader looks a number up without scanning
// every contact: the answer is the one CAddressBookManager::GetMatchedContactName gives on the
// same list (same cleaning, the first matching contact in device order). It keeps its own copy
// of the list and does not change once built, so any thread may read it.
class CContactNumberIndex
{
public:
    explicit CContactNumberIndex(const QList<CONTACT_INFO>& contacts);

    QString GetMatchedContactName(const QString& number) const;
    // Whether this is the index of that list as it stands (not changed since).
    bool IsIndexOf(const QList<CONTACT_INFO>& contacts) const { return m_obLContacts.isSharedWith(contacts); }

private:
    // Stored numbers longer than this are compared one by one instead of indexed by their parts.
    static constexpr int kMaxIndexedLength = 32;
    static_assert(kMaxIndexedLength <= CNumberSpanTable::kLongestSpan, "indexed numbers are spans");

    // Calls indexed(stored, its start in the joined text, contact) for every number the tables
    // hold and other(stored, contact) for the rest, both in device order.
    template <typename Indexed, typename Other>
    static void ForEachStored(const QList<CONTACT_INFO>& contacts, Indexed indexed, Other other);
    // The indexed numbers, one after the other.
    static QString JoinedNumbers(const QList<CONTACT_INFO>& contacts);
    static int IndexedCount(const QList<CONTACT_INFO>& contacts);
    static int PartCount(const QList<CONTACT_INFO>& contacts);
    void Add(int nFrom, int nLength, int nContact);
    // The first contact the cleaned query matches, or -1.
    int FirstMatch(const QString& query) const;

    QList<CONTACT_INFO> m_obLContacts;
    const QString m_strText;                       // the spans of the tables below, so built first
    CNumberSpanTable m_wholeNumbers;               // indexed stored number -> first contact holding it
    CNumberSpanTable m_numberParts;                // part of one, long enough to match -> first contact
    QVector<QPair<QString, int>> m_obLLongNumbers; // the others, with their contact, in device order
    QVector<bool> m_obLHasLength;                  // by length: some indexed number has it
};
