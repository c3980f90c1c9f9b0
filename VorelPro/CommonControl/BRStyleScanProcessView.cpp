/*
 * Turns the engine's scan reports into a page of live totals and decides when that page may be
 * left. Found items add to a running size and reach the labels at a limited rate, while a lock
 * question opens a prompt and a stop report leads to LeaveOnStop(). Stopping takes two steps:
 * StopScan() requests it and sets m_bStop, and the page leaves when the stop report arrives.
 * scanCallBackNotify() has to run before another scan, since it clears the flags, the total and
 * any wait still running.
 */
#include "BRStyleScanProcessView.h"
#include "CommonControl/ui_BRStyleScanProcessView.h"

#include <QMovie>
#include <QPixmap>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"
#include "Controller.h"
#include "GlobalData.h"
#include "MainView.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"

namespace
{

const char kDeviceLock[] = "DEVICE-LOCK";
const char kViewReturn[] = "VIEWRETURN";
constexpr qint64 kDeviceLockValue = 101;
constexpr qint64 kViewReturnValue = -101;
constexpr int kProgressIntervalMs = 50;
// How late an unplug may reach the engine after a job of the device has stopped for the loss: the
// device library reports the removal first but waits at most this long for it to be taken. A
// stop that no answer of the user explains may come of an unplug not heard of yet.
constexpr int kUnplugReportMs = 2000;

} // namespace

BRStyleScanProcessView::BRStyleScanProcessView(const QString& strGif, QWidget* parent,
                                               OneKeyClearPageIndex index)
    : CCustomWidget(parent), ui(new Ui_BRStyleScanProcessView), m_ePageIndex(index)
{
    ui->setupUi(this);
    ui->label->hide();
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui->labelImage), ui->widget, static_cast<QWidget*>(ui->labelInfo)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->label), static_cast<QWidget*>(ui->labelInfo),
                             static_cast<QWidget*>(ui->btnStop), static_cast<QWidget*>(ui->scanFileName)}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }
    ui->labelImageMini->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "device_mini.png"));

    m_pMovie = new QMovie(strGif, QByteArray(), ui->labelImage);
    ui->labelImage->setMovie(m_pMovie);
    m_pMovie->start();

    const QColor white(255, 255, 255, 255);
    ui->btnStop->SetCustomButtonTextColor(white, white, white, white, white);
    ui->btnStop->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
    ui->btnStop->SetCustomButtonBkFileName("stop_button_normal.png", "stop_button_hover.png",
                                           "stop_button_pressing.png", QString(), QString());
    ui->btnStop->setText(tr("Stop"));
    connect(ui->btnStop, &QAbstractButton::clicked, this, &BRStyleScanProcessView::StopScan);
    m_progressTimer.setSingleShot(true);
    connect(&m_progressTimer, &QTimer::timeout, this, &BRStyleScanProcessView::ShowProgress);
    m_unexplainedStopWait.setSingleShot(true);
    connect(&m_unexplainedStopWait, &QTimer::timeout, this,
            &BRStyleScanProcessView::LeaveUnlessTheDeviceLeft);
    ui->labelInfo->setText(tr("Scanning your device. Please do not use the device to avoid any problems."));
}

BRStyleScanProcessView::~BRStyleScanProcessView() = default;

void BRStyleScanProcessView::scanCallBackNotify()
{
    // Progress left from the last scan is dropped first, or a running timer could write its item
    // over the cleared label. The later steps undo what StopScan() left behind: a paused
    // animation, a hidden Stop button and the cancelling text.
    DropPendingProgress();
    m_unexplainedStopWait.stop();
    m_nAllFileSize = 0;
    m_bStop = false;
    m_bUnlockDeclined = false;
    m_pMovie->setPaused(false);
    m_pMovie->start();
    ui->labelInfo->setText(tr("Scanning your device. Please do not use the device to avoid any problems."));
    ui->scanFileName->clear();
    ui->btnStop->show();
    ShowFreedSize();
}

void BRStyleScanProcessView::ShowFreedSize()
{
    const QString strTemplate =
        "<html><head/><body><p style=\"height:18px;line-height:38px;font-size:18px;font-family:Avenir;"
        "color:#f7961f\">%1<font  color=\"#484848\">%2</font></p></body></html>";
    // A negative total is shown as 0, since converting it to unsigned would turn it into a huge
    // size.
    const quint64 nTotal = m_nAllFileSize > 0 ? static_cast<quint64>(m_nAllFileSize) : 0;
    ui->label_AllFileSize->setText(
        strTemplate.arg(CommonTools::GetSizeText(nTotal, 2), tr("   more can be freed up").toHtmlEscaped()));
}

void BRStyleScanProcessView::ProgressInitView()
{
    ui->scanFileName->clear();
    ui->widgetPro->setTaskExecuteGif(CommonTools::GetGSkinImagePath() + "/cache_clean_processBar.gif");
}

void BRStyleScanProcessView::ProgressChangeView()
{
    ui->widgetPro->setGif(CommonTools::GetGSkinImagePath() + "/cache_clean_processBar.gif");
    const DeviceDetailInfo detail = CGlobalData::GetInstance()->GetDeviceDetail();
    // Both capacities are made signed before subtracting, so a free figure above the total cannot
    // wrap round to a huge one.
    const qint64 nUsed =
        static_cast<qint64>(detail.nTotalCapacity) - static_cast<qint64>(detail.nFreeCapacity);
    // Estimates one minute per 3 GiB in use plus 2: 96 GiB gives 34 and 10 GiB gives 5, as the
    // divisions drop fractions.
    ui->widgetPro->ResetTimer(static_cast<int>(nUsed / 1024 / 1024 / 1024 / 3 + 2));
}

bool BRStyleScanProcessView::IsFoundItem(const QString& text, qint64 value)
{
    // A control report is known by its text and its number together, so an item of 101 bytes under
    // another name still counts as found.
    return !(value == kDeviceLockValue && text == QLatin1String(kDeviceLock)) &&
           !(value == kViewReturnValue && text == QLatin1String(kViewReturn));
}

void BRStyleScanProcessView::slotOneKeyScanProcess(QString text, qint64 value, void* ptr)
{
    // Items are added whichever context they carry, and are dropped once the user has stopped.
    // Lock and stop reports need this page as their context, so a question meant for another page
    // is not answered here.
    if (IsFoundItem(text, value)) {
        if (!m_bStop) {
            m_nAllFileSize = CSizeSum::Add(m_nAllFileSize, value);
            m_strLastItem = text;
            ScheduleProgress();
        }
        return;
    }
    if (ptr != this) {
        return;
    }
    if (value == kDeviceLockValue) {
        AskToUnlock();
    } else {
        LeaveOnStop();
    }
}

void BRStyleScanProcessView::AddFoundItems(const QString& strLast, quint64 nSizes)
{
    if (m_bStop) {
        return;
    }
    m_nAllFileSize = CSizeSum::AddSize(m_nAllFileSize, nSizes);
    m_strLastItem = strLast;
    ScheduleProgress();
}

void BRStyleScanProcessView::ScheduleProgress()
{
    m_bProgressPending = true;
    // A hidden page only remembers that something is pending; showEvent() writes it later. A
    // running timer already covers this report, because ShowProgress() reads the newest values
    // when it fires.
    if (!isVisible() || m_progressTimer.isActive()) {
        return;
    }
    const qint64 nSince =
        m_sinceProgressShown.isValid() ? m_sinceProgressShown.elapsed() : kProgressIntervalMs;
    // The first report is written at once. After that the timer waits out the rest of the
    // interval: 20 ms after the last write it starts with 30.
    if (nSince >= kProgressIntervalMs) {
        ShowProgress();
    } else {
        m_progressTimer.start(static_cast<int>(kProgressIntervalMs - nSince));
    }
}

void BRStyleScanProcessView::ShowProgress()
{
    // The timer, showEvent() and Leave() may call this with nothing new, and then the labels stay
    // as they are.
    if (!m_bProgressPending) {
        return;
    }
    m_bProgressPending = false;
    m_sinceProgressShown.start();
    ui->scanFileName->setText(m_strLastItem);
    ShowFreedSize();
}

void BRStyleScanProcessView::DropPendingProgress()
{
    m_progressTimer.stop();
    m_bProgressPending = false;
}

void BRStyleScanProcessView::showEvent(QShowEvent* event)
{
    CCustomWidget::showEvent(event);
    ShowProgress();
}

void BRStyleScanProcessView::AskToUnlock()
{
    // The engine asks again only after an answer, so a prompt still open is that same question.
    if (m_pLockPrompt && m_pLockPrompt->isVisible()) {
        return;
    }
    delete m_pLockPrompt;
    m_pLockPrompt =
        new BRMessageBox(tr("It failed to access your apps. Please enter your password to unlock your "
                            "device. Then click \"OK\" to continue."),
                         QString(), eMsgBoxYes | eMsgBoxNo, this);
    m_pLockPrompt->setButtonText(tr("OK"), tr("Cancel"), tr("OK"), tr("Cancel"));
    // exec() runs an event loop, so further reports can reach the page while the prompt is open,
    // which is why its visibility is tested above.
    m_pLockPrompt->exec();
    // Closing the prompt in a way other than Yes counts as declined.
    const bool bConfirmed = m_pLockPrompt && m_pLockPrompt->GetClickedBtn() == eMsgBoxYes;
    m_bUnlockDeclined = !bConfirmed;
    CTaskCallback::SetMakeSure(bConfirmed ? eMakeSureConfirmed : eMakeSureDeclined);
}

void BRStyleScanProcessView::LeaveOnStop()
{
    // A scan cut by an unplug ends without the user's stop, before or after the window has heard
    // of the unplug: the window tells of it, and neither the result page nor the tabs belong to
    // any device now.
    if ((isHidden() || !m_bStop) && !CController::FirstDevice()) {
        return;
    }
    // A stop the user caused, or one that reaches a hidden page, leaves without the wait.
    if (m_bStop || m_bUnlockDeclined || isHidden()) {
        Leave();
        return;
    }
    // Nothing the user did explains the stop, and the engine still lists the device: the page
    // leaves once an unplug would have been heard, and a stop that came of one is dropped then.
    if (!m_unexplainedStopWait.isActive()) {
        m_unexplainedStopWait.start(ScreenTimeScale::Ms(kUnplugReportMs));
    }
}

void BRStyleScanProcessView::LeaveUnlessTheDeviceLeft()
{
    // The window leaves the page when it hears of the unplug.
    if (!isHidden() && CController::FirstDevice()) {
        Leave();
    }
}

void BRStyleScanProcessView::Leave()
{
    // What was found up to the stop stays on the page.
    m_progressTimer.stop();
    ShowProgress();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
    emit ShowNextView(m_ePageIndex == ePageQuickScan ? ePageQuickScanResult : ePageOneKeyHome);
    // Cleared only after ShowProgress() has written it, so the labels keep the size found.
    m_nAllFileSize = 0;
}

void BRStyleScanProcessView::StopScan()
{
    BRMessageBox box(tr("If you stop scanning, some data won't be detected. Are you sure you want to stop?"),
                     QString(), eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    // The page may have been hidden while the question was open, and then a Yes no longer applies
    // to it.
    if (box.GetClickedBtn() != eMsgBoxYes || isHidden()) {
        return;
    }
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CController::GetInstance()->PostCancalAllTask();
    // Without this a waiting timer would write an item name back into the label cleared below.
    DropPendingProgress();
    ui->btnStop->hide();
    ui->scanFileName->clear();
    ui->labelInfo->setText(tr("Canceling, please wait a moment..."));
    ui->widgetPro->clearTimerShow();
    m_pMovie->setPaused(true);
    // From here found items are ignored, and a stop report lets the visible page leave even if the
    // device is gone.
    m_bStop = true;
}

void BRStyleScanProcessView::StartScan(int)
{
    if (isHidden()) {
        return;
    }
    m_nStartCount = qMax(m_nStartCount, 0) + 1;
    ++m_nStepCount;
}

void BRStyleScanProcessView::SetTaskCount(const int& nCount)
{
    m_nTaskCount = nCount;
}

void BRStyleScanProcessView::setTipText(QString strText)
{
    ui->label->setText(strText);
}

void BRStyleScanProcessView::showStop()
{
    ui->btnStop->show();
}
