#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVector>

#include "MessageRecords.h"

// The contacts' numbers indexed once per load, so a loader looks a number up without scanning
// every contact: the answer is the one CAddressBookManager::GetMatchedContactName gives on the
// same list (same cleaning, the first matching contact in device order). Built and used on one
// thread; it keeps its own copy of the list.
class CContactNumberIndex
{
public:
    explicit CContactNumberIndex(const QList<CONTACT_INFO>& contacts);

    QString GetMatchedContactName(const QString& number) const;

private:
    // Stored numbers longer than this are compared one by one instead of indexed by their parts.
    static constexpr int kMaxIndexedLength = 32;

    void Add(const QString& stored, int nContact);
    // The first contact the cleaned query matches, or -1.
    int FirstMatch(const QString& query) const;
    static void KeepFirst(QHash<QStringView, int>& index, QStringView key, int nContact);
    static int Lookup(const QHash<QStringView, int>& index, QStringView key);

    QList<CONTACT_INFO> m_obLContacts;
    QVector<QString> m_obLNumbers;          // the texts the keys below point into
    QHash<QStringView, int> m_wholeNumbers; // stored number -> first contact holding it
    QHash<QStringView, int> m_numberParts;  // part of a stored number, long enough to match -> first contact
    QVector<QPair<QString, int>> m_obLLongNumbers; // with their contact, in device order
    int m_nLongestNumber = 0; // no part of a query longer than this can be a stored number
};
