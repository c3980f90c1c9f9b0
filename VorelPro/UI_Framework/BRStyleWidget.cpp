/*
 * Paints a background picture stretched over the widget and moves a bound window with the mouse.
 * setEnabledMouseDrag must come first; a left press then records the start point, moves place the
 * window, and a release ends the drag.
 */
#include "BRStyleWidget.h"

#include <QMouseEvent>
#include <QPainter>

BRStyleWidget::BRStyleWidget(QWidget* parent) : QWidget(parent) {}

void BRStyleWidget::setEnabledMouseDrag(QWidget* window, QPoint origin, bool enable)
{
    m_pWindow = window;
    m_ptOrigin = origin;
    setMouseTracking(enable);
    m_bDragEnabled = enable;
}

void BRStyleWidget::setBackgroundImage(const QString& path)
{
    m_strBackgroundPath = path;
    m_pixBackground.load(path);
}

void BRStyleWidget::setBackgroundImage(const QPixmap& pixmap)
{
    m_pixBackground = pixmap;
}

void BRStyleWidget::slotClosePWidget()
{
    if (m_pWindow)
        m_pWindow->close();
}

void BRStyleWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_bDragEnabled)
        return;
    m_bDragging = true;
    m_ptPress = e->pos();
    e->accept();
}

void BRStyleWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bDragging || e->buttons() == Qt::NoButton)
        return;
    // The window's new corner is the pointer less this widget's offset and the press point:
    // pointer (500, 300), origin (5, 5) and press (20, 10) give (475, 285).
    if (m_pWindow)
        m_pWindow->move(e->globalPos() - m_ptOrigin - m_ptPress);
    e->accept();
}

void BRStyleWidget::mouseReleaseEvent(QMouseEvent* e)
{
    m_bDragging = false;
    e->accept();
}

void BRStyleWidget::paintEvent(QPaintEvent*)
{
    if (m_pixBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixBackground);
}
