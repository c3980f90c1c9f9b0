#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>

#include "RecordingLauncher.h"
#include "TempBundle.h"

class IBaseDevice;
class MainView;
class ModalAnswerer;
class QJsonObject;
class QStackedWidget;

// The main window in the test's own bundle layout, against the simulated device library with no
// waits and the launcher recorded: plug a profile and wait until it is connected, switch to a
// module by its tab, unplug; and around each test a fresh job log and answerer, with the device
// the test plugged gone after it. GUI thread.
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // The language the window starts in (stored as the user's choice before it is built); none
    // set: the default.
    void SetLanguage(const QString& strLanguage) { m_strLanguage = strLanguage; }
    // From initTestCase, after any program-folder file the test wants in place first.
    bool SetUp();
    // From cleanupTestCase: the window goes, then the engine stops.
    void TearDown();

    // From init: the simulation runs at this time scale with an empty job log, and a new answerer
    // waits for the test's boxes.
    ModalAnswerer* BeginTest(double dSimTimeScale);
    // From cleanup: the device plugged last is unplugged when it still is, the answerer goes, and
    // the simulation's time scale and the restart flag are reset; false when the window did not
    // return to the connection page.
    bool EndTest();
    // Ends the answerer early, for a test that answers a box its own way.
    void DropAnswerer();

    MainView* Window() const { return m_pWindow.get(); }
    TempBundle& Bundle() { return m_bundle; }
    RecordingLauncher& Launcher() { return *m_pLauncher; }
    QStackedWidget* StackOf(int nModule) const;
    // The device plugged last through the fixture, while connected; null when none.
    IBaseDevice* Device() const { return m_pDevice; }
    bool TabEnabled(int nTab) const;
    bool AllTabsEnabled() const;

    // Plugs the profile (JSON text, or a file that keeps the device's changes) and waits until the
    // window shows the connected device's home page; null when that does not happen.
    IBaseDevice* PlugAndConnect(const QByteArray& profileJson);
    IBaseDevice* PlugFileAndConnect(const QString& strPath);
    // Writes the profile to the file, which then keeps the device's changes, and plugs that.
    IBaseDevice* PlugProfileFileAndConnect(const QJsonObject& profile, const QString& strPath);
    // Plugs the file's profile while a page that stays is shown and waits until the device is
    // connected behind it (every tab enabled); null when that does not happen.
    IBaseDevice* PlugFileBehindPage(const QString& strPath);
    // Unplugs and waits until the window is back on the connection page.
    bool Unplug(IBaseDevice* pDevice);
    // The tabs drawn selected.
    QList<int> LitTabs() const;
    // Clicks the module's tab as the user does; false when the module did not become current.
    bool SwitchToModule(int nModule);

    // The one box the window shows when an unplug cut a run short.
    static QString RunCutMessage();

private:
    IBaseDevice* WaitConnected(IBaseDevice* pDevice);
    bool OnConnectionPage() const;
    // The failure page of a wipe an unplug cut, which stays in place of the connection page.
    bool OnWipeFailurePage() const;
    // Home on it, then the connection page; false when that does not follow.
    bool LeaveWipeFailurePage();

    TempBundle m_bundle;
    std::unique_ptr<RecordingLauncher> m_pLauncher;
    std::unique_ptr<MainView> m_pWindow;
    std::unique_ptr<ModalAnswerer> m_pAnswerer;
    IBaseDevice* m_pDevice = nullptr;
    double m_dSimTimeScale = 0;
    QString m_strLanguage;
};
