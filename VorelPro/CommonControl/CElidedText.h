#pragma once

#include <QFont>
#include <QString>

// Texts cut to fit the list cells and name bars of the detail pages.
class CElidedText
{
public:
    // The text elided at the right to width pixels when it measures threshold pixels or more
    // in the font, else the text unchanged.
    static QString Of(const QFont& font, const QString& text, int threshold, int width,
                      Qt::TextElideMode mode = Qt::ElideRight);
    // The text without its "\n" characters, then simplified.
    static QString OneLine(const QString& text);
};
