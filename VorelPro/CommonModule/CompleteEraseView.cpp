/*
 * Shows the progress of the fill that follows an erase and decides which page comes next. Engine
 * notifications enter at SlotEraseConducting, are filtered by module and current page, and either
 * move the bar, post a second pass or leave for the finished or failed page. In the fragment
 * module the owner calls setFillProgress instead. m_bSecondPass is the state that links the two
 * passes, and it is reset whenever the page is entered or left. A confirmed Stop is passed to the
 * owner's handler.
 */
#include "CompleteEraseView.h"
#include "CommonModule/ui_CompleteEraseView.h"

#include <QDebug>
#include <QMovie>

#include "BRApplicationInfo.h"
#include "BREraseDeletedFilesModel.h"
#include "BRErasePrivateDataModel.h"
#include "BRMessageBox.h"
#include "CProgressPageLook.h"
#include "CSkin.h"
#include "CallBackType.h"
#include "CommonTools.h"
#include "Controller.h"
#include "ErasePageIndex.h"
#include "EraseSafeConfirm.h"
#include "MainView.h"
#include "TaskCallback.h"

CompleteEraseView::CompleteEraseView(ModelIndex index, QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_CompleteEraseView), m_eModelIndex(index)
{
    ui->setupUi(this);
    InitControls();
    InitView();
    // CTaskCallback is a shared source, so this page also hears results meant for other modules;
    // SlotEraseConducting sorts them out.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, this,
            &CompleteEraseView::SlotEraseConducting);
    connect(this, &CompleteEraseView::signalUpdateFillProcess, this,
            &CompleteEraseView::slotUpdateFillProcess);
}

// The movies are children of labels on this page, so they are freed here, before the base
// destructor deletes those labels.
CompleteEraseView::~CompleteEraseView()
{
    CProgressPageLook::FreeMovies({&m_pMiniMovie, &m_pFillMovie});
}

void CompleteEraseView::InitControls()
{
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    const QString strSkin = CommonTools::GetGSkinImagePath();
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui->label_image), ui->widgetBackground, static_cast<QWidget*>(ui->label)}) {
        pWidget->setAttribute(Qt::WA_TranslucentBackground);
    }
    ui->label->setFont(pSkin->GetFontStyle(12));
    ui->label->setText(tr("1 %"));
    m_pMiniMovie = CProgressPageLook::StartMovie(strSkin + "device_mini.png", ui->labelImageMini_2);
    m_pFillMovie = CProgressPageLook::StartMovie(strSkin + "fill_process_gif.gif", ui->label_image);
    CProgressPageLook::ShowFitted(ui->label_image1, "tip_erase.png");
    CProgressPageLook::ShowFitted(ui->label_image2, "tip_erase.png");

    CProgressPageLook::SkinStopButton(ui->pushButton_2, 24);
    ui->widgetPro_2->setProgressBarTime(1);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &CompleteEraseView::OnFillDataStopBtn);
    for (QLabel* pLabel : {ui->labelInfo_2, ui->label_warnning1, ui->label_warnning2}) {
        pLabel->setFont(pSkin->GetFontStyle(8));
    }
}

void CompleteEraseView::InitView()
{
    CProgressPageLook::ShowNextStepNote(ui->labelNoteText, ui->labelNotePng, 12, "next_process.png");
}

void CompleteEraseView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void CompleteEraseView::SetInitLable()
{
    ui->label->setText(tr("0 %"));
}

// Reads the pass count from the confirmation object of the module's model. Without a matching
// model it is 0, which SlotEraseConducting treats like a single pass.
int CompleteEraseView::FillPassCount() const
{
    if (m_eModelIndex == eEraseDeletedDataModel && BREraseDeletedFilesModel::GetInstance()) {
        return BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount;
    }
    if (m_eModelIndex == eErasePrivateDataModel && BRErasePrivateDataModel::GetInstance()) {
        return BRErasePrivateDataModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount;
    }
    return 0;
}

void CompleteEraseView::SlotEraseConducting(int type, int value)
{
    if (m_eModelIndex == eEraseFragmentDataModel) {
        return;
    }
    qDebug() << "CompleteEraseView fill notification" << type << value;
    // Fill results count only for the module shown and while its fill page runs a fill.
    if (m_eModelIndex != MainView::GetMainView()->GetCurrentModelIndex() ||
        !CProgressPageLook::IsCurrentPage(this)) {
        return;
    }
    const int nPasses = FillPassCount();
    if (type == eNotifyTaskProgress) {
        int nShown = value;
        // With two passes each one fills half of the bar: an engine value of 60 shows as 30 in the
        // first pass and as 80 in the second.
        if (nPasses == 2) {
            nShown = m_bSecondPass ? value / 2 + 50 : value / 2;
        }
        emit signalUpdateFillProcess(nShown);
        return;
    }
    if (type == eNotifyTaskSuccess) {
        // The first success of a two-pass fill only starts the second pass. The flag makes the
        // next success end the run.
        if (nPasses == 2 && !m_bSecondPass) {
            CController::GetInstance()->PostFillDataTask();
            m_bSecondPass = true;
            return;
        }
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        emit SignalSwitchPage(ePageEraseFinished);
        return;
    }
    // Any type other than progress or success ends up here as a failure, with value as the error
    // code. The page changes once the box is closed.
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    BRMessageBox box(tr("Sorry, Fill failed!(Error code: %1)").arg(value), tr("warning"), eMsgBoxOk, this);
    box.exec();
    emit SignalSwitchPage(ePageEraseFailed);
}

void CompleteEraseView::slotUpdateFillProcess(int percent)
{
    // Capped at 99, so a value of 100 still shows 99; the end is marked by the change of page.
    const int nShown = percent > 99 ? 99 : percent;
    ui->widgetPro_2->setProgressBarTime(nShown);
    ui->label->setText(QString("%1").arg(nShown) + "%");
}

// Entry for an owner that drives the bar itself, with the same cap at 99 as the engine's path.
void CompleteEraseView::setFillProgress(int percent)
{
    const int nShown = percent > 99 ? 99 : percent;
    ui->widgetPro_2->setProgressBarTime(nShown);
    ui->label->setText(tr("%1 %").arg(nShown));
}

void CompleteEraseView::OnFillDataStopBtn()
{
    BRMessageBox box(
        tr("It may damage your data or device if you stop the unrecoverable erasing process. Are you "
           "sure you want to stop now?"),
        tr("Warning"), eMsgBoxOk | eMsgBoxCancel, this);
    box.setIcon("/tip_warning.png");
    // exec() runs its own event loop, so fill results keep arriving and may even switch the page
    // while the question is open.
    box.exec();
    if (box.GetClickedBtn() == eMsgBoxOk) {
        StopConfirmed();
    }
}

bool CompleteEraseView::IsRunStoppable() const
{
    return CProgressPageLook::IsCurrentPage(this);
}

// The owner stops its run wherever it is; a run that ended while the box was open is not stopped
// any more.
void CompleteEraseView::StopConfirmed()
{
    // Without a handler a confirmed Stop does nothing. The handler's answer is not used on this
    // page.
    if (m_stopHandler) {
        m_stopHandler();
    }
}

void CompleteEraseView::SetStopHandler(std::function<bool()> handler)
{
    m_stopHandler = std::move(handler);
}

void CompleteEraseView::InitShowEventData()
{
    ui->label->setText(tr("0 %"));
    ui->widgetPro_2->setProgressBarTime(0);
    // A flag left over from an earlier run would make the first pass start at 50 and its success
    // end the run without a second pass.
    m_bSecondPass = false;
}

void CompleteEraseView::InitHideEventData()
{
    m_bSecondPass = false;
    ui->widgetPro_2->setProgressBarTime(0);
}

void CompleteEraseView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

void CompleteEraseView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
}
