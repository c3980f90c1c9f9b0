/*
 * Keeps one constant table that ties each kind's number to its profile key and, for a few kinds,
 * to an app's name. Lookups index the table straight by the enum value, and a check at build time
 * refuses a table whose rows drift from the enum. The list of names is made from the same rows, so
 * a new kind needs an enum value and a row at the same position.
 */
#include "CSimDataKinds.h"

namespace
{
struct KindRow
{
    CSimDataKinds::Kind nKind;
    const char* name;
    const char* app;
};

constexpr KindRow kKindRows[] = {
    {CSimDataKinds::eMessages, "messages", nullptr},
    {CSimDataKinds::eContacts, "contacts", nullptr},
    {CSimDataKinds::eCalls, "calls", nullptr},
    {CSimDataKinds::eNotes, "notes", nullptr},
    {CSimDataKinds::eCalendar, "calendar", nullptr},
    {CSimDataKinds::eSafariHistory, "safariHistory", nullptr},
    {CSimDataKinds::eBookmarks, "bookmarks", nullptr},
    {CSimDataKinds::eCookies, "cookies", nullptr},
    {CSimDataKinds::eSafariCache, "safariCache", nullptr},
    {CSimDataKinds::ePhotos, "photos", nullptr},
    {CSimDataKinds::eVoiceMemos, "voiceMemos", nullptr},
    {CSimDataKinds::eWhatsApp, "whatsapp", "WhatsApp"},
    {CSimDataKinds::eWechat, "wechat", nullptr},
    {CSimDataKinds::eViber, "viber", "Viber"},
    {CSimDataKinds::eLine, "line", nullptr},
    {CSimDataKinds::eKik, "kik", "Kik"},
    {CSimDataKinds::eOneKeyFiles, "oneKeyFiles", nullptr},
    {CSimDataKinds::eLargeFiles, "largeFiles", nullptr},
    {CSimDataKinds::eApps, "apps", nullptr},
};

// A kind's row is found by its number.
constexpr bool OneRowPerKindInOrder()
{
    int nRow = 0;
    for (const KindRow& row : kKindRows)
        if (row.nKind != nRow++)
            return false;
    // Catches rows missing at the end, which the loop alone would let through.
    return nRow == CSimDataKinds::eKindCount;
}
static_assert(OneRowPerKindInOrder(), "one row per kind, in the order of the enum");
} // namespace

const char* CSimDataKinds::Name(Kind nKind)
{
    // The index is used unchecked: eKindCount is one past the last row and must not be passed.
    return kKindRows[nKind].name;
}

const char* CSimDataKinds::App(Kind nKind)
{
    return kKindRows[nKind].app;
}

const QStringList& CSimDataKinds::Names()
{
    // Filled on the first call; the language lets one thread fill it while others wait.
    static const QStringList names = [] {
        QStringList list;
        for (const KindRow& row : kKindRows)
            list << QString::fromLatin1(row.name);
        return list;
    }();
    return names;
}
