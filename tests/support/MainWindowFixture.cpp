#include "MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QStackedWidget>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRModel.h"
#include "BRTabControlWidget.h"
#include "CReviewManager.h"
#include "CSimDeviceControl.h"
#include "Controller.h"
#include "DemoDeviceProfile.h"
#include "MainView.h"
#include "SimDeviceFixture.h"
#include "ThreadForLockState.h"

namespace
{
constexpr int kConnectTimeoutMs = 10000;
}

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
    qApp->setQuitOnLastWindowClosed(false);
    if (!m_bundle.CopyFile(SourceFile("Resources/Contents/MacOS/deviceType_config.xml"),
                           "MacOS/deviceType_config.xml") ||
        !m_bundle.CopyFile(SourceFile("Resources/Contents/MacOS/language.ini"), "MacOS/language.ini")) {
        return false;
    }
    QFile::remove(CReviewManager::SettingsFile());
    QFile::remove(BRUIFramework::BRApplicationInfo::LanguageFile());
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
    if (!m_pWindow) {
        return;
    }
    m_pWindow.reset();
    CController::GetInstance()->Shutdown();
    m_pLauncher.reset();
}

QStackedWidget* MainWindowFixture::StackOf(int nModule) const
{
    return m_pWindow->GetModel(nModule)->m_pStackedWidget;
}

IBaseDevice* MainWindowFixture::WaitConnected(IBaseDevice* pDevice)
{
    if (pDevice &&
        !QTest::qWaitFor([this]() { return m_pWindow->GetCurrentModelIndex() == eOneKeyClearModel; },
                         kConnectTimeoutMs)) {
        return nullptr;
    }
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

bool MainWindowFixture::Unplug(IBaseDevice* pDevice)
{
    if (!CSimDeviceControl::Unplug(pDevice)) {
        return false;
    }
    return QTest::qWaitFor(
        [this]() {
            return m_pWindow->GetCurrentModelIndex() == eDeviceConnectModel &&
                   StackOf(eDeviceConnectModel)->currentIndex() == 0;
        },
        kConnectTimeoutMs);
}

bool MainWindowFixture::SwitchToModule(int nModule)
{
    m_pWindow->GetTabControl()->slotChangeTabBtn(nModule);
    return m_pWindow->GetCurrentModelIndex() == nModule;
}
