/*
 * Fills the widget's rectangle with an antialiased ellipse in the stored brush, without an
 * outline.
 */
#include "RoundWidget.h"

#include <QPainter>

RoundWidget::RoundWidget(QWidget* parent) : QWidget(parent) {}

void RoundWidget::SetBrush(const QBrush& brush)
{
    m_brush = brush;
}

void RoundWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(m_brush);
    // Angles count sixteenths of a degree: 360 * 16 = 5760.
    painter.drawPie(rect(), 0, 5760);
}
