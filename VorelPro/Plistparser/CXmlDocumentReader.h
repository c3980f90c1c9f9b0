#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;
class QDomElement;
class QIODevice;

// The one way outside XML becomes a DOM: a streaming pre-pass refuses a document that is not
// well formed or nests elements deeper than kMaxDepth, so a hostile file never reaches the
// recursive DOM code. No state; any thread.
class CXmlDocumentReader
{
public:
    static constexpr int kMaxDepth = 512;

    // True when `xml` is well formed and no element lies deeper than kMaxDepth levels.
    static bool IsWithinDepthLimit(const QByteArray& xml, QString* pError = nullptr, int* pLine = nullptr,
                                   int* pColumn = nullptr);

    // Fills `document` when the pre-pass and the DOM parser both accept the input; false otherwise,
    // with the reason and position where known.
    static bool ReadDocument(const QByteArray& xml, QDomDocument& document, QString* pError = nullptr,
                             int* pLine = nullptr, int* pColumn = nullptr);
    static bool ReadDocument(QIODevice* device, QDomDocument& document, QString* pError = nullptr,
                             int* pLine = nullptr, int* pColumn = nullptr);

    // True when no element below `element` (itself level 1) lies deeper than kMaxDepth; walked
    // without recursion, for elements that did not come through ReadDocument.
    static bool IsElementWithinDepthLimit(const QDomElement& element);
};
