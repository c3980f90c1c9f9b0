// The program quits while a load waits for a locked device: once the event loop has ended, the
// device library ends its wait and the engine shuts down in bounded time. A process of its own:
// after the quit every wait of the simulation ends at once.

#include <chrono>
#include <future>

#include <QCoreApplication>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "Controller.h"
#include "CtrlDevManager.h"
#include "EngineStarter.h"
#include "SimDeviceFixture.h"
#include "TaskCallback.h"
#include "WaitUntil.h"

namespace
{
constexpr auto kShutdownWithin = std::chrono::seconds(5);

bool LoadJobCreated()
{
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog())
        if (entry.nKind == CSimLogEntry::eJobCreated &&
            QString::fromStdString(entry.strJob).endsWith(":Load"))
            return true;
    return false;
}
} // namespace

class TestQuitWhileLoading : public QObject
{
    Q_OBJECT

private slots:
    void shutdownEndsALoadWaitingForALockedDevice();
};

void TestQuitWhileLoading::shutdownEndsALoadWaitingForALockedDevice()
{
    SimDeviceFixture::SetUpSimulation();
    EngineStarter::Start(this);
    QJsonObject profile = SimDeviceFixture::Profile("quit-while-loading");
    QJsonObject state = profile.value("state").toObject();
    state.insert("locked", true);
    profile.insert("state", state);
    IBaseDevice* device = SimDeviceFixture::PlugProfile(profile);
    QVERIFY(device);
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    QVERIFY(WaitUntil([&] { return list->GetDeviceFromList(0).pIBaseDevice == device; }));

    QSignalSpy loaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    CController::GetInstance()->PostLoadSMSDataTask();
    QVERIFY(WaitUntil(LoadJobCreated));
    // The load (the contacts it matches numbers with come first) waits for an unlock that never
    // comes.
    QTest::qWait(300);
    QCOMPARE(loaded.count(), 0);

    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    std::future<void> shutdown =
        std::async(std::launch::async, [] { CController::GetInstance()->Shutdown(); });
    QVERIFY(shutdown.wait_for(kShutdownWithin) == std::future_status::ready);
}

QTEST_GUILESS_MAIN(TestQuitWhileLoading)
#include "tst_quitwhileloading.moc"
