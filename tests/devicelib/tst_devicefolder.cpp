// The device folder as the program and simdevctl use it: the library watches it, seeds the demo
// device on first start, and simdevctl plugs, unplugs, changes and resets devices through it.

#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "brdriver.h"

namespace
{
constexpr int kFolderWaitMs = 10000;
const char kDemoKey[] = "00008030-00DEMO0000000001";

class CPlugLog : public CDeviceConnectCallBack
{
public:
    int AppleDevCallback(int connectType, IBaseDevice* device, void*) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_obLReports.push_back({connectType, device});
        return 0;
    }

    std::vector<int> TypesFor(IBaseDevice* pDevice)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<int> obLTypes;
        for (const auto& report : m_obLReports)
            if (report.second == pDevice)
                obLTypes.push_back(report.first);
        return obLTypes;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<int, IBaseDevice*>> m_obLReports;
};

// The hot-plug callback stays registered for the whole process and may still be called while
// the process ends, so it is never destroyed (the library keeps it reachable).
CPlugLog& s_plugLog = *new CPlugLog;

QString Folder()
{
    return QString::fromStdString(CSimDeviceControl::DeviceFolder());
}

QJsonObject Load(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

int ContactCount(IBaseDevice* pDevice)
{
    const QJsonObject snapshot =
        QJsonDocument::fromJson(QByteArray::fromStdString(CSimDeviceControl::Snapshot(pDevice))).object();
    return snapshot.value("data").toObject().value("contacts").toArray().size();
}

class CScriptlessCallBack : public CCallBack
{
public:
    int OnStateChange(CallBackType type, uint64_t, uint64_t, void*) override
    {
        m_nLast = type;
        return eStateContinue;
    }
    int m_nLast = -1;
};
} // namespace

class TestDeviceFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStart_seedsAndPlugsTheBundledDemo();
    void profileAppearingAndDisappearing_plugsAndUnplugs();
    void simdevctl_changesStateOfAPluggedDevice();
    void simdevctl_unplugsAndPlugsBack();
    void simdevctl_resetBringsBackWipedData();
    void simdevctl_refusesBadInput_data();
    void simdevctl_refusesBadInput();

private:
    int Ctl(const QStringList& obLArgs, QString* pOutput = nullptr);
    IBaseDevice* m_pDemo = nullptr;
};

int TestDeviceFolder::Ctl(const QStringList& obLArgs, QString* pOutput)
{
    QProcess process;
    process.start(SIMDEVCTL_PATH, obLArgs);
    if (!process.waitForFinished(kFolderWaitMs))
        return -1;
    if (pOutput)
        *pOutput = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

void TestDeviceFolder::initTestCase()
{
    CSimDeviceControl::SetTimeScale(0);
    QDir(Folder()).removeRecursively();
    // The test's own bundle carries the demo device, as the program's does.
    const QString devices = QCoreApplication::applicationDirPath() + "/../Resources/devices";
    QVERIFY(QDir().mkpath(devices));
    QFile::remove(devices + "/demo.json");
    QVERIFY(QFile::copy(DEMO_PROFILE_PATH, devices + "/demo.json"));
}

void TestDeviceFolder::firstStart_seedsAndPlugsTheBundledDemo()
{
    IDeviceManager* pManager = nullptr;
    QCOMPARE(CreateDeviceManager(&pManager), 0);
    QCOMPARE(pManager->RegisterDeviceCallback(&s_plugLog, nullptr), 0);
    QVERIFY(QFile::exists(Folder() + "/demo.json"));
    QTRY_VERIFY_WITH_TIMEOUT((m_pDemo = CSimDeviceControl::FindDevice(kDemoKey)) != nullptr, kFolderWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1}), kFolderWaitMs);

    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    QVERIFY(pWipecore);
    IOS_DEVICE_INFO* pInfo = nullptr;
    pWipecore->GetDeviceDetailInfo(&pInfo);
    QCOMPARE(QString(pInfo->szDeviceName), QString("Demo iPhone"));
    // Every media file the demo names exists.
    QVERIFY(QFileInfo(Folder() + "/demo.media/photos/IMG_0001.jpg").size() > 0);
    QVERIFY(QFileInfo(Folder() + "/demo.media/memos/memo1.m4a").size() > 0);
}

void TestDeviceFolder::profileAppearingAndDisappearing_plugsAndUnplugs()
{
    QJsonObject profile = Load(DEMO_PROFILE_PATH);
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("deviceKey", "folder-second");
    profile.insert("identity", identity);
    QFile file(Folder() + "/second.json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(profile).toJson());
    file.close();

    IBaseDevice* pDevice = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pDevice = CSimDeviceControl::FindDevice("folder-second")) != nullptr,
                             kFolderWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
    QVERIFY(QFile::remove(file.fileName()));
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(pDevice), kFolderWaitMs);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    QCOMPARE(s_plugLog.TypesFor(pDevice), (std::vector<int>{1, 2}));
}

void TestDeviceFolder::simdevctl_changesStateOfAPluggedDevice()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    QVERIFY(!pWipecore->needInputPassword());
    QCOMPARE(Ctl({"set", "demo", "locked=true", "findMyOn=true"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pWipecore->needInputPassword(), kFolderWaitMs);
    QVERIFY(pWipecore->findMyiPhoneIsOpen());
    // A change of state is no replug.
    QCOMPARE(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1}));

    QString listing;
    QCOMPARE(Ctl({"list"}, &listing), 0);
    QVERIFY2(listing.contains("demo\tplugged\tDemo iPhone") && listing.contains("locked=true"),
             qPrintable(listing));
    QCOMPARE(Ctl({"set", "demo", "locked=false", "findMyOn=false", "freeBytes=5000000000"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!pWipecore->needInputPassword(), kFolderWaitMs);
    IOS_DEVICE_INFO* pInfo = nullptr;
    pWipecore->GetDeviceDetailInfo(&pInfo);
    QVERIFY(pInfo);
    QCOMPARE(pInfo->nFreeBytes, uint64_t(5000000000ULL));
}

void TestDeviceFolder::simdevctl_unplugsAndPlugsBack()
{
    QCOMPARE(Ctl({"unplug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QCOMPARE(Ctl({"plug", "demo"}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(CSimDeviceControl::IsPlugged(m_pDemo), kFolderWaitMs);
    QVERIFY(CSimDeviceControl::WaitForHotPlugIdle(kFolderWaitMs));
    QCOMPARE(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1, 2, 1}));
}

void TestDeviceFolder::simdevctl_resetBringsBackWipedData()
{
    IPhoneWipecore* pWipecore = nullptr;
    GetiOSWipecoreDevice(&pWipecore, m_pDemo);
    IEraseAllData* pErase = nullptr;
    pWipecore->GetEraseAllData(&pErase);
    CScriptlessCallBack callback;
    pErase->EraseStep4(&callback)->Run();
    QCOMPARE(callback.m_nLast, int(eNotifyEraseStep4Done));
    QCOMPARE(ContactCount(m_pDemo), 0);
    // The wipe went to the folder's profile without looking like a new device.
    QCOMPARE(Load(Folder() + "/demo.json").value("data").toObject().value("contacts").toArray().size(), 0);
    QTest::qWait(1000);
    QCOMPARE(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1, 2, 1}));

    QCOMPARE(Ctl({"reset", "demo"}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(s_plugLog.TypesFor(m_pDemo), (std::vector<int>{1, 2, 1, 2, 1}), kFolderWaitMs);
    QCOMPARE(ContactCount(m_pDemo), 3);
}

void TestDeviceFolder::simdevctl_refusesBadInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{"explode"} << 2;
    QTest::newRow("set without state") << QStringList{"set", "demo"} << 2;
    QTest::newRow("unknown state") << QStringList{"set", "demo", "colour=red"} << 1;
    QTest::newRow("not a flag") << QStringList{"set", "demo", "locked=perhaps"} << 1;
    QTest::newRow("not a byte count") << QStringList{"set", "demo", "freeBytes=plenty"} << 1;
    QTest::newRow("unknown device") << QStringList{"unplug", "nosuch"} << 1;
    QTest::newRow("path as name") << QStringList{"unplug", "../demo"} << 1;
}

void TestDeviceFolder::simdevctl_refusesBadInput()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QCOMPARE(Ctl(args), exitCode);
    QVERIFY(CSimDeviceControl::IsPlugged(m_pDemo));
}

QTEST_GUILESS_MAIN(TestDeviceFolder)
#include "tst_devicefolder.moc"
