/*
 * Turns mouse events on the bar into moves of the window that holds it. A press stores the grip
 * point, moves apply it until the release, and a double click is only signalled, leaving the
 * reaction to the window.
 */
#include "BRCoreTitleBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

BRCoreTitleBar::BRCoreTitleBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("widget_title");
    setAttribute(Qt::WA_StyledBackground);
}

void BRCoreTitleBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && !window()->isMaximized()) {
        m_bDragging = true;
        // The grip is kept relative to the frame: pressed at (510, 320) with the frame at (500,
        // 300) it is (10, 20), and a move to (610, 420) puts the frame at (600, 400).
        m_ptDragOffset = e->globalPos() - window()->frameGeometry().topLeft();
        e->accept();
        return;
    }
    QWidget::mousePressEvent(e);
}

void BRCoreTitleBar::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bDragging && (e->buttons() & Qt::LeftButton)) {
        window()->move(e->globalPos() - m_ptDragOffset);
        e->accept();
        return;
    }
    QWidget::mouseMoveEvent(e);
}

void BRCoreTitleBar::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDragging = false;
    QWidget::mouseReleaseEvent(e);
}

void BRCoreTitleBar::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        emit SignalDoubleClicked();
    }
    QWidget::mouseDoubleClickEvent(e);
}

void BRCoreTitleBar::paintEvent(QPaintEvent*)
{
    // Lets the style sheets paint the bar's background.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
