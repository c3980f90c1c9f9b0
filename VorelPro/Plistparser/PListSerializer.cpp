/*
 * Builds a property list as a DOM tree from a Qt variant and writes it to a file. serializeElement
 * picks the form by the variant's type: maps and lists call it again for their entries, and
 * everything else becomes a leaf. A null element means that a value has no form in the format, and
 * the containers drop such values. WriteRecordPList wraps the result in the declaration, document
 * type and root; the two language writers only create the folder and pass their fixed path to it.
 */
#include "PListSerializer.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace
{

// Bool is absent because it has elements of its own; floating-point types fall through to the real
// branch of serializePrimitiveElement.
bool IsIntegral(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Decides which 64-bit conversion prints the number: 18446744073709551615 fits qulonglong but not
// qlonglong, while -1 needs the signed one.
bool IsUnsigned(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::ULong ||
           type == QMetaType::UShort || type == QMetaType::UChar;
}

QString PreferencesFile(const QString& fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           fileName;
}

} // namespace

QDomElement PListSerializer::serializeElement(QDomDocument& document, const QVariant& value)
{
    // The exact stored type decides, not what the variant could be converted to.
    const int type = value.userType();
    if (type == QMetaType::QVariantMap) {
        return serializeMap(document, value.toMap());
    }
    if (type == QMetaType::QVariantHash) {
        // Copying into a map sorts the keys, so the output does not depend on the hash's order.
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            map.insert(it.key(), it.value());
        }
        return serializeMap(document, map);
    }
    // A string list is an array of strings.
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        return serializeList(document, value.toList());
    }
    return serializePrimitiveElement(document, value);
}

QDomElement PListSerializer::serializeMap(QDomDocument& document, const QVariantMap& map)
{
    QDomElement dict = document.createElement(QStringLiteral("dict"));
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The value is built before its key is written, so that both can be left out together.
        const QDomElement valueElement = serializeElement(document, it.value());
        // A key without a value would shift every later pairing, so such entries are left out.
        if (valueElement.isNull()) {
            continue;
        }
        // The key goes directly before its value, the order by which a reader such as PListParser
        // pairs them.
        dict.appendChild(createTextElement(document, QStringLiteral("key"), it.key()));
        dict.appendChild(valueElement);
    }
    return dict;
}

QDomElement PListSerializer::serializeList(QDomDocument& document, const QVariantList& list)
{
    QDomElement array = document.createElement(QStringLiteral("array"));
    for (const QVariant& entry : list) {
        const QDomElement element = serializeElement(document, entry);
        // Entries without an element vanish and the later ones move up: 1, an invalid variant and
        // 3 give an array of two.
        if (!element.isNull()) {
            array.appendChild(element);
        }
    }
    return array;
}

QDomElement PListSerializer::serializePrimitiveElement(QDomDocument& document, const QVariant& value)
{
    const int type = value.userType();
    if (type == QMetaType::Bool) {
        return document.createElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (type == QMetaType::QDate) {
        return createTextElement(document, QStringLiteral("date"), value.toDate().toString(Qt::ISODate));
    }
    if (type == QMetaType::QDateTime) {
        return createTextElement(document, QStringLiteral("date"), value.toDateTime().toString(Qt::ISODate));
    }
    if (type == QMetaType::QByteArray) {
        // Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
        return createTextElement(document, QStringLiteral("data"),
                                 QString::fromLatin1(value.toByteArray().toBase64()));
    }
    // Must come before the double test below: a QString converts to double, so text such as 12
    // would otherwise be written as a real.
    if (type == QMetaType::QString) {
        return createTextElement(document, QStringLiteral("string"), value.toString());
    }
    if (IsIntegral(value)) {
        const QString text =
            IsUnsigned(value) ? QString::number(value.toULongLong()) : QString::number(value.toLongLong());
        return createTextElement(document, QStringLiteral("integer"), text);
    }
    if (value.isValid() && value.canConvert<double>()) {
        QString text;
        // Six significant digits: 3.14159265 is written as 3.14159 and 1234567.0 as 1.23457e+06.
        text.setNum(value.toDouble(), 'g', 6);
        return createTextElement(document, QStringLiteral("real"), text);
    }
    // Reached by an invalid variant or a type that does not convert to double.
    return QDomElement();
}

QDomElement PListSerializer::createTextElement(QDomDocument& document, const QString& tagName,
                                               const QString& text)
{
    QDomElement element = document.createElement(QString::fromLatin1(tagName.toLatin1()));
    // The text is stored raw; the DOM escapes characters such as & and < when the document is
    // turned into a string.
    element.appendChild(document.createTextNode(text));
    return element;
}

bool PListSerializer::WriteRecordPList(const QVariant& value, QString path)
{
    QDomDocument document;
    // The XML declaration has to be the first node, ahead of the document type and the root.
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document.appendChild(document.implementation().createDocumentType(
        QStringLiteral("plist"), QStringLiteral("-//Apple//DTD PLIST 1.0//EN"),
        QStringLiteral("http://www.apple.com/DTDs/PropertyList-1.0.dtd")));
    QDomElement root = document.createElement(QStringLiteral("plist"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    const QDomElement content = serializeElement(document, value);
    // A value without an element still produces a file, with an empty root.
    if (!content.isNull()) {
        root.appendChild(content);
    }
    document.appendChild(root);

    QFile file(path);
    // The folder must already exist, as opening does not create it. Truncate discards the old
    // content at once, before anything new is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        file.close();
        return false;
    }
    QTextStream stream(&file);
    // Set before the first write, so that the bytes match the encoding named in the declaration.
    stream.setCodec("UTF-8");
    stream << document.toString(1) << '\n';
    // The stream buffers its text; without the flush the status would be read before the data
    // reached the file.
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

bool PListSerializer::WriteLanguageToPList(const QVariant& value)
{
    const QString path = LanguagePListPath();
    // The result is not checked: when the folder cannot be made, opening the file fails and the
    // caller gets false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteRecordPList(value, path);
}

bool PListSerializer::WriteKeyLanguageToPList(const QVariant& value)
{
    const QString path = KeyLanguagePListPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteRecordPList(value, path);
}

QString PListSerializer::LanguagePListPath()
{
    return PreferencesFile(QStringLiteral("com.Brintor.Vorel Pro.language.plist"));
}

QString PListSerializer::KeyLanguagePListPath()
{
    return PreferencesFile(QStringLiteral("com.Brintor.Vorel.Pro.key.language.plist"));
}
