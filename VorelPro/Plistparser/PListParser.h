#pragma once

#include <QDomElement>
#include <QVariant>

class QIODevice;

// Reads an XML property list (format version 1.0) into Qt variants. No state; any thread.
class PListParser
{
public:
    // The value of the document's root content; an empty map when the input does not parse or
    // nests deeper than CXmlDocumentReader::kMaxDepth. Works on any readable device (a QBuffer).
    static QVariant parsePList(QIODevice* device);

    // One element by its tag; an unknown tag gives an invalid variant and a warning. An element
    // nested deeper than CXmlDocumentReader::kMaxDepth gives an empty value and a warning.
    static QVariant parseElement(const QDomElement& element);
    static QVariantMap parseDictElement(const QDomElement& element);
    static QVariantList parseArrayElement(const QDomElement& element);
};
