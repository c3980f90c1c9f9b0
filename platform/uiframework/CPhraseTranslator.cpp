#include "CPhraseTranslator.h"

#include <algorithm>

namespace
{

// Characters between which Qt's line breaking may end a line without a blank: ideographs, kana,
// and the CJK and full-width punctuation around them.
bool BreaksAnywhere(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF) || c.isHighSurrogate();
}

bool IsBreakMark(QChar c)
{
    return c == CPhraseTranslator::kBreak || c.isSpace();
}

// The length of the unit at i that stays whole: a tag "<...>" or an entity "&name;" of rich text
// (0: no such unit), a place marker "%1" or "%L1", or one character.
int MarkupLength(const QString& strText, int i)
{
    const QChar c = strText.at(i);
    if (c == '<' && i + 1 < strText.size() &&
        (strText.at(i + 1).isLetter() || strText.at(i + 1) == '/' || strText.at(i + 1) == '!')) {
        const int nEnd = strText.indexOf('>', i);
        return nEnd < 0 ? 0 : nEnd - i + 1;
    }
    if (c == '&') {
        int j = i + 1;
        while (j < strText.size() && (strText.at(j).isLetterOrNumber() || strText.at(j) == '#')) {
            ++j;
        }
        return j > i + 1 && j < strText.size() && strText.at(j) == ';' ? j - i + 1 : 0;
    }
    return 0;
}

int PlaceMarkerLength(const QString& strText, int i)
{
    if (strText.at(i) != '%') {
        return 0;
    }
    int j = i + 1;
    if (j < strText.size() && strText.at(j) == 'L') {
        ++j;
    }
    const int nDigits = j;
    while (j < strText.size() && strText.at(j).isDigit()) {
        ++j;
    }
    return j > nDigits ? j - i : 0;
}

} // namespace

QString CPhraseTranslator::translate(const char* pContext, const char* pSourceText,
                                     const char* pDisambiguation, int n) const
{
    return JoinPhrases(QTranslator::translate(pContext, pSourceText, pDisambiguation, n));
}

QString CPhraseTranslator::JoinPhrases(const QString& strText)
{
    if (std::none_of(strText.cbegin(), strText.cend(), BreaksAnywhere)) {
        return strText;
    }
    QString strJoined;
    strJoined.reserve(strText.size() * 2);
    // Whether there is text before i since the last mark, and whether its last character is one
    // Qt breaks around.
    bool bAfterText = false;
    bool bLastBreaks = false;
    int i = 0;
    while (i < strText.size()) {
        const int nMarkup = MarkupLength(strText, i);
        if (nMarkup > 0 && strText.at(i) == '<') {
            // A tag is no character of the text: its neighbours stay neighbours.
            strJoined += strText.midRef(i, nMarkup);
            i += nMarkup;
            continue;
        }
        const int nMarker = PlaceMarkerLength(strText, i);
        // A surrogate pair is one character, and so are an entity and a place marker.
        const bool bPair = strText.at(i).isHighSurrogate() && i + 1 < strText.size();
        const int nUnit = nMarkup > 0 ? nMarkup : nMarker > 0 ? nMarker : bPair ? 2 : 1;
        const bool bSingle = nMarkup == 0 && nMarker == 0;
        const bool bMark = bSingle && IsBreakMark(strText.at(i));
        const bool bBreaks = bSingle && BreaksAnywhere(strText.at(i));
        if (!bMark && bAfterText && (bBreaks || bLastBreaks)) {
            strJoined += CPhraseTranslator::kJoiner;
        }
        strJoined += strText.midRef(i, nUnit);
        bAfterText = !bMark;
        bLastBreaks = bBreaks;
        i += nUnit;
    }
    return strJoined;
}

QString CPhraseTranslator::Unmarked(const QString& strText)
{
    QString strPlain = strText;
    strPlain.remove(kJoiner);
    strPlain.remove(kBreak);
    return strPlain;
}
