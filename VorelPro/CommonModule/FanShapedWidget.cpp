#include "FanShapedWidget.h"

#include <QPainter>

namespace
{

constexpr int kFullCircle = 5760;
constexpr int kTwelveOClock = -4320;
constexpr int kRingStart = 4320;
constexpr qreal kHoleCentre = 50.0;
constexpr qreal kHoleRadius = 40.0;

} // namespace

FanShapedWidget::FanShapedWidget(QWidget* parent) : QWidget(parent) {}

void FanShapedWidget::SetInfo(const tagDeviceInfo& info)
{
    m_stInfo = info;
    update();
}

int FanShapedWidget::SliceSpan(quint64 nPartSize, quint64 nTotalSize)
{
    if (nTotalSize == 0) {
        return 0;
    }
    // Exact at any size: a device's byte counts may reach the 64-bit maximum, where the 64-bit
    // product would wrap. A slice beyond the total is the full circle.
    const unsigned __int128 nSpan = static_cast<unsigned __int128>(nPartSize) * kFullCircle / nTotalSize;
    return nSpan > kFullCircle ? kFullCircle : static_cast<int>(nSpan);
}

void FanShapedWidget::paintEvent(QPaintEvent* e)
{
    if (m_stInfo.nTotalSize != 0) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(m_stInfo.brushRest);
        painter.drawPie(rect(), kRingStart, kFullCircle);
        painter.setBrush(m_stInfo.brushPart);
        painter.drawPie(rect(), kTwelveOClock, SliceSpan(m_stInfo.nPartSize, m_stInfo.nTotalSize));
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(QPointF(kHoleCentre, kHoleCentre), kHoleRadius, kHoleRadius);
    }
    QWidget::paintEvent(e);
}
