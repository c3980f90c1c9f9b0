/*
 * Escapes only the texts Qt might take for rich text.
 */
#include "CPlainTextTip.h"

#include <QTextDocument>

QString CPlainTextTip::Of(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
