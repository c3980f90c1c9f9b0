/*
 * Replaces the push button's look and mouse handling with state images once they are set. Mouse
 * events change m_nState through SetState, which asks for a repaint, and paintEvent uses the state
 * as an index into the image array. Until setImages or setIcons is called the state is eStateNone
 * and QPushButton paints itself.
 */
#include "BRStyleButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

BRStyleButton::BRStyleButton(QWidget* parent) : QPushButton(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, QColor(255, 255, 255, 255));
    setPalette(pal);
    connect(this, &BRStyleButton::signalUpdate, this, qOverload<>(&QWidget::update));
}

void BRStyleButton::setImages(const QString& normal, const QString& hover, const QString& pressed,
                              QString disabled)
{
    m_strImages[eStateNormal] = normal;
    m_strImages[eStateHover] = hover;
    m_strImages[eStatePressed] = pressed;
    m_strImages[eImageDisabled] = disabled;
    m_nState = eStateNormal;
    m_bIconMode = false;
}

// The disabled image is left alone, so one given earlier to setImages still applies.
void BRStyleButton::setIcons(const QString& normal, const QString& hover, const QString& pressed)
{
    m_strImages[eStateNormal] = normal;
    m_strImages[eStateHover] = hover;
    m_strImages[eStatePressed] = pressed;
    m_nState = eStateNormal;
    m_bIconMode = true;
}

void BRStyleButton::setDrawRect(const QRect& rect)
{
    m_rcDraw = rect;
}

void BRStyleButton::UpdataView()
{
    if (isEnabled())
        emit signalUpdate();
}

void BRStyleButton::SetState(int nState)
{
    // Without this check, the first hover would leave eStateNone and switch a button without
    // images to painting empty ones.
    if (m_nState == eStateNone)
        return;
    m_nState = nState;
    UpdataView();
}

void BRStyleButton::enterEvent(QEvent*)
{
    emit mouseEnter();
    SetState(eStateHover);
}

void BRStyleButton::leaveEvent(QEvent*)
{
    emit mouseLeave();
    SetState(eStateNormal);
}

// The press never reaches the push button, so it is never drawn down and never emits pressed().
void BRStyleButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled())
        SetState(eStatePressed);
}

void BRStyleButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    SetState(eStateHover);
    // The base class never saw the press, so it would not report a click; it is emitted here, and
    // only if the release falls inside the button.
    if (rect().contains(e->pos())) {
        setDown(false);
        emit clicked(false);
    }
}

void BRStyleButton::paintEvent(QPaintEvent* e)
{
    if (m_nState == eStateNone) {
        QPushButton::paintEvent(e);
        return;
    }
    // State values 1 to 3 are also the image indexes. A disabled button without a disabled image
    // keeps the picture of its current state.
    int nImage = m_nState;
    if (!isEnabled() && !m_strImages[eImageDisabled].isEmpty())
        nImage = eImageDisabled;
    const QPixmap image(m_strImages[nImage]);

    QRect rcText = rect();
    QRect rcImage = rect();
    int nAlign = Qt::AlignCenter;
    if (m_bIconMode) {
        // The caption starts 5 pixels past the icon's width: a 16 pixel icon puts it at 21.
        rcText.setLeft(image.width() + 5);
        rcImage = QRect(QPoint(1, 1), image.size());
        nAlign = Qt::AlignLeft | Qt::AlignVCenter;
    }

    QPainter painter(this);
    // A draw rectangle of zero width counts as not set. It moves only the image, not the caption.
    painter.drawPixmap(m_rcDraw.width() != 0 ? m_rcDraw : rcImage, image);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rcText, nAlign, text());
}
