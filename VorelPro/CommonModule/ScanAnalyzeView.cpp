/*
 * Shows the progress of a backup that feeds the analysis and lets the user stop it. Percentages
 * arrive through slotUpdateBackupProcess; a confirmed Stop cancels the backup task at once, then
 * waits before abandoning it and asking for the start page. InitShowEventData and
 * InitHideEventData prepare the page for each visit, and m_nStopSerial, raised on each showing,
 * keeps a pending return from acting on a later visit.
 */
#include "ScanAnalyzeView.h"
#include "CommonModule/ui_ScanAnalyzeView.h"

#include <QMovie>
#include <QTimer>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CProgressPageLook.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "FragmentPageIndex.h"
#include "MainView.h"
#include "ScreenTimeScale.h"

ScanAnalyzeView::ScanAnalyzeView(ModelIndex index, QWidget* parent)
    : CCustomWidget(parent), m_eModelIndex(index), ui(new Ui_ScanAnalyzeView)
{
    ui->setupUi(this);
    InitControls();
    InitView();
    // Comes after InitView, which hands the same note picture to ShowNextStepNote.
    if (m_eModelIndex == eEraseFragmentDataModel) {
        ui->labelNotePng->hide();
        ui->labelFootLine->hide();
    }
}

ScanAnalyzeView::~ScanAnalyzeView()
{
    // Runs before the base class destroys the labels that are the movies' parents, so both
    // pointers are still valid here.
    CProgressPageLook::FreeMovies({&m_pMaxMovie, &m_pMiniMovie});
}

void ScanAnalyzeView::InitControls()
{
    const QString strSkin = CommonTools::GetGSkinImagePath();
    ui->labelImageMax_2->setScaledContents(true);
    m_pMaxMovie = CProgressPageLook::StartMovie(strSkin + "erase_analyzing.gif", ui->labelImageMax_2);
    m_pMiniMovie = CProgressPageLook::StartMovie(strSkin + "device_mini.png", ui->labelImageMini_2);

    CProgressPageLook::SkinStopButton(ui->pushButton_2, 21);
    ui->widget_3->setProgressBarTime(1);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &ScanAnalyzeView::OnClickedAnalyzeStopBtn);
}

void ScanAnalyzeView::InitView()
{
    ui->labelInfo_2->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(8));
    CProgressPageLook::ShowNextStepNote(ui->labelNoteText, ui->labelNotePng, 10, "/next_process.png");
}

void ScanAnalyzeView::StartGfi()
{
    // Relies on InitControls having created both movies; there is no null check.
    m_pMaxMovie->start();
    m_pMiniMovie->start();
    ui->widget_3->initData();
    ui->widget_3->setGif(CommonTools::GetGSkinImagePath() + "/cacheCleanProcess_500_8.gif");
    ui->widget_3->setProgressBarTime(1);
}

void ScanAnalyzeView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void ScanAnalyzeView::OnClickedAnalyzeStopBtn()
{
    BRMessageBox box(tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"), "",
                     eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    // The analysis may have ended while the box was open: a late Yes stops nothing.
    if (box.GetClickedBtn() != eMsgBoxYes || !isVisible()) {
        return;
    }
    ui->widget_3->SetResatrtGif(CommonTools::GetGSkinImagePath() + "cache_clean_processBar.gif");
    ui->labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
    // With the button hidden, Stop cannot be clicked again during the wait; InitHideEventData
    // shows it again for the next visit.
    ui->pushButton_2->hide();
    CController::GetInstance()->CancelTask(eTaskBackup);
    emit signalAnalyzeStopped();
    // The timer compares this copy with the member. If Stop is confirmed at serial 3 and the page
    // is entered again two seconds later, the member is 4, so the timer finds 3 and leaves the new
    // visit and its backup alone. As this is the timer's context object, nothing runs once the
    // page is destroyed.
    const int nSerial = m_nStopSerial;
    QTimer::singleShot(ScreenTimeScale::Ms(kReturnHomeMs), this, [this, nSerial]() {
        if (nSerial == m_nStopSerial) {
            CController::GetInstance()->AbandonTask(eTaskBackup);
            SlotReturnHome();
        }
    });
}

// Gives the main window its controls back before asking for the start page; the switch itself is
// left to whoever is connected to the signal.
void ScanAnalyzeView::SlotReturnHome()
{
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    ui->widget_3->setProgressBarTime(1);
    emit SignalSwitchPage(ePageFragmentStart);
}

void ScanAnalyzeView::slotUpdateBackupProcess(int percent)
{
    // Capped so that progress alone never fills the bar: 42 stays 42, 100 becomes 99. Low values
    // are passed on unchanged.
    ui->widget_3->setProgressBarTime(percent > 99 ? 99 : percent);
}

void ScanAnalyzeView::InitShowEventData()
{
    // A stop of an earlier visit no longer takes this one home.
    ++m_nStopSerial;
    ui->widget_3->setProgressBarTime(0);
}

// Undoes the text and the hidden button of a confirmed Stop, so that the next visit starts with
// the loading text and a usable Stop.
void ScanAnalyzeView::InitHideEventData()
{
    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Loading data, please wait..."));
    ui->pushButton_2->show();
}

void ScanAnalyzeView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

// The reset on leaving is in InitHideEventData, not here.
void ScanAnalyzeView::hideEvent(QHideEvent*) {}
