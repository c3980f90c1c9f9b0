// The erase-all module through the main window on the simulated device: the wipe, failures, stops and the
// start tab.
#include <algorithm>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include "BackupFailureRows.h"
#include "BRCustomNOButton.h"
#include "BREraseAllDataModel.h"
#include "BRMessageBox.h"
#include "BRTabControlWidget.h"
#include "CSimDeviceControl.h"
#include "CallBackType.h"
#include "CommonTools.h"
#include "Controller.h"
#include "DemoDeviceProfile.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseAllPageIndex.h"
#include "EraseConfirmDriver.h"
#include "FillNoticeRecorder.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "PageRecorder.h"
#include "SafeLevelFile.h"
#include "ScopedJobHold.h"
#include "ScopedScreenTimeScale.h"
#include "ScreenTimeScale.h"
#include "ScreenTimerWait.h"
#include "SimDeviceFixture.h"
#include "SimJobLog.h"
#include "SkinPicture.h"
#include "TaskCallback.h"
#include "WaitUntil.h"
#include "WorkerQueueWait.h"

namespace
{

// Compared word for word with the final question's text, so a change of wording in the window has
// to be made here as well.
const char kConfirmText[] =
    "This will completely erase all data of your device. Are you sure you want to continue?";

// Builds one entry for the faults array that Plug hands to the device profile. All four keys are
// written even when code and percent keep their defaults: Fault("restore", "fail", -7, 50) gives
// job restore, action fail, code -7 and atPercent 50.
QJsonObject Fault(const char* pJob, const char* pAction, int nCode = 0, int nAtPercent = 0)
{
    return QJsonObject{{"job", pJob}, {"action", pAction}, {"code", nCode}, {"atPercent", nAtPercent}};
}

} // namespace

// Drives the real window by the object names of its widgets and judges a run from four sides: the
// current page, the boxes that opened, the log of simulated jobs and the profile file the device
// saves into. The window fixture is set up once and shared by the tests, so each test has to plug
// the device it needs and start from the module's start page.
class TestEraseAll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void wipe_runsEveryStepAndFillsByLevel_data();
    void wipe_runsEveryStepAndFillsByLevel();
    void wipe_fillPercentSpreadsTwoPasses();
    void backupFailure_showsTextOfCode_data();
    void backupFailure_showsTextOfCode();
    void backupFailure_userCancelShowsFailedPageWithoutBox();
    void restoreFailure_showsBoxAndReturnsToStart();
    void fillFailure_showsFillFailedPage();
    void eraseStepStopped_endsOnFailedPageWithoutRestore();
    void unplug_endsTheWipeOnTheFailurePageOfItsStage_data();
    void unplug_endsTheWipeOnTheFailurePageOfItsStage();
    void stop_afterBackupPostsNothingMoreAndLandsOnStoppedPage();
    void stop_oldTimerDoesNotCancelNewRun();
    void stop_sequenceOfAWipeAnUnplugEndedChangesNothing();
    void stop_fillStopCancelsFillAndShowsStoppedPage();
    void wipe_afterPasswordTellsOnceToTurnEncryptionOnAgain();
    void exit_duringRunSaysItWillNotFinishAndStopsIt_data();
    void exit_duringRunSaysItWillNotFinishAndStopsIt();
    void stop_confirmedAfterRunEndedChangesNothing_data();
    void stop_confirmedAfterRunEndedChangesNothing();
    void stop_endsTheWipeWhereItIs_data();
    void stop_endsTheWipeWhereItIs();
    void restartPage_timeoutWarnsOnceWhileShown();
    void startTab_refusesUnactivatedDevice();
    void startTab_findMyiPhoneOnShowsTipAndStays();
    void startTab_moduleChangedDuringPasswordHandsNothingOver();
    void startTab_passwordLoop_data();
    void startTab_passwordLoop();

private:
    // Callers check the result against null before they go on, because the clicks that follow need
    // a connected device.
    IBaseDevice* Plug(const QString& strKey, const QJsonObject& state = QJsonObject(),
                      const QJsonObject& timing = QJsonObject(), const QJsonArray& faults = QJsonArray());
    QStackedWidget* Stack() const { return m_fixture.StackOf(eEraseAllDataModel); }
    QWidget* Page(int nIndex) const { return Stack()->widget(nIndex); }
    int CurrentPage() const { return Stack()->currentIndex(); }
    // Looks only inside the given page, since names such as label_title and pushButton_stop occur
    // on several pages. The result is null if no child has both this type and this name, and
    // callers use it directly: the object names and widget types of the pages are part of what
    // these tests rely on.
    template <class T> T* On(int nPage, const char* pName) const { return Page(nPage)->findChild<T*>(pName); }
    void OpenConfirmPage();
    // Made anew on each call, so it takes the answerer of the running test. Call it only between
    // init and the point where m_pAnswerer is set to null.
    EraseConfirmDriver Confirm() const
    {
        return EraseConfirmDriver(Page(ePageEraseAllConfirm), m_pAnswerer, "pushButton_erase");
    }
    void StartWipe(int nLevel);
    // Stops a wipe, begins a new one on another device and lets the stopped one's sequence come
    // due while the new backup runs; bShown false when the new run began too late to show it.
    void RunAcrossTheOldStopSequence(double dScale, bool& bShown);
    // Whether the profile file the device saves into still holds records.
    bool SavedHasRecords() const;
    bool AllTabsEnabled() const { return m_fixture.AllTabsEnabled(); }

    MainWindowFixture m_fixture;
    // 15 s become 150 ms, the restart time-out 3 s.
    ScopedScreenTimeScale m_timeScale{0.01};
    // Borrowed from the fixture for one test: init fetches it and cleanup forgets it before
    // EndTest. The test that answers the Stop question late gives it up earlier, together with
    // DropAnswerer.
    ModalAnswerer* m_pAnswerer = nullptr;
    // Set by Plug to the file of the device plugged last. SavedHasRecords and the replug step read
    // it, so after a second Plug they refer to the second device.
    QString m_strProfilePath;
};

void TestEraseAll::initTestCase()
{
    // The pages take their pictures from the built skin when the window builds them.
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    QVERIFY(m_fixture.SetUp());
}

// Qt Test calls init and cleanup around each data row and not just around each function, so a row
// begins and ends with its own BeginTest and EndTest.
void TestEraseAll::init()
{
    m_pAnswerer = m_fixture.BeginTest(0);
}

void TestEraseAll::cleanup()
{
    m_pAnswerer = nullptr;
    // A false result here fails the row that has just run, even if its body passed.
    QVERIFY(m_fixture.EndTest());
}

void TestEraseAll::cleanupTestCase()
{
    m_fixture.TearDown();
}

// Builds the profile in two steps: a base device from the key, then the state, waits and faults of
// this test laid over it. The key also becomes the file name in the temp directory, so "STOP-OLD"
// is kept in STOP-OLD.json. Keys must therefore be usable as file names, and two devices of one
// test need different keys.
IBaseDevice* TestEraseAll::Plug(const QString& strKey, const QJsonObject& state, const QJsonObject& timing,
                                const QJsonArray& faults)
{
    // The demo device's own waits are all among these: none of them stays. A device plugged from a
    // file saves its changes back to it.
    const QJsonObject profile = WithFlow(DeviceProfileObject(strKey, "Wipe " + strKey), state,
                                         {"connectMs", "backupMs", "restoreMs", "eraseStepMs", "fillMs",
                                          "restartLeaveMs", "restartAwayMs", "unlockAfterRestartMs"},
                                         timing, faults);
    m_strProfilePath = QDir::temp().filePath(strKey + ".json");
    return m_fixture.PlugProfileFileAndConnect(profile, m_strProfilePath);
}

// Needs a plugged, activated device. A check that fails in here returns from this helper only; the
// calling test runs on, already marked as failed. If the device asks for a backup password, the
// answer has to be queued before the call, because the scan click opens that dialog.
void TestEraseAll::OpenConfirmPage()
{
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
    On<QPushButton>(ePageEraseAllStart, "pushButton_scan")->click();
    // No wait is needed: dialogs opened by the click are modal, and the page has been switched by
    // the time click() returns.
    QCOMPARE(CurrentPage(), int(ePageEraseAllConfirm));
}

// Opens two boxes on the way, the level dialog and the final question. Tests that look at box
// counts build on this: a count of 3 means the first box after the wipe began. On return the
// backup page shows, while the jobs themselves run later on the worker.
void TestEraseAll::StartWipe(int nLevel)
{
    OpenConfirmPage();
    Confirm().ChooseLevel(nLevel);
    Confirm().Erase();
    QCOMPARE(CurrentPage(), int(ePageEraseAllBackup));
}

// The note on the restart page names what follows the restart. With one or two fill passes that is
// the filling; at low level there is none, so the wipe goes straight to its finish.
void TestEraseAll::wipe_runsEveryStepAndFillsByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("restartNote");
    QTest::newRow("high") << int(eSafeLevelHigh) << 2 << "Next Process: Unrecoverable Erasure";
    QTest::newRow("medium") << int(eSafeLevelMedium) << 1 << "Next Process: Unrecoverable Erasure";
    QTest::newRow("low") << int(eSafeLevelLow) << 0 << "Next Process: Finish";
}

// Works through the confirmation page first (refused words, a cancelled question) and only then
// lets the wipe run, with recorders placed before the deciding click. What the recorders gathered
// is compared afterwards, because pages and percentages come and go while the test waits.
void TestEraseAll::wipe_runsEveryStepAndFillsByLevel()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    QFETCH(QString, restartNote);
    QVERIFY(Plug(QString("WIPE-%1").arg(level)));
    OpenConfirmPage();
    // The driver also checks the level the window keeps.
    Confirm().ChooseLevel(level);
    QCOMPARE(SafeLevelFile::ReadAsNumber(), level);
    // Despite its name this member holds the number of fill passes and not the level: high gives
    // 2, medium 1, low 0. The level itself is what the file checked above keeps.
    QCOMPARE(BREraseAllDataModel::GetInstance()->m_pEraseAllDataSafe->m_nSafeLevel, passes);

    // Words that are refused, each with the "Attention" box.
    for (const QString& strWord : {QString("de lete"), QString("deleted"), QString()}) {
        // The answer must be queued before the click, because the box is modal and the click
        // returns only after it has been answered.
        m_pAnswerer->ClickButton(eMsgBoxOk);
        Confirm().TypeAndErase(strWord);
        QCOMPARE(m_pAnswerer->Boxes().last().strTitle, QString("Attention"));
        QCOMPARE(m_pAnswerer->Boxes().last().strText,
                 QString("Sorry, the input is not correct. Please type \"delete\" again."));
        // A refused word is removed from the field, whereas the cancelled question further down
        // leaves the typed word in place.
        QCOMPARE(On<QLineEdit>(ePageEraseAllConfirm, "lineEdit")->text(), QString());
        QCOMPARE(CurrentPage(), int(ePageEraseAllConfirm));
    }
    // Cancel on the final question posts nothing and keeps the word.
    m_pAnswerer->ClickButton(eMsgBoxNo);
    // Accepted although it is not typed exactly: blanks around the word and the case of its
    // letters do not count. A blank inside the word does, as the first refused word shows.
    Confirm().TypeAndErase(" DeLeTe ");
    QCOMPARE(m_pAnswerer->Boxes().last().strText, QString(kConfirmText));
    QCOMPARE(m_pAnswerer->Boxes().last().mapCaptions.value(eMsgBoxYes), QString("Continue"));
    QCOMPARE(On<QLineEdit>(ePageEraseAllConfirm, "lineEdit")->text(), QString(" DeLeTe "));
    QCOMPARE(CurrentPage(), int(ePageEraseAllConfirm));
    // Gives anything the click may have posted its turn, so that the count of zero backups is not
    // merely taken too early.
    QCoreApplication::processEvents();
    QCOMPARE(SimJobLog::JobsNamed("backup"), 0);

    auto* pPercent = On<QLabel>(ePageEraseAllFill, "label_percent");
    // Stores the label's text together with each fill notice, so the two can be compared pair by
    // pair after the run instead of racing with it.
    FillNoticeRecorder fills(Stack(), [pPercent]() { return pPercent->text(); });
    // Set up before the wipe starts. The one departure expected is the device leaving for its
    // restart after the restore.
    QSignalSpy departures(CTaskCallback::GetInstance(), &CTaskCallback::singalDevDisconnFromPC);
    QString strRestartNote;
    // The note is read at the moment the restart page appears. By the time the finished page
    // shows, the restart page has been left, and its label need no longer hold what the user saw.
    PageRecorder pages(Stack(), [this, &strRestartNote](int nPage) {
        if (nPage == ePageEraseAllRestart)
            strRestartNote = On<QLabel>(ePageEraseAllRestart, "labelNoteText")->text();
    });

    m_pAnswerer->ClickButton(eMsgBoxYes);
    // Clicked directly and not through the driver: the accepted word is still in the field after
    // the cancelled question.
    On<QPushButton>(ePageEraseAllConfirm, "pushButton_erase")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseAllBackup));
    QVERIFY(!m_fixture.TabEnabled(0));
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFinished));
    // The finished page can show before the recorder has the last notice, so wait for it. At low
    // level there is no filling and hence no notice to wait for.
    QVERIFY(passes == 0 || fills.WaitForNoticeOnPage(ePageEraseAllFinished));

    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(AllTabsEnabled());
    for (const char* pJob : {"backup", "erase1", "erase2", "erase3", "erase4", "restore"}) {
        QCOMPARE(SimJobLog::JobsNamed(pJob), 1);
    }
    QCOMPARE(SimJobLog::JobsNamed("fill"), passes);
    QCOMPARE(departures.count(), 1);
    QVERIFY(pages.Saw(ePageEraseAllRestart));
    QCOMPARE(strRestartNote, restartNote);
    QCOMPARE(pages.Saw(ePageEraseAllFill), passes > 0);

    // Replays the recorded notices in their order. Type 14 marks the end of a pass and raises the
    // base by 50 points; the others carry the progress of the running pass.
    int nPassesDone = 0;
    int nShownProgress = 0;
    const QList<FillNoticeRecorder::Notice> notices = fills.Notices();
    for (const FillNoticeRecorder::Notice& shown : notices) {
        if (shown.nType == 14) {
            ++nPassesDone;
            continue;
        }
        // With two passes each takes half of the scale. In the second pass a notice of 37 gives 1
        // * 50 + 37 / 2 = 68 in whole numbers, and one of 100 gives 100, which is held at 99. With
        // a single pass the notice's own number is shown, again up to 99.
        const int nExpected = qMin(99, nPassesDone * 50 + shown.nParam / passes);
        QCOMPARE(shown.strShown, QString("%1 %").arg(nExpected));
        ++nShownProgress;
    }
    QCOMPARE(nPassesDone, passes);
    QVERIFY(passes == 0 || nShownProgress > 0);
    if (passes > 0) {
        // The end of a pass comes last and does not raise the label: it stays at 99 % and does not
        // reach 100 %.
        QCOMPARE(notices.last().nType, 14);
        QCOMPARE(pPercent->text(), QString("99 %"));
    }

    // The saved profile holds no records any more.
    QFile saved(m_strProfilePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QJsonObject data = QJsonDocument::fromJson(saved.readAll()).object().value("data").toObject();
    // Without this check a file with no data object would pass the loop below, which would then
    // have nothing to look at.
    QVERIFY(!data.isEmpty());
    for (auto it = data.begin(); it != data.end(); ++it) {
        QVERIFY2(it.value().toArray().isEmpty(), qPrintable(it.key()));
    }

    On<QPushButton>(ePageEraseAllFinished, "pushButton_done")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
}

// Feeds fill notices by hand through CTaskCallback instead of running a wipe, so exact percentages
// can be asked for. The module's counters and its page are set directly, which is why the test
// puts the module back on its start page at the end.
void TestEraseAll::wipe_fillPercentSpreadsTwoPasses()
{
    QVERIFY(Plug("WIPE-SPREAD", QJsonObject(), QJsonObject(), QJsonArray{Fault("fill", "noJob")}));
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    BREraseAllDataModel* pModule = BREraseAllDataModel::GetInstance();
    // Two passes in total with one remaining places the notices in the second half of the scale:
    // 37 is shown as 50 + 37 / 2 = 68 %, and 100 as the cap of 99 %.
    pModule->m_nFillTimes = 2;
    pModule->m_nRemainFillTimes = 1;
    pModule->SetSwitchPage(ePageEraseAllFill);
    auto* pPercent = On<QLabel>(ePageEraseAllFill, "label_percent");
    // The notice reaches the page through the event queue and not within this call, so the label
    // is compared with a waiting macro.
    CTaskCallback::OnFillDataTask(18, 37);
    QTRY_COMPARE_WITH_TIMEOUT(pPercent->text(), QString("68 %"), kFlowTimeoutMs);
    CTaskCallback::OnFillDataTask(18, 100);
    QTRY_COMPARE_WITH_TIMEOUT(pPercent->text(), QString("99 %"), kFlowTimeoutMs);
    // Not acted on while another page is current.
    pModule->SetSwitchPage(ePageEraseAllStart);
    pModule->SetSwitchPage(ePageEraseAllFill);
    PageRecorder pages(Stack());
    pModule->SetSwitchPage(ePageEraseAllFillFailed);
    CTaskCallback::OnFillDataTask(18, 20);
    CTaskCallback::OnFillDataTask(14, 100);
    // Both notices must have been delivered before the checks, or the unchanged label would prove
    // nothing. Had the notice of 20 been acted on, the label would have dropped from 99 % to 50 +
    // 20 / 2 = 60 %.
    QVERIFY(WaitForPostedEvents());
    QCOMPARE(pPercent->text(), QString("99 %"));
    QCOMPARE(CurrentPage(), int(ePageEraseAllFillFailed));
    pModule->SetSwitchPage(ePageEraseAllStart);
}

// The shared helper has to supply the columns code (int) and text (QString) that the test fetches.
void TestEraseAll::backupFailure_showsTextOfCode_data()
{
    AddBackupFailureRows(5);
}

void TestEraseAll::backupFailure_showsTextOfCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QVERIFY(Plug("BACKUP-FAIL", QJsonObject(), QJsonObject(), QJsonArray{Fault("backup", "fail", code, 30)}));
    StartWipe(eSafeLevelMedium);
    // Queued after StartWipe, whose own two boxes take their answers first. This OK is for the
    // failure box.
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QTRY_COMPARE_WITH_TIMEOUT(m_pAnswerer->Boxes().size(), 3, kFlowTimeoutMs);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().last();
    QCOMPARE(box.strTitle, QString("Data Analysis Failed"));
    QCOMPARE(box.strText, text);
    QCOMPARE(box.nButtons, int(eMsgBoxOk));
    // A box is listed before its answer has been given, and the return to the start page comes
    // after the box has closed. The page is therefore looked at only when no answer is pending.
    QTRY_COMPARE_WITH_TIMEOUT(m_pAnswerer->PendingAnswers(), 0, kFlowTimeoutMs);
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
    QVERIFY(AllTabsEnabled());
    QCOMPARE(SimJobLog::JobsNamed("erase1"), 0);
}

// Code 1003 takes a different way from the codes of the test above: the wipe ends on the failed
// page and no box opens, where the others show a box and return to the start page.
void TestEraseAll::backupFailure_userCancelShowsFailedPageWithoutBox()
{
    QVERIFY(Plug("BACKUP-1003", QJsonObject(), QJsonObject(), QJsonArray{Fault("backup", "fail", 1003, 30)}));
    StartWipe(eSafeLevelHigh);
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFailed));
    QCOMPARE(m_pAnswerer->Boxes().size(), 2); // the level dialog and the question
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(AllTabsEnabled());
    QCOMPARE(On<QLabel>(ePageEraseAllFailed, "label_title")->text(), QString("Operation error"));
    // High level has fill passes that will not run now, so the line about the filling is shown.
    // The low level test below expects the same label hidden.
    QVERIFY(!On<QLabel>(ePageEraseAllFailed, "label_warnning3")->isHidden());
    QCOMPARE(SimJobLog::JobsNamed("erase1"), 0);
    On<QPushButton>(ePageEraseAllFailed, "pushButton_home")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
}

// The simulated restore breaks off at 50 % with -7, and the box must quote that number unchanged.
// By then the erase steps have run, but the filling must not start.
void TestEraseAll::restoreFailure_showsBoxAndReturnsToStart()
{
    QVERIFY(Plug("RESTORE-FAIL", QJsonObject(), QJsonObject(), QJsonArray{Fault("restore", "fail", -7, 50)}));
    StartWipe(eSafeLevelMedium);
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QTRY_COMPARE_WITH_TIMEOUT(m_pAnswerer->Boxes().size(), 3, kFlowTimeoutMs);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().last();
    QCOMPARE(box.strTitle, QString("Data Erasing Failed"));
    QCOMPARE(box.strText,
             QString("It failed to erasing data for unknown error. Please restart this program and try "
                     "it again. (Error code: -7)"));
    QTRY_COMPARE_WITH_TIMEOUT(CurrentPage(), ePageEraseAllStart, kFlowTimeoutMs);
    QVERIFY(AllTabsEnabled());
    // A restore that failed brings no restart, so the flag that announces one has to be down when
    // the user is back on the start page.
    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(SimJobLog::JobsNamed("fill"), 0);
}

// The filling comes last, after the data has already gone. The page therefore has to mix both
// results: the erasing is shown as a success under an error title, and the line about the filling
// is visible.
void TestEraseAll::fillFailure_showsFillFailedPage()
{
    QVERIFY(Plug("FILL-FAIL", QJsonObject(), QJsonObject(), QJsonArray{Fault("fill", "fail", 0, 50)}));
    StartWipe(eSafeLevelMedium);
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFillFailed));
    QVERIFY(AllTabsEnabled());
    // The data is erased, the filling is not: the page does not call the wipe complete.
    QCOMPARE(On<QLabel>(ePageEraseAllFillFailed, "label_title")->text(), QString("Operation error"));
    QVERIFY(
        ShowsSkinPicture(On<QLabel>(ePageEraseAllFillFailed, "label_image1"), "data_deletion_success.png"));
    QVERIFY(On<QLabel>(ePageEraseAllFillFailed, "label_5")->isHidden());
    QVERIFY(!On<QLabel>(ePageEraseAllFillFailed, "label_warnning3")->isHidden());
    QVERIFY(!On<QLabel>(ePageEraseAllFillFailed, "label_link")->isHidden());
    // One fill job in all: the failed pass is not tried again.
    QCOMPARE(SimJobLog::JobsNamed("fill"), 1);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestEraseAll::eraseStepStopped_endsOnFailedPageWithoutRestore()
{
    QVERIFY(Plug("STEP-FAIL", QJsonObject(), QJsonObject(), QJsonArray{Fault("erase2", "fail", 0, 50)}));
    StartWipe(eSafeLevelLow);
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFailed));
    QVERIFY(AllTabsEnabled());
    // Whatever the step still sent has arrived, and the worker has nothing of the wipe left.
    QVERIFY(WaitForPostedEvents());
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    QCOMPARE(SimJobLog::JobsNamed("erase2"), 1);
    // The zeros below mean something only because of the two waits above. Before them a wrongly
    // queued erase3 or restore might simply not have started yet.
    QCOMPARE(SimJobLog::JobsNamed("erase3"), 0);
    QCOMPARE(SimJobLog::JobsNamed("restore"), 0);
    // Low level: the failure page leaves out the fill line.
    QVERIFY(On<QLabel>(ePageEraseAllFailed, "label_warnning3")->isHidden());
}

// The columns erased and failurePage do not change at the same row. From the restore on the data
// is gone, but only an unplug during the filling leads to the page for a failed fill; one during
// the restore still ends on the general failed page.
void TestEraseAll::unplug_endsTheWipeOnTheFailurePageOfItsStage_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("failurePage");
    QTest::addColumn<QStringList>("jobsRun");
    QTest::addColumn<bool>("erased"); // the last erase step ended before the unplug
    QTest::addColumn<bool>("replug"); // the device comes back while the page shows
    const QStringList erase{"backup", "erase1", "erase2", "erase3", "erase4"};
    QTest::newRow("backup") << "backup" << int(ePageEraseAllFailed) << QStringList{"backup"} << false << true;
    QTest::newRow("erase step") << "erase2" << int(ePageEraseAllFailed)
                                << QStringList{"backup", "erase1", "erase2"} << false << true;
    QTest::newRow("restore") << "restore" << int(ePageEraseAllFailed) << erase + QStringList{"restore"}
                             << true << true;
    QTest::newRow("fill") << "fill" << int(ePageEraseAllFillFailed) << erase + QStringList{"restore", "fill"}
                          << true << true;
    QTest::newRow("fill, Home without a device")
        << "fill" << int(ePageEraseAllFillFailed) << erase + QStringList{"restore", "fill"} << true << false;
}

// Each row lets the simulated device vanish halfway through one job and then checks four things
// that must agree: the page, the list of jobs, the saved profile and the pictures. After that the
// user either goes Home without a device or plugs it in again behind the page.
void TestEraseAll::unplug_endsTheWipeOnTheFailurePageOfItsStage()
{
    QFETCH(QString, job);
    QFETCH(int, failurePage);
    QFETCH(QStringList, jobsRun);
    QFETCH(bool, erased);
    QFETCH(bool, replug);
    // The byte array made by toLatin1() lives until the end of this statement, and Fault copies
    // the text into the JSON object before that.
    QVERIFY(Plug("WIPE-UNPLUG", QJsonObject(), QJsonObject(),
                 QJsonArray{Fault(job.toLatin1().constData(), "unplug", 0, 50)}));
    PageRecorder pages(Stack());
    QSignalSpy departures(CTaskCallback::GetInstance(), &CTaskCallback::singalDevDisconnFromPC);
    StartWipe(eSafeLevelMedium);
    // The boxes of the confirmation are the baseline. The count must not grow later, which shows
    // that the unplug opened no box.
    const int nConfirmBoxes = m_pAnswerer->Boxes().size();
    QVERIFY(WaitForPage(Stack(), failurePage));
    // The window has had the device's departure too (after a restore that ended, its restart's
    // departure came first).
    const int nDepartures = jobsRun.contains("fill") ? 2 : 1;
    QVERIFY(WaitUntil([&]() { return departures.count() == nDepartures; }, kFlowTimeoutMs));
    QVERIFY(WaitForPostedEvents());
    // The wipe's own failure page tells it, in place of the no-device page: no box, no success.
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(CurrentPage(), failurePage);
    QVERIFY(!pages.Saw(ePageEraseAllFinished));
    QCOMPARE(m_pAnswerer->Boxes().size(), nConfirmBoxes);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    // While the failure page shows, the other tabs stay locked and the erase-all tab is the only
    // one lit.
    QVERIFY(!m_fixture.TabEnabled(eOneKeyClearModel));
    QCOMPARE(m_fixture.LitTabs(), QList<int>{eEraseAllDataModel});
    // No job of the wipe started after the one the unplug cut.
    QStringList order = SimJobLog::JobOrder();
    // Connects belong to plugging in and restarting and not to the wipe, so they are taken out
    // before the order is compared.
    order.removeAll("connect");
    QCOMPARE(order, jobsRun);
    // The page says the device left, and its marks follow what the device holds.
    QCOMPARE(SavedHasRecords(), !erased);
    QCOMPARE(On<QLabel>(failurePage, "label_title")->text(), QString("The device was disconnected"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(failurePage, "label_image1"),
                             erased ? "data_deletion_success.png" : "data_deletion_failed.png"));
    QCOMPARE(!On<QLabel>(failurePage, "label_5")->isHidden(), !erased);
    QVERIFY(!On<QLabel>(failurePage, "label_warnning3")->isHidden());

    if (!replug) {
        // Home leads to the no-device page.
        On<QPushButton>(failurePage, "pushButton_home")->click();
        QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
        QCOMPARE(m_fixture.StackOf(eDeviceConnectModel)->currentIndex(), 0);
        return;
    }
    // The device comes back: it connects behind the page, which stays until the user leaves it.
    QVERIFY(m_fixture.PlugFileBehindPage(m_strProfilePath));
    // A fixed wait, because the checks after it expect that nothing happens: a page change set off
    // by the reconnect gets time to show up first.
    QTest::qWait(100);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(CurrentPage(), failurePage);
    QCOMPARE(m_fixture.LitTabs(), QList<int>{eEraseAllDataModel});
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    On<QPushButton>(failurePage, "pushButton_home")->click();
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
    QVERIFY(AllTabsEnabled());
}

// A Stop during the erase steps ends in two stages. At once the page says it is cancelling and
// hides the button; later the stop sequence brings up the stopped page. The running step learns of
// the stop through the answer to one of its own reports.
void TestEraseAll::stop_afterBackupPostsNothingMoreAndLandsOnStoppedPage()
{
    // At scale 1 the 4000 ms given for an erase step are long enough for the Stop to land while
    // erase1 is still running.
    CSimDeviceControl::SetTimeScale(1);
    QVERIFY(Plug("STOP-ERASE", QJsonObject(), QJsonObject{{"eraseStepMs", 4000}}));
    StartWipe(eSafeLevelMedium);
    QVERIFY(WaitUntil([]() { return SimJobLog::JobsNamed("erase1") == 1; }, kFlowTimeoutMs));
    PageRecorder pages(Stack());
    m_pAnswerer->ClickButton(eMsgBoxOk);
    On<QPushButton>(ePageEraseAllBackup, "pushButton_stop")->click();
    QCOMPARE(m_pAnswerer->Boxes().last().strTitle, QString("Warning"));
    QCOMPARE(m_pAnswerer->Boxes().last().strText,
             QString("It may damage your data or device, if you stop. Are you sure you want to stop now?"));
    QCOMPARE(On<QLabel>(ePageEraseAllBackup, "labelInfo_2")->text(),
             QString("Cancelling, please wait a moment ..."));
    QVERIFY(On<QPushButton>(ePageEraseAllBackup, "pushButton_stop")->isHidden());
    QCOMPARE(CurrentPage(), int(ePageEraseAllBackup));
    QVERIFY(WaitForPage(Stack(), ePageEraseAllBackupStopped));
    // The recorder was placed when the backup page was already showing, so the single entry is the
    // switch to the stopped page: nothing came in between.
    QCOMPARE(pages.Pages().size(), 1);
    QVERIFY(AllTabsEnabled());
    QCOMPARE(On<QLabel>(ePageEraseAllBackupStopped, "label_title")->text(),
             QString("Operation stopped by user"));
    QVERIFY(On<QLabel>(ePageEraseAllBackupStopped, "label_link")->isHidden());
    // The running step is answered with a stop; nothing follows it.
    QVERIFY(WaitUntil(
        []() {
            // Looks for -1 anywhere among the answers, because the reports the step made before
            // the Stop were answered otherwise.
            const std::vector<int> answers = SimDeviceFixture::AnswersOf("erase1");
            return std::find(answers.begin(), answers.end(), -1) != answers.end();
        },
        kFlowTimeoutMs));
    QVERIFY(WaitForPostedEvents());
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    QCOMPARE(SimJobLog::JobsNamed("erase2"), 0);
    QCOMPARE(SimJobLog::JobsNamed("restore"), 0);
    QCOMPARE(CurrentPage(), int(ePageEraseAllBackupStopped));
}

// Stops a wipe, unplugs its device and runs a whole second wipe while the first one's stop timer
// is still pending. Checks that fail return early and leave bShown false, so the caller must ask
// whether the test has failed before it takes false as a reason to try again.
void TestEraseAll::RunAcrossTheOldStopSequence(double dScale, bool& bShown)
{
    bShown = false;
    ScopedScreenTimeScale slower(dScale);
    CSimDeviceControl::SetTimeScale(1);
    IBaseDevice* pOld = Plug("STOP-OLD", QJsonObject(), QJsonObject{{"eraseStepMs", 4000}});
    QVERIFY(pOld);
    StartWipe(eSafeLevelLow);
    QVERIFY(WaitUntil([]() { return SimJobLog::JobsNamed("erase1") == 1; }, kFlowTimeoutMs));
    // Armed just before and just after the Stop arms its own timer of the same wait: the first
    // fires no later than that timer, the second no earlier (a long timer may be a twentieth off).
    const int nWait = ScreenTimeScale::Ms(EraseAllDataProcessView::kStopSequenceMs);
    // The two marker timers are bound to this object. If a check returns early, they go with it
    // instead of firing later and writing to locals that no longer exist.
    QObject context;
    bool bOldSequenceDue = false;
    bool bOldSequenceOver = false;
    // With the first scale of 0.1 the wait is 1500 ms, so this marker is set after 1500 - 150 - 1
    // = 1349 ms and the other one 1500 + 150 + 1 = 1651 ms after the click. The Stop's own timer,
    // up to 75 ms off, falls between the two.
    QTimer::singleShot(nWait - nWait / 10 - 1, Qt::PreciseTimer, &context,
                       [&bOldSequenceDue]() { bOldSequenceDue = true; });
    m_pAnswerer->ClickButton(eMsgBoxOk);
    On<QPushButton>(ePageEraseAllBackup, "pushButton_stop")->click();
    QTimer::singleShot(nWait + nWait / 10 + 1, Qt::PreciseTimer, &context,
                       [&bOldSequenceOver]() { bOldSequenceOver = true; });
    // Done while the Stop's timer is still running: the old wipe loses its device, but its
    // sequence has yet to come due.
    QVERIFY(m_fixture.Unplug(pOld));

    // The new run's backup waits at its start until the old sequence is over.
    ScopedJobHold hold("backup");
    IBaseDevice* pNew = Plug("STOP-NEW");
    QVERIFY(pNew);
    // Cleared before the new wipe, so the jobs named and counted below belong to the new run only.
    CSimDeviceControl::ClearJobLog();
    bool bBegunInTime = false;
    // Compares with the early marker. If that has not been set when the new backup page appears,
    // the old sequence is surely still to come, and the run really does cross it.
    PageRecorder pages(Stack(), [&](int nPage) {
        if (nPage == ePageEraseAllBackup) {
            bBegunInTime = !bOldSequenceDue;
        }
    });
    StartWipe(eSafeLevelLow);
    QVERIFY(WaitUntil([]() { return SimJobLog::JobsStarted().contains("backup"); }, kFlowTimeoutMs));
    QVERIFY(WaitUntil([&bOldSequenceOver]() { return bOldSequenceOver; }, nWait + kFlowTimeoutMs));
    hold.Release();
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFinished));
    // A run that began too late shows nothing about the old timer, so nothing is judged. It is
    // still brought to its end and unplugged, so that the next attempt finds no wipe under way.
    if (bBegunInTime) {
        // If the old sequence had hit the new run, either the stopped page would have shown or the
        // new backup would have been answered with -1.
        QVERIFY(!pages.Saw(ePageEraseAllBackupStopped));
        const std::vector<int> answers = SimDeviceFixture::AnswersOf("backup");
        QVERIFY(std::find(answers.begin(), answers.end(), -1) == answers.end());
        QCOMPARE(SimJobLog::JobsNamed("restore"), 1);
        QCOMPARE(CurrentPage(), int(ePageEraseAllFinished));
    }
    On<QPushButton>(ePageEraseAllFinished, "pushButton_done")->click();
    QVERIFY(m_fixture.Unplug(pNew));
    bShown = bBegunInTime;
}

void TestEraseAll::stop_oldTimerDoesNotCancelNewRun()
{
    // The new run has to begin before the old Stop's sequence comes due: a machine too busy to
    // begin it within the wait gets a longer one (15 s become 1.5 s at first).
    for (double dScale = 0.1; dScale < 10; dScale *= 4) {
        bool bShown = false;
        RunAcrossTheOldStopSequence(dScale, bShown);
        // A check that failed in the helper does not end this function by itself. Without this
        // test the loop would go on and repeat the run.
        if (QTest::currentTestFailed() || bShown) {
            return;
        }
        qInfo("the new run began after the old sequence came due; again with a longer wait");
    }
    QFAIL("the new run never began before the old sequence came due");
}

void TestEraseAll::stop_sequenceOfAWipeAnUnplugEndedChangesNothing()
{
    CSimDeviceControl::SetTimeScale(1);
    IBaseDevice* pDevice = Plug("STOP-CUT", QJsonObject(), QJsonObject{{"eraseStepMs", 4000}});
    QVERIFY(pDevice);
    StartWipe(eSafeLevelLow);
    QVERIFY(WaitUntil([]() { return SimJobLog::JobsNamed("erase1") == 1; }, kFlowTimeoutMs));
    m_pAnswerer->ClickButton(eMsgBoxOk);
    On<QPushButton>(ePageEraseAllBackup, "pushButton_stop")->click();
    QVERIFY(m_fixture.Unplug(pDevice));
    // The unplug puts the erase module back on its start page although the window itself now shows
    // the device connect module.
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
    // Placed after the unplug has switched the page, so an entry in it could only come from the
    // stop sequence that is still pending.
    PageRecorder pages(Stack());
    // The stopped wipe's sequence comes due after the unplug has ended it: no page of it shows.
    QVERIFY(WaitOutScreenTimer(EraseAllDataProcessView::kStopSequenceMs));
    QCOMPARE(pages.Pages(), QList<int>());
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestEraseAll::stop_fillStopCancelsFillAndShowsStoppedPage()
{
    CSimDeviceControl::SetTimeScale(1);
    QVERIFY(Plug("STOP-FILL", QJsonObject(), QJsonObject{{"fillMs", 4000}}));
    StartWipe(eSafeLevelMedium);
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFill));
    QVERIFY(!AllTabsEnabled());
    m_pAnswerer->ClickButton(eMsgBoxOk);
    On<QPushButton>(ePageEraseAllFill, "pushButton_stop")->click();
    QCOMPARE(
        m_pAnswerer->Boxes().last().strText,
        QString(
            "It may damage your data or device if you stop the unrecoverable erasing process. Are you sure "
            "you want to stop now?"));
    // Unlike the Stop on the backup page, this one switches as soon as the question is answered,
    // without waiting for the stop sequence.
    QCOMPARE(CurrentPage(), int(ePageEraseAllFillStopped));
    QVERIFY(AllTabsEnabled());
    // The fill page is reset as it is left, so no old percentage is kept for the next run.
    QCOMPARE(On<QLabel>(ePageEraseAllFill, "label_percent")->text(), QString("0 %"));
    QCOMPARE(On<QLabel>(ePageEraseAllFillStopped, "label_title")->text(),
             QString("Operation stopped by user"));
    QVERIFY(WaitUntil(
        []() {
            const std::vector<int> answers = SimDeviceFixture::AnswersOf("fill");
            return std::find(answers.begin(), answers.end(), -1) != answers.end();
        },
        kFlowTimeoutMs));
    QVERIFY(WaitForPostedEvents());
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    QCOMPARE(CurrentPage(), int(ePageEraseAllFillStopped));
    QCOMPARE(SimJobLog::JobsNamed("fill"), 1);
}

void TestEraseAll::wipe_afterPasswordTellsOnceToTurnEncryptionOnAgain()
{
    const QString strNotice =
        "The backup encryption of your device has been turned off. Please turn it on again on your device.";
    // Counts the boxes that carry the notice's text; each match adds 1. Other boxes, such as the
    // level dialog, are in the same list and do not count.
    auto notices = [this, &strNotice]() {
        int nCount = 0;
        for (const ModalAnswerer::Box& box : m_pAnswerer->Boxes()) {
            nCount += box.strText == strNotice;
        }
        return nCount;
    };
    QVERIFY(Plug("ENCRYPTED", QJsonObject{{"backupEncrypted", true}, {"backupPassword", "s3cret-pw"}}));
    // Queued before StartWipe, because the password dialog is opened by the scan click and so
    // comes ahead of the level dialog and the question.
    m_pAnswerer->Run([](QWidget* pDialog) {
        QTest::keyClicks(pDialog->findChild<QLineEdit*>("lineEdit"), "s3cret-pw");
        pDialog->findChild<QPushButton*>("pushButton")->click();
    });
    StartWipe(eSafeLevelLow);
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFinished));
    QTRY_COMPARE_WITH_TIMEOUT(notices(), 1, kFlowTimeoutMs);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);

    // The next run of the same device found no encryption to open: nothing more to tell.
    On<QPushButton>(ePageEraseAllFinished, "pushButton_done")->click();
    // No password is queued this time. If the device still asked for one, the dialog would be
    // counted as an unexpected box.
    StartWipe(eSafeLevelLow);
    QVERIFY(WaitForPage(Stack(), ePageEraseAllFinished));
    // The notice would come right after the page switch.
    QVERIFY(WaitOutScreenTimer(0));
    QCOMPARE(notices(), 1);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

// The timing column names the one wait that is made long for the row, so that the window is closed
// while the wipe is inside that stage. The fill row uses the high level, where a second pass is
// still due and must not start after the exit.
void TestEraseAll::exit_duringRunSaysItWillNotFinishAndStopsIt_data()
{
    // stage: where the wipe is when the user exits ("" = on the confirmation page, before it).
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("timing");
    QTest::addColumn<int>("level");
    QTest::newRow("before the wipe") << ""
                                     << "backupMs" << int(eSafeLevelMedium);
    QTest::newRow("erase") << "erase1"
                           << "eraseStepMs" << int(eSafeLevelMedium);
    QTest::newRow("restore") << "restore"
                             << "restoreMs" << int(eSafeLevelMedium);
    QTest::newRow("restart") << "restart"
                             << "restartAwayMs" << int(eSafeLevelMedium);
    QTest::newRow("fill") << "fill"
                          << "fillMs" << int(eSafeLevelHigh);
}

// Closes the window in the middle of a stage, answers the question with OK and then compares the
// job log before and after. The window object outlives the close, so the run behind it can still
// be watched.
void TestEraseAll::exit_duringRunSaysItWillNotFinishAndStopsIt()
{
    QFETCH(QString, stage);
    QFETCH(QString, timing);
    QFETCH(int, level);
    constexpr int kStageMs = 1500;
    CSimDeviceControl::SetTimeScale(1);
    // The row's name becomes part of the file name, with blanks replaced: EXIT-before-the-wipe.
    QVERIFY(Plug("EXIT-" + QString(QTest::currentDataTag()).replace(' ', '-'), QJsonObject(),
                 QJsonObject{{timing, kStageMs}}));
    if (stage.isEmpty()) {
        OpenConfirmPage();
    } else {
        StartWipe(level);
        if (stage == "restart") {
            // The device is away after its restore; the fill would follow its return.
            QVERIFY(WaitForPage(Stack(), ePageEraseAllRestart));
            QVERIFY(MainView::m_bIsRestarting);
        } else {
            QVERIFY(WaitUntil([&stage]() { return SimJobLog::JobsNamed(stage) == 1; }, kFlowTimeoutMs));
        }
        if (stage == "fill") {
            QVERIFY(WaitForPage(Stack(), ePageEraseAllFill));
        }
    }
    // Marks the place in the log where the exit happens; whatever stands behind it started
    // afterwards.
    const int nJobsAtExit = SimJobLog::JobOrder().size();
    MainView* pWindow = m_fixture.Window();
    // The window comes back for the next case, however this one ends.
    const std::unique_ptr<MainView, void (*)(MainView*)> showAgain(pWindow, [](MainView* p) { p->show(); });
    const int nBoxesBefore = m_pAnswerer->Boxes().size();
    // Emptied here so that the size of 1 checked below covers only what the exit itself opens.
    m_fixture.Launcher().m_vOpened.clear();
    m_pAnswerer->ClickButton(eMsgBoxOk);
    // close() returns after the question has been answered; true means that the window accepted
    // the exit.
    QVERIFY(pWindow->close());
    QString strQuestion = "Are you sure you want to exit the program?";
    if (!stage.isEmpty()) {
        strQuestion += " The erasing in progress will be stopped and will not finish.";
    }
    QCOMPARE(m_pAnswerer->Boxes().at(nBoxesBefore).strText, strQuestion);
    QCOMPARE(m_fixture.Launcher().m_vOpened.size(), size_t(1));

    // The run goes no further: none of its steps, restores or fills starts after the exit, also once
    // the job that was running has been told to stop (or the device is back from its restart) and
    // the worker has passed what was queued.
    if (stage == "restart") {
        QVERIFY(
            WaitUntil([nJobsAtExit]() { return SimJobLog::JobOrder().mid(nJobsAtExit).contains("connect"); },
                      kFlowTimeoutMs));
    } else if (!stage.isEmpty()) {
        const std::string strStage = stage.toStdString();
        QVERIFY(WaitUntil(
            [&strStage]() {
                const std::vector<int> answers = SimDeviceFixture::AnswersOf(strStage);
                return std::find(answers.begin(), answers.end(), -1) != answers.end();
            },
            kFlowTimeoutMs));
    }
    QVERIFY(WaitForPostedEvents());
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    const QStringList later = SimJobLog::JobOrder().mid(nJobsAtExit);
    for (const QString& strJob : later) {
        // Other jobs may follow, such as the connect after the restart, so only the steps of a
        // wipe are ruled out. The prefix covers erase1 to erase4.
        QVERIFY2(!strJob.startsWith("erase") && strJob != "restore" && strJob != "fill" && strJob != "backup",
                 qPrintable(later.join(' ')));
    }
    if (stage == "fill") {
        QCOMPARE(CurrentPage(), int(ePageEraseAllFillStopped));
    }
}

void TestEraseAll::stop_confirmedAfterRunEndedChangesNothing_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("stopPage"); // the page whose Stop is clicked
    QTest::addColumn<QString>("slowJob");
    // The slow job keeps the page with the Stop button on screen for half a second, long enough to
    // click it, yet lets the wipe end while the question is open.
    QTest::newRow("erase") << int(eSafeLevelLow) << int(ePageEraseAllBackup) << "backupMs";
    QTest::newRow("fill") << int(eSafeLevelMedium) << int(ePageEraseAllFill) << "fillMs";
}

// The question is modal, but the wipe goes on beneath it. An OK given after the end must have no
// effect: no cancelling text, no stopped page and no locked tabs.
void TestEraseAll::stop_confirmedAfterRunEndedChangesNothing()
{
    QFETCH(int, level);
    QFETCH(int, stopPage);
    QFETCH(QString, slowJob);
    CSimDeviceControl::SetTimeScale(1);
    QVERIFY(Plug("STOP-LATE", QJsonObject(), QJsonObject{{slowJob, 500}}));
    StartWipe(level);
    QVERIFY(WaitForPage(Stack(), stopPage));
    // The Stop question stays open until the run has ended, then gets its OK.
    m_fixture.DropAnswerer();
    m_pAnswerer = nullptr;
    bool bEndedFirst = false;
    QTimer late;
    // Runs inside the event loop of the open box, every 10 ms, until the box is visible and the
    // finished page lies behind it. The Stop click below is blocked until this handler has pressed
    // OK.
    connect(&late, &QTimer::timeout, this, [this, &bEndedFirst, &late]() {
        auto* pBox = qobject_cast<BRMessageBox*>(QApplication::activeModalWidget());
        if (pBox && pBox->isVisible() && CurrentPage() == ePageEraseAllFinished) {
            late.stop();
            bEndedFirst = ModalAnswerer::Click(pBox, eMsgBoxOk);
        }
    });
    late.start(10);
    PageRecorder pages(Stack());
    On<QPushButton>(stopPage, "pushButton_stop")->click();
    // Set only if the OK was pressed with the finished page already showing, so the test has
    // really produced the late answer.
    QVERIFY(bEndedFirst);
    QVERIFY(On<QLabel>(ePageEraseAllBackup, "labelInfo_2")->text() != "Cancelling, please wait a moment ...");
    QVERIFY(WaitOutScreenTimer(EraseAllDataProcessView::kStopSequenceMs));
    QCOMPARE(CurrentPage(), int(ePageEraseAllFinished));
    QCOMPARE(pages.Pages().last(), int(ePageEraseAllFinished));
    QVERIFY(AllTabsEnabled());
}

// A file that cannot be opened, or one without a data object, gives false just like an emptied
// device. A test that takes false as proof of the wipe should first have seen true, as
// stop_endsTheWipeWhereItIs does.
bool TestEraseAll::SavedHasRecords() const
{
    QFile saved(m_strProfilePath);
    if (!saved.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QJsonObject data = QJsonDocument::fromJson(saved.readAll()).object().value("data").toObject();
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (!it.value().toArray().isEmpty()) {
            return true;
        }
    }
    return false;
}

// The first six rows come from the step list: index 2 is erase2 and gives ran = 3. The row
// answered as the restore ends also has ran = 6, but its Stop comes after the restore has
// succeeded, so it ends on the page for a stopped fill.
void TestEraseAll::stop_endsTheWipeWhereItIs_data()
{
    QTest::addColumn<int>("ran");        // jobs of the wipe that start, the running one last
    QTest::addColumn<bool>("restarted"); // the Stop is answered once the restore has ended
    QTest::addColumn<int>("stopPage");   // the page whose Stop is clicked
    QTest::addColumn<int>("endPage");
    const char* const steps[] = {"backup", "erase1", "erase2", "erase3", "erase4", "restore"};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("during %s", steps[i])
            << i + 1 << false << int(ePageEraseAllBackup) << int(ePageEraseAllBackupStopped);
    }
    QTest::newRow("answered as the restore ends")
        << 6 << true << int(ePageEraseAllBackup) << int(ePageEraseAllFillStopped);
    QTest::newRow("during the first fill pass")
        << 7 << false << int(ePageEraseAllFill) << int(ePageEraseAllFillStopped);
    QTest::newRow("during the second fill pass")
        << 8 << false << int(ePageEraseAllFill) << int(ePageEraseAllFillStopped);
}

// Puts the Stop at an exact place in the wipe. A hold keeps the row's job at its start, the
// question is answered from inside its own event loop once that job has started, and only then is
// the job let go. What ran, what the device still holds and what the page shows must agree.
void TestEraseAll::stop_endsTheWipeWhereItIs()
{
    QFETCH(int, ran);
    QFETCH(bool, restarted);
    QFETCH(int, stopPage);
    QFETCH(int, endPage);
    const QStringList wipe{"backup", "erase1", "erase2", "erase3", "erase4", "restore", "fill", "fill"};
    // With ran = 3 this is backup, erase1, erase2, and erase2 is the job to be held and stopped.
    const QStringList expected = wipe.mid(0, ran);
    const QString strRunning = expected.last();
    // The running job waits at its start until the Stop is answered, so the Stop comes before its
    // first step however slowly the threads run; the restore that ends first is not held.
    ScopedJobHold hold(restarted ? QString() : strRunning);
    CSimDeviceControl::SetTimeScale(1);
    QVERIFY(Plug("STOP-STAGE", QJsonObject(),
                 QJsonObject{{"backupMs", 800},
                             {"eraseStepMs", 800},
                             {"restoreMs", 1000},
                             {"fillMs", 1000},
                             {"restartLeaveMs", 600},
                             {"restartAwayMs", 200}}));
    // Shows that there is something to lose; only then does the later check for an emptied profile
    // say anything.
    QVERIFY(SavedHasRecords());
    // Leaves out the jobs of plugging in, as the list of started jobs is compared in full at the
    // end.
    CSimDeviceControl::ClearJobLog();
    StartWipe(eSafeLevelHigh);
    // The question stays open until the row's job runs (and, for one row, the restore has ended).
    m_pAnswerer->Run([&](QWidget* pBox) {
        // True only for ran = 8, where "fill" is in the list twice. The hold has caught the first
        // pass, which must be let through so that the second one can be held.
        if (!restarted && expected.count(strRunning) > 1) {
            // The second fill pass: the first goes on once it has started.
            QVERIFY(
                WaitUntil([&]() { return SimJobLog::JobsStarted().count(strRunning) == 1; }, kFlowTimeoutMs));
            hold.PassHeldJobs();
        }
        QVERIFY(
            WaitUntil([&]() { return SimJobLog::JobsStartedBesidesConnects() == expected; }, kFlowTimeoutMs));
        if (restarted) {
            // The restore's start alone is not enough here: its success must have reached the
            // window before the question is answered.
            QVERIFY(WaitUntil([this]() { return CurrentPage() == ePageEraseAllRestart; }, kFlowTimeoutMs));
        }
        ModalAnswerer::Click(pBox, eMsgBoxOk);
    });
    if (stopPage == ePageEraseAllFill) {
        QVERIFY(WaitForPage(Stack(), ePageEraseAllFill));
    }
    // Counted before the click, so that a connect caused by a restart stands out from those
    // already in the log.
    const int nConnects = SimJobLog::JobsNamed("connect");
    On<QPushButton>(stopPage, "pushButton_stop")->click();
    // The click has returned, so the Stop has been answered and the held job meets it at its first
    // report.
    hold.Release();
    QVERIFY(WaitForPage(Stack(), endPage));
    QCOMPARE(On<QLabel>(endPage, "label_title")->text(), QString("Operation stopped by user"));
    if (restarted) {
        // The device restarts and comes back; the wipe does not go on to the fill.
        QVERIFY(WaitUntil([&]() { return SimJobLog::JobsNamed("connect") > nConnects; }, kFlowTimeoutMs));
        QVERIFY(WaitUntil([]() { return !MainView::m_bRestartOfStoppedRun; }, kFlowTimeoutMs));
    } else {
        // The running job asks before its next step and is told to stop.
        const std::string strJob = strRunning.toStdString();
        QVERIFY(WaitUntil(
            [&strJob]() {
                const std::vector<int> answers = SimDeviceFixture::AnswersOf(strJob);
                return std::find(answers.begin(), answers.end(), -1) != answers.end();
            },
            kFlowTimeoutMs));
    }
    // The stop's own timers have had their turn and the worker has passed every job the wipe had
    // queued (its measure adds the last job below).
    QVERIFY(WaitOutScreenTimer(EraseAllDataProcessView::kStopSequenceMs));
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(CurrentPage(), endPage);
    QVERIFY(AllTabsEnabled());
    // No job after the running one started, and the device lost its data only once the last
    // erase step had ended.
    QCOMPARE(SimJobLog::JobsStartedBesidesConnects(), expected + QStringList("apps.scan"));
    // Tells the two rows with ran = 6 apart. In this one the restore was stopped at a progress
    // report and must not have reported success.
    if (ran == 6 && !restarted) {
        // The restore was told to stop before it restarted the device.
        QVERIFY(SimJobLog::AnswersTo("restore", eNotifyRestoreProgress).contains(eStateStop));
        QVERIFY(SimJobLog::AnswersTo("restore", eNotifyRestoreSuccess).isEmpty());
    }
    QCOMPARE(SimJobLog::JobsNamed("connect"), nConnects + (restarted ? 1 : 0));
    // A Stop during erase4 (ran = 5) still leaves the records in place; from the restore on (ran =
    // 6) they are gone.
    QCOMPARE(SavedHasRecords(), ran <= 5);
    // The marks follow what the device holds: once its data is gone only the filling is undone.
    const bool bErased = !SavedHasRecords();
    QVERIFY(ShowsSkinPicture(On<QLabel>(endPage, "label_image1"),
                             bErased ? "data_deletion_success.png" : "data_deletion_failed.png"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(endPage, "label_image2"), "data_erasure_failed.png"));
    QCOMPARE(!On<QLabel>(endPage, "label_5")->isHidden(), !bErased);
    QVERIFY(!On<QLabel>(endPage, "label_warnning3")->isHidden());
}

// Puts the restart page through its states without a wipe: page, flag and timer are set by hand.
// The warning must come once while the page shows, and leaving the page must clear both the timer
// and the flag.
void TestEraseAll::restartPage_timeoutWarnsOnceWhileShown()
{
    QVERIFY(Plug("RESTART-PAGE"));
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    BREraseAllDataModel* pModule = BREraseAllDataModel::GetInstance();
    QTimer* pTimer = Page(ePageEraseAllRestart)->findChild<QTimer*>("restartTimer");
    pModule->SetSwitchPage(ePageEraseAllRestart);
    m_fixture.Window()->SetRestrartingFlag(true);
    pModule->m_pRestartView->SetRestartTimerStart();
    // The scale of 0.01 turns 300000 ms into 3000 ms, so the waits below allow for the whole
    // interval on top of the usual time limit.
    QCOMPARE(pTimer->interval(), ScreenTimeScale::Ms(300000));
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QTRY_COMPARE_WITH_TIMEOUT(m_pAnswerer->Boxes().size(), 1, pTimer->interval() + kFlowTimeoutMs);
    QCOMPARE(m_pAnswerer->Boxes().first().strTitle, QString("Warning"));
    QCOMPARE(
        m_pAnswerer->Boxes().first().strText,
        QString(
            "Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and "
            "click \"OK\" to continue."));
    QTRY_VERIFY_WITH_TIMEOUT(!pTimer->isActive(), kFlowTimeoutMs);
    // The warning leaves the user on the restart page; its OK does not end the wait for the
    // device.
    QCOMPARE(CurrentPage(), int(ePageEraseAllRestart));
    // Leaving the page stops the time-out and ends the expected restart.
    pModule->m_pRestartView->SetRestartTimerStart();
    pModule->SetSwitchPage(ePageEraseAllStart);
    QVERIFY(!pTimer->isActive());
    QVERIFY(!MainView::m_bIsRestarting);
    // A time-out while the page is not shown warns nobody.
    pModule->m_pRestartView->SetRestartTimerStart();
    QTRY_VERIFY_WITH_TIMEOUT(!pTimer->isActive(), pTimer->interval() + kFlowTimeoutMs);
    // Still the one box from the first time-out, although the timer has run out again.
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
}

void TestEraseAll::startTab_refusesUnactivatedDevice()
{
    QVERIFY(Plug("UNACTIVATED"));
    // The state is changed on the device after it has connected, so the controller has to read the
    // details again before the start page can know of it.
    CSimDeviceControl::SetState(m_fixture.Device(), "activated=false");
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    m_pAnswerer->ClickButton(eMsgBoxOk);
    On<QPushButton>(ePageEraseAllStart, "pushButton_scan")->click();
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strTitle, QString("note"));
    QCOMPARE(m_pAnswerer->Boxes().first().strText,
             QString("Please set up and activate your device first before you use any other function."));
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
}

void TestEraseAll::startTab_findMyiPhoneOnShowsTipAndStays()
{
    // Both obstacles are set at once to show their order: the tip comes first, and the password
    // dialog does not open after it.
    QVERIFY(Plug("FINDMY", QJsonObject{{"findMyOn", true}, {"backupEncrypted", true}}));
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    QString strTip;
    m_pAnswerer->Run([&strTip](QWidget* pDialog) {
        // Read while the dialog is open, since it need not exist any more after the click has
        // returned.
        strTip = pDialog->findChild<QLabel*>("label_text")->text();
        ModalAnswerer::CloseWithTitleBar(pDialog);
    });
    On<QPushButton>(ePageEraseAllStart, "pushButton_scan")->click();
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strClass, QString("EraseTipDialog"));
    QCOMPARE(m_pAnswerer->Boxes().first().strTitle, QString("Information"));
    QCOMPARE(strTip, QString("Please disable \"Find My iPhone\" on your device before you continue."));
    // The password is not asked for: the click ends at the tip.
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
}

// The scan click waits inside the password dialog, and the window may change modules in the
// meantime. When the dialog ends, the click must notice this and not open the confirmation page of
// a module the user is no longer in.
void TestEraseAll::startTab_moduleChangedDuringPasswordHandsNothingOver()
{
    QVERIFY(Plug("PASSWORD-AWAY", QJsonObject{{"backupEncrypted", true}, {"backupPassword", "s3cret-pw"}}));
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    m_pAnswerer->Run([this](QWidget* pDialog) {
        // Another module becomes current while the dialog is open, as a device event can make it.
        QVERIFY(QMetaObject::invokeMethod(m_fixture.Window(), "SwitchModel", Qt::DirectConnection,
                                          Q_ARG(int, eOneKeyClearModel)));
        QTest::keyClicks(pDialog->findChild<QLineEdit*>("lineEdit"), "s3cret-pw");
        pDialog->findChild<QPushButton*>("pushButton")->click();
    });
    PageRecorder pages(Stack());
    On<QPushButton>(ePageEraseAllStart, "pushButton_scan")->click();
    QCOMPARE(m_pAnswerer->PendingAnswers(), 0);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QVERIFY(!pages.Saw(ePageEraseAllConfirm));
    QCOMPARE(CurrentPage(), int(ePageEraseAllStart));
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eOneKeyClearModel));
    // The password was handed over; only the hand-over to the next page was left out.
    QVERIFY(!CController::GetInstance()->TestDevBackupEncryptionState());
}

void TestEraseAll::startTab_passwordLoop_data()
{
    QTest::addColumn<QStringList>("tries"); // typed passwords; "" closes the dialog
    QTest::addColumn<int>("page");
    QTest::newRow("right") << QStringList{"s3cret-pw"} << int(ePageEraseAllConfirm);
    QTest::newRow("wrong then right") << QStringList{"guess-one", "s3cret-pw"} << int(ePageEraseAllConfirm);
    QTest::newRow("closed") << QStringList{QString()} << int(ePageEraseAllStart);
    QTest::newRow("wrong then closed") << QStringList{"guess-two", QString()} << int(ePageEraseAllStart);
}

namespace
{
// Global because a Qt message handler is a plain function and cannot carry a pointer to the
// running test.
QStringList g_obLLog;
void Capture(QtMsgType, const QMessageLogContext&, const QString& strMessage)
{
    g_obLLog.append(strMessage);
}
} // namespace

// Answers the password dialog once per entry of tries, all within a single scan click, and
// collects the log output of that click. Besides the page reached, it checks that no typed
// password shows up in the log or is left in the field.
void TestEraseAll::startTab_passwordLoop()
{
    QFETCH(QStringList, tries);
    QFETCH(int, page);
    QVERIFY(Plug("PASSWORD", QJsonObject{{"backupEncrypted", true}, {"backupPassword", "s3cret-pw"}}));
    QVERIFY(m_fixture.SwitchToModule(eEraseAllDataModel));
    QStringList obLShownFields;
    for (const QString& strTry : tries) {
        // The word is captured by value because the handler runs later, during the scan click,
        // when this loop is over. The list outlives the click and can be captured by reference.
        m_pAnswerer->Run([strTry, &obLShownFields](QWidget* pDialog) {
            auto* pEdit = pDialog->findChild<QLineEdit*>("lineEdit");
            // Taken before typing, so it shows whether a wrong password was left in the field when
            // the dialog asks again.
            obLShownFields.append(pEdit->text());
            if (strTry.isEmpty()) {
                ModalAnswerer::CloseWithTitleBar(pDialog);
                return;
            }
            QTest::keyClicks(pEdit, strTry);
            QCOMPARE(pEdit->echoMode(), QLineEdit::Password);
            pDialog->findChild<QPushButton*>("pushButton")->click();
        });
        if (strTry != "s3cret-pw" && !strTry.isEmpty()) {
            // A wrong password opens a box of its own between two dialogs. Its OK must be queued
            // at exactly this place, as the answers are used in order: dialog, box, dialog.
            m_pAnswerer->ClickButton(eMsgBoxOk);
        }
    }
    g_obLLog.clear();
    // Installed for the click alone and taken back before the checks, so that their own output
    // does not end up in the captured list.
    QtMessageHandler previous = qInstallMessageHandler(Capture);
    On<QPushButton>(ePageEraseAllStart, "pushButton_scan")->click();
    qInstallMessageHandler(previous);

    QCOMPARE(m_pAnswerer->PendingAnswers(), 0);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    int nWrongBoxes = 0;
    for (const ModalAnswerer::Box& box : m_pAnswerer->Boxes()) {
        nWrongBoxes += box.strText == "Password is not correct!";
    }
    const int nWrongTries =
        static_cast<int>(std::count_if(tries.begin(), tries.end(), [](const QString& strTry) {
            return !strTry.isEmpty() && strTry != "s3cret-pw";
        }));
    QCOMPARE(nWrongBoxes, nWrongTries);
    // Expects one empty field per try; for "wrong then right" that is two empty strings.
    QCOMPARE(obLShownFields, QStringList(QVector<QString>(tries.size(), QString()).toList()));
    QCOMPARE(CurrentPage(), page);
    QCOMPARE(SimJobLog::JobsNamed("backup"), 0);
    for (const QString& strLine : g_obLLog) {
        for (const QString& strTry : tries) {
            // Empty tries are skipped because any line contains the empty string.
            QVERIFY2(strTry.isEmpty() || !strLine.contains(strTry), qPrintable(strLine));
        }
    }
    // With nothing captured the search above would pass without having looked at a single line.
    QVERIFY(!g_obLLog.isEmpty());
    if (page == ePageEraseAllConfirm) {
        // The handed-over password opened the backup: the device no longer reports it encrypted.
        QVERIFY(!CController::GetInstance()->TestDevBackupEncryptionState());
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included here, after the class.
QTEST_MAIN(TestEraseAll)
#include "tst_eraseall.moc"
