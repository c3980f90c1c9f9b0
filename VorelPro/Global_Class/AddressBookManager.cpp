#include "AddressBookManager.h"

namespace
{
// Below this length a number only matches itself, so short codes do not match long numbers.
constexpr int kMinPartialMatchLength = 6;

QString CleanedNumber(const QString& number)
{
    QString strCleaned = number;
    strCleaned.remove(QChar(0x00A0));
    strCleaned.remove(QLatin1Char(' '));
    strCleaned.remove(QLatin1Char('-'));
    return strCleaned;
}

// The shorter of the two must lie inside the longer and be long enough, unless both are equal.
bool NumbersMatch(const QString& query, const QString& stored)
{
    if (query == stored)
        return true;
    if (query.size() <= stored.size())
        return query.size() >= kMinPartialMatchLength && stored.contains(query);
    return stored.size() >= kMinPartialMatchLength && query.contains(stored);
}
} // namespace

CAddressBookManager::CAddressBookManager() : m_bIsValid(true) {}

QString CAddressBookManager::GetMatchedContactName(const QString& number) const
{
    const QString strQuery = CleanedNumber(number);
    if (strQuery.isEmpty())
        return QString();
    for (const CONTACT_INFO& contact : m_obLContacts) {
        for (const QString& strStored : contact.obLNumbers) {
            if (!strStored.isEmpty() && NumbersMatch(strQuery, strStored))
                return contact.strName;
        }
    }
    return QString();
}
