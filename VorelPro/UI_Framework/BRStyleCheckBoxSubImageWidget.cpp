/*
 * Draws the box from two sets of pictures, normal and hover, both keyed by check state, and turns
 * a left press and release inside the widget into a toggle. Mouse events set the flags,
 * slotClicked picks the next state, and setCheckState stores it, tells listeners and repaints.
 */
#include "BRStyleCheckBoxSubImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{
// The order ties the picture arguments to the states: a and d belong to unchecked, b and e to
// partial, c and f to checked.
const Qt::CheckState kStates[] = {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
} // namespace

BRStyleCheckBoxSubImageWidget::BRStyleCheckBoxSubImageWidget(QWidget* parent) : QWidget(parent)
{
    for (Qt::CheckState state : kStates) {
        m_mapNormal.insert(state, QPixmap());
        m_mapHover.insert(state, QPixmap());
    }
    setMouseTracking(true);
}

void BRStyleCheckBoxSubImageWidget::SetImages(const QString& a, const QString& b, const QString& c,
                                              const QString& d, const QString& e, const QString& f)
{
    const QString normal[] = {a, b, c};
    const QString hover[] = {d, e, f};
    for (int i = 0; i < 3; ++i) {
        m_mapNormal[kStates[i]].load(normal[i]);
        m_mapHover[kStates[i]].load(hover[i]);
    }
}

bool BRStyleCheckBoxSubImageWidget::HasNullImages() const
{
    for (Qt::CheckState state : kStates) {
        if (m_mapNormal.value(state).isNull() || m_mapHover.value(state).isNull())
            return true;
    }
    return false;
}

Qt::CheckState BRStyleCheckBoxSubImageWidget::checkState() const
{
    return m_eState;
}

void BRStyleCheckBoxSubImageWidget::setCheckState(Qt::CheckState state)
{
    m_eState = state;
    emit stateChanged(state);
    repaint();
}

void BRStyleCheckBoxSubImageWidget::SetMousePass(const bool& over)
{
    if (m_bMouseOver != over)
        m_bMouseOver = over;
    repaint();
}

void BRStyleCheckBoxSubImageWidget::SetMousePassHandle(const bool& on)
{
    // Turning tracking off leaves the present hover look in place until SetMousePass is called.
    if (m_bHoverTracking != on)
        m_bHoverTracking = on;
}

void BRStyleCheckBoxSubImageWidget::slotClicked()
{
    // A click leads from 0 or 1 to 2 and from 2 to 0, so a user cannot reach the partial state by
    // clicking.
    const Qt::CheckState next = m_eState == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    setCheckState(next);
    // The state is stored and stateChanged sent before the click signals, so their listeners read
    // the new state.
    emit clicked();
    emit clicked(next == Qt::Checked);
}

void BRStyleCheckBoxSubImageWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    e->accept();
}

void BRStyleCheckBoxSubImageWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (m_bPressed) {
        m_bPressed = false;
        // Releasing outside the box cancels the click, and the press is forgotten either way.
        if (rect().contains(e->pos()))
            slotClicked();
    }
    e->accept();
}

void BRStyleCheckBoxSubImageWidget::enterEvent(QEvent*)
{
    if (m_bHoverTracking)
        SetMousePass(true);
}

void BRStyleCheckBoxSubImageWidget::leaveEvent(QEvent*)
{
    if (m_bHoverTracking)
        SetMousePass(false);
}

void BRStyleCheckBoxSubImageWidget::paintEvent(QPaintEvent*)
{
    const QPixmap& image = m_bMouseOver ? m_mapHover[m_eState] : m_mapNormal[m_eState];
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, 12, 12), image);
}
