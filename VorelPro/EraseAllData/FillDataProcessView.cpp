/*
 * Shows the progress of a fill pass and reports its end through signalFillDataFinished or a user's
 * Stop through SignalFillStop. Percent values enter at setFillProgress; reaching the top value
 * starts a short delay, after which setSendFinishedSignal reports the end unless a Stop came
 * first. initData has to run before a further pass, as it clears the marks a Stop leaves behind.
 */
#include "FillDataProcessView.h"
#include "EraseAllData/ui_FillDataProcessView.h"

#include <QMovie>
#include <QTimer>

#include "BRApplicationInfo.h"
#include "CButtonLook.h"
#include "CProgressPageLook.h"
#include "BRMessageBox.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "EraseAllPageIndex.h"
#include "ModulePage.h"
#include "ScreenTimeScale.h"

namespace
{
// Highest percent shown, and also the value that counts as the end of the pass: reports of 99 and
// of 100 are treated alike.
constexpr int kShownMaximum = 99;
}

FillDataProcessView::FillDataProcessView(QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_FillDataProcessView)
{
    ui->setupUi(this);
    connect(ui->pushButton_stop, &QPushButton::clicked, this, &FillDataProcessView::slotStop);
    initView();
    m_pMinuteTimer = new QTimer(this);
    m_pMinuteTimer->setObjectName("minuteTimer");
    connect(m_pMinuteTimer, &QTimer::timeout, this, &FillDataProcessView::slotUpdateFillTime);
}

FillDataProcessView::~FillDataProcessView() = default;

// Meant to run once, from the constructor: each call would create two more movies. It runs before
// the minute timer exists and so must not use it.
void FillDataProcessView::initView()
{
    const QString strImages = CommonTools::GetGSkinImagePath();
    ui->label_percent->setAttribute(Qt::WA_TranslucentBackground);
    m_pFillMovie = new QMovie(strImages + "fill_process_gif.gif", QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pFillMovie);
    m_pFillMovie->start();
    CProgressPageLook::ShowFitted(ui->label_image1, "tip_erase.png");
    CProgressPageLook::ShowFitted(ui->label_image2, "tip_erase.png");
    CButtonLook::kCommon.ApplyTo(ui->pushButton_stop, QRect(0, 0, 60, 24));
    m_pDeviceMovie = new QMovie(strImages + "device_mini.png", QByteArray(), ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->labelInfo_2->setFont(pSkin->GetFontStyle(8));
    ui->pushButton_stop->setFont(pSkin->GetFontStyle(10));
    ui->label_percent->setFont(pSkin->GetFontStyle(9));
    ui->label_warnning1->setFont(pSkin->GetFontStyle(8));
    ui->label_warnning2->setFont(pSkin->GetFontStyle(8));
    // The foot reads as on the other stages: the skin font first, then the size it gives.
    CProgressPageLook::ShowNextStepNote(ui->labelNoteText, ui->labelNotePng, 12, "next_process.png");
    ui->widgetPro_2->setProgressBarTime(0);
}

void FillDataProcessView::initData()
{
    // Left true by an earlier Stop, this would keep setSendFinishedSignal silent and the new pass
    // would never be reported as finished.
    m_bFinished = false;
    m_nReturn = 0;
    m_nRemainMinutes = 60;
    m_pMinuteTimer->start(ScreenTimeScale::Ms(kMinuteMs));
    ui->widgetPro_2->setProgressBarTime(0);
}

// Example: 42 shows "42 %" and sets the bar to 42; 100 is cut to 99, shows "99 %" and starts the
// delay that leads to the finished signal.
void FillDataProcessView::setFillProgress(int percent)
{
    const int nValue = qMin(percent, kShownMaximum);
    ui->label_percent->setText(tr("%1 %").arg(nValue));
    ui->widgetPro_2->setProgressBarTime(nValue);
    if (nValue == kShownMaximum) {
        QTimer::singleShot(ScreenTimeScale::Ms(kFinishedDelayMs), this,
                           &FillDataProcessView::setSendFinishedSignal);
    }
}

void FillDataProcessView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void FillDataProcessView::stopFillTimer()
{
    if (m_pMinuteTimer) {
        m_pMinuteTimer->stop();
    }
}

// Only keeps the count, which initData sets to 60; nothing on the page is changed from here.
void FillDataProcessView::slotUpdateFillTime()
{
    --m_nRemainMinutes;
}

void FillDataProcessView::setSendFinishedSignal()
{
    // Despite its name the flag is set by StopConfirmed, not by a completed pass. A Stop confirmed
    // during the delay after 99 thus suppresses the finished signal.
    if (!m_bFinished) {
        emit signalFillDataFinished();
    }
}

void FillDataProcessView::slotStop()
{
    BRMessageBox box(
        tr("It may damage your data or device if you stop the unrecoverable erasing process. Are you "
           "sure you want to stop now?"),
        tr("Warning"), eMsgBoxOk | eMsgBoxCancel, this);
    box.setIcon("/tip_warning.png");
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    // The fill may have finished or failed while the box was open; a late OK stops nothing.
    if (box.GetClickedBtn() != eMsgBoxOk || !IsModuleCurrentPage(this)) {
        return;
    }
    StopConfirmed();
}

// Being the module's current page is enough here, as the Stop button of this page is not hidden at
// any stage.
bool FillDataProcessView::IsRunStoppable() const
{
    return IsModuleCurrentPage(this);
}

// Both marks are set before the signal because directly connected slots run inside the emit and
// may already read them. The bar, the percent text and the timer are reset afterwards, which
// leaves the page at zero for its next use.
void FillDataProcessView::StopConfirmed()
{
    m_bFinished = true;
    m_nReturn = -1;
    emit SignalFillStop(ePageEraseAllFillStopped);
    ui->widgetPro_2->setProgressBarTime(0);
    ui->label_percent->setText("0 %");
    stopFillTimer();
}
