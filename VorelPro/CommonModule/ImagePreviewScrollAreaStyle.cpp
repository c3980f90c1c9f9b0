/*
 * Paints a one-pixel light grey frame along the edge of an otherwise plain widget.
 */
#include "ImagePreviewScrollAreaStyle.h"

#include <QPainter>

ImagePreviewScrollAreaStyle::ImagePreviewScrollAreaStyle(QWidget* parent) : QWidget(parent) {}

void ImagePreviewScrollAreaStyle::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QPen(QBrush(QColor(238, 238, 238)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the given size, hence the minus one.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    QWidget::paintEvent(event);
}
