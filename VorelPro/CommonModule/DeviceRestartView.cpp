/*
 * Serves two stages of an erase, chosen by the type given at construction. In the erase stage
 * ResetData turns the selection into awaited kinds, engine signals then strike them off, and
 * slotEraseFinished either posts the restore or goes to the failure page. In the restart stage
 * slotResatrProcess follows that restore, and its success starts a timer that reminds the user to
 * reconnect the device. m_bRunActive, m_bStopped and m_nRunSerial keep late results and delayed
 * returns from acting on a run that has ended.
 */
#include "DeviceRestartView.h"
#include "CommonModule/ui_DeviceRestartView.h"

#include <QDebug>
#include <QMovie>
#include <QStackedWidget>
#include <QTimer>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CProgressPageLook.h"
#include "CScanResultKind.h"
#include "CSkin.h"
#include "CallBackType.h"
#include "CommonTools.h"
#include "Controller.h"
#include "ControllerTypes.h"
#include "ErasePageIndex.h"
#include "FragmentPageIndex.h"
#include "MainView.h"
#include "SafeLevel.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"

namespace
{

// Pairs an error code with an untranslated text. The text keeps its %1, which ShowRestoreFailure
// replaces with the code after translation.
struct RestoreFailureText
{
    int nCode;
    const char* pText;
};

// QT_TRANSLATE_NOOP only marks the literal for the translation tools; the lookup happens later
// through tr(), so the context has to stay the class name.
const char kDeviceStorageText[] =
    QT_TRANSLATE_NOOP("DeviceRestartView",
                      "Your iDevice doesn't have enough storage to process data. Please free up your device "
                      "space and try it again. (Error code: %1)");
const char kiTunesText[] = QT_TRANSLATE_NOOP(
    "DeviceRestartView",
    "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. "
    "Make sure you have the latest version of iTunes and try it again. (Error code: %1)");

const RestoreFailureText kRestoreFailures[] = {
    {eErrDeviceStorageFull, kDeviceStorageText},
    {eErrPcStorageFull, kDeviceStorageText},
    {eErrPasscodeLocked,
     QT_TRANSLATE_NOOP(
         "DeviceRestartView",
         "Vorel Pro could not erase your device because it's locked with a passcode. You must enter "
         "your passcode on the device before it can be erased. (Error code: %1)")},
    {eErrUnknown,
     QT_TRANSLATE_NOOP("DeviceRestartView", "Data erasing failed for unknown reason. Please restart the "
                                            "program and try it again. (Error code: %1)")},
};

// Codes without a row get the iTunes text, so an error new to the table still shows a message with
// its number.
const char* RestoreFailureTextOf(int nCode)
{
    for (const RestoreFailureText& row : kRestoreFailures) {
        if (row.nCode == nCode) {
            return row.pText;
        }
    }
    return kiTunesText;
}

} // namespace

DeviceRestartView::DeviceRestartView(ModelIndex index, etype type, QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_DeviceRestartView), m_type(type), m_modelIndex(index)
{
    ui->setupUi(this);
    InitCtrl();
    // Stays hidden in the erase stage; InitUpdateWid shows it again for the restart stage.
    ui->labelImageMax_2->hide();
    InitView();
    // Has to exist before InitUpdateWid, which stops it.
    m_timer = new QTimer(this);
    m_timer->setObjectName("restartTimer");
    connect(m_timer, &QTimer::timeout, this, &DeviceRestartView::SlotTimeoutDone);
    if (m_type == eRestartStage) {
        InitUpdateWid();
        connect(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData, this,
                &DeviceRestartView::slotResatrProcess);
        connect(this, &DeviceRestartView::signalUpdateRestoreProcess, this,
                &DeviceRestartView::slotUpdateBackupProcess);
    } else if (m_type == eEraseStage) {
        // Replaces the text and the animation that InitCtrl has just set, which are meant for the
        // other stage.
        ui->labelInfo_2->setText(tr("Erasing data..."));
        ui->widget_3->setGif(CommonTools::GetGSkinImagePath() + "cache_clean_processBar.gif");
        InitData();
        ConnectKinds();
        connect(this, &DeviceRestartView::signEraseFinished, this, &DeviceRestartView::slotEraseFinished);
    } else {
        qDebug() << "You need set a type!!!";
    }
}

// Runs while the labels still exist; they go later, with the base class.
DeviceRestartView::~DeviceRestartView()
{
    CProgressPageLook::FreeMovies({&m_pMiniMovie, &m_pMaxMovie});
}

void DeviceRestartView::InitCtrl()
{
    const QString strSkin = CommonTools::GetGSkinImagePath();
    m_pMiniMovie = CProgressPageLook::StartMovie(strSkin + "device_mini.png", ui->labelImageMini_2);
    m_pMaxMovie = CProgressPageLook::StartMovie(strSkin + "erase_process.gif", ui->labelImageMax_2);
    ui->widget_3->setGif(strSkin + "cacheCleanProcess_500_8.gif");
    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Erasing data, please wait..."));

    CProgressPageLook::SkinStopButton(ui->pushButton_2, 24);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &DeviceRestartView::OnRestartStopBtn);
    ui->labelInfo_2->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(8));
}

void DeviceRestartView::InitView()
{
    CProgressPageLook::ShowNextStepNote(ui->labelNoteText, ui->labelNotePng, 12, "next_process.png");
}

void DeviceRestartView::InitData()
{
    m_obSPending.clear();
}

void DeviceRestartView::ConnectKinds()
{
    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        // Kinds without a done signal could never be struck off. ResetData applies the same test,
        // so such a kind is not awaited either.
        if (pKind->erase.done) {
            connect(pCallback, pKind->erase.done, this, [this, pKind]() { OnKindErased(pKind); });
        }
    }
    // The done signals carry no outcome; this one tells for each kind whether it succeeded.
    connect(pCallback, &CTaskCallback::signalEraseKindEnded, this, &DeviceRestartView::OnKindEnded);
}

// Puts the restart stage into its starting look. It runs at construction and each time the page is
// left, so the next run doesn't begin with a hidden Stop button or a running timer.
void DeviceRestartView::InitUpdateWid()
{
    ui->widget_3->setProgressBarTime(1);
    ui->labelInfo_2->setText(tr("Analyzing data, please wait..."));
    SetNextStepText(tr("Next Process: Restart Device"));
    ui->labelImageMax_2->show();
    ui->widget_restart->hide();
    ui->pushButton_2->show();
    m_timer->stop();
}

void DeviceRestartView::ResetData(QMap<QString, bool>* map)
{
    // Every run starts from nothing awaited, so kinds a stopped run left pending are not awaited.
    InitData();
    m_obSAwaited.clear();
    m_obSSucceeded.clear();
    m_obSFailed.clear();
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        // A key that is not in the map counts as not selected.
        if (pKind->erase.done && map->value(QString::fromLatin1(pKind->erase.pKey), false)) {
            m_obSAwaited.insert(pKind);
        }
    }
    // A copy, because the pending set shrinks while the awaited set stays whole for the report.
    // With three kinds awaited and one done, the sets hold two and three.
    m_obSPending = m_obSAwaited;
    qDebug() << "DeviceRestartView awaits" << m_obSAwaited.size() << "kinds";
    m_bRunActive = true;
    m_bStopped = false;
    // Makes a delayed return still waiting from an earlier stop give up.
    ++m_nRunSerial;
    ui->widget_restart->InitGridLayout(m_modelIndex, map);
    ui->widget_restart->show();
}

void DeviceRestartView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

// The page counts as shown when the stack is on it or on the page just before it: with its own
// index 3, current indexes 2 and 3 pass. Outside a stack plain visibility decides.
bool DeviceRestartView::IsRunShown() const
{
    const auto* pStack = qobject_cast<const QStackedWidget*>(parentWidget());
    if (!pStack) {
        return isVisible();
    }
    const int nCurrent = pStack->currentIndex();
    // indexOf takes a non-const pointer but doesn't change the widget.
    const int nOwn = pStack->indexOf(const_cast<DeviceRestartView*>(this));
    return nCurrent == nOwn || nCurrent == nOwn - 1;
}

// The engine's signals reach the pages of every module, so handlers check this before they act.
bool DeviceRestartView::IsCurrentModel() const
{
    return m_modelIndex == MainView::GetMainView()->GetCurrentModelIndex();
}

void DeviceRestartView::OnKindErased(const CScanResultKind* pKind)
{
    if (!IsCurrentModel()) {
        return;
    }
    // Removing a kind twice does no harm, but the check below then announces the end again;
    // slotEraseFinished lets only the first one through.
    m_obSPending.remove(pKind);
    if (m_obSAwaited.contains(pKind)) {
        emit signalRunReportChanged();
    }
    CheckEraseFinished();
}

// Records the outcome only and leaves the pending set alone. The failed set is read as soon as the
// last kind is struck off, so a failure has to be recorded here before that moment. Any type other
// than success counts as failed.
void DeviceRestartView::OnKindEnded(int nEraseKind, int nNotifyType)
{
    const CScanResultKind* pKind = CScanResultKind::OfEraseKind(nEraseKind);
    if (!IsCurrentModel() || !m_obSAwaited.contains(pKind)) {
        return;
    }
    (nNotifyType == eNotifyTaskSuccess ? m_obSSucceeded : m_obSFailed).insert(pKind);
    emit signalRunReportChanged();
}

// A kind must be awaited, struck off and reported as a success. One recorded failure outweighs any
// success for the same kind.
bool DeviceRestartView::IsKindErased(const CScanResultKind* pKind) const
{
    return m_obSAwaited.contains(pKind) && !m_obSPending.contains(pKind) && m_obSSucceeded.contains(pKind) &&
           !m_obSFailed.contains(pKind);
}

bool DeviceRestartView::AnyKindFailed() const
{
    return m_obSAwaited.intersects(m_obSFailed);
}

CEraseRunReport DeviceRestartView::KindReport() const
{
    // In the map's order, which is the grid's.
    QMap<QString, bool> erased;
    // Going through a QMap sorts the kinds by key, as the iteration order of the awaited set is
    // not fixed.
    for (const CScanResultKind* pKind : m_obSAwaited) {
        erased.insert(QString::fromLatin1(pKind->erase.pKey), IsKindErased(pKind));
    }
    CEraseRunReport report;
    for (auto it = erased.cbegin(); it != erased.cend(); ++it) {
        (it.value() ? report.obLErased : report.obLNotErased) << it.key();
    }
    // With three kinds awaited and one failed the lists hold two and one and this is false. With
    // nothing awaited it is true.
    report.bDeletionDone = report.obLNotErased.isEmpty();
    return report;
}

void DeviceRestartView::CheckEraseFinished()
{
    if (m_obSPending.isEmpty()) {
        emit signEraseFinished();
    }
}

void DeviceRestartView::slotEraseFinished()
{
    // A kind may report more than once; the restore belongs to the run, once.
    if (!IsCurrentModel() || !m_bRunActive) {
        return;
    }
    // Cleared before anything else happens, so a repeated end signal can't post a second restore.
    m_bRunActive = false;
    // A kind that was not erased ends the run here: no restore, no fill, no finished page.
    if (AnyKindFailed()) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        emit SignalSwitchPage(ePageEraseFailed);
        return;
    }
    // The restore is posted before the page changes, so its first notices may come while the
    // erasing page is still current. IsRunShown allows for that.
    CController::GetInstance()->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
    emit SignalSwitchPage(ePageEraseRestart);
}

void DeviceRestartView::slotResatrProcess(int notify, int value)
{
    // The range test depends on the order of the enumerators, with the fragment module as the last
    // accepted one.
    if (!IsCurrentModel() || m_modelIndex < eEraseDeletedDataModel ||
        m_modelIndex > eEraseFragmentDataModel) {
        return;
    }
    // The restore counts only while its run is shown (this page, or the erasing page that posted
    // it) and no stop has ended the run.
    if (!IsRunShown() || m_bStopped) {
        return;
    }
    if (notify == eNotifyRestoreProgress) {
        emit signalUpdateRestoreProcess(value);
        return;
    }
    if (notify == eNotifyRestoreSuccess) {
        // The restore is done and the device restarts now. A level other than the three tested
        // below leaves the next step note as it was.
        ui->labelInfo_2->setText(tr("Restarting, please unlock your device after it restarts..."));
        const int nLevel = MainView::s_iSetLevel;
        if (nLevel == eSafeLevelHigh || nLevel == eSafeLevelMedium) {
            SetNextStepText(m_modelIndex == eEraseFragmentDataModel
                                ? tr("Next Process: Finish")
                                : tr("Next Process: Unrecoverable Erasure"));
        } else if (nLevel == eSafeLevelLow) {
            SetNextStepText(tr("Next Process: Finish"));
        }
        // Set for as long as the restart is awaited; InitHideEventData clears it when the page is
        // left.
        MainView::GetMainView()->SetRestrartingFlag(true);
        ui->widget_3->SetResatrtGif(CommonTools::GetGSkinImagePath() + "cache_clean_processBar.gif");
        // From here on the run can't be stopped: IsRunStoppable takes a hidden button as its sign.
        ui->pushButton_2->hide();
        // The timer is not single-shot, so the reminder returns after each interval until the page
        // is left or StopTimer is called.
        m_timer->start(ScreenTimeScale::Ms(kRestartTimeoutMs));
        return;
    }
    // Any notification other than progress or success is handled as a failure, with value as the
    // error code.
    ShowRestoreFailure(value);
}

// Controls are enabled first, then the box blocks until it is closed, and only then does the page
// change.
void DeviceRestartView::ShowRestoreFailure(int value)
{
    MainView::GetMainView()->SetControlWidgetEnabled(true);
    BRMessageBox box("", tr("Data Erasing Failed"), eMsgBoxOk, this);
    box.changeText(tr(RestoreFailureTextOf(value)).arg(value));
    box.exec();
    // A failure is not a stop: every module ends it on its failure page.
    emit SignalSwitchPage(m_modelIndex == eEraseFragmentDataModel ? int(ePageFragmentFailed)
                                                                  : int(ePageEraseFailed));
}

// Holds the bar at 99 even for 100, as the restart still follows the restore.
void DeviceRestartView::slotUpdateBackupProcess(int percent)
{
    ui->widget_3->setProgressBarTime(percent >= 99 ? 99 : percent);
}

// Starts the full waiting time anew. In the erase stage no countdown is started.
void DeviceRestartView::Startimer()
{
    if (m_timer->isActive()) {
        m_timer->stop();
    }
    if (m_type == eRestartStage) {
        m_timer->start(ScreenTimeScale::Ms(kRestartTimeoutMs));
    }
}

void DeviceRestartView::StopTimer()
{
    if (m_type == eRestartStage && m_timer->isActive()) {
        m_timer->stop();
    }
}

void DeviceRestartView::SlotTimeoutDone()
{
    // One box at a time: the timer keeps running while it is open.
    if (m_bTimeoutShown) {
        return;
    }
    m_bTimeoutShown = true;
    BRMessageBox box(
        tr("Connection timeout! Please disconnect your device and reconnect it. Then unlock your "
           "device and click \"OK\" to continue. "),
        tr("Warning"), eMsgBoxOk, this);
    box.setIcon("tip_warning.png");
    box.exec();
    m_bTimeoutShown = false;
}

void DeviceRestartView::OnRestartStopBtn()
{
    BRMessageBox box(tr("It may damage your data or device if you stop. Are you sure you want to stop now?"),
                     tr("Warning"), eMsgBoxYes | eMsgBoxNo, this);
    box.setIcon("tip_warning.png");
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // The run goes on while the question is open, so StopConfirmed has to look at its state again.
    box.exec();
    if (box.GetClickedBtn() == eMsgBoxYes) {
        StopConfirmed();
    }
}

bool DeviceRestartView::IsRunStoppable() const
{
    // isHidden() reports an explicit hide, so this turns false after a successful restore or once
    // cancelling has begun.
    return CProgressPageLook::IsCurrentPage(this) && !m_bStopped && !ui->pushButton_2->isHidden();
}

void DeviceRestartView::StopConfirmed()
{
    // The run may have moved on while the box was open (the restore posted or ended): the owner
    // stops it wherever it is, and a run that has ended is not stopped.
    if (m_bStopped || !m_stopHandler || !m_stopHandler()) {
        return;
    }
    // Past this point only the fragment module, with this page still current, waits here for the
    // cancelling to finish. Elsewhere the handler's work is all that happens.
    if (m_modelIndex != eEraseFragmentDataModel || !CProgressPageLook::IsCurrentPage(this)) {
        return;
    }
    ui->widget_3->SetResatrtGif(CommonTools::GetGSkinImagePath() + "cache_clean_processBar.gif");
    ui->labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
    ui->pushButton_2->hide();
    // The delayed return acts only if the number is unchanged. If the stop makes it 5 and leaving
    // the page makes it 6, the return with 5 is dropped.
    const int nSerial = ++m_nRunSerial;
    QTimer::singleShot(ScreenTimeScale::Ms(kStopReturnMs), this, [this, nSerial]() {
        if (nSerial == m_nRunSerial) {
            SlotRestoreReturn();
        }
    });
}

void DeviceRestartView::SetStopHandler(std::function<bool()> handler)
{
    m_stopHandler = std::move(handler);
}

// Ends the run from the owner's side: slotEraseFinished then ignores its remaining kinds, and
// slotResatrProcess ignores restore notices while the page is marked as stopped.
void DeviceRestartView::EndRun()
{
    m_bRunActive = false;
    // Only the page on screen waits out late results of the run; leaving it clears the mark.
    m_bStopped = CProgressPageLook::IsCurrentPage(this);
}

void DeviceRestartView::SlotRestoreReturn()
{
    emit SignalSwitchPage(ePageFragmentStopped);
}

void DeviceRestartView::InitHideEventData()
{
    // A delayed return of a stop no longer acts once the page is left.
    ++m_nRunSerial;
    m_bStopped = false;
    // Only the restart stage is put back here; the erase stage is prepared by ResetData at its
    // next run.
    if (m_type == eRestartStage) {
        InitUpdateWid();
    }
    StopTimer();
    MainView::GetMainView()->SetRestrartingFlag(false);
}
