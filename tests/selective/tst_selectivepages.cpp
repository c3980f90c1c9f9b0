// The selective erase's flow pages: erasing, restart, fill, stop and failures on a stand-alone module.
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "BRCustomNOButton.h"
#include "BREraseDeletedFilesModel.h"
#include "BRMessageBox.h"
#include "BRModel.h"
#include "BRTabControlWidget.h"
#include "CScanResultKind.h"
#include "CSimDeviceControl.h"
#include "Controller.h"
#include "DemoDeviceProfile.h"
#include "DeviceRestartView.h"
#include "EraseConfirmDriver.h"
#include "ErasePageIndex.h"
#include "FillNoticeRecorder.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "PageRecorder.h"
#include "ScreenTimeScale.h"
#include "SimJobLog.h"
#include "SelectiveErasePages.h"
#include "TaskCallback.h"

namespace
{

// BuildModule hands these texts to the analyze page and to the flow pages alike, then checks that
// the confirmation page's label reads "Erase Deleted Files" exactly, without the trailing space
// that the second text carries.
const SelectiveErasePages::ModuleTexts kTexts = {"BREraseDeletedFilesModel", "Erase Deleted Files ", "",
                                                 "Erase Deleted Files", "erase_deleted_files_icon.png"};

} // namespace

// The shared pages of the deleted-files module, built as that module builds them around its own
// start and scan result pages, driven while the main window shows that module.
class TestSelectivePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void erase_postsRestoreOnceAndShowsItsFailure();
    void stopOnErasingPage_endsTheRunAndASecondRunPostsItsOwnRestore();
    void fill_twoPassesShowHalvesThenFinish();
    void erasingPage_awaitsExactlyTheKindsItsModuleErases_data();
    void erasingPage_awaitsExactlyTheKindsItsModuleErases();

private:
    IBaseDevice* Plug(const QJsonObject& state, const QJsonObject& timing, const QJsonArray& faults);
    void BuildModule();
    // Reads m_pModule, so this and the helpers built on it work only between BuildModule and
    // cleanup.
    QStackedWidget* Stack() const { return m_pModule->m_pStackedWidget; }
    int CurrentPage() const { return Stack()->currentIndex(); }
    EraseConfirmDriver ConfirmPage() const
    {
        return EraseConfirmDriver(Stack()->widget(ePageEraseConfirm), m_pAnswerer);
    }
    // Looks a control up by type and object name on one page of the stack. findChild returns null
    // when nothing matches and the callers use the result at once, so name, type and page index
    // must fit the real page.
    template <class T> T* On(int nPage, const char* pName) const
    {
        return Stack()->widget(nPage)->findChild<T*>(pName);
    }
    // Confirms the erase of the given kinds on page 3 as the user does.
    void ConfirmErase(const QStringList& kinds);

    MainWindowFixture m_fixture;
    QTemporaryDir m_scratch;
    ModalAnswerer* m_pAnswerer = nullptr;
    BRModel* m_pModule = nullptr;
    // Filled when AddFlowPages returns. The posting callback reads it through this, and so finds
    // the finished value when the user confirms later.
    SelectiveErasePages::FlowPages m_pages;
    QStringList m_obLChosen; // the kinds the posting erases
};

void TestSelectivePages::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    QVERIFY(m_fixture.SetUp());
    ScreenTimeScale::SetForTests(0.01);
}

void TestSelectivePages::init()
{
    m_pAnswerer = m_fixture.BeginTest(1);
    MainView::s_iSetLevel = 1;
}

// QtTest runs this after a failed test too. The pointer is set to null because the last test
// builds no module, and deleting null does nothing, whereas a stale pointer would be deleted
// twice. The module goes before the fixture ends the test.
void TestSelectivePages::cleanup()
{
    delete m_pModule;
    m_pModule = nullptr;
    m_pAnswerer = nullptr;
    QVERIFY(m_fixture.EndTest());
}

void TestSelectivePages::cleanupTestCase()
{
    m_fixture.TearDown();
}

// Builds the simulated device from one fixed profile plus the state, timings and faults a test
// passes in. A test names only the timings it depends on, such as privateEraseMs 400 or fillMs
// 200. The profile file is named after the running test function, so the tests don't share one.
IBaseDevice* TestSelectivePages::Plug(const QJsonObject& state, const QJsonObject& timing,
                                      const QJsonArray& faults)
{
    const QJsonObject profile =
        WithFlow(DeviceProfileObject("PAGES-A", "Pages"), state,
                 {"connectMs", "backupMs", "restoreMs", "fillMs", "restartLeaveMs", "restartAwayMs",
                  "unlockAfterRestartMs", "privateEraseMs", "privateLoadMs"},
                 timing, faults);
    return m_fixture.PlugProfileFileAndConnect(
        profile, m_scratch.filePath(QString("%1.json").arg(QTest::currentTestFunction())));
}

// Puts the pages in by position: blank widgets stand in for pages 0 and 2, which the module would
// supply itself, and the shared pages fill the rest up to ten. The order of the calls matters
// because the tests address pages by index.
void TestSelectivePages::BuildModule()
{
    QVERIFY(m_fixture.SwitchToModule(eEraseDeletedDataModel));
    m_pModule = new BRModel;
    m_pModule->AddWidget(0, new QWidget);
    SelectiveErasePages::AddAnalyzePage(m_pModule, eEraseDeletedDataModel, kTexts);
    m_pModule->AddWidget(2, new QWidget);
    // The callback plays the module's part when the user confirms: it posts one erase per chosen
    // kind, marks that kind in the map and then gives the map to the erasing page. With Note and
    // Message chosen, two tasks are posted and the map holds two keys. A kind other than Note is
    // posted as messages.
    m_pages = SelectiveErasePages::AddFlowPages(
        m_pModule, eEraseDeletedDataModel, kTexts, [this](QMap<QString, bool>& kinds) {
            for (const QString& strKind : m_obLChosen) {
                if (strKind == "Note") {
                    CController::GetInstance()->PostEraseNoteDataTask(eEraseDeletedRecords, {});
                } else {
                    CController::GetInstance()->PostEraseSMSDataTask(eEraseDeletedRecords, {});
                }
                kinds.insert(strKind, true);
            }
            m_pages.pErasingView->ResetData(&kinds);
        });
    QCOMPARE(m_pModule->m_pStackedWidget->count(), 10);
    QCOMPARE(On<QLabel>(ePageEraseConfirm, "label_erase_decription")->text(), QString("Erase Deleted Files"));
    m_pModule->SwitchPage(ePageEraseStart);
}

void TestSelectivePages::ConfirmErase(const QStringList& kinds)
{
    // Must be set before Erase, because the posting callback reads the list while the confirmation
    // is handled.
    m_obLChosen = kinds;
    m_pModule->SwitchPage(ePageEraseConfirm);
    ConfirmPage().Erase();
    // One fill pass is what the confirmation page holds unless a test changes it.
    QCOMPARE(m_pages.pEraseSafeConfirm->m_nFillPassCount, 1);
    QCOMPARE(CurrentPage(), int(ePageEraseErasing));
}

void TestSelectivePages::erase_postsRestoreOnceAndShowsItsFailure()
{
    // Every erase reports three times; the restore is posted once and fails with -35.
    const QJsonArray faults{
        QJsonObject{{"job", "restore"}, {"action", "fail"}, {"code", -35}, {"atPercent", 0}}};
    QVERIFY(Plug(QJsonObject{{"eraseReports", 3}}, QJsonObject(), faults));
    BuildModule();
    ConfirmErase({"Note", "Message"});
    // The answer is arranged before the failure box opens, since the box appears while WaitForPage
    // is still waiting.
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QVERIFY(WaitForPage(Stack(), ePageEraseFailed));
    // Gives late reports time to arrive after the failure page shows; a second restore posted by
    // one of them would then be counted below.
    QTest::qWait(100);
    // Three reports come from a single erase job, so the job counts stay at one even though the
    // reports are repeated.
    QCOMPARE(SimJobLog::JobsCreated("notes:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("messages:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().last();
    QCOMPARE(box.strTitle, QString("Data Erasing Failed"));
    QCOMPARE(box.strText,
             QString("Vorel Pro could not erase your device because it's locked with a passcode. You must "
                     "enter your passcode on the device before it can be erased. (Error code: -35)"));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(m_fixture.TabEnabled(0));
}

void TestSelectivePages::stopOnErasingPage_endsTheRunAndASecondRunPostsItsOwnRestore()
{
    const QJsonArray faults{
        QJsonObject{{"job", "restore"}, {"action", "fail"}, {"code", -35}, {"atPercent", 0}}};
    // The erase is given 400 ms so that it is still running when the stop button is clicked.
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"privateEraseMs", 400}}, faults));
    BuildModule();
    ConfirmErase({"Note"});
    // Arranged first because click() runs the button's handler before it returns, and the checks
    // right after it expect the question to be recorded and answered already.
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(ePageEraseErasing, "pushButton_2")->click();
    QCOMPARE(m_pAnswerer->Boxes().last().strText,
             QString("It may damage your data or device if you stop. Are you sure you want to stop now?"));
    QCOMPARE(CurrentPage(), int(ePageEraseStopped));
    QVERIFY(m_fixture.TabEnabled(0));
    // Whatever the stopped erase still reports, that run posts no restore.
    QTest::qWait(800);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 0);
    QCOMPARE(CurrentPage(), int(ePageEraseStopped));
    On<QPushButton>(ePageEraseStopped, "pushButton")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseStart));

    // A second run with another selection reaches the restart page with its own restore.
    PageRecorder pages(Stack());
    ConfirmErase({"Message"});
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QVERIFY(WaitForPage(Stack(), ePageEraseFailed));
    QVERIFY(pages.Saw(ePageEraseRestart));
    QCOMPARE(SimJobLog::JobsCreated("messages:Erase"), 1);
    // The log covers both runs: it stood at 0 after the stopped one, so this single restore
    // belongs to the second.
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
}

void TestSelectivePages::fill_twoPassesShowHalvesThenFinish()
{
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"fillMs", 200}}, QJsonArray()));
    BuildModule();
    // The page reads the pass count from its module's confirmation page.
    BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount = 2;
    auto* pLabel = On<QWidget>(ePageEraseFill, "widgetBackground")->findChild<QLabel*>("label");
    FillNoticeRecorder fills(Stack(), [pLabel]() { return pLabel->text(); });
    m_pModule->SwitchPage(ePageEraseFill);
    QCOMPARE(pLabel->text(), QString("0 %"));
    CController::GetInstance()->PostFillDataTask();
    QVERIFY(WaitForPage(Stack(), ePageEraseFinished));
    QVERIFY(fills.WaitForNoticeOnPage(ePageEraseFinished));
    // The test posts the fill once; the second job is started by the program when the first pass
    // ends.
    QCOMPARE(SimJobLog::JobsCreated("fill"), 2);
    int nPassesDone = 0;
    for (const FillNoticeRecorder::Notice& shown : fills.Notices()) {
        // A notice of this type closes a pass and carries no percentage to compare, so it only
        // moves the expected range from the first half to the second.
        if (shown.nType == 14) {
            ++nPassesDone;
            continue;
        }
        // A pass covers half the scale. At 60 the first pass shows 30% and the second 80%; at 100
        // the second would give 100, which the limit turns into 99%.
        const int nExpected = qMin(99, nPassesDone == 0 ? shown.nParam / 2 : shown.nParam / 2 + 50);
        QCOMPARE(shown.strShown, QString("%1%").arg(nExpected));
    }
    QCOMPARE(nPassesDone, 2);
    QCOMPARE(pLabel->text(), QString("99%"));
    QCOMPARE(On<QLabel>(ePageEraseFinished, "label_row1")->text(),
             QString("Selected files have been erased thoroughly."));
}

void TestSelectivePages::erasingPage_awaitsExactlyTheKindsItsModuleErases_data()
{
    QTest::addColumn<int>("module");
    QTest::newRow("deleted files") << int(eEraseDeletedDataModel);
    QTest::newRow("private data") << int(eErasePrivateDataModel);
}

void TestSelectivePages::erasingPage_awaitsExactlyTheKindsItsModuleErases()
{
    QFETCH(int, module);
    // No device: the restore each finished run posts reaches nothing.
    QVERIFY(m_fixture.SwitchToModule(module));
    DeviceRestartView page(ModelIndex(module), eEraseStage);
    QSignalSpy finished(&page, &DeviceRestartView::signEraseFinished);
    const QList<const CScanResultKind*> erased = CScanResultKind::ErasesOf(ModelIndex(module));
    // Without kinds the loops below would check nothing and the test would still pass.
    QVERIFY(!erased.isEmpty());
    QMap<QString, bool> kinds;
    for (const CScanResultKind* pKind : erased) {
        kinds.insert(pKind->erase.pKey, true);
    }
    // Every kind the module posts in turn reports last: the erasing ends then, and only then.
    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    for (const CScanResultKind* pLast : erased) {
        // Starts the wait afresh on the same page, so one page object serves a round for each
        // kind.
        page.ResetData(&kinds);
        for (const CScanResultKind* pKind : erased) {
            if (pKind != pLast) {
                // done points to a signal of the callback object, so this emits the report of that
                // kind directly, without a task or a device behind it.
                emit(pCallback->*pKind->erase.done)();
            }
        }
        // With one kind still missing, the page must not have ended; the key in the message tells
        // which kind was held back.
        QVERIFY2(finished.isEmpty(), pLast->erase.pKey);
        emit(pCallback->*pLast->erase.done)();
        QCOMPARE(finished.count(), 1);
        // Emptied so that the next round counts from zero.
        finished.clear();
    }
}

QTEST_MAIN(TestSelectivePages)
#include "tst_selectivepages.moc"
