/*
 * Paints the normal label first and then one picture over it, where a file path takes precedence
 * over a pixmap.
 */
#include "BRDrawLabel.h"

#include <QPainter>

BRDrawLabel::BRDrawLabel(QWidget* parent) : QLabel(parent) {}

void BRDrawLabel::setImages(const QString& path)
{
    m_strImagePath = path;
}

void BRDrawLabel::setImages(const QPixmap& pixmap)
{
    // paintEvent() prefers the path, so an old one left here would hide the new pixmap.
    m_strImagePath.clear();
    m_pixImage = pixmap;
    repaint();
}

void BRDrawLabel::setDrawRect(const QRect& rect)
{
    m_rcDraw = rect;
}

void BRDrawLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    QPainter painter(this);
    if (!m_strImagePath.isEmpty())
        painter.drawPixmap(rect(), QPixmap(m_strImagePath));
    else if (!m_pixImage.isNull())
        painter.drawPixmap(rect(), m_pixImage);
}
