/*
 * Finds a contact's name for a phone number by cleaning the number and comparing it with the
 * stored ones.
 */
#include "AddressBookManager.h"

CAddressBookManager::CAddressBookManager() : m_bIsValid(true) {}

QString CAddressBookManager::GetMatchedContactName(const QString& number) const
{
    const QString strQuery = CleanedNumber(number);
    if (strQuery.isEmpty())
        return QString();
    for (const CONTACT_INFO& contact : m_obLContacts) {
        for (const QString& strStored : contact.obLNumbers) {
            // Stored numbers are compared as they are, so they must already be cleaned when the
            // list is filled.
            if (!strStored.isEmpty() && NumbersMatch(strQuery, strStored))
                return contact.strName;
        }
    }
    return QString();
}

QString CAddressBookManager::CleanedNumber(const QString& number)
{
    QString strCleaned = number;
    strCleaned.remove(QChar(0x00A0));
    strCleaned.remove(QLatin1Char(' '));
    strCleaned.remove(QLatin1Char('-'));
    return strCleaned;
}

bool CAddressBookManager::NumbersMatch(const QString& query, const QString& stored)
{
    if (query == stored)
        return true;
    // For example, 5550123 matches +12025550123 because its 7 characters lie inside it, while
    // 50123 has only 5 and fails.
    if (query.size() <= stored.size())
        return query.size() >= kMinPartialMatchLength && stored.contains(query);
    return stored.size() >= kMinPartialMatchLength && query.contains(stored);
}
