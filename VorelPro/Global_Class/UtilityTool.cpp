/*
 * Turns raw device values into display text: a product type into the name an XML table gives it,
 * and device seconds into local dates. The file lookup only picks and reads the table, then passes
 * its bytes to the in-memory lookup, so an unreadable file ends at the same default name as an
 * unknown type. Both date overloads move the count to the 1970 epoch in 32-bit arithmetic and
 * differ in input type and output format.
 */
#include "UtilityTool.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include "CXmlDocumentReader.h"

namespace
{

// 2001-01-01 00:00 UTC as seconds since 1970-01-01 00:00 UTC.
constexpr quint32 kDeviceEpoch = 978307200U;

QString NodeText(const QDomNode& node)
{
    // An element's own nodeValue() is null in the DOM, so its text is gathered from its children
    // instead.
    return node.isElement() ? node.toElement().text() : node.nodeValue();
}

QString DeviceTableFile()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString preferred = folder + QLatin1String("/deviceType_config.xml");
    // The second name is returned without a check; if it is missing too, the open fails and the
    // lookup gets an empty table.
    return QFileInfo::exists(preferred) ? preferred : folder + QLatin1String("/deviceTypeConfig.xml");
}

// The name of the first entry of one "devices" element whose types contain the product type.
bool FindInDevices(const QDomElement& devices, const QString& productType, QString& name)
{
    for (QDomElement entry = devices.firstChildElement(QStringLiteral("devieType")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("devieType"))) {
        const QDomNodeList parts = entry.childNodes();
        // The first child holds the name, the second the types. The substring match lets one entry
        // list several types.
        if (parts.count() == 2 && NodeText(parts.at(1)).contains(productType, Qt::CaseSensitive)) {
            name = NodeText(parts.at(0));
            return true;
        }
    }
    return false;
}

QString LocalDateText(quint32 secondsSince1970, const QString& format)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(secondsSince1970)).toString(format);
}

} // namespace

UtilityTool::UtilityTool() = default;

UtilityTool::~UtilityTool() = default;

QString UtilityTool::ReadDeviceInfoFromXML(const QString& productType)
{
    if (productType.isEmpty()) {
        return DeviceNameFromTable(QByteArray(), productType);
    }
    QFile file(DeviceTableFile());
    return DeviceNameFromTable(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), productType);
}

QString UtilityTool::DeviceNameFromTable(const QByteArray& table, const QString& productType)
{
    QString name = QStringLiteral("iPhone");
    QDomDocument document;
    // The empty type must stop here, since every string contains the empty string and the first
    // complete entry would match.
    if (productType.isEmpty() || !CXmlDocumentReader::ReadDocument(table, document)) {
        return name;
    }
    // Every "devices" element is searched: a later one that knows the type has the last word.
    for (QDomElement devices = document.documentElement().firstChildElement(QStringLiteral("devices"));
         !devices.isNull(); devices = devices.nextSiblingElement(QStringLiteral("devices"))) {
        if (devices.hasChildNodes()) {
            FindInDevices(devices, productType, name);
        }
    }
    return name;
}

QString UtilityTool::UTCDateToLocalDate(const std::string& seconds)
{
    // As atoi reads it, without its undefined behaviour on overflow: a 32-bit value, 0 for no number.
    const long long value = std::strtoll(seconds.c_str(), nullptr, 10);
    // "0" gives 978307200, the start of 2001 in UTC. The sum wraps at 32 bits.
    const quint32 since1970 = static_cast<quint32>(static_cast<quint32>(value) + kDeviceEpoch);
    return LocalDateText(since1970, QStringLiteral("yyyy/M/d"));
}

QString UtilityTool::UTCDateToLocalDate(long long seconds)
{
    const quint32 since1970 = static_cast<quint32>(static_cast<unsigned long long>(seconds) + kDeviceEpoch);
    return LocalDateText(since1970, QStringLiteral("yyyy/M/d hh:mm:ss"));
}

float UtilityTool::ByteToMillionByte(long long bytes)
{
    // 1572864 bytes give 1.5.
    return static_cast<float>(static_cast<float>(bytes) / 1024.0 / 1024.0);
}

void UtilityTool::WriteToOutputWindow(const char*, ...) {}

void UtilityTool::WriteToLogFile(const char*, ...) {}
