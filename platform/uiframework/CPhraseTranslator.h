#pragma once

#include <QString>
#include <QTranslator>

// The program's translation, with the line breaks its Chinese and Japanese texts allow. Those
// translations mark where a line may end (a zero-width space U+200B, a blank or a line break);
// Qt would otherwise break them between any two characters. So between every other two
// neighbours of which one is such a character, the texts handed out carry a word joiner
// (U+2060), which Qt's line breaking keeps together and draws with no width. Markup, entities
// and place markers ("%1") stay whole. Texts of other languages come out unchanged. GUI thread.
class CPhraseTranslator : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* pContext, const char* pSourceText, const char* pDisambiguation = nullptr,
                      int n = -1) const override;

    // The text with joiners wherever its marks allow no line break.
    static QString JoinPhrases(const QString& strText);
    // The text as typed: without joiners and break marks, for comparing with the user's input.
    static QString Unmarked(const QString& strText);

    static constexpr QChar kBreak = QChar(0x200B);
    static constexpr QChar kJoiner = QChar(0x2060);
};
