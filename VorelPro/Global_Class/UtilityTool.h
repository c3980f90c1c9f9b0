#pragma once

#include <string>

#include <QByteArray>
#include <QString>

// Device helpers: display names of product types, device date texts, and the diagnostic
// writers. Static only and stateless, so any thread may call them.
class UtilityTool
{
public:
    UtilityTool();
    ~UtilityTool();

    // The display name the program folder's device table gives the product type; "iPhone"
    // when the table has none.
    static QString ReadDeviceInfoFromXML(const QString& productType);
    // The same lookup in a table already in memory; "iPhone" when it does not parse or nests too
    // deeply.
    static QString DeviceNameFromTable(const QByteArray& table, const QString& productType);
    // Device dates are seconds since 2001-01-01 00:00 UTC; the texts are in local time.
    static QString UTCDateToLocalDate(const std::string& seconds);
    static QString UTCDateToLocalDate(long long seconds);
    static float ByteToMillionByte(long long bytes);

    // Diagnostics are left to the callers' own debug output; these keep nothing.
    static void WriteToOutputWindow(const char* format, ...);
    static void WriteToLogFile(const char* format, ...);
};
