// The erase private fragments module through the main window on the simulated device.
#include <algorithm>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "AppShowWidget.h"
#include "BRCustomNOButton.h"
#include "BREraseFragmentDataModel.h"
#include "BRTabControlWidget.h"
#include "BRMessageBox.h"
#include "CSimDeviceControl.h"
#include "CallBackType.h"
#include "CommonTools.h"
#include "DemoDeviceProfile.h"
#include "EraseConfirmDriver.h"
#include "DeviceRestartView.h"
#include "FileSizeLimit.h"
#include "FragmentPageIndex.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ModelIndex.h"
#include "PageRecorder.h"
#include "RunCutCheck.h"
#include "SafeLevel.h"
#include "ScanAnalyzeView.h"
#include "ScopedJobHold.h"
#include "ScopedScreenTimeScale.h"
#include "ScreenTimeScale.h"
#include "ScreenTimerWait.h"
#include "SimDeviceFixture.h"
#include "SimJobLog.h"
#include "SkinPicture.h"
#include "WaitUntil.h"
#include "WorkerQueueWait.h"

namespace
{

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kGiB = 1024 * kMiB;
const char kDeviceKey[] = "FRAG-A";
const char kOtherKey[] = "FRAG-OTHER";

// One app as the device reports it and as "clean.ini" remembers it, with the figure and the
// preselection the list must show.
struct AppCase
{
    const char* pKey;
    const char* pHistory; // null: no key in the file
    qint64 nDataSize;     // < 0: the device does not report the app
    int nFigure;
};

const AppCase kAppCases[] = {
    {"WhatsApp", "1000", 1000 + 8 * kMiB, 819},
    {"WeChat", "-1", 5 * kMiB, 512},                 // no size known: the change is the size plus one
    {"Snapchat", nullptr, 4 * kMiB, 409},            // a missing key reads as 0
    {"Kik", "1000000", 1000000 + 3 * kMiB + 1, 307}, // one byte over the threshold
    {"Spotify", "2000000", 2000000 + 3 * kMiB, 0},   // exactly the threshold
    {"Instagram", "-1", 3 * kMiB + 1, 307},          // "-1" reads unsigned as 0 here
    {"Facebook", "77", -1, 0},                       // not reported
    {"Twitter", "-1", 0, 0},                         // reported with no data
    {"YouTube", "1", 1, 0},
    {"Telegram", nullptr, -1, 0},
    {"Viber", "-1", 6 * kMiB, 614},
    {"Skype", nullptr, -1, 0},
    {"Chrome", nullptr, -1, 0},
    {"LINE", "500", -1, 0},
    {"Firefox", nullptr, -1, 0},
    {"Tango", nullptr, -1, 0},
    {"Messenger", nullptr, -1, 0},
};

QJsonObject App(const QString& strName, double dDataSize)
{
    return QJsonObject{{"id", "app." + strName},
                       {"name", strName},
                       {"version", "1.0"},
                       {"appSize", 1000},
                       {"dataSize", dDataSize}};
}

QString HistoryKeyOf(const QString& strApp)
{
    if (strApp == "YouTube") {
        return "YoutubeSpaceSize";
    }
    if (strApp == "LINE") {
        return "LineSpaceSize";
    }
    return strApp + "SpaceSize";
}

QJsonArray Chats(const QString& strPrefix)
{
    QJsonArray messages{
        QJsonObject{{"date", 1}, {"sent", true}, {"text", strPrefix + " kept"}, {"deleted", false}},
        QJsonObject{{"date", 2}, {"sent", false}, {"text", strPrefix + " gone"}, {"deleted", true}}};
    return QJsonArray{QJsonObject{{"name", strPrefix}, {"displayName", strPrefix}, {"messages", messages}}};
}

int IndexOf(const QStringList& jobs, const QString& strPrefix, int nFrom = 0)
{
    for (int i = nFrom; i < jobs.size(); ++i) {
        if (jobs.at(i).startsWith(strPrefix)) {
            return i;
        }
    }
    return -1;
}

// Every key of a group as the file holds it now (missing keys read empty).
QMap<QString, QString> GroupOf(const QString& strPath, const QString& strGroup)
{
    QSettings settings(strPath, QSettings::IniFormat);
    settings.beginGroup(strGroup);
    QMap<QString, QString> values;
    for (const AppCase& app : kAppCases) {
        const QString strKey = HistoryKeyOf(app.pKey);
        values.insert(strKey, settings.value(strKey).toString());
    }
    values.insert("LastDevUsedSpaceSize", settings.value("LastDevUsedSpaceSize").toString());
    return values;
}

} // namespace

class TestFragmentErase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void appList_showsFiguresFromHistory();
    void eraseHigh_fillsErasesRestartsAndRecordsChosenApps();
    void eraseLow_measuresBeforeErasing();
    void eraseWithoutChatApps_postsRestoreAtOnceOnce();
    void failures_endOnTheirPages_data();
    void failures_endOnTheirPages();
    void appFailures_endOnTheFailurePageNamingThem_data();
    void appFailures_endOnTheFailurePageNamingThem();
    void analysisStop_whileMeasuring_postsNoBackup();
    void unplug_afterAConfirmedStopOfTheAnalysisShowsNoCutBox();
    void stop_endsTheRunWhereItIs_data();
    void stop_endsTheRunWhereItIs();
    void stop_keepsTheDataOfErasesNotYetRunWhenANewScanFollows();
    void erasingGrid_namesOnlyTheErasedApps();
    void confirm_typedWordAndFindMyIPhoneAndEstimate();
    void restartPage_timeoutBoxOpensOnceAtATime();
    void unplug_duringARunTellsOnceThatItDidNotFinish_data();
    void unplug_duringARunTellsOnceThatItDidNotFinish();
    void history_isFoundAndWrittenUnderTheKeysGroup_data();
    void history_isFoundAndWrittenUnderTheKeysGroup();
    void hugeSizes_giveSaturatedFigures_data();
    void hugeSizes_giveSaturatedFigures();

private:
    IBaseDevice* Plug(const QJsonObject& state = QJsonObject(), const QJsonObject& timing = QJsonObject(),
                      const QJsonArray& faults = QJsonArray());
    // A device of that key with the data given (apps and chats) and no waits.
    IBaseDevice* PlugDevice(const QString& strKey, const QJsonObject& data,
                            const QJsonObject& state = QJsonObject(),
                            const QJsonObject& timing = QJsonObject(),
                            const QJsonArray& faults = QJsonArray());
    QString TileName(const QString& strApp) const;
    void WriteHistory();
    QStackedWidget* Stack() const { return m_fixture.StackOf(eEraseFragmentDataModel); }
    QWidget* PageAt(int nIndex) const { return Stack()->widget(nIndex); }
    int CurrentPage() const { return Stack()->currentIndex(); }
    template <class T> T* On(int nPage, const QString& strName) const
    {
        return PageAt(nPage)->findChild<T*>(strName);
    }
    QCheckBox* TileBox(const QString& strApp) const;
    void ScanToAppList();
    void ChooseOnly(const QStringList& apps);
    void OpenConfirmPage();
    // Scans, keeps only the apps ticked and opens the confirm page at the level.
    void ToConfirmPage(const QStringList& apps, int nLevel);
    EraseConfirmDriver Confirm() const
    {
        return EraseConfirmDriver(PageAt(ePageFragmentConfirm), m_pAnswerer);
    }
    QString JsonOf(const char* pKind) const;

    MainWindowFixture m_fixture;
    QTemporaryDir m_scratch;
    ModalAnswerer* m_pAnswerer = nullptr;
    QString m_strProfilePath;
    QString m_strHistoryPath;
};

void TestFragmentErase::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // The pages take their pictures from the built skin when the window builds them.
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    QVERIFY(m_fixture.SetUp());
    m_strHistoryPath = QCoreApplication::applicationDirPath() + "/clean.ini";
    // 5 s become 50 ms, the restart time-out 3 s.
    ScreenTimeScale::SetForTests(0.01);
}

void TestFragmentErase::init()
{
    m_pAnswerer = m_fixture.BeginTest(0);
    WriteHistory();
}

void TestFragmentErase::cleanup()
{
    m_pAnswerer = nullptr;
    QVERIFY(m_fixture.EndTest());
    QFile::remove(m_strHistoryPath);
}

void TestFragmentErase::cleanupTestCase()
{
    m_fixture.TearDown();
}

void TestFragmentErase::WriteHistory()
{
    QFile::remove(m_strHistoryPath);
    QSettings settings(m_strHistoryPath, QSettings::IniFormat);
    settings.beginGroup(kOtherKey);
    for (const AppCase& app : kAppCases) {
        settings.setValue(HistoryKeyOf(app.pKey), "4242");
    }
    settings.endGroup();
    settings.beginGroup(kDeviceKey);
    for (const AppCase& app : kAppCases) {
        if (app.pHistory) {
            settings.setValue(HistoryKeyOf(app.pKey), app.pHistory);
        }
    }
    settings.setValue("LastDevUsedSpaceSize", "123");
    settings.endGroup();
}

IBaseDevice* TestFragmentErase::Plug(const QJsonObject& state, const QJsonObject& timing,
                                     const QJsonArray& faults)
{
    QJsonArray apps;
    for (const AppCase& app : kAppCases) {
        if (app.nDataSize >= 0) {
            apps.append(App(app.pKey, double(app.nDataSize)));
        }
    }
    QJsonObject data;
    data.insert("apps", apps);
    data.insert("whatsapp", Chats("wa"));
    data.insert("kik", Chats("kik"));
    data.insert("viber", Chats("viber"));
    return PlugDevice(kDeviceKey, data, state, timing, faults);
}

IBaseDevice* TestFragmentErase::PlugDevice(const QString& strKey, const QJsonObject& data,
                                           const QJsonObject& state, const QJsonObject& timing,
                                           const QJsonArray& faults)
{
    QJsonObject profile =
        WithFlow(DeviceProfileObject(strKey, "Fragments"), state,
                 {"connectMs", "backupMs", "restoreMs", "fillMs", "restartLeaveMs", "restartAwayMs",
                  "unlockAfterRestartMs", "privateEraseMs", "oneKeyScanMs"},
                 timing, faults);
    QJsonObject capacity = profile.value("capacity").toObject();
    capacity.insert("totalBytes", double(64 * kGiB));
    capacity.insert("freeBytes", double(20 * kGiB));
    profile.insert("capacity", capacity);
    profile.insert("data", data);
    m_strProfilePath = m_scratch.filePath(QString("fragments-%1.json").arg(QTest::currentTestFunction()));
    return m_fixture.PlugProfileFileAndConnect(profile, m_strProfilePath);
}

QString TestFragmentErase::TileName(const QString& strApp) const
{
    auto* pTile = PageAt(ePageFragmentApps)->findChild<AppShowWidget*>("app_" + strApp);
    return pTile ? pTile->findChild<QLabel*>("lbAppName")->text() : QString("<no tile %1>").arg(strApp);
}

QString TestFragmentErase::JsonOf(const char* pKind) const
{
    QFile saved(m_strProfilePath);
    if (!saved.open(QIODevice::ReadOnly)) {
        return QString();
    }
    const QJsonObject data = QJsonDocument::fromJson(saved.readAll()).object().value("data").toObject();
    return QString::fromUtf8(QJsonDocument(data.value(pKind).toArray()).toJson(QJsonDocument::Compact));
}

QCheckBox* TestFragmentErase::TileBox(const QString& strApp) const
{
    auto* pTile = PageAt(ePageFragmentApps)->findChild<AppShowWidget*>("app_" + strApp);
    return pTile ? pTile->findChild<QCheckBox*>("checkBox") : nullptr;
}

void TestFragmentErase::ScanToAppList()
{
    QVERIFY(m_fixture.SwitchToModule(eEraseFragmentDataModel));
    QCOMPARE(CurrentPage(), int(ePageFragmentStart));
    On<QPushButton>(ePageFragmentStart, "pushButton_scan")->click();
    QVERIFY(WaitForPage(Stack(), ePageFragmentApps));
}

void TestFragmentErase::ChooseOnly(const QStringList& apps)
{
    for (const AppCase& app : kAppCases) {
        QCheckBox* pBox = TileBox(app.pKey);
        QVERIFY(pBox);
        if (pBox->isEnabled() && pBox->isChecked() != apps.contains(app.pKey)) {
            pBox->click();
        }
    }
}

void TestFragmentErase::OpenConfirmPage()
{
    On<QPushButton>(ePageFragmentApps, "pushButton_eraseNow")->click();
    QCOMPARE(CurrentPage(), int(ePageFragmentConfirm));
}

void TestFragmentErase::ToConfirmPage(const QStringList& apps, int nLevel)
{
    ScanToAppList();
    ChooseOnly(apps);
    OpenConfirmPage();
    Confirm().ChooseLevel(nLevel);
}

void TestFragmentErase::appList_showsFiguresFromHistory()
{
    QVERIFY(Plug());
    ScanToAppList();
    QCOMPARE(SimJobLog::JobsCreated("apps.scan"), 1);
    QCOMPARE(SimJobLog::JobsCreated("backup"), 1);
    for (const AppCase& app : kAppCases) {
        auto* pTile = PageAt(ePageFragmentApps)->findChild<AppShowWidget*>(QString("app_") + app.pKey);
        QVERIFY2(pTile, app.pKey);
        QCOMPARE(pTile->findChild<QLabel*>("lbAppName")->text(),
                 QString("%1(%2)").arg(app.pKey).arg(app.nFigure));
        QCheckBox* pBox = TileBox(app.pKey);
        QCOMPARE(pBox->isChecked(), app.nFigure > 0);
        QCOMPARE(pBox->isEnabled(), app.nFigure > 0);
    }
    // Seventeen tiles, five to a row.
    auto* pTable = PageAt(ePageFragmentApps)->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(pTable->cellWidget(3, 1)->objectName(), QString("app_Messenger"));
    QVERIFY(!pTable->cellWidget(3, 2));
    // Clearing every chosen app disables Erase Now; one tick enables it again.
    ChooseOnly({});
    QVERIFY(!On<BRCustomNOButton>(ePageFragmentApps, "pushButton_eraseNow")->isEnabled());
    TileBox("Kik")->click();
    QVERIFY(On<BRCustomNOButton>(ePageFragmentApps, "pushButton_eraseNow")->isEnabled());
    // Back after the question returns to the start tab.
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(ePageFragmentApps, "pushButton_back")->click();
    QCOMPARE(CurrentPage(), int(ePageFragmentStart));
}

void TestFragmentErase::eraseHigh_fillsErasesRestartsAndRecordsChosenApps()
{
    // Every erase reports three times before its end; the restore is still posted once.
    // The restore takes long enough for the restart page to follow the erasing page.
    QVERIFY(Plug(QJsonObject{{"eraseReports", 3}}, QJsonObject{{"restoreMs", 400}}));
    CSimDeviceControl::SetTimeScale(1);
    const QMap<QString, QString> before = GroupOf(m_strHistoryPath, kDeviceKey);
    const QMap<QString, QString> other = GroupOf(m_strHistoryPath, kOtherKey);
    const QString strViber = JsonOf("viber");
    ToConfirmPage({"WhatsApp", "Kik", "Snapchat"}, eSafeLevelHigh);

    QMap<QString, QString> atRestart;
    PageRecorder pages(Stack(), [&](int nPage) {
        if (nPage == ePageFragmentRestart) {
            atRestart = GroupOf(m_strHistoryPath, kDeviceKey);
        }
    });
    Confirm().Erase();
    QVERIFY(WaitForPage(Stack(), ePageFragmentFinished));

    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(pages.Pages().mid(0, 4), (QList<int>{ePageFragmentFill, ePageFragmentErasing,
                                                  ePageFragmentRestart, ePageFragmentFinished}));
    QCOMPARE(SimJobLog::JobsCreated("fill"), 2);
    QCOMPARE(SimJobLog::JobsCreated("whatsapp:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("kik:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("viber:Erase"), 0);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    QCOMPARE(On<QLabel>(ePageFragmentFinished, "label_row1")->text(),
             QString("Seleted data have been erased completely."));

    // The deleted messages of the chosen chat apps are gone, the rest stays.
    QVERIFY(JsonOf("whatsapp").contains("wa kept"));
    QVERIFY(!JsonOf("whatsapp").contains("wa gone"));
    QVERIFY(!JsonOf("kik").contains("kik gone"));
    QCOMPARE(JsonOf("viber"), strViber);

    // The history is written only once the device is back, for the chosen apps only.
    QCOMPARE(atRestart, before);
    const QMap<QString, QString> after = GroupOf(m_strHistoryPath, kDeviceKey);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.key() == "WhatsAppSpaceSize" || it.key() == "KikSpaceSize" ||
            it.key() == "SnapchatSpaceSize") {
            QVERIFY2(after.value(it.key()) != it.value(), qPrintable(it.key()));
        } else {
            QCOMPARE(after.value(it.key()), it.value());
        }
    }
    QCOMPARE(after.value("SnapchatSpaceSize"), QString::number(4 * kMiB));
    // Erasing WhatsApp's deleted message lowered its data size below what the scan saw.
    QVERIFY(after.value("WhatsAppSpaceSize").toLongLong() < 1000 + 8 * kMiB);
    QCOMPARE(GroupOf(m_strHistoryPath, kOtherKey), other);
}

void TestFragmentErase::eraseLow_measuresBeforeErasing()
{
    QVERIFY(Plug());
    ToConfirmPage({"WhatsApp"}, eSafeLevelLow);
    Confirm().Erase();
    QVERIFY(WaitForPage(Stack(), ePageFragmentFinished));
    QCOMPARE(SimJobLog::JobsCreated("fill"), 0);
    const QStringList jobs = SimJobLog::JobOrder();
    const int nMeasure = IndexOf(jobs, "apps.scan", IndexOf(jobs, "backup"));
    QVERIFY(nMeasure > 0);
    QVERIFY(nMeasure < IndexOf(jobs, "whatsapp:Erase"));
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
}

void TestFragmentErase::eraseWithoutChatApps_postsRestoreAtOnceOnce()
{
    // The device leaves for its restart seconds after the restore, as a real one does, so the
    // measure posted after the restore reaches it first however busy the machine.
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"restartLeaveMs", 3000}}));
    ToConfirmPage({"WeChat", "Snapchat"}, eSafeLevelMedium);
    Confirm().Erase();
    QVERIFY(WaitForPage(Stack(), ePageFragmentFinished));
    QCOMPARE(SimJobLog::JobsCreated("fill"), 1);
    for (const char* pJob : {"whatsapp:Erase", "kik:Erase", "viber:Erase", "wechat"}) {
        QCOMPARE(SimJobLog::JobsCreated(pJob), 0);
    }
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    // Posted with the erase, before the measure that follows it. The finished page can show
    // before the worker has started that measure.
    const auto measureAfterBackup = [] {
        const QStringList jobs = SimJobLog::JobOrder();
        return IndexOf(jobs, "apps.scan", IndexOf(jobs, "backup"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(measureAfterBackup() >= 0, kFlowTimeoutMs);
    const QStringList jobs = SimJobLog::JobOrder();
    const int nRestore = IndexOf(jobs, "restore");
    QVERIFY(nRestore > IndexOf(jobs, "fill"));
    QVERIFY(nRestore < measureAfterBackup());
}

void TestFragmentErase::failures_endOnTheirPages_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text"); // the box shown, empty for none
    QTest::addColumn<bool>("erased");  // the run erased WhatsApp's deleted records before it failed
    // A failed restore is no stop by the user: it ends on the failure page too.
    QTest::newRow("restore locked")
        << "restore" << -35 << int(ePageFragmentFailed)
        << "Vorel Pro could not erase your device because it's locked with a passcode. You "
           "must enter your passcode on the device before it can be erased. (Error code: "
           "-35)"
        << true;
    QTest::newRow("restore pc storage")
        << "restore" << -36 << int(ePageFragmentFailed)
        << "Your iDevice doesn't have enough storage to process data. Please free up "
           "your device space and try it again. (Error code: -36)"
        << true;
    QTest::newRow("fill") << "fill" << -40 << int(ePageFragmentFailed) << QString() << false;
}

void TestFragmentErase::failures_endOnTheirPages()
{
    QFETCH(QString, job);
    QFETCH(int, code);
    QFETCH(int, page);
    QFETCH(QString, text);
    const QJsonArray faults{QJsonObject{{"job", job}, {"action", "fail"}, {"code", code}, {"atPercent", 0}}};
    // The restore takes long enough for the restart page to show it.
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"restoreMs", 400}}, faults));
    CSimDeviceControl::SetTimeScale(1);
    ToConfirmPage({"WhatsApp"}, eSafeLevelMedium);
    m_pAnswerer->ClickButton(eMsgBoxYes);
    m_pAnswerer->ClickButton(eMsgBoxOk);
    Confirm().TypeAndErase("delete");
    QVERIFY(WaitForPage(Stack(), page));
    // The run's wait for the restart page has had its turn: the page stays.
    QVERIFY(WaitOutScreenTimer(BREraseFragmentDataModel::kWaitMs));
    QCOMPARE(CurrentPage(), page);
    const QList<ModalAnswerer::Box> boxes = m_pAnswerer->Boxes();
    if (text.isEmpty()) {
        QCOMPARE(m_pAnswerer->PendingAnswers(), 1);
    } else {
        QCOMPARE(boxes.last().strTitle, QString("Data Erasing Failed"));
        QCOMPARE(boxes.last().strText, text);
    }
    QVERIFY(m_fixture.Window()->GetTabControl()->GetTabBtnPointer(0)->isEnabled());
    QCOMPARE(SimJobLog::JobsCreated("restore"), job == "restore" ? 1 : 0);
    // The page tells what the run did: the fill passes come first, then the erase.
    QFETCH(bool, erased);
    QCOMPARE(JsonOf("whatsapp").contains("wa gone"), !erased);
    QCOMPARE(On<QLabel>(page, "label_title")->text(), QString("Operation error"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(page, "label_image1"),
                             erased ? "data_deletion_success.png" : "data_deletion_failed.png"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(page, "label_image2"),
                             erased ? "data_erasure_success.png" : "data_erasure_failed.png"));
    QCOMPARE(!On<QLabel>(page, "label_erased")->isHidden(), erased);
    QCOMPARE(!On<QLabel>(page, "label_5")->isHidden(), !erased);
    QCOMPARE(!On<QLabel>(page, "label_warnning3")->isHidden(), !erased);
    QCOMPARE(On<QLabel>(page, erased ? "label_erased" : "label_5")->text().trimmed(),
             QString(erased ? "Erased: WhatsApp" : "WhatsApp"));
}

void TestFragmentErase::appFailures_endOnTheFailurePageNamingThem_data()
{
    QTest::addColumn<QString>("failing"); // the app whose erase fails; empty: every save fails
    QTest::newRow("every save fails") << QString();
    QTest::newRow("Kik fails") << "kik";
}

void TestFragmentErase::appFailures_endOnTheFailurePageNamingThem()
{
    QFETCH(QString, failing);
    QJsonArray faults;
    if (!failing.isEmpty()) {
        faults.append(
            QJsonObject{{"job", failing + ":EraseSelectedDeleted"}, {"action", "fail"}, {"atPercent", 100}});
    }
    QVERIFY(Plug(QJsonObject(), QJsonObject(), faults));
    const QString strWhatsApp = JsonOf("whatsapp");
    const QString strKik = JsonOf("kik");
    const QMap<QString, QString> history = GroupOf(m_strHistoryPath, kDeviceKey);
    ToConfirmPage({"WhatsApp", "Kik"}, eSafeLevelLow);
    PageRecorder pages(Stack());
    {
        // The device's folder is full: each erase is asked for, changes nothing and ends failed.
        std::unique_ptr<FileSizeLimit> pNoRoom(failing.isEmpty() ? new FileSizeLimit : nullptr);
        Confirm().Erase();
        QVERIFY(WaitForPage(Stack(), ePageFragmentFailed));
    }
    QTest::qWait(200);

    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(CurrentPage(), int(ePageFragmentFailed));
    // The restart page may have taken over from the erasing page meanwhile; no restore followed.
    QVERIFY(!pages.Saw(ePageFragmentFinished));
    QVERIFY(m_fixture.Window()->GetTabControl()->GetTabBtnPointer(0)->isEnabled());
    QCOMPARE(SimJobLog::JobsCreated("whatsapp:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("kik:Erase"), 1);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 0);
    // No success is recorded: the history keeps its sizes.
    QCOMPARE(GroupOf(m_strHistoryPath, kDeviceKey), history);
    // The page names the apps the profile still holds unerased, and the erased one.
    const bool bWhatsAppErased = !failing.isEmpty();
    QCOMPARE(JsonOf("whatsapp") != strWhatsApp, bWhatsAppErased);
    QCOMPARE(JsonOf("kik"), strKik);
    QCOMPARE(On<QLabel>(ePageFragmentFailed, "label_5")->text().trimmed(),
             QString(bWhatsAppErased ? "Kik" : "Kik, WhatsApp"));
    QCOMPARE(On<QLabel>(ePageFragmentFailed, "label_erased")->isHidden(), !bWhatsAppErased);
    QCOMPARE(On<QLabel>(ePageFragmentFailed, "label_erased")->text().trimmed(),
             QString(bWhatsAppErased ? "Erased: WhatsApp" : ""));
    QVERIFY(On<QLabel>(ePageFragmentFailed, "label_warnning3")->isHidden());
    QVERIFY(ShowsSkinPicture(On<QLabel>(ePageFragmentFailed, "label_image1"), "data_deletion_failed.png"));
}

void TestFragmentErase::analysisStop_whileMeasuring_postsNoBackup()
{
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"appScanMs", 1500}}));
    CSimDeviceControl::SetTimeScale(1);
    QVERIFY(m_fixture.SwitchToModule(eEraseFragmentDataModel));
    On<QPushButton>(ePageFragmentStart, "pushButton_scan")->click();
    QCOMPARE(CurrentPage(), int(ePageFragmentAnalyze));
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(ePageFragmentAnalyze, "pushButton_2")->click();
    QCOMPARE(m_pAnswerer->Boxes().last().strText,
             QString("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"));
    QCOMPARE(On<QLabel>(ePageFragmentAnalyze, "labelInfo_2")->text(),
             QString("Cancelling, please wait a moment ..."));
    QVERIFY(WaitForPage(Stack(), ePageFragmentStart));
    // The measure ends after the stop; whatever its end sent the module has arrived, and its
    // result is not used.
    QVERIFY(WaitUntil(
        []() {
            return !SimJobLog::AnswersTo("apps.scan", 14).isEmpty() ||
                   !SimJobLog::AnswersTo("apps.scan", 2).isEmpty();
        },
        kFlowTimeoutMs));
    QVERIFY(WaitForPostedEvents());
    QCOMPARE(SimJobLog::JobsCreated("backup"), 0);
    QCOMPARE(CurrentPage(), int(ePageFragmentStart));
    QVERIFY(m_fixture.Window()->GetTabControl());
}

void TestFragmentErase::unplug_afterAConfirmedStopOfTheAnalysisShowsNoCutBox()
{
    // The stopped analysis takes 5 s to return home, long after the unplug is handled.
    ScopedScreenTimeScale slower(1);
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"appScanMs", 1500}}));
    CSimDeviceControl::SetTimeScale(1);
    QVERIFY(m_fixture.SwitchToModule(eEraseFragmentDataModel));
    On<QPushButton>(ePageFragmentStart, "pushButton_scan")->click();
    QSignalSpy returned(qobject_cast<ScanAnalyzeView*>(PageAt(ePageFragmentAnalyze)),
                        &ScanAnalyzeView::SignalSwitchPage);
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(ePageFragmentAnalyze, "pushButton_2")->click();
    QCOMPARE(On<QLabel>(ePageFragmentAnalyze, "labelInfo_2")->text(),
             QString("Cancelling, please wait a moment ..."));
    const int nBoxes = m_pAnswerer->Boxes().size();
    QVERIFY(m_fixture.Unplug(m_fixture.Device()));
    QVERIFY(returned.wait(kFlowTimeoutMs));
    // The user had stopped it: nothing was cut, so no box tells of a cut.
    QCOMPARE(m_pAnswerer->Boxes().size(), nBoxes);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
}

void TestFragmentErase::stop_endsTheRunWhereItIs_data()
{
    QTest::addColumn<int>("ran");        // jobs of the run that start, the running one last
    QTest::addColumn<bool>("restarted"); // the Stop is answered once the restore has ended
    QTest::addColumn<int>("stopPage");   // the page whose Stop is clicked
    QTest::addColumn<int>("endPage");
    QTest::newRow("during the analysis")
        << 2 << false << int(ePageFragmentAnalyze) << int(ePageFragmentStart);
    QTest::newRow("during the fill") << 3 << false << int(ePageFragmentFill) << int(ePageFragmentStopped);
    QTest::newRow("during the WhatsApp erase")
        << 4 << false << int(ePageFragmentRestart) << int(ePageFragmentStopped);
    QTest::newRow("during the Kik erase")
        << 5 << false << int(ePageFragmentRestart) << int(ePageFragmentStopped);
    QTest::newRow("during the restore")
        << 7 << false << int(ePageFragmentRestart) << int(ePageFragmentStopped);
    QTest::newRow("answered as the restore ends")
        << 7 << true << int(ePageFragmentRestart) << int(ePageFragmentStopped);
}

void TestFragmentErase::stop_endsTheRunWhereItIs()
{
    QFETCH(int, ran);
    QFETCH(bool, restarted);
    QFETCH(int, stopPage);
    QFETCH(int, endPage);
    // The measure after the erase is queued behind the two erases, the restore behind it.
    const QStringList run{
        "apps.scan", "backup", "fill", "whatsapp:EraseSelectedDeleted", "kik:EraseSelectedDeleted",
        "apps.scan", "restore"};
    const QStringList expected = run.mid(0, ran);
    // The running job waits at its start until the Stop is answered, so the Stop comes before its
    // first step however slowly the threads run; the restore that ends first is not held.
    ScopedJobHold hold(restarted ? QString() : expected.last());
    QVERIFY(Plug(QJsonObject(), QJsonObject{{"backupMs", 800},
                                            {"fillMs", 1000},
                                            {"privateEraseMs", 800},
                                            {"restoreMs", 1000},
                                            {"restartLeaveMs", 600},
                                            {"restartAwayMs", 200}}));
    CSimDeviceControl::SetTimeScale(1);
    const QString strWhatsApp = JsonOf("whatsapp");
    const QString strKik = JsonOf("kik");
    if (stopPage == ePageFragmentAnalyze) {
        QVERIFY(m_fixture.SwitchToModule(eEraseFragmentDataModel));
        On<QPushButton>(ePageFragmentStart, "pushButton_scan")->click();
    } else {
        ToConfirmPage({"WhatsApp", "Kik"}, eSafeLevelMedium);
        Confirm().Erase();
        QVERIFY(WaitForPage(Stack(), stopPage));
    }
    // The question stays open until the row's job runs (and, for one row, the restore has ended).
    m_pAnswerer->Run([&](QWidget* pBox) {
        QVERIFY(
            WaitUntil([&]() { return SimJobLog::JobsStartedBesidesConnects() == expected; }, kFlowTimeoutMs));
        if (restarted) {
            QVERIFY(WaitUntil([]() { return MainView::m_bIsRestarting; }, kFlowTimeoutMs));
        }
        ModalAnswerer::Click(pBox, ModalAnswerer::Read(pBox).nButtons & eMsgBoxOk ? eMsgBoxOk : eMsgBoxYes);
    });
    const int nConnects = SimJobLog::JobsNamed("connect");
    On<QPushButton>(stopPage, "pushButton_2")->click();
    hold.Release();
    QVERIFY(WaitForPage(Stack(), endPage));
    if (restarted) {
        // The device restarts and comes back; the run does not go on to the finished page.
        QVERIFY(WaitUntil([&]() { return SimJobLog::JobsNamed("connect") > nConnects; }, kFlowTimeoutMs));
        QVERIFY(WaitUntil([]() { return !MainView::m_bRestartOfStoppedRun; }, kFlowTimeoutMs));
    } else {
        // The running job asks before its next step and is told to stop.
        const std::string strRunning = expected.last().toStdString();
        QVERIFY(WaitUntil(
            [&]() {
                const std::vector<int> answers = SimDeviceFixture::AnswersOf(strRunning);
                return std::find(answers.begin(), answers.end(), int(eStateStop)) != answers.end();
            },
            kFlowTimeoutMs));
    }
    // The stop's own timers have had their turn and the worker has passed every job the run had
    // queued (its measure adds the last job below).
    QVERIFY(WaitOutScreenTimer(BREraseFragmentDataModel::kCancelAllMs));
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eEraseFragmentDataModel));
    QCOMPARE(CurrentPage(), endPage);
    QVERIFY(m_fixture.Window()->GetTabControl()->GetTabBtnPointer(0)->isEnabled());
    // No job after the running one started; an app's deleted messages are gone only when its
    // erase ended before the Stop.
    QCOMPARE(SimJobLog::JobsStartedBesidesConnects(), expected + QStringList("apps.scan"));
    if (ran == 7 && !restarted) {
        // The restore was told to stop before it restarted the device.
        QVERIFY(SimJobLog::AnswersTo("restore", eNotifyRestoreProgress).contains(eStateStop));
        QVERIFY(SimJobLog::AnswersTo("restore", eNotifyRestoreSuccess).isEmpty());
    }
    QCOMPARE(SimJobLog::JobsNamed("connect"), nConnects + (restarted ? 1 : 0));
    QCOMPARE(JsonOf("whatsapp") != strWhatsApp, ran >= 5);
    QCOMPARE(JsonOf("kik") != strKik, ran >= 6);
    if (endPage != ePageFragmentStopped) {
        return;
    }
    // The stopped page names the apps as the profile holds them; the fill passes came first.
    QStringList erased;
    QStringList notErased;
    (JsonOf("kik") != strKik ? erased : notErased) << "Kik";
    (JsonOf("whatsapp") != strWhatsApp ? erased : notErased) << "WhatsApp";
    QCOMPARE(On<QLabel>(endPage, "label_erased")->text(),
             erased.isEmpty() ? QString() : "Erased: " + erased.join(", "));
    QCOMPARE(On<QLabel>(endPage, "label_not_erased")->text(),
             notErased.isEmpty() ? QString() : "Not erased: " + notErased.join(", "));
    QCOMPARE(On<QLabel>(endPage, "label_not_erased")->isHidden(), notErased.isEmpty());
    QVERIFY(ShowsSkinPicture(On<QLabel>(endPage, "label_4"),
                             notErased.isEmpty() ? "data_deletion_success.png" : "data_deletion_failed.png"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(endPage, "label_3"),
                             ran > 3 ? "data_erasure_success.png" : "data_erasure_failed.png"));
}

void TestFragmentErase::stop_keepsTheDataOfErasesNotYetRunWhenANewScanFollows()
{
    // The WhatsApp erase has started but taken no step yet, the Kik erase waits behind it; the
    // user stops the run and scans again before the worker goes on.
    ScopedJobHold hold("whatsapp:EraseSelectedDeleted");
    QVERIFY(Plug());
    const QString strWhatsApp = JsonOf("whatsapp");
    const QString strKik = JsonOf("kik");
    ToConfirmPage({"WhatsApp", "Kik"}, eSafeLevelLow);
    Confirm().Erase();
    QVERIFY(WaitUntil([]() { return SimJobLog::JobsStarted().contains("whatsapp:EraseSelectedDeleted"); },
                      kFlowTimeoutMs));
    QVERIFY(WaitForPage(Stack(), ePageFragmentRestart));
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(ePageFragmentRestart, "pushButton_2")->click();
    QVERIFY(WaitForPage(Stack(), ePageFragmentStopped));
    On<QPushButton>(ePageFragmentStopped, "pushButton")->click();
    QCOMPARE(CurrentPage(), int(ePageFragmentStart));
    On<QPushButton>(ePageFragmentStart, "pushButton_scan")->click();
    QCOMPARE(CurrentPage(), int(ePageFragmentAnalyze));
    hold.Release();

    // The new scan's measure runs after the stopped erases: by then neither may have changed data.
    QVERIFY(WaitForPage(Stack(), ePageFragmentApps));
    QCOMPARE(SimJobLog::AnswersTo("whatsapp:EraseSelectedDeleted", eNotifyTaskProgress),
             QList<int>{eStateStop});
    QVERIFY(!SimJobLog::JobsStarted().contains("kik:EraseSelectedDeleted"));
    QCOMPARE(JsonOf("whatsapp"), strWhatsApp);
    QCOMPARE(JsonOf("kik"), strKik);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 0);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestFragmentErase::erasingGrid_namesOnlyTheErasedApps()
{
    QVERIFY(Plug());
    ScanToAppList();
    // WeChat, Snapchat and Instagram have fragments but no erase of their own.
    ChooseOnly({"WhatsApp", "WeChat", "Snapchat", "Instagram", "Viber"});
    OpenConfirmPage();
    Confirm().ChooseLevel(eSafeLevelLow);
    QStringList shown;
    PageRecorder pages(Stack(), [&](int nPage) {
        if (nPage != ePageFragmentErasing) {
            return;
        }
        for (QLabel* pLabel :
             PageAt(ePageFragmentErasing)->findChildren<QLabel*>(QRegularExpression("^kind_"))) {
            shown << pLabel->text();
        }
    });
    Confirm().Erase();
    QVERIFY(WaitForPage(Stack(), ePageFragmentFinished));
    shown.sort();
    QCOMPARE(shown, (QStringList{"Viber", "WhatsApp"}));
    QCOMPARE(BREraseFragmentDataModel::GetInstance()->m_mapEraseKind.keys(),
             (QList<QString>{"Viber", "WhatsApp"}));
}

void TestFragmentErase::confirm_typedWordAndFindMyIPhoneAndEstimate()
{
    QVERIFY(Plug());
    ScanToAppList();
    OpenConfirmPage();
    const QStringList jobsBefore = SimJobLog::JobOrder();

    for (const QString& strWord : {QString("de lete"), QString("deletee"), QString()}) {
        m_pAnswerer->ClickButton(eMsgBoxOk);
        Confirm().TypeAndErase(strWord);
        QCOMPARE(m_pAnswerer->Boxes().last().strTitle, QString("Attention"));
        QCOMPARE(m_pAnswerer->Boxes().last().strText,
                 QString("Sorry, the input is not correct. Please type \"delete\" again."));
        QCOMPARE(CurrentPage(), int(ePageFragmentConfirm));
    }
    const struct
    {
        int nLevel;
        int nMinutes;
    } kEstimates[] = {{eSafeLevelHigh, 90}, {eSafeLevelMedium, 68}, {eSafeLevelLow, 46}};
    for (const auto& estimate : kEstimates) {
        Confirm().ChooseLevel(estimate.nLevel);
        m_pAnswerer->ClickButton(eMsgBoxNo);
        Confirm().TypeAndErase(" DeLeTe ");
        QCOMPARE(
            m_pAnswerer->Boxes().last().strText,
            QString(
                "It will need about %1 minutes to erase data. If you stop when erasing, it may damage your "
                "device.  Are you sure to continue?")
                .arg(estimate.nMinutes));
        QCOMPARE(m_pAnswerer->Boxes().last().mapCaptions.value(eMsgBoxYes), QString("Continue"));
        QCOMPARE(CurrentPage(), int(ePageFragmentConfirm));
    }

    // Find My iPhone on: the tip, and the typed word is not even read.
    QVERIFY(CSimDeviceControl::SetState(m_fixture.Device(), "findMyOn=true"));
    const int nBoxes = m_pAnswerer->Boxes().size();
    m_pAnswerer->Run([](QWidget* pDialog) { ModalAnswerer::ForceClose(pDialog); });
    Confirm().TypeAndErase("wrong");
    QCOMPARE(m_pAnswerer->Boxes().size(), nBoxes + 1);
    QCOMPARE(m_pAnswerer->Boxes().last().strClass, QString("EraseTipDialog"));
    QCOMPARE(CurrentPage(), int(ePageFragmentConfirm));

    QCoreApplication::processEvents();
    QCOMPARE(SimJobLog::JobOrder(), jobsBefore);
    // Back returns to the app list.
    On<QPushButton>(ePageFragmentConfirm, "CancelBtn")->click();
    QCOMPARE(CurrentPage(), int(ePageFragmentApps));
}

void TestFragmentErase::restartPage_timeoutBoxOpensOnceAtATime()
{
    QVERIFY(Plug());
    QVERIFY(m_fixture.SwitchToModule(eEraseFragmentDataModel));
    BREraseFragmentDataModel* pModule = BREraseFragmentDataModel::GetInstance();
    pModule->SwitchPage(ePageFragmentRestart);
    QTimer* pTimer = PageAt(ePageFragmentRestart)->findChild<QTimer*>("restartTimer");
    pModule->m_pRestartView->Startimer();
    QCOMPARE(pTimer->interval(), ScreenTimeScale::Ms(300000));
    // A time-out while the box is open opens no second one.
    int nBoxesWhileOpen = -1;
    m_pAnswerer->Run([&](QWidget* pBox) {
        pModule->m_pRestartView->SlotTimeoutDone();
        nBoxesWhileOpen = m_pAnswerer->Boxes().size();
        ModalAnswerer::Click(pBox, eMsgBoxOk);
    });
    QTRY_VERIFY_WITH_TIMEOUT(nBoxesWhileOpen >= 0, pTimer->interval() + kFlowTimeoutMs);
    QCOMPARE(nBoxesWhileOpen, 1);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_pAnswerer->Boxes().first().strTitle, QString("Warning"));
    QCOMPARE(
        m_pAnswerer->Boxes().first().strText,
        QString(
            "Connection timeout! Please disconnect your device and reconnect it. Then unlock your device and "
            "click \"OK\" to continue. "));
    // The timer keeps running: the box comes again after the next time-out.
    QVERIFY(pTimer->isActive());
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QTRY_COMPARE_WITH_TIMEOUT(m_pAnswerer->Boxes().size(), 2, pTimer->interval() + kFlowTimeoutMs);
    pModule->SwitchPage(ePageFragmentStart);
    QVERIFY(!pTimer->isActive());
}

void TestFragmentErase::unplug_duringARunTellsOnceThatItDidNotFinish_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("atPercent");
    QTest::addColumn<bool>("whatsAppErased"); // its erase ended before the unplug
    QTest::newRow("analysis") << "backup" << 50 << false;
    QTest::newRow("erase of the first app") << "whatsapp:EraseSelectedDeleted" << 100 << false;
    QTest::newRow("erase of the second app") << "kik:EraseSelectedDeleted" << 100 << true;
}

void TestFragmentErase::unplug_duringARunTellsOnceThatItDidNotFinish()
{
    QFETCH(QString, job);
    QFETCH(int, atPercent);
    QFETCH(bool, whatsAppErased);
    QVERIFY(Plug(QJsonObject(), QJsonObject(),
                 QJsonArray{QJsonObject{{"job", job}, {"action", "unplug"}, {"atPercent", atPercent}}}));
    const QString strWhatsApp = JsonOf("whatsapp");
    const QString strKik = JsonOf("kik");
    PageRecorder pages(Stack());
    if (job == "backup") {
        QVERIFY(m_fixture.SwitchToModule(eEraseFragmentDataModel));
        m_pAnswerer->ClickButton(eMsgBoxOk);
        On<QPushButton>(ePageFragmentStart, "pushButton_scan")->click();
    } else {
        ToConfirmPage({"WhatsApp", "Kik"}, eSafeLevelMedium);
        m_pAnswerer->ClickButton(eMsgBoxYes);
        m_pAnswerer->ClickButton(eMsgBoxOk);
        Confirm().TypeAndErase("delete");
    }
    QVERIFY(WaitForTheCutRunToEnd(m_fixture, *m_pAnswerer));

    // Told once, by the box about the unplug; no box of another cause, no end page of the run.
    const QString strNotOnce = ToldOnceOfTheCut(*m_pAnswerer);
    QVERIFY2(strNotOnce.isEmpty(), qPrintable(strNotOnce));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(!pages.Saw(ePageFragmentFinished));
    QVERIFY(!pages.Saw(ePageFragmentStopped));
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
    // The unplugged job is the last one the run started.
    const QStringList started = SimJobLog::JobsStarted();
    QVERIFY2(started.contains(job), qPrintable(started.join(' ')));
    QVERIFY2(started.mid(started.lastIndexOf(job) + 1).isEmpty(), qPrintable(started.join(' ')));
    QCOMPARE(JsonOf("whatsapp") != strWhatsApp, whatsAppErased);
    QCOMPARE(JsonOf("kik"), strKik);
}

void TestFragmentErase::history_isFoundAndWrittenUnderTheKeysGroup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group"); // where the file keeps this device
    QTest::addColumn<QString>("other"); // another device's group beside it
    QTest::newRow("slash") << "FRAG/A"
                           << "FRAG_A"
                           << "frag_a";
    QTest::newRow("backslash") << "FRAG\\A"
                               << "FRAG_A"
                               << "frag_a";
    QTest::newRow("letter case counts") << "frag/a"
                                        << "frag_a"
                                        << "FRAG_A";
}

void TestFragmentErase::history_isFoundAndWrittenUnderTheKeysGroup()
{
    QFETCH(QString, key);
    QFETCH(QString, group);
    QFETCH(QString, other);
    QFile::remove(m_strHistoryPath);
    {
        QSettings settings(m_strHistoryPath, QSettings::IniFormat);
        settings.setValue(other + "/WhatsAppSpaceSize", "4242");
        settings.setValue(group + "/WhatsAppSpaceSize", "2000000");
        settings.setValue(group + "/KikSpaceSize", "77");
    }
    const qint64 nWhatsApp = 1000 + 8 * kMiB;
    QJsonObject data;
    data.insert("apps", QJsonArray{App("WhatsApp", double(nWhatsApp))});
    data.insert("whatsapp", Chats("wa"));
    QVERIFY(PlugDevice(key, data));
    ScanToAppList();
    // The figure is the change since this device's own history (no history would give 819,
    // the other device's 818).
    QCOMPARE(TileName("WhatsApp"), QString("WhatsApp(%1)").arg((nWhatsApp - 2000000) / 10 / 1024));
    ChooseOnly({"WhatsApp"});
    OpenConfirmPage();
    Confirm().ChooseLevel(eSafeLevelLow);
    Confirm().Erase();
    QVERIFY(WaitForPage(Stack(), ePageFragmentFinished));

    // The size measured before the erase went to the device's group, no group was added and
    // nothing else of the file changed.
    QSettings settings(m_strHistoryPath, QSettings::IniFormat);
    QStringList groups = settings.childGroups();
    groups.sort();
    QStringList expected{group, other};
    expected.sort();
    QCOMPARE(groups, expected);
    QCOMPARE(settings.value(group + "/WhatsAppSpaceSize").toString(), QString::number(nWhatsApp));
    QCOMPARE(settings.value(group + "/KikSpaceSize").toString(), QString("77"));
    QCOMPARE(settings.value(other + "/WhatsAppSpaceSize").toString(), QString("4242"));
}

void TestFragmentErase::hugeSizes_giveSaturatedFigures_data()
{
    // The device library stops every size at the signed maximum; the history holds any text.
    constexpr double kSignedMax = 9223372036854775807.0;
    constexpr double kUnsignedMax = 18446744073709551615.0;
    constexpr int kFigureMax = 2147483647; // the most the tile shows
    QTest::addColumn<QString>("app");
    QTest::addColumn<double>("dataSize");
    QTest::addColumn<QString>("history"); // empty: no key in the file
    QTest::addColumn<int>("figure");
    QTest::newRow("2^63-1, nothing measured") << "WhatsApp" << kSignedMax << "-1" << kFigureMax;
    QTest::newRow("2^64-1, nothing measured") << "WeChat" << kUnsignedMax << "-1" << kFigureMax;
    QTest::newRow("2^64-1, no key") << "Snapchat" << kUnsignedMax << "" << kFigureMax;
    QTest::newRow("2^64-1 against 2^63-1 measured") << "Kik" << kUnsignedMax << "9223372036854775807" << 0;
    QTest::newRow("2^63-1 against 2^64-1 measured") << "Viber" << kSignedMax << "18446744073709551615" << 0;
    QTest::newRow("Instagram, 2^64-1 measured read unsigned")
        << "Instagram" << kSignedMax << "18446744073709551615" << 0;
    QTest::newRow("Instagram, 2^63-1 with nothing measured")
        << "Instagram" << kSignedMax << "-1" << kFigureMax;
    // Figures of 2^31 and 2^32 would show negative or wrap to 0 and leave the app unticked.
    QTest::newRow("figure of 2^31") << "Skype" << double(quint64(1) << 31) * 10240.0 - 1 << "-1"
                                    << kFigureMax;
    QTest::newRow("figure of 2^32") << "Chrome" << double(quint64(1) << 32) * 10240.0 - 1 << "-1"
                                    << kFigureMax;
}

void TestFragmentErase::hugeSizes_giveSaturatedFigures()
{
    QFETCH(QString, app);
    QFETCH(double, dataSize);
    QFETCH(QString, history);
    QFETCH(int, figure);
    QFile::remove(m_strHistoryPath);
    if (!history.isEmpty()) {
        QSettings settings(m_strHistoryPath, QSettings::IniFormat);
        settings.setValue(QString(kDeviceKey) + "/" + HistoryKeyOf(app), history);
    }
    QJsonObject data;
    data.insert("apps", QJsonArray{App(app, dataSize)});
    QVERIFY(PlugDevice(kDeviceKey, data));
    ScanToAppList();
    QCOMPARE(TileName(app), QString("%1(%2)").arg(app).arg(figure));
    QCOMPARE(TileBox(app)->isChecked(), figure > 0);
}

QTEST_MAIN(TestFragmentErase)
#include "tst_fragmenterase.moc"
