// The one-key clean module end to end: the main window with a simulated device, driven through
// its pages as a user would, checked against what the device received, what the pages show and
// what "CleanSizeConfig.ini" holds.

#include <functional>
#include <limits>
#include <memory>
#include <thread>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutexLocker>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include "CSimDeviceControl.h"
#include "CallBackType.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "GlobalData.h"

#include "Controller.h"
#include "CtrlOneKeyScanCallback.h"
#include "OneKeyComponents.h"
#include "TaskCallback.h"

#include "AppManagerSubWidget.h"
#include "AppManagerView.h"
#include "BRCustomNOButton.h"
#include "BRCustomWidget.h"
#include "BRTableSubWidget.h"
#include "BRMessageBox.h"
#include "BRModel.h"
#include "BROneKeyClearModel.h"
#include "BRStyleScanProcessView.h"
#include "BRTabControlWidget.h"
#include "CScanReportQueue.h"
#include "CacheCleanProcessView.h"
#include "DeviceInfoWidget.h"
#include "ImageCompressionFinshed.h"
#include "JunkCleanScanResultView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyClearPageIndex.h"
#include "ScanResultWidget.h"
#include "ScreenTimeScale.h"
#include "TaskExecuteView.h"

#include "FolderChooserAnswer.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "PageRecorder.h"
#include "ProgramStyleSheet.h"
#include "RunCutCheck.h"
#include "ScopedScreenTimeScale.h"
#include "SimDeviceFixture.h"
#include "SimJobLog.h"
#include "TempBundle.h"
#include "WaitUntil.h"

namespace
{

constexpr quint64 kMiB = 1024 * 1024;
// These two figures feed worked numbers in several tests. 20 000 000 000 bytes are 18 whole GiB,
// which the countdown test turns into 23 and 19 minutes, and the temporary-files test subtracts
// the free bytes from the total for the used space it expects. They are doubles because JSON
// numbers are.
constexpr double kTotalBytes = 64000000000.0;
constexpr double kFreeBytes = 20000000000.0;
// The 60 s wait after a temporary-files clean lasts 600 ms here.
constexpr double kScreenScale = 0.01;
// Longer than the scaled 600 ms wait, so a test that sleeps this long has outlived it and sees
// whatever a late step would still have done. Raising kScreenScale means raising this too.
constexpr int kWaitOverMs = 1500;

// These sums repeat the sizes OneKeyProfile() gives its files, and the tests compare against them
// instead of adding up the profile. Change a size there and the matching sum must change here.
const quint64 kUserStorage = 1 * kMiB + 2 * kMiB;
const quint64 kPhotoCaches = 3000;
const quint64 kDownloadTemp = 4000;
const quint64 kiTunesCaches = 5000;
// OneKeyProfile() makes the first temporary file 3 MiB and gives the second the rest, so this
// default splits into 3 MiB and 5 MiB.
const quint64 kTempFiles = 3 * kMiB + 5 * kMiB;
// 7 MiB and 1.5 MiB, chosen far enough apart that a size filter of 5 keeps the first file and
// drops the second.
const quint64 kLargeFiles = 7340032 + 1572864;
// The sum divides by four without a remainder: compression leaves 750 000 of the 3 000 000 bytes
// and saves 2 250 000, so the expected figures need no rounding.
const quint64 kPhotos = 2000000 + 1000000;
// An app counts with its own size plus its data: 5300 for Chat and 4200 for Notes, 9500 together.
const quint64 kApps = (300 + 5000) + (200 + 4000);

// The path is built from kind and name, so two files of one kind need different names. The size
// goes in as a double, which holds whole numbers exactly up to 2^53, far above what the tests pass
// here.
QJsonObject Item(const char* kind, const QString& name, quint64 size)
{
    return QJsonObject{{"kind", kind},
                       {"name", name},
                       {"path", QStringLiteral("/var/mobile/junk/%1/%2").arg(kind, name)},
                       {"size", static_cast<double>(size)}};
}

// A device with files of every one-key kind; the crash logs' size decides whether they count.
QJsonObject OneKeyProfile(const QString& strKey, quint64 nCrashLogs, quint64 nTempFiles = kTempFiles)
{
    QJsonObject profile = SimDeviceFixture::Profile(strKey);
    // value() hands out a copy, so the changed object has to be inserted again below. The same
    // holds for the nested "data" object and for the tests that extend a profile further.
    QJsonObject capacity = profile.value("capacity").toObject();
    capacity.insert("totalBytes", kTotalBytes);
    capacity.insert("freeBytes", kFreeBytes);
    profile.insert("capacity", capacity);
    // The crash logs are split into a half and the remainder, so odd totals add up exactly: 5 MiB
    // - 1 gives 2621439 and 2621440 bytes. A total of 0 still leaves two crash logs on the device,
    // both of size 0. The order of this array is not the order the kinds are cleaned in.
    QJsonArray oneKeyFiles{Item("userStorage", "a.db", 1 * kMiB),
                           Item("userStorage", "b.db", 2 * kMiB),
                           Item("photoCaches", "t.ithmb", kPhotoCaches),
                           Item("downloadTemp", "d.part", kDownloadTemp),
                           Item("crashLogs", "c1.ips", nCrashLogs / 2),
                           Item("crashLogs", "c2.ips", nCrashLogs - nCrashLogs / 2),
                           Item("iTunesCaches", "art.cache", kiTunesCaches)};
    // A total of 0 leaves the temporary files out altogether. Other totals must be at least 3 MiB,
    // because the second file's size is an unsigned difference that would wrap below that.
    if (nTempFiles > 0) {
        oneKeyFiles.append(Item("tempFiles", "tmp1.dat", 3 * kMiB));
        oneKeyFiles.append(Item("tempFiles", "tmp2.dat", nTempFiles - 3 * kMiB));
    }
    auto file = [](const char* name, const char* path, double size) {
        return QJsonObject{{"name", name},
                           {"path", path},
                           {"file", QString("large/") + name},
                           {"size", size},
                           {"date", 700000000}};
    };
    auto photo = [](const char* name, double size) {
        return QJsonObject{{"name", name},     {"file", QString("photos/") + name},
                           {"size", size},     {"kind", 0},
                           {"deleted", false}, {"date", 700000000}};
    };
    auto app = [](const char* id, const char* name, double appSize, double dataSize) {
        return QJsonObject{
            {"id", id}, {"name", name}, {"version", "1.0"}, {"appSize", appSize}, {"dataSize", dataSize}};
    };
    QJsonObject data = profile.value("data").toObject();
    data.insert("oneKeyFiles", oneKeyFiles);
    data.insert("largeFiles", QJsonArray{file("Holiday.mov", "/var/mobile/Media/Holiday.mov", 7340032),
                                         file("Podcast.mp3", "/var/mobile/Media/Podcast.mp3", 1572864)});
    data.insert("photos", QJsonArray{photo("IMG_1.JPG", 2000000), photo("IMG_2.JPG", 1000000)});
    data.insert("apps", QJsonArray{app("com.example.chat", "Chat", 300, 5000),
                                   app("com.example.notes", "Notes", 200, 4000)});
    profile.insert("data", data);
    return profile;
}

BROneKeyClearModel* Module()
{
    return BROneKeyClearModel::GetInstance();
}

QStackedWidget* Stack()
{
    return Module()->m_pStackedWidget;
}

int CurrentPage()
{
    return Stack()->currentIndex();
}

// The page enumerators are used directly as indexes into the stack, so their order and the order
// in which the module adds its pages must agree.
QWidget* Page(int nIndex)
{
    return Stack()->widget(nIndex);
}

// A missing label yields a text such as "<no label>" instead of a null access, so the comparison
// in the test fails and names the label it looked for. The search goes down through all
// descendants, which is why callers pass the nearest widget when several rows use the same object
// name.
QString LabelText(QWidget* pParent, const char* pName)
{
    auto* pLabel = pParent->findChild<QLabel*>(pName);
    return pLabel ? pLabel->text() : QStringLiteral("<no %1>").arg(pName);
}

// The page's total and the size in each of its rows are both labels named "label". Looking up the
// row first and then the label inside it keeps them apart.
QString RowSize(const char* pRow)
{
    return LabelText(Page(ePageQuickScanResult)->findChild<QWidget*>(pRow), "label");
}

// The button must exist and be enabled, otherwise the click would do nothing and a later check
// would fail far from the cause. A failed QVERIFY2 leaves this helper alone: the failure is
// recorded, but the calling test goes on to its next line.
void Click(QWidget* pParent, const char* pButton)
{
    auto* pWidget = pParent->findChild<QAbstractButton*>(pButton);
    QVERIFY2(pWidget, pButton);
    QVERIFY2(pWidget->isEnabled(), pButton);
    QTest::mouseClick(pWidget, Qt::LeftButton);
}

// Expected amounts go through the same text function with two decimals, so most checks compare
// what the user reads. Two amounts that round to the same text cannot be told apart this way;
// where that matters a test also compares bytes or the recorded value.
QString Size(quint64 nBytes)
{
    return CommonTools::GetSizeText(nBytes, 2);
}

// Takes a new snapshot at each call, so the result is the device's state at that moment and not
// the profile it was plugged with. A key that is missing gives an empty array.
QJsonArray DeviceList(IBaseDevice* pDevice, const char* pList)
{
    return SimDeviceFixture::Snapshot(pDevice).value("data").toObject().value(pList).toArray();
}

double FreeBytes(IBaseDevice* pDevice)
{
    return SimDeviceFixture::Snapshot(pDevice).value("capacity").toObject().value("freeBytes").toDouble();
}

// Sizes of the listed device records by name.
QMap<QString, double> SizesByName(const QJsonArray& records)
{
    // Names are the keys, so a later record replaces an earlier one of the same name, and a list
    // read this way needs distinct names. The map also keeps its keys sorted, which the
    // comparisons with StoreNames() build on.
    QMap<QString, double> sizes;
    for (const QJsonValue& value : records) {
        sizes.insert(value.toObject().value("name").toString(), value.toObject().value("size").toDouble());
    }
    return sizes;
}

// A folder that does not exist gives an empty list, so a run that wrote nothing and one that never
// made its subfolder look the same here. Subfolders are not listed.
QStringList FilesIn(const QString& strFolder)
{
    return QDir(strFolder).entryList(QDir::Files, QDir::Name);
}

// A scratch folder for exports with a canary beside what the device writes.
struct ExportFolder
{
    ExportFolder()
    {
        QFile canary(dir.filePath("canary.txt"));
        canary.open(QIODevice::WriteOnly);
        canary.write("keep");
    }
    // Turns false if a run empties or replaces the chosen folder instead of adding to it.
    bool CanaryKept() const { return QFile::exists(dir.filePath("canary.txt")); }
    QString Path() const { return dir.path(); }

    // The folder and its contents are removed with this object, so a test has to look at the
    // written files before the ExportFolder leaves its scope.
    QTemporaryDir dir;
};

// The cast gives null if the page at this index is of another class, so the index and the class
// here have to change together.
LargeFilesCleanView* LargeList()
{
    return qobject_cast<LargeFilesCleanView*>(Page(ePageLargeFileList));
}

AppManagerView* AppList()
{
    return qobject_cast<AppManagerView*>(Page(ePageAppList));
}

quint64 TotalSize(const QJsonArray& records)
{
    quint64 nTotal = 0;
    for (const QJsonValue& value : records) {
        nTotal += quint64(value.toObject().value("size").toDouble());
    }
    return nTotal;
}

// The free-space legend of the erase module's start tab, as the user reads it.
QString TabFreeText(QStackedWidget* pModuleStack)
{
    QWidget* pLegend = pModuleStack->widget(0)->findChild<QWidget*>("widgetFree");
    return pLegend ? LabelText(pLegend, "labelText") : QStringLiteral("<no legend>");
}

// Uses the widget's own conversion to gigabytes. The comparison therefore checks that a tab shows
// the current figure, not how the figure is worked out.
QString FreeText(double dFreeBytes)
{
    return QString::number(DeviceInfoWidget::ToGigabytes(quint64(dFreeBytes)), 'f', 2) + "GB Free";
}

// The junk page's rows: object name, picture stem, kind and the kind's name in the profile.
struct JunkRowCase
{
    const char* pRow;
    // The skin's file name is this stem plus an ending for the state, for example "crash_logs" +
    // "_selected.png".
    const char* pPicture;
    int nKind;
    const char* pProfileKind;
};

// The rows stand in the order the junk clean works through the kinds. Temporary files have no row:
// the junk clean leaves them on the device, and their clean starts from its own button on the home
// page.
const JunkRowCase kJunkRows[] = {{"wCrashLogs", "crash_logs", eOneKeyCrashLogs, "crashLogs"},
                                 {"wPhotoCaches", "photo_caches", eOneKeyPhotoCaches, "photoCaches"},
                                 {"wDownloadedTemp", "download", eOneKeyDownloadTempFiles, "downloadTemp"},
                                 {"wStorageFiles", "storage_files", eOneKeyUserStorageFiles, "userStorage"},
                                 {"wiTunesCaches", "itunes_caches", eOneKeyiTunesCaches, "iTunesCaches"}};

// The names and sizes of the one-key files the device holds of a kind ("" for every kind).
QMap<QString, double> DeviceOneKeyFiles(IBaseDevice* pDevice, const QString& strKind)
{
    // The matching records are collected first and then keyed by name, so files of different kinds
    // that share a name would fall together when the kind is left empty.
    QJsonArray files;
    for (const QJsonValue& value : DeviceList(pDevice, "oneKeyFiles")) {
        if (strKind.isEmpty() || value.toObject().value("kind").toString() == strKind) {
            files.append(value);
        }
    }
    return SizesByName(files);
}

// The names of the store's records of a one-key kind, as the pages read them.
QStringList StoreNames(int nKind)
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    // Held for the whole read, including the loop below, because the lists must not change while
    // they are walked. The names are copied out, so the result can be used after the lock is gone.
    QMutexLocker locker(&pStore->m_mtxOneKey);
    QStringList names;
    if (nKind == eOneKeyPhotoList) {
        for (const PHOTO_INFO& photo : pStore->m_obLScanResult.obLPhotoList) {
            names << photo.strName;
        }
    } else {
        // Photos have a list and a record type of their own; the other kinds are reached through
        // FileList(). Its result is dereferenced at once, so the kind passed in must be one that
        // has such a list.
        for (const ScanResultInfo& file : *pStore->m_obLScanResult.FileList(nKind)) {
            names << file.strName;
        }
    }
    // Sorted so that the result can be compared with the keys of SizesByName(), which come out of
    // a QMap in the same order.
    names.sort();
    return names;
}

QStringList ShownLargeFiles()
{
    QStringList shown;
    LargeFilesCleanView* pPage = LargeList();
    for (int i = 0; i < pPage->Model()->rowCount(); ++i) {
        // The filter hides rows in the table view and leaves them in the model, so the model's row
        // count alone would still include the files filtered out. Column 2 holds the file name.
        if (!pPage->ui.tableView->isRowHidden(i)) {
            shown << pPage->Model()->index(i, 2).data().toString();
        }
    }
    return shown;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared,
// with init() and cleanup() around each data row. One main window and its pages serve all of them,
// so what a page showed last survives into the next test. State that would disturb a later test is
// reset in init() or at the end of the test that changed it.
class TestOneKeyClear : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void quickScan_showsEveryKindTheTotalAndEnablesTheTabs();
    void quickScan_pageEndsOnTheLastItemAndTheExactTotal();
    void quickScan_unpluggedMidScanTellsOnceThatItDidNotFinish();
    void quickScan_stopOfTheAppStepLeavesOnlyWhileTheDeviceStays_data();
    void quickScan_stopOfTheAppStepLeavesOnlyWhileTheDeviceStays();
    void junkClean_clearsTickedKindsInOrderAndRecordsTheirSum();
    void stoppedScan_endsOnTheQuickResultOrAtHome_data();
    void stoppedScan_endsOnTheQuickResultOrAtHome();
    void appScanLock_passesTheUsersAnswerToTheDevice_data();
    void appScanLock_passesTheUsersAnswerToTheDevice();
    void tempFiles_measuresTheGrowthAfterTheWait_data();
    void tempFiles_measuresTheGrowthAfterTheWait();
    void tempFiles_deviceGoneOrChangedDuringTheWaitRecordsNothing_data();
    void tempFiles_deviceGoneOrChangedDuringTheWaitRecordsNothing();
    void junkClean_postsOnlyTheTickedRows();
    void back_asksUnlessOpenedFromTheQuickScan_data();
    void back_asksUnlessOpenedFromTheQuickScan();
    void scanPage_actsOnlyOnReportsAddressedToIt();
    void scanReports_keepTheirOrderAndMergeOnlyFoundItems();
    void scanPage_hearsTheItemsReportedBeforeAResponse();
    void resultPage_sumsAndRoutesItsDone();
    void cacheCountdown_isLiftedToTheFreeSpaceFromFiveMinutesOn();
    void progressPages_totalOfZeroShowsZero();
    void taskPage_countingModeStopsAtTheTotal();
    void quickResult_freshPageShowsNothingToClean();
    void summaryTile_showsSizesInTwoDecimals_data();
    void summaryTile_showsSizesInTwoDecimals();
    void junkTiles_drawTheirSkinPicturesAsTheyAre_data();
    void junkTiles_drawTheirSkinPicturesAsTheyAre();
    void hugeSizes_everyPageShowsTheSaturatedFigure();
    void photoCompression_laterPagesShowTheCompressedSizes();
    void clears_eraseTabsShowTheDevicesNewFreeSpace_data();
    void clears_eraseTabsShowTheDevicesNewFreeSpace();
    void photoCompression_savesThreeQuartersAndMarksThePhotos_data();
    void photoCompression_savesThreeQuartersAndMarksThePhotos();
    void exportAndBackup_countOnlyWhatTheDeviceFreed_data();
    void exportAndBackup_countOnlyWhatTheDeviceFreed();
    void appRemoval_removesTheTickedAppsOneAfterTheOther();
    void appRemoval_aRunCutByAnUnplugEndsWithTheNextList();
    void largeFileFilter_sizeFieldAndFormat_data();
    void largeFileFilter_sizeFieldAndFormat();
    void largeFileFilter_hiddenRowsStayOutOfTheClear();
    void largeFiles_refusedFolderPostsNothing();
    void home_showsTheLastCleanOfAKeyWithSlashes();
    void cutClear_anotherDeviceCountsOnlyItsOwnBytes();
    void cutClear_neverReachesTheDonePage_data();
    void cutClear_neverReachesTheDonePage();
    void stoppedClear_showsWhatTheDeviceFreedAndListsTheRest_data();
    void stoppedClear_showsWhatTheDeviceFreedAndListsTheRest();

private:
    IBaseDevice* PlugAndConnect(const QJsonObject& profile);
    void UnplugAll();
    void RunQuickScan();
    void StartTempFilesClean();
    // Returns false when the clean did not end on the device in time, in which case the action has
    // not run. Callers check the result.
    bool DuringTheWait(const std::function<void()>& action);
    // The object belongs to m_pSettings and lives until the next call or the next init(), so the
    // pointer is not to be kept across a second call.
    QSettings* CleanSizeConfig();
    void ScanFrom(const char* pTile, int nResultPage);
    bool TabEnabled(int nTab) const { return m_fixture.TabEnabled(nTab); }

    MainWindowFixture m_fixture;
    // Set by init() and cleared by cleanup(). Tests queue the answers to message boxes here before
    // the step that opens the box.
    ModalAnswerer* m_pAnswerer = nullptr;
    std::unique_ptr<QSettings> m_pSettings;
};

void TestOneKeyClear::initTestCase()
{
    // Both scales are in place before the fixture is set up, so nothing it starts picks up the
    // full waiting times.
    CCtrlOneKeyScanCallback::SetTimeScale(0);
    ScreenTimeScale::SetForTests(kScreenScale);
    QVERIFY(m_fixture.SetUp());
    // Nearly all helpers reach the pages through the module, so without it no test could run. A
    // failure here makes Qt Test skip the test functions.
    QVERIFY(Module());
}

void TestOneKeyClear::cleanupTestCase()
{
    m_fixture.TearDown();
}

void TestOneKeyClear::init()
{
    m_pAnswerer = m_fixture.BeginTest(0);
    // Dropped before the file is removed. A QSettings object still alive could hold the old
    // contents and write pending changes back to the path.
    m_pSettings.reset();
    // Each test starts without a recorded clean, so a check that nothing was recorded can ask for
    // an absent key or an empty file.
    m_fixture.Bundle().Remove("MacOS/CleanSizeConfig.ini");
    // The answer to a device-lock question is kept in static state. One left over from an earlier
    // test would answer the next question before the user does.
    CTaskCallback::SetMakeSure(eMakeSureNone);
    // This global decides where Back and Done lead: to the quick-scan result while it is set, to
    // the home page otherwise. A test that ended early may have left it set.
    g_bIsOneKeyScan = false;
}

// Runs after a failed check as well. Tests switch the simulated device to real time and may return
// before they switch it back, so that is undone here first, or unplugging would be slow too.
void TestOneKeyClear::cleanup()
{
    // Every device a test plugged goes while the answerer still answers.
    CSimDeviceControl::SetTimeScale(0);
    UnplugAll();
    m_pAnswerer = nullptr;
    QVERIFY(m_fixture.EndTest());
}

void TestOneKeyClear::UnplugAll()
{
    // A test that plugs a device under a new key has to add the key here, otherwise the device
    // stays plugged into the next test. Keys without a device are passed over.
    for (const char* pKey : {"ONEKEY-SCAN", "ONEKEY-JUNK", "ONEKEY-LOCK", "ONEKEY-TEMP", "ONEKEY-OTHER",
                             "ONEKEY-FILES", "ONEKEY-APPS", "ONEKEY/SLASH\\KEY"}) {
        if (IBaseDevice* pDevice = CSimDeviceControl::FindDevice(pKey)) {
            CSimDeviceControl::Unplug(pDevice);
        }
    }
    // Unplugging is noticed through the event loop, so the window needs time to return to the
    // connection page. A timeout is only logged: the test that just ran keeps its own result, and
    // the line explains trouble in the next one.
    if (!WaitUntil([this] { return m_fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel; })) {
        qWarning() << "the window did not return to the connection page";
    }
}

IBaseDevice* TestOneKeyClear::PlugAndConnect(const QJsonObject& profile)
{
    return m_fixture.PlugAndConnect(SimDeviceFixture::ToJson(profile));
}

QSettings* TestOneKeyClear::CleanSizeConfig()
{
    // A new object for each call, so a check reads what the file holds at that moment and not what
    // an earlier object loaded.
    m_pSettings.reset(
        new QSettings(m_fixture.Bundle().PathOf("MacOS/CleanSizeConfig.ini"), QSettings::IniFormat));
    return m_pSettings.get();
}

void TestOneKeyClear::RunQuickScan()
{
    // Created before the click. A simulated scan that does not wait can answer quickly, and
    // responses sent before the spy exists would be missing from the count.
    QSignalSpy responses(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond);
    Click(Page(ePageOneKeyHome), "pushButton");
    QCOMPARE(CurrentPage(), int(ePageQuickScan));
    // The erase tabs are off while the scan runs. The tests that scan check at the end that they
    // came back.
    QVERIFY(!TabEnabled(eEraseAllDataModel));
    QVERIFY(WaitForPage(Stack(), ePageQuickScanResult, kWaitUntilMs));
    // The complete quick scan gives exactly ten responses, so adding or dropping a scan step
    // changes this number. As in Click(), a failed check here ends the helper and not the calling
    // test.
    QCOMPARE(responses.count(), 10);
}

void TestOneKeyClear::quickScan_showsEveryKindTheTotalAndEnablesTheTabs()
{
    // Crash logs one byte short of 5 MiB do not count.
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-SCAN", 5 * kMiB - 1)));
    RunQuickScan();

    // The crash logs are left out because they stay under the limit. The rest is 3 MiB + 3000 +
    // 4000 + 5000 = 3157728 bytes.
    const quint64 nJunk = kUserStorage + kPhotoCaches + kDownloadTemp + kiTunesCaches;
    // The cache row does not come from the simulated device: its figure is the program's own
    // getCacheSize(). The device's 8 MiB of temporary files appear in no row and not in the total.
    const quint64 nCache = CommonTools::getCacheSize();
    QVERIFY(nCache > 0);
    QCOMPARE(RowSize("widgetJunkClean"), Size(nJunk));
    QCOMPARE(RowSize("widgetCacheClean"), Size(nCache));
    QCOMPARE(RowSize("widgetImage"), Size(kPhotos));
    QCOMPARE(RowSize("widgetLargeFiles"), Size(kLargeFiles));
    QCOMPARE(RowSize("widgetAppManager"), Size(kApps));
    // The headline is the sum of the five rows. Adding up the exact bytes first and formatting
    // once avoids the rounding that adding the rows' texts would bring in.
    QCOMPARE(LabelText(Page(ePageQuickScanResult), "label"),
             Size(nJunk + nCache + kPhotos + kLargeFiles + kApps));
    // Nothing has been cleaned since the scan, so the released amount starts at 0; the cleans
    // started from this page add to it.
    QCOMPARE(LabelText(Page(ePageQuickScanResult), "labelFreeSize_2"), Size(0));
    for (int nTab : {eOneKeyClearModel, eEraseAllDataModel, eEraseDeletedDataModel, eErasePrivateDataModel,
                     eEraseFragmentDataModel}) {
        QVERIFY2(TabEnabled(nTab), qPrintable(QString::number(nTab)));
    }
    // The finished quick scan sets the flag that makes the later Back and Done buttons return to
    // its result page.
    QVERIFY(g_bIsOneKeyScan);
    QVERIFY(Module()->isShowResult());
    // The junk page got the same kinds: the small crash logs are there, unticked.
    QCOMPARE(LabelText(Page(ePageJunkScanResult), "label_clean_size"), Size(nJunk));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::quickScan_pageEndsOnTheLastItemAndTheExactTotal()
{
    // Many more reports than the page shows one by one.
    constexpr int kMany = 3000;
    // With crash logs of 0 bytes the junk total is the four other kinds plus what the loop below
    // adds.
    QJsonObject profile = OneKeyProfile("ONEKEY-SCAN", 0);
    QJsonObject data = profile.value("data").toObject();
    QJsonArray files = data.value("oneKeyFiles").toArray();
    quint64 nManyStorage = 0;
    quint64 nManyDownload = 0;
    // Even numbers become download files and odd ones user storage, with sizes from 1000 to 3999.
    // That adds 3748500 bytes to the downloads and 3750000 to the storage files, so swapping the
    // two sums shows in the rows checked at the end.
    for (int i = 0; i < kMany; ++i) {
        const quint64 nSize = 1000 + i;
        (i % 2 ? nManyStorage : nManyDownload) += nSize;
        files.append(
            Item(i % 2 ? "userStorage" : "downloadTemp", QStringLiteral("many%1.dat").arg(i), nSize));
    }
    data.insert("oneKeyFiles", files);
    profile.insert("data", data);
    QVERIFY(PlugAndConnect(profile));
    auto* pJunk = qobject_cast<BRStyleScanProcessView*>(Page(ePageJunkScan));
    // Makes the junk page listen too, though the quick-scan page is the one that runs the scan.
    // Both pages can then be checked against the same stream of reports.
    pJunk->scanCallBackNotify();
    QString lastItem;
    qint64 nTotal = 0;
    int nReports = 0;
    // The connection ends with this object. It is declared after the variables the lambda writes
    // to, so it is destroyed before them. As the receiver it also brings reports sent from another
    // thread to this one, so the plain counters need no lock.
    QObject listening;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanProcess, &listening,
            [&](QString text, qint64 value, void*) {
                lastItem = text;
                nTotal += value;
                ++nReports;
            });
    RunQuickScan();
    // The files of OneKeyProfile() come on top of the 3000 added here, so the count has to be
    // above kMany; an equal count would mean reports got lost.
    QVERIFY(nReports > kMany);
    // Every item was reported before the scan's last response, so the pages have heard them all
    // once the result page shows; the junk page shows them as soon as it is on screen.
    Module()->SwitchPage(ePageJunkScan);
    QCOMPARE(LabelText(pJunk, "scanFileName"), lastItem);
    // The figure stands between two tags of the label's rich text. Matching the brackets as well
    // makes sure the whole number is compared: "1.50MB" alone would also be found in "11.50MB".
    QVERIFY2(LabelText(pJunk, "label_AllFileSize").contains(">" + Size(nTotal) + "<"),
             qPrintable(LabelText(pJunk, "label_AllFileSize")));
    QWidget* pQuick = Page(ePageQuickScan);
    // This page may still be catching up with the reports on screen, so the comparison is repeated
    // until it holds or Qt Test's time limit runs out. The junk page above is expected to be right
    // as soon as it shows.
    QTRY_COMPARE(LabelText(pQuick, "scanFileName"), lastItem);
    QVERIFY2(LabelText(pQuick, "label_AllFileSize").contains(">" + Size(nTotal) + "<"),
             qPrintable(LabelText(pQuick, "label_AllFileSize")));

    // The result pages count and size every file the device holds.
    const quint64 nStorage = kUserStorage + nManyStorage;
    const quint64 nDownload = kDownloadTemp + nManyDownload;
    const quint64 nJunk = nStorage + nDownload + kPhotoCaches + kiTunesCaches;
    QCOMPARE(RowSize("widgetJunkClean"), Size(nJunk));
    auto* pJunkResult = qobject_cast<JunkCleanScanResultView*>(Page(ePageJunkScanResult));
    QCOMPARE(LabelText(pJunkResult, "label_clean_size"), Size(nJunk));
    // Compared in bytes, because the label's two decimals would hide a small file that was missed
    // among the 3000.
    QCOMPARE(pJunkResult->GetCleanAllSize(), nJunk);
    // Both crash logs are counted too, though their size of 0 does not.
    QCOMPARE(pJunkResult->GetCleanFileCount(), quint64(7 + kMany));
    QCOMPARE(LabelText(pJunkResult->findChild<QWidget*>("wStorageFiles"), "labelSize"), Size(nStorage));
    QCOMPARE(LabelText(pJunkResult->findChild<QWidget*>("wDownloadedTemp"), "labelSize"), Size(nDownload));
    // The test moved the stack by hand to a scanning page where no scan is running, so it puts the
    // home page back itself.
    Module()->SwitchPage(ePageOneKeyHome);
}

void TestOneKeyClear::junkClean_clearsTickedKindsInOrderAndRecordsTheirSum()
{
    {
        // The block ends before the device is plugged in, and the destructor writes the values to
        // the file. These three entries of another device have to survive the clean unchanged.
        QSettings other(m_fixture.Bundle().PathOf("MacOS/CleanSizeConfig.ini"), QSettings::IniFormat);
        other.setValue("OTHER-DEVICE/LastAllCleanDate", "01-02-2020 03:04:05");
        other.setValue("OTHER-DEVICE/AllCleanSize", "777");
        other.setValue("OTHER-DEVICE/LastDevUsedSpaceSize", "999");
    }
    // Above the 5 MiB limit, so the crash logs count as junk here and are cleaned: 6 MiB + 3 MiB +
    // 12000 = 9449184 bytes.
    const quint64 nCrashLogs = 6 * kMiB;
    const quint64 nJunk = nCrashLogs + kUserStorage + kPhotoCaches + kDownloadTemp + kiTunesCaches;
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-JUNK", nCrashLogs));
    QVERIFY(pDevice);
    RunQuickScan();

    Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetJunkClean"), "pushButton");
    QCOMPARE(CurrentPage(), int(ePageJunkScanResult));
    QCOMPARE(LabelText(Page(ePageJunkScanResult), "label_clean_size"), Size(nJunk));
    // Cleared after the scan, so the log holds nothing but this clean when its jobs are listed
    // below.
    CSimDeviceControl::ClearJobLog();
    Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
    QCOMPARE(CurrentPage(), int(ePageJunkCleaning));
    QVERIFY(WaitForPage(Stack(), ePageJunkCleanDone, kWaitUntilMs));

    // The order matters, not just the set: the kinds are posted in the order of the page's rows,
    // whatever order the device lists its files in.
    QCOMPARE(SimJobLog::JobsEndingIn(".clean"),
             QStringList({"crashLogs.clean", "photoCaches.clean", "downloadTemp.clean", "userStorage.clean",
                          "iTunesCaches.clean"}));
    QCOMPARE(LabelText(Page(ePageJunkCleanDone), "label_compression_size"), Size(nJunk));
    QCOMPARE(LabelText(Page(ePageQuickScanResult), "labelFreeSize_2"), Size(nJunk));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    const QJsonArray left =
        SimDeviceFixture::Snapshot(pDevice).value("data").toObject().value("oneKeyFiles").toArray();
    // The two temporary files are the rest. The junk clean must not touch them.
    QCOMPARE(left.size(), 2);
    for (const QJsonValue& item : left) {
        QCOMPARE(item.toObject().value("kind").toString(), QString("tempFiles"));
    }

    QSettings* pConfig = CleanSizeConfig();
    QCOMPARE(pConfig->value("ONEKEY-JUNK/AllCleanSize").toString(), QString::number(nJunk));
    // A junk clean stores 0 as the used space, while the temporary-files clean stores the real
    // figure. The tests check both, so the difference is to be kept.
    QCOMPARE(pConfig->value("ONEKEY-JUNK/LastDevUsedSpaceSize").toString(), QString("0"));
    const QDateTime cleaned = QDateTime::fromString(pConfig->value("ONEKEY-JUNK/LastAllCleanDate").toString(),
                                                    "MM-dd-yyyy hh:mm:ss");
    QVERIFY(cleaned.isValid());
    // Two minutes leave room for a slow run. The stored date has whole seconds, so an exact
    // comparison is not possible anyway.
    QVERIFY(qAbs(cleaned.secsTo(QDateTime::currentDateTime())) < 120);
    QCOMPARE(pConfig->value("OTHER-DEVICE/AllCleanSize").toString(), QString("777"));
    QCOMPARE(pConfig->value("OTHER-DEVICE/LastAllCleanDate").toString(), QString("01-02-2020 03:04:05"));
    QCOMPARE(pConfig->value("OTHER-DEVICE/LastDevUsedSpaceSize").toString(), QString("999"));

    // Done goes back to the quick-scan result once, then home.
    Click(Page(ePageJunkCleanDone), "pushButton_done");
    QCOMPARE(CurrentPage(), int(ePageQuickScanResult));
    // Done used up the flag, so the next Done or Back leads home.
    QVERIFY(!g_bIsOneKeyScan);

    // The next connection counts from 0: its clean stores only its own amount.
    CSimDeviceControl::Unplug(pDevice);
    // The window must be back on the connection page before the same key is plugged again,
    // otherwise the second connection could be taken for the first one.
    QVERIFY(WaitUntil([this] { return m_fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel; }));
    pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-JUNK", 0));
    QVERIFY(pDevice);
    QCOMPARE(CurrentPage(), int(ePageOneKeyHome));
    Click(Page(ePageOneKeyHome), "pushButton_Junk");
    QCOMPARE(CurrentPage(), int(ePageJunkScan));
    QVERIFY(WaitForPage(Stack(), ePageJunkScanResult, kWaitUntilMs));
    Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
    QVERIFY(WaitForPage(Stack(), ePageJunkCleanDone, kWaitUntilMs));
    const quint64 nSecond = kUserStorage + kPhotoCaches + kDownloadTemp + kiTunesCaches;
    // The new amount replaces the stored one. The second clean frees 3157728 bytes; if the first
    // run's figure were carried over, the file would show 12606912.
    QCOMPARE(CleanSizeConfig()->value("ONEKEY-JUNK/AllCleanSize").toString(), QString::number(nSecond));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::stoppedScan_endsOnTheQuickResultOrAtHome_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("scanPage");
    QTest::addColumn<int>("endPage");
    // A stopped quick scan still shows what it found so far. A scan of a single kind has no
    // partial result and returns to the home page.
    QTest::newRow("quick scan") << "pushButton" << int(ePageQuickScan) << int(ePageQuickScanResult);
    QTest::newRow("junk scan") << "pushButton_Junk" << int(ePageJunkScan) << int(ePageOneKeyHome);
}

void TestOneKeyClear::stoppedScan_endsOnTheQuickResultOrAtHome()
{
    QFETCH(QString, tile);
    QFETCH(int, scanPage);
    QFETCH(int, endPage);
    // Scans that take a while, so there is time to stop them.
    QJsonObject profile = OneKeyProfile("ONEKEY-SCAN", 0);
    // The connection takes no time and only the scans are slowed down. The figures take effect
    // once the time scale is set to 1 after connecting.
    profile.insert("timing", QJsonObject{{"oneKeyScanMs", 400}, {"connectMs", 0}});
    QVERIFY(PlugAndConnect(profile));
    CSimDeviceControl::SetTimeScale(1);
    // Queued before the click on the stop button, because the question is modal: the click does
    // not return until the box has been answered.
    m_pAnswerer->ClickButton(eMsgBoxYes);
    Click(Page(ePageOneKeyHome), tile.toLatin1().constData());
    QCOMPARE(CurrentPage(), scanPage);
    QVERIFY(!TabEnabled(eEraseAllDataModel));
    Click(Page(scanPage), "btnStop");
    // The scan goes on while the question is open and may end first. That case is noted here and
    // checked after the wait, so the page checks inside the block run only when there was
    // something to stop.
    const bool bStopped = CurrentPage() == scanPage;
    if (bStopped) {
        auto* pPage = qobject_cast<BRStyleScanProcessView*>(Page(scanPage));
        QVERIFY(pPage->IsStopScan());
        QCOMPARE(LabelText(pPage, "labelInfo"), QString("Canceling, please wait a moment..."));
        QVERIFY(TabEnabled(eEraseAllDataModel));
    }
    QVERIFY(WaitForPage(Stack(), endPage, kWaitUntilMs));
    CSimDeviceControl::SetTimeScale(0);
    // Checked after the time scale is back at 0. A failure here points to timing on the test
    // machine and not to a wrong page.
    QVERIFY2(bStopped, "the scan ended before the stop question was answered");
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strText,
             QString("If you stop scanning, some data won't be detected. Are you sure you want to stop?"));
    QVERIFY(TabEnabled(eEraseAllDataModel));
}

void TestOneKeyClear::appScanLock_passesTheUsersAnswerToTheDevice_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("deviceAnswer");
    QTest::addColumn<int>("page");
    QTest::newRow("OK") << true << int(eStateUnlockConfirmed) << int(ePageAppList);
    QTest::newRow("Cancel") << false << int(eStateUnlockDeclined) << int(ePageOneKeyHome);
}

void TestOneKeyClear::appScanLock_passesTheUsersAnswerToTheDevice()
{
    QFETCH(bool, confirm);
    QFETCH(int, deviceAnswer);
    QFETCH(int, page);
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-LOCK", 0));
    QVERIFY(pDevice);
    // Locked after connecting, so the connection goes through and the app scan is the first step
    // to meet the lock.
    QVERIFY(CSimDeviceControl::SetState(pDevice, "locked=true"));
    // Runs when the box appears. For OK the device is unlocked before the button is clicked, as a
    // user would do it; the other way round the repeated attempt could meet the lock again and ask
    // a second time.
    m_pAnswerer->Run([pDevice, confirm](QWidget* pBox) {
        if (confirm) {
            CSimDeviceControl::SetState(pDevice, "locked=false");
        }
        ModalAnswerer::Click(pBox, confirm ? eMsgBoxYes : eMsgBoxNo);
    });

    Click(Page(ePageOneKeyHome), "pushButton_Apps");
    QCOMPARE(CurrentPage(), int(ePageAppScan));
    QVERIFY(WaitForPage(Stack(), page, kWaitUntilMs));

    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().first();
    QCOMPARE(box.strText,
             QString("It failed to access your apps. Please enter your password to unlock your device. "
                     "Then click \"OK\" to continue."));
    QCOMPARE(box.mapCaptions.value(eMsgBoxYes), QString("OK"));
    QCOMPARE(box.mapCaptions.value(eMsgBoxNo), QString("Cancel"));
    // The answer passes from the page to the device library on another thread, so the log is
    // polled. It records what the library got back for its lock notification, which the pages
    // alone do not show.
    QVERIFY(WaitUntil([deviceAnswer] {
        return SimJobLog::AnswersTo("apps.scan", eNotifyDeviceLocked).contains(deviceAnswer);
    }));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    // The answer has been used up. If it stayed, the next lock question would take it without
    // asking.
    QCOMPARE(CTaskCallback::GetMakeSure(), int(eMakeSureNone));
}

void TestOneKeyClear::StartTempFilesClean()
{
    // This clean has no scan in front of it: the home page leads straight to the cleaning page,
    // and the amount is found by comparing the free space before and after.
    Click(Page(ePageOneKeyHome), "pushButton_Temporary");
    QCOMPARE(CurrentPage(), int(ePageCacheCleaning));
    QVERIFY(!TabEnabled(eEraseAllDataModel));
}

// Runs the action once the clean has ended on the device. The module then waits in an event
// loop of its own, which may well run inside this wait, so a timer does the looking.
bool TestOneKeyClear::DuringTheWait(const std::function<void()>& action)
{
    bool bDone = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        // The flag is set before the action runs. The action may itself process events, for
        // example while a device is unplugged, and the timer must not start it a second time from
        // there.
        if (!bDone && !SimJobLog::AnswersTo("tempFiles.clean", eNotifyTaskSuccess).isEmpty()) {
            bDone = true;
            action();
        }
    });
    // 5 ms is short against the scaled 600 ms wait, so the action falls early inside it. The timer
    // is a local object and stops with this function, so the lambda does not outlive the variables
    // it refers to.
    poll.start(5);
    return WaitUntil([&bDone] { return bDone; });
}

void TestOneKeyClear::tempFiles_measuresTheGrowthAfterTheWait_data()
{
    QTest::addColumn<quint64>("tempFiles");
    QTest::addColumn<qint64>("changeDuringWait");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("growth") << kTempFiles << qint64(0) << false;
    // Nothing to free is still a completed clean, recorded with an amount of 0.
    QTest::newRow("no growth") << quint64(0) << qint64(0) << false;
    // The device frees 8 MiB and then loses 10 MiB, so it ends 2 MiB below its starting point.
    // That counts as a failed clean: the user gets a message and nothing is recorded.
    QTest::newRow("shrinks during the wait") << kTempFiles << -qint64(kTempFiles + 2 * kMiB) << true;
    // Less than a whole MiB lost is no failure, but no growth either.
    QTest::newRow("shrinks within the MiB") << quint64(0) << -qint64(1000) << false;
}

void TestOneKeyClear::tempFiles_measuresTheGrowthAfterTheWait()
{
    QFETCH(quint64, tempFiles);
    QFETCH(qint64, changeDuringWait);
    QFETCH(bool, stopped);
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-TEMP", 0, tempFiles));
    QVERIFY(pDevice);
    // The failed clean is the one case with a message box. In the others no answer is queued, and
    // the last line of the test checks that no box turned up.
    if (stopped) {
        m_pAnswerer->ClickButton(eMsgBoxOk);
    }
    StartTempFilesClean();
    // Worked out with signed numbers because the change may be negative. For the shrinking row
    // this is 20000000000 + 8388608 - 10485760 = 19997902848.
    const quint64 nFreeAfter =
        static_cast<quint64>(static_cast<qint64>(kFreeBytes) + qint64(tempFiles) + changeDuringWait);
    // The result is kept and checked after the wait, because a failed check inside the lambda
    // would leave just the lambda.
    bool bSet = true;
    QVERIFY(DuringTheWait([&] {
        if (changeDuringWait != 0) {
            bSet = CSimDeviceControl::SetState(pDevice, "freeBytes=" + std::to_string(nFreeAfter));
        }
    }));
    QVERIFY(bSet);
    QVERIFY(WaitForPage(Stack(), ePageCacheCleanDone, kWaitUntilMs));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    QSettings* pConfig = CleanSizeConfig();
    if (stopped) {
        // The box may open after the page has changed, so its arrival is waited for.
        QVERIFY(WaitUntil([this] { return m_pAnswerer->Boxes().size() == 1; }));
        QCOMPARE(m_pAnswerer->Boxes().first().strText,
                 QString("Cleaning failed for some unknown errors. Please try it again."));
        QCOMPARE(LabelText(Page(ePageCacheCleanDone), "label_row1"), QString("Cleanup stopped!"));
        QCOMPARE(LabelText(Page(ePageCacheCleanDone), "label_compression_size"), Size(0));
        // No group at all means that no device got a record, whatever key it might have been
        // stored under.
        QVERIFY(pConfig->childGroups().isEmpty());
        return;
    }
    // A loss too small to count as a failure shows as 0 and not as a negative or wrapped amount.
    const quint64 nReleased = changeDuringWait < 0 ? 0 : tempFiles;
    QCOMPARE(LabelText(Page(ePageCacheCleanDone), "label_row1"),
             QString("Congratulations! Cleanup completed."));
    QCOMPARE(LabelText(Page(ePageCacheCleanDone), "label_compression_size"), Size(nReleased));
    QCOMPARE(pConfig->value("ONEKEY-TEMP/AllCleanSize").toString(), QString::number(nReleased));
    // The used space is taken after the wait. For the first row that is 64000000000 - 20008388608
    // = 43991611392 bytes.
    QCOMPARE(pConfig->value("ONEKEY-TEMP/LastDevUsedSpaceSize").toString(),
             QString::number(static_cast<quint64>(kTotalBytes) - nFreeAfter));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::tempFiles_deviceGoneOrChangedDuringTheWaitRecordsNothing_data()
{
    QTest::addColumn<bool>("anotherDevice");
    QTest::newRow("unplugged") << false;
    QTest::newRow("another device") << true;
}

void TestOneKeyClear::tempFiles_deviceGoneOrChangedDuringTheWaitRecordsNothing()
{
    QFETCH(bool, anotherDevice);
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-TEMP", 0));
    QVERIFY(pDevice);
    StartTempFilesClean();
    IBaseDevice* pOther = nullptr;
    // Queued for the message about the interrupted run, which appears once the device is gone.
    m_pAnswerer->ClickButton(eMsgBoxOk);
    QVERIFY(DuringTheWait([&] {
        CSimDeviceControl::Unplug(pDevice);
        // The second device is only plugged here and not waited for, since this code runs from the
        // timer inside the module's own wait. The window's change to the new device is awaited
        // below.
        if (anotherDevice) {
            pOther = SimDeviceFixture::PlugProfile(OneKeyProfile("ONEKEY-OTHER", 0));
        }
    }));
    QCOMPARE(pOther != nullptr, anotherDevice);
    if (anotherDevice) {
        QVERIFY(
            WaitUntil([this] { return m_fixture.Window()->GetCurrentModelIndex() == eOneKeyClearModel; }));
    }
    // The module's wait ends during this pause. If it still trusted its start figures it would now
    // show the done page or write a record, for the wrong device in the second case.
    QTest::qWait(kWaitOverMs);

    QVERIFY(CurrentPage() != ePageCacheCleanDone);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(),
             int(anotherDevice ? eOneKeyClearModel : eDeviceConnectModel));
    // The tabs stay as the main window left them: off without a device, on for the new one.
    QCOMPARE(TabEnabled(eEraseAllDataModel), anotherDevice);
    // Neither key may have a record: the first device's result can no longer be measured, and the
    // second one was not cleaned.
    QCOMPARE(CleanSizeConfig()->childGroups(), QStringList());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strText, MainWindowFixture::RunCutMessage());
}

void TestOneKeyClear::junkClean_postsOnlyTheTickedRows()
{
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-JUNK", 6 * kMiB)));
    Click(Page(ePageOneKeyHome), "pushButton_Junk");
    QVERIFY(WaitForPage(Stack(), ePageJunkScanResult, kWaitUntilMs));
    QWidget* pJunk = Page(ePageJunkScanResult);
    // The rows use the same object name for their check boxes, so the row is looked up first.
    auto box = [pJunk](const char* pRow) {
        return pJunk->findChild<QWidget*>(pRow)->findChild<QCheckBox*>("checkBox");
    };
    auto* pClean = pJunk->findChild<BRCustomNOButton*>("pushButton_clean_junk");
    for (const char* pRow :
         {"wCrashLogs", "wPhotoCaches", "wDownloadedTemp", "wStorageFiles", "wiTunesCaches"}) {
        QVERIFY(box(pRow)->isChecked());
        // Clicked close to the top left corner, where the indicator is drawn. A check box reacts
        // to clicks on its indicator and text, and the middle of a wide box may lie outside both.
        QTest::mouseClick(box(pRow), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY2(!box(pRow)->isChecked(), pRow);
    }
    QCOMPARE(LabelText(pJunk, "label_clean_size"), Size(0));
    // With no row ticked there is nothing to post, so the button is off until a row is ticked
    // again.
    QVERIFY(!pClean->isEnabled());
    for (const char* pRow : {"wStorageFiles", "wiTunesCaches"}) {
        QTest::mouseClick(box(pRow), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    }
    QCOMPARE(LabelText(pJunk, "label_clean_size"), Size(kUserStorage + kiTunesCaches));
    QVERIFY(pClean->isEnabled());

    CSimDeviceControl::ClearJobLog();
    Click(pJunk, "pushButton_clean_junk");
    QVERIFY(WaitForPage(Stack(), ePageJunkCleanDone, kWaitUntilMs));
    // Exactly the two ticked kinds were posted. The amounts of the three others must not show up
    // in the result either.
    QCOMPARE(SimJobLog::JobsEndingIn(".clean"), QStringList({"userStorage.clean", "iTunesCaches.clean"}));
    QCOMPARE(LabelText(Page(ePageJunkCleanDone), "label_compression_size"),
             Size(kUserStorage + kiTunesCaches));
    // Opened from the home page: Done goes home without a question.
    Click(Page(ePageJunkCleanDone), "pushButton_done");
    QCOMPARE(CurrentPage(), int(ePageOneKeyHome));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::back_asksUnlessOpenedFromTheQuickScan_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    // An answer of 0 in this table means that no question may appear.
    QTest::addColumn<bool>("fromQuickScan");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");
    // From the quick scan the result is still there to return to, so Back asks nothing. The other
    // rows would lose it, and the user has to confirm.
    QTest::newRow("junk from quick scan")
        << int(ePageJunkScanResult) << "pushButton_back" << true << 0 << int(ePageQuickScanResult);
    QTest::newRow("junk, No") << int(ePageJunkScanResult) << "pushButton_back" << false << int(eMsgBoxNo)
                              << int(ePageJunkScanResult);
    QTest::newRow("junk, Yes") << int(ePageJunkScanResult) << "pushButton_back" << false << int(eMsgBoxYes)
                               << int(ePageOneKeyHome);
    QTest::newRow("quick result, No")
        << int(ePageQuickScanResult) << "pushButton" << true << int(eMsgBoxNo) << int(ePageQuickScanResult);
    QTest::newRow("quick result, Yes")
        << int(ePageQuickScanResult) << "pushButton" << true << int(eMsgBoxYes) << int(ePageOneKeyHome);
}

void TestOneKeyClear::back_asksUnlessOpenedFromTheQuickScan()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(bool, fromQuickScan);
    QFETCH(int, answer);
    QFETCH(int, expected);
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-SCAN", 0)));
    if (fromQuickScan) {
        RunQuickScan();
        if (page == ePageJunkScanResult) {
            Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetJunkClean"), "pushButton");
        }
    } else {
        Click(Page(ePageOneKeyHome), "pushButton_Junk");
        QVERIFY(WaitForPage(Stack(), ePageJunkScanResult, kWaitUntilMs));
    }
    QCOMPARE(CurrentPage(), page);
    // No answer is queued where no box is expected, so a surprising question is counted by the
    // answerer and fails the test.
    if (answer != 0) {
        m_pAnswerer->ClickButton(answer);
    }
    // The question alone must not change the flag, whichever button is clicked. Going back without
    // a question uses it up, which the branch below checks.
    const bool bFlagBefore = g_bIsOneKeyScan;
    Click(Page(page), button.toLatin1().constData());
    QCOMPARE(CurrentPage(), expected);
    QCOMPARE(m_pAnswerer->Boxes().size(), answer != 0 ? 1 : 0);
    if (answer != 0) {
        const ModalAnswerer::Box box = m_pAnswerer->Boxes().first();
        QCOMPARE(
            box.strText,
            QString("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
        QCOMPARE(box.strTitle, QString("Warning"));
        QCOMPARE(box.nButtons, int(eMsgBoxYes | eMsgBoxNo));
        QCOMPARE(g_bIsOneKeyScan, bFlagBefore);
    } else {
        QVERIFY(!g_bIsOneKeyScan);
    }
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::scanPage_actsOnlyOnReportsAddressedToIt()
{
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-SCAN", 0)));
    auto* pQuick = qobject_cast<BRStyleScanProcessView*>(Page(ePageQuickScan));
    auto* pApps = qobject_cast<BRStyleScanProcessView*>(Page(ePageAppScan));
    QVERIFY(pQuick && pApps);
    pQuick->scanCallBackNotify();
    // The page shows what it hears while it is on screen.
    Module()->SwitchPage(ePageQuickScan);
    CTaskCallback* pResults = CTaskCallback::GetInstance();
    emit pResults->signalOneKeyScanProcess("first.log", 1000, nullptr);
    // Addressed to the app page, yet the quick-scan page counts it: found items are taken whatever
    // their address, and 1000 + 24 makes the 1024 checked below. The address matters for the lock
    // and stop reports that follow.
    emit pResults->signalOneKeyScanProcess("second.log", 24, pApps);
    QTRY_COMPARE(LabelText(pQuick, "scanFileName"), QString("second.log"));
    QVERIFY(LabelText(pQuick, "label_AllFileSize").contains(Size(1024)));
    // A lock or stop report of another page, or with another value, is no question for this one.
    QSignalSpy leaves(pQuick, &BRStyleScanProcessView::ShowNextView);
    int nOtherPage = 0;
    // The address of a local variable stands for some other page. It is compared with the page's
    // own address and matches none.
    emit pResults->signalOneKeyScanProcess("DEVICE-LOCK", 101, &nOtherPage);
    // A null address is not good enough for a stop report, although found items with a null
    // address are counted.
    emit pResults->signalOneKeyScanProcess("VIEWRETURN", -101, nullptr);
    // Reports arrive in order: once the next one shows, these two have been heard.
    emit pResults->signalOneKeyScanProcess("DEVICE-LOCK", 7, pQuick);
    // With the value 7 this text is an ordinary found item and shows up as the file name. It was
    // sent last, so its arrival proves that the two reports before it were handled without a box
    // or a change of page.
    QTRY_COMPARE(LabelText(pQuick, "scanFileName"), QString("DEVICE-LOCK"));
    QCOMPARE(m_pAnswerer->Boxes().size(), 0);
    QCOMPARE(leaves.count(), 0);

    emit pResults->signalOneKeyScanProcess("VIEWRETURN", -101, pQuick);
    QTRY_COMPARE(leaves.count(), 1);
    // The two pages get the same stop report but lead to different places: the quick scan to its
    // result, the scan of a single kind back home.
    QCOMPARE(leaves.first().first().toInt(), int(ePageQuickScanResult));
    QSignalSpy appLeaves(pApps, &BRStyleScanProcessView::ShowNextView);
    emit pResults->signalOneKeyScanProcess("VIEWRETURN", -101, pApps);
    QTRY_COMPARE(appLeaves.count(), 1);
    QCOMPARE(appLeaves.first().first().toInt(), int(ePageOneKeyHome));
    QCOMPARE(CurrentPage(), int(ePageOneKeyHome));
}

void TestOneKeyClear::scanReports_keepTheirOrderAndMergeOnlyFoundItems()
{
    QStringList heard;
    QObject context;
    std::unique_ptr<CScanReportQueue> pQueue;
    // The pointer is declared on its own line before it is filled because the first handler pushes
    // into the queue through it. The first function tells found items from other reports, the
    // second receives those other reports one by one, and the third receives a run of items as its
    // last name and sum.
    pQueue = std::make_unique<CScanReportQueue>(
        &context, &BRStyleScanProcessView::IsFoundItem,
        [&](const CScanReportQueue::Report& report) {
            heard << QStringLiteral("%1 %2").arg(report.text).arg(report.nValue);
            if (report.text != "DEVICE-LOCK") {
                return;
            }
            // The lock question's modal loop still hears what comes after, in order.
            pQueue->Push("during.log", 5, nullptr);
            // This waits inside the handler, so the reports behind the lock are delivered in a
            // nested event loop. A queue that refused to deliver while a handler is running would
            // time out here.
            QVERIFY(WaitUntil([&] { return heard.last() == "during.log =5"; }, 2000));
        },
        [&](const QString& strLast, quint64 nSizes) {
            heard << QStringLiteral("%1 =%2").arg(strLast).arg(nSizes);
        });
    // The pushes come from another thread, as the device library's do. The thread is joined before
    // this one runs its event loop, so the ten reports are waiting together and the merging below
    // does not depend on timing.
    std::thread library([&] {
        pQueue->Push("a.log", 1000, nullptr);
        pQueue->Push("b.log", 24, nullptr);
        pQueue->Push("DEVICE-LOCK", 101, nullptr);
        pQueue->Push("c.log", 7, nullptr);
        pQueue->Push("odd.log", -5, nullptr);
        // With the value 3 this is no stop report, so it starts a run of items together with the
        // three reports after it.
        pQueue->Push("VIEWRETURN", 3, nullptr);
        // 3 + (2^63 - 1) + (2^63 - 1) + 2 is 2^64 + 3 and just passes the unsigned range. The sum
        // has to stop at the largest value instead of wrapping to 3.
        pQueue->Push("d.log", std::numeric_limits<qint64>::max(), nullptr);
        pQueue->Push("e.log", std::numeric_limits<qint64>::max(), nullptr);
        pQueue->Push("f.log", 2, nullptr);
        pQueue->Push("VIEWRETURN", -101, nullptr);
    });
    library.join();
    // Seven entries come out of ten reports and the one pushed by the handler. a.log and b.log
    // become one entry, the four items from the harmless "VIEWRETURN" to f.log another, and the
    // remaining five stay single.
    QVERIFY(WaitUntil([&] { return heard.size() == 7; }, 2000));
    // A run of items ends at anything else and at a negative value; its sum saturates.
    QCOMPARE(heard, QStringList({"b.log =1024", "DEVICE-LOCK 101", "c.log =7", "odd.log -5",
                                 "f.log =" + QString::number(std::numeric_limits<quint64>::max()),
                                 "VIEWRETURN -101", "during.log =5"}));
}

void TestOneKeyClear::scanPage_hearsTheItemsReportedBeforeAResponse()
{
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-SCAN", 0)));
    auto* pJunk = qobject_cast<BRStyleScanProcessView*>(Page(ePageJunkScan));
    pJunk->scanCallBackNotify();
    CTaskCallback* pResults = CTaskCallback::GetInstance();
    // Emitted here, the items wait in the module's queue as the library's do until the GUI
    // thread takes them; the response comes straight after.
    emit pResults->signalOneKeyScanProcess("first.log", 1000, nullptr);
    emit pResults->signalOneKeyScanProcess("second.log", 24, nullptr);
    // The items pushed just before may still be queued when this response is sent. They have to be
    // taken first, or a page would treat the step as finished without having heard of them.
    emit pResults->signalOneKeyScanRespond(eOneKeyCrashLogs, 0);
    // Shown before any event runs, the page tells what it heard by then.
    Module()->SwitchPage(ePageJunkScan);
    // A plain comparison on purpose: a repeating one would run the event loop, deliver a late item
    // and hide the very delay this test looks for.
    QCOMPARE(LabelText(pJunk, "scanFileName"), QString("second.log"));
    QVERIFY(LabelText(pJunk, "label_AllFileSize").contains(">" + Size(1024) + "<"));
    Module()->SwitchPage(ePageOneKeyHome);
}

void TestOneKeyClear::resultPage_sumsAndRoutesItsDone()
{
    auto* pCompressed = qobject_cast<ImageCompressionFinshed*>(Page(ePageCompressDone));
    QVERIFY(pCompressed);
    // The compression page counts three quarters of each amount, cut to whole bytes one by one:
    // 750 + 1500 + 2250 + 0 + 0 + 0 = 4500. Taking three quarters of the sum 6003 would give 4502,
    // which shows as a different text.
    for (quint64 nBytes : {1000, 2000, 3000, 1, 1, 1}) {
        pCompressed->UpdateClearedSize(nBytes);
    }
    pCompressed->EndUpdate();
    QCOMPARE(LabelText(pCompressed, "label_compression_size"), Size(4500));
    // EndUpdate() closed the first sum, so the next amount starts again from 0: three quarters of
    // 100 are 75.
    pCompressed->UpdateClearedSize(100);
    pCompressed->EndUpdate();
    QCOMPARE(LabelText(pCompressed, "label_compression_size"), Size(75));

    auto* pCache = qobject_cast<ImageCompressionFinshed*>(Page(ePageCacheCleanDone));
    // The returned figure and the label have to match. Just the range of the figure is checked,
    // not a fixed value.
    const double dFigure = pCache->setCacheData();
    QVERIFY(dFigure >= 30.0 && dFigure < 100.0);
    QCOMPARE(LabelText(pCache, "label_compression_size"), QString("%1MB").arg(dFigure));
    // This is the figure the page holds before an app has been removed, 10 MiB. The removal tests
    // are declared further down and leave their own sum on the same page, so this check has to run
    // before them.
    QCOMPARE(LabelText(Page(ePageAppRemoveDone), "label_compression_size"), Size(10485760));

    // Done returns to the quick-scan result once, then to the home page.
    QSignalSpy done(pCompressed, &ImageCompressionFinshed::onShowEndView);
    // Set by hand to stand for a finished quick scan. The first Done uses the flag up, so the
    // second one goes home.
    g_bIsOneKeyScan = true;
    pCompressed->SLOT_ShowEndView();
    pCompressed->SLOT_ShowEndView();
    QCOMPARE(done.count(), 2);
    QCOMPARE(done.at(0).first().toInt(), int(ePageQuickScanResult));
    QCOMPARE(done.at(1).first().toInt(), int(ePageOneKeyHome));
    Module()->SwitchPage(ePageOneKeyHome);
}

void TestOneKeyClear::cacheCountdown_isLiftedToTheFreeSpaceFromFiveMinutesOn()
{
    // 20 000 000 000 bytes free are 18 whole GiB: 23 minutes, then one less each minute.
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-TEMP", 0)));
    auto* pPage = qobject_cast<CacheCleanProcessView*>(Page(ePageCacheCleaning));
    QVERIFY(pPage);
    // The estimate starts at the whole GiB that are free plus 5, so 18 gives 23 minutes.
    pPage->ResetTimer();
    QVERIFY(pPage->IsTimerActive());
    QCOMPARE(LabelText(pPage, "lbTime"), QString("About 23 Minute(s)"));
    for (int i = 0; i < 17; ++i) {
        // The timer's slot is called directly, one call for each minute that would have passed.
        // Seventeen calls bring 23 down to 6.
        pPage->SlotTimerOut();
    }
    QCOMPARE(LabelText(pPage, "lbTime"), QString("About 6 Minute(s)"));
    // From 5 on the device is asked again; its 18 GiB free lift the estimate to 19.
    pPage->SlotTimerOut();
    // The eighteenth call would show 5. At that point the estimate is raised to the free GiB plus
    // 1, which is 19.
    QCOMPARE(LabelText(pPage, "lbTime"), QString("About 19 Minute(s)"));
    // The page belongs to the shared module, so its timer must not go on running into the next
    // test.
    pPage->StopTimer();
    QVERIFY(!pPage->IsTimerActive());
}

void TestOneKeyClear::progressPages_totalOfZeroShowsZero()
{
    // An empty compression list gives both photo pages a total of 0.
    {
        CGlobalData* pStore = CGlobalData::GetInstance();
        // The list is shared with the code that fills and cleans it, so it is emptied under the
        // store's lock. The block releases the lock before the page is started, which reads the
        // store itself.
        QMutexLocker locker(&pStore->m_mtxOneKey);
        pStore->m_obLScanResult.Clear(eOneKeyPhotoCompression);
    }
    Module()->SlotInitExpressionImage(ePagePhotoBackingUp);
    QCOMPARE(CurrentPage(), int(ePagePhotoBackingUp));
    // The module's own signal is emitted here in place of a report from the device. With a total
    // of 0 the percentage has nothing to divide by, so the page has to show 0 without calculating
    // it.
    emit Module()->signalExport(1);
    QVERIFY2(LabelText(Page(ePagePhotoBackingUp), "labelInfo").contains("0/0"),
             qPrintable(LabelText(Page(ePagePhotoBackingUp), "labelInfo")));
    QCOMPARE(LabelText(Page(ePagePhotoBackingUp)->findChild<QWidget*>("widgetPro"), "label"), QString("0%"));
    emit Module()->signalExpression(1, 1536);
    QVERIFY(LabelText(Page(ePagePhotoCompressing), "labelInfo").contains(Size(1536)));
    QCOMPARE(LabelText(Page(ePagePhotoCompressing)->findChild<QWidget*>("widgetPro"), "label"),
             QString("0%"));
    // A large-file export with no file ticked: its reports leave the bar at 0.
    Module()->slotLargeFilesExport(ePageLargeFileExporting);
    QCOMPARE(CurrentPage(), int(ePageLargeFileExporting));
    emit Module()->signalLargeExport(1);
    auto* pExporting = qobject_cast<LargeFilesProcessView*>(Page(ePageLargeFileExporting));
    // The bar's number and the label under it are checked separately, because they can differ: at
    // 100 the label shows 99, as the export test below expects.
    QCOMPARE(pExporting->ShownPercent(), 0);
    QCOMPARE(LabelText(pExporting->findChild<QWidget*>("widgetPro"), "label"), QString("0%"));
    Module()->SwitchPage(ePageOneKeyHome);
}

// The counting mode no module step switches on, driven as a page would be: results counted at the
// set rate up to the total, the count shown, the result page at the total; switched off, results
// change nothing.
void TestOneKeyClear::taskPage_countingModeStopsAtTheTotal()
{
    // A page of this test alone and not part of the module's stack, so the mode switched on here
    // does not reach the real cleaning page.
    TaskExecuteView page(nullptr, ePageJunkCleaning);
    page.SetInfo({QString(), QString(), QStringLiteral("Cleaned"), QStringLiteral("Stop")});
    page.show();
    page.EnabledNumStop();
    page.EnabledNumProgress();
    // At a rate of 50 a result of 100 counts as 50, so the three results below add up to 150.
    page.SetRate(50);
    page.SetMaxValue(3);
    QSignalSpy results(&page, &TaskExecuteView::onShowResultView);
    page.SetViewData(0, 100);
    QVERIFY2(LabelText(&page, "labelInfo").contains("1/3"), qPrintable(LabelText(&page, "labelInfo")));
    page.SetViewData(0, 100);
    QVERIFY(LabelText(&page, "labelInfo").contains("2/3"));
    QVERIFY(results.isEmpty());
    page.SetViewData(0, 100);
    // The third result reaches the total of 3. The page hides itself and reports its sum once; the
    // count alone decides this, not the size of the results.
    QVERIFY(page.isHidden());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().first().toULongLong(), quint64(150));

    TaskExecuteView off(nullptr, ePageJunkCleaning);
    off.SetInfo({QString(), QString(), QStringLiteral("Cleaned"), QStringLiteral("Stop")});
    off.show();
    // This page is not set to count, although it has a stop count and a maximum of 1. A single
    // result would end a counting page here, while this one must stay visible and unchanged.
    off.EnabledAutoProgress();
    off.EnabledNumStop();
    off.SetMaxValue(1);
    const QString before = LabelText(&off, "labelInfo");
    QSignalSpy offResults(&off, &TaskExecuteView::onShowResultView);
    off.SetViewData(0, 100);
    QCOMPARE(LabelText(&off, "labelInfo"), before);
    QVERIFY(!off.isHidden());
    QVERIFY(offResults.isEmpty());
}

void TestOneKeyClear::quickResult_freshPageShowsNothingToClean()
{
    // Built directly, so the page shows its starting state and not what an earlier scan left on
    // the module's page.
    OneKeyCleanResultView page;
    QCOMPARE(LabelText(&page, "label"), Size(0));
    QCOMPARE(LabelText(&page, "labelFreeSize_2"), Size(0));
    for (const char* pRow :
         {"widgetJunkClean", "widgetCacheClean", "widgetImage", "widgetLargeFiles", "widgetAppManager"}) {
        auto* pButton = page.findChild<QWidget*>(pRow)->findChild<BRCustomNOButton*>("pushButton");
        QCOMPARE(pButton->text(), QString("Done"));
        QVERIFY2(!pButton->isEnabled(), pRow);
    }
    QWidget* pCache = page.findChild<QWidget*>("widgetCacheClean");
    QCOMPARE(LabelText(pCache, "label"), QString("Too few temporary files on your iPhone to clean."));
    // The cache row replaces its size by a sentence when there is nothing to clean, so the label
    // in front of the size is hidden. The photo row keeps that label and shows a size of 0 behind
    // it.
    QVERIFY(pCache->findChild<QLabel*>("labelValue")->isHidden());
    QCOMPARE(LabelText(page.findChild<QWidget*>("widgetImage"), "labelValue"),
             QString("You can save up to "));
    QCOMPARE(LabelText(page.findChild<QWidget*>("widgetImage"), "label"), Size(0));

    // Released amounts before the first quick scan add to 0; the scan's end replaces them.
    page.UpdateClearSize(1536, 1);
    page.UpdateClearSize(1536, 1);
    // The second argument chooses between adding and replacing. With 1 the two amounts of 1536 add
    // up to 3072, and with 0 the new amount replaces the sum.
    QCOMPARE(LabelText(&page, "labelFreeSize_2"), Size(3072));
    page.UpdateClearSize(0, 0);
    QCOMPARE(LabelText(&page, "labelFreeSize_2"), Size(0));
}

void TestOneKeyClear::summaryTile_showsSizesInTwoDecimals_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << quint64(0) << "0.00Byte";
    // The unit changes above 1024 and not at it, so exactly 1024 bytes are still shown as bytes.
    // One byte more is 1.00098 KB and reads "1.00KB".
    QTest::newRow("1024 stays bytes") << quint64(1024) << "1024.00Byte";
    QTest::newRow("1025") << quint64(1025) << "1.00KB";
    QTest::newRow("one and a half GB") << quint64(1610612736) << "1.50GB";
    // GB is the largest unit. The shift makes 2048 GiB, which stay a four-digit number of GB.
    QTest::newRow("beyond 1024 GB stays GB") << (quint64(2048) << 30) << "2048.00GB";
}

void TestOneKeyClear::summaryTile_showsSizesInTwoDecimals()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    ScanResultWidget tile;
    QSignalSpy clean(&tile, &ScanResultWidget::onStartCleanJunk);
    tile.SetSize(bytes);
    QCOMPARE(LabelText(&tile, "labelInfo"), text);
    auto* pButton = tile.findChild<QPushButton*>("pushButton");
    pButton->click();
    QCOMPARE(clean.count(), 1);
    tile.SetButtonHide();
    QVERIFY(pButton->isHidden());
}

void TestOneKeyClear::junkTiles_drawTheirSkinPicturesAsTheyAre_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("picture"); // the ending of the row's picture for that state
    QTest::newRow("ticked") << true << true << "_selected.png";
    QTest::newRow("not ticked") << true << false << "_normal.png";
    QTest::newRow("nothing to clean") << false << false << "_no_item.png";
}

void TestOneKeyClear::junkTiles_drawTheirSkinPicturesAsTheyAre()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QString, picture);
    // The built skin and the program's style sheets, on a junk page of this test alone.
    const QString strSkin = QStringLiteral(VOREL_SKIN_IMAGE_DIR);
    const QString strSheet = ProgramStyleSheet(QStringLiteral(VOREL_SKIN_DIR));
    const QString strPreviousSkin = CommonTools::GetGSkinImagePath();
    // Changed for as long as the page below is being built, which is when it picks up its
    // pictures. The previous path is restored right afterwards, so the shared module's pages keep
    // their own.
    CommonTools::SetGSkinImagePath(strSkin);
    JunkCleanScanResultView page;
    CommonTools::SetGSkinImagePath(strPreviousSkin);
    // Without a rule for the indicator the boxes would be drawn in the platform's style, and the
    // comparisons below would fail without saying why.
    QVERIFY(strSheet.contains("QCheckBox::indicator"));
    page.setStyleSheet(strSheet);
    page.show();
    // The style sheet is applied and the layout settled once the window is on screen. Asking for
    // the indicator's place or grabbing the box before that could give other results.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    for (const JunkRowCase& row : kJunkRows) {
        auto* pBox = page.findChild<QWidget*>(row.pRow)->findChild<QCheckBox*>("checkBox");
        QVERIFY2(pBox, row.pRow);
        pBox->setEnabled(enabled);
        pBox->setChecked(checked);
        const QImage skin(strSkin + row.pPicture + picture);
        // A missing or unreadable file gives a null picture. It is checked by name here, because
        // the size comparison below would just report an odd rectangle.
        QVERIFY2(!skin.isNull(), row.pPicture);
        QStyleOptionButton option;
        option.initFrom(pBox);
        // The indicator has to start at the corner and have exactly the picture's size. Any other
        // size would mean that the picture is scaled or cut.
        QCOMPARE(pBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, pBox),
                 QRect(QPoint(0, 0), skin.size()));
        // Drawn as the picture is, on the box's own background (the picture's corners are clear).
        const QImage shown = pBox->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Both images use the same premultiplied format, so the comparison at the end is one of
        // pixel values, with no conversion in between.
        QImage expected(shown.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(shown.pixel(0, 0));
        QPainter painter(&expected);
        painter.drawImage(0, 0, skin);
        painter.end();
        QVERIFY2(shown == expected, row.pRow);
    }
}

// Starts one of the home page's single scans and waits for its result page. The module must be on
// its home page. As in Click(), a failure is recorded but the calling test carries on.
void TestOneKeyClear::ScanFrom(const char* pTile, int nResultPage)
{
    Click(Page(ePageOneKeyHome), pTile);
    QVERIFY(WaitForPage(Stack(), nResultPage, kWaitUntilMs));
}

void TestOneKeyClear::hugeSizes_everyPageShowsTheSaturatedFigure()
{
    // A hand-edited profile's sizes beyond every range: the device library clamps each to the
    // signed maximum, and three of them pass the unsigned one.
    constexpr double kBeyond = 1e30;
    // Without crash logs and temporary files to start from. The lists below then replace the
    // profile's files, so the totals consist of nothing but the huge sizes.
    QJsonObject profile = OneKeyProfile("ONEKEY-FILES", 0, 0);
    QJsonObject data = profile.value("data").toObject();
    QJsonArray junk, large, photos, apps;
    // Four large files, so a total that wrapped would come out negative on the scanning page.
    for (int i = 0; i < 4; ++i) {
        const QString strName = QString("huge%1").arg(i);
        large.append(QJsonObject{{"name", strName + ".mov"},
                                 {"path", "/var/mobile/Media/" + strName + ".mov"},
                                 {"size", kBeyond},
                                 {"date", 700000000}});
        // Three junk files, photos and apps are enough: two sizes of 2^63 - 1 add up to 2^64 - 2
        // and still fit into the unsigned range, the third passes it. The fourth round adds just a
        // large file.
        if (i == 3) {
            break;
        }
        // Made with a size of 0 that is replaced on the next line. Item() takes a 64-bit integer,
        // and 1e30 cannot be converted to one.
        QJsonObject item = Item("userStorage", strName + ".db", 0);
        item.insert("size", kBeyond);
        junk.append(item);
        photos.append(QJsonObject{{"name", strName + ".JPG"},
                                  {"file", "photos/" + strName + ".JPG"},
                                  {"size", kBeyond},
                                  {"kind", 0},
                                  {"deleted", false},
                                  {"date", 700000000}});
        apps.append(QJsonObject{{"id", "com.example." + strName},
                                {"name", strName},
                                {"version", "1.0"},
                                {"appSize", kBeyond},
                                {"dataSize", kBeyond}});
    }
    data.insert("oneKeyFiles", junk);
    data.insert("largeFiles", large);
    data.insert("photos", photos);
    data.insert("apps", apps);
    profile.insert("data", data);
    QVERIFY(PlugAndConnect(profile));
    RunQuickScan();

    // Two limits apply. The scanning page adds up reports with signed sizes and stops at the
    // signed maximum, while the result pages work with unsigned totals and stop at the unsigned
    // one.
    const QString strSigned = Size(quint64(std::numeric_limits<qint64>::max()));
    const QString strUnsigned = Size(std::numeric_limits<quint64>::max());
    QVERIFY2(LabelText(Page(ePageQuickScan), "label_AllFileSize").contains(strSigned),
             qPrintable(LabelText(Page(ePageQuickScan), "label_AllFileSize")));
    // The cache row is left out because its figure does not come from the device's files.
    for (const char* pRow : {"widgetJunkClean", "widgetImage", "widgetLargeFiles", "widgetAppManager"}) {
        QCOMPARE(RowSize(pRow), strUnsigned);
    }
    QCOMPARE(LabelText(Page(ePageQuickScanResult), "label"), strUnsigned);
    QCOMPARE(LabelText(Page(ePageJunkScanResult), "label_clean_size"), strUnsigned);
    QVERIFY(LabelText(Page(ePagePhotoScanResult), "label_compress_size").contains(strUnsigned));
    QVERIFY(LabelText(Page(ePagePhotoScanResult), "label_export_size").contains(strUnsigned));
    QCOMPARE(LabelText(Page(ePagePhotoExportBrowse), "label_allExpectSize"), strUnsigned);
    QCOMPARE(LabelText(Page(ePagePhotoExportBrowse), "label_checkSize"), strUnsigned);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::photoCompression_laterPagesShowTheCompressedSizes()
{
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-FILES", 0));
    QVERIFY(pDevice);
    RunQuickScan();
    // The quick scan has already listed the photos, so the click opens their result page at once
    // and no second scan runs.
    Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetImage"), "pushButton");
    QCOMPARE(CurrentPage(), int(ePagePhotoScanResult));
    ExportFolder folder;
    // Created before the click, because the folder question is asked during it. The object has to
    // stay alive for the whole run.
    FolderChooserAnswer chooser(folder.Path());
    Click(Page(ePagePhotoScanResult), "pushButton_compress");
    QVERIFY(WaitForPage(Stack(), ePageCompressDone, kWaitUntilMs));
    Click(Page(ePageCompressDone), "pushButton_done");
    QCOMPARE(CurrentPage(), int(ePageQuickScanResult));

    // No rescan: the quick-scan row, the photo result and the export page read the photos as the
    // device now keeps them.
    const quint64 nOnDevice = TotalSize(DeviceList(pDevice, "photos"));
    // The device itself now holds a quarter, 750000 of 3000000 bytes. The checks after it compare
    // the pages with the device and not with a figure worked out here.
    QCOMPARE(nOnDevice, kPhotos / 4);
    QCOMPARE(RowSize("widgetImage"), Size(nOnDevice));
    Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetImage"), "pushButton");
    QCOMPARE(CurrentPage(), int(ePagePhotoScanResult));
    QVERIFY2(LabelText(Page(ePagePhotoScanResult), "label_export_size").contains(Size(nOnDevice)),
             qPrintable(LabelText(Page(ePagePhotoScanResult), "label_export_size")));
    Click(Page(ePagePhotoScanResult), "pushButton_export");
    QCOMPARE(CurrentPage(), int(ePagePhotoExportBrowse));
    QCOMPARE(LabelText(Page(ePagePhotoExportBrowse), "label_allExpectSize"), Size(nOnDevice));
    // The photos come up ticked on this page, so the size of the ticked ones equals the size of
    // them all.
    QCOMPARE(LabelText(Page(ePagePhotoExportBrowse), "label_checkSize"), Size(nOnDevice));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::clears_eraseTabsShowTheDevicesNewFreeSpace_data()
{
    QTest::addColumn<bool>("junk");
    QTest::newRow("junk clean") << true;
    QTest::newRow("large files, backup and delete") << false;
}

void TestOneKeyClear::clears_eraseTabsShowTheDevicesNewFreeSpace()
{
    QFETCH(bool, junk);
    // Gigabytes, so the legend's two decimals show the change.
    constexpr double kHuge = 6000000000.0;
    QJsonObject profile = OneKeyProfile("ONEKEY-FILES", 0);
    QJsonObject data = profile.value("data").toObject();
    QJsonArray files = data.value("oneKeyFiles").toArray();
    files.append(Item("userStorage", "huge.db", quint64(kHuge)));
    data.insert("oneKeyFiles", files);
    QJsonArray large = data.value("largeFiles").toArray();
    large.append(QJsonObject{
        {"name", "Huge.mov"}, {"path", "/var/mobile/Media/Huge.mov"}, {"size", kHuge}, {"date", 700000000}});
    data.insert("largeFiles", large);
    profile.insert("data", data);
    IBaseDevice* pDevice = PlugAndConnect(profile);
    QVERIFY(pDevice);
    // The text is taken from the device before the clear and compared with the four erase modules,
    // so that a change seen at the end comes from the clear.
    const QString strBefore = FreeText(FreeBytes(pDevice));
    for (int nModule :
         {eEraseAllDataModel, eEraseDeletedDataModel, eErasePrivateDataModel, eEraseFragmentDataModel}) {
        QCOMPARE(TabFreeText(m_fixture.StackOf(nModule)), strBefore);
    }
    QVERIFY(m_fixture.SwitchToModule(eOneKeyClearModel));

    ExportFolder folder;
    FolderChooserAnswer chooser(folder.Path());
    if (junk) {
        Click(Page(ePageOneKeyHome), "pushButton_Junk");
        QVERIFY(WaitForPage(Stack(), ePageJunkScanResult, kWaitUntilMs));
        Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
        QVERIFY(WaitForPage(Stack(), ePageJunkCleanDone, kWaitUntilMs));
    } else {
        ScanFrom("pushButton_Large", ePageLargeFileList);
        // The header box ticks the three files, among them the 6 GB one that makes the change
        // visible.
        QTest::mouseClick(LargeList()->TitleCheckBox(), Qt::LeftButton);
        Click(Page(ePageLargeFileList), "PushButtonNext");
        QVERIFY(WaitForPage(Stack(), ePageLargeFileDeleteDone, kWaitUntilMs));
    }
    const QString strAfter = FreeText(FreeBytes(pDevice));
    // Makes sure the clear changed the figure at all. If both texts were equal, the comparisons
    // below would also pass with tabs that were never refreshed.
    QVERIFY2(strAfter != strBefore, qPrintable(strAfter));
    for (int nModule :
         {eEraseAllDataModel, eEraseDeletedDataModel, eErasePrivateDataModel, eEraseFragmentDataModel}) {
        // Each erase tab is opened as the user would open it and then read. The free space has to
        // be the new one without connecting the device again.
        QVERIFY(m_fixture.SwitchToModule(nModule));
        QCOMPARE(TabFreeText(m_fixture.StackOf(nModule)), strAfter);
    }
    QVERIFY(m_fixture.SwitchToModule(eOneKeyClearModel));
    QCOMPARE(LabelText(Page(ePageOneKeyHome)->findChild<QWidget*>("widgetFree"), "labelText"), strAfter);
    QVERIFY(folder.CanaryKept());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::photoCompression_savesThreeQuartersAndMarksThePhotos_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("finished") << false;
    QTest::newRow("stopped while backing up") << true;
}

void TestOneKeyClear::photoCompression_savesThreeQuartersAndMarksThePhotos()
{
    QFETCH(bool, stop);
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-FILES", 0));
    QVERIFY(pDevice);
    ScanFrom("pushButton_Photos", ePagePhotoScanResult);
    // Three quarters of 3000000 are 2250000 bytes. The same figure is expected as an offer before
    // the run, as the result after it and as the recorded amount.
    const quint64 nSaved = kPhotos * 3 / 4;
    QVERIFY2(LabelText(Page(ePagePhotoScanResult), "label_compress_size").contains(Size(nSaved)),
             qPrintable(LabelText(Page(ePagePhotoScanResult), "label_compress_size")));
    QVERIFY(LabelText(Page(ePagePhotoScanResult), "label_export_size").contains(Size(kPhotos)));

    ExportFolder folder;
    FolderChooserAnswer chooser(folder.Path());
    if (stop) {
        // At real time the backup takes long enough to be stopped. Without it the run could be
        // over before the button is clicked.
        CSimDeviceControl::SetTimeScale(1);
    }
    Click(Page(ePagePhotoScanResult), "pushButton_compress");
    QCOMPARE(CurrentPage(), int(ePagePhotoBackingUp));
    if (stop) {
        Click(Page(ePagePhotoBackingUp), "pushButton");
        QCOMPARE(CurrentPage(), int(ePageCompressStopped));
        QVERIFY(TabEnabled(eEraseAllDataModel));
        // Leaves the interrupted backup some time. If compression were still started after the
        // stop, the photos would be marked on the device by the time they are checked.
        QTest::qWait(300);
        CSimDeviceControl::SetTimeScale(0);
        for (const QJsonValue& photo : DeviceList(pDevice, "photos")) {
            QVERIFY(!photo.toObject().value("compressed").toBool());
        }
        QVERIFY(!CleanSizeConfig()->contains("ONEKEY-FILES/AllCleanSize"));
        Click(Page(ePageCompressStopped), "pushButton_done");
        // This run was opened from the home page and not from a quick scan, so Done leads there.
        QCOMPARE(CurrentPage(), int(ePageOneKeyHome));
        return;
    }
    QVERIFY(WaitForPage(Stack(), ePageCompressDone, kWaitUntilMs));
    QCOMPARE(LabelText(Page(ePageCompressDone), "label_compression_size"), Size(nSaved));
    QVERIFY(LabelText(Page(ePagePhotoScanResult), "label_compress_size").contains(Size(nSaved)));
    QCOMPARE(CleanSizeConfig()->value("ONEKEY-FILES/AllCleanSize").toString(), QString::number(nSaved));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    const QJsonArray photos = DeviceList(pDevice, "photos");
    QCOMPARE(photos.size(), 2);
    for (const QJsonValue& photo : photos) {
        QVERIFY(photo.toObject().value("compressed").toBool());
    }
    QCOMPARE(SizesByName(photos).value("IMG_1.JPG"), 500000.0);
    QCOMPARE(SizesByName(photos).value("IMG_2.JPG"), 250000.0);
    // The copies go into a subfolder of the chosen folder, one for each of the two photos.
    QCOMPARE(FilesIn(folder.Path() + "/Compress").size(), 2);
    QVERIFY(folder.CanaryKept());

    // A new scan shows the photos at a quarter and nothing left to compress.
    Click(Page(ePageCompressDone), "pushButton_done");
    QCOMPARE(CurrentPage(), int(ePageOneKeyHome));
    ScanFrom("pushButton_Photos", ePagePhotoScanResult);
    QVERIFY(LabelText(Page(ePagePhotoScanResult), "label_export_size").contains(Size(kPhotos / 4)));
    QVERIFY(LabelText(Page(ePagePhotoScanResult), "label_compress_size").contains(Size(0)));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::exportAndBackup_countOnlyWhatTheDeviceFreed_data()
{
    QTest::addColumn<bool>("photos");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("blocked"); // the backup folder cannot be written
    // The number of the two files that reach the folder: 2 for a finished run, 1 when the device
    // stops half way, 0 when the folder cannot be written.
    QTest::addColumn<int>("done");

    QTest::newRow("photos, export") << true << false << QString() << false << 2;
    QTest::newRow("photos, export stopped") << true << false << "photos.export" << false << 1;
    QTest::newRow("photos, backup") << true << true << QString() << false << 2;
    QTest::newRow("photos, backup stopped") << true << true << "photos.cleanFiles" << false << 1;
    QTest::newRow("photos, backup not written") << true << true << QString() << true << 0;
    QTest::newRow("large files, export") << false << false << QString() << false << 2;
    QTest::newRow("large files, export stopped") << false << false << "largeFiles.export" << false << 1;
    QTest::newRow("large files, backup") << false << true << QString() << false << 2;
    QTest::newRow("large files, backup stopped") << false << true << "largeFiles.cleanFiles" << false << 1;
    QTest::newRow("large files, backup not written") << false << true << QString() << true << 0;
}

void TestOneKeyClear::exportAndBackup_countOnlyWhatTheDeviceFreed()
{
    QFETCH(bool, photos);
    QFETCH(bool, backup);
    QFETCH(QString, fault);
    QFETCH(bool, blocked);
    QFETCH(int, done);
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-FILES", 0));
    QVERIFY(pDevice);
    const char* pList = photos ? "photos" : "largeFiles";
    const QString strSub = photos ? "/Export" : "/Large";
    // Names and sizes before the run. What is written and what stays on the device are both
    // measured against this map, since a backup removes records from the device.
    const QMap<QString, double> sizes = SizesByName(DeviceList(pDevice, pList));
    const double dFreeBefore = FreeBytes(pDevice);
    ExportFolder folder;
    if (blocked) {
        // An ordinary file takes the name of the subfolder the run needs, so that folder cannot be
        // created. The file stays in place after the object is closed at the end of the block.
        QFile block(folder.Path() + strSub);
        QVERIFY(block.open(QIODevice::WriteOnly));
    }
    if (!fault.isEmpty()) {
        CSimFault stop;
        stop.strJob = fault.toStdString();
        stop.nAction = CSimFault::eFail;
        stop.nCode = eNotifyTaskStopped;
        // Half way through two files means after the first one, which has then been written and,
        // in a backup, deleted.
        stop.nAtPercent = 50;
        CSimDeviceControl::InjectFault(pDevice, stop);
    }
    FolderChooserAnswer chooser(folder.Path());
    // Watches the stack from before the run, so a done page that shows for a moment and is
    // replaced is noticed as well.
    PageRecorder pages(Stack());

    int nResultPage = 0;
    if (photos) {
        ScanFrom("pushButton_Photos", ePagePhotoScanResult);
        Click(Page(ePagePhotoScanResult), "pushButton_export");
        QCOMPARE(CurrentPage(), int(ePagePhotoExportBrowse));
        Click(Page(ePagePhotoExportBrowse), backup ? "pushButton_start" : "pushButton_exportOnly");
        nResultPage = backup ? ePagePhotoDeleteDone : ePagePhotoExportDone;
    } else {
        ScanFrom("pushButton_Large", ePageLargeFileList);
        QTest::mouseClick(LargeList()->TitleCheckBox(), Qt::LeftButton);
        QCOMPARE(LargeList()->TitleCheckBox()->checkState(), Qt::Checked);
        Click(Page(ePageLargeFileList), backup ? "PushButtonNext" : "pushButton_exportOnly");
        nResultPage = backup ? ePageLargeFileDeleteDone : ePageLargeFileExportDone;
    }
    QCOMPARE(chooser.nAsked, 1);
    // A clear that did not finish ends on the stopped page, never on its done page.
    const bool bCut = !fault.isEmpty() || blocked;
    // Remembered before it is replaced below, because a cut run has to be checked for never having
    // shown it.
    const int nDonePage = nResultPage;
    if (bCut) {
        nResultPage = ePageJunkCleanStopped;
    }
    QVERIFY(WaitForPage(Stack(), nResultPage, kWaitUntilMs));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    // A late report could still change the page after the wait has ended. The short pause gives it
    // the chance, and the page must be the same afterwards.
    QTest::qWait(50);
    QCOMPARE(CurrentPage(), nResultPage);
    if (bCut) {
        QVERIFY(!pages.Saw(nDonePage));
        QCOMPARE(LabelText(Page(nResultPage), "label_row1"), QString("Cleanup stopped!"));
    }

    const QStringList written = blocked ? QStringList() : FilesIn(folder.Path() + strSub);
    QCOMPARE(written.size(), done);
    double dWritten = 0;
    for (const QString& strName : written) {
        // A file with a name the device did not list would mean a leftover or partial file in the
        // folder.
        QVERIFY2(sizes.contains(strName), qPrintable(strName));
        dWritten += sizes.value(strName);
    }
    const QMap<QString, double> left = SizesByName(DeviceList(pDevice, pList));
    // An export frees nothing: a cut one shows 0 released.
    QCOMPARE(LabelText(Page(nResultPage), "label_compression_size"),
             Size(backup || !bCut ? quint64(dWritten) : 0));
    if (backup) {
        // The device loses exactly the files that were written. In the row with the blocked folder
        // that is none, so a file without a backup is not deleted.
        QCOMPARE(left.size(), sizes.size() - done);
        for (const QString& strName : written) {
            QVERIFY2(!left.contains(strName), qPrintable(strName));
        }
        // The sizes are whole numbers far below 2^53, so these doubles can be compared exactly.
        QCOMPARE(FreeBytes(pDevice), dFreeBefore + dWritten);
        // Only a finished freeing is recorded.
        QCOMPARE(CleanSizeConfig()->value("ONEKEY-FILES/AllCleanSize").toString(),
                 bCut ? QString() : QString::number(quint64(dWritten)));
    } else {
        QCOMPARE(left, sizes);
        QCOMPARE(FreeBytes(pDevice), dFreeBefore);
        QVERIFY(!CleanSizeConfig()->contains("ONEKEY-FILES/AllCleanSize"));
    }
    if (!photos && !backup) {
        // One report per exported file moves the bar; 100 shows as 99.
        auto* pExporting = qobject_cast<LargeFilesProcessView*>(Page(ePageLargeFileExporting));
        QCOMPARE(pExporting->ShownPercent(), done * 100 / 2);
        QCOMPARE(LabelText(pExporting->findChild<QWidget*>("widgetPro"), "label"),
                 QString("%1%").arg(done == 2 ? 99 : done * 50));
    }
    QVERIFY(folder.CanaryKept());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::appRemoval_removesTheTickedAppsOneAfterTheOther()
{
    QJsonObject profile = OneKeyProfile("ONEKEY-APPS", 0);
    QJsonObject data = profile.value("data").toObject();
    QJsonArray apps = data.value("apps").toArray();
    // A third app, so that the unticked one lies between the two that are removed and a mix-up of
    // rows after the first removal would show. Its size and data add up to 1000.
    apps.append(QJsonObject{{"id", "com.example.maps"},
                            {"name", "Maps"},
                            {"version", "2.1"},
                            {"appSize", 100},
                            {"dataSize", 900}});
    data.insert("apps", apps);
    profile.insert("data", data);
    IBaseDevice* pDevice = PlugAndConnect(profile);
    QVERIFY(pDevice);
    ScanFrom("pushButton_Apps", ePageAppList);
    AppManagerView* pPage = AppList();
    QTableWidget* pTable = pPage->ui.tableWidget;
    QCOMPARE(pTable->rowCount(), 3);
    // The device left each app's icon where the list reads it.
    auto* pAppCell = qobject_cast<BRTableSubWidget*>(pTable->cellWidget(2, 1));
    // Rows follow the order of the profile: Chat, Notes, Maps. The icon is checked through its
    // path and by loading it, since a path to a missing file would give an empty picture.
    QCOMPARE(pAppCell->AppName(), QString("Maps"));
    QVERIFY2(pAppCell->AppIcon().endsWith("appIconTemp/Maps.png"), qPrintable(pAppCell->AppIcon()));
    QVERIFY(!QPixmap(pAppCell->AppIcon()).isNull());
    QVERIFY(!pPage->ui.pushButton_uninstall->isEnabled());

    // The header ticks every app and clears them again; single ticks make it partly ticked.
    QTest::mouseClick(pPage->CheckAllBox(), Qt::LeftButton);
    QVERIFY(pPage->ui.pushButton_uninstall->isEnabled());
    {
        CGlobalData* pStore = CGlobalData::GetInstance();
        // The ticks are read from the store and not from the table, because the header's click has
        // to reach both.
        QMutexLocker locker(&pStore->m_mtxOneKey);
        for (const AppResultInfo& app : pStore->m_obLScanResult.obLApps) {
            QVERIFY(app.bIsChecked);
        }
    }
    QTest::mouseClick(pPage->CheckAllBox(), Qt::LeftButton);
    QCOMPARE(pPage->CheckAllBox()->checkState(), Qt::Unchecked);
    QVERIFY(!pPage->ui.pushButton_uninstall->isEnabled());
    // Chat and Maps, which leaves Notes between them unticked.
    for (int nRow : {0, 2}) {
        QTest::mouseClick(pPage->CheckCell(nRow)->findChild<QCheckBox*>("checkBox"), Qt::LeftButton);
    }
    QCOMPARE(pPage->CheckAllBox()->checkState(), Qt::PartiallyChecked);
    QVERIFY(pPage->ui.pushButton_uninstall->isEnabled());

    // Slow enough for the test to see the state after the first removal and before the second, yet
    // a fifth of the real time.
    CSimDeviceControl::SetTimeScale(0.2);
    CSimDeviceControl::ClearJobLog();
    m_pAnswerer->ClickButton(eMsgBoxYes);
    QTest::mouseClick(pPage->ui.pushButton_uninstall, Qt::LeftButton);
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strText, QString("Remove the selected apps?"));
    QVERIFY(!TabEnabled(eEraseAllDataModel));
    // The click returned after the question was answered, so the run has begun and the ticked rows
    // show it in column 4.
    QVERIFY(pTable->cellWidget(0, 4) && pTable->cellWidget(0, 4)->objectName() == "labelRemoving");

    // While the run is on, the header writes only into the apps the store still lists.
    QTest::mouseClick(pPage->CheckAllBox(), Qt::LeftButton);
    QVERIFY(!pPage->ui.pushButton_uninstall->isEnabled());
    // Whatever these two clicks tick, the run keeps to the apps chosen at its start: Notes is
    // still on the device at the end.
    QTest::mouseClick(pPage->CheckAllBox(), Qt::LeftButton);

    // The first removal is seen on the device itself. The short pause after it lets the report
    // reach the page before the rows are looked at.
    QVERIFY(WaitUntil([pDevice] { return DeviceList(pDevice, "apps").size() == 2; }));
    QTest::qWait(50);
    QCOMPARE(CurrentPage(), int(ePageAppList));
    QVERIFY(!TabEnabled(eEraseAllDataModel));
    // Removed rows stay in the table until the run is over, so row numbers keep their meaning and
    // the second app is still found in row 2.
    QCOMPARE(pTable->cellWidget(0, 4)->objectName(), QString("labelRemoved"));
    QCOMPARE(pTable->cellWidget(2, 4)->objectName(), QString("labelRemoving"));

    QVERIFY(WaitForPage(Stack(), ePageAppRemoveDone, kWaitUntilMs));
    CSimDeviceControl::SetTimeScale(0);
    QVERIFY(TabEnabled(eEraseAllDataModel));
    // One job for each app. The second has to wait for the first, as the state checked above
    // shows.
    QCOMPARE(SimJobLog::JobsEndingIn("apps.uninstall").size(), 2);
    const QJsonArray left = DeviceList(pDevice, "apps");
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().toObject().value("id").toString(), QString("com.example.notes"));
    // Chat with 5300 and Maps with 1000 bytes make 6300.
    const quint64 nRemoved = (300 + 5000) + (100 + 900);
    QCOMPARE(LabelText(Page(ePageAppRemoveDone), "label_compression_size"), Size(nRemoved));
    QCOMPARE(CleanSizeConfig()->value("ONEKEY-APPS/AllCleanSize").toString(), QString::number(nRemoved));
    // The list has been filled again, so row 0 is now Notes, and no tick may have been carried
    // over from the app that stood there before.
    QCOMPARE(pTable->rowCount(), 1);
    QVERIFY(!pPage->CheckCell(0)->getCheckedState());
    QVERIFY(!pPage->ui.pushButton_uninstall->isEnabled());
    QVERIFY(pPage->ui.pushButton_back->isEnabled());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::largeFileFilter_sizeFieldAndFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("shown");

    const QStringList both{"Holiday.mov", "Podcast.mp3"};
    QTest::newRow("empty") << QString() << QString() << QString() << both;
    QTest::newRow("5") << "5"
                       << "5" << QString() << QStringList{"Holiday.mov"};
    // The field refuses the dot and takes the digits around it, so "5.5" ends up as 55. Neither
    // file is that large, and the list is empty.
    QTest::newRow("5.5 keeps the digits") << "5.5"
                                          << "55" << QString() << QStringList();
    QTest::newRow("junk text is refused") << "abc" << QString() << QString() << both;
    QTest::newRow("format only") << QString() << QString() << ".MP3" << QStringList{"Podcast.mp3"};
    // Both files are larger than 1 MB, so the format alone decides here. The two conditions must
    // hold together.
    QTest::newRow("format and size") << "1"
                                     << "1"
                                     << ".MOV" << QStringList{"Holiday.mov"};
}

void TestOneKeyClear::largeFileFilter_sizeFieldAndFormat()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, format);
    QFETCH(QStringList, shown);
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-FILES", 0)));
    ScanFrom("pushButton_Large", ePageLargeFileList);
    LargeFilesCleanView* pPage = LargeList();
    QCOMPARE(ShownLargeFiles(), QStringList({"Holiday.mov", "Podcast.mp3"}));
    // Sent key by key, so each character passes the field's own check. Setting the text directly
    // would get around it.
    QTest::keyClicks(pPage->ui.lineEdit_size, typed);
    QCOMPARE(pPage->ui.lineEdit_size->text(), field);
    if (!format.isEmpty()) {
        const int nEntry = pPage->ui.comboBox->findText(format);
        // findText() gives -1 for a format the list does not offer, and selecting that would leave
        // the box without a choice.
        QVERIFY(nEntry > 0);
        pPage->ui.comboBox->setCurrentIndex(nEntry);
        // The table changes only with the search.
        QCOMPARE(ShownLargeFiles().size(), 2);
    }
    QTest::mouseClick(pPage->ui.pushButton_Search, Qt::LeftButton);
    QCOMPARE(ShownLargeFiles(), shown);
    QCOMPARE(pPage->TitleCheckBox()->isEnabled(), true);
}

void TestOneKeyClear::largeFileFilter_hiddenRowsStayOutOfTheClear()
{
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-FILES", 0));
    QVERIFY(pDevice);
    ScanFrom("pushButton_Large", ePageLargeFileList);
    LargeFilesCleanView* pPage = LargeList();
    QTest::mouseClick(pPage->TitleCheckBox(), Qt::LeftButton);
    // With a format chosen the search keeps the ticks, also of the row it hides.
    pPage->ui.comboBox->setCurrentIndex(pPage->ui.comboBox->findText(".MP3"));
    QTest::mouseClick(pPage->ui.pushButton_Search, Qt::LeftButton);
    QCOMPARE(ShownLargeFiles(), QStringList{"Podcast.mp3"});
    // The box in the header still counts as fully ticked although one ticked row is now hidden.
    // The clear below must go by what is visible and ticked.
    QCOMPARE(pPage->TitleCheckBox()->checkState(), Qt::Checked);

    ExportFolder folder;
    FolderChooserAnswer chooser(folder.Path());
    Click(pPage, "PushButtonNext");
    QVERIFY(WaitForPage(Stack(), ePageLargeFileDeleteDone, kWaitUntilMs));
    // Just the visible file was backed up, and the next line shows that the hidden one is still on
    // the device, in spite of its tick.
    QCOMPARE(FilesIn(folder.Path() + "/Large"), QStringList{"Podcast.mp3"});
    QCOMPARE(SizesByName(DeviceList(pDevice, "largeFiles")).keys(), QStringList{"Holiday.mov"});
    QCOMPARE(LabelText(Page(ePageLargeFileDeleteDone), "label_compression_size"), Size(1572864));

    // Done refills the list with what the device kept.
    Click(Page(ePageLargeFileDeleteDone), "pushButton_done");
    QCOMPARE(ShownLargeFiles(), QStringList{"Holiday.mov"});
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::largeFiles_refusedFolderPostsNothing()
{
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-FILES", 0)));
    ScanFrom("pushButton_Large", ePageLargeFileList);
    LargeFilesCleanView* pPage = LargeList();
    QTest::mouseClick(pPage->TitleCheckBox(), Qt::LeftButton);
    // Kept for the comparison at the end. A refused folder must not replace the backup folder that
    // was set before.
    const QString strStored = BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath();
    CSimDeviceControl::ClearJobLog();
    // A relative folder is one the backup-folder setting refuses.
    FolderChooserAnswer chooser("relative/folder");
    // Export and backup each ask for a folder, so both have to handle the refusal and stay on the
    // list.
    for (const char* pButton : {"pushButton_exportOnly", "PushButtonNext"}) {
        // Queued anew in each round, because each click opens a box of its own.
        m_pAnswerer->ClickButton(eMsgBoxYes);
        Click(pPage, pButton);
        QCOMPARE(CurrentPage(), int(ePageLargeFileList));
    }
    QCOMPARE(chooser.nAsked, 2);
    QCOMPARE(m_pAnswerer->Boxes().size(), 2);
    QCOMPARE(m_pAnswerer->Boxes().last().strText,
             QString("There is no write permission for this folder, please change to another one."));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    // Jobs would be posted to another thread, so their absence means something only after a short
    // wait.
    QTest::qWait(50);
    QVERIFY(SimJobLog::JobsEndingIn(".export").isEmpty());
    QVERIFY(SimJobLog::JobsEndingIn(".cleanFiles").isEmpty());
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath(), strStored);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::home_showsTheLastCleanOfAKeyWithSlashes()
{
    {
        QSettings config(m_fixture.Bundle().PathOf("MacOS/CleanSizeConfig.ini"), QSettings::IniFormat);
        // A slash or backslash in the key would be taken by QSettings for a group separator, so
        // both are replaced by an underscore: the device ONEKEY/SLASH\KEY finds its record under
        // ONEKEY_SLASH_KEY.
        config.setValue("ONEKEY_SLASH_KEY/LastAllCleanDate", "03-04-2025 05:06:07");
        config.setValue("ONEKEY_SLASH_KEY/AllCleanSize", "2048");
        config.setValue("ONEKEY_SLASH_KEY/LastDevUsedSpaceSize", "0");
    }
    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY/SLASH\\KEY", 0)));
    QCOMPARE(CurrentPage(), int(ePageOneKeyHome));
    QVERIFY(
        WaitUntil([] { return LabelText(Page(ePageOneKeyHome), "labelDate2") == "03-04-2025 05:06:07"; }));
    QCOMPARE(LabelText(Page(ePageOneKeyHome), "labelSize2"), Size(2048));
}

void TestOneKeyClear::appRemoval_aRunCutByAnUnplugEndsWithTheNextList()
{
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-APPS", 0));
    QVERIFY(pDevice);
    ScanFrom("pushButton_Apps", ePageAppList);
    AppManagerView* pPage = AppList();
    QTest::mouseClick(pPage->CheckCell(0)->findChild<QCheckBox*>("checkBox"), Qt::LeftButton);
    // In real time the removal is still going on when the device is unplugged a few lines further
    // down.
    CSimDeviceControl::SetTimeScale(1);
    m_pAnswerer->ClickButton(eMsgBoxYes);
    QTest::mouseClick(pPage->ui.pushButton_uninstall, Qt::LeftButton);
    QVERIFY(pPage->IsRemoving());
    // Back is off during a run. It has to be switched on again even though this run never reaches
    // its regular end, which is checked after the next scan.
    QVERIFY(!pPage->ui.pushButton_back->isEnabled());
    // A second answer, queued in advance for the message about the interrupted run.
    m_pAnswerer->ClickButton(eMsgBoxOk);
    CSimDeviceControl::Unplug(pDevice);
    QVERIFY(WaitUntil([this] { return m_fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel; }));
    // After the removal question, the one box about the unplug.
    QVERIFY(WaitUntil([this] { return m_pAnswerer->Boxes().size() == 2; }));
    QCOMPARE(m_pAnswerer->Boxes().last().strText, MainWindowFixture::RunCutMessage());
    CSimDeviceControl::SetTimeScale(0);

    pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-APPS", 0));
    QVERIFY(pDevice);
    ScanFrom("pushButton_Apps", ePageAppList);
    // The page is the same object as before the unplug. Filling it with a new list is what ends
    // the interrupted run for it.
    QVERIFY(!pPage->IsRemoving());
    QVERIFY(pPage->ui.pushButton_back->isEnabled());
    // The list is what the device holds now, whether or not the cut removal got through.
    const int nApps = DeviceList(pDevice, "apps").size();
    // One app was ticked out of two, so at least one is left however far the removal got. The next
    // steps need a row to tick.
    QVERIFY(nApps >= 1);
    QCOMPARE(pPage->ui.tableWidget->rowCount(), nApps);
    QTest::mouseClick(pPage->CheckCell(0)->findChild<QCheckBox*>("checkBox"), Qt::LeftButton);
    m_pAnswerer->ClickButton(eMsgBoxYes);
    QTest::mouseClick(pPage->ui.pushButton_uninstall, Qt::LeftButton);
    QVERIFY(WaitForPage(Stack(), ePageAppRemoveDone, kWaitUntilMs));
    // The second run works normally: one more app goes, so nothing of the interrupted run blocks
    // or repeats it.
    QCOMPARE(DeviceList(pDevice, "apps").size(), nApps - 1);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

// The kinds whose clean the device reported done, by the job log.
QStringList KindsCleaned()
{
    QStringList kinds;
    for (const QString& strJob : SimJobLog::JobsEndingIn(".clean")) {
        // A posted job may have been stopped or never started, so the log of each is searched for
        // a success notification. The part of the job name before the dot is the kind:
        // "crashLogs.clean" gives "crashLogs".
        for (const CSimLogEntry& entry : SimDeviceFixture::LogOf(strJob.toStdString())) {
            if (entry.nKind == CSimLogEntry::eNotified && entry.nType == eNotifyTaskSuccess) {
                kinds << strJob.section('.', 0, 0);
            }
        }
    }
    return kinds;
}

QStringList KindsOnDevice(IBaseDevice* pDevice)
{
    QStringList kinds;
    for (const QJsonValue& item : DeviceList(pDevice, "oneKeyFiles")) {
        kinds << item.toObject().value("kind").toString();
    }
    // Several files can share a kind, so each kind is kept once.
    kinds.removeDuplicates();
    return kinds;
}

void TestOneKeyClear::cutClear_anotherDeviceCountsOnlyItsOwnBytes()
{
    // Each kind takes a while, so the kinds before the cut one are counted while it is there.
    QJsonObject first = OneKeyProfile("ONEKEY-JUNK", 6 * kMiB);
    // 200 ms for a kind. The time counts only after the scan, when the scale is set to 1.
    first.insert("timing", QJsonObject{{"oneKeyCleanMs", 200}, {"connectMs", 0}});
    IBaseDevice* pFirst = PlugAndConnect(first);
    QVERIFY(pFirst);
    ScanFrom("pushButton_Junk", ePageJunkScanResult);
    // User storage is the fourth of the five kinds, so the device leaves with three kinds behind
    // it and one half done.
    CSimDeviceControl::InjectFault(pFirst, CSimFault{"userStorage.clean", CSimFault::eUnplug, 0, 50});
    CSimDeviceControl::ClearJobLog();
    PageRecorder pages(Stack());
    m_pAnswerer->ClickButton(eMsgBoxOk);
    CSimDeviceControl::SetTimeScale(1);
    Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
    QVERIFY(WaitUntil([this] { return m_fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel; }));
    QVERIFY(WaitUntil([this] { return m_pAnswerer->Boxes().size() == 1; }));
    CSimDeviceControl::SetTimeScale(0);
    // Gives reports of the broken run that are still on their way the time to arrive before the
    // checks.
    QTest::qWait(100);
    QCOMPARE(m_pAnswerer->Boxes().first().strText, MainWindowFixture::RunCutMessage());
    QVERIFY(!pages.Saw(ePageJunkCleanDone));
    QVERIFY(!CleanSizeConfig()->contains("ONEKEY-JUNK/AllCleanSize"));
    // The kinds the device finished before it left are gone; the others are all there.
    const QStringList cleaned = KindsCleaned();
    QVERIFY(cleaned.contains("crashLogs"));
    QVERIFY(!cleaned.contains("userStorage"));
    // The simulated device can still be read after it was unplugged. A kind reported as cleaned
    // must have no file left on it.
    for (const QString& strKind : KindsOnDevice(pFirst)) {
        QVERIFY2(!cleaned.contains(strKind), qPrintable(strKind));
    }

    QVERIFY(PlugAndConnect(OneKeyProfile("ONEKEY-OTHER", 0)));
    ScanFrom("pushButton_Junk", ePageJunkScanResult);
    Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
    QVERIFY(WaitForPage(Stack(), ePageJunkCleanDone, kWaitUntilMs));
    // The second device's own four kinds without crash logs, 3157728 bytes. Bytes counted for the
    // first device before it left would make the figure larger.
    const quint64 nOwn = kUserStorage + kPhotoCaches + kDownloadTemp + kiTunesCaches;
    QCOMPARE(LabelText(Page(ePageJunkCleanDone), "label_compression_size"), Size(nOwn));
    QCOMPARE(CleanSizeConfig()->value("ONEKEY-OTHER/AllCleanSize").toString(), QString::number(nOwn));
    QVERIFY(!CleanSizeConfig()->contains("ONEKEY-JUNK/AllCleanSize"));
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
}

void TestOneKeyClear::cutClear_neverReachesTheDonePage_data()
{
    QTest::addColumn<QString>("fault"); // empty: the user stops the clean
    QTest::addColumn<int>("donePage");
    QTest::addColumn<int>("stoppedPage");
    QTest::addColumn<int>("atPercent");
    // The second of the two user-storage files fails; the kinds before and after it are cleaned.
    QTest::newRow("junk kind failed")
        << "userStorage.clean" << int(ePageJunkCleanDone) << int(ePageJunkCleanStopped) << 50;
    // The first photo is compressed, the second not.
    QTest::newRow("compression failed")
        << "photoCompressor.cleanFiles" << int(ePageCompressDone) << int(ePageCompressStopped) << 75;
    QTest::newRow("temporary files failed")
        << "tempFiles.clean" << int(ePageCacheCleanDone) << int(ePageCacheCleanStopped) << 50;
    // Last: the jobs queued behind the stopped one still run on the worker for a while.
    QTest::newRow("junk stopped") << QString() << int(ePageJunkCleanDone) << int(ePageJunkCleanStopped) << 0;
}

void TestOneKeyClear::cutClear_neverReachesTheDonePage()
{
    QFETCH(QString, fault);
    QFETCH(int, donePage);
    QFETCH(int, stoppedPage);
    QFETCH(int, atPercent);
    QJsonObject profile = OneKeyProfile("ONEKEY-FILES", 6 * kMiB);
    // The stop by the user needs a clean that is still running when the button is clicked. The
    // rows with a fault end by themselves and run without waiting.
    if (fault.isEmpty()) {
        profile.insert("timing", QJsonObject{{"oneKeyCleanMs", 4000}, {"connectMs", 0}});
    }
    IBaseDevice* pDevice = PlugAndConnect(profile);
    QVERIFY(pDevice);
    const bool bPhotos = donePage == ePageCompressDone;
    // The junk clean and the compression start from a result page, so their scan comes first. The
    // temporary-files clean starts from the home page and needs none.
    if (donePage == ePageJunkCleanDone) {
        ScanFrom("pushButton_Junk", ePageJunkScanResult);
    } else if (bPhotos) {
        ScanFrom("pushButton_Photos", ePagePhotoScanResult);
    }
    if (!fault.isEmpty()) {
        CSimFault fail;
        fail.strJob = fault.toStdString();
        fail.nAction = CSimFault::eFail;
        fail.nCode = eNotifyTaskStopped;
        fail.nAtPercent = atPercent;
        // Injected after the scan and before the clean starts. The fault names its job, so other
        // jobs are not affected.
        CSimDeviceControl::InjectFault(pDevice, fail);
    }
    const double dFreeBefore = FreeBytes(pDevice);
    ExportFolder folder;
    FolderChooserAnswer chooser(folder.Path());
    PageRecorder pages(Stack());
    // In real time from its first step: a clean started at no waiting may end before the stop.
    if (fault.isEmpty()) {
        CSimDeviceControl::SetTimeScale(1);
    }
    if (donePage == ePageJunkCleanDone) {
        Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
    } else if (bPhotos) {
        Click(Page(ePagePhotoScanResult), "pushButton_compress");
    } else {
        StartTempFilesClean();
    }
    if (fault.isEmpty()) {
        // Long enough for the first kind to be under way and far too short for it to finish.
        QTest::qWait(300);
        Click(Page(ePageJunkCleaning), "pushButton");
    }
    QVERIFY(WaitForPage(Stack(), stoppedPage, kWaitUntilMs));
    // Whatever else is still on its way changes nothing.
    QTest::qWait(fault.isEmpty() ? 4500 : kWaitOverMs);
    CSimDeviceControl::SetTimeScale(0);
    QCOMPARE(CurrentPage(), stoppedPage);
    // The recorder sees pages that were replaced again, so a done page that flashed up before the
    // stopped one fails here.
    QVERIFY(!pages.Saw(donePage));
    QVERIFY(TabEnabled(eEraseAllDataModel));
    // A cut clear leaves no record in the file, although part of the space has been freed.
    QVERIFY(!CleanSizeConfig()->contains("ONEKEY-FILES/AllCleanSize"));
    if (!fault.isEmpty()) {
        // The stopped page shows what the device freed before the clear failed.
        const quint64 nFreed = quint64(FreeBytes(pDevice) - dFreeBefore);
        // The junk and compression rows are set up so that something is freed before the failure.
        // Without this check a page showing 0 could pass for them. The stopped page of the
        // temporary-files clean is expected to show 0 in any case.
        QVERIFY(nFreed > 0 || stoppedPage == ePageCacheCleanStopped);
        QCOMPARE(LabelText(Page(stoppedPage), "label_compression_size"),
                 Size(stoppedPage == ePageCacheCleanStopped ? 0 : nFreed));
    }
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::stoppedClear_showsWhatTheDeviceFreedAndListsTheRest_data()
{
    QTest::addColumn<int>("kind"); // the store list the clear removes from
    QTest::newRow("junk, stopped by the user") << int(eOneKeyJunkFiles);
    QTest::newRow("photo backup, stopped by the device") << int(eOneKeyPhotoList);
    QTest::newRow("large-file backup, stopped by the device") << int(eOneKeyLargeFiles);
}

void TestOneKeyClear::stoppedClear_showsWhatTheDeviceFreedAndListsTheRest()
{
    QFETCH(int, kind);
    const bool bJunk = kind == eOneKeyJunkFiles;
    QJsonObject profile = OneKeyProfile("ONEKEY-FILES", 6 * kMiB);
    // Two seconds a file: the stop comes between the crash logs' first file and their second.
    profile.insert("timing", QJsonObject{{"oneKeyCleanMs", 4000}, {"connectMs", 0}});
    IBaseDevice* pDevice = PlugAndConnect(profile);
    QVERIFY(pDevice);
    // Started from the quick scan, so that Done leads back to its result page and the rows can be
    // checked there without another scan.
    RunQuickScan();
    const double dFreeBefore = FreeBytes(pDevice);
    ExportFolder folder;
    FolderChooserAnswer chooser(folder.Path());
    PageRecorder pages(Stack());
    if (bJunk) {
        Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetJunkClean"), "pushButton");
        // Set after the scan, so just the clean runs in real time.
        CSimDeviceControl::SetTimeScale(1);
        Click(Page(ePageJunkScanResult), "pushButton_clean_junk");
        // The first progress notification tells that the first crash log is gone. Stopping earlier
        // would free nothing and leave the test without a figure to compare.
        QVERIFY(WaitUntil(
            [] { return !SimJobLog::AnswersTo("crashLogs.clean", eNotifyTaskProgress).isEmpty(); }));
        Click(Page(ePageJunkCleaning), "pushButton");
        QCOMPARE(CurrentPage(), int(ePageJunkCleanStopped));
        // The kind under way ends; the kinds behind it never start.
        const auto startedCleans = [] {
            // Matches names that end in ".clean" and leaves out jobs such as "photos.cleanFiles".
            return SimJobLog::JobsStarted().filter(QRegularExpression("\\.clean$"));
        };
        QVERIFY(WaitUntil([&] {
            const QStringList started = startedCleans();
            const QString strLast = started.isEmpty() ? QString() : started.last();
            // The kind that was running when the stop came may end either way, depending on how
            // far it was. Both count as its end.
            return !SimJobLog::AnswersTo(strLast, eNotifyTaskStopped).isEmpty() ||
                   !SimJobLog::AnswersTo(strLast, eNotifyTaskSuccess).isEmpty();
        }));
        // Time for a kind that was wrongly left in the queue to start. It would then appear in the
        // list of started jobs.
        QTest::qWait(kWaitOverMs);
        CSimDeviceControl::SetTimeScale(0);
        const QStringList posted = SimJobLog::JobsEndingIn(".clean");
        const QStringList started = startedCleans();
        QCOMPARE(posted.size(), 5);
        QVERIFY2(started.size() < posted.size(), qPrintable(started.join(' ')));
        // All five kinds were posted at once, and the ones that started are the first of them in
        // the same order. The others were dropped before their turn.
        QCOMPARE(started, posted.mid(0, started.size()));
    } else {
        const bool bPhotos = kind == eOneKeyPhotoList;
        // The first file is backed up and deleted, then the device stops.
        CSimDeviceControl::InjectFault(pDevice,
                                       CSimFault{bPhotos ? "photos.cleanFiles" : "largeFiles.cleanFiles",
                                                 CSimFault::eFail, eNotifyTaskStopped, 50});
        if (bPhotos) {
            Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetImage"), "pushButton");
            Click(Page(ePagePhotoScanResult), "pushButton_export");
            Click(Page(ePagePhotoExportBrowse), "pushButton_start");
        } else {
            Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetLargeFiles"), "pushButton");
            QTest::mouseClick(LargeList()->TitleCheckBox(), Qt::LeftButton);
            Click(Page(ePageLargeFileList), "PushButtonNext");
        }
        QVERIFY(WaitForPage(Stack(), ePageJunkCleanStopped, kWaitUntilMs));
    }
    QVERIFY(!pages.Saw(ePageJunkCleanDone) && !pages.Saw(ePagePhotoDeleteDone) &&
            !pages.Saw(ePageLargeFileDeleteDone));

    // The stopped page shows every byte the device freed.
    const double dFreed = FreeBytes(pDevice) - dFreeBefore;
    // A run that freed nothing would make the comparison with the page pass too easily.
    QVERIFY(dFreed > 0);
    QCOMPARE(LabelText(Page(ePageJunkCleanStopped), "label_compression_size"), Size(quint64(dFreed)));

    // What the device still holds stays listed, in the store and on the pages, without a rescan.
    Click(Page(ePageJunkCleanStopped), "pushButton_done");
    QCOMPARE(CurrentPage(), int(ePageQuickScanResult));
    if (bJunk) {
        quint64 nJunkLeft = 0;
        for (const JunkRowCase& row : kJunkRows) {
            const QMap<QString, double> left = DeviceOneKeyFiles(pDevice, row.pProfileKind);
            // Both lists are sorted by name. The store has to drop exactly the files the device
            // deleted, also within a kind that was cleaned half way.
            QCOMPARE(StoreNames(row.nKind), left.keys());
            quint64 nLeft = 0;
            for (double dSize : left) {
                nLeft += quint64(dSize);
            }
            // The crash logs count as junk from a limit on. If one of the two 3 MiB files is left,
            // the store still lists it, but its row shows 0 because the rest is below that limit.
            if (row.nKind == eOneKeyCrashLogs && nLeft < COneKeyComponents::kCrashLogJunkBytes) {
                nLeft = 0;
            }
            QCOMPARE(LabelText(Page(ePageJunkScanResult)->findChild<QWidget*>(row.pRow), "labelSize"),
                     Size(nLeft));
            nJunkLeft += nLeft;
        }
        QVERIFY(nJunkLeft > 0);
        // The row on the quick-scan result is the sum of the five kinds that are left, with small
        // crash logs counted as 0 as on the junk page.
        QCOMPARE(RowSize("widgetJunkClean"), Size(nJunkLeft));
        Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetJunkClean"), "pushButton");
        QCOMPARE(LabelText(Page(ePageJunkScanResult), "label_clean_size"), Size(nJunkLeft));
    } else {
        const bool bPhotos = kind == eOneKeyPhotoList;
        const QMap<QString, double> left =
            SizesByName(DeviceList(pDevice, bPhotos ? "photos" : "largeFiles"));
        // One of two files was backed up and deleted before the device stopped, so one record
        // remains and first() below is safe to take.
        QCOMPARE(left.size(), 1);
        QCOMPARE(StoreNames(kind), left.keys());
        const quint64 nLeft = quint64(left.first());
        QCOMPARE(RowSize(bPhotos ? "widgetImage" : "widgetLargeFiles"), Size(nLeft));
        if (bPhotos) {
            Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetImage"), "pushButton");
            Click(Page(ePagePhotoScanResult), "pushButton_export");
            QCOMPARE(LabelText(Page(ePagePhotoExportBrowse), "label_allExpectSize"), Size(nLeft));
        } else {
            Click(Page(ePageQuickScanResult)->findChild<QWidget*>("widgetLargeFiles"), "pushButton");
            QCOMPARE(ShownLargeFiles(), left.keys());
        }
    }
    QVERIFY(folder.CanaryKept());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestOneKeyClear::quickScan_unpluggedMidScanTellsOnceThatItDidNotFinish()
{
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-SCAN", 6 * kMiB));
    QVERIFY(pDevice);
    // The second of the two user-storage files is never reported.
    CSimDeviceControl::InjectFault(pDevice, CSimFault{"userStorage.scan", CSimFault::eUnplug, 0, 50});
    PageRecorder pages(Stack());
    m_pAnswerer->ClickButton(eMsgBoxOk);
    CSimDeviceControl::SetTimeScale(1);
    Click(Page(ePageOneKeyHome), "pushButton");
    // Both conditions together: the window has gone back and the queued answer has been used, so
    // the message was shown. Either alone could be met while the other is still to come.
    QVERIFY(WaitUntil([this] {
        return m_fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel &&
               m_pAnswerer->PendingAnswers() == 0;
    }));
    // The scans still on their way change nothing.
    QTest::qWait(kWaitOverMs);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strText, MainWindowFixture::RunCutMessage());
    QVERIFY(pages.Saw(ePageQuickScan));
    // A scan that lost its device has no result to show, unlike one stopped by the user.
    QVERIFY(!pages.Saw(ePageQuickScanResult));
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QVERIFY(!TabEnabled(eOneKeyClearModel));
}

void TestOneKeyClear::quickScan_stopOfTheAppStepLeavesOnlyWhileTheDeviceStays_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<double>("screenScale");
    // The device leaves during the app step and the engine hears of it only after the step's stop
    // report has reached the window; the wait after the report is then longer than the test.
    QTest::newRow("unplug heard late") << int(CSimFault::eUnplug) << 1000.0;
    // The device library stops the app step of a device that stays.
    QTest::newRow("stopped by the device") << int(CSimFault::eFail) << kScreenScale;
}

void TestOneKeyClear::quickScan_stopOfTheAppStepLeavesOnlyWhileTheDeviceStays()
{
    QFETCH(int, action);
    QFETCH(double, screenScale);
    const bool bUnplug = action == CSimFault::eUnplug;
    IBaseDevice* pDevice = PlugAndConnect(OneKeyProfile("ONEKEY-SCAN", 6 * kMiB));
    QVERIFY(pDevice);
    CSimFault fault{"apps.scan", static_cast<CSimFault::Action>(action), eNotifyTaskStopped, 50};
    CSimDeviceControl::InjectFault(pDevice, fault);
    // Holds for this test alone. With the factor 1000 the wait after the stop report does not end
    // within the test, so what happens must come from the unplugging itself.
    ScopedScreenTimeScale scale(screenScale);
    PageRecorder pages(Stack());
    // The hold is released in the destructor, so a failed check that leaves the test early cannot
    // keep later tests from hearing of their devices. It is also released by hand further down,
    // and the second release changes nothing.
    struct HeldReports
    {
        explicit HeldReports(bool bHold) { CSimDeviceControl::HoldHotPlugReports(bHold); }
        ~HeldReports() { CSimDeviceControl::HoldHotPlugReports(false); }
    } held(bUnplug);
    if (bUnplug) {
        m_pAnswerer->ClickButton(eMsgBoxOk);
    }
    Click(Page(ePageOneKeyHome), "pushButton");
    // Waits for the stop report of the app step in the device's log. From here on the two rows
    // differ: one device is still there, the other has left without the engine knowing.
    QVERIFY(WaitUntil([] { return !SimJobLog::AnswersTo("apps.scan", eNotifyTaskStopped).isEmpty(); }));
    if (!bUnplug) {
        // The app step alone was stopped and the device stayed, so the quick scan ends on its
        // result page and the tabs come back, without a message.
        QVERIFY(WaitForPage(Stack(), ePageQuickScanResult, kWaitUntilMs));
        QVERIFY(TabEnabled(eEraseAllDataModel));
        QCOMPARE(m_pAnswerer->Boxes().size(), 0);
        return;
    }
    // The report has long reached the page; the device is still listed.
    QTest::qWait(kWaitOverMs);
    // Confirms that the case is the intended one: the stop report has been handled while the
    // engine still lists the device. The report of the unplugging is let through on the next line.
    QVERIFY(CController::FirstDevice());
    CSimDeviceControl::HoldHotPlugReports(false);
    QVERIFY(WaitForTheCutRunToEnd(m_fixture, *m_pAnswerer));
    // An empty text means that the user was told exactly as expected. Otherwise the text says what
    // was wrong and shows up in the failed comparison.
    QCOMPARE(ToldOnceOfTheCut(*m_pAnswerer), QString());
    QVERIFY(!pages.Saw(ePageQuickScanResult));
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
}

// Supplies main() with the application object the widgets need. The generated moc code is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestOneKeyClear)
#include "tst_onekeyclear.moc"
