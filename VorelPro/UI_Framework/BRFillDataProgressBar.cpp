/*
 * Shows progress as a chunk image stretched over a background image. The value comes from
 * SetValue() or from a one-second timer that advances a simulated progress, and both write the
 * same field, which paintEvent() turns into a width.
 */
#include "BRFillDataProgressBar.h"

#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

#include "BRStyleProgressBar.h"
#include "CKitSkin.h"

BRFillDataProgressBar::BRFillDataProgressBar(QWidget* parent)
    : QWidget(parent), m_strBgImage(CKitSkin::Image("/eraseFillProcess_124_6.png")),
      m_strChunkImage(CKitSkin::Image("/eraseFillProcess_15_4.png"))
{
}

BRFillDataProgressBar::~BRFillDataProgressBar()
{
    StopTimer();
}

int BRFillDataProgressBar::SetValue(unsigned int value)
{
    // Capped at 99, so 100 or more still leaves a small gap at the right end.
    m_nValue = value >= 99 ? 99 : value;
    if (m_bUpdateView)
        update();
    return 0;
}

void BRFillDataProgressBar::SetImage(const QString& bg, const QString& chunk)
{
    m_strBgImage = bg;
    m_strChunkImage = chunk;
}

void BRFillDataProgressBar::SetUpdateView(bool update)
{
    m_bUpdateView = update;
}

int BRFillDataProgressBar::CreateTimer(unsigned int)
{
    // A running timer is ended first, or its id would be lost and it could no longer be stopped.
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(1000, Qt::CoarseTimer);
    m_nTickCount = 1;
    m_nValue = 0;
    return 0;
}

void BRFillDataProgressBar::StopTimer()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void BRFillDataProgressBar::timerEvent(QTimerEvent* e)
{
    // Ticks while the widget is hidden are dropped, so the simulated progress stands still until
    // it is shown again.
    if (e->timerId() != m_nTimerId || isHidden())
        return;
    BRStyleProgressBar::AdvanceSimulatedProgress(m_nTickCount, m_nValue);
    if (m_bUpdateView)
        update();
}

void BRFillDataProgressBar::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    QPainter painter(this);
    painter.drawPixmap(QRect(4, 0, W - 8, H), QPixmap(m_strBgImage));
    // Multiplying before the integer division keeps the fraction: width 108 and value 50 give 100
    // * 50 / 100 = 50 pixels.
    painter.drawPixmap(QRect(4, 1, (W - 8) * static_cast<int>(m_nValue) / 100, H - 2),
                       QPixmap(m_strChunkImage));
}
