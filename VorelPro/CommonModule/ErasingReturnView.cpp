/*
 * Pulls a run's report through a stored function and turns it into two stage pictures and two
 * lines of kinds. InitShowEventData drives the page: it has ShowReport ask the function again,
 * then re-enables the main view's controls and raises the encryption notice. Until a source has
 * been handed in, ShowReport changes nothing. Home only emits the start tab's index and leaves the
 * switching to the receiver.
 */
#include "ErasingReturnView.h"
#include "CommonModule/ui_ErasingReturnView.h"

#include "BRApplicationInfo.h"
#include "CBackupEncryptionNotice.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "ErasePageIndex.h"
#include "MainView.h"

ErasingReturnView::ErasingReturnView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_ErasingReturnView)
{
    ui->setupUi(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &ErasingReturnView::OnClickedHomeBtn);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->label->setFont(pSkin->GetFontStyle(46));
    ui->label_5->setFont(pSkin->GetFontStyle(16));
    ui->label_6->setFont(pSkin->GetFontStyle(16));
    ui->pushButton->SetBtnTextFont(pSkin->GetFontStyle(10));
    ui->pushButton->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                              "back_button_pressing.png", "", "");
    ui->pushButton->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    ui->pushButton->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    const QColor white(255, 255, 255, 255);
    ui->pushButton->SetCustomButtonTextColor(QColor(41, 144, 255, 255), white, white, white, white);
    // Both lines start hidden, so a page without a report shows no empty captions.
    for (QLabel* pLabel : {ui->label_erased, ui->label_not_erased}) {
        pLabel->setFont(pSkin->GetFontStyle(8));
        pLabel->hide();
    }
}

// Defined here because unique_ptr needs the complete Ui_ErasingReturnView to delete it, and the
// header only declares it.
ErasingReturnView::~ErasingReturnView() = default;

void ErasingReturnView::SetReturnShowImage(int)
{
    const QString strSkin = CommonTools::GetGSkinImagePath();
    for (QLabel* pLabel : {ui->label_4, ui->label_3}) {
        pLabel->setMinimumSize(81, 136);
        pLabel->setMaximumSize(81, 136);
    }
    ui->label_4->setPixmap(QPixmap(strSkin + "data_deletion_success.png"));
    ui->label_3->setPixmap(QPixmap(strSkin + "data_erasure_failed.png"));
}

void ErasingReturnView::SetReportSource(ReportSource source)
{
    m_reportSource = std::move(source);
}

void ErasingReturnView::ShowReport()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!m_reportSource) {
        return;
    }
    const CEraseRunReport report = m_reportSource();
    const QString strSkin = CommonTools::GetGSkinImagePath();
    // A run that finished deleting but not filling gets data_deletion_success.png here and
    // data_erasure_failed.png below.
    ui->label_4->setPixmap(
        QPixmap(strSkin + (report.bDeletionDone ? "data_deletion_success.png" : "data_deletion_failed.png")));
    ui->label_3->setPixmap(
        QPixmap(strSkin + (report.bFillDone ? "data_erasure_success.png" : "data_erasure_failed.png")));
    ui->label_erased->setText(report.ErasedLine());
    // Set both ways on each pass, so a line left from an earlier report disappears when its list
    // is now empty.
    ui->label_erased->setVisible(!report.obLErased.isEmpty());
    ui->label_not_erased->setText(report.NotErasedLine());
    ui->label_not_erased->setVisible(!report.obLNotErased.isEmpty());
}

void ErasingReturnView::OnClickedHomeBtn()
{
    emit SignalSwitchPage(ePageEraseStart);
}

void ErasingReturnView::InitShowEventData()
{
    // Drawn first, so the page already holds this report when the notice comes up.
    ShowReport();
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    CBackupEncryptionNotice::ShowAfterRun(this);
}

void ErasingReturnView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}
