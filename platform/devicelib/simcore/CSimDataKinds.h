#pragma once

#include <QStringList>

// The kinds of data a profile keeps under "data", each named here once: the name is the kind's
// key in the profile, starts the names of its private-data jobs ("<name>:Load") and is what a
// missingComponent fault on its source names. Plain data, any thread.
class CSimDataKinds
{
public:
    enum Kind
    {
        eMessages,
        eContacts,
        eCalls,
        eNotes,
        eCalendar,
        eSafariHistory,
        eBookmarks,
        eCookies,
        eSafariCache,
        ePhotos,
        eVoiceMemos,
        eWhatsApp,
        eWechat,
        eViber,
        eLine,
        eKik,
        eOneKeyFiles,
        eLargeFiles,
        eApps,
        eKindCount
    };

    static const char* Name(Kind nKind);
    static QString Key(Kind nKind) { return QString::fromLatin1(Name(nKind)); }
    // The installed app whose data an erase of the kind takes bytes off ("WhatsApp"), matched
    // against the app's name; null for a kind that is no app's.
    static const char* App(Kind nKind);
    // Every kind's name, in the order of the enum.
    static const QStringList& Names();
};
