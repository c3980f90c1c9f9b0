#pragma once

#include <cstdint>
#include <string>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Reading the device's records out of their profile entries: texts as UTF-8, numbers, flags,
// media files and the bytes an entry takes on the device. Plain functions, any thread.
class CSimRecordJson
{
public:
    static std::string Text(const QJsonObject& entry, const char* key);
    // The entry's array under the key, read only: a loop over a modifiable array would first
    // copy what it shares with the profile.
    static const QJsonArray Children(const QJsonObject& entry, const char* key);
    // The text as UTF-8, as QString::toStdString gives it, without its passing through a
    // QByteArray when the text is plain ASCII (as most record texts are).
    static std::string Utf8(const QString& text);
    static uint64_t Unsigned(const QJsonObject& entry, const char* key, uint64_t nDefault = 0);
    static int64_t Signed(const QJsonObject& entry, const char* key, int64_t nDefault = 0);
    // An unsigned 32-bit member: the number clamped into 0 .. 2^32 - 1.
    static uint32_t Unsigned32(const QJsonObject& entry, const char* key, uint32_t nDefault = 0);
    // A signed 32-bit member: the number clamped into -2^31 .. 2^31 - 1.
    static int32_t Signed32(const QJsonObject& entry, const char* key, int32_t nDefault = 0);
    static double Real(const QJsonObject& entry, const char* key, double dDefault = 0.0);
    static bool Flag(const QJsonObject& entry, const char* key);
    // A date as the device writes it in text form: decimal seconds.
    static std::string DecimalText(const QJsonObject& entry, const char* key);
    // The local copy of a media entry, or empty when the entry names none.
    static std::string LocalFile(const QString& strMediaPath, const QJsonObject& entry, const char* key);

    static int64_t Rid(const QJsonObject& entry) { return Signed(entry, "rid"); }
    static bool IsDeleted(const QJsonObject& entry) { return Flag(entry, "deleted"); }

    // The bytes the entry holds on the device: its sizes and its texts.
    static qint64 Bytes(const QJsonValue& value);
    // The bytes a change of a kind's records gave back: records are matched by their numbers,
    // and those the change left as they were (sharing their data) are not measured.
    static qint64 FreedBytes(const QJsonArray& before, const QJsonArray& after);

    // Every record inside the value (the objects of its arrays and the objects they hold) gets a
    // record number of its own: one without a number, with a number that is no whole number from
    // 1 to 2^53, or with the number of a record before it (a hand-edited profile) gets a new one,
    // above every number the value holds and at least nNext. nNext ends above every number
    // given. False when every record kept its number and the value was left as it was. A value
    // that is the only holder of its arrays and objects is numbered in place, copying nothing.
    static bool NumberRecords(QJsonValue& value, int64_t& nNext);
};
