#include "CXmlDocumentReader.h"

#include <vector>

#include <QDomDocument>
#include <QDomElement>
#include <QIODevice>
#include <QXmlStreamReader>

namespace
{

// A piece of an element's character data of blanks only, as the stream reads it.
struct CBlankPiece
{
    int nPosition = 0; // among the element's pieces of character data
    bool bCData = false;
    QString strText;
};

// An element holding text alone, some of it blanks only: Qt's DOM builder drops character data of
// blanks only (a property list's <string> of blanks, a CDATA section of blanks beside other
// text), so the element gets those pieces back where they stood; the others are in the DOM.
struct CTextOnlyElement
{
    int nIndex = 0; // among the document's elements, in document order
    QString strName;
    int nPieces = 0;
    std::vector<CBlankPiece> obLBlanks;
};

// An element the pre-pass is inside.
struct COpenElement
{
    CTextOnlyElement text;
    bool bHasChildElement = false;
    bool bHasOther = false; // a comment, instruction or entity: left as Qt builds it
};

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

// The stream's one pass before the DOM: the depth check, and the text-only elements with blank
// text when pBlankText is given.
bool PrePass(const QByteArray& xml, QString* pError, int* pLine, int* pColumn,
             std::vector<CTextOnlyElement>* pBlankText)
{
    QXmlStreamReader reader(xml);
    std::vector<COpenElement> obLOpen;
    int nElements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (static_cast<int>(obLOpen.size()) >= CXmlDocumentReader::kMaxDepth) {
                SetIfWanted(pError, pLine, pColumn, QStringLiteral("elements nested too deeply"),
                            reader.lineNumber(), reader.columnNumber());
                return false;
            }
            if (!obLOpen.empty()) {
                obLOpen.back().bHasChildElement = true;
            }
            COpenElement element;
            element.text.nIndex = nElements++;
            obLOpen.push_back(std::move(element));
        } else if (token == QXmlStreamReader::EndElement && !obLOpen.empty()) {
            COpenElement& element = obLOpen.back();
            if (pBlankText && !element.text.obLBlanks.empty() && !element.bHasChildElement &&
                !element.bHasOther) {
                element.text.strName = reader.qualifiedName().toString();
                pBlankText->push_back(std::move(element.text));
            }
            obLOpen.pop_back();
        } else if (pBlankText && !obLOpen.empty()) {
            COpenElement& element = obLOpen.back();
            if (token != QXmlStreamReader::Characters) {
                element.bHasOther = true;
            } else if (reader.text().trimmed().isEmpty()) {
                element.text.obLBlanks.push_back(
                    {element.text.nPieces++, reader.isCDATA(), reader.text().toString()});
            } else {
                ++element.text.nPieces;
            }
        }
    }
    if (reader.hasError()) {
        SetIfWanted(pError, pLine, pColumn, reader.errorString(), reader.lineNumber(), reader.columnNumber());
        return false;
    }
    return true;
}

// The element's blank pieces inserted among the others, when the DOM holds what the stream read:
// the same element and one node for each piece that is not blank.
void PutBackBlankPieces(QDomDocument& document, QDomElement& element, const CTextOnlyElement& read)
{
    if (element.tagName() != read.strName ||
        element.childNodes().count() != read.nPieces - static_cast<int>(read.obLBlanks.size())) {
        return;
    }
    QDomNode following = element.firstChild();
    auto blank = read.obLBlanks.cbegin();
    for (int nPosition = 0; nPosition < read.nPieces; ++nPosition) {
        if (blank == read.obLBlanks.cend() || blank->nPosition != nPosition) {
            following = following.nextSibling();
            continue;
        }
        const QDomNode node = blank->bCData ? QDomNode(document.createCDATASection(blank->strText))
                                            : QDomNode(document.createTextNode(blank->strText));
        if (following.isNull()) {
            element.appendChild(node);
        } else {
            element.insertBefore(node, following);
        }
        ++blank;
    }
}

// Gives the listed elements of the built document their blank text back.
void PutBackBlankText(QDomDocument& document, const std::vector<CTextOnlyElement>& obLBlankText)
{
    // The elements in document order, walked without recursion.
    auto next = obLBlankText.cbegin();
    int nIndex = 0;
    for (QDomElement element = document.documentElement(); !element.isNull() && next != obLBlankText.cend();
         ++nIndex) {
        if (nIndex == next->nIndex) {
            PutBackBlankPieces(document, element, *next);
            ++next;
        }
        QDomElement following = element.firstChildElement();
        for (QDomElement up = element; following.isNull() && !up.isNull(); up = up.parentNode().toElement()) {
            following = up.nextSiblingElement();
        }
        element = following;
    }
}

} // namespace

bool CXmlDocumentReader::IsWithinDepthLimit(const QByteArray& xml, QString* pError, int* pLine, int* pColumn)
{
    return PrePass(xml, pError, pLine, pColumn, nullptr);
}

bool CXmlDocumentReader::ReadDocument(const QByteArray& xml, QDomDocument& document, QString* pError,
                                      int* pLine, int* pColumn)
{
    std::vector<CTextOnlyElement> obLBlankText;
    if (!PrePass(xml, pError, pLine, pColumn, &obLBlankText)) {
        document.clear();
        return false;
    }
    // Built from the stream reader: the byte-array parser cuts character references above
    // U+FFFF to 16 bits.
    QXmlStreamReader reader(xml);
    if (!document.setContent(&reader, false, pError, pLine, pColumn)) {
        return false;
    }
    PutBackBlankText(document, obLBlankText);
    return true;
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
