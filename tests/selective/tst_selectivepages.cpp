// The selective erase's flow pages: erasing, restart, fill, stop and failures on a stand-alone module.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "BRCustomNOButton.h"
#include "BREraseDeletedFilesModel.h"
#include "BRMessageBox.h"
#include "BRModel.h"
#include "BRTabControlWidget.h"
#include "CSimDeviceControl.h"
#include "Controller.h"
#include "DemoDeviceProfile.h"
#include "DeviceRestartView.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ScreenTimeScale.h"
#include "SimJobLog.h"
#include "SelectiveErasePages.h"
#include "TaskCallback.h"
#include "WaitUntil.h"

namespace
{

constexpr int kFlowTimeoutMs = 20000;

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

private:
    IBaseDevice* Plug(const QJsonObject& state, const QJsonObject& timing, const QJsonArray& faults);
    void BuildModule();
    int CurrentPage() const { return m_pModule->m_pStackedWidget->currentIndex(); }
    template <class T> T* On(int nPage, const char* pName) const
    {
        return m_pModule->m_pStackedWidget->widget(nPage)->findChild<T*>(pName);
    }
    // Confirms the erase of the given kinds on page 3 as the user does.
    void ConfirmErase(const QStringList& kinds);

    MainWindowFixture m_fixture;
    QTemporaryDir m_scratch;
    ModalAnswerer* m_pAnswerer = nullptr;
    IBaseDevice* m_pDevice = nullptr;
    BRModel* m_pModule = nullptr;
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
    CSimDeviceControl::SetTimeScale(1);
    CSimDeviceControl::ClearJobLog();
    m_pAnswerer = new ModalAnswerer(this);
    MainView::s_iSetLevel = 1;
}

void TestSelectivePages::cleanup()
{
    delete m_pModule;
    m_pModule = nullptr;
    delete m_pAnswerer;
    m_pAnswerer = nullptr;
    if (m_pDevice && CSimDeviceControl::IsPlugged(m_pDevice)) {
        QVERIFY(m_fixture.Unplug(m_pDevice));
    }
    m_pDevice = nullptr;
    MainView::m_bIsRestarting = false;
}

void TestSelectivePages::cleanupTestCase()
{
    m_fixture.TearDown();
}

IBaseDevice* TestSelectivePages::Plug(const QJsonObject& state, const QJsonObject& timing,
                                      const QJsonArray& faults)
{
    QJsonObject profile = DeviceProfileObject("PAGES-A", "Pages");
    QJsonObject stateGroup = profile.value("state").toObject();
    for (auto it = state.begin(); it != state.end(); ++it) {
        stateGroup.insert(it.key(), it.value());
    }
    profile.insert("state", stateGroup);
    QJsonObject timingGroup;
    for (const char* pKey : {"connectMs", "backupMs", "restoreMs", "fillMs", "restartLeaveMs",
                             "restartAwayMs", "unlockAfterRestartMs", "privateEraseMs", "privateLoadMs"}) {
        timingGroup.insert(pKey, 0);
    }
    for (auto it = timing.begin(); it != timing.end(); ++it) {
        timingGroup.insert(it.key(), it.value());
    }
    profile.insert("timing", timingGroup);
    profile.insert("faults", faults);
    const QString strPath = m_scratch.filePath(QString("%1.json").arg(QTest::currentTestFunction()));
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return nullptr;
    }
    file.write(QJsonDocument(profile).toJson());
    file.close();
    m_pDevice = m_fixture.PlugFileAndConnect(strPath);
    return m_pDevice;
}

void TestSelectivePages::BuildModule()
{
    QVERIFY(m_fixture.SwitchToModule(eEraseDeletedDataModel));
    m_pModule = new BRModel;
    m_pModule->AddWidget(0, new QWidget);
    SelectiveErasePages::AddAnalyzePage(m_pModule, eEraseDeletedDataModel, kTexts);
    m_pModule->AddWidget(2, new QWidget);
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
    QCOMPARE(On<QLabel>(3, "label_erase_decription")->text(), QString("Erase Deleted Files"));
    m_pModule->SwitchPage(0);
}

void TestSelectivePages::ConfirmErase(const QStringList& kinds)
{
    m_obLChosen = kinds;
    m_pModule->SwitchPage(3);
    auto* pEdit = On<QLineEdit>(3, "lineEdit");
    pEdit->clear();
    QTest::keyClicks(pEdit, "delete");
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(3, "EraseNowBtn")->click();
    QCOMPARE(m_pages.pEraseSafeConfirm->m_nFillPassCount, 1);
    QCOMPARE(CurrentPage(), 4);
}

void TestSelectivePages::erase_postsRestoreOnceAndShowsItsFailure()
{
    // Every erase reports three times; the restore is posted once and fails with -35.
    const QJsonArray faults{
        QJsonObject{{"job", "restore"}, {"action", "fail"}, {"code", -35}, {"atPercent", 0}}};
    QVERIFY(Plug(QJsonObject{{"eraseReports", 3}}, QJsonObject(), faults));
    BuildModule();
    ConfirmErase({"Note", "Message"});
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QVERIFY(WaitUntil([this]() { return CurrentPage() == 8; }, kFlowTimeoutMs));
    QTest::qWait(100);
    QCOMPARE(SimJobLog::JobsCreated("notes:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("messages:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().last();
    QCOMPARE(box.strTitle, QString("Data Erasing Failed"));
    QCOMPARE(box.strText,
             QString("Vorel Pro could not erase your device because it's locked with a passcode. You must "
                     "enter your passcode on the device before it can be erased. (Error code: -35)"));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(m_fixture.Window()->GetTabControl()->GetTabBtnPointer(0)->isEnabled());
}

void TestSelectivePages::stopOnErasingPage_endsTheRunAndASecondRunPostsItsOwnRestore()
{
    const QJsonArray faults{
        QJsonObject{{"job", "restore"}, {"action", "fail"}, {"code", -35}, {"atPercent", 0}}};
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"privateEraseMs", 400}}, faults));
    BuildModule();
    ConfirmErase({"Note"});
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(4, "pushButton_2")->click();
    QCOMPARE(m_pAnswerer->Boxes().last().strText,
             QString("It may damage your data or device if you stop. Are you sure you want to stop now?"));
    QCOMPARE(CurrentPage(), 7);
    QVERIFY(m_fixture.Window()->GetTabControl()->GetTabBtnPointer(0)->isEnabled());
    // Whatever the stopped erase still reports, that run posts no restore.
    QTest::qWait(800);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 0);
    QCOMPARE(CurrentPage(), 7);
    On<QPushButton>(7, "pushButton")->click();
    QCOMPARE(CurrentPage(), 0);

    // A second run with another selection reaches the restart page with its own restore.
    QList<int> obLPages;
    QObject watcher;
    connect(m_pModule->m_pStackedWidget, &QStackedWidget::currentChanged, &watcher,
            [&obLPages](int nPage) { obLPages << nPage; });
    ConfirmErase({"Message"});
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QVERIFY(WaitUntil([this]() { return CurrentPage() == 8; }, kFlowTimeoutMs));
    QVERIFY(obLPages.contains(5));
    QCOMPARE(SimJobLog::JobsCreated("messages:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
}

void TestSelectivePages::fill_twoPassesShowHalvesThenFinish()
{
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"fillMs", 200}}, QJsonArray()));
    BuildModule();
    // The page reads the pass count from its module's confirmation page.
    BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount = 2;
    struct Shown
    {
        int nType;
        int nValue;
        QString strLabel;
    };
    QList<Shown> obLShown;
    QObject watcher;
    auto* pLabel = On<QWidget>(6, "widgetBackground")->findChild<QLabel*>("label");
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, &watcher,
            [&obLShown, pLabel](int nType, int nValue) {
                obLShown.append({nType, nValue, pLabel->text()});
            });
    m_pModule->SwitchPage(6);
    QCOMPARE(pLabel->text(), QString("0 %"));
    CController::GetInstance()->PostFillDataTask();
    QVERIFY(WaitUntil([this]() { return CurrentPage() == 9; }, kFlowTimeoutMs));
    QCOMPARE(SimJobLog::JobsCreated("fill"), 2);
    int nPassesDone = 0;
    for (const Shown& shown : obLShown) {
        if (shown.nType == 14) {
            ++nPassesDone;
            continue;
        }
        const int nExpected = qMin(99, nPassesDone == 0 ? shown.nValue / 2 : shown.nValue / 2 + 50);
        QCOMPARE(shown.strLabel, QString("%1%").arg(nExpected));
    }
    QCOMPARE(nPassesDone, 2);
    QCOMPARE(pLabel->text(), QString("99%"));
    QCOMPARE(On<QLabel>(9, "label_row1")->text(), QString("Selected files have been erased thoroughly."));
}

QTEST_MAIN(TestSelectivePages)
#include "tst_selectivepages.moc"
