/*
 * Shows the stages of a wipe that come before the filling, dressed for the stage by
 * initEraseProcessView or initRestartView, while the percent slots move the bar and texts. A Stop
 * leaves here as SignalStopConfirmed and nothing is cancelled at that point; StartStopSequence
 * does the cancelling, waits, and ends with SignalBackupStop. The run number raised by BeginRun
 * ties that delayed end to the wipe it was started for. Message boxes run their own event loop, so
 * the slots here can be called while one is open.
 */
#include "EraseAllDataProcessView.h"
#include "EraseAllData/ui_EraseAllDataProcessView.h"

#include <QDebug>
#include <QHideEvent>
#include <QMovie>
#include <QTimer>

#include "BRApplicationInfo.h"
#include "CButtonLook.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "EraseAllPageIndex.h"
#include "MainView.h"
#include "ModulePage.h"
#include "ScreenTimeScale.h"

EraseAllDataProcessView::EraseAllDataProcessView(QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_EraseAllDataProcessView)
{
    ui->setupUi(this);
    InitView();
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &EraseAllDataProcessView::slotStop);
    // Both timers repeat, as QTimer does by default, so each needs an explicit stop: the slots
    // they fire do it, besides stopTimer and StopRestartTimer.
    m_pMinuteTimer = new QTimer(this);
    m_pMinuteTimer->setObjectName("minuteTimer");
    connect(m_pMinuteTimer, &QTimer::timeout, this, &EraseAllDataProcessView::slotUpdateBackupTime);
    m_ResartTimer = new QTimer(this);
    m_ResartTimer->setObjectName("restartTimer");
    connect(m_ResartTimer, &QTimer::timeout, this, &EraseAllDataProcessView::SlotRestartTimeOut);
}

// Defaulted here and not in the header because unique_ptr needs the complete Ui class to delete
// it, and the header only declares that class.
EraseAllDataProcessView::~EraseAllDataProcessView() = default;

void EraseAllDataProcessView::InitView()
{
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->pushButton_stop->setFont(pSkin->GetFontStyle(10));
    ui->labelInfo_2->setFont(pSkin->GetFontStyle(8));
    ui->labelNoteText->setFont(pSkin->GetFontStyle(12));
    ui->labelNotePng->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "next_process.png"));
    ui->labelNoteText->adjustSize();
}

// The movie is made on the first call and kept; later calls only start it again, so both init
// methods may call this freely.
void EraseAllDataProcessView::StartDeviceMovie()
{
    if (!m_pDeviceMovie) {
        m_pDeviceMovie = new QMovie(CommonTools::GetGSkinImagePath() + "device_mini.png", QByteArray(),
                                    ui->labelImageMini_2);
        ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    }
    m_pDeviceMovie->start();
}

// Replaces the large animation and fits the label to the given size. The old movie is deleted
// first: as a child of the label it would otherwise live as long as the page, one more for each
// stage shown. On the first call the pointer is null and the delete does nothing.
void EraseAllDataProcessView::PlayAnimation(const QString& strName, int nWidth, int nHeight)
{
    ui->label_image->setFixedSize(nWidth, nHeight);
    ui->label_image->setAttribute(Qt::WA_TranslucentBackground);
    delete m_pAnalyzeMovie;
    m_pAnalyzeMovie = new QMovie(CommonTools::GetGSkinImagePath() + strName, QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pAnalyzeMovie);
    m_pAnalyzeMovie->start();
}

void EraseAllDataProcessView::SkinStopButton()
{
    CButtonLook::kCommon.ApplyTo(ui->pushButton_stop, QRect(0, 0, 60, 24));
}

// Resets the page for the backup and erasing stage. It does not show the Stop button: if
// initRestartView or BackupStopTime hid it, SetShowStopBtn or SlotEraseReturnHome has to bring it
// back.
void EraseAllDataProcessView::initEraseProcessView()
{
    m_nReturn = 0;
    m_nBackupMinutes = 30;
    ui->widget_3->setProgressBarTime(1);
    StartDeviceMovie();
    ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    PlayAnimation("erase_analyzing.gif", 652, 335);
    SkinStopButton();
    m_pMinuteTimer->start(ScreenTimeScale::Ms(kMinuteMs));
    m_bProcessStage = true;
}

void EraseAllDataProcessView::initRestartView()
{
    StartDeviceMovie();
    m_nReturn = 0;
    ui->labelInfo_2->setText(tr("Restarting, please unlock your device after it restarts..."));
    ui->widget_3->setGif(CommonTools::GetGSkinImagePath() + "cache_clean_processBar.gif");
    ui->widget_3->setTotalTime(10);
    PlayAnimation("erase_process.gif", 174, 349);
    SkinStopButton();
    // Hiding the button also makes IsRunStoppable answer false, so the restart look offers no Stop
    // until SetShowStopBtn is called.
    ui->pushButton_stop->hide();
    m_bProcessStage = false;
}

// Example: a Stop confirmed in run 3 keeps the number 3 for its delayed end; BeginRun makes the
// count 4, and when the delay is over 3 no longer matches and nothing happens.
void EraseAllDataProcessView::BeginRun()
{
    ++m_nRunSerial;
}

void EraseAllDataProcessView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void EraseAllDataProcessView::SetLabelInfo(QString text)
{
    ui->labelInfo_2->setText(text);
}

void EraseAllDataProcessView::SetShowStopBtn()
{
    ui->pushButton_stop->show();
}

// Type 1 makes InitHideEventData stop the restart time-out and clear the main window's restarting
// flag; with any other value, such as the initial 0, it does nothing.
void EraseAllDataProcessView::SetPageType(int nType)
{
    m_nPageType = nType;
}

// Gives the device the full time again, 300000 ms or five minutes before ScreenTimeScale is
// applied, even when a countdown was already under way.
void EraseAllDataProcessView::SetRestartTimerStart()
{
    if (m_ResartTimer->isActive()) {
        m_ResartTimer->stop();
    }
    qDebug() << "SetRestartTimerStart"
             << "m_ResartTimer->start(5*60*1000)";
    m_ResartTimer->start(ScreenTimeScale::Ms(kRestartTimeoutMs));
}

void EraseAllDataProcessView::StopRestartTimer()
{
    qDebug() << "StopRestartTimer"
             << "m_ResartTimer->stop()";
    if (m_ResartTimer->isActive()) {
        m_ResartTimer->stop();
    }
}

void EraseAllDataProcessView::stopTimer()
{
    m_pMinuteTimer->stop();
}

// Counts down from 30 and ends at 1: the 28th tick leaves 2 and the timer goes on, the 29th leaves
// 1 and stops it.
void EraseAllDataProcessView::slotUpdateBackupTime()
{
    --m_nBackupMinutes;
    if (m_nBackupMinutes < 2) {
        m_pMinuteTimer->stop();
    }
}

void EraseAllDataProcessView::slotScanDataProcess(int percent)
{
    ui->widget_3->setProgressBarTime(percent);
    // The end of the backup turns the same page into the erasing stage: new texts, and the bar
    // goes from 100 back to 1 for the reports to slotEraseDataProcess.
    if (percent == 100) {
        ui->labelInfo_2->setText(tr("Erasing, please wait..."));
        ui->labelNoteText->setText(tr("Next Process: Restart Device"));
        ui->widget_3->setProgressBarTime(1);
    }
}

void EraseAllDataProcessView::slotEraseDataProcess(int percent)
{
    ui->widget_3->setProgressBarTime(percent);
    ui->labelInfo_2->setText(tr("Erasing, please wait..."));
    // At 100 this text replaces the erasing text set just above, so the page is left with the
    // wording that initEraseProcessView starts with.
    if (percent == 100) {
        ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    }
}

void EraseAllDataProcessView::slotStop()
{
    const QString strText =
        m_bProcessStage
            ? tr("It may damage your data or device, if you stop. Are you sure you want to stop now?")
            : tr("It may damage your data or device if you stop. Are you sure you want to stop now?");
    BRMessageBox box(strText, tr("Warning"), eMsgBoxOk | eMsgBoxCancel, this);
    box.setIcon("/tip_warning.png");
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    // While the box was open the run may have moved on (its restore ended) or ended (failed,
    // device gone); the module decides what the Stop still stops.
    if (box.GetClickedBtn() == eMsgBoxOk) {
        StopConfirmed();
    }
}

bool EraseAllDataProcessView::IsRunStoppable() const
{
    // isHidden is true only for a button hidden by its own hide call, so a minimized window does
    // not make the run look unstoppable.
    return IsModuleCurrentPage(this) && !ui->pushButton_stop->isHidden();
}

void EraseAllDataProcessView::StopConfirmed()
{
    emit SignalStopConfirmed();
}

void EraseAllDataProcessView::StartStopSequence()
{
    ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    // Read through getReturn; the -1 stays until one of the init methods sets 0 again.
    m_nReturn = -1;
    BackupStopTime();
}

// Asks the engine to cancel at once but leaves the page only after the delay. The button is hidden
// so that a second Stop cannot start another sequence meanwhile. The run number is copied now,
// because the member may have changed by the time the lambda runs, and passing this as context
// drops the call if the page is destroyed first.
void EraseAllDataProcessView::BackupStopTime()
{
    ui->widget_3->SetResatrtGif(CommonTools::GetGSkinImagePath() + "cache_clean_processBar.gif");
    ui->labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
    ui->pushButton_stop->hide();
    CController::GetInstance()->CancelTask(eTaskBackup);
    const int nRun = m_nRunSerial;
    QTimer::singleShot(ScreenTimeScale::Ms(kStopSequenceMs), this, [this, nRun]() {
        // A wipe started meanwhile is not the one that was stopped, and a page left meanwhile (an
        // unplug ended the run) has nothing more to end.
        if (nRun == m_nRunSerial && IsModuleCurrentPage(this)) {
            SlotEraseStopTask();
        }
    });
}

// Second half of the cancel: the task was asked to end when the sequence began, and after the
// delay it is abandoned before the page moves on.
void EraseAllDataProcessView::SlotEraseStopTask()
{
    CController::GetInstance()->AbandonTask(eTaskBackup);
    SlotEraseReturnHome();
}

// Puts bar, text and button back to their starting state before the signal, so the page is ready
// for its next use whatever the receiver does.
void EraseAllDataProcessView::SlotEraseReturnHome()
{
    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Scanning, please wait..."));
    ui->pushButton_stop->show();
    emit SignalBackupStop(ePageEraseAllBackupStopped);
}

void EraseAllDataProcessView::SlotRestartTimeOut()
{
    // The timer repeats, so it is stopped before the box opens; otherwise it would fire again
    // behind a box left open. With the page not visible the time-out ends here without a warning.
    if (m_ResartTimer->isActive()) {
        qDebug() << "SlotRestartTimeOut"
                 << "m_ResartTimer->stop()";
        m_ResartTimer->stop();
    }
    // One warning at a time: a restart of the time-out while it shows adds none.
    if (!isVisible() || m_bTimeoutShown) {
        return;
    }
    m_bTimeoutShown = true;
    BRMessageBox box(
        tr("Connection timeout! Please disconnect your device and reconnect it. Then unlock your device "
           "and click \"OK\" to continue."),
        tr("Warning"), eMsgBoxOk, this);
    box.setIcon("/tip_warning.png");
    box.exec();
    m_bTimeoutShown = false;
}

void EraseAllDataProcessView::InitHideEventData()
{
    if (m_nPageType == 1) {
        StopRestartTimer();
        MainView::GetMainView()->SetRestrartingFlag(false);
    }
}

// Does not call the base class, so any hide handling CCustomWidget has in its own hideEvent is not
// run for this page.
void EraseAllDataProcessView::hideEvent(QHideEvent*) {}
