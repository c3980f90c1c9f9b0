#pragma once

#include <QList>
#include <QString>

#include "MessageRecords.h"

// The device's contacts, read once per analysis so the message and call loaders can put names
// to numbers. Lives in CGlobalData; written and searched on the controller worker, read by the
// views on the GUI thread after the loaders' completion signals.
class CAddressBookManager
{
public:
    CAddressBookManager();

    // The name of the first contact owning the number, or an empty string. Looks at every
    // contact; loaders that look up many numbers use CContactNumberIndex, which answers the same.
    QString GetMatchedContactName(const QString& number) const;

    // A number without its blanks, no-break spaces and dashes, as it is stored and looked up.
    static QString CleanedNumber(const QString& number);
    // Whether a cleaned query names a stored number: both equal, or the shorter lies inside the
    // longer and has at least kMinPartialMatchLength characters.
    static bool NumbersMatch(const QString& query, const QString& stored);
    // Below this length a number only matches itself, so short codes do not match long numbers.
    static constexpr int kMinPartialMatchLength = 6;

    bool m_bIsLoaded = false;
    bool m_bIsValid = false;
    QList<CONTACT_INFO> m_obLContacts; // device order
};
