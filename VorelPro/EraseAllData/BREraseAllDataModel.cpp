/*
 * Runs the wipe of a device as a chain of task results, each of which posts the next task or
 * changes the page. slotErase resets the state of the run; a finished backup posts erase step 1,
 * the steps post one another, the last one posts the restore, and a finished restore shows the
 * restart page. The fill results then drive one or two passes up to the finished page.
 * m_bRunStopped makes late results of a stopped run fall away, and m_bDataErased decides whether
 * an end page speaks of erasing or of filling.
 */
#include "BREraseAllDataModel.h"

#include <QDebug>
#include <QStackedWidget>

#include "BRMessageBox.h"
#include "CallBackType.h"
#include "Controller.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseAllPageIndex.h"
#include "EraseTabPage.h"
#include "FillDataProcessView.h"
#include "GlobalData.h"
#include "MainView.h"
#include "TaskCallback.h"
#include "UtilityTool.h"

namespace
{

// The text of a failed backup by its error code; any code not listed reads as an iTunes fault.
struct BackupFailureText
{
    int nCode;
    const char* pText;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools; BackupFailureTextOf translates
// it when it is needed, in the language set by then. The context has to be the class name, because
// the tr() of that class looks there. The text has a name of its own since both a table row and
// the fallback use it.
const char kiTunesText[] = QT_TRANSLATE_NOOP(
    "BREraseAllDataModel",
    "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to "
    "fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)");

// Each text needs its %1, which SlotBackupCallback replaces with the error code.
const BackupFailureText kBackupFailures[] = {
    {eErrDeviceStorageFull,
     QT_TRANSLATE_NOOP("BREraseAllDataModel",
                       "Your iDevice doesn't have enough storage to process data. Please free "
                       "up your device space and try it again. (Error code: %1)")},
    {eErrDeviceNotSetUp,
     QT_TRANSLATE_NOOP("BREraseAllDataModel",
                       "It failed to analyze your device. Please set up your iDevice first. "
                       "Make sure you can access the Home screen and try it again. (Error "
                       "code: %1)")},
    {eErrPcStorageFull,
     QT_TRANSLATE_NOOP("BREraseAllDataModel",
                       "Your PC doesn't have enough storage for data processing. Please free "
                       "up space in the disk which has the most available space and try it "
                       "again. (Error code: %1)")},
    {eErrPasscodeLocked,
     QT_TRANSLATE_NOOP("BREraseAllDataModel",
                       "Vorel Pro could not erase your device because it's locked with a "
                       "passcode. You must enter your passcode on the device before it can be "
                       "erased. (Error code: %1)")},
    {eErrNotTrusted, QT_TRANSLATE_NOOP("BREraseAllDataModel",
                                       "Please unlock your device and tap \"Trust\" from the pop-up alert on "
                                       "your device before you continue. (Error code: %1)")},
    {eErriTunes, kiTunesText},
    {eErrUnknown, QT_TRANSLATE_NOOP("BREraseAllDataModel",
                                    "Data erasing failed for unknown reason. Please restart the program "
                                    "and try it again. (Error code: %1)")},
};

// Each erase step is followed by the next one when it reports its own done code.
struct EraseStepRow
{
    int nFlag;
    int nDoneCode;
    int nNextFlag; // 0: the restore follows
};

// SlotEraseAllTaskCallback walks this table, so the order of the steps is changed here and not in
// the code. A flag used as the next step must not be 0, as that value ends the chain.
const EraseStepRow kEraseSteps[] = {
    {eEraseTaskStep1, eNotifyEraseStep1Done, eEraseTaskStep2},
    {eEraseTaskStep2, eNotifyEraseStep2Done, eEraseTaskStep3},
    {eEraseTaskStep3, eNotifyEraseStep3Done, eEraseTaskStep4},
    {eEraseTaskStep4, eNotifyEraseStep4Done, 0},
};

QString BackupFailureTextOf(int nCode)
{
    for (const BackupFailureText& row : kBackupFailures) {
        if (row.nCode == nCode) {
            return BREraseAllDataModel::tr(row.pText);
        }
    }
    return BREraseAllDataModel::tr(kiTunesText);
}

void ShowFailureBox(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    BRMessageBox box("", strTitle, eMsgBoxOk, pParent);
    box.changeText(strText);
    // exec() returns when the user closes the box, but it runs an event loop meanwhile, so further
    // task results can reach the slots while the box is open.
    box.exec();
}

MainView* Shell()
{
    return MainView::GetMainView();
}

} // namespace

BREraseAllDataModel* BREraseAllDataModel::m_pBREraseAllDataModel = nullptr;

BREraseAllDataModel::BREraseAllDataModel(QWidget* parent) : BRModel(parent)
{
    InitModel();
    m_nFillTimes = 1;
    m_nRemainFillTimes = 1;
    // Set after InitModel, so while the pages of the first instance are being built GetInstance
    // still returns null.
    m_pBREraseAllDataModel = this;
    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    connect(pCallback, &CTaskCallback::signalBackupDevData, this, &BREraseAllDataModel::SlotBackupCallback);
    connect(pCallback, &CTaskCallback::signalEraseAllTask, this,
            &BREraseAllDataModel::SlotEraseAllTaskCallback);
    connect(pCallback, &CTaskCallback::signalRestoreDevData, this, &BREraseAllDataModel::SlotRestoreCallback);
    connect(pCallback, &CTaskCallback::signalFillDataSignal, this,
            &BREraseAllDataModel::SlotFillDataCallback);
}

BREraseAllDataModel* BREraseAllDataModel::GetInstance()
{
    return m_pBREraseAllDataModel;
}

template <class Page> Page* BREraseAllDataModel::PageAt(int nIndex) const
{
    // The result is null if the index is outside the stack or the page there has another type.
    // Callers use it unchecked, so InitModel must put a page of the expected type at each index
    // they ask for.
    return qobject_cast<Page*>(m_pStackedWidget->widget(nIndex));
}

EraseAllDataFailureView* BREraseAllDataModel::AddFailurePage(int nIndex)
{
    auto* pPage = new EraseAllDataFailureView(this);
    connect(pPage, &EraseAllDataFailureView::SignalSwitchPage, this, &BRModel::SwitchPage);
    AddWidget(nIndex, pPage);
    return pPage;
}

EraseAllDataProcessView* BREraseAllDataModel::AddProcessPage(int nIndex)
{
    // The stop signal is left for the caller to connect, since each process page needs something
    // else: the backup page ends the run, the erasing page cancels the restore, and the restart
    // page just switches.
    auto* pPage = new EraseAllDataProcessView(this);
    AddWidget(nIndex, pPage);
    return pPage;
}

void BREraseAllDataModel::InitModel()
{
    auto* pStart = new EraseTabPage(this, eEraseAllDataModel);
    pStart->initView(tr("Erase"), tr("Erase All Data "),
                     tr("Erase all data permanently and keep your private data completely gone."));
    connect(pStart, &EraseTabPage::SignalSwitchPage, this, &BRModel::SwitchPage);
    AddWidget(ePageEraseAllStart, pStart);

    m_pEraseAllDataSafe = new EraseAllDataView(this);
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onErase, this, &BREraseAllDataModel::slotErase);
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onBackHome, this, &BRModel::SwitchPage);
    m_pEraseAllDataSafe->initView();
    AddWidget(ePageEraseAllConfirm, m_pEraseAllDataSafe);

    EraseAllDataProcessView* pBackup = AddProcessPage(ePageEraseAllBackup);
    pBackup->SetNextStepText(tr("Next Process: Erase Data"));
    pBackup->initEraseProcessView();
    connect(this, &BREraseAllDataModel::onUpdateBackupData, pBackup,
            &EraseAllDataProcessView::slotScanDataProcess);
    // Stopping the backup page takes two signals. SignalStopConfirmed lets StopRun cancel the
    // tasks and start the page's stop sequence, and SignalBackupStop has slotStopBackupTask end
    // the run.
    connect(pBackup, &EraseAllDataProcessView::SignalBackupStop, this,
            &BREraseAllDataModel::slotStopBackupTask);
    connect(pBackup, &EraseAllDataProcessView::SignalStopConfirmed, this, &BREraseAllDataModel::StopRun);

    AddFailurePage(ePageEraseAllBackupStopped);
    AddFailurePage(ePageEraseAllFailed);

    EraseAllDataProcessView* pErasing = AddProcessPage(ePageEraseAllErasing);
    pErasing->SetNextStepText(tr("Next Process: Erase Data"));
    pErasing->initEraseProcessView();
    connect(this, &BREraseAllDataModel::onUpdateEraseData, pErasing,
            &EraseAllDataProcessView::slotEraseDataProcess);
    connect(pErasing, &EraseAllDataProcessView::SignalBackupStop, this,
            &BREraseAllDataModel::slotStopRestoreTask);

    // The wording of this page is fixed here because slotErase, which prepares the other four
    // failure pages for each run, leaves this one alone.
    AddFailurePage(ePageEraseAllErasingStopped)->initEraseStopView(true);

    m_pRestartView = AddProcessPage(ePageEraseAllRestart);
    m_pRestartView->initRestartView();
    qDebug() << "m_pEraseAllDataSafe->m_nSafeLevel===" << m_pEraseAllDataSafe->m_nSafeLevel;
    // This reads the level from the confirm page and writes to the restart page, so both must
    // exist by now.
    SetRestartNextStep();
    m_pRestartView->SetPageType(1);
    // Here the signal's number is used directly as the page to show, and the run isn't ended by
    // it.
    connect(m_pRestartView, &EraseAllDataProcessView::SignalBackupStop, this, &BRModel::SwitchPage);

    auto* pFill = new FillDataProcessView(this);
    pFill->SetNextStepText(tr("Next Process: Finish"));
    connect(pFill, &FillDataProcessView::SignalFillStop, this, &BREraseAllDataModel::slotStopFillTask);
    AddWidget(ePageEraseAllFill, pFill);

    AddFailurePage(ePageEraseAllFillFailed);
    AddFailurePage(ePageEraseAllFillStopped);

    auto* pFinished = new EraseAllDataFinishedView(this);
    pFinished->setLabelText(tr("All the data has been erased."));
    connect(pFinished, &EraseAllDataFinishedView::SignalSwitchPage, this, &BRModel::SwitchPage);
    AddWidget(ePageEraseAllFinished, pFinished);

    m_pStackedWidget->setCurrentIndex(ePageEraseAllStart);
}

void BREraseAllDataModel::SetRestartNextStep()
{
    // Level 0 has no filling, so the restart is followed by the finish; levels 1 and 2 fill the
    // device first. Another level leaves the text as it was. The restore callback calls this again
    // because the level may have changed since the pages were built.
    switch (m_pEraseAllDataSafe->m_nSafeLevel) {
    case 0:
        m_pRestartView->SetNextStepText(tr("Next Process: Finish"));
        break;
    case 1:
    case 2:
        m_pRestartView->SetNextStepText(tr("Next Process: Unrecoverable Erasure"));
        break;
    default:
        break;
    }
}

void BREraseAllDataModel::SetSwitchPage(int nPage)
{
    SwitchPage(nPage);
}

void BREraseAllDataModel::EraseAllDataGetDeviceInfo()
{
    const DeviceDetailInfo stDetail = CGlobalData::GetInstance()->GetDeviceDetail();
    PageAt<EraseTabPage>(ePageEraseAllStart)
        ->SetDeviceInfo(stDetail.strDeviceName + " (" + stDetail.strModelName + ")", stDetail.nFreeCapacity,
                        stDetail.nTotalCapacity);
}

void BREraseAllDataModel::slotErase(int iPage)
{
    EraseAllDataProcessView* pBackup = PageAt<EraseAllDataProcessView>(ePageEraseAllBackup);
    pBackup->BeginRun();
    pBackup->SetLabelInfo(tr("Scanning, please wait..."));
    pBackup->SetNextStepText(tr("Next Process: Erase Data"));
    pBackup->SetShowStopBtn();

    // The level doubles as the number of filling passes: level 2 means two passes. The remaining
    // count comes separately from the confirm page, and SlotFillDataCallback lowers it from 2 to 1
    // between the passes.
    m_nFillTimes = m_pEraseAllDataSafe->m_nSafeLevel;
    m_nRemainFillTimes = m_pEraseAllDataSafe->m_nRemainTimes;
    // Both flags must be cleared for a new run. A leftover m_bRunStopped would make
    // ActsOnWipeResults refuse its results, and a leftover m_bDataErased would give an early
    // failure the wording of a failed filling.
    m_bRunStopped = false;
    m_bDataErased = false;
    SetRunGoing(true);

    // The pages a run can end on get their wording now, with or without mention of the filling.
    // PrepareEndPage rewords two of them later if the data has been erased by then.
    const bool bWithFill = m_nRemainFillTimes > 0;
    PageAt<EraseAllDataFailureView>(ePageEraseAllBackupStopped)->initEraseStopView(bWithFill);
    PageAt<EraseAllDataFailureView>(ePageEraseAllFailed)->initEraseFailureView(bWithFill);
    PageAt<EraseAllDataFailureView>(ePageEraseAllFillFailed)->initFillFailureView(bWithFill);
    PageAt<EraseAllDataFailureView>(ePageEraseAllFillStopped)->initFillStopView(bWithFill);
    SwitchPage(iPage);
}

bool BREraseAllDataModel::ActsOnWipeResults() const
{
    // The backup, erase and restore results pass through this check. One that arrives while
    // another module is shown is dropped, not kept for later.
    return Shell()->GetCurrentModelIndex() == eEraseAllDataModel && !m_bRunStopped;
}

void BREraseAllDataModel::PrepareEndPage(int nPage)
{
    // The backup page stays up through the erase steps and the restore, so a run can be stopped or
    // fail there after the data is gone. With m_bDataErased set, the stopped page then gets the
    // fill-stop wording instead of the erase-stop one, and the failed page likewise. Other pages
    // pass through unchanged.
    const bool bWithFill = m_nFillTimes > 0;
    auto* pPage = PageAt<EraseAllDataFailureView>(nPage);
    if (nPage == ePageEraseAllBackupStopped) {
        m_bDataErased ? pPage->initFillStopView(bWithFill) : pPage->initEraseStopView(bWithFill);
    } else if (nPage == ePageEraseAllFailed) {
        m_bDataErased ? pPage->initFillFailureView(bWithFill) : pPage->initEraseFailureView(bWithFill);
    }
}

void BREraseAllDataModel::SetRunGoing(bool bGoing)
{
    Shell()->SetRunGoing(eEraseAllDataModel, bGoing);
}

void BREraseAllDataModel::EndRun(int nPage)
{
    SetRunGoing(false);
    // The wording is set before the switch, so the page never appears with the text of an earlier
    // state.
    PrepareEndPage(nPage);
    Shell()->SetControlWidgetEnabled(true);
    SwitchPage(nPage);
}

void BREraseAllDataModel::SlotBackupCallback(int nNotifyType, int nParam)
{
    if (!ActsOnWipeResults()) {
        return;
    }
    if (nNotifyType == eNotifyBackupSuccess) {
        // The backup page stays in use for the erase steps, so the switch below keeps it showing
        // or brings it back.
        CController::GetInstance()->PostEraseAllTask(eEraseTaskStep1);
        SwitchPage(ePageEraseAllBackup);
        return;
    }
    if (nNotifyType == eNotifyBackupProgress) {
        emit onUpdateBackupData(nParam);
        return;
    }
    // Any type other than success and progress is a failure. The run is ended before the message
    // box opens, so it no longer counts as going while the user reads. A cancel by the user gets
    // the failure page and no box.
    EndRun(ePageEraseAllStart);
    if (nParam == eErrUserCancelled) {
        SwitchPage(ePageEraseAllFailed);
        return;
    }
    ShowFailureBox(this, tr("Data Analysis Failed"), BackupFailureTextOf(nParam).arg(nParam));
}

void BREraseAllDataModel::SlotEraseAllTaskCallback(int nFlage, int nNotifyType)
{
    if (!ActsOnWipeResults()) {
        return;
    }
    for (const EraseStepRow& row : kEraseSteps) {
        if (row.nFlag != nFlage) {
            // A flag that matches no row falls out of the loop and has no effect.
            continue;
        }
        if (nNotifyType == eNotifyTaskStopped) {
            // A step that stopped leaves the device half erased: the wipe ends on the failure page.
            EndRun(ePageEraseAllFailed);
        } else if (nNotifyType == row.nDoneCode && row.nNextFlag) {
            // For example, eEraseTaskStep2 reporting eNotifyEraseStep2Done posts eEraseTaskStep3.
            // A matching flag with any other code, such as the done code of a different step,
            // posts nothing.
            CController::GetInstance()->PostEraseAllTask(static_cast<ERASE_TASK_FLAG>(row.nNextFlag));
        } else if (nNotifyType == row.nDoneCode) {
            // Set before the restore is posted, so that a stop or a lost device during the restore
            // is already worded as happening after the erase.
            m_bDataErased = true;
            CController::GetInstance()->PostRestoreDevDataTask(eRestoreAfterEraseAll);
        }
        return;
    }
}

void BREraseAllDataModel::SlotRestoreCallback(int nNotifyType, int nParam)
{
    qDebug() << "SlotRestoreCallback"
             << "nNotifyType = " << nNotifyType << "nParam = " << nParam;
    if (!ActsOnWipeResults()) {
        return;
    }
    if (nNotifyType == eNotifyRestoreSuccess) {
        // The restart is flagged before the page changes. StopRun looks at the main window's
        // restarting state to decide whether a stopped run still has a restart to wait for.
        Shell()->SetRestrartingFlag(true);
        m_pRestartView = PageAt<EraseAllDataProcessView>(ePageEraseAllRestart);
        m_pRestartView->SetRestartTimerStart();
        m_pRestartView->SetPageType(1);
        SetRestartNextStep();
        SwitchPage(ePageEraseAllRestart);
        return;
    }
    if (nNotifyType == eNotifyRestoreFailed) {
        ShowFailureBox(
            this, tr("Data Erasing Failed"),
            tr("It failed to erasing data for unknown error. Please restart this program and try it "
               "again. (Error code: %1)")
                .arg(nParam));
        // The box above is closed before this runs, so the run counts as going until the user has
        // answered it.
        EndRun(ePageEraseAllStart);
        return;
    }
    // Every remaining type is taken as progress, with nParam as its value.
    emit onUpdateEraseData(nParam);
}

// This slot tests the current page instead of m_bRunStopped: a stop leaves the fill page, and
// later results then fail the test. Requiring m_nFillTimes above 0 also protects the division in
// the progress formula.
void BREraseAllDataModel::SlotFillDataCallback(int nNotifyType, int nParam)
{
    // Only a fill this module started, while its page shows, counts.
    if (Shell()->GetCurrentModelIndex() != eEraseAllDataModel ||
        m_pStackedWidget->currentIndex() != ePageEraseAllFill || m_nFillTimes <= 0) {
        return;
    }
    if (nNotifyType == eNotifyTaskProgress) {
        // Each of two passes fills half of the bar. With m_nFillTimes = 2 and nParam = 40, the
        // first pass has 2 remaining and gives 0 * 50 + 20 = 20, and the second has 1 remaining
        // and gives 50 + 20 = 70. A single pass gives 0 + 40 = 40.
        PageAt<FillDataProcessView>(ePageEraseAllFill)
            ->setFillProgress((m_nFillTimes - m_nRemainFillTimes) * 50 + nParam / m_nFillTimes);
        return;
    }
    if (nNotifyType == eNotifyTaskSuccess) {
        // After the first of two passes the count drops to 1 and the fill is posted again with the
        // page unchanged. The next success finds 1 and ends the run.
        if (m_nRemainFillTimes == 2) {
            m_nRemainFillTimes = 1;
            CController::GetInstance()->PostFillDataTask();
            return;
        }
        EndRun(ePageEraseAllFinished);
        return;
    }
    // Whatever is neither progress nor success counts as a failed fill.
    EndRun(ePageEraseAllFillFailed);
}

bool BREraseAllDataModel::StopRun()
{
    const int nPage = m_pStackedWidget->currentIndex();
    // Returns false, with nothing changed, when there is no run to stop here: another module is
    // shown, the run was stopped before, or the page isn't one of the three that can be stopped.
    if (!ActsOnWipeResults() ||
        (nPage != ePageEraseAllBackup && nPage != ePageEraseAllRestart && nPage != ePageEraseAllFill)) {
        return false;
    }
    // Set before the tasks are canceled, so that the results they send while ending can't post the
    // next step or change the page.
    m_bRunStopped = true;
    SetRunGoing(false);
    // The restore may have ended already: the device restarts whatever happens now.
    const bool bRestarting = MainView::m_bIsRestarting;
    CController* pController = CController::GetInstance();
    pController->PostCancalAllTask();
    // The restore and the fill are both canceled by name, whichever page is showing, so the code
    // needn't know which task is active.
    pController->CancelTask(eTaskRestore);
    pController->CancelTask(eTaskFill);
    if (nPage == ePageEraseAllBackup) {
        // The run isn't ended here. The page plays its stop sequence, and its SignalBackupStop
        // leads to EndRun through slotStopBackupTask.
        PageAt<EraseAllDataProcessView>(ePageEraseAllBackup)->StartStopSequence();
        return true;
    }
    if (nPage == ePageEraseAllFill) {
        UtilityTool::WriteToLogFile("EraseAllData Stop Fill.");
    }
    // The data is erased; what the wipe leaves undone is the filling.
    EndRun(ePageEraseAllFillStopped);
    if (bRestarting) {
        Shell()->AwaitRestartOfStoppedRun();
    }
    return true;
}

void BREraseAllDataModel::slotStopBackupTask(int)
{
    // The number sent with the signal is ignored. EndRun picks the wording by whether the data was
    // already erased.
    EndRun(ePageEraseAllBackupStopped);
}

void BREraseAllDataModel::slotStopRestoreTask(int)
{
    // StopRun refuses the erasing page, so this slot cancels the tasks and releases the controls
    // by itself.
    SetRunGoing(false);
    Shell()->SetControlWidgetEnabled(true);
    CController::GetInstance()->CancelTask(eTaskRestore);
    CController::GetInstance()->PostCancalAllTask();
    SwitchPage(ePageEraseAllErasingStopped);
}

void BREraseAllDataModel::slotStopFillTask(int)
{
    // StopRun moves to the stopped page itself, so neither the number sent with the signal nor the
    // returned value is needed.
    StopRun();
}

int BREraseAllDataModel::EndWipeOnDeviceLoss()
{
    // A wipe the user stopped ends on its stopped page as it would have.
    if (m_bRunStopped) {
        return -1;
    }
    int nFailurePage = -1;
    // Only the backup and fill pages turn a lost device into a failure. The restart page falls
    // under default, as a restarting device is expected to drop off. The result is the page for
    // the caller to show, or -1 if there is nothing to show; this method doesn't switch pages.
    switch (m_pStackedWidget->currentIndex()) {
    case ePageEraseAllBackup:
        nFailurePage = ePageEraseAllFailed;
        break;
    case ePageEraseAllFill:
        nFailurePage = ePageEraseAllFillFailed;
        break;
    default:
        return -1;
    }
    // From here on, late results of the lost device are ignored, and a second call returns -1.
    m_bRunStopped = true;
    SetRunGoing(false);
    // This rewords the failure page if the data was already erased; for the fill failure page it
    // changes nothing, and the text from slotErase stands. ShowDeviceLost comes after it so that
    // it works on the final wording.
    PrepareEndPage(nFailurePage);
    PageAt<EraseAllDataFailureView>(nFailurePage)->ShowDeviceLost();
    return nFailurePage;
}
