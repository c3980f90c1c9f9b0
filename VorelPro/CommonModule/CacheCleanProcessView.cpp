/*
 * Shows an estimate of one minute per free gigabyte plus five, beside two animations. ResetTimer
 * takes a fresh estimate and starts the timer; each tick lowers the figure, and near the end also
 * asks for device details and may raise it again. The figure is display only: reaching zero
 * neither ends the clean nor changes the page. A confirmed Stop ends the countdown, cancels the
 * controller's tasks and emits the page to go to.
 */
#include "CacheCleanProcessView.h"
#include "CommonModule/ui_CacheCleanProcessView.h"

#include <QDebug>
#include <QMovie>
#include <QPixmap>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "GlobalData.h"
#include "OneKeyClearPageIndex.h"
#include "ScreenTimeScale.h"

bool g_stopFlag = false;

namespace
{

constexpr int kMinuteMs = 60000;
constexpr quint64 kStartMinutes = 5;
constexpr quint64 kRefreshBelow = 5;

} // namespace

CacheCleanProcessView::CacheCleanProcessView(QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_CacheCleanProcessView), m_pTimer(new QTimer)
{
    ui->setupUi(this);
    InitImage();
    InitView();
    connect(ui->btnStop, &QAbstractButton::clicked, this, &CacheCleanProcessView::ClickedCancel);
    connect(m_pTimer.get(), &QTimer::timeout, this, &CacheCleanProcessView::SlotTimerOut);
}

CacheCleanProcessView::~CacheCleanProcessView() = default;

void CacheCleanProcessView::InitImage()
{
    const QString strFolder = CommonTools::GetGSkinImagePath();
    ui->lbIcon->setPixmap(QPixmap(strFolder + "/device_mini.png"));
    ui->lbIcon->setScaledContents(true);
    const QColor white(255, 255, 255, 255);
    ui->btnStop->SetCustomButtonTextColor(white, white, white, white, white);
    ui->btnStop->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
    ui->btnStop->SetCustomButtonBkFileName("stop_button_normal.png", "stop_button_hover.png",
                                           "stop_button_pressing.png", QString(), QString());
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->btnStop->setFont(pSkin->GetFontStyle(8));
    ui->labelInfo->setFont(pSkin->GetFontStyle(8));
    ui->lbTime->setFont(pSkin->GetFontStyle(8));
    // The labels are cast because a braced list in a range-for needs one element type.
    for (QWidget* pWidget :
         {ui->widget, ui->widget_2, static_cast<QWidget*>(ui->labelInfo), static_cast<QWidget*>(ui->lbTime),
          static_cast<QWidget*>(ui->lbClear), static_cast<QWidget*>(ui->lbProcess)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    ui->lbProcess->clear();
    m_pClearMovie = new QMovie(strFolder + "/cache_clean_process.gif", QByteArray(), ui->lbClear);
    ui->lbClear->setMovie(m_pClearMovie);
    m_pClearMovie->start();
    m_pProcessMovie = new QMovie(strFolder + "/cache_clean_processBar.gif", QByteArray(), ui->lbProcess);
    ui->lbProcess->setMovie(m_pProcessMovie);
    m_pProcessMovie->start();
}

void CacheCleanProcessView::InitView()
{
    ui->btnStop->setText(tr("Stop"));
    ui->labelInfo->setText(
        tr("Clearing temporary files. Please do not use the device to avoid any problems."));
    // A first figure only, as the timer is not started here; ResetTimer works it out again. With
    // 12 whole gigabytes free the label reads 17 minutes.
    m_nCleanTime = static_cast<quint64>(WholeFreeGigabytes()) + kStartMinutes;
    ShowTime();
}

// The free space as a signed count, so that "no device" (all ones) reads as 0 gigabytes.
qint64 CacheCleanProcessView::WholeFreeGigabytes()
{
    // All ones becomes -1, and integer division rounds toward zero, so -1 / 1024 gives 0. Left
    // unsigned, it would come out as 17179869183 gigabytes.
    const qint64 nFree = static_cast<qint64>(CGlobalData::GetInstance()->GetDeviceDetail().nFreeCapacity);
    return nFree / 1024 / 1024 / 1024;
}

void CacheCleanProcessView::ShowTime()
{
    ui->lbTime->setText(tr("About %1 Minute(s)").arg(m_nCleanTime));
}

void CacheCleanProcessView::ResetTimer()
{
    const qint64 nGigabytes = WholeFreeGigabytes();
    m_nCleanTime = static_cast<quint64>(nGigabytes) + kStartMinutes;
    qDebug() << "mCurDeviceInfo.llFreeSpace / 1024 / 1024 / 1024" << nGigabytes;
    qDebug() << "ResetTimer------------m_nCleanTime" << m_nCleanTime;
    ShowTime();
    // Starting a running timer restarts its interval, so a repeated call waits a full interval
    // before the next tick.
    m_pTimer->start(ScreenTimeScale::Ms(kMinuteMs));
}

void CacheCleanProcessView::StopTimer()
{
    m_pTimer->stop();
}

void CacheCleanProcessView::SlotTimerOut()
{
    // The count is unsigned, so lowering 0 would wrap round to a huge number.
    if (m_nCleanTime > 0) {
        --m_nCleanTime;
    }
    if (m_nCleanTime <= kRefreshBelow) {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        const int nEstimate = static_cast<int>(WholeFreeGigabytes() + 1);
        // The estimate may raise the figure but not lower it. When the count drops to 5 with 8
        // gigabytes free, the estimate is 9 and 9 is shown; with 2 free it is 3 and the 5 stays.
        // With nothing free the added 1 holds the label at 1 rather than 0.
        if (static_cast<quint64>(nEstimate) > m_nCleanTime || m_nCleanTime == 0) {
            m_nCleanTime = static_cast<quint64>(nEstimate);
        }
    }
    ShowTime();
}

void CacheCleanProcessView::ClickedCancel()
{
    g_stopFlag = true;
    BRMessageBox box(tr("If you stop clearing, some data won't be deleted. Are you sure you want to stop?"),
                     QString(), eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.setIcon("/tip_warning.png");
    box.exec();
    // The timer is stopped only on Yes, so after No the countdown carries on as before.
    if (box.GetClickedBtn() == eMsgBoxYes) {
        // A cancelled clean reports nothing more, so its countdown ends here.
        m_pTimer->stop();
        CController::GetInstance()->PostCancalAllTask();
        emit onClickedCancel(ePageCacheCleanStopped);
    }
}
