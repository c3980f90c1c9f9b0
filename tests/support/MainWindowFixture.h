#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "RecordingLauncher.h"
#include "TempBundle.h"

class IBaseDevice;
class MainView;
class QStackedWidget;

// The main window in the test's own bundle layout, against the simulated device library with no
// waits and the launcher recorded: plug a profile and wait until it is connected, switch to a
// module by its tab, unplug. GUI thread.
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // From initTestCase, after any program-folder file the test wants in place first.
    bool SetUp();
    // From cleanupTestCase: the window goes, then the engine stops.
    void TearDown();

    MainView* Window() const { return m_pWindow.get(); }
    TempBundle& Bundle() { return m_bundle; }
    RecordingLauncher& Launcher() { return *m_pLauncher; }
    QStackedWidget* StackOf(int nModule) const;

    // Plugs the profile (JSON text, or a file that keeps the device's changes) and waits until the
    // window shows the connected device's home page; null when that does not happen.
    IBaseDevice* PlugAndConnect(const QByteArray& profileJson);
    IBaseDevice* PlugFileAndConnect(const QString& strPath);
    // Unplugs and waits until the window is back on the connection page.
    bool Unplug(IBaseDevice* pDevice);
    // Clicks the module's tab as the user does; false when the module did not become current.
    bool SwitchToModule(int nModule);

private:
    IBaseDevice* WaitConnected(IBaseDevice* pDevice);

    TempBundle m_bundle;
    std::unique_ptr<RecordingLauncher> m_pLauncher;
    std::unique_ptr<MainView> m_pWindow;
};
