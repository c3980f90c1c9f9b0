#include "BRStyleShadow.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace
{
constexpr int kMargin = 5;
} // namespace

BRStyleShadow::BRStyleShadow() {}

BRStyleShadow::~BRStyleShadow() {}

void BRStyleShadow::Paint(QWidget* widget)
{
    const int w = widget->width();
    const int h = widget->height();

    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addRoundedRect(QRectF(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin), 0, 0);

    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(body, QBrush(Qt::white));

    QColor ring(62, 137, 255, 20);
    for (int i = 0; i < kMargin; ++i) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        const int nInset = kMargin - i;
        path.addRoundedRect(QRectF(nInset, nInset, w - 2 * nInset, h - 2 * nInset), 5, 5);
        ring.setAlpha(static_cast<int>((std::sqrt(5.0) - std::sqrt(static_cast<double>(i))) * 50));
        painter.setPen(QPen(ring, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}
