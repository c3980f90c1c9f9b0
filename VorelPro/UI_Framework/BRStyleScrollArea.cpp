/*
 * Adds each scroll offset to two running sums and emits them before the base class moves the
 * contents.
 */
#include "BRStyleScrollArea.h"

#include <QScrollBar>

#include "BRScrollBarStyle.h"

BRStyleScrollArea::BRStyleScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    verticalScrollBar()->setStyleSheet(BRScrollBarStyle::ScrollArea());
}

void BRStyleScrollArea::scrollContentsBy(int dx, int dy)
{
    m_nScrollX += dx;
    m_nScrollY += dy;
    emit signalScrollPoint(m_nScrollX, m_nScrollY);
    QScrollArea::scrollContentsBy(dx, dy);
}
