#include "CXmlDocumentReader.h"

#include <QDomDocument>
#include <QDomElement>
#include <QIODevice>
#include <QXmlStreamReader>

namespace
{

void SetIfWanted(QString* pError, int* pLine, int* pColumn, const QString& strError, qint64 nLine,
                 qint64 nColumn)
{
    if (pError) {
        *pError = strError;
    }
    if (pLine) {
        *pLine = static_cast<int>(nLine);
    }
    if (pColumn) {
        *pColumn = static_cast<int>(nColumn);
    }
}

} // namespace

bool CXmlDocumentReader::IsWithinDepthLimit(const QByteArray& xml, QString* pError, int* pLine, int* pColumn)
{
    QXmlStreamReader reader(xml);
    int nDepth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++nDepth > kMaxDepth) {
            SetIfWanted(pError, pLine, pColumn, QStringLiteral("elements nested too deeply"),
                        reader.lineNumber(), reader.columnNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement) {
            --nDepth;
        }
    }
    if (reader.hasError()) {
        SetIfWanted(pError, pLine, pColumn, reader.errorString(), reader.lineNumber(), reader.columnNumber());
        return false;
    }
    return true;
}

bool CXmlDocumentReader::ReadDocument(const QByteArray& xml, QDomDocument& document, QString* pError,
                                      int* pLine, int* pColumn)
{
    if (!IsWithinDepthLimit(xml, pError, pLine, pColumn)) {
        document.clear();
        return false;
    }
    // Built from the stream reader: the byte-array parser cuts character references above
    // U+FFFF to 16 bits.
    QXmlStreamReader reader(xml);
    return document.setContent(&reader, false, pError, pLine, pColumn);
}

bool CXmlDocumentReader::ReadDocument(QIODevice* device, QDomDocument& document, QString* pError, int* pLine,
                                      int* pColumn)
{
    if (device == nullptr || !device->isReadable()) {
        SetIfWanted(pError, pLine, pColumn, QStringLiteral("cannot read the input"), 0, 0);
        return false;
    }
    return ReadDocument(device->readAll(), document, pError, pLine, pColumn);
}

bool CXmlDocumentReader::IsElementWithinDepthLimit(const QDomElement& element)
{
    if (element.isNull()) {
        return true;
    }
    // Depth-first walk by sibling and parent links, never leaving the subtree of `element`.
    int nDepth = 1;
    QDomElement current = element;
    while (true) {
        const QDomElement child = current.firstChildElement();
        if (!child.isNull()) {
            if (++nDepth > kMaxDepth) {
                return false;
            }
            current = child;
            continue;
        }
        while (current != element && current.nextSiblingElement().isNull()) {
            current = current.parentNode().toElement();
            --nDepth;
        }
        if (current == element) {
            return true;
        }
        current = current.nextSiblingElement();
    }
}
