/*
 * Shows a percentage as a stretched fill over a track, set through SetValue or moved on by a timer
 * that simulates progress. Each tick hands the tick counter and the value to
 * AdvanceSimulatedProgress, and paintEvent draws whatever value is stored. Starting a timer resets
 * the value to 0.
 */
#include "BRStyleProgressBar.h"

#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

#include "CKitSkin.h"

namespace
{
constexpr unsigned int kMaxShown = 99;
constexpr int kDefaultTickMs = 1000;
} // namespace

void DisableShowNum() {}

BRStyleProgressBar::BRStyleProgressBar(QWidget* parent)
    : QWidget(parent), m_strBgImage(CKitSkin::Image("/ProgressBar_1.png")),
      m_strChunkImage(CKitSkin::Image("/ProgressBar_2.png"))
{
    connect(this, &BRStyleProgressBar::signalUpdate, this, &BRStyleProgressBar::slotUpdate);
}

BRStyleProgressBar::~BRStyleProgressBar()
{
    StopTimer();
}

int BRStyleProgressBar::SetValue(unsigned int value)
{
    m_nValue = value >= kMaxShown ? kMaxShown : value;
    if (m_bUpdateView)
        update();
    return 0;
}

void BRStyleProgressBar::SetImage(const QString& bg, const QString& chunk)
{
    m_strBgImage = bg;
    m_strChunkImage = chunk;
}

void BRStyleProgressBar::SetUpdateView(bool update)
{
    m_bUpdateView = update;
}

int BRStyleProgressBar::StartTimer(int nInterval)
{
    // One timer runs at a time, so the old one is ended before its id is overwritten.
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(nInterval, Qt::CoarseTimer);
    // A count of 1 lets the very first tick raise the value from 0 to 1.
    m_nTickCount = 1;
    m_nValue = 0;
    return 0;
}

int BRStyleProgressBar::CreateTimer(unsigned int)
{
    // The argument has no effect; the interval is the default one.
    return StartTimer(kDefaultTickMs);
}

int BRStyleProgressBar::LargeFilesCreateTimer(unsigned int interval)
{
    return StartTimer(static_cast<int>(interval));
}

void BRStyleProgressBar::StopTimer()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

unsigned int BRStyleProgressBar::GetLargeFilesValue() const
{
    return m_nValue;
}

void BRStyleProgressBar::AdvanceSimulatedProgress(int& nTickCount, unsigned int& nValue)
{
    if (--nTickCount > 0)
        return;
    // The next wait is picked from the value before it rises: the step from 74 to 75 leaves one
    // tick to wait, 75 to 76 three, and 90 to 91 ten.
    if (nValue < 75)
        nTickCount = 1;
    else if (nValue < 90)
        nTickCount = 3;
    else if (nValue < kMaxShown)
        nTickCount = 10;
    else
        nTickCount = 10000000;
    if (nValue < kMaxShown)
        ++nValue;
}

void BRStyleProgressBar::timerEvent(QTimerEvent* e)
{
    // Ticks that arrive while the bar is hidden are dropped, so the simulated value stands still
    // until it is shown again.
    if (e->timerId() != m_nTimerId || isHidden())
        return;
    AdvanceSimulatedProgress(m_nTickCount, m_nValue);
    if (m_bUpdateView)
        update();
}

void BRStyleProgressBar::slotUpdate()
{
    update();
}

void BRStyleProgressBar::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    QPainter painter(this);
    painter.setFont(CKitSkin::Font(8));

    const QPixmap track(m_strBgImage);
    const int y = H - track.height() > 2 ? (H - track.height()) / 2 : 0;
    painter.drawPixmap(QRect(0, y, W - 2 * H, track.height()), track);
    const QPixmap chunk(m_strChunkImage);
    // Two bar heights at the right are kept for the text. With W = 240, H = 20 and a value of 50,
    // the fill is 200 * 50 / 100 = 100 wide.
    painter.drawPixmap(QRect(2, y + 2, (W - 2 * H) * static_cast<int>(m_nValue) / 100, track.height() - 4),
                       chunk);
    painter.drawText(QRect(W - 2 * H + 5, 0, 2 * H - 10, H), Qt::AlignCenter, QString("%1%").arg(m_nValue));
}
