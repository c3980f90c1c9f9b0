/*
 * Shows how an erase run ended when it did not complete, filled in one of two ways. The four
 * init...View calls pass fixed flags to SetState, which sets the title, the first picture and the
 * lines for what was left undone. When a report source is set, InitShowEventData has ShowReport
 * redraw the pictures and lines from a fresh report, over whatever state was set before. The title
 * is not part of the report; it comes from SetState or ShowDeviceLost.
 */
#include "EraseAllDataFailureView.h"
#include "CommonModule/ui_EraseAllDataFailureView.h"

#include <QShowEvent>

#include "CBackupEncryptionNotice.h"
#include "CButtonLook.h"
#include "CLinkOpener.h"
#include "CommonTools.h"
#include "EraseHelpLinks.h"
#include "ErasePageIndex.h"

EraseAllDataFailureView::EraseAllDataFailureView(QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_EraseAllDataFailureView)
{
    ui->setupUi(this);
    connect(ui->pushButton_home, &QPushButton::clicked, this, &EraseAllDataFailureView::TestClickedToHome);
    connect(ui->label_link, &QLabel::linkActivated, this, &EraseAllDataFailureView::slotWhyFialed);
    initView();
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it, and the class's
// header only forward-declares that type.
EraseAllDataFailureView::~EraseAllDataFailureView() = default;

void EraseAllDataFailureView::initView()
{
    ui->label_image2->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "data_erasure_failed.png"));
    ui->label_erased->hide();
    CButtonLook::kBack.ApplyTo(ui->pushButton_home, QRect(0, 0, 110, 30));
    // Until a caller sets another state, the page reads as a failed erase with the fill line
    // shown.
    initEraseFailureView(true);
}

// For example, a stopped fill with bWithFill true gives the success picture, hides label_5 and
// shows label_warnning3. With bWithFill false neither line is left, so label_3 above them is
// hidden too.
void EraseAllDataFailureView::SetState(const QString& strTitle, bool bDeletionDone, bool bStopped,
                                       bool bWithFill)
{
    ui->label_title->setText(strTitle);
    ui->label_image1->setPixmap(
        QPixmap(CommonTools::GetGSkinImagePath() +
                (bDeletionDone ? "data_deletion_success.png" : "data_deletion_failed.png")));
    // Only the stopped states touch the link; a failure state keeps it as it is.
    if (bStopped) {
        ui->label_link->hide();
    }
    // A wipe whose erase ended has left only the filling undone.
    ShowUndone(!bDeletionDone, bWithFill);
}

void EraseAllDataFailureView::ShowUndone(bool bEraseLine, bool bFillLine)
{
    ui->label_5->setVisible(bEraseLine);
    ui->label_warnning3->setVisible(bFillLine);
    ui->label_3->setVisible(bEraseLine || bFillLine);
}

void EraseAllDataFailureView::initEraseFailureView(bool withFill)
{
    SetState(tr("Operation error"), false, false, withFill);
}

// The erase ended and the filling failed: the run is not complete.
void EraseAllDataFailureView::initFillFailureView(bool withFill)
{
    SetState(tr("Operation error"), true, false, withFill);
}

void EraseAllDataFailureView::initEraseStopView(bool withFill)
{
    SetState(tr("Operation stopped by user"), false, true, withFill);
}

void EraseAllDataFailureView::initFillStopView(bool withFill)
{
    SetState(tr("Operation stopped by user"), true, true, withFill);
}

// Call this after one of the init...View methods: SetState writes the same label and would replace
// the text.
void EraseAllDataFailureView::ShowDeviceLost()
{
    ui->label_title->setText(tr("The device was disconnected"));
}

void EraseAllDataFailureView::SetReportSource(ReportSource source)
{
    m_reportSource = std::move(source);
}

void EraseAllDataFailureView::ShowReport()
{
    // With no source set, the marks made by SetState stay as they are.
    if (!m_reportSource) {
        return;
    }
    // Asked for once per call, so both pictures and all lines come from the same snapshot of the
    // run.
    const CEraseRunReport report = m_reportSource();
    const QString strSkin = CommonTools::GetGSkinImagePath();
    ui->label_image1->setPixmap(
        QPixmap(strSkin + (report.bDeletionDone ? "data_deletion_success.png" : "data_deletion_failed.png")));
    ui->label_image2->setPixmap(
        QPixmap(strSkin + (report.bFillDone ? "data_erasure_success.png" : "data_erasure_failed.png")));
    // The kinds left unerased take the place of the erase-all line.
    ui->label_5->setWordWrap(true);
    // The label's original text is not restored anywhere here, so a page that has shown a report
    // keeps the kinds' names in this line.
    ui->label_5->setText(QStringLiteral("             ") + CEraseRunReport::NamesOf(report.obLNotErased));
    ShowUndone(!report.obLNotErased.isEmpty(), report.FillLeftUndone());
    ui->label_erased->setText(QStringLiteral("        ") + report.ErasedLine());
    // With two kinds erased and one not, this line and label_5 are both visible; with none erased,
    // it is hidden although its text was just set.
    ui->label_erased->setVisible(!report.obLErased.isEmpty());
}

void EraseAllDataFailureView::TestClickedToHome()
{
    emit SignalSwitchPage(ePageEraseStart);
}

// The link's own target is a placeholder; the support page is fixed.
void EraseAllDataFailureView::slotWhyFialed(QString)
{
    CLinkOpener::Open(EraseHelpLinks::TechnicalSupport());
}

void EraseAllDataFailureView::InitShowEventData()
{
    ShowReport();
    CBackupEncryptionNotice::ShowAfterRun(this);
}

void EraseAllDataFailureView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}
