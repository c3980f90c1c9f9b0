#include "EraseAllDataFailureView.h"
#include "ui_EraseAllDataFailureView.h"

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

EraseAllDataFailureView::~EraseAllDataFailureView() = default;

void EraseAllDataFailureView::initView()
{
    ui->label_image2->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "data_erasure_failed.png"));
    CButtonLook::kBack.ApplyTo(ui->pushButton_home, QRect(0, 0, 110, 30));
    initEraseFailureView(true);
}

void EraseAllDataFailureView::SetState(const QString& strTitle, const QString& strDeletionPicture,
                                       bool bStopped, bool bWithFill)
{
    ui->label_title->setText(strTitle);
    ui->label_image1->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + strDeletionPicture));
    // Only the stopped states touch the link; a failure state keeps it as it is.
    if (bStopped) {
        ui->label_link->hide();
    }
    ui->label_warnning3->setVisible(bWithFill);
}

void EraseAllDataFailureView::initEraseFailureView(bool withFill)
{
    SetState(tr("Operation error"), "data_deletion_failed.png", false, withFill);
}

void EraseAllDataFailureView::initFillFailureView(bool withFill)
{
    SetState(tr("Completed"), "/data_deletion_success.png", false, withFill);
}

void EraseAllDataFailureView::initEraseStopView(bool withFill)
{
    SetState(tr("Operation stopped by user"), "/data_deletion_failed.png", true, withFill);
}

void EraseAllDataFailureView::initFillStopView(bool withFill)
{
    SetState(tr("Operation stopped by user"), "/data_deletion_success.png", true, withFill);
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
    CBackupEncryptionNotice::ShowAfterRun(this);
}

void EraseAllDataFailureView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}
