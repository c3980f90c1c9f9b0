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

    // The name of the first contact owning the number, or an empty string.
    QString GetMatchedContactName(const QString& number) const;

    bool m_bIsLoaded = false;
    bool m_bIsValid = false;
    QList<CONTACT_INFO> m_obLContacts; // device order
};
