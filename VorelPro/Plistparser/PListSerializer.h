#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVariant>

// Writes Qt variants as an XML property list (format version 1.0), UTF-8. No state; any thread.
class PListSerializer
{
public:
    static QDomElement serializeElement(QDomDocument& document, const QVariant& value);
    static QDomElement serializeMap(QDomDocument& document, const QVariantMap& map);
    static QDomElement serializeList(QDomDocument& document, const QVariantList& list);
    // A leaf element; a null element for a type the format has no element for.
    static QDomElement serializePrimitiveElement(QDomDocument& document, const QVariant& value);
    static QDomElement createTextElement(QDomDocument& document, const QString& tagName, const QString& text);

    // Each writes a whole property list holding the value; false when the file cannot be opened.
    static bool WriteRecordPList(const QVariant& value, QString path);
    static bool WriteLanguageToPList(const QVariant& value);
    static bool WriteKeyLanguageToPList(const QVariant& value);

    // The two fixed property lists of the user's Preferences folder.
    static QString LanguagePListPath();
    static QString KeyLanguagePListPath();
};
