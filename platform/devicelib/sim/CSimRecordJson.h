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
    static uint64_t Unsigned(const QJsonObject& entry, const char* key, uint64_t nDefault = 0);
    static int64_t Signed(const QJsonObject& entry, const char* key, int64_t nDefault = 0);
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

    // Every record inside the value (the objects of its arrays and the objects they hold) without
    // a record number gets the next one.
    static void AssignRids(QJsonValue& value, int64_t& nNext);
    static int64_t HighestRid(const QJsonValue& value);
};
