/*
 * Shows progress either as an animation with a minute estimate or as a percentage bar, and each
 * mode hides the widgets of the other. Two timers run independently. m_pTimeoutTimer lowers
 * m_nRemainTime once a minute and rewrites the estimate, while m_pTimer only counts m_nTotalTime
 * down and then stops itself. The setters that show an estimate start the countdown if it is idle,
 * and switching to the percentage stops it.
 */
#include "BRProgressBarGif.h"
#include "ui_BRProgressBarGif.h"

#include <QMovie>
#include <QTimer>

#include "CKitSkin.h"
#include "GlobalData.h"

BRProgressBarGif::BRProgressBarGif(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BRProgressBarGif>())
{
    ui->setupUi(this);
    initView();
    m_pTimeoutTimer = new QTimer(this);
    m_pTimeoutTimer->setObjectName("countdownTimer");
    connect(m_pTimeoutTimer, &QTimer::timeout, this, &BRProgressBarGif::SlotTimeoutdone);
}

BRProgressBarGif::~BRProgressBarGif() {}

void BRProgressBarGif::initView()
{
    ui->label_time->setFont(CKitSkin::Font(8));
    ui->label_time->setFixedHeight(20);
    ui->label_time->setStyleSheet("color: #2990ff");
    ui->label->setFont(CKitSkin::Font(6));

    ui->progressBar->setValue(0);
    ui->progressBar->setMaximum(100);
    ui->progressBar->setStyleSheet("QProgressBar{border:none;background-color: #E6E6E6;border-radius:3px;}"
                                   "QProgressBar:chunk{background: qlineargradient(x1:0, y1:0, x2:1, "
                                   "y2:0,stop:0 #5fc6fa, stop:1 #2990ff);"
                                   " border-radius:3px}");
    ui->progressBar->hide();
    ui->label->hide();

    ui->label_gif->setAttribute(Qt::WA_TranslucentBackground);
    m_pMovie = new QMovie(CKitSkin::Image("cache_clean_processBar.gif"), QByteArray(), ui->label_gif);
    ui->label_gif->setMovie(m_pMovie);

    m_nTotalTime = 60;
    m_nTimeInterval = 1;
    ShowEstimate(m_nTotalTime);

    m_pTimer = new QTimer(this);
    m_pTimer->setObjectName("minuteTimer");
    m_pTimer->setInterval(m_nTimeInterval * kMinuteMs);
    connect(m_pTimer, &QTimer::timeout, this, &BRProgressBarGif::slotProcessTimer);
}

void BRProgressBarGif::ShowEstimate(int minutes)
{
    ui->label_time->setText(tr("About %1 Minute(s)").arg(minutes));
}

// The label gets the new movie before the old one is deleted, so it is not left pointing at a dead
// object. Deleting matters because movies are children of the label and would otherwise pile up
// with each change.
void BRProgressBarGif::ReplaceMovie(const QString& path)
{
    QMovie* pOld = m_pMovie;
    m_pMovie = new QMovie(path, QByteArray(), ui->label_gif);
    ui->label_gif->setMovie(m_pMovie);
    m_pMovie->start();
    delete pOld;
}

// Whole gibibytes of used space plus two; a device not read yet (or reading more free than
// total) counts as nothing used.
int BRProgressBarGif::EstimateFromUsedSpace()
{
    const DeviceDetailInfo detail = CGlobalData::GetInstance()->GetDeviceDetail();
    // Both sizes are made signed before subtracting, so more free than total gives a negative
    // number instead of a huge one.
    const qint64 nUsed =
        static_cast<qint64>(detail.nTotalCapacity) - static_cast<qint64>(detail.nFreeCapacity);
    // Division drops the fraction: 64 GiB in total with 50 free gives 14, and so an estimate of 16
    // minutes.
    const qint64 nGiB = nUsed > 0 ? nUsed / 1024 / 1024 / 1024 : 0;
    return static_cast<int>(nGiB + 2);
}

void BRProgressBarGif::ShowGifMode(const QString& path, int nEstimate)
{
    m_nRemainTime = 0;
    ui->progressBar->hide();
    ui->label->hide();
    ui->label_gif->show();
    ui->label_time->show();
    // A countdown already running is not restarted, so the first minute of the new estimate may be
    // shorter than a full one.
    if (!m_pTimeoutTimer->isActive())
        m_pTimeoutTimer->start(kMinuteMs);
    ReplaceMovie(path);
    ShowEstimate(nEstimate);
    m_nRemainTime = nEstimate;
}

void BRProgressBarGif::initData()
{
    m_pMovie->start();
    m_pTimer->start();
    m_nTotalTime = 60;
    m_nTimeInterval = 1;
}

void BRProgressBarGif::setGif(QString path)
{
    ShowGifMode(path, EstimateFromUsedSpace());
}

void BRProgressBarGif::setTaskExecuteGif(QString path)
{
    ShowGifMode(path, 5);
}

// Only the display changes. A running countdown goes on and keeps writing to the hidden estimate
// label.
void BRProgressBarGif::SetResatrtGif(QString path)
{
    ui->label_gif->show();
    ReplaceMovie(path);
    ui->label_time->hide();
    ui->progressBar->hide();
    ui->label->hide();
}

void BRProgressBarGif::setTotalTime(int minutes)
{
    m_pTimer->start();
    m_nTotalTime = minutes;
    m_nRemainTime = minutes;
    ShowEstimate(minutes);
    ui->label_time->show();
    ui->label_gif->show();
    if (!m_pTimeoutTimer->isActive())
        m_pTimeoutTimer->start(kMinuteMs);
}

// The interval sets how long a tick lasts, but slotProcessTimer still takes one off m_nTotalTime
// per tick. The product is an int, so minutes must stay at or below 35791.
void BRProgressBarGif::setTimeInterval(int minutes)
{
    m_nTimeInterval = minutes;
    m_pTimer->setInterval(minutes * kMinuteMs);
    m_pTimer->start();
}

// Does not start the countdown; if it has already stopped, the given number stays on display.
void BRProgressBarGif::ResetTimer(int minutes)
{
    ShowEstimate(minutes);
    m_nRemainTime = minutes;
}

// Empties the label without hiding it, and the next countdown tick fills it again.
void BRProgressBarGif::clearTimerShow()
{
    ui->label_time->setText(QString());
}

void BRProgressBarGif::setProgressBarTime(int value)
{
    // Stopping here keeps the countdown from running behind the bar, and gives the next estimate a
    // full first minute.
    if (m_pTimeoutTimer->isActive())
        m_pTimeoutTimer->stop();
    ui->label_gif->hide();
    ui->label_time->hide();
    ui->progressBar->show();
    ui->label->show();
    // The bar never reads as finished while its page is still working.
    if (value == 100)
        value = 99;
    ui->label->setText(QString("%1%").arg(value));
    // The bar repaints itself at once on a new value, and with it every part of the window
    // waiting for a paint; it is painted with the rest in the next paint instead.
    ui->progressBar->setUpdatesEnabled(false);
    ui->progressBar->setValue(value);
    ui->progressBar->setUpdatesEnabled(true);
}

void BRProgressBarGif::stopGif()
{
    m_pMovie->stop();
}

// Stops only m_pTimer; the countdown behind the visible estimate keeps running.
void BRProgressBarGif::stopTimer()
{
    m_pTimer->stop();
}

void BRProgressBarGif::stopProgressBar()
{
    ui->progressBar->hide();
    ui->label->hide();
}

void BRProgressBarGif::setTimeHide()
{
    ui->label_time->hide();
}

void BRProgressBarGif::HideLabeltime()
{
    ui->label_time->hide();
}

void BRProgressBarGif::setTimeShow()
{
    ui->label_time->show();
}

// Starting from 60, the 59th tick brings the count to 1 and stops the timer. The shown estimate is
// not touched.
void BRProgressBarGif::slotProcessTimer()
{
    --m_nTotalTime;
    if (m_nTotalTime < 2)
        m_pTimer->stop();
}

// The estimate stops at 1 rather than 0: from 3 the ticks show 2, then 1, and the third tick stops
// the timer with 1 still shown.
void BRProgressBarGif::SlotTimeoutdone()
{
    if (m_nRemainTime >= 2)
        --m_nRemainTime;
    else
        m_pTimeoutTimer->stop();
    ShowEstimate(m_nRemainTime);
}
