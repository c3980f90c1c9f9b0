// The main window against the simulated device: device states, module switching, commands and exit.
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BREraseAllDataModel.h"
#include "BREraseDeletedFilesModel.h"
#include "BREraseFragmentDataModel.h"
#include "BRErasePrivateDataModel.h"
#include "EraseSafeConfirm.h"
#include "BRScanResultView.h"
#include "BRCustomNOButton.h"
#include "BRMessageBox.h"
#include "BRStyleMsgBox2Label.h"
#include "BRTabControlWidget.h"
#include "CReviewManager.h"
#include "DeviceRestartView.h"
#include "CSimDeviceControl.h"
#include "Controller.h"
#include "DeviceInfoWidget.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllPageIndex.h"
#include "ErasePageIndex.h"
#include "EraseTipDialog.h"
#include "FragmentPageIndex.h"
#include "ImageTextWidget.h"
#include "MainView.h"
#include "ModalAnswerer.h"
#include "DemoDeviceProfile.h"
#include "GlobalData.h"
#include "MainWindowFixture.h"
#include "TaskCallback.h"
#include "ThreadForLockState.h"
#include "WaitUntil.h"

namespace
{

// Model part of the expected tile captions: a device named X has to show as "X (iPhone 11)".
const char kModelName[] = "iPhone 11";

// Walks the simulator's job log and adds one for each created entry of the job "fill". The count
// covers what the log still holds, so a test that wants its own jobs calls ClearJobLog first.
int FillJobsCreated()
{
    // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
    int nCount = 0;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        nCount += entry.nKind == CSimLogEntry::eJobCreated && entry.strJob == "fill";
    }
    return nCount;
}

// The restart time-out of the module's restart page.
QTimer* RestartTimerOf(int nModule)
{
    // The models are singletons whose restart pages must already exist, because the page is
    // dereferenced without a check. A module that has no case of its own gets the fragment page.
    // The result is null if the page has no child named "restartTimer", so callers check it.
    QWidget* pPage = nullptr;
    switch (nModule) {
    case eEraseAllDataModel:
        pPage = BREraseAllDataModel::GetInstance()->m_pRestartView;
        break;
    case eEraseDeletedDataModel:
        pPage = BREraseDeletedFilesModel::GetInstance()->pRestartView;
        break;
    case eErasePrivateDataModel:
        pPage = BRErasePrivateDataModel::GetInstance()->pRestartView;
        break;
    default:
        pPage = BREraseFragmentDataModel::GetInstance()->m_pRestartView;
        break;
    }
    return pPage->findChild<QTimer*>("restartTimer");
}

// The width of the caption's widest line as written, in the button's font.
int WidestLine(BRCustomNOButton* pButton)
{
    // The caption is split at its line breaks and the widest piece wins. "1-Click\n Free Up Space"
    // is measured as two lines, the second with its leading space.
    const QFontMetrics metrics(pButton->font());
    int nWidest = 0;
    for (const QString& strLine : pButton->text().split('\n')) {
        nWidest = qMax(nWidest, metrics.horizontalAdvance(strLine));
    }
    return nWidest;
}

// Whether the caption's glyphs reach the tab's left or right edge, that is, the caption is cut.
bool CaptionReachesSides(BRCustomNOButton* pButton)
{
    // Draws the button twice, with and without its caption, and compares the first and last pixel
    // columns. Background and border are the same in both pictures, so a difference there can only
    // come from the text.
    const QImage withCaption = pButton->grab().toImage();
    const QString strCaption = pButton->text();
    pButton->setText(QString());
    const QImage withoutCaption = pButton->grab().toImage();
    // The caption is put back before the comparison, so the early return below cannot leave the
    // tab without its text.
    pButton->setText(strCaption);
    // The width is taken from the picture, not the widget: on a high-density screen the grabbed
    // image has more pixels than the button has logical units. For a picture 200 pixels wide the
    // columns 0 and 199 are read.
    const int nWidth = withCaption.width();
    for (int y = 0; y < withCaption.height(); ++y) {
        for (int x : {0, nWidth - 1}) {
            if (withCaption.pixel(x, y) != withoutCaption.pixel(x, y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Drives one real main window through all cases, with the simulator in place of the device and a
// recording launcher in place of started programs. Qt Test runs the private slots in the order
// they are declared, and the cases lean on that: construction is checked while the window is
// untouched, and the exit and language cases, which close it, come last. Cases that open a modal
// box queue their answer beforehand, because the box blocks the call that opens it. A new case
// must leave the window on the connection page with no device plugged.
class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void construction_showsDisabledTabsAndConnectionPage();
    // Has to stay ahead of the restart cases: the fragment module's restart adds a group to
    // clean.ini, after which the byte comparison here would fail.
    void construction_createsSettingsFilesAndKeepsTheirContent();
    void deviceRoad_plugShowsHomePageAndUnplugReturnsToConnectionPage();
    void deviceRoad_lockedDeviceAsksForTrustUntilUnplugged();
    void deviceRoad_invalidDeviceShowsConnectionError();
    void deviceRoad_unplugWhileConnectingLeavesNoConnectionError_data();
    void deviceRoad_unplugWhileConnectingLeavesNoConnectionError();
    void twoDevices_theSecondConnectsWhenTheFirstLeaves();
    void restart_movesModuleToFillOrFinishedPage_data();
    void restart_movesModuleToFillOrFinishedPage();
    void lockTip_ignoresLockedReportsAskedBeforeTheLastConnect();
    void restart_unplugRestartsTimeoutOnlyInSelectiveModules_data();
    void restart_unplugRestartsTimeoutOnlyInSelectiveModules();
    void switchModel_asksOnlyWhileAScanResultIsShown();
    void setControlWidgetEnabled_keepsCurrentTabEnabledAndSelected();
    void exit_cancelKeepsWindowAndStartsNothing();
    void exit_okStartsFoldsweepOnceThenReviewsAndCloses();
    void exit_menuCommandAsksOnceAndStartsCleanupOnce_data();
    void exit_menuCommandAsksOnceAndStartsCleanupOnce();
    void language_sameChoiceWritesNothing();
    void language_changeWritesPreferenceAndRestartsOnce();

private:
    IBaseDevice* PlugAndConnect(const QString& strKey, const QString& strName);
    void Unplug(IBaseDevice* pDevice);
    void Invoke(const char* pSlot, int nValue);
    QStackedWidget* StackOf(int nModule) const { return m_fixture.StackOf(nModule); }
    bool TabEnabled(int nTab) const
    {
        return m_pWindow->GetTabControl()->GetTabBtnPointer(nTab)->isEnabled();
    }

    // Owns the window, the launcher and the bundle. It must be declared before m_bundle, whose
    // initializer calls into it.
    MainWindowFixture m_fixture;
    TempBundle& m_bundle = m_fixture.Bundle();
    // Borrowed from the fixture, like m_pWindow: both are set once SetUp has succeeded and cleared
    // after TearDown.
    RecordingLauncher* m_pLauncher = nullptr;
    MainView* m_pWindow = nullptr;
};

void TestMainView::initTestCase()
{
    QVERIFY(m_bundle.IsValid());
    // Written before SetUp, so the window finds the file in place when it is built. The second
    // construction case then checks that these bytes survived.
    QVERIFY(m_bundle.WriteFile("MacOS/clean.ini", "[KEPT]\nLastDevUsedSpaceSize=7\n"));
    QVERIFY(m_fixture.SetUp());
    m_pLauncher = &m_fixture.Launcher();
    m_pWindow = m_fixture.Window();
}

// A failed case must not leave its device behind for the next one.
void TestMainView::cleanup()
{
    // Every key a case plugs has to be in this list, or a failed case leaks its device into the
    // next one. Keys that are not plugged give null and are skipped. Qt Test also runs this after
    // each data row.
    for (const char* pKey : {"SHELL-ROAD", "SHELL-LOCKED", "SHELL-INVALID", "SHELL-RESTART", "SHELL-AWAY",
                             "SHELL-TABS", "SHELL-ENABLE", "SHELL-FIRST", "SHELL-SECOND", "SHELL-LEAVING-0",
                             "SHELL-LOCKTIP", "SHELL-LEAVING-1", "SHELL-LEAVING-2"}) {
        if (IBaseDevice* pDevice = CSimDeviceControl::FindDevice(pKey)) {
            CSimDeviceControl::Unplug(pDevice);
        }
    }
    // While this flag is set, a departing device leaves its module on screen, as the restart cases
    // show. If a failed case left it set, the wait below would run out instead of reaching the
    // connection page.
    MainView::m_bIsRestarting = false;
    // A hidden window also ends the wait, since the exit and language cases close it. Running out
    // of time only logs a warning and does not fail the case.
    if (!QTest::qWaitFor(
            [this]() {
                return m_pWindow->GetCurrentModelIndex() == eDeviceConnectModel || !m_pWindow->isVisible();
            },
            5000)) {
        qWarning() << "the window did not return to the connection page";
    }
}

void TestMainView::cleanupTestCase()
{
    m_fixture.TearDown();
    m_pWindow = nullptr;
    m_pLauncher = nullptr;
}

IBaseDevice* TestMainView::PlugAndConnect(const QString& strKey, const QString& strName)
{
    // The profile is given key and name only, so its other arguments keep their defaults. Callers
    // check the result before they use it.
    return m_fixture.PlugAndConnect(DeviceProfile(strKey, strName));
}

void TestMainView::Unplug(IBaseDevice* pDevice)
{
    // A failing QVERIFY in a helper marks the case as failed but returns from the helper alone, so
    // the calling case carries on. The same holds for Invoke.
    QVERIFY(m_fixture.Unplug(pDevice));
}

void TestMainView::Invoke(const char* pSlot, int nValue)
{
    // Calls the slot by name, so it need not be accessible from here. The direct connection makes
    // it finish before Invoke returns, and callers check the outcome on the next line. The slot
    // must take exactly one int, otherwise the lookup fails.
    QVERIFY(QMetaObject::invokeMethod(m_pWindow, pSlot, Qt::DirectConnection, Q_ARG(int, nValue)));
}

void TestMainView::construction_showsDisabledTabsAndConnectionPage()
{
    BRTabControlWidget* pTabs = m_pWindow->GetTabControl();
    const QStringList captions = {"1-Click\n Free Up Space", "Erase All Data", "Erase Deleted Files",
                                  "Erase Private Data", "Erase Private Fragments"};
    QCOMPARE(pTabs->GetTabControlBtnNum(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(pTabs->GetTabBtnPointer(i)->text(), captions[i]);
        // Font metrics differ between systems, so a line measured wider than its tab is not yet an
        // error. The pixel check then decides whether any glyph really touches an edge.
        if (WidestLine(pTabs->GetTabBtnPointer(i)) > pTabs->GetTabBtnPointer(i)->width()) {
            QVERIFY2(!CaptionReachesSides(pTabs->GetTabBtnPointer(i)), qPrintable(captions[i]));
        }
        QVERIFY(!TabEnabled(i));
    }
    QCOMPARE(pTabs->GetCurrentTabButton(), 0);
    QCOMPARE(m_pWindow->size(), QSize(1013, 665));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_pWindow->minimumSize(), m_pWindow->maximumSize());
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eDeviceConnectModel));
    // Page 0 of this stack asks for a device and page 1 says that one is being connected. Later
    // cases rely on these two indexes.
    QCOMPARE(StackOf(eDeviceConnectModel)->currentIndex(), 0);
    QCOMPARE(MainView::GetMainView(), m_pWindow);

    QWidget* pPage = StackOf(eDeviceConnectModel)->widget(0);
    // Maps object names to their complete rich text. The comparison includes the markup, so a
    // changed colour or font size fails as well as a changed word.
    const QMap<QString, QString> texts = {
        {"label", "<html><head/><body><p><span style=\"color:#484848;\">Please Connect Your iOS Device to "
                  "PC</span></p></body></html>"},
        {"label_2", "<html><head/><body><p><span style=\"text-decoration: none; "
                    "color:#484848;\">Note:</span></p></body></html>"},
        {"label_3",
         "<html><head/><body><p><span style=\"text-decoration: none; color:#787878;\">1. Enter passcode "
         "to unlock your device after you connect it to computer.<br>2. Please check the USB "
         "connection.</span></p></body></html>"},
        {"labelLink", "<html><head/><body><p><a href=\"11\"><span style=\" font-size:15pt; font-weight:100; "
                      "text-decoration: none; color:#2990ff;\">Is your iDevice not being "
                      "recognized?</span></a></p></body></html>"},
    };
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QLabel* pLabel = pPage->findChild<QLabel*>(it.key());
        QVERIFY2(pLabel, qPrintable(it.key()));
        QCOMPARE(pLabel->text(), it.value());
    }
    // Both pages have a label called "label_2", so the search starts at the page and not at the
    // stack.
    QLabel* pConnecting = StackOf(eDeviceConnectModel)->widget(1)->findChild<QLabel*>("label_2");
    QCOMPARE(pConnecting->text(), QString("Connecting the device, please wait for a moment..."));
}

void TestMainView::construction_createsSettingsFilesAndKeepsTheirContent()
{
    QFile kept(m_bundle.PathOf("MacOS/clean.ini"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compares the whole file byte for byte, which also catches a rewrite that keeps the value but
    // changes the layout.
    QCOMPARE(kept.readAll(), QByteArray("[KEPT]\nLastDevUsedSpaceSize=7\n"));
    for (const char* pName : {"MacOS/config.ini", "MacOS/CleanSizeConfig.ini"}) {
        QFileInfo info(m_bundle.PathOf(pName));
        QVERIFY2(info.isFile(), pName);
        // The other two files must have been created, but nothing may have been written to them by
        // construction.
        QCOMPARE(info.size(), qint64(0));
    }
}

void TestMainView::deviceRoad_plugShowsHomePageAndUnplugReturnsToConnectionPage()
{
    // Watches from before the plug, because the connecting page is only passed through and is gone
    // by the time PlugAndConnect returns. The first recorded change must lead to page 1.
    QSignalSpy connectPages(StackOf(eDeviceConnectModel), &QStackedWidget::currentChanged);
    // The name contains markup on purpose: the tiles must show the tags as typed characters, not a
    // bold 1. The textFormat checks below guard the same rule.
    IBaseDevice* pDevice = PlugAndConnect("SHELL-ROAD", "R<b>1</b>");
    QVERIFY(pDevice);
    QVERIFY(!connectPages.isEmpty());
    QCOMPARE(connectPages.first().at(0).toInt(), 1);

    QWidget* pHome = StackOf(eOneKeyClearModel)->widget(0);
    QCOMPARE(StackOf(eOneKeyClearModel)->currentIndex(), 0);
    auto* pTile = pHome->findChild<DeviceInfoWidget*>("widget11");
    QVERIFY(pTile);
    QLabel* pName = pTile->findChild<QLabel*>("labelName");
    QCOMPARE(pName->text(), QString("R<b>1</b> (%1)").arg(kModelName));
    QCOMPARE(pName->textFormat(), Qt::PlainText);
    // The three figures belong together: 20.02 free and 39.58 used add up to 59.60 in total.
    QCOMPARE(pTile->findChild<QLabel*>("labelTotal")->text(), QString("59.60GB Total"));
    QCOMPARE(pTile->findChild<ImageTextWidget*>("widgetFree")->GetText(), QString("20.02GB Free"));
    QCOMPARE(pTile->findChild<ImageTextWidget*>("widgetUsed")->GetText(), QString("39.58GB Used"));
    QCOMPARE(pHome->findChild<QLabel*>("labelDate2")->text(), QString("None"));
    QCOMPARE(pHome->findChild<QLabel*>("labelSize2")->text(), QString("0.00Byte"));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(TabEnabled(i));
    }
    // The other modules' start pages must already carry the device's name, although the one-key
    // module is the one on screen.
    auto* pDeletedTile =
        StackOf(eEraseDeletedDataModel)->widget(ePageEraseStart)->findChild<DeviceInfoWidget*>("widget");
    QVERIFY(pDeletedTile);
    QCOMPARE(pDeletedTile->findChild<QLabel*>("labelName")->text(),
             QString("R<b>1</b> (%1)").arg(kModelName));
    auto* pEraseAllTile =
        StackOf(eEraseAllDataModel)->widget(ePageEraseAllStart)->findChild<DeviceInfoWidget*>("widget");
    QVERIFY(pEraseAllTile);
    QCOMPARE(pEraseAllTile->findChild<QLabel*>("labelName")->text(),
             QString("R<b>1</b> (%1)").arg(kModelName));
    QCOMPARE(pEraseAllTile->findChild<QLabel*>("labelName")->textFormat(), Qt::PlainText);

    // The page is set before and again after the switch, so the check below starts from a page
    // other than 0 whatever the switch does to it. Otherwise finding page 0 after the unplug would
    // prove nothing.
    StackOf(eEraseDeletedDataModel)->setCurrentIndex(ePageEraseConfirm);
    Invoke("SwitchModel", eEraseDeletedDataModel);
    StackOf(eEraseDeletedDataModel)->setCurrentIndex(ePageEraseConfirm);
    // A result on the scan page, which the device's departure must drop.
    BRScanResultView* pResult = BREraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView;
    pResult->m_obLViberApp.append(OTHER_APP());
    pResult->ui.labelInfo_4->setText("records detected.");
    Unplug(pDevice);
    for (int i = 0; i < 5; ++i) {
        // After the departure all five tabs are disabled and all five module stacks are back on
        // page 0, including the module that was on screen.
        QVERIFY(!TabEnabled(i));
        QCOMPARE(StackOf(i)->currentIndex(), 0);
    }
    QCOMPARE(m_pWindow->GetTabControl()->GetCurrentTabButton(), 0);
    QVERIFY(pResult->m_obLViberApp.isEmpty());
    QCOMPARE(pResult->ui.labelInfo_4->text(), QString("Loading data, please wait..."));
    QVERIFY(!pResult->IsShow());
}

// The prompt is not clicked here. A timer notices it, records its texts and pulls the device, and
// the prompt must then close by itself.
void TestMainView::deviceRoad_lockedDeviceAsksForTrustUntilUnplugged()
{
    QList<ModalAnswerer::Box> obLPrompts;
    IBaseDevice* pDevice = nullptr;
    // Declared after the variables its handler refers to, so it is destroyed before them and
    // cannot fire on dead references.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&]() {
        auto* pPrompt = qobject_cast<BRStyleMsgBox2Label*>(QApplication::activeModalWidget());
        // The check for an empty list makes the handler act once: later ticks that still see the
        // prompt neither record it again nor unplug a second time.
        if (pPrompt && pPrompt->isVisible() && obLPrompts.isEmpty()) {
            obLPrompts.append(ModalAnswerer::Read(pPrompt));
            CSimDeviceControl::Unplug(pDevice);
        }
    });
    watcher.start(5);
    pDevice = CSimDeviceControl::PlugJson(DeviceProfile("SHELL-LOCKED", "Locked Phone", true).toStdString());
    QVERIFY(pDevice);
    QTRY_COMPARE_WITH_TIMEOUT(obLPrompts.size(), 1, 10000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(obLPrompts[0].strTitle, QString("Notice"));
    QCOMPARE(obLPrompts[0].strText,
             QString("Please unlock your device and trust the connection, then click OK."));
    QCOMPARE(
        obLPrompts[0].strFootText,
        QString("(Note: If \"Trust\" option doesn't appear or it has been accepted but your device is not "
                "connected, please reconnect your device.)"));
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QTRY_COMPARE(StackOf(eDeviceConnectModel)->currentIndex(), 0);
}

void TestMainView::deviceRoad_invalidDeviceShowsConnectionError()
{
    ModalAnswerer answerer;
    // Queued before the plug, because the error box runs its own event loop and the answer has to
    // be waiting when it opens.
    answerer.ClickButton(eMsgBoxYes);
    IBaseDevice* pDevice = CSimDeviceControl::PlugJson(
        DeviceProfile("SHELL-INVALID", "Broken Phone", false, false).toStdString());
    QVERIFY(pDevice);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.Boxes().size(), 1, 10000);
    // A box may be recorded before its answer has been carried out, so this waits until the queue
    // is empty before the failure count is read.
    QTRY_COMPARE(answerer.PendingAnswers(), 0);
    const ModalAnswerer::Box box = answerer.Boxes().first();
    QCOMPARE(box.strTitle, QString("Warning"));
    QCOMPARE(box.strText,
             QString("Connection Error! Please disconnect your device and reconnect it. Then unlock "
                     "your device and wait for it to continue.  "));
    QCOMPARE(box.nButtons, int(eMsgBoxYes));
    QCOMPARE(answerer.FailedAnswers(), 0);
    // The screen stays on the connecting page until the device is removed.
    QCOMPARE(StackOf(eDeviceConnectModel)->currentIndex(), 1);
    QVERIFY(!TabEnabled(0));
    Unplug(pDevice);
    // Removing the broken device must not bring up a second box.
    QCOMPARE(answerer.UnexpectedBoxes(), 0);
}

namespace
{
// Counts the message boxes visible among the application's top-level windows. Hidden ones that
// still exist do not count.
int OpenMessageBoxes()
{
    int nOpen = 0;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        nOpen += qobject_cast<BRMessageBox*>(pWidget) && pWidget->isVisible();
    }
    return nOpen;
}
} // namespace

void TestMainView::deviceRoad_unplugWhileConnectingLeavesNoConnectionError_data()
{
    // The two rows cover both orders in which the window can learn of a failed connect and of the
    // unplug that caused it.
    QTest::addColumn<bool>("bUnplugReportLate");
    QTest::newRow("unplug reported before the connect result") << false;
    QTest::newRow("connect result before the unplug report") << true;
}

void TestMainView::deviceRoad_unplugWhileConnectingLeavesNoConnectionError()
{
    QFETCH(bool, bUnplugReportLate);
    // Keeps the highest number of boxes seen at once over all three rounds. Sampling every 2 ms
    // catches a box that opens and closes between the checks in the loop.
    int nMostOpen = 0;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&nMostOpen]() { nMostOpen = qMax(nMostOpen, OpenMessageBoxes()); });
    watcher.start(2);
    // Each round plugs a device that is unplugged while "Connecting the device" is shown.
    for (int nRound = 0; nRound < 3; ++nRound) {
        const QString strKey = QString("SHELL-LEAVING-%1").arg(nRound);
        IBaseDevice* pDevice =
            CSimDeviceControl::PlugJson(DeviceProfile(strKey, "Leaving Phone").toStdString());
        QVERIFY(pDevice);
        // Makes the simulator unplug the device from within its connect job, so the departure
        // falls in the middle of connecting.
        CSimDeviceControl::InjectFault(pDevice, CSimFault{"connect", CSimFault::eUnplug, 0, 100});
        // True from the start when nothing is held back, so the wait for it further down passes at
        // once in that row.
        bool bReleased = !bUnplugReportLate;
        if (bUnplugReportLate) {
            // The plug is delivered; the unplug the connect job causes waits a while.
            QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(5000));
            CSimDeviceControl::HoldHotPlugReports(true);
            // The hold of 300 ms leaves time for the failed connect to open its error box before
            // the window hears of the unplug, which must then close that box.
            QTimer::singleShot(300, [&bReleased]() {
                CSimDeviceControl::HoldHotPlugReports(false);
                bReleased = true;
            });
        }
        QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(pDevice), 10000);
        // Also keeps bReleased alive until the single-shot timer has written to it, since the
        // lambda refers to this round's variable.
        QTRY_VERIFY(bReleased);
        QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(5000));
        QTRY_COMPARE_WITH_TIMEOUT(OpenMessageBoxes(), 0, 5000);
        // A box could still open just after the count reached zero, so the count is taken again
        // after a short wait.
        QTest::qWait(50);
        QCOMPARE(OpenMessageBoxes(), 0);
        QTRY_COMPARE(StackOf(eDeviceConnectModel)->currentIndex(), 0);
        QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eDeviceConnectModel));
    }
    // With the late unplug report one box appears and goes away unanswered. With the early report
    // none may appear, not even briefly.
    QCOMPARE(nMostOpen, bUnplugReportLate ? 1 : 0);
    QVERIFY(!TabEnabled(0));
}

void TestMainView::restart_movesModuleToFillOrFinishedPage_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("fills");
    QTest::addColumn<bool>("tabsEnabled");
    // Builds a row for each module with 0, 1 and 2 passes. For the deleted files module, 0 passes
    // expects the finished page, no fill job and all tabs enabled, while 2 passes expects the fill
    // page, one job and the tabs still disabled.
    for (int nModule = eEraseAllDataModel; nModule <= eEraseFragmentDataModel; ++nModule) {
        for (int nPasses = 0; nPasses <= 2; ++nPasses) {
            int nPage = nPasses == 0 ? ePageEraseFinished : ePageEraseFill;
            // One job even for two passes, because the count is taken right after the restart,
            // when only the first pass has been started.
            int nFills = nPasses == 0 ? 0 : 1;
            if (nModule == eEraseAllDataModel) {
                nPage = nPasses == 0 ? ePageEraseAllFinished : ePageEraseAllFill;
            }
            // The fragment module does not fill after its restart, so its rows expect the finished
            // page whatever the number of passes.
            if (nModule == eEraseFragmentDataModel) {
                nPage = ePageFragmentFinished;
                nFills = 0;
            }
            QTest::addRow("module%d-passes%d", nModule, nPasses)
                << nModule << nPasses << nPage << nFills << (nFills == 0);
        }
    }
}

void TestMainView::restart_movesModuleToFillOrFinishedPage()
{
    QFETCH(int, module);
    QFETCH(int, passes);
    QFETCH(int, page);
    QFETCH(int, fills);
    QFETCH(bool, tabsEnabled);
    ModalAnswerer answerer;
    IBaseDevice* pDevice = PlugAndConnect("SHELL-RESTART", "Restart Phone");
    QVERIFY(pDevice);
    Invoke("SwitchModel", module);
    m_pWindow->GetTabControl()->SetCurrentTabButton(module);
    m_pWindow->SetControlWidgetEnabled(false);
    // The count is set in all three models that fill, so the row does not depend on a value left
    // by an earlier one.
    BREraseAllDataModel::GetInstance()->m_nRemainFillTimes = passes;
    BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount = passes;
    BRErasePrivateDataModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount = passes;
    BREraseFragmentDataModel::GetInstance()->m_vDevHistory.push_back(DEV_HISTORY_RECORD("HISTORY-KEY"));
    // Cleared after the connect, so that the counts below cover only what the restart starts.
    CSimDeviceControl::ClearJobLog();

    m_pWindow->SetRestrartingFlag(true);
    // Called directly, with no device pointer, so its effects are complete on the next line. No
    // event loop runs in between, which lets the checks see the fill page before the passes move
    // on.
    QVERIFY(QMetaObject::invokeMethod(m_pWindow, "SlotGetDeviceState", Qt::DirectConnection, Q_ARG(int, 3),
                                      Q_ARG(void*, nullptr)));

    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), module);
    QCOMPARE(StackOf(module)->currentIndex(), page);
    QCOMPARE(FillJobsCreated(), fills);
    for (int i = 0; i < 5; ++i) {
        // The module's own tab is enabled in all rows. The others come back only when no fill
        // follows.
        QCOMPARE(TabEnabled(i), i == module || tabsEnabled);
    }
    QVERIFY(m_pWindow->GetLockTipDialog());
    // The finished fragment run moves its history from memory into clean.ini, where the record's
    // key becomes a group name.
    if (module == eEraseFragmentDataModel) {
        QVERIFY(BREraseFragmentDataModel::GetInstance()->m_vDevHistory.empty());
        QSettings clean(m_bundle.PathOf("MacOS/clean.ini"), QSettings::IniFormat);
        QVERIFY(clean.childGroups().contains("HISTORY-KEY"));
    }
    // The record was added for whichever module the row tests, so it is removed here before the
    // next row can pick it up.
    BREraseFragmentDataModel::GetInstance()->m_vDevHistory.clear();
    if (fills > 0 && (module == eEraseDeletedDataModel || module == eErasePrivateDataModel)) {
        // The module's fill page runs its passes on to the finished page.
        QVERIFY(WaitUntil([this, module]() { return StackOf(module)->currentIndex() == ePageEraseFinished; },
                          20000));
        // The log now holds the whole run, one job for each pass: two passes give two jobs, where
        // the count after the restart was one.
        QCOMPARE(FillJobsCreated(), passes);
        QCOMPARE(answerer.UnexpectedBoxes(), 0);
    }
    Unplug(pDevice);
}

void TestMainView::lockTip_ignoresLockedReportsAskedBeforeTheLastConnect()
{
    ModalAnswerer answerer;
    // A time taken before the connect, used below as the stamp of an outdated report. The short
    // wait after it keeps the stamp clearly earlier than the connect.
    const qint64 nBeforeConnect = ThreadForLockState::ClockMs();
    QTest::qWait(5);
    IBaseDevice* pDevice = PlugAndConnect("SHELL-LOCKTIP", "Lock Tip Phone");
    QVERIFY(pDevice);
    // The poller, started on the connected device, finds it unlocked and ends; the tip stays.
    m_pWindow->LookLoop(m_pWindow);
    EraseTipDialog* pTip = m_pWindow->GetLockTipDialog();
    QVERIFY(pTip);
    // The window's thread pointer turns null once the poller has ended.
    QTRY_VERIFY(!m_pWindow->GetLockThread());
    QVERIFY(!pTip->isVisible());
    auto report = [this](int nState, qint64 nMeasuredAtMs) {
        return QMetaObject::invokeMethod(m_pWindow, "SlotLockStateMeasured", Qt::DirectConnection,
                                         Q_ARG(int, nState), Q_ARG(qint64, nMeasuredAtMs));
    };
    // A locked report counts only if it was measured after the last connect. This stamp is older
    // and is ignored, while the same state with the current time opens the tip.
    QVERIFY(report(eLockLocked, nBeforeConnect));
    QVERIFY(!pTip->isVisible());
    QVERIFY(report(eLockLocked, ThreadForLockState::ClockMs()));
    QVERIFY(pTip->isVisible());
    // An unlocked report always closes it, however old.
    QVERIFY(report(eLockUnlocked, nBeforeConnect));
    QVERIFY(!pTip->isVisible());

    // A device locked after the connect: the poller's own fresh reports still show the tip.
    QVERIFY(CSimDeviceControl::SetState(pDevice, "locked=true"));
    // The first poller ended when it found the device unlocked, so a new one is needed to notice
    // the lock.
    m_pWindow->LookLoop(m_pWindow);
    QTRY_VERIFY(pTip->isVisible());
    QVERIFY(CSimDeviceControl::SetState(pDevice, "locked=false"));
    QTRY_VERIFY(!pTip->isVisible());
    QTRY_VERIFY(!m_pWindow->GetLockThread());
    Unplug(pDevice);
}

void TestMainView::restart_unplugRestartsTimeoutOnlyInSelectiveModules_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("restartsTimeout");
    QTest::newRow("erase all") << int(eEraseAllDataModel) << false;
    QTest::newRow("erase deleted files") << int(eEraseDeletedDataModel) << true;
    QTest::newRow("erase private data") << int(eErasePrivateDataModel) << true;
    QTest::newRow("erase fragments") << int(eEraseFragmentDataModel) << true;
}

void TestMainView::restart_unplugRestartsTimeoutOnlyInSelectiveModules()
{
    QFETCH(int, module);
    QFETCH(bool, restartsTimeout);
    IBaseDevice* pDevice = PlugAndConnect("SHELL-AWAY", "Away Phone");
    QVERIFY(pDevice);
    Invoke("SwitchModel", module);
    m_pWindow->GetTabControl()->SetCurrentTabButton(module);
    // Each kind of module has its own page numbering, so the restart page is picked per module.
    StackOf(module)->setCurrentIndex(module == eEraseAllDataModel        ? int(ePageEraseAllRestart)
                                     : module == eEraseFragmentDataModel ? int(ePageFragmentRestart)
                                                                         : int(ePageEraseRestart));
    m_pWindow->SetControlWidgetEnabled(false);
    QTimer* pRestart = RestartTimerOf(module);
    QVERIFY(pRestart);
    // Stopped first, so a timer found running after the unplug must have been started by the
    // departure.
    pRestart->stop();
    BREraseAllDataModel::GetInstance()->m_nRemainFillTimes = 1;
    BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount = 1;
    BRErasePrivateDataModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount = 1;
    m_pWindow->SetRestrartingFlag(true);

    // The device leaves for its restart: the module stays on screen. The counter runs after the
    // main window has handled the departure.
    QObject afterWindow;
    int nDepartures = 0;
    // Direct connections are called in the order they were made, so this one, made last, runs
    // after the window's own. Having afterWindow as its context also ends it with the test, which
    // matters because the lambda refers to a local counter.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::singalDevDisconnFromPC, &afterWindow,
            [&nDepartures]() { ++nDepartures; });
    QVERIFY(CSimDeviceControl::Unplug(pDevice));
    QTRY_COMPARE(nDepartures, 1);
    QCOMPARE(pRestart->isActive(), restartsTimeout);
    if (restartsTimeout) {
        // 300000 ms is five minutes, counted afresh from the departure.
        QCOMPARE(pRestart->interval(), 300000);
    }
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), module);
    // Takes the next tab as a sample of the disabled ones; the remainder brings the last module,
    // 4, round to tab 0.
    QVERIFY(!TabEnabled((module + 1) % 5));

    // It comes back: the time-out stops, no connecting page, and the flow moves on. The fill job is
    // not handed out, so the fill page stays.
    if (!restartsTimeout) {
        // In the erase-all module the departure starts no timer. One is started by hand, so the
        // later check that the return stops it has something to stop.
        pRestart->start(300000);
    }
    QSignalSpy connectPages(StackOf(eDeviceConnectModel), &QStackedWidget::currentChanged);
    QJsonObject profile = DeviceProfileObject("SHELL-AWAY", "Away Phone");
    profile.insert("faults", QJsonArray{QJsonObject{{"job", "fill"}, {"action", "noJob"}}});
    pDevice =
        CSimDeviceControl::PlugJson(QJsonDocument(profile).toJson(QJsonDocument::Compact).toStdString());
    QVERIFY(pDevice);
    QTRY_VERIFY_WITH_TIMEOUT(!MainView::m_bIsRestarting, 10000);
    QVERIFY(!pRestart->isActive());
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), module);
    QVERIFY(connectPages.isEmpty());
    // With one pass set above, the modules that fill stand on their fill page, while the fragment
    // module is already finished.
    const int nFillPage = module == eEraseAllDataModel        ? int(ePageEraseAllFill)
                          : module == eEraseFragmentDataModel ? int(ePageFragmentFinished)
                                                              : int(ePageEraseFill);
    QCOMPARE(StackOf(module)->currentIndex(), nFillPage);
    Unplug(pDevice);
}

void TestMainView::switchModel_asksOnlyWhileAScanResultIsShown()
{
    IBaseDevice* pDevice = PlugAndConnect("SHELL-TABS", "Tab Phone");
    QVERIFY(pDevice);
    BRTabControlWidget* pTabs = m_pWindow->GetTabControl();
    // Goes through the tab bar's slot rather than SwitchModel, because the question about leaving
    // belongs to the road a click takes.
    pTabs->slotChangeTabBtn(eEraseDeletedDataModel);
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    m_pWindow->GetModel(eEraseDeletedDataModel)->SwitchPage(ePageEraseScanResult);
    QSignalSpy cleared(m_pWindow, &MainView::SignalPageClear);

    ModalAnswerer answerer;
    answerer.ClickButton(eMsgBoxNo);
    pTabs->slotChangeTabBtn(eErasePrivateDataModel);
    QCOMPARE(answerer.Boxes().size(), 1);
    const ModalAnswerer::Box box = answerer.Boxes().first();
    QCOMPARE(box.strText,
             QString("If you leave, the scanning result won't be saved. Are you sure you want to leave?"));
    QCOMPARE(box.strTitle, QString("Warning"));
    QCOMPARE(box.nButtons, int(eMsgBoxYes | eMsgBoxNo));
    // After No, the module, its page and the selected tab must all be as before, and no page may
    // have been cleared.
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(StackOf(eEraseDeletedDataModel)->currentIndex(), int(ePageEraseScanResult));
    QCOMPARE(pTabs->GetCurrentTabButton(), int(eEraseDeletedDataModel));
    QCOMPARE(cleared.count(), 0);

    answerer.ClickButton(eMsgBoxYes);
    pTabs->slotChangeTabBtn(eErasePrivateDataModel);
    QCOMPARE(answerer.Boxes().size(), 2);
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    QCOMPARE(StackOf(eErasePrivateDataModel)->currentIndex(), int(ePageEraseStart));
    QCOMPARE(cleared.count(), 1);

    // No result on screen, and the erase-all module never asks.
    pTabs->slotChangeTabBtn(eEraseAllDataModel);
    // Even a page other than the start page does not make the erase-all module ask, so the number
    // of boxes stays at two.
    StackOf(eEraseAllDataModel)->setCurrentIndex(ePageEraseAllBackupStopped);
    pTabs->slotChangeTabBtn(eOneKeyClearModel);
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(answerer.Boxes().size(), 2);
    QCOMPARE(answerer.UnexpectedBoxes(), 0);

    // 6 and -1 name no module. Both must be ignored and leave the current one on screen.
    Invoke("SwitchModel", 6);
    Invoke("SwitchModel", -1);
    QCOMPARE(m_pWindow->GetCurrentModelIndex(), int(eOneKeyClearModel));
    Unplug(pDevice);
}

void TestMainView::setControlWidgetEnabled_keepsCurrentTabEnabledAndSelected()
{
    IBaseDevice* pDevice = PlugAndConnect("SHELL-ENABLE", "Enable Phone");
    QVERIFY(pDevice);
    BRTabControlWidget* pTabs = m_pWindow->GetTabControl();
    pTabs->slotChangeTabBtn(eErasePrivateDataModel);
    m_pWindow->SetControlWidgetEnabled(false);
    for (int i = 0; i < 5; ++i) {
        // Disabling spares the current tab, so the user can still see where they are.
        QCOMPARE(TabEnabled(i), i == eErasePrivateDataModel);
    }
    QCOMPARE(pTabs->GetCurrentTabButton(), int(eErasePrivateDataModel));
    QCOMPARE(pTabs->GetTabBtnPointer(eErasePrivateDataModel)->GetBtnState(),
             int(BRCustomNOButton::eBtnSelected));
    m_pWindow->SetControlWidgetEnabled(true);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(TabEnabled(i));
    }
    QCOMPARE(pTabs->GetCurrentTabButton(), int(eErasePrivateDataModel));
    Unplug(pDevice);
}

void TestMainView::exit_cancelKeepsWindowAndStartsNothing()
{
    ModalAnswerer answerer;
    answerer.ClickButton(eMsgBoxCancel);
    // close() returns false when the window refuses the close event, which is what Cancel must
    // lead to.
    QVERIFY(!m_pWindow->close());
    QVERIFY(m_pWindow->isVisible());
    QCOMPARE(answerer.Boxes().size(), 1);
    QCOMPARE(answerer.Boxes().first().strText, QString("Are you sure you want to exit the program?"));
    QCOMPARE(answerer.Boxes().first().nButtons, int(eMsgBoxOk | eMsgBoxCancel));
    // Holds only while no earlier case has started a program, because the launcher's list is not
    // cleared here.
    QVERIFY(m_pLauncher->m_vOpened.empty());
}

void TestMainView::exit_okStartsFoldsweepOnceThenReviewsAndCloses()
{
    ModalAnswerer answerer;
    size_t nOpenedAtReview = 0;
    answerer.ClickButton(eMsgBoxOk);
    // Answers are used in the order they were queued: the exit question gets OK, and the dialog
    // after it gets this function. It notes how many programs had been started by then, which
    // proves that the clean-up comes before the review.
    answerer.Run([&](QWidget* pBox) {
        nOpenedAtReview = m_pLauncher->m_vOpened.size();
        QPushButton* pLater = pBox->findChild<QPushButton*>("btnReviewLater");
        QVERIFY(pLater);
        pLater->click();
    });
    // Both boxes are modal, so they have been answered by the time close() returns.
    QVERIFY(m_pWindow->close());
    QVERIFY(!m_pWindow->isVisible());
    QCOMPARE(answerer.Boxes().size(), 2);
    QCOMPARE(answerer.Boxes().at(1).strClass, QString("CReviewDialog"));
    QCOMPARE(nOpenedAtReview, size_t(1));
    // Still one after closing: the review must not start the clean-up a second time.
    QCOMPARE(m_pLauncher->m_vOpened.size(), size_t(1));
    const std::string strExpected = (QCoreApplication::applicationDirPath() + "/Foldsweep.app").toStdString();
    QCOMPARE(m_pLauncher->m_vOpened.front(), strExpected);
    QCOMPARE(PlatformSystem::CLauncher::BundleProgram(strExpected),
             strExpected + "/Contents/MacOS/Foldsweep");
    QCOMPARE(CReviewManager::GetInstance()->GetLastAnswer(), int(CReviewManager::eAnswerLater));
}

void TestMainView::exit_menuCommandAsksOnceAndStartsCleanupOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("ok") << int(eMsgBoxOk) << true;
    QTest::newRow("cancel") << int(eMsgBoxCancel) << false;
}

void TestMainView::exit_menuCommandAsksOnceAndStartsCleanupOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    // The previous case closed the window and left a started program in the list, so both are
    // reset here.
    m_pWindow->show();
    m_pLauncher->m_vOpened.clear();
    m_pLauncher->m_vEnded.clear();
    {
        ModalAnswerer answerer;
        answerer.ClickButton(answer);
        // Whatever else opens (the rating prompt after OK) is closed for certain.
        QVERIFY(QMetaObject::invokeMethod(m_pWindow, "SlotClose", Qt::DirectConnection));
        QCOMPARE(m_pWindow->isVisible(), !closes);
        // Counts the exit question by its text, because after OK other boxes may be recorded as
        // well.
        int nQuestions = 0;
        for (const ModalAnswerer::Box& box : answerer.Boxes()) {
            nQuestions += box.strText == "Are you sure you want to exit the program?";
        }
        QCOMPARE(nQuestions, 1);
    }
    QCOMPARE(m_pLauncher->m_vOpened.size(), size_t(closes ? 1 : 0));
    // Leaving through the menu also ends the crash reporter, but only if the user confirms.
    QCOMPARE(m_pLauncher->m_vEnded,
             closes ? std::vector<std::string>{"crashReport"} : std::vector<std::string>());
    // The window's own close button afterwards ends no crash reporter.
    if (closes) {
        m_pWindow->show();
        m_pLauncher->m_vEnded.clear();
        ModalAnswerer again;
        again.ClickButton(eMsgBoxOk);
        QVERIFY(m_pWindow->close());
        QVERIFY(m_pLauncher->m_vEnded.empty());
        // The list of started programs was not cleared in between: one start from the menu command
        // and one from this close.
        QCOMPARE(m_pLauncher->m_vOpened.size(), size_t(2));
    }
}

void TestMainView::language_sameChoiceWritesNothing()
{
    m_pWindow->show();
    ModalAnswerer answerer;
    QString strShown;
    answerer.Run([&](QWidget* pDialog) {
        strShown = pDialog->findChild<QComboBox*>("comboBox")->currentText();
        pDialog->findChild<QPushButton*>("pushButtonOk")->click();
    });
    QVERIFY(QMetaObject::invokeMethod(m_pWindow, "SlotLanguage", Qt::DirectConnection));
    QCOMPARE(answerer.Boxes().size(), 1);
    QCOMPARE(strShown, QString("English"));
    // Gives a restart that was merely queued the chance to show up before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(BRUIFramework::BRApplicationInfo::LanguageFile()));
    QVERIFY(m_pLauncher->m_vRestarted.empty());
    QVERIFY(m_pWindow->isVisible());
}

void TestMainView::language_changeWritesPreferenceAndRestartsOnce()
{
    // Remembered as a starting point, since the exit cases have already filled this list.
    const size_t nOpened = m_pLauncher->m_vOpened.size();
    ModalAnswerer answerer;
    answerer.Run([&](QWidget* pDialog) {
        auto* pCombo = pDialog->findChild<QComboBox*>("comboBox");
        // The list shows each language in its own words, while the stored preference uses the
        // English name: "Deutsch" is saved as "German".
        pCombo->setCurrentIndex(pCombo->findText("Deutsch"));
        pDialog->findChild<QPushButton*>("pushButtonOk")->click();
    });
    QVERIFY(QMetaObject::invokeMethod(m_pWindow, "SlotLanguage", Qt::DirectConnection));
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetCurrentLanguage(), QString("German"));
    // Waits, because the restart may be carried out after the slot has returned.
    QTRY_COMPARE(m_pLauncher->m_vRestarted.size(), size_t(1));
    QCOMPARE(m_pLauncher->m_vRestarted.front(), QCoreApplication::applicationFilePath().toStdString());
    QVERIFY(!m_pWindow->isVisible());
    // Closing for the restart asks nothing and starts no clean-up.
    QCOMPARE(m_pLauncher->m_vOpened.size(), nOpened);
    QCOMPARE(answerer.Boxes().size(), 1);

    // Sends the application a language change of its own and lets queued follow-ups run. A second
    // restart would show in the count.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_pLauncher->m_vRestarted.size(), size_t(1));
}

void TestMainView::twoDevices_theSecondConnectsWhenTheFirstLeaves()
{
    IBaseDevice* pFirst = PlugAndConnect("SHELL-FIRST", "First Phone");
    QVERIFY(pFirst);
    // Created after the first connect, so the one result it counts comes from the second plug-in.
    QSignalSpy results(CTaskCallback::GetInstance(), &CTaskCallback::signalConnToDev);
    IBaseDevice* pSecond =
        CSimDeviceControl::PlugJson(DeviceProfile("SHELL-SECOND", "Second Phone").toStdString());
    QVERIFY(pSecond);
    // The second plug-in connects the first listed device again.
    QTRY_COMPARE(results.count(), 1);
    QTRY_COMPARE(m_pWindow->GetCurrentModelIndex(), int(eOneKeyClearModel));
    // Although the second device was plugged last, the first one stays current until it leaves.
    QCOMPARE(CGlobalData::GetInstance()->GetDeviceDetail().strDeviceKey, QString("SHELL-FIRST"));

    ModalAnswerer answerer;
    QVERIFY(CSimDeviceControl::Unplug(pFirst));
    // The departure alone must make the window take up the waiting device, without another
    // plug-in.
    QTRY_COMPARE(CGlobalData::GetInstance()->GetDeviceDetail().strDeviceKey, QString("SHELL-SECOND"));
    QTRY_COMPARE(m_pWindow->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    QCOMPARE(StackOf(eOneKeyClearModel)->currentIndex(), 0);
    // Nothing ran on the first device: no word of a cut run.
    QCOMPARE(answerer.Boxes().size(), 0);
    Unplug(pSecond);
}

// Supplies a main() that creates the QApplication the widgets need and runs the test class. The
// moc include below it is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
