/*
 * Measures a text with its font, or flattens it to one line.
 */
#include "CElidedText.h"

#include <QFontMetrics>

QString CElidedText::Of(const QFont& font, const QString& text, int threshold, int width,
                        Qt::TextElideMode mode)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= threshold)
        return metrics.elidedText(text, mode, width);
    return text;
}

QString CElidedText::OneLine(const QString& text)
{
    QString line = text;
    // Newlines vanish before simplified() could make them spaces, so "a\nb" gives "ab".
    return line.remove(QLatin1Char('\n')).simplified();
}
