#include "BRStyleShadow.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "CWindowTranslucency.h"

namespace
{
constexpr int kMargin = 5;

// The opaque colour `colour` shows when drawn over white.
QColor OverWhite(const QColor& colour)
{
    const double dAlpha = colour.alphaF();
    auto blend = [dAlpha](int nChannel) { return static_cast<int>(nChannel * dAlpha + 255 * (1.0 - dAlpha) + 0.5); };
    return QColor(blend(colour.red()), blend(colour.green()), blend(colour.blue()));
}
} // namespace

BRStyleShadow::BRStyleShadow() {}

BRStyleShadow::~BRStyleShadow() {}

void BRStyleShadow::Paint(QWidget* widget)
{
    const int w = widget->width();
    const int h = widget->height();

    // Without translucency the margin cannot blend with what lies below, so the whole widget
    // is painted and the shadow drawn as it would look on a white desktop.
    const bool bTranslucent = CWindowTranslucency::IsAvailable();
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    if (bTranslucent) {
        body.addRoundedRect(QRectF(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin), 0, 0);
    } else {
        body.addRect(QRectF(0, 0, w, h));
    }

    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing, bTranslucent);
    painter.fillPath(body, QBrush(Qt::white));

    QColor ring(62, 137, 255, 20);
    for (int i = 0; i < kMargin; ++i) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        const int nInset = kMargin - i;
        path.addRoundedRect(QRectF(nInset, nInset, w - 2 * nInset, h - 2 * nInset), 5, 5);
        ring.setAlpha(static_cast<int>((std::sqrt(5.0) - std::sqrt(static_cast<double>(i))) * 50));
        painter.setPen(QPen(bTranslucent ? ring : OverWhite(ring), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}
