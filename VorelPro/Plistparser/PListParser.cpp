/*
 * Turns property list XML into Qt variants. A device is read through CXmlDocumentReader, which
 * refuses input that is malformed or too deep, while the entry points for single elements measure
 * the depth themselves with IsShallowEnough. Both routes end in ParseValue, ParseDict and
 * ParseArray, which call one another down the tree, so the depth has to be settled before the
 * first of them runs. Problems are reported through qDebug and an empty or invalid value.
 */
#include "PListParser.h"

#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QIODevice>

#include "CXmlDocumentReader.h"

namespace
{

// The signed range is tried first: 42 comes back as qlonglong, 9223372036854775808 as qulonglong,
// and text such as 12.5 as a signed 0.
QVariant ParseInteger(const QString& text)
{
    bool bOk = false;
    const qlonglong value = text.trimmed().toLongLong(&bOk);
    if (bOk) {
        return value;
    }
    // Only values beyond the signed range are kept unsigned.
    const qulonglong unsignedValue = text.trimmed().toULongLong(&bOk);
    return bOk ? QVariant(unsignedValue) : QVariant(qlonglong(0));
}

// Kept in single precision; text that is no number or exceeds the float range, such as 1e39, gives
// 0.
QVariant ParseReal(const QString& text)
{
    bool bOk = false;
    const float value = text.trimmed().toFloat(&bOk);
    return bOk ? value : 0.0f;
}

QVariant ParseValue(const QDomElement& element);

QVariantMap ParseDict(const QDomElement& element)
{
    QVariantMap map;
    QString strKey;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // The latest key names the value that follows. Values met before a key or under an empty
        // one are skipped, and a repeated key keeps its last value.
        if (child.tagName() == QLatin1String("key")) {
            strKey = child.text();
        } else if (!strKey.isEmpty()) {
            map[strKey] = ParseValue(child);
        }
    }
    return map;
}

QVariantList ParseArray(const QDomElement& element)
{
    QVariantList list;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // An unknown tag still adds an invalid entry, which keeps the later positions unchanged.
        list.append(ParseValue(child));
    }
    return list;
}

// Recursive, so only called on elements whose depth has been checked.
QVariant ParseValue(const QDomElement& element)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("dict")) {
        return ParseDict(element);
    }
    if (tag == QLatin1String("array")) {
        return ParseArray(element);
    }
    if (tag == QLatin1String("string")) {
        return element.text();
    }
    if (tag == QLatin1String("data")) {
        // Decoding skips the line breaks and indentation inside the element.
        return QByteArray::fromBase64(element.text().toUtf8());
    }
    if (tag == QLatin1String("integer")) {
        return ParseInteger(element.text());
    }
    if (tag == QLatin1String("real")) {
        return ParseReal(element.text());
    }
    if (tag == QLatin1String("true")) {
        return true;
    }
    if (tag == QLatin1String("false")) {
        return false;
    }
    if (tag == QLatin1String("date")) {
        return QDateTime::fromString(element.text(), Qt::ISODate);
    }
    qDebug() << "PListParser Warning: Invalid tag found: " << tag << element.text();
    return QVariant();
}

bool IsShallowEnough(const QDomElement& element)
{
    if (CXmlDocumentReader::IsElementWithinDepthLimit(element)) {
        return true;
    }
    qDebug() << "PListParser Warning: elements nested deeper than" << CXmlDocumentReader::kMaxDepth;
    return false;
}

} // namespace

QVariant PListParser::parsePList(QIODevice* device)
{
    QDomDocument document;
    QString strError;
    int nLine = 0;
    int nColumn = 0;
    if (!CXmlDocumentReader::ReadDocument(device, document, &strError, &nLine, &nColumn)) {
        qDebug() << "PListParser Warning: Could not parse PList file!";
        qDebug() << "Error message: " << strError;
        qDebug() << "Error line: " << nLine;
        qDebug() << "Error column: " << nColumn;
        return QVariantMap();
    }
    const QDomElement root = document.documentElement();
    // A missing attribute counts as 1.0; another version only warns.
    if (root.attribute(QStringLiteral("version"), QStringLiteral("1.0")) != QLatin1String("1.0")) {
        qDebug() << "PListParser Warning: plist is using an unknown format version, parsing might fail "
                    "unexpectedly";
    }
    // The root's own tag is not checked. An empty root gives a null element here, hence an invalid
    // variant rather than an empty map.
    return ParseValue(root.firstChildElement());
}

QVariant PListParser::parseElement(const QDomElement& element)
{
    return IsShallowEnough(element) ? ParseValue(element) : QVariant();
}

QVariantMap PListParser::parseDictElement(const QDomElement& element)
{
    return IsShallowEnough(element) ? ParseDict(element) : QVariantMap();
}

QVariantList PListParser::parseArrayElement(const QDomElement& element)
{
    return IsShallowEnough(element) ? ParseArray(element) : QVariantList();
}
