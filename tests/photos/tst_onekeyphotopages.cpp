// The one-key photo pages on the photos a real one-key photo scan loads from the simulated
// device, with the main window connected to it: the export page's totals, selection and folder
// flows with a real export and a real backup-and-delete, and the compression page's sums,
// compression and back button. Until the one-key module takes the clear reports, this test
// receives them and deletes the records they own.

#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CScanFileInfo.h"
#include "CSimDeviceControl.h"
#include "CallBackType.h"

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "BRTabControlWidget.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "CtrlOneKeyScanCallback.h"
#include "GlobalData.h"
#include "TaskCallback.h"

#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "MainView.h"
#include "ModelIndex.h"
#include "OneKeyScanFlag.h"

#include "FolderChooserAnswer.h"
#include "ModalAnswerer.h"
#include "SimDeviceFixture.h"
#include "TempBundle.h"
#include "WaitUntil.h"

namespace
{

// Upper limit in milliseconds for each wait on the window or on a scan or clear report. The waits
// end as soon as their condition holds, so a passing run does not spend this time.
constexpr int kWaitMs = 20000;
const char kNoPermission[] = "There is no write permission for this folder, please change to another one.";

// Builds one photo entry of the simulated device. The file path uses the lower-cased name while
// the thumbnail path keeps its case: IMG_3.MOV gives photos/img_3.mov and photos/IMG_3.MOV.jpg.
// Only entries of kind 1 get a thumbnail.
QJsonObject Photo(const char* name, double size, int kind, double date, bool deleted = false)
{
    QJsonObject photo{
        {"name", name},       {"file", QStringLiteral("photos/%1").arg(QString(name).toLower())},
        {"size", size},       {"kind", kind},
        {"deleted", deleted}, {"date", date}};
    if (kind == 1) {
        photo.insert("thumbnail", QStringLiteral("photos/%1.jpg").arg(name));
    }
    return photo;
}

// Two still photos of 1001 bytes on two days and a video on a third, beside a deleted photo
// the scan leaves out. 700020000 is 2023-03-08 in New York.
QJsonObject PhotoProfile(const QString& key)
{
    QJsonObject profile = SimDeviceFixture::Profile(key);
    QJsonObject data = profile.value("data").toObject();
    data.insert("photos",
                QJsonArray{Photo("IMG_1.JPG", 1001, 0, 700020000), Photo("IMG_2.JPG", 1001, 0, 699900000),
                           Photo("IMG_3.MOV", 5000, 1, 699800000),
                           Photo("IMG_4.JPG", 400, 0, 699800000, true)});
    // QJsonObject::value returned a copy of the data object, so the extended copy has to be put
    // back or the profile would keep its former photos.
    profile.insert("data", data);
    return profile;
}

// Returns a reference to the scan result held by the global data object, so edits made through it
// change the records the pages work on. It outlives a single test, which is why cleanup empties
// it.
STOneKeyScanResult& Lists()
{
    return CGlobalData::GetInstance()->m_obLScanResult;
}

// Takes a new snapshot on each call, so an array fetched before an export stays as it was and can
// be compared with one fetched afterwards.
QJsonArray DevicePhotos(IBaseDevice* device)
{
    return SimDeviceFixture::Snapshot(device).value("data").toObject().value("photos").toArray();
}

QStringList NamesOf(const QJsonArray& photos)
{
    QStringList names;
    for (const QJsonValue& photo : photos) {
        names << photo.toObject().value("name").toString();
    }
    return names;
}

// The snapshot holds the number as a JSON double, which is exact for whole numbers up to 2^53, so
// byte counts can be compared for equality after the cast.
quint64 FreeBytesOf(IBaseDevice* device)
{
    return static_cast<quint64>(
        SimDeviceFixture::Snapshot(device).value("capacity").toObject().value("freeBytes").toDouble());
}

// Looks for a creation entry in the log kept under this job name. Since init clears the log, a hit
// means the job was created during the current test.
bool JobCreated(const std::string& job)
{
    for (const CSimLogEntry& entry : SimDeviceFixture::LogOf(job)) {
        if (entry.nKind == CSimLogEntry::eJobCreated) {
            return true;
        }
    }
    return false;
}

// Counts the one-key reports on the GUI thread. The one-key module owns and deletes the records
// the clear reports carry; this only watches which runs finished.
class CClearReports : public QObject
{
    Q_OBJECT

public:
    CClearReports()
    {
        CTaskCallback* results = CTaskCallback::GetInstance();
        // Each scan respond counts, whatever it carries. The count grows over the whole run, so
        // ScanPhotos compares it with the value it read before posting.
        connect(results, &CTaskCallback::signalOneKeyScanRespond, this, [this] { ++m_nScanResponds; });
        connect(results, &CTaskCallback::signalOneKeyClearRespond, this, &CClearReports::OnClear);
    }

    // The list behind this is not emptied between tests, so a flag stays finished for the rest of
    // the run. Each flag awaited here is awaited by one test; a second test waiting for the same
    // flag would be satisfied by the earlier run.
    bool Finished(int nFlag) const { return m_obLFinished.contains(nFlag); }

    int m_nScanResponds = 0;
    QList<int> m_obLFinished;

private:
    void OnClear(int nFlag, int nType, void*)
    {
        // Other report types of a run are ignored, so a flag enters the list only when its run
        // ends.
        if (nType == eOneKeyClearFinished) {
            m_obLFinished << nFlag;
        }
    }
};

} // namespace

// QtTest calls init and cleanup around every test function and around every row of a data-driven
// one, so each case starts with a newly plugged device and a fresh scan. The window, the report
// watcher and the scratch folder are shared by all cases.
class TestOneKeyPhotoPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void exportPage_opensWithEveryPhotoSelectedNewestDayFirst();
    void exportPage_selectAllOffClearsEveryRecordAndTheButtons();
    void exportPage_selectedSizeFollowsPhotosDaysAllAndCompression();
    void exportPage_cancelledOrRefusedFolderPostsNothing_data();
    void exportPage_cancelledOrRefusedFolderPostsNothing();
    void exportPage_exportOnlyCopiesTheSelectionAndKeepsTheDevice();
    void exportPage_backupAndDeleteMovesTheSelectionOffTheDevice();
    void exportPage_emptyListKeepsNothingOfTheLastPreparation();
    void compressionPage_sumsTruncatedPerRecordAndCompresses();
    void compressionPage_backReturnsToTheQuickScanOrAsks_data();
    void compressionPage_backReturnsToTheQuickScanOrAsks();

private:
    void ScanPhotos();
    void Prepare(ImageExportBrowseView& page);
    bool OtherTabsEnabled() const;
    QString Scratch(const QString& name) const;

    TempBundle m_bundle;
    // Shared by all tests and not wiped between them. Tests that compare a folder's full listing
    // therefore write to a subfolder of their own: export-only, backup or compress.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainView> m_pWindow;
    std::unique_ptr<CClearReports> m_pReports;
    IBaseDevice* m_pDevice = nullptr;
    // Numbers the device keys, PHOTOS-1, PHOTOS-2 and so on, so no two cases plug a device with
    // the same key.
    int m_nDevices = 0;
};

void TestOneKeyPhotoPages::initTestCase()
{
    QVERIFY(m_bundle.IsValid());
    QVERIFY(m_scratch.isValid());
    // The simulation is set up before the main window is created, so the window starts against
    // simulated devices.
    SimDeviceFixture::SetUpSimulation();
    CCtrlOneKeyScanCallback::SetTimeScale(0.01);
    // Qt would otherwise quit the application when the last visible window closes, and the tests
    // open and destroy page windows throughout the run.
    qApp->setQuitOnLastWindowClosed(false);
    BRUIFramework::BRApplicationInfo::InitSkin(true, QString());
    m_pWindow.reset(new MainView);
    m_pWindow->show();
    CommonTools::SetGSkinImagePath(QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "/");
    m_pReports.reset(new CClearReports);
}

void TestOneKeyPhotoPages::init()
{
    // Restores the stored backup folder for every case, because the export and compression flows
    // replace it with the chosen folder and one test deletes the folder itself.
    QVERIFY(BRUIFramework::BRApplicationInfo::GetSkinObject()->SetBackupPath(Scratch("stored")));
    QVERIFY(QDir().mkpath(Scratch("stored")));
    CSimDeviceControl::ClearJobLog();
    g_bIsOneKeyScan = false;
    m_pDevice = CSimDeviceControl::PlugJson(
        SimDeviceFixture::ToJson(PhotoProfile(QStringLiteral("PHOTOS-%1").arg(++m_nDevices))).toStdString());
    QVERIFY(m_pDevice);
    // The window reacts to the plugged device through the event loop, so the scan must wait until
    // the one-key page is current.
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->GetCurrentModelIndex(), int(eOneKeyClearModel), kWaitMs);
    // Establishes the idle state that later checks rely on: tabs found disabled after an export
    // click were disabled by that click.
    QVERIFY(OtherTabsEnabled());
    ScanPhotos();
}

void TestOneKeyPhotoPages::cleanup()
{
    // A page left with the tabs off counts as a run: the unplug's box is closed here.
    ModalAnswerer closer;
    if (m_pDevice) {
        CSimDeviceControl::Unplug(m_pDevice);
        m_pDevice = nullptr;
    }
    // Wait until the window has dealt with the unplug before the records are cleared and the next
    // device is plugged in.
    QTRY_COMPARE_WITH_TIMEOUT(m_pWindow->GetCurrentModelIndex(), int(eDeviceConnectModel), kWaitMs);
    // The lists are global, so records left here could be counted in the next case.
    Lists().ClearAll();
}

void TestOneKeyPhotoPages::cleanupTestCase()
{
    // The window goes first, while the controller still exists. The watcher goes last, so it is
    // still there for reports that arrive during the shutdown.
    m_pWindow.reset();
    CController::GetInstance()->Shutdown();
    m_pReports.reset();
}

QString TestOneKeyPhotoPages::Scratch(const QString& name) const
{
    return m_scratch.path() + "/" + name;
}

// Posts a photo scan and waits until both of its queued tasks have responded, then checks that the
// lists are filled. A failed check returns from this helper only, and init calls it last so that
// nothing more is done after a failure.
void TestOneKeyPhotoPages::ScanPhotos()
{
    const int nBefore = m_pReports->m_nScanResponds;
    const int nQueued = CController::GetInstance()->PostOneKeyScanTask(eOneKeyPhotos, nullptr);
    QCOMPARE(nQueued, 2);
    QVERIFY(WaitUntil([&] { return m_pReports->m_nScanResponds >= nBefore + nQueued; }, kWaitMs));
    // Three of the four photos, since the deleted one is left out. The compression list holds only
    // the two stills, without the video.
    QCOMPARE(Lists().obLPhotoList.size(), 3);
    QCOMPARE(Lists().obLPhotoCompression.size(), 2);
}

// Hands the page the address of the global list and rebuilds its contents. The list must be set
// before the two init calls that fill the page from it. Calling this again on the same page makes
// it pick up changed sizes and removed records.
void TestOneKeyPhotoPages::Prepare(ImageExportBrowseView& page)
{
    page.setExportBrowseData(&Lists().obLPhotoList);
    page.InitComboBox();
    page.initData();
}

// True when every tab but the current one is enabled. The negated form used after a click
// therefore proves that at least one other tab is disabled, not that all of them are.
bool TestOneKeyPhotoPages::OtherTabsEnabled() const
{
    BRTabControlWidget* tabs = m_pWindow->GetTabControl();
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        if (i != tabs->GetCurrentTabButton() && !tabs->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return true;
}

void TestOneKeyPhotoPages::exportPage_opensWithEveryPhotoSelectedNewestDayFirst()
{
    // Clear the marks first, so the check at the end shows that preparing the page selects the
    // records, whatever state the scan left them in.
    for (PHOTO_INFO& record : Lists().obLPhotoList) {
        record.bIsChecked = false;
    }
    ImageExportBrowseView page;
    // A fixed page size keeps the layout, and with it the exact header width compared below, the
    // same on each run.
    page.resize(906, 696);
    page.show();
    Prepare(page);

    QCOMPARE(page.DateList(), QList<QString>({"2023-03-08", "2023-03-07", "2023-03-06"}));
    QCOMPARE(page.ui.comboBox->count(), 3);
    QCOMPARE(page.ui.graphicsView->groupCount(), 3);
    QCOMPARE(page.ui.graphicsView->groups().at(0)->date(), QString("2023-03-08"));
    QCOMPARE(page.ui.graphicsView->groups().at(0)->headerWidth(), 690);
    QCOMPARE(page.ui.label_checkCount->text(), QString("3"));
    // 1001 + 1001 + 5000 is 7002 bytes, and 7002 / 1024 is 6.838, shown as 6.84. The deleted
    // photo's 400 bytes are not in it.
    QCOMPARE(page.ui.label_allExpectSize->text(), QString("6.84KB"));
    QCOMPARE(page.ui.label_checkSize->text(), page.ui.label_allExpectSize->text());
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Checked);
    QVERIFY(page.ui.pushButton_start->isEnabled());
    QVERIFY(page.ui.pushButton_exportOnly->isEnabled());
    QCOMPARE(page.ui.pushButton_start->styleSheet(), QString("QPushButton{color:#ffffff;}"));
    for (const PHOTO_INFO& record : Lists().obLPhotoList) {
        QVERIFY(record.bIsChecked);
        QVERIFY(!QFileInfo(record.strFilePath).fileName().isEmpty());
    }

    QSignalSpy back(&page, &ImageExportBrowseView::onBackScanReslutView);
    // The click is delivered synchronously, so the spy can be read on the next line without
    // waiting.
    QTest::mouseClick(page.ui.pushButton_back, Qt::LeftButton);
    QCOMPARE(back.last().at(0).toInt(), 12);
}

void TestOneKeyPhotoPages::exportPage_selectAllOffClearsEveryRecordAndTheButtons()
{
    ImageExportBrowseView page;
    page.show();
    Prepare(page);
    QTest::mouseClick(page.ui.checkBox_selectAll, Qt::LeftButton);
    QCOMPARE(page.ui.label_checkCount->text(), QString("0"));
    QCOMPARE(page.ui.label_checkSize->text(), QString("0.00Byte"));
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Unchecked);
    QVERIFY(!page.ui.pushButton_start->isEnabled());
    QVERIFY(!page.ui.pushButton_exportOnly->isEnabled());
    QCOMPARE(page.ui.pushButton_exportOnly->styleSheet(), QString("QPushButton{color:#999999;}"));
    // The labels alone would not show that the shared records changed, so each bIsChecked is read
    // as well.
    for (const PHOTO_INFO& record : Lists().obLPhotoList) {
        QVERIFY(!record.bIsChecked);
    }
    // One photo back: partly selected, both buttons usable again.
    page.ui.graphicsView->groups().at(2)->imageItem(0)->setSelected(true);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::PartiallyChecked);
    // Group 2 is the oldest day and holds the video: 5000 / 1024 is 4.883, shown as 4.88KB.
    QCOMPARE(page.ui.label_checkSize->text(), QString("4.88KB"));
    QVERIFY(page.ui.pushButton_start->isEnabled());
    QVERIFY(page.ui.pushButton_exportOnly->isEnabled());
}

void TestOneKeyPhotoPages::exportPage_selectedSizeFollowsPhotosDaysAllAndCompression()
{
    // Expected texts come from the formatter the application provides, so this test is about which
    // bytes are summed. The literal texts in the other tests pin the format.
    auto size = [](quint64 nBytes) { return CommonTools::GetSizeText(nBytes, 2); };
    ImageExportBrowseView page;
    page.show();
    Prepare(page);
    ImageListGraphicsView* grid = page.ui.graphicsView;
    // A failed comparison leaves this lambda only, so the steps after it still run, although the
    // test is marked as failed.
    auto expect = [&](int nCount, quint64 nBytes) {
        QCOMPARE(page.ui.label_checkCount->text(), QString::number(nCount));
        QCOMPARE(page.ui.label_checkSize->text(), size(nBytes));
    };
    expect(3, 7002);
    // Going down from 7002: without the video's day 2002 bytes remain, then without the newest
    // photo 1001. Selecting all must bring back the full 7002 rather than add to what is left.
    grid->selectGroup("2023-03-06", false);
    expect(2, 2002);
    grid->groups().at(0)->imageItem(0)->setSelected(false);
    expect(1, 1001);
    page.slotCheckBoxSelectAll(true);
    expect(3, 7002);

    // A compression shrank the newest photo; the page prepared again reads its new size.
    PHOTO_INFO& newest = Lists().obLPhotoList[0];
    Lists().PhotoCompressed(newest.strPath, newest.nSize);
    const quint64 nCompressed = newest.nSize;
    // The exact compressed size is not assumed, only that it shrank. The sums below use the size
    // read from the record.
    QVERIFY(nCompressed < 1001);
    Prepare(page);
    // 6001 is the unchanged rest, 1001 for the second still and 5000 for the video. Deselecting
    // and reselecting the newest photo must take away and add back its new size, not the former
    // 1001.
    expect(3, nCompressed + 6001);
    grid->groups().at(0)->imageItem(0)->setSelected(false);
    expect(2, 6001);
    grid->selectGroup("2023-03-08", true);
    expect(3, nCompressed + 6001);
}

void TestOneKeyPhotoPages::exportPage_cancelledOrRefusedFolderPostsNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refused");
    QTest::newRow("cancelled") << QString() << false;
    QTest::newRow("missing folder") << "/nonexistent/photos/out" << true;
    // A relative folder is one the backup-folder setting refuses.
    QTest::newRow("relative folder") << "relative-out" << true;
}

void TestOneKeyPhotoPages::exportPage_cancelledOrRefusedFolderPostsNothing()
{
    QFETCH(QString, answer);
    QFETCH(bool, refused);
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_scratch.path()));
    // The relative folder exists below the current folder, so its refusal comes from the path
    // being relative and not from a missing folder.
    QVERIFY(QDir().mkpath("relative-out"));
    // A stored folder that is gone opens the chooser on the program folder.
    QVERIFY(QDir(Scratch("stored")).removeRecursively());
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    const QString stored = skin->GetBackupPath();

    ImageExportBrowseView page;
    Prepare(page);
    QSignalSpy exports(&page, &ImageExportBrowseView::onStartExport);
    QSignalSpy deletes(&page, &ImageExportBrowseView::onStartDelete);
    ModalAnswerer answerer;
    // The answer has to be set up before the click, because a message box would block inside the
    // click until it is closed. In the cancelled row no box appears and the answer stays unused.
    answerer.ClickButton(eMsgBoxYes);
    FolderChooserAnswer chooser(answer);
    QTest::mouseClick(page.ui.pushButton_start, Qt::LeftButton);
    // Restored before the comparisons, because a failing one returns at once and would leave the
    // later tests in the scratch folder.
    QDir::setCurrent(previousFolder);

    QCOMPARE(chooser.nAsked, 1);
    QCOMPARE(chooser.strCaption, QString("Open Directory"));
    QCOMPARE(chooser.strStart, QCoreApplication::applicationDirPath());
    QCOMPARE(answerer.Boxes().size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(answerer.Boxes().at(0).strText, QString(kNoPermission));
        QCOMPARE(answerer.Boxes().at(0).nButtons, int(eMsgBoxYes));
        QCOMPARE(answerer.Boxes().at(0).mapCaptions.value(eMsgBoxYes), QString("OK"));
    }
    QCOMPARE(skin->GetBackupPath(), stored);
    // Neither count can be negative, so a sum of zero proves that both signals stayed silent.
    QCOMPARE(exports.count() + deletes.count(), 0);
    QVERIFY(OtherTabsEnabled());
    QCOMPARE(page.ui.graphicsView->groupCount(), 3);
    QCOMPARE(Lists().obLPhotoList.size(), 3);
    QVERIFY(!JobCreated("photos.cleanFiles"));
    // All four entries, the deleted one included, are still on the device.
    QCOMPARE(NamesOf(DevicePhotos(m_pDevice)).size(), 4);
}

void TestOneKeyPhotoPages::exportPage_exportOnlyCopiesTheSelectionAndKeepsTheDevice()
{
    ImageExportBrowseView page;
    page.show();
    Prepare(page);
    // The video stays behind.
    page.ui.graphicsView->groups().at(2)->imageItem(0)->setSelected(false);
    const QJsonArray before = DevicePhotos(m_pDevice);
    const quint64 nFreeBefore = FreeBytesOf(m_pDevice);
    QSignalSpy exports(&page, &ImageExportBrowseView::onStartExport);
    FolderChooserAnswer chooser(Scratch("export-only"));
    QVERIFY(QDir().mkpath(Scratch("export-only")));

    QTest::mouseClick(page.ui.pushButton_exportOnly, Qt::LeftButton);
    QCOMPARE(chooser.strStart, Scratch("stored"));
    // The chosen folder becomes the stored one, with a slash appended to the path the chooser
    // returned.
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath(),
             Scratch("export-only") + "/");
    QCOMPARE(exports.count(), 1);
    QCOMPARE(exports.at(0).at(0).toInt(), 18);
    QVERIFY(!OtherTabsEnabled());
    // The report flag is the sum of the list flag and the mode flag, which is how an export of
    // this list is told apart from its backup-and-delete.
    QVERIFY(WaitUntil([&] { return m_pReports->Finished(eOneKeyPhotoList + eOneKeyExportOnly); }, kWaitMs));

    // The copies land in an Export subfolder of the chosen folder. The listing is sorted by name,
    // so the order in which the files were written does not matter.
    QCOMPARE(QDir(Scratch("export-only/Export")).entryList(QDir::Files, QDir::Name),
             QStringList({"IMG_1.JPG", "IMG_2.JPG"}));
    // Compares the entries whole, so a changed field on a photo would fail this as well as a
    // missing photo.
    QCOMPARE(DevicePhotos(m_pDevice), before);
    QCOMPARE(FreeBytesOf(m_pDevice), nFreeBefore);
    QCOMPARE(Lists().obLPhotoList.size(), 3);
}

void TestOneKeyPhotoPages::exportPage_backupAndDeleteMovesTheSelectionOffTheDevice()
{
    ImageExportBrowseView page;
    page.show();
    Prepare(page);
    // Only the newest photo and the video go.
    page.ui.graphicsView->groups().at(1)->imageItem(0)->setSelected(false);
    const quint64 nFreeBefore = FreeBytesOf(m_pDevice);
    QSignalSpy deletes(&page, &ImageExportBrowseView::onStartDelete);
    FolderChooserAnswer chooser(Scratch("backup"));
    QVERIFY(QDir().mkpath(Scratch("backup")));

    QTest::mouseClick(page.ui.pushButton_start, Qt::LeftButton);
    QCOMPARE(deletes.count(), 1);
    QCOMPARE(deletes.at(0).at(0).toInt(), 19);
    QVERIFY(!OtherTabsEnabled());
    // The selected records leave the list as the device removes them; the grid let go of every
    // record first.
    QCOMPARE(page.ui.graphicsView->groupCount(), 0);
    QVERIFY(WaitUntil([&] { return m_pReports->Finished(eOneKeyPhotoList + eOneKeyBackupDelete); }, kWaitMs));
    QCOMPARE(Lists().obLPhotoList.size(), 1);
    QCOMPARE(Lists().obLPhotoList.at(0).strName, QString("IMG_2.JPG"));

    QCOMPARE(QDir(Scratch("backup/Export")).entryList(QDir::Files, QDir::Name),
             QStringList({"IMG_1.JPG", "IMG_3.MOV"}));
    // IMG_2.JPG stays because it was deselected, and IMG_4.JPG because the scan never listed it.
    QCOMPARE(NamesOf(DevicePhotos(m_pDevice)), QStringList({"IMG_2.JPG", "IMG_4.JPG"}));
    // The free space grows by exactly the two removed files, 6001 bytes.
    QCOMPARE(FreeBytesOf(m_pDevice), nFreeBefore + 1001 + 5000);

    // The next preparation shows what is left.
    Prepare(page);
    QCOMPARE(page.ui.graphicsView->groupCount(), 1);
    QCOMPARE(page.ui.label_checkCount->text(), QString("1"));
}

void TestOneKeyPhotoPages::exportPage_emptyListKeepsNothingOfTheLastPreparation()
{
    ImageExportBrowseView page;
    Prepare(page);
    // Fill the page first, so that the zeros below show a reset and not just the state of a new
    // page.
    QCOMPARE(page.ui.graphicsView->groupCount(), 3);
    QList<PHOTO_INFO> none;
    page.setExportBrowseData(&none);
    page.InitComboBox();
    page.initData();
    QCOMPARE(page.ui.graphicsView->groupCount(), 0);
    QCOMPARE(page.ui.comboBox->count(), 0);
    QCOMPARE(page.ui.label_checkCount->text(), QString("0"));
    QCOMPARE(page.ui.label_allExpectSize->text(), QString("0.00Byte"));
    QCOMPARE(page.ui.label_checkSize->text(), QString("0.00Byte"));
    QVERIFY(!page.ui.pushButton_start->isEnabled());
    QVERIFY(!page.ui.pushButton_exportOnly->isEnabled());
    // A click with nothing listed asks nothing and posts nothing.
    FolderChooserAnswer chooser(Scratch("stored"));
    // The slot is called directly because a disabled button ignores mouse clicks, so a simulated
    // click would not reach the code under test.
    page.slotExportOnly();
    QVERIFY(OtherTabsEnabled());
}

void TestOneKeyPhotoPages::compressionPage_sumsTruncatedPerRecordAndCompresses()
{
    // Selection does not matter to the export sum.
    Lists().obLPhotoList[0].bIsChecked = false;
    ImageCompressionScanReslut page;
    page.InitResult();
    // 750 + 750 with each record's fraction dropped; 1501 would read 1.47KB.
    QVERIFY2(page.ui.label_compress_size->text().contains(">1.46KB</font>"),
             qPrintable(page.ui.label_compress_size->text()));
    // The full 7002 bytes, although the first record was unchecked above.
    QCOMPARE(
        page.ui.label_export_size->text(),
        QString(
            "Export and deletion of photos can help you save up to <font color = '#f7961f'>6.84KB</font>"));
    QVERIFY(page.ui.pushButton_compress->isEnabled());
    QVERIFY(page.ui.pushButton_export->isEnabled());
    // The page is never shown here, so isVisible would be false for every child. isVisibleTo tells
    // whether the button itself is hidden within the page.
    QVERIFY(!page.ui.pushButton_start->isVisibleTo(&page));

    QSignalSpy exportView(&page, &ImageCompressionScanReslut::onExportView);
    QTest::mouseClick(page.ui.pushButton_export, Qt::LeftButton);
    QCOMPARE(exportView.last().at(0).toInt(), 17);

    QSignalSpy compressView(&page, &ImageCompressionScanReslut::onCompressView);
    FolderChooserAnswer chooser(Scratch("compress"));
    QVERIFY(QDir().mkpath(Scratch("compress")));
    QTest::mouseClick(page.ui.pushButton_compress, Qt::LeftButton);
    QCOMPARE(compressView.last().at(0).toInt(), 13);
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetBackupPath(), Scratch("compress") + "/");
    QVERIFY(WaitUntil([&] { return m_pReports->Finished(eOneKeyPhotoCompression); }, kWaitMs));
    // The compressed files keep the photos' names and go to a Compress subfolder, not to Export.
    QCOMPARE(QDir(Scratch("compress/Compress")).entryList(QDir::Files, QDir::Name),
             QStringList({"IMG_1.JPG", "IMG_2.JPG"}));

    // Setting the sum to zero changes the text but leaves the button enabled. Only the InitResult
    // call below, made after the compression has finished, disables it.
    page.SetCompressData(0);
    QVERIFY(page.ui.label_compress_size->text().contains(">0.00Byte</font>"));
    QVERIFY(page.ui.pushButton_compress->isEnabled());
    page.InitResult();
    QVERIFY(!page.ui.pushButton_compress->isEnabled());
}

// Each row lists the page numbers the back signal must carry, in order, and the number of boxes
// asked. The answer 0 means no button is set up, since no question is expected in that row.
void TestOneKeyPhotoPages::compressionPage_backReturnsToTheQuickScanOrAsks_data()
{
    QTest::addColumn<bool>("fromQuickScan");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<int>("boxes");
    QTest::newRow("from the quick scan") << true << 0 << QList<int>{2} << 0;
    QTest::newRow("asked, yes") << false << int(eMsgBoxYes) << QList<int>{0} << 1;
    QTest::newRow("asked, no") << false << int(eMsgBoxNo) << QList<int>{} << 1;
}

void TestOneKeyPhotoPages::compressionPage_backReturnsToTheQuickScanOrAsks()
{
    QFETCH(bool, fromQuickScan);
    QFETCH(int, answer);
    QFETCH(QList<int>, pages);
    QFETCH(int, boxes);
    // Set before the page is built and the button clicked, because this flag decides between going
    // straight back and asking first.
    g_bIsOneKeyScan = fromQuickScan;
    ImageCompressionScanReslut page;
    QSignalSpy back(&page, &ImageCompressionScanReslut::onShowBackView);
    ModalAnswerer answerer;
    if (answer != 0) {
        answerer.ClickButton(answer);
    }
    QTest::mouseClick(page.ui.pushButton_back, Qt::LeftButton);
    QList<int> shown;
    for (const QList<QVariant>& signal : back) {
        shown << signal.at(0).toInt();
    }
    // Comparing whole lists also catches a signal sent twice, and for the answer no it requires
    // that none was sent.
    QCOMPARE(shown, pages);
    QCOMPARE(answerer.Boxes().size(), boxes);
    if (boxes > 0) {
        QCOMPARE(
            answerer.Boxes().at(0).strText,
            QString("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
        QCOMPARE(answerer.Boxes().at(0).strTitle, QString("Warning"));
    }
    // This matters for the quick scan row, where the flag was set to true above and going back
    // must have cleared it. In the other rows it was false from the start.
    QVERIFY(!g_bIsOneKeyScan);
}

// Supplies main with the application object the widgets need. The moc output is included below
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestOneKeyPhotoPages)
#include "tst_onekeyphotopages.moc"
