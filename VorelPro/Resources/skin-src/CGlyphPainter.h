#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Draws the skin's flat line glyphs (check, warning, phone, folder...) into a square inside a
// rectangle. Used on the generator's one thread.
class CGlyphPainter
{
public:
    static bool IsKnown(const QString& strName);
    static QStringList Names();
    // Draws nothing and returns false for an unknown name.
    static bool Draw(QPainter& painter, const QString& strName, const QRectF& rect, const QColor& color);
};
