/*
 * Builds a synthetic device profile as JSON. Each record is computed from its index by fixed
 * arithmetic with no randomness, so equal sizes give equal records and runs can be compared.
 * Conversations and calls derive their numbers from the same function as the contacts, which is
 * what makes most of them resolve to a contact while others stay strangers. Profile puts the four
 * lists into the fixture's base profile, and Write stores the resulting text.
 */
#include "BenchDevice.h"

#include <algorithm>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "SimDeviceFixture.h"

namespace
{
// Messages, calls and photos add an offset below 90000000 to this, so their dates stay under
// 690000000.
constexpr quint32 kFirstDate = 600000000; // 2020-01-06

using Size = BenchDevice::Size;

// The ways a device writes one number; the contacts' numbers are cleaned when loaded, the
// conversations' and calls' are looked up as written.
QString NumberText(int n, int style)
{
    // The sum lies between 5550000000 and 9549999999 for n of zero or more, so there are ten
    // digits to cut up below. As 7919 shares no factor with 4000000000, two different n of zero or
    // more never give the same number. The LL suffix keeps the product in 64 bits.
    const QString digits =
        QStringLiteral("%1").arg(5550000000LL + n * 7919LL % 4000000000LL, 10, 10, QLatin1Char('0'));
    // For n = 1 the four styles give +15550007919, +1 555-000-7919, 5550007919 and (555) 000 7919.
    switch (style % 4) {
    case 0:
        return "+1" + digits;
    case 1:
        return QStringLiteral("+1 %1-%2-%3").arg(digits.left(3), digits.mid(3, 3), digits.mid(6));
    case 2:
        return digits;
    default:
        return QStringLiteral("(%1) %2 %3").arg(digits.left(3), digits.mid(3, 3), digits.mid(6));
    }
}

QJsonArray Contacts(const Size& size)
{
    QJsonArray contacts;
    for (int i = 0; i < size.nContacts; ++i) {
        QJsonArray numbers{NumberText(i, i)};
        // Every third contact has a second number, taken from the range just above the first ones:
        // with 2000 contacts, contact 3 owns numbers 3 and 2003.
        if (i % 3 == 0) {
            numbers.append(NumberText(i + size.nContacts, i + 1));
        }
        contacts.append(
            QJsonObject{{"firstName", QStringLiteral("First%1").arg(i)},
                        {"lastName", QStringLiteral("Last%1").arg(i)},
                        {"organization", i % 5 == 0 ? QStringLiteral("Company %1").arg(i) : QString()},
                        {"numbers", numbers},
                        {"deleted", i % 50 == 49}});
    }
    return contacts;
}

// Every third conversation is with a stranger, every tenth a group.
QString Recipients(int conversation, const Size& size)
{
    // The max avoids a division by zero when the device has no contacts.
    const int contact = conversation * 7 % std::max(1, size.nContacts);
    // Contacts use numbers 0 up to twice their count, so adding five times the count makes a
    // stranger: with 2000 contacts, conversation 2 gets number 10002. The style is shifted for
    // known contacts, so conversation 0 writes contact 0 as bare digits while the contact itself
    // has the +1 form.
    const QString first = conversation % 3 == 2 ? NumberText(conversation + 5 * size.nContacts, conversation)
                                                : NumberText(contact, conversation + 2);
    // Conversation 29 is both a stranger's and a group: the stranger comes first, then contact 204
    // after the comma.
    return conversation % 10 == 9 ? first + ',' + NumberText(contact + 1, conversation) : first;
}

QJsonArray Conversations(const Size& size)
{
    QJsonArray conversations;
    // Whole division drops the remainder: 10 messages over 3 conversations makes 3 each, 9 in all.
    const int perConversation = size.nMessages / std::max(1, size.nConversations);
    for (int c = 0; c < size.nConversations; ++c) {
        QJsonArray messages;
        for (int m = 0; m < perConversation; ++m) {
            // Counts through the whole device, so the date, deletion and photo patterns run on
            // from one conversation to the next.
            const int n = c * perConversation + m;
            // Dates step by 97 and wrap at 90000000: message 927836 is back at offset 92, so a
            // device of a million messages is not in date order throughout. The cast to double is
            // needed because a JSON value has no unsigned constructor.
            QJsonObject message{
                {"date", double(kFirstDate + quint32(n) * 97u % 90000000u)},
                {"sent", m % 2 == 0},
                {"text", QStringLiteral("Message %1 of conversation %2, see you then").arg(m).arg(c)},
                {"deleted", n % 20 == 7}};
            // Messages 3, 53, 103 and so on carry a photo. None of them is deleted, since their
            // remainder by 20 is 3 or 13, never 7.
            if (n % 50 == 3) {
                message.insert("text", QStringLiteral("\ufffc photo"));
                const QJsonObject file{{"name", QStringLiteral("IMG_%1.JPG").arg(n)},
                                       {"file", QStringLiteral("bench/attachment.jpg")},
                                       {"mime", "image/jpeg"},
                                       {"size", 200000}};
                message.insert("attachments", QJsonArray{QJsonObject{{"date", message.value("date")},
                                                                     {"name", file.value("name")},
                                                                     {"files", QJsonArray{file}}}});
            }
            messages.append(message);
        }
        conversations.append(QJsonObject{{"recipients", Recipients(c, size)}, {"messages", messages}});
    }
    return conversations;
}

QJsonArray Calls(const Size& size)
{
    QJsonArray calls;
    for (int i = 0; i < size.nCalls; ++i) {
        const int contact = i * 13 % std::max(1, size.nContacts);
        // Every fourth call is from a stranger, numbered from seven times the contact count: with
        // 2000 contacts, call 3 gets 14003, clear of the contacts' own numbers.
        const QString number =
            i % 4 == 3 ? NumberText(i + 7 * size.nContacts, i) : NumberText(contact, i + 1);
        calls.append(QJsonObject{{"number", number},
                                 {"date", double(kFirstDate + quint32(i) * 7919u % 90000000u)},
                                 {"duration", i % 3700},
                                 {"type", i % 3},
                                 {"deleted", i % 25 == 0}});
    }
    return calls;
}

QJsonArray Photos(const Size& size)
{
    QJsonArray photos;
    for (int i = 0; i < size.nPhotos; ++i) {
        // Pads to five digits, so photo 7 is IMG_00007.JPG; an index of six digits is not cut.
        const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        // Each thirtieth photo is deleted and each tenth has kind 1, so every deleted photo also
        // has kind 1.
        photos.append(QJsonObject{{"name", name},
                                  // One picture in the media folder serves every photo.
                                  {"file", "bench/photo.jpg"},
                                  {"date", double(kFirstDate + quint32(i) * 4099u % 90000000u)},
                                  {"size", 1000000 + i},
                                  {"kind", i % 10 == 0 ? 1 : 0},
                                  {"deleted", i % 30 == 0}});
    }
    return photos;
}
} // namespace

BenchDevice::Size BenchDevice::SizeAt(double dScale)
{
    // The values follow the field order of Size and are cut to whole numbers. Scale 0.25 gives
    // 25000, 500, 500, 5000 and 2500; below 0.0005 there are no conversations or contacts at all.
    return {int(100000 * dScale), int(2000 * dScale), int(2000 * dScale), int(20000 * dScale),
            int(10000 * dScale)};
}

QByteArray BenchDevice::Profile(const Size& size, const QString& strDeviceKey)
{
    QJsonObject profile = SimDeviceFixture::Profile(strDeviceKey);
    QJsonObject timing{{"privateLoadMs", 0}, {"privateEraseMs", 0}, {"connectMs", 0}};
    // insert replaces a key that is already there, so these timings and the data below override
    // the fixture's, and its other keys stay.
    profile.insert("timing", timing);
    profile.insert("data", QJsonObject{{"contacts", Contacts(size)},
                                       {"messages", Conversations(size)},
                                       {"calls", Calls(size)},
                                       {"photos", Photos(size)}});
    return SimDeviceFixture::ToJson(profile);
}

bool BenchDevice::Write(const QString& strPath, const Size& size, const QString& strDeviceKey)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(Profile(size, strDeviceKey)) >= 0;
}

QString BenchDevice::Describe(const Size& size)
{
    // Each arg fills the lowest marker still left, so the calls must keep the order of %1 to %6.
    return QStringLiteral("device of %1 records (%2 messages in %3 conversations, %4 contacts, %5 photos, "
                          "%6 calls)")
        .arg(size.Records())
        .arg(size.nMessages)
        .arg(size.nConversations)
        .arg(size.nContacts)
        .arg(size.nPhotos)
        .arg(size.nCalls);
}
