// The simulated device library when the application quits: jobs waiting in it (a load for a
// locked device, a connect waiting for the unlock, a long erase step) end at once, so the
// threads that run them can be joined. A process of its own: after the quit every wait ends.

#include <chrono>
#include <future>
#include <vector>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "brdriver.h"

namespace
{
constexpr auto kEndWithin = std::chrono::seconds(5);

class CLastNotification : public CCallBack
{
public:
    int OnStateChange(CallBackType type, uint64_t, uint64_t, void*) override
    {
        m_nLast = type;
        return eStateContinue;
    }
    std::atomic<int> m_nLast{-1};
};

// Trusted but locked, with waits far longer than any test run.
QJsonObject LockedProfile()
{
    const double dForever = 1e12;
    return QJsonObject{
        {"identity", QJsonObject{{"deviceKey", "quit-locked"}, {"name", "Locked"}}},
        {"state", QJsonObject{{"trusted", true}, {"locked", true}}},
        {"timing", QJsonObject{{"connectMs", 0}, {"trustWaitMs", dForever}, {"eraseStepMs", dForever}}},
        {"data", QJsonObject{{"messages", QJsonArray{QJsonObject{{"recipients", "1"}}}}}}};
}
} // namespace

class TestDeviceLibQuit : public QObject
{
    Q_OBJECT

private slots:
    void waitingJobsEndWhenTheApplicationQuits();
};

void TestDeviceLibQuit::waitingJobsEndWhenTheApplicationQuits()
{
    CSimDeviceControl::SetFolderWatching(false);
    CSimDeviceControl::SetTimeScale(1);
    IBaseDevice* pDevice = CSimDeviceControl::PlugJson(QJsonDocument(LockedProfile()).toJson().toStdString());
    QVERIFY(pDevice);
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, pDevice);
    IPrivateDataManager* pManager = nullptr;
    pWipecore->GetPrivateDataManager(&pManager);
    ISmsSource* pSms = nullptr;
    pManager->GetSmsSource(&pSms);
    IEraseAllData* pErase = nullptr;
    pWipecore->GetEraseAllData(&pErase);
    CLastNotification connect;
    CLastNotification erase;

    std::vector<std::future<int>> jobs;
    jobs.push_back(std::async(std::launch::async, [pSms] { return pSms->CreateLoadTask(nullptr)->Run(); }));
    jobs.push_back(std::async(std::launch::async, [&] { return pWipecore->Connect(&connect)->Run(); }));
    jobs.push_back(std::async(std::launch::async, [&] { return pErase->EraseStep1(&erase)->Run(); }));
    // All of them wait: the device stays locked, the erase step takes its time.
    for (std::future<int>& job : jobs)
        QVERIFY(job.wait_for(std::chrono::milliseconds(300)) == std::future_status::timeout);

    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    for (std::future<int>& job : jobs) {
        QVERIFY(job.wait_for(kEndWithin) == std::future_status::ready);
        QCOMPARE(job.get(), 0);
    }
    // The jobs that report end with the report of a job that did not get through.
    QCOMPARE(connect.m_nLast.load(), int(eNotifyNeedTrust));
    QCOMPARE(erase.m_nLast.load(), int(eNotifyTaskStopped));
    QVERIFY(CSimDeviceControl::IsPlugged(pDevice));
}

QTEST_GUILESS_MAIN(TestDeviceLibQuit)
#include "tst_devicelibquit.moc"
