/*
 * Runs the main window against simulated devices for a whole test class. SetUp prepares the files
 * and settings and builds the window, BeginTest and EndTest frame each test, and TearDown takes
 * the window and the engine down. The plug methods hand a profile to the simulation and turn the
 * event loop until the window shows the effect; Unplug waits for the way back to the connection
 * page. They share m_pDevice, from which EndTest knows what is left to unplug.
 */
#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRCustomNOButton.h"
#include "BRModel.h"
#include "BRTabControlWidget.h"
#include "CReviewManager.h"
#include "CSimDeviceControl.h"
#include "Controller.h"
#include "DemoDeviceProfile.h"
#include "EraseAllPageIndex.h"
#include "MainView.h"
#include "ModalAnswerer.h"
#include "SimDeviceFixture.h"
#include "ThreadForLockState.h"

namespace
{
constexpr int kConnectTimeoutMs = 10000;
constexpr int kTabCount = 5;
} // namespace

MainWindowFixture::MainWindowFixture() = default;

MainWindowFixture::~MainWindowFixture()
{
    TearDown();
}

bool MainWindowFixture::SetUp()
{
    if (!m_bundle.IsValid()) {
        return false;
    }
    SimDeviceFixture::SetUpSimulation();
    ThreadForLockState::SetTimeScale(0);
    // Qt would otherwise quit the application when the last visible window closes.
    qApp->setQuitOnLastWindowClosed(false);
    if (!m_bundle.CopyFile(SourceFile("Resources/Contents/MacOS/deviceType_config.xml"),
                           "MacOS/deviceType_config.xml") ||
        !m_bundle.CopyFile(SourceFile("Resources/Contents/MacOS/language.ini"), "MacOS/language.ini")) {
        return false;
    }
    // Settings left by an earlier run would change how the window starts. The language is stored
    // after this step, or its file would be removed again.
    QFile::remove(CReviewManager::SettingsFile());
    QFile::remove(BRUIFramework::BRApplicationInfo::LanguageFile());
    if (!m_strLanguage.isEmpty() && !BRUIFramework::BRApplicationInfo::SetCurrentLanguage(m_strLanguage)) {
        return false;
    }
    // Made before the window and dropped after it in TearDown, so it is there for the window's
    // whole life.
    m_pLauncher.reset(new RecordingLauncher);
    BRUIFramework::BRApplicationInfo::InitSkin(true, QString());
    m_pWindow.reset(new MainView);
    m_pWindow->show();
    // The frame's start-up language change arrives once the loop turns.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    return true;
}

void MainWindowFixture::TearDown()
{
    // Without a window there is nothing to take down, so the destructor may call this again after
    // cleanupTestCase did.
    if (!m_pWindow) {
        return;
    }
    m_pAnswerer.reset();
    m_pWindow.reset();
    CController::GetInstance()->Shutdown();
    m_pLauncher.reset();
}

ModalAnswerer* MainWindowFixture::BeginTest(double dSimTimeScale)
{
    // Kept so that EndTest can put the scale back after a test that changed it.
    m_dSimTimeScale = dSimTimeScale;
    CSimDeviceControl::SetTimeScale(dSimTimeScale);
    CSimDeviceControl::ClearJobLog();
    m_pAnswerer.reset(new ModalAnswerer);
    return m_pAnswerer.get();
}

bool MainWindowFixture::EndTest()
{
    // The answerer stays while the device goes: an unplug in the middle of a run tells the user.
    bool bBack = true;
    // A test may have unplugged the device through the simulation itself, so the library is asked
    // and not m_pDevice alone.
    if (m_pDevice && CSimDeviceControl::IsPlugged(m_pDevice)) {
        bBack = Unplug(m_pDevice);
    } else if (OnWipeFailurePage()) {
        // The page of a wipe an unplug cut stays until the user leaves it; so does the test.
        bBack = LeaveWipeFailurePage();
    }
    m_pAnswerer.reset();
    m_pDevice = nullptr;
    CSimDeviceControl::SetTimeScale(m_dSimTimeScale);
    // Both flags are static and would carry a restart from this test into the next.
    MainView::m_bIsRestarting = false;
    MainView::m_bRestartOfStoppedRun = false;
    return bBack;
}

void MainWindowFixture::DropAnswerer()
{
    m_pAnswerer.reset();
}

bool MainWindowFixture::TabEnabled(int nTab) const
{
    return m_pWindow->GetTabControl()->GetTabBtnPointer(nTab)->isEnabled();
}

bool MainWindowFixture::AllTabsEnabled() const
{
    for (int i = 0; i < kTabCount; ++i) {
        if (!TabEnabled(i)) {
            return false;
        }
    }
    return true;
}

QStackedWidget* MainWindowFixture::StackOf(int nModule) const
{
    return m_pWindow->GetModel(nModule)->m_pStackedWidget;
}

// A null device, from a plug that failed, skips the wait and is returned as null. The wait looks
// just at the current module, so the window has to be on another module before the plug; if it
// were already on eOneKeyClearModel, the wait would end at once and prove nothing.
IBaseDevice* MainWindowFixture::WaitConnected(IBaseDevice* pDevice)
{
    if (pDevice &&
        !QTest::qWaitFor([this]() { return m_pWindow->GetCurrentModelIndex() == eOneKeyClearModel; },
                         kConnectTimeoutMs)) {
        m_pDevice = nullptr;
        return nullptr;
    }
    m_pDevice = pDevice;
    return pDevice;
}

IBaseDevice* MainWindowFixture::PlugAndConnect(const QByteArray& profileJson)
{
    return WaitConnected(CSimDeviceControl::PlugJson(profileJson.toStdString()));
}

IBaseDevice* MainWindowFixture::PlugFileAndConnect(const QString& strPath)
{
    return WaitConnected(CSimDeviceControl::PlugFile(strPath.toStdString()));
}

IBaseDevice* MainWindowFixture::PlugProfileFileAndConnect(const QJsonObject& profile, const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return nullptr;
    }
    file.write(QJsonDocument(profile).toJson());
    // Closing writes out the buffered text, which has to be in the file before the simulation
    // reads it.
    file.close();
    return PlugFileAndConnect(strPath);
}

IBaseDevice* MainWindowFixture::PlugFileBehindPage(const QString& strPath)
{
    IBaseDevice* pDevice = CSimDeviceControl::PlugFile(strPath.toStdString());
    // The page in front stays, so the current module cannot tell that the device is connected; the
    // tabs do. For that, at least one of them must be disabled before the plug.
    if (!pDevice || !QTest::qWaitFor([this]() { return AllTabsEnabled(); }, kConnectTimeoutMs)) {
        return nullptr;
    }
    m_pDevice = pDevice;
    return pDevice;
}

// Reads how the buttons are drawn, not which module is current, so a tab wrongly left lit shows
// up: tabs 0 and 2 drawn selected give {0, 2}.
QList<int> MainWindowFixture::LitTabs() const
{
    QList<int> lit;
    BRTabControlWidget* pTabs = m_pWindow->GetTabControl();
    for (int i = 0; i < pTabs->GetTabControlBtnNum(); ++i) {
        if (pTabs->GetTabBtnPointer(i)->GetDrawnState() == BRCustomNOButton::eBtnSelected) {
            lit << i;
        }
    }
    return lit;
}

bool MainWindowFixture::Unplug(IBaseDevice* pDevice)
{
    // Forgotten before the unplug is tried, so EndTest does not try the same device a second time
    // when a step below fails.
    if (pDevice == m_pDevice) {
        m_pDevice = nullptr;
    }
    // An unplug in the middle of a run tells the user in a box: without a test's answerer, one
    // closes it.
    std::unique_ptr<ModalAnswerer> pCloser;
    // pCloser lives until the function returns, so it also closes boxes that open during the wait
    // below.
    if (!m_pAnswerer) {
        pCloser.reset(new ModalAnswerer);
    }
    if (!CSimDeviceControl::Unplug(pDevice)) {
        return false;
    }
    // A wipe cut by the unplug shows its failure page first; Home leaves it as the user does.
    if (!QTest::qWaitFor([&]() { return OnConnectionPage() || OnWipeFailurePage(); }, kConnectTimeoutMs)) {
        return false;
    }
    return OnWipeFailurePage() ? LeaveWipeFailurePage() : true;
}

bool MainWindowFixture::OnConnectionPage() const
{
    // The module can be current while its stack shows another page, so both are checked.
    return m_pWindow->GetCurrentModelIndex() == eDeviceConnectModel &&
           StackOf(eDeviceConnectModel)->currentIndex() == 0;
}

bool MainWindowFixture::OnWipeFailurePage() const
{
    // The stack keeps its page while another module is current, so the page index alone would not
    // do.
    const int nPage = StackOf(eEraseAllDataModel)->currentIndex();
    return m_pWindow->GetCurrentModelIndex() == eEraseAllDataModel &&
           (nPage == ePageEraseAllFailed || nPage == ePageEraseAllFillFailed);
}

bool MainWindowFixture::LeaveWipeFailurePage()
{
    // The search covers just the page on show, since other pages of the module may have a button
    // of the same name.
    auto* pHome =
        StackOf(eEraseAllDataModel)->currentWidget()->findChild<QAbstractButton*>("pushButton_home");
    if (!pHome) {
        return false;
    }
    pHome->click();
    return QTest::qWaitFor([this]() { return OnConnectionPage(); }, kConnectTimeoutMs);
}

bool MainWindowFixture::SwitchToModule(int nModule)
{
    // The tab's number is also the module's number here. The slot is called directly and the
    // module compared without a wait, so the change has to be complete when the slot returns.
    m_pWindow->GetTabControl()->slotChangeTabBtn(nModule);
    return m_pWindow->GetCurrentModelIndex() == nModule;
}

QString MainWindowFixture::RunCutMessage()
{
    return QStringLiteral("The device was disconnected before the task was completed. Nothing more was "
                          "erased or cleaned on it. Please reconnect your device and try again.");
}
