// The scan result through the main window in both selective modules: analysis, loads, rows, selection and
// Erase Now.
#include <algorithm>
#include <atomic>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTableWidget>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include "BackupFailureRows.h"
#include "EraseImageControls.h"
#include "CEraseDataWid.h"
#include "CSkin.h"
#include "BRApplicationInfo.h"
#include "OneKeyClearPageIndex.h"
#include "TaskWidget.h"
#include "JunkCleanScanResultView.h"
#include "CheckBoxDelegate.h"
#include "BROneKeyClearModel.h"
#include "BRCustomWidget.h"
#include "BRCustomModelItem.h"
#include "BRCustomNOButton.h"
#include "BREraseDeletedFilesModel.h"
#include "BRErasePrivateDataModel.h"
#include "BRMessageBox.h"
#include "BRProgressBarGif.h"
#include "BRScanResultView.h"
#include "BRStyleCheckBoxDH.h"
#include "BRStyleCheckBoxSubImageWidget.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "BRTabControlWidget.h"
#include "CBackgroundWork.h"
#include "CScanResultKind.h"
#include "CSimDeviceControl.h"
#include "CStrangeCheckbox.h"
#include "CallLogView.h"
#include "Controller.h"
#include "ErasePageIndex.h"
#include "CommonTools.h"
#include "GlobalData.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "MixedProfile.h"
#include "MyMessageControl.h"
#include "MessageView.h"
#include "PhotoView.h"
#include "ModalAnswerer.h"
#include "PageRecorder.h"
#include "ScanIsOverFlag.h"
#include "ScanningData.h"
#include "ScreenTimeScale.h"
#include "SimDeviceFixture.h"
#include "SimJobLog.h"
#include "TaskCallback.h"
#include "WaitUntil.h"

namespace
{

// One row of the category tree as the user reads it: the text and the kind key.
QStringList RowsOf(QTreeWidget* tree)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // Column 3 carries the key of the row and column 2 the text with its count, so a row reads
        // "Kik = Kik (1)". A line break inside the shown text is kept, and the expected lists have
        // to contain it too.
        rows << tree->topLevelItem(i)->text(3) + " = " + tree->topLevelItem(i)->text(2);
    }
    return rows;
}

// Compares the whole key, so "WeChat" does not find "WeChat-2". Gives null when no row matches;
// the tests that read the text of the result directly count on the row being there.
QTreeWidgetItem* RowWithKey(QTreeWidget* tree, const QString& strKey)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(3) == strKey) {
            return tree->topLevelItem(i);
        }
    }
    return nullptr;
}

// The check box is a widget set on column 0, not the check state of the tree item. Null comes back
// both for an unknown key and for a widget of another type.
CStrangeCheckbox* BoxOf(QTreeWidget* tree, const QString& strKey)
{
    QTreeWidgetItem* pRow = RowWithKey(tree, strKey);
    return pRow ? qobject_cast<CStrangeCheckbox*>(tree->itemWidget(pRow, 0)) : nullptr;
}

// The keys "deleted" and "media" are left out altogether when they do not apply, not written as
// false or as an empty text. The callers here pass type 3 together with a media path and type 1
// without one.
QJsonObject WechatMessage(int nType, int nDate, bool bDeleted, const QString& strMedia = QString())
{
    QJsonObject message{{"direction", 1}, {"type", nType}, {"date", nDate}, {"content", "x"}};
    if (bDeleted) {
        message.insert("deleted", true);
    }
    if (!strMedia.isEmpty()) {
        message.insert("media", strMedia);
    }
    return message;
}

// The mixed profile with every timing of the device set. In front of its WeChat accounts stands
// one that holds deleted messages only, so on the private screen it is dropped while its
// attachment group stays: the groups must then be paired with the accounts by key. The last
// account gains a kept and a deleted picture.
QJsonObject Profile(const QString& strKey, int nBackupMs = 0, int nLoadMs = 0)
{
    QJsonObject profile = MixedProfile::Json(strKey);
    // toObject and toArray give copies, so a changed part has no effect until it is inserted
    // again. The function therefore unpacks from the outside in (data, accounts, chats, messages)
    // and puts the parts back from the inside out; one step left out would lose the changes below
    // it.
    QJsonObject timing = profile.value("timing").toObject();
    timing.insert("backupMs", nBackupMs);
    timing.insert("privateLoadMs", nLoadMs);
    profile.insert("timing", timing);
    QJsonObject data = profile.value("data").toObject();
    QJsonArray accounts = data.value("wechat").toArray();
    // The replace calls below need a valid index, so the mixed profile must hold at least one
    // WeChat account, and its last account at least one chat.
    QJsonObject last = accounts.last().toObject();
    QJsonArray chats = last.value("chats").toArray();
    QJsonObject chat = chats.first().toObject();
    QJsonArray messages = chat.value("messages").toArray();
    messages.append(WechatMessage(3, 700009100, false, "wc/last.jpg"));
    messages.append(WechatMessage(3, 700009200, true, "wc/last-gone.jpg"));
    chat.insert("messages", messages);
    chats.replace(0, chat);
    last.insert("chats", chats);
    accounts.replace(accounts.size() - 1, last);
    const QJsonArray deletedOnly{WechatMessage(1, 700000000, true),
                                 WechatMessage(3, 700000100, true, "wc/old.jpg")};
    // In front of the others this account becomes WeChat-1 in deleted files, and the accounts
    // behind it WeChat-2 and WeChat-3. Private data drops it, so there the numbering starts with
    // the account that follows, and two accounts remain.
    accounts.prepend(
        QJsonObject{{"chats", QJsonArray{QJsonObject{{"chatId", "z1"}, {"messages", deletedOnly}}}}});
    data.insert("wechat", accounts);
    profile.insert("data", data);
    return profile;
}

// The mixed profile in which the picture message is the one deleted message of its chat app,
// so erase deleted files shows that chat alone.
QJsonObject ProfileWithDeletedPicture(const QString& strKey, const QString& strApp, int nChat, int nMessage)
{
    // The flag is written to each message of the chosen app, true for the one at nChat and
    // nMessage and false for the rest, so deleted flags that came with the mixed profile do not
    // survive in that app. Indexes that match no message leave the app without a deleted one. The
    // other apps keep their data as it was.
    QJsonObject profile = MixedProfile::Json(strKey);
    QJsonObject data = profile.value("data").toObject();
    QJsonArray chats = data.value(strApp).toArray();
    for (int i = 0; i < chats.size(); ++i) {
        QJsonObject chat = chats.at(i).toObject();
        QJsonArray messages = chat.value("messages").toArray();
        for (int j = 0; j < messages.size(); ++j) {
            QJsonObject message = messages.at(j).toObject();
            message.insert("deleted", i == nChat && j == nMessage);
            messages.replace(j, message);
        }
        chat.insert("messages", messages);
        chats.replace(i, chat);
    }
    data.insert(strApp, chats);
    profile.insert("data", data);
    return profile;
}

// Gives the detail page the user sees at the moment, or null. A Qt widget counts as visible when
// its parents are shown as well, so the answer is also null while the scan result itself is not on
// screen. Only direct children are looked at, as labels and tables inside a page are visible too.
QWidget* VisibleDetailPage(BRScanResultView* page)
{
    for (QWidget* pChild : page->ui.widget_2->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->isVisible()) {
            return pChild;
        }
    }
    return nullptr;
}

// The names of the store's lists of device records that hold something.
QStringList FilledStoreLists()
{
    // Most lists are members of the global store, but the scanned messages are a global list of
    // their own and the contacts sit in the address book. A new list of device records needs a
    // line here, or the check after an unplug will not notice that it stays filled.
    const CGlobalData* p = CGlobalData::GetInstance();
    const QList<QPair<const char*, int>> sizes = {{"messages", p->m_obLSmsSession.size()},
                                                  {"message attachments", p->m_obLSmsAccessory.size()},
                                                  {"scanned messages", s_obLScanSmsSession.size()},
                                                  {"calls", p->m_obLCallLogSession.size()},
                                                  {"notes", p->m_obLNoteSession.size()},
                                                  {"note attachments", p->m_obLNoteAttachment.size()},
                                                  {"history", p->m_obLSafariHistory.size()},
                                                  {"cookies", p->m_obLSafariCookie.size()},
                                                  {"cache", p->m_obLSafariCache.size()},
                                                  {"photos", p->m_obLPhotoInfo.size()},
                                                  {"whatsapp", p->m_obLWhatsApp.size()},
                                                  {"whatsapp attachments", p->m_obLWhatsAppAttachment.size()},
                                                  {"wechat", p->m_obLWeChatAccount.size()},
                                                  {"wechat attachments", p->m_obLWeChatAttachment.size()},
                                                  {"viber", p->m_obLViberSms.size()},
                                                  {"line", p->m_obLLineSms.size()},
                                                  {"kik", p->m_obLKikSms.size()},
                                                  {"kik attachments", p->m_obLKikAttachment.size()},
                                                  {"calendar", p->m_obLCalendarInfo.size()},
                                                  {"bookmarks", p->m_obLBookMark.size()},
                                                  {"voice memos", p->m_obLVoiceMemo.size()},
                                                  {"contacts", p->m_addressBook.m_obLContacts.size()}};
    QStringList filled;
    for (const auto& list : sizes) {
        if (list.second > 0) {
            filled << list.first;
        }
    }
    return filled;
}

} // namespace

// Each test plugs a simulated device, starts a scan through the real window and then reads the
// page, its tree and the global store. The window, the two result pages and the store outlive a
// single test, so what one test leaves behind is met by the next; init and cleanup bracket each
// test through the fixture. Much of the checking goes straight to members of the page, so renaming
// these breaks the tests.
class TestScanResult : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the first and the last run once for the whole class, init
    // and cleanup around each test function, and for a test with data around each of its rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot whose name ends in _data is not run as a test. Qt Test calls it first to get the
    // rows, then runs the slot of the same name once for each row.
    void scan_mixedProfileGivesRowsCountsAndEnd_data();
    void scan_mixedProfileGivesRowsCountsAndEnd();
    void scan_emptyDeviceShowsNoDataPicture();
    void analysisFailure_showsTextOfCode_data();
    void analysisFailure_showsTextOfCode();
    void load_forTheOtherModuleChangesNothing();
    void stop_duringAnalysisReturnsHomeAndSparesTheNextScan_data();
    void stop_duringAnalysisReturnsHomeAndSparesTheNextScan();
    void stop_duringLoadingEndsTheScanWithWhatWasLoaded();
    void unplug_duringTheEndWaitLeavesEraseNowDisabled();
    void unplug_whileAListIsFilteredAsideDropsIt();
    void unplug_afterTheConfirmationAndBackShowsNoCutBox();
    void unplug_afterTheScanEmptiesTheStoreAndTheReplugShowsTheSame();
    void boxes_beforeTheScanIsOverChangeNothing();
    void selection_boxesPagesAndEraseNow();
    void private_pagesMirrorIntoBoxesPerAccount();
    void back_withYesDropsTheResult();
    void craftedKeys_openNothing();
    void tree_rowsKeepTheirKindAndAccountWhateverTheyShow();
    void controls_drawnWholeAtTheirSizes_data();
    void controls_drawnWholeAtTheirSizes();
    void tree_openedRowIsInSightAndHighlighted();
    void smallTexts_takeTheFontsTheyName();
    void kinds_eachBoxHasOneEntryAndPlacesHaveNoGaps();
    void chatAttachment_showsThePictureOfTheMediaFolder_data();
    void chatAttachment_showsThePictureOfTheMediaFolder();

private:
    QStackedWidget* Stack(int nModule) const { return m_fixture.StackOf(nModule); }
    // Any module other than erase deleted files gives the page of the private data module. Each
    // page belongs to its module's single instance, so the same page object serves one test after
    // another.
    static BRScanResultView* Page(int nModule)
    {
        return nModule == eEraseDeletedDataModel
                   ? BREraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView
                   : BRErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
    }
    bool TabBarEnabled() const { return m_fixture.AllTabsEnabled(); }
    // Plugs the profile, opens the module and clicks Scan; false when the page did not open.
    bool StartScan(int nModule, const QJsonObject& profile);
    // Waits until the scan result's end has run (Back is enabled).
    bool WaitScanEnd(int nModule) const;

    MainWindowFixture m_fixture;
    // Set by init and cleared by cleanup, so it can be used in test functions but not in the
    // class-wide set-up. The fixture hands it out; this class does not delete it.
    ModalAnswerer* m_pAnswerer = nullptr;
    // Raised for each new profile, so devices get keys of their own such as "SCAN-1" and "SCAN-2".
    // Where a test means the same device again, it reuses the profile or the number without
    // raising it.
    int m_nPlugs = 0;
};

void TestScanResult::initTestCase()
{
    // The built skin, as the program sets it before the window is made.
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    // The fixture must be up before any test runs: a failed check in initTestCase makes Qt Test
    // skip the test functions.
    QVERIFY(m_fixture.SetUp());
    // The one-second end wait becomes 10 ms, the stopped analysis' 15 s 150 ms.
    ScreenTimeScale::SetForTests(0.01);
}

void TestScanResult::init()
{
    m_pAnswerer = m_fixture.BeginTest(0);
}

void TestScanResult::cleanup()
{
    m_pAnswerer = nullptr;
    QVERIFY(m_fixture.EndTest());
    // Tests may have changed the scale to 0.1, 0.001 or 0.5. Without the reset the next test would
    // inherit it, and at 0.5 its end wait would take 500 ms in place of 10.
    ScreenTimeScale::SetForTests(0.01);
}

void TestScanResult::cleanupTestCase()
{
    m_fixture.TearDown();
}

// When a device is already connected the profile is ignored and that device is scanned again.
// Tests that plug the device themselves, to add a fault before the scan, rely on this, as do those
// that scan twice.
bool TestScanResult::StartScan(int nModule, const QJsonObject& profile)
{
    if (!m_fixture.Device()) {
        m_fixture.PlugAndConnect(QJsonDocument(profile).toJson());
    }
    // The module must show its start page. If an earlier result is still open, the function gives
    // false and does not click the Scan button of a page that is out of sight.
    if (!m_fixture.Device() || !m_fixture.SwitchToModule(nModule) ||
        Stack(nModule)->currentIndex() != ePageEraseStart) {
        return false;
    }
    Stack(nModule)->widget(ePageEraseStart)->findChild<QPushButton*>("pushButton_scan")->click();
    // Read straight after the click with no event loop in between, so the change to the result
    // page has to happen inside the click itself.
    return Stack(nModule)->currentIndex() == ePageEraseScanResult;
}

// Polls for up to kFlowTimeoutMs. Call it after StartScan, since it returns at once when Back is
// enabled already. It says nothing about Erase Now, which stays disabled after a scan that found
// no records.
bool TestScanResult::WaitScanEnd(int nModule) const
{
    return WaitUntil([nModule]() { return Page(nModule)->ui.btnBack->isEnabled(); }, kFlowTimeoutMs);
}

void TestScanResult::scan_mixedProfileGivesRowsCountsAndEnd_data()
{
    // The count is the sum over the rows. For private data the numbers in brackets add up to 44.
    // For deleted files they add up to 22, and the one attachment of the first WeChat account,
    // which has no row there, makes it 23. The last column is the value the progress bar reaches
    // before it falls back to 0.
    QTest::addColumn<int>("module");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("lastProgress");
    // Deleted files: contacts but no attachment rows; WeChat accounts 1 to 3 hold deleted chats (the
    // count also takes the first account's attachments). Private data: attachment rows, no contact,
    // bookmark or voice memo row; the account holding deleted chats only is dropped.
    QTest::newRow("deleted files") << int(eEraseDeletedDataModel)
                                   << QStringList{"Message = Message (1)",
                                                  "Contact = Contact (1)",
                                                  "Calendar = Calendar,\nReminder (1)",
                                                  "Call History = Call History (3)",
                                                  "Note = Note (1)",
                                                  "Safari History = Safari History (1)",
                                                  "Bookmark = Bookmark (2)",
                                                  "Photo & Video = Photo &\nVideo (1)",
                                                  "Voice Memo = Voice Memo (2)",
                                                  "Kik = Kik (1)",
                                                  "Viber = Viber (1)",
                                                  "LINE = LINE (1)",
                                                  "WhatsApp = WhatsApp (2)",
                                                  "WeChat = WeChat-1 (1)",
                                                  "WeChat-2 = WeChat-2 (2)",
                                                  "WeChat-3 = WeChat-3 (1)"}
                                   << QString("23") << 78;
    // The keys and the shown texts number accounts differently: the first account has the key
    // "WeChat" but the text "WeChat-1", while the second has "WeChat-2" in both. A line such as
    // "WeChat = WeChat-1 (3)" pins both parts.
    QTest::newRow("private data") << int(eErasePrivateDataModel)
                                  << QStringList{"Message = Message (3)",
                                                 "Calendar = Calendar,\nReminder (4)",
                                                 "Call History = Call History (4)",
                                                 "Safari Cookie = Safari Cookie (4)",
                                                 "Safari Cache = Safari Cache (3)",
                                                 "Safari History = Safari History (3)",
                                                 "Photo & Video = Photo &\nVideo (1)",
                                                 "Note = Note (3)",
                                                 "SMS Attachment = Message \nAttachment (1)",
                                                 "Memo Attachment = Note \nAttachment (2)",
                                                 "Kik = Kik (1)",
                                                 "MKik Attachment = Kik \nAttachment (1)",
                                                 "Viber = Viber (2)",
                                                 "LINE = LINE (2)",
                                                 "WhatsApp = WhatsApp (2)",
                                                 "WhatsApp Attachment = WhatsApp\nAttachment (1)",
                                                 "WeChat = WeChat-1 (3)",
                                                 "WeChat Attachment = WeChat\nAttachment-1 (2)",
                                                 "WeChat-2 = WeChat-2 (1)",
                                                 "WeChat Attachment-2 = WeChat\nAttachment-2 (1)"}
                                  << QString("44") << 65;
}

// The listeners are attached before the scan starts, so no signal or progress value is missed.
// What they collect is checked after the end: the order of the loads and the end wait first, then
// the rows, the count, the progress and the boxes.
void TestScanResult::scan_mixedProfileGivesRowsCountsAndEnd()
{
    QFETCH(int, module);
    QFETCH(QStringList, rows);
    QFETCH(QString, count);
    QFETCH(int, lastProgress);
    BRScanResultView* pPage = Page(module);
    QSignalSpy scanOver(pPage, &BRScanResultView::SignalScanOver);
    QObject listening; // ends the connections below with this test
    QList<int> progress;
    connect(pPage->ui.widget_6->findChild<QProgressBar*>("progressBar"), &QProgressBar::valueChanged,
            &listening, [&progress](int value) { progress << value; });
    // The last loader's end, taken on its own thread as it signals; Erase Now read once the page
    // has taken the signal and waits.
    std::atomic<qint64> lastLoadEndMs{-1};
    // Started before the scan, so lastLoadEndMs gets 0 or more when the signal comes; its starting
    // value of -1 means that the signal never came. It is atomic because the loader's thread
    // writes it and the test's thread reads it.
    QElapsedTimer clock;
    clock.start();
    // Starts as true so that the check below also fails when the second handler never ran.
    bool bEraseNowAtLastLoad = true;
    // Without the direct connection the call would wait in the event queue of the test's thread,
    // the time noted would be too late and the measured end wait too short.
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData, &listening,
        [&]() { lastLoadEndMs = clock.elapsed(); }, Qt::DirectConnection);
    // This handler reads a widget, so it must run on the test's own thread. The default connection
    // takes care of that: it queues the call for the thread of the listening object when the
    // signal comes from another one.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData, &listening,
            [&]() { bEraseNowAtLastLoad = pPage->ui.btnEraseNow->isEnabled(); });
    QVERIFY(StartScan(module, Profile(QString("SCAN-%1").arg(++m_nPlugs))));
    QVERIFY(!TabBarEnabled());
    QVERIFY(WaitScanEnd(module));
    QVERIFY(lastLoadEndMs >= 0);
    QVERIFY(!bEraseNowAtLastLoad);
    // At the scale of 0.01 the second becomes 10 ms. The polling in WaitScanEnd can only make the
    // measured span longer, so a slow machine does not fail this check.
    QVERIFY(clock.elapsed() - lastLoadEndMs >= ScreenTimeScale::Ms(1000));
    QVERIFY(pPage->ui.btnEraseNow->isEnabled());
    QVERIFY(TabBarEnabled());
    // Five times the scaled end wait, so a second end of the same scan would have come by now and
    // raised the count of the signal to 2.
    QTest::qWait(50);
    QCOMPARE(scanOver.count(), 1);
    QCOMPARE(RowsOf(pPage->ui.treeWidget_Scan_Type), rows);
    QCOMPARE(pPage->ui.label_SizeCount->text(), count);
    QVERIFY(pPage->ui.label_SizeCount->isVisible());
    QCOMPARE(pPage->ui.labelInfo_4->text(), QString("records detected."));
    // This check also makes the two below it valid: the list holds lastProgress and ends in 0, so
    // it has at least two entries. For deleted files it must end in 78, 0, which means the bar is
    // reset once and straight from its last value.
    QVERIFY(progress.contains(lastProgress));
    QCOMPARE(progress.last(), 0);
    QCOMPARE(progress.at(progress.size() - 2), lastProgress);
    QVERIFY(!pPage->ui.pushButton_2->isVisible());
    QVERIFY(ScanIsOverFlag);
    QCOMPARE(s_obLScanSmsSession.size(), CGlobalData::GetInstance()->m_obLSmsSession.size());
    // Every row's box is enabled exactly when the row has records, and its picture exists.
    for (int i = 0; i < pPage->ui.treeWidget_Scan_Type->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pRow = pPage->ui.treeWidget_Scan_Type->topLevelItem(i);
        // A row without records ends in "(0)", and its box must be unchecked; otherwise a box for
        // nothing would count as selected.
        const bool bHasRecords = !pRow->text(2).endsWith("(0)");
        auto* pBox = qobject_cast<CStrangeCheckbox*>(pPage->ui.treeWidget_Scan_Type->itemWidget(pRow, 0));
        QVERIFY(pBox);
        QCOMPARE(pBox->checkState(), bHasRecords ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(pRow->toolTip(2), pRow->text(2));
    }
    // The first kind with records opened by itself, then again once the rows could be checked.
    QVERIFY(pPage->m_pCurrentItem);
    QVERIFY(VisibleDetailPage(pPage));
}

void TestScanResult::scan_emptyDeviceShowsNoDataPicture()
{
    QJsonObject profile = Profile("SCAN-EMPTY");
    // Just the data goes; the timing and the rest of the profile stay. The device is therefore
    // scanned in the usual way and simply has no records.
    profile.insert("data", QJsonObject());
    QVERIFY(StartScan(eErasePrivateDataModel, profile));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    // The scan has ended, but with nothing to erase the button stays disabled and the total is
    // hidden.
    QVERIFY(!pPage->ui.btnEraseNow->isEnabled());
    QVERIFY(!pPage->ui.label_SizeCount->isVisible());
    QTreeWidget* pTree = pPage->ui.treeWidget_Scan_Type;
    // The fixed rows of private data. The mixed profile shows 20, because its second account adds
    // a row for its chats and one for its attachments.
    QCOMPARE(pTree->topLevelItemCount(), 18);
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QVERIFY2(pTree->topLevelItem(i)->text(2).endsWith(" (0)"),
                 qPrintable(pTree->topLevelItem(i)->text(2)));
        QVERIFY(pTree->topLevelItem(i)->isDisabled());
    }
    QVERIFY(pPage->m_pScanningData);
    // With no records anywhere, no list page opens by itself; the widget used while scanning stays
    // in the detail area and shows the picture for no data.
    QCOMPARE(VisibleDetailPage(pPage), static_cast<QWidget*>(pPage->m_pScanningData));
    auto* pImage = pPage->m_pScanningData->findChild<QLabel*>("labelImageMax");
    QVERIFY(!pImage->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(pPage->m_pScanningData->findChild<QWidget*>("widget")->isVisible());
    QVERIFY(QFile::exists(CommonTools::GetGSkinImagePath() + "erase_scanning_no_data.png"));
    QVERIFY(TabBarEnabled());
}

void TestScanResult::analysisFailure_showsTextOfCode_data()
{
    // The helper has to define the columns for the code and the text, since the row added after it
    // gives one value for each. An empty text means that no message box is expected.
    AddBackupFailureRows(7);
    QTest::newRow("1003 cancelled") << 1003 << QString();
}

void TestScanResult::analysisFailure_showsTextOfCode()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Plugged here and not by StartScan, because the fault is attached to the device and must be
    // in place before the analysis starts.
    IBaseDevice* pDevice =
        m_fixture.PlugAndConnect(QJsonDocument(Profile(QString("FAIL-%1").arg(++m_nPlugs))).toJson());
    QVERIFY(pDevice);
    CSimFault fault;
    fault.strJob = "backup";
    fault.nAction = CSimFault::eFail;
    fault.nCode = code;
    fault.nAtPercent = 10;
    CSimDeviceControl::InjectFault(pDevice, fault);
    // The answer is set up before the scan because a modal box holds up the test's thread until
    // somebody answers it. For the cancelled row nothing is set up, as no box may appear.
    if (!text.isEmpty()) {
        m_pAnswerer->ClickButton(eMsgBoxOk);
    }
    // The empty profile is never used: the device is connected already.
    QVERIFY(StartScan(eEraseDeletedDataModel, QJsonObject()));
    QVERIFY(WaitForPage(Stack(eEraseDeletedDataModel), ePageEraseStart));
    // The page can be back at the start before a box appears. The short wait gives an unexpected
    // one time to show up, which matters most for the row that expects none.
    QTest::qWait(20);
    if (text.isEmpty()) {
        QCOMPARE(m_pAnswerer->Boxes().size(), 0);
    } else {
        QCOMPARE(m_pAnswerer->Boxes().size(), 1);
        QCOMPARE(m_pAnswerer->Boxes().first().strTitle, QString("Data Analysis Failed"));
        QCOMPARE(m_pAnswerer->Boxes().first().strText, text);
        QCOMPARE(m_pAnswerer->Boxes().first().nButtons, int(eMsgBoxOk));
    }
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(TabBarEnabled());
    // A failed analysis loads nothing.
    QCOMPARE(SimJobLog::JobsEndingIn(":Load"), QStringList());
    QCOMPARE(CGlobalData::GetInstance()->m_obLSmsSession.size(), 0);
    CSimDeviceControl::ClearFaults(pDevice);
}

void TestScanResult::load_forTheOtherModuleChangesNothing()
{
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("OTHER-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    // Both pages listen to the one task callback, so a load of one module also reaches the page of
    // the other. That page has to see that the load is not its own and leave its flags, progress
    // and rows alone.
    BRScanResultView* pDeleted = Page(eEraseDeletedDataModel);
    const QStringList rowsBefore = RowsOf(pDeleted->ui.treeWidget_Scan_Type);
    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    emit pCallback->signalLoadSMSData();
    emit pCallback->signalLoadWeChatData();
    emit pCallback->signalLoadBookMarkData();
    // Runs whatever the three signals put into the event queue, so the checks below see the page
    // after it had its chance to react.
    QCoreApplication::processEvents();
    QVERIFY(!pDeleted->m_bMsgLoaded && !pDeleted->m_bWeChatLoaded && !pDeleted->m_bBookmarkLoaded);
    QCOMPARE(pDeleted->m_nProgress, 0);
    QCOMPARE(RowsOf(pDeleted->ui.treeWidget_Scan_Type), rowsBefore);
    // The fixed rows of deleted files. The 16 rows of the mixed profile are these 14 plus WeChat-2
    // and WeChat-3, which exist only once accounts have been loaded.
    QCOMPARE(pDeleted->ui.treeWidget_Scan_Type->topLevelItemCount(), 14);
}

void TestScanResult::stop_duringAnalysisReturnsHomeAndSparesTheNextScan_data()
{
    // The stop gives up after 15000 ms times screenScale: 1500 ms in the first row, 15 ms in the
    // second. The backup takes backupMs of the device's own time scale, which does not follow
    // screenScale.
    QTest::addColumn<double>("screenScale");
    QTest::addColumn<int>("backupMs");
    // The cancel report takes the page home and the stop's time-out comes later, in the next
    // scan; or the time-out gives up first and the stopped analysis reports in the next scan.
    QTest::newRow("report first") << 0.1 << 2000;
    // A time-out of 15 ms against a backup of 60000 ms: the page goes home long before the
    // analysis would have finished by itself.
    QTest::newRow("time-out first") << 0.001 << 60000;
}

void TestScanResult::stop_duringAnalysisReturnsHomeAndSparesTheNextScan()
{
    QFETCH(double, screenScale);
    QFETCH(int, backupMs);
    ScreenTimeScale::SetForTests(screenScale);
    CSimDeviceControl::SetTimeScale(1);
    // The simulated device runs at time scale 1 here, so the backup really lasts 2 or 60 seconds
    // and is still going when the stop button is clicked in the next lines.
    QVERIFY(StartScan(eEraseDeletedDataModel, Profile(QString("STOPA-%1").arg(++m_nPlugs), backupMs)));
    BRScanResultView* pPage = Page(eEraseDeletedDataModel);
    m_pAnswerer->ClickButton(eMsgBoxYes);
    pPage->ui.pushButton_2->click();
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strText,
             QString("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"));
    // Either the report of the cancelled backup or the stop's time-out takes the page home,
    // depending on the row; the wait accepts both.
    QVERIFY(WaitForPage(Stack(eEraseDeletedDataModel), ePageEraseStart));
    QVERIFY(TabBarEnabled());
    // A new scan at once: neither the first Stop's time-out nor its analysis may end it.
    CSimDeviceControl::SetTimeScale(0);
    // The device still has the profile with the long backup, so its time scale had to be lowered
    // before this click for the second analysis to end quickly.
    Stack(eEraseDeletedDataModel)
        ->widget(ePageEraseStart)
        ->findChild<QPushButton*>("pushButton_scan")
        ->click();
    QCOMPARE(Stack(eEraseDeletedDataModel)->currentIndex(), int(ePageEraseScanResult));
    QVERIFY(WaitScanEnd(eEraseDeletedDataModel));
    // Twice the stop's time-out, 3000 ms in the first row and 30 ms in the second, so a time-out
    // left over from the first scan falls due while the second result is shown. If it still acted,
    // the page would be back at the start.
    QTest::qWait(ScreenTimeScale::Ms(15000) * 2);
    QCOMPARE(Stack(eEraseDeletedDataModel)->currentIndex(), int(ePageEraseScanResult));
    QVERIFY(pPage->ui.btnEraseNow->isEnabled());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    const std::vector<int> answers = SimDeviceFixture::AnswersOf("backup");
    // The stopped backup answers -1, and it must be the only one: a second -1 would mean that the
    // stop also cancelled the new scan's backup. The 1L is there because QCOMPARE wants the same
    // type on both sides and std::count gives a long here.
    QCOMPARE(std::count(answers.begin(), answers.end(), -1), 1L);
}

void TestScanResult::stop_duringLoadingEndsTheScanWithWhatWasLoaded()
{
    // The WeChat load, the last one, waits while the device is locked: it is running at the stop.
    const QJsonObject profile = Profile(QString("STOPL-%1").arg(++m_nPlugs));
    // Plugged before StartScan so that the lock can be set on the device before its loads begin.
    IBaseDevice* pDevice = m_fixture.PlugAndConnect(QJsonDocument(profile).toJson());
    QVERIFY(pDevice);
    CSimFault lock;
    lock.strJob = "wechat:Load";
    lock.nAction = CSimFault::eLock;
    CSimDeviceControl::InjectFault(pDevice, lock);
    QVERIFY(StartScan(eErasePrivateDataModel, profile));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    // Once Kik has reported and the device is found locked, the load still open is the WeChat one,
    // so the stop comes at a known point and not somewhere among the earlier loads.
    QVERIFY(WaitUntil([pPage]() { return pPage->m_bKikLoaded; }, kFlowTimeoutMs));
    QVERIFY(CController::GetInstance()->TestDevLockState());
    // The held kind's list is the engine thread's to fill: the stop's refresh counts nothing of it.
    WeChatAccount filling;
    // Stands for a list that the loader has filled halfway. With this one session counted, the row
    // would not read "WeChat (0)" after the stop.
    filling.vWeChatSessions.append(WeChatSessionPtr(new WeChatSession));
    CGlobalData::GetInstance()->m_obLWeChatAccount.append(filling);
    m_pAnswerer->ClickButton(eMsgBoxYes);
    pPage->ui.pushButton_2->click();
    // The click returns after the box is answered and the stop has refreshed the rows. The made-up
    // account is then taken out so that nothing later finds it in the store.
    CGlobalData::GetInstance()->m_obLWeChatAccount.clear();
    QCOMPARE(RowWithKey(pPage->ui.treeWidget_Scan_Type, "WeChat")->text(2), QString("WeChat (0)"));
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    QCOMPARE(m_pAnswerer->Boxes().first().strText,
             QString("If you stop scanning, some data won't be detected. Are you sure to stop?"));
    QVERIFY(pPage->ui.btnBack->isEnabled());
    QVERIFY(pPage->ui.btnEraseNow->isEnabled());
    QVERIFY(ScanIsOverFlag);
    // The two flags part ways here. ScanIsOverFlag is set, so the user may go on with what was
    // loaded, but the page's own flag stays false and the tabs stay off while the WeChat load is
    // still open.
    QVERIFY(!pPage->m_bScanOver);
    QVERIFY(!TabBarEnabled());
    QVERIFY(!pPage->m_bWeChatLoaded);
    QCOMPARE(Stack(eErasePrivateDataModel)->currentIndex(), int(ePageEraseScanResult));
}

void TestScanResult::unplug_duringTheEndWaitLeavesEraseNowDisabled()
{
    // Stretches the end wait to 500 ms, which leaves the watch timer, firing about each
    // millisecond, plenty of time to hit it.
    ScreenTimeScale::SetForTests(0.5);
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QTimer watch;
    bool bUnplugged = false;
    connect(&watch, &QTimer::timeout, [&]() {
        // The scan flag is set while Back is still disabled: that is exactly the end wait.
        // bUnplugged keeps later ticks from unplugging again, and a failed unplug is tried once
        // more on the next tick.
        if (!bUnplugged && ScanIsOverFlag && !pPage->ui.btnBack->isEnabled() && m_fixture.Device()) {
            bUnplugged = CSimDeviceControl::Unplug(m_fixture.Device());
        }
    });
    watch.start(1);
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("UNPLUG-%1").arg(++m_nPlugs))));
    QVERIFY(WaitUntil([&]() { return bUnplugged; }, kFlowTimeoutMs));
    // 500 ms plus 200 ms, so the end wait runs out within this span. When it does, it must not
    // enable the buttons for a result that went with the device.
    QTest::qWait(ScreenTimeScale::Ms(1000) + 200);
    watch.stop();
    QVERIFY(!pPage->ui.btnEraseNow->isEnabled());
    QVERIFY(!pPage->ui.btnBack->isEnabled());
    QVERIFY(!pPage->m_pCurrentItem);
    QVERIFY(!ScanIsOverFlag);
    QVERIFY(!pPage->IsShow());
}

void TestScanResult::unplug_whileAListIsFilteredAsideDropsIt()
{
    // Every thread of the screens' pool waits, so the messages stay aside until the result is
    // dropped.
    QThreadPool* pPool = CBackgroundWork::Pool();
    // Starts with no permits, so each job below blocks in acquire until the release further down.
    QSemaphore go;
    // One blocked job for each thread the pool may have. With fewer, a free thread would filter
    // the messages at once and the state this test needs might never be seen.
    const int nThreads = pPool->maxThreadCount();
    for (int i = 0; i < nThreads; ++i) {
        CBackgroundWork::Run([&go] { go.acquire(); });
    }
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    CGlobalData* pStore = CGlobalData::GetInstance();
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("ASIDE-%1").arg(++m_nPlugs))));
    // The intake is pending and the store's list is empty: the messages have been taken out for
    // filtering but not put back yet. The unplug has to come in just this state.
    QVERIFY(WaitUntil([&]() { return pPage->IntakePending() && pStore->m_obLSmsSession.isEmpty(); },
                      kFlowTimeoutMs));
    QVERIFY(!pPage->m_bMsgLoaded);
    QVERIFY(m_fixture.Unplug(m_fixture.Device()));
    QVERIFY(!pPage->IntakePending());
    // One permit for each blocked job. The threads are then free for the filtering queued behind
    // them, which now finishes for a result that no longer exists.
    go.release(nThreads);
    QVERIFY(pPool->waitForDone(kFlowTimeoutMs));
    // Lets the test's thread handle anything the finished filtering has queued for it, since a
    // late intake would come that way.
    QTest::qWait(50);
    // The filtered list went with the dropped result; no later intake took it.
    QVERIFY(pStore->m_obLSmsSession.isEmpty());
    QVERIFY(!pPage->m_bMsgLoaded);
    QCOMPARE(pPage->m_nTotalCount, 0);

    // The next scan takes its messages as ever.
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("ASIDE-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    QCOMPARE(RowWithKey(pPage->ui.treeWidget_Scan_Type, "Message")->text(2), QString("Message (3)"));
    // The store holds the same three sessions the row shows, so the dropped list neither went
    // missing from this scan nor was added to it.
    QCOMPARE(pStore->m_obLSmsSession.size(), 3);
}

void TestScanResult::unplug_afterTheConfirmationAndBackShowsNoCutBox()
{
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("CONFIRM-BACK-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    Page(eErasePrivateDataModel)->ui.btnEraseNow->click();
    QWidget* pConfirm = Stack(eErasePrivateDataModel)->widget(ePageEraseConfirm);
    QCOMPARE(Stack(eErasePrivateDataModel)->currentWidget(), pConfirm);
    // Cancel on the confirmation page returns to the scan result, with nothing erased and the
    // result kept.
    pConfirm->findChild<QPushButton*>("CancelBtn")->click();
    QCOMPARE(Stack(eErasePrivateDataModel)->currentIndex(), int(ePageEraseScanResult));
    // The confirmation page left the tabs off, yet no run goes on: the unplug cuts nothing.
    QVERIFY(!TabBarEnabled());
    QVERIFY(m_fixture.Unplug(m_fixture.Device()));
    // Gives a message box time to come up before the count of boxes is read; zero means something
    // only after such a wait.
    QTest::qWait(200);
    QCOMPARE(m_pAnswerer->Boxes().size(), 0);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
}

void TestScanResult::unplug_afterTheScanEmptiesTheStoreAndTheReplugShowsTheSame()
{
    const QJsonObject profile = Profile(QString("REPLUG-%1").arg(++m_nPlugs));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QVERIFY(StartScan(eErasePrivateDataModel, profile));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    const QStringList rows = RowsOf(pPage->ui.treeWidget_Scan_Type);
    // Filled by this profile, so the check after the unplug sees them go.
    for (const char* pList : {"message attachments", "note attachments", "whatsapp attachments", "wechat",
                              "wechat attachments", "kik attachments"}) {
        // An empty list after the unplug proves something only if it was filled before, so each
        // list named here must hold records first.
        QVERIFY2(FilledStoreLists().contains(pList), pList);
    }

    QVERIFY(m_fixture.Unplug(m_fixture.Device()));
    // Jobs still running in the background could touch the store, so they are waited for before it
    // is read.
    CBackgroundWork::WaitForAll();
    // The names are joined into one text so that a failure shows which lists still hold records.
    QCOMPARE(FilledStoreLists().join(", "), QString());

    // No device is connected now, so StartScan plugs one with the same profile and the same key.
    // The rows must come out the same, not doubled by leftovers of the first scan.
    QVERIFY(StartScan(eErasePrivateDataModel, profile));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    QCOMPARE(RowsOf(pPage->ui.treeWidget_Scan_Type), rows);
}

void TestScanResult::boxes_beforeTheScanIsOverChangeNothing()
{
    CSimDeviceControl::SetTimeScale(1);
    // Each private load takes 300 ms at time scale 1. That leaves a span in which the messages
    // have been taken in while other kinds, such as WeChat, have not reported.
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("EARLY-%1").arg(++m_nPlugs), 0, 300)));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QVERIFY(WaitUntil([pPage]() { return pPage->m_bMsgLoaded; }, kFlowTimeoutMs));
    QVERIFY(!ScanIsOverFlag);
    QSignalSpy told(pPage, &BRScanResultView::checkBoxChangeMessageSignal);
    // The signal is raised by hand, so the page's slot is reached whether or not the box would
    // accept a mouse click at this time.
    emit pPage->m_pMsgCheckBox->clicked(false);
    QCOMPARE(told.count(), 0);
    for (const SMS_SESSION& session : CGlobalData::GetInstance()->m_obLSmsSession) {
        QVERIFY(session.bIsChecked);
    }
    // A real click changes the box before its signal is sent, so the state is set first. The page
    // must then put the box back to checked, not merely ignore the signal.
    pPage->m_pWechatCheckBox->setCheckState(Qt::Unchecked);
    emit pPage->m_pWechatCheckBox->clicked(false);
    QCOMPARE(pPage->m_pWechatCheckBox->checkState(), Qt::Checked);
    // A row of a kind that has not reported opens nothing; the page shown stays.
    QWidget* pShown = VisibleDetailPage(pPage);
    emit pPage->ui.treeWidget_Scan_Type->itemClicked(RowWithKey(pPage->ui.treeWidget_Scan_Type, "WeChat"), 0);
    QCOMPARE(VisibleDetailPage(pPage), pShown);
    // Lets the loads finish, so that the test ends with a complete scan and no loads under way.
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
}

void TestScanResult::selection_boxesPagesAndEraseNow()
{
    QVERIFY(StartScan(eEraseDeletedDataModel, Profile(QString("SEL-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eEraseDeletedDataModel));
    BRScanResultView* pPage = Page(eEraseDeletedDataModel);
    QTreeWidget* pTree = pPage->ui.treeWidget_Scan_Type;
    CGlobalData* pStore = CGlobalData::GetInstance();

    // A click on the call box clears every call and tells the page.
    CStrangeCheckbox* pCalls = BoxOf(pTree, "Call History");
    // More than one call is needed, or the loop below could not tell "the first is cleared" from
    // "the whole kind is cleared".
    QVERIFY(pCalls && pStore->m_obLCallLogSession.size() > 1);
    QSignalSpy told(pPage, &BRScanResultView::checkBoxChangeCallHistorySignal);
    QTest::mouseClick(pCalls, Qt::LeftButton);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().first().toBool(), false);
    for (const CALL_LOG_SESSION& call : pStore->m_obLCallLogSession) {
        QVERIFY(!call.bIsChecked);
    }
    // A second click selects the calls again, so that the part that follows starts with the call
    // box among the checked ones.
    QTest::mouseClick(pCalls, Qt::LeftButton);
    QCOMPARE(pCalls->checkState(), Qt::Checked);

    // Clearing every box disables Erase Now; one box checked enables it.
    QList<CStrangeCheckbox*> checked;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        auto* pBox = qobject_cast<CStrangeCheckbox*>(pTree->itemWidget(pTree->topLevelItem(i), 0));
        if (pBox->checkState() == Qt::Checked) {
            checked << pBox;
        }
    }
    QVERIFY(checked.size() > 2);
    // Erase Now is checked before each click, so it has to stay enabled while even one box is
    // checked and go off with the last click. At least three boxes make sure that states in
    // between are covered.
    for (CStrangeCheckbox* pBox : checked) {
        QVERIFY(pPage->ui.btnEraseNow->isEnabled());
        QTest::mouseClick(pBox, Qt::LeftButton);
    }
    QVERIFY(!pPage->ui.btnEraseNow->isEnabled());
    QTest::mouseClick(BoxOf(pTree, "Contact"), Qt::LeftButton);
    QVERIFY(pPage->ui.btnEraseNow->isEnabled());

    // Erase Now moves on to the confirmation page and keeps the result.
    const int nViber = pPage->m_obLViberApp.size();
    // Guards the comparison after the click, which would hold for an empty list even if the result
    // had been dropped.
    QVERIFY(nViber > 0);
    pPage->ui.btnEraseNow->click();
    QCOMPARE(Stack(eEraseDeletedDataModel)->currentIndex(), int(ePageEraseConfirm));
    QCOMPARE(pPage->m_obLViberApp.size(), nViber);
    QVERIFY(!pStore->m_obLCallLogSession.isEmpty());
    // The selection stays as the clicks above left it: the contacts were selected last, while the
    // calls were cleared with the rest.
    QCOMPARE(pPage->m_pContactCheckBox->checkState(), Qt::Checked);
    QCOMPARE(pPage->m_pCallHistoryCheckBox->checkState(), Qt::Unchecked);
    QVERIFY(!pPage->IsShow());
}

void TestScanResult::private_pagesMirrorIntoBoxesPerAccount()
{
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("WX-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QTreeWidget* pTree = pPage->ui.treeWidget_Scan_Type;
    QList<WeChatAccount>& accounts = CGlobalData::GetInstance()->m_obLWeChatAccount;
    // The profile sends three accounts, but the one with only deleted messages is dropped before
    // the list is stored.
    QCOMPARE(accounts.size(), 2);
    QCOMPARE(pPage->m_obLWechatAttachPhoto.size(), 2);
    // The dropped account also had a picture, so pairing by position alone could shift the groups
    // by one. The IDs prove that each group stands beside its own account.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(pPage->m_obLWechatAttachPhoto[i].nID, accounts[i].nID);
    }
    // These lists hold just the accounts after the first, which has members of its own such as
    // m_pWechatCheckBox and m_pWechatView. So two accounts give one entry, and WeChat-2 is entry 0
    // here but index 1 in the list of accounts.
    QCOMPARE(pPage->m_obLWechatAccountCheckBox.size(), 1);
    QCOMPARE(pPage->m_obLWechatAttachmentCheckBox.size(), 1);
    QCOMPARE(pPage->m_obLWechatView.size(), 1);

    // The call page reports one row cleared: the box is partly checked, Erase Now stays.
    CGlobalData* pStore = CGlobalData::GetInstance();
    CStrangeCheckbox* pCalls = BoxOf(pTree, "Call History");
    // The call page reports one row cleared: the box is partly checked, Erase Now stays.
    emit pTree->itemClicked(RowWithKey(pTree, "Call History"), 0);
    QVERIFY(pPage->m_pCallLogView && pPage->m_pCallLogView->isVisible());
    auto* pTable = pPage->m_pCallLogView->findChild<QTableWidget*>();
    QVERIFY(pTable && pTable->rowCount() > 1);
    // The cell holds a styled widget around the real button, so the click below goes to the
    // innermost button at a point near its corner.
    auto* pCell = qobject_cast<BRStyleTabelWidgetCheckBox*>(pTable->cellWidget(0, 0));
    QVERIFY(pCell);
    QTest::mouseClick(pCell->GetCheckBox()->GetCheckBoxButton(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    QCOMPARE(pCalls->checkState(), Qt::PartiallyChecked);
    QVERIFY(pPage->ui.btnEraseNow->isEnabled());
    // A click on a partly checked box selects the kind again.
    QTest::mouseClick(pCalls, Qt::LeftButton);
    // Partly checked goes to checked, not to unchecked: the first click on a mixed kind selects
    // its remaining records as well.
    QCOMPARE(pCalls->checkState(), Qt::Checked);
    QVERIFY(pStore->m_obLCallLogSession.first().bIsChecked);

    // The second account's box marks only that account and tells its page with index 1.
    QSignalSpy told(pPage, &BRScanResultView::checkBoxChangeWechatListSignal);
    QTest::mouseClick(BoxOf(pTree, "WeChat-2"), Qt::LeftButton);
    QCOMPARE(told.count(), 1);
    // The second argument counts accounts from 0, so the row "WeChat-2" sends 1. A page that took
    // it as the number in the row's name would change the wrong account.
    QCOMPARE(told.first().at(1).toInt(), 1);
    for (const WeChatSessionPtr& session : accounts[1].vWeChatSessions) {
        QVERIFY(!session->bIsChecked);
    }
    for (const WeChatSessionPtr& session : accounts[0].vWeChatSessions) {
        QVERIFY(session->bIsChecked);
    }
    // Its page reports "some": only its own box turns partly checked.
    pPage->synchronizeWechatListCheckSlot(1, 1);
    // The slot was called with account index 1 and the state "some". The first account's box must
    // not follow, although both rows are of the same kind.
    QCOMPARE(BoxOf(pTree, "WeChat-2")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(pPage->m_pWechatCheckBox->checkState(), Qt::Checked);

    emit pTree->itemClicked(RowWithKey(pTree, "WeChat-2"), 0);
    QCOMPARE(VisibleDetailPage(pPage), static_cast<QWidget*>(pPage->m_obLWechatView.first()));
    if (!pPage->m_obLWechatAttachmentView.isEmpty() &&
        !pPage->m_obLWechatAttachPhoto[1].obLPhotos.isEmpty()) {
        emit pTree->itemClicked(RowWithKey(pTree, "WeChat Attachment-2"), 0);
        QCOMPARE(VisibleDetailPage(pPage), static_cast<QWidget*>(pPage->m_obLWechatAttachmentView.first()));
    }
    // The first account opens a page kept in its own member, not the first entry of the list used
    // for WeChat-2 above.
    emit pTree->itemClicked(RowWithKey(pTree, "WeChat"), 0);
    QVERIFY(pPage->m_pWechatView && pPage->m_pWechatView->isVisible());
}

void TestScanResult::back_withYesDropsTheResult()
{
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("BACK-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    CGlobalData* pStore = CGlobalData::GetInstance();
    // No comes first: the box must appear, and then neither the page nor the store may change. The
    // same click with Yes follows further down on the untouched result.
    m_pAnswerer->ClickButton(eMsgBoxNo);
    pPage->ui.btnBack->click();
    QCOMPARE(m_pAnswerer->Boxes().size(), 1);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().first();
    QCOMPARE(
        box.strText,
        QString("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
    QCOMPARE(box.strTitle, QString("Warning"));
    QCOMPARE(box.nButtons, int(eMsgBoxYes | eMsgBoxNo));
    QCOMPARE(Stack(eErasePrivateDataModel)->currentIndex(), int(ePageEraseScanResult));
    QVERIFY(!pStore->m_obLSmsSession.isEmpty());

    // The message page, its first rows built, and the photo page the result opened.
    QTRY_VERIFY(pPage->m_pMessageView && !pPage->m_pMessageView->FirstLoadPending());
    // A QPointer turns null when its widget is deleted, so the test can watch the pages go without
    // touching freed memory.
    QPointer<QWidget> pMessages = pPage->m_pMessageView;
    QPointer<QWidget> pAttachments = pPage->m_pMsgAttachmentView;
    QVERIFY(pAttachments);

    m_pAnswerer->ClickButton(eMsgBoxYes);
    pPage->ui.btnBack->click();
    QCOMPARE(Stack(eErasePrivateDataModel)->currentIndex(), int(ePageEraseStart));
    // The table and the photo page, done building, go out of sight at once and in the turns after.
    const QLayout* pDetails = pPage->ui.widget_2->layout();
    // The photo page must still exist at this point, yet be hidden and out of the layout. For the
    // message page either is accepted: already deleted, or alive and out of sight.
    QVERIFY(pAttachments && pAttachments->isHidden() && pDetails->indexOf(pAttachments) < 0);
    QVERIFY(!pMessages || (pMessages->isHidden() && pDetails->indexOf(pMessages) < 0));
    // The deletion itself is spread over later turns of the event loop, which this wait keeps
    // running.
    QTRY_VERIFY_WITH_TIMEOUT(!pMessages && !pAttachments, kWaitUntilMs);
    QVERIFY(TabBarEnabled());
    QVERIFY(pStore->m_obLSmsSession.isEmpty());
    QVERIFY(pStore->m_obLCallLogSession.isEmpty());
    QVERIFY(pPage->m_obLViberApp.isEmpty() && pPage->m_obLMsgAttachPhoto.isEmpty());
    QVERIFY(!ScanIsOverFlag);
    // The tree is back to its 18 fixed rows; those of the second WeChat account are gone together
    // with their boxes.
    QCOMPARE(pPage->ui.treeWidget_Scan_Type->topLevelItemCount(), 18);
    QVERIFY(pPage->m_obLWechatAccountCheckBox.isEmpty());
    QVERIFY(!pPage->ui.btnEraseNow->isEnabled());

    // A photo page still making its first blocks reads the lists cleared next: it goes at once.
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("BACK-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    emit pPage->ui.treeWidget_Scan_Type->itemClicked(
        RowWithKey(pPage->ui.treeWidget_Scan_Type, "SMS Attachment"), 0);
    QPointer<PhotoView> pOpening = pPage->m_pMsgAttachmentView;
    // The page must be caught while its first load is open. If it were done, it could be deleted
    // later like the one above, and this part would test nothing new.
    QVERIFY(pOpening && pOpening->FirstLoadPending());
    // As going home drops it, with no box between.
    pPage->InitWhileLeave();
    // No event loop runs since the call, so the page must have been deleted inside it and not just
    // scheduled for deletion.
    QVERIFY(!pOpening);
}

void TestScanResult::craftedKeys_openNothing()
{
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("KEYS-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QTreeWidget* pTree = pPage->ui.treeWidget_Scan_Type;
    QWidget* pShown = VisibleDetailPage(pPage);
    QVERIFY(pShown);
    // The profile has two accounts, so 9 and 5 lie beyond the end and 0 before the start, while
    // "x" and the empty ending are no numbers. "WeChat Attachment-1" names nothing either, because
    // the first account's key has no number at all.
    for (const char* pKey : {"WeChat-9", "WeChat-0", "WeChat-x", "WeChat Attachment-1", "WeChat Attachment-5",
                             "WeChat Attachment-"}) {
        auto* pRow = new QTreeWidgetItem;
        pRow->setText(2, "Crafted (1)");
        pRow->setText(3, pKey);
        pTree->addTopLevelItem(pRow);
        emit pTree->itemClicked(pRow, 0);
        QCOMPARE(VisibleDetailPage(pPage), pShown);
        // The refresh of a single row gets the same keys. Nothing is compared afterwards; it has
        // to return without reaching for an account that does not exist.
        pPage->FreshTreeText(pRow, true);
        // Deleting the item also takes it out of the tree, so the next key is tried on a tree
        // without crafted rows.
        delete pRow;
    }
}

void TestScanResult::tree_rowsKeepTheirKindAndAccountWhateverTheyShow()
{
    // Chats of the WeChat accounts named like a count and like another row's key.
    QJsonObject profile = Profile(QString("NAMES-%1").arg(++m_nPlugs));
    QJsonObject data = profile.value("data").toObject();
    QJsonArray accounts = data.value("wechat").toArray();
    // The first name has brackets like a count, the second starts like the key of an attachment
    // row, and the third looks like a complete row text with a count of 9. Code that worked out
    // kind, account or count from such texts would go wrong.
    const QStringList names{"a (b)", "WeChat Attachment-x", "WeChat-2 (9)"};
    for (int i = 0; i < accounts.size(); ++i) {
        QJsonObject account = accounts.at(i).toObject();
        QJsonArray chats = account.value("chats").toArray();
        QJsonObject chat = chats.first().toObject();
        chat.insert("displayName", names.at(i % names.size()));
        chats.replace(0, chat);
        account.insert("chats", chats);
        accounts.replace(i, account);
    }
    data.insert("wechat", accounts);
    profile.insert("data", data);
    QVERIFY(StartScan(eErasePrivateDataModel, profile));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QTreeWidget* pTree = pPage->ui.treeWidget_Scan_Type;
    const QStringList rows = RowsOf(pTree);
    // The four WeChat rows close the list, and they must read just as they do with ordinary chat
    // names.
    QCOMPARE(rows.mid(rows.size() - 4),
             (QStringList{"WeChat = WeChat-1 (3)", "WeChat Attachment = WeChat\nAttachment-1 (2)",
                          "WeChat-2 = WeChat-2 (1)", "WeChat Attachment-2 = WeChat\nAttachment-2 (1)"}));
    // Whatever a row shows, a refresh writes its own name and count.
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        // Writes the same misleading text over each row but leaves the key in column 3 as it is,
        // so the refresh has to find name and count without the old text.
        pTree->topLevelItem(i)->setText(2, "WeChat Attachment-x (a (b)");
    }
    QTreeWidgetItem* pFirst = pTree->topLevelItem(0);
    const bool bFirstDisabled = pFirst->isDisabled();
    // Turned to the opposite as well, so the refresh has to restore the enabled state and not only
    // the text.
    pFirst->setDisabled(!bFirstDisabled);
    pPage->FreshTreeData(true);
    QCOMPARE(RowsOf(pTree), rows);
    QCOMPARE(pFirst->isDisabled(), bFirstDisabled);
    // A refresh that finds every row as it should be leaves them all alone.
    QSignalSpy changes(pTree, &QTreeWidget::itemChanged);
    pPage->FreshTreeData(true);
    // A text with a new value or a rewritten enabled state would raise itemChanged, so zero
    // signals means that the rows really were left alone.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(RowsOf(pTree), rows);
}

void TestScanResult::chatAttachment_showsThePictureOfTheMediaFolder_data()
{
    // The message column is the position of the picture message within the app's first chat,
    // counted from 0, and the file column is its path below the device's media folder. Both must
    // fit the mixed profile.
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("file");
    QTest::newRow("Kik") << "kik"
                         << "Kik" << 1 << "k/s.jpg";
    QTest::newRow("WhatsApp") << "whatsapp"
                              << "WhatsApp" << 1 << "w/a.jpg";
}

void TestScanResult::chatAttachment_showsThePictureOfTheMediaFolder()
{
    QFETCH(QString, app);
    QFETCH(QString, row);
    QFETCH(int, message);
    QFETCH(QString, file);
    const QString strKey = QString("PICTURE-%1").arg(++m_nPlugs);
    // With one deleted message in the app, the page shows one chat with one picture bubble, which
    // is what allows the exact count further down.
    const QJsonObject profile = ProfileWithDeletedPicture(strKey, app, 0, message);
    QVERIFY(StartScan(eEraseDeletedDataModel, profile));
    QVERIFY(WaitScanEnd(eEraseDeletedDataModel));
    BRScanResultView* pPage = Page(eEraseDeletedDataModel);
    QTreeWidgetItem* pRow = RowWithKey(pPage->ui.treeWidget_Scan_Type, row);
    QVERIFY(pRow);
    emit pPage->ui.treeWidget_Scan_Type->itemClicked(pRow, 0);
    QWidget* pShown = VisibleDetailPage(pPage);
    QVERIFY(pShown);

    // The one picture bubble of the chat holds the device's file, decoded, not the placeholder.
    // The simulated device keeps the files of a profile plugged by text in its own media folder.
    const QString strPicture = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               "/vorel-simdevices/media/" + strKey + "/" + file;
    const QImage decoded(strPicture);
    // A missing file would give a null image. Checked here, the failure names the path instead of
    // showing up later as a difference between pictures.
    QVERIFY2(!decoded.isNull(), qPrintable(strPicture));
    QList<QImage> shown;
    for (MyMessageControl* pBubble : pShown->findChildren<MyMessageControl*>()) {
        const QLabel* pLabel = pBubble->findChild<QLabel*>("label");
        // Bubbles without a picture have no such label or an empty one and are passed over, so the
        // list ends up with pictures only.
        const QPixmap picture = pLabel ? pLabel->pixmap(Qt::ReturnByValue) : QPixmap();
        if (!picture.isNull()) {
            shown << picture.toImage();
        }
    }
    QCOMPARE(shown.size(), 1);
    // The file is scaled to the size the bubble shows, so the check does not depend on that size.
    // It does depend on the scaling mode, which has to match the one the bubble uses.
    const QImage expected =
        decoded.scaled(shown.first().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Two QImage objects with different pixel formats are never equal, so both are brought to the
    // same format first.
    QCOMPARE(shown.first().convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

namespace
{
// The bounding box of the pixels that differ from the background in the image.
QRect DrawnRect(const QImage& image, QRgb background)
{
    // Starts as a null rectangle and grows pixel by pixel; an image with nothing drawn gives it
    // back unchanged. Pixels drawn in columns 28 to 39 and rows 20 to 31 give the rectangle at 28,
    // 20 with the size 12 x 12.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawn;
}

// The picture a check box's style sheet names for a state ("checked", "unchecked", ...).
QString IndicatorPicture(const QCheckBox* pBox, const QString& strState)
{
    // The colon before the state keeps "checked" from matching the rule for "unchecked", and the
    // brace that must follow rules out combined states. The border-image has to be the first entry
    // of the rule. No match gives an empty text, which the callers check for.
    const QRegularExpression rule("QCheckBox::indicator:" + strState +
                                  R"(\s*\{\s*border-image:\s*url\(([^)]*)\))");
    return rule.match(pBox->styleSheet()).captured(1);
}
} // namespace

void TestScanResult::controls_drawnWholeAtTheirSizes_data()
{
    // The text picks the branch in the test: anything starting with "large", then "photo", then
    // "junk". What is left over runs the check of the tree rows.
    QTest::addColumn<QString>("control");
    QTest::newRow("large-file row box, unticked") << "large unticked";
    QTest::newRow("large-file row box, ticked") << "large ticked";
    QTest::newRow("junk row tile") << "junk";
    QTest::newRow("photo tile box") << "photo";
    QTest::newRow("scan tree rows") << "tree";
}

void TestScanResult::controls_drawnWholeAtTheirSizes()
{
    QFETCH(QString, control);
    if (control.startsWith("large")) {
        // The delegate draws the whole 12 x 12 box at 28, 20 of the 48 x 50 cell, every edge.
        BRCustomWidget model;
        auto* pRow = new BRCustomModelItem;
        // The space in " ticked" matters: "large unticked" also ends in "ticked" and would be
        // drawn ticked without it.
        pRow->createModelItem(control.endsWith(" ticked"), QString(), "a.mov", ".MOV", "1.00MB", 0, true);
        model.dataModel()->append(pRow);
        model.updateDate(*model.dataModel());
        CheckBoxDelegate delegate;
        QImage cell(48, 50, QImage::Format_ARGB32);
        cell.fill(Qt::white);
        QPainter painter(&cell);
        QStyleOptionViewItem option;
        option.rect = cell.rect();
        delegate.paint(&painter, option, model.index(0, 0));
        // The painter has to be finished before the pixels of the image are read.
        painter.end();
        QCOMPARE(DrawnRect(cell, QColor(Qt::white).rgb()), QRect(28, 20, 12, 12));
        // The right and bottom edges are drawn as the left and top ones are.
        QCOMPARE(QColor(cell.pixel(39, 26)), QColor(cell.pixel(28, 26)));
        // The box starts at 28, 20 and is 12 wide and high, so its last column is 39 and its last
        // row 31. Column 34 and row 26 cross the edges near their middle, away from the corners.
        QCOMPARE(QColor(cell.pixel(34, 31)), QColor(cell.pixel(34, 20)));
        return;
    }
    if (control == "photo") {
        // The attachment tiles' 20 x 20 box shows its pictures at their own size.
        QCheckBox box;
        box.setStyleSheet(EraseImageControls::TileCheckBoxStyle());
        for (const char* pState : {"unchecked", "checked", "indeterminate"}) {
            const QString strPicture = IndicatorPicture(&box, pState);
            QVERIFY2(!strPicture.isEmpty(), pState);
            // A picture of the same size as the box is shown pixel for pixel; any other size would
            // be stretched by border-image.
            QCOMPARE(QImage(strPicture).size(), QSize(20, 20));
        }
        return;
    }
    if (control == "junk") {
        // Each tile's pictures are drawn at the 46 x 34 the box shows them, so none is blurred.
        QVERIFY(
            m_fixture.PlugAndConnect(QJsonDocument(Profile(QString("JUNK-%1").arg(++m_nPlugs))).toJson()));
        BROneKeyClearModel* pModule = BROneKeyClearModel::GetInstance();
        auto* pJunk = pModule->findChild<JunkCleanScanResultView*>();
        QVERIFY(pJunk);
        // Opens the result page directly, with no junk scan before it, since only the sizes of its
        // tiles are looked at.
        pModule->SwitchPage(ePageJunkScanResult);
        QTest::qWait(20);
        const QList<TaskWidget*> rows = pJunk->findChildren<TaskWidget*>();
        QCOMPARE(rows.size(), 5);
        for (TaskWidget* pRow : rows) {
            auto* pBox = pRow->findChild<QCheckBox*>("checkBox");
            QVERIFY(pBox);
            QCOMPARE(pBox->size(), QSize(46, 34));
            // The box must lie completely within its parent, because Qt cuts off whatever reaches
            // beyond it.
            QVERIFY(QRect(QPoint(), pBox->parentWidget()->size()).contains(pBox->geometry()));
            for (const char* pState : {"unchecked", "checked", "disabled"}) {
                const QString strPicture = IndicatorPicture(pBox, pState);
                QVERIFY2(!strPicture.isEmpty(), pState);
                QCOMPARE(QImage(strPicture).size(), QSize(46, 34));
            }
        }
        return;
    }
    // Every row's box sits whole inside its row, and the row fits the list's height.
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("ROWS-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    QTreeWidget* pTree = Page(eErasePrivateDataModel)->ui.treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pRow = pTree->topLevelItem(i);
        // Rows further down lie outside the view at first. Scrolling to each one brings it in, so
        // the check that follows is about its height and not about its place in the list.
        pTree->scrollToItem(pRow);
        const QRect row = pTree->visualItemRect(pRow);
        QVERIFY2(row.top() >= 0 && row.bottom() <= pTree->viewport()->rect().bottom(),
                 qPrintable(pRow->text(3)));
        QWidget* pBox = pTree->itemWidget(pRow, 0);
        QVERIFY(pBox);
        // Both rectangles are in the coordinates of the viewport, which is the parent of the item
        // widgets, so they can be compared without conversion.
        QVERIFY2(row.contains(pBox->geometry()), qPrintable(pRow->text(3)));
    }
}

void TestScanResult::tree_openedRowIsInSightAndHighlighted()
{
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("SIGHT-%1").arg(++m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    BRScanResultView* pPage = Page(eErasePrivateDataModel);
    QTreeWidget* pTree = pPage->ui.treeWidget_Scan_Type;
    // The rectangle of a row is relative to the visible part of the list: a row scrolled off above
    // has a negative top, and one below ends past the bottom of the viewport.
    const auto inSight = [pTree](QTreeWidgetItem* pRow) {
        const QRect row = pTree->visualItemRect(pRow);
        return row.top() >= 0 && row.bottom() <= pTree->viewport()->rect().bottom();
    };
    QTreeWidgetItem* pLast = pTree->topLevelItem(pTree->topLevelItemCount() - 1);
    // The list must be longer than the view, or the click below would have nothing to bring into
    // sight.
    QVERIFY(!inSight(pLast));
    emit pTree->itemClicked(pLast, 0);
    QVERIFY(inSight(pLast));
    QVERIFY(pLast->isSelected());

    // A new scan opens its first row by itself: in sight and highlighted, however the list was
    // left.
    m_pAnswerer->ClickButton(eMsgBoxYes);
    pPage->ui.btnBack->click();
    QCOMPARE(Stack(eErasePrivateDataModel)->currentIndex(), int(ePageEraseStart));
    // The device is still connected, so it is scanned again as it is. The list was left scrolled
    // to its end, which the new scan has to undo by showing the row it opens.
    QVERIFY(StartScan(eErasePrivateDataModel, Profile(QString("SIGHT-%1").arg(m_nPlugs))));
    QVERIFY(WaitScanEnd(eErasePrivateDataModel));
    QTreeWidgetItem* pOpened = pPage->m_pCurrentItem;
    QVERIFY(pOpened);
    QVERIFY(inSight(pOpened));
    QVERIFY(pOpened->isSelected());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestScanResult::smallTexts_takeTheFontsTheyName()
{
    // Neither falls back to the platform's small default font.
    const QFont body = BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(CSkin::eFontBody);
    // QFontInfo tells the font really in use after matching, while QFont only tells what was asked
    // for. A menu that had fallen back to a default font would show here.
    QCOMPARE(QFontInfo(m_fixture.Window()->GetTitleMenu()->font()).pixelSize(), body.pixelSize());
    CEraseDataWid grid;
    const QFont warning = grid.findChild<QLabel*>("label")->font();
    // The form's "Segoe UI" 10 point, whatever family stands in for it.
    QCOMPARE(warning.pointSize(), 10);
    // The same request is resolved on both sides, so the comparison also holds on a machine
    // without "Segoe UI", where another family takes its place.
    QVERIFY(QFontInfo(warning).pixelSize() >= QFontInfo(QFont("Segoe UI", 10)).pixelSize());
}

void TestScanResult::kinds_eachBoxHasOneEntryAndPlacesHaveNoGaps()
{
    using View = BRScanResultView;
    // Pointers to members rather than to boxes, so the table of kinds can be checked without a
    // page. A new kind needs its box added here as well.
    const QList<CStrangeCheckbox* View::*> boxes = {&View::m_pMsgCheckBox,
                                                    &View::m_pMsgAttachmentCheckBox,
                                                    &View::m_pContactCheckBox,
                                                    &View::m_pCalendarCheckBox,
                                                    &View::m_pCallHistoryCheckBox,
                                                    &View::m_pNotesCheckBox,
                                                    &View::m_pNoteAttachmentCheckBox,
                                                    &View::m_pSafariHistoryCheckBox,
                                                    &View::m_pBookmarkCheckBox,
                                                    &View::m_pPhotoCheckBox,
                                                    &View::m_pVoiceMemoCheckBox,
                                                    &View::m_pSafariCacheCheckBox,
                                                    &View::m_pSafariCookieCheckBox,
                                                    &View::m_pWhatsAppCheckBox,
                                                    &View::m_pViberCheckBox,
                                                    &View::m_pLineCheckBox,
                                                    &View::m_pKikCheckBox,
                                                    &View::m_pKikAttachmentCheckBox,
                                                    &View::m_pWhatsAppAttachmentCheckBox,
                                                    &View::m_pWechatCheckBox,
                                                    &View::m_pWechatAttachmentCheckBox};
    const QList<const CScanResultKind*>& kinds = CScanResultKind::All();
    // Equal sizes together with exactly one entry for each box below mean that no kind uses a box
    // that is missing from the list above.
    QCOMPARE(kinds.size(), boxes.size());
    QSet<int> types;
    QSet<QString> keys;
    for (CStrangeCheckbox* View::*pBox : boxes) {
        const int nEntries = int(std::count_if(
            kinds.begin(), kinds.end(), [pBox](const CScanResultKind* k) { return k->box.pBox == pBox; }));
        QCOMPARE(nEntries, 1);
        const CScanResultKind* pKind = CScanResultKind::OfBox(pBox);
        types.insert(pKind->eType);
        keys.insert(pKind->row.pKey);
        QVERIFY(pKind->box.signal && pKind->box.clickSlot && pKind->page.open);
    }
    // A set keeps a value once, so two kinds sharing a type or a key would leave it smaller than
    // the list of boxes.
    QCOMPARE(types.size(), boxes.size());
    QCOMPARE(keys.size(), boxes.size());

    // Each screen's rows and each module's loads stand at places 0, 1, 2, ... with none twice.
    for (int nColumn : {0, 1}) {
        QList<int> rows;
        QList<int> loads;
        for (const CScanResultKind* pKind : kinds) {
            // A negative place means that the kind has no row in this column's screen; the loads
            // use the same convention further down.
            if (pKind->row.placeIn[nColumn] >= 0) {
                rows << pKind->row.placeIn[nColumn];
            }
            if (pKind->load.placeIn[nColumn] >= 0) {
                // A kind that is loaded needs the signal of its end, the step that takes the
                // records and the flag that marks it as loaded. Kinds without a load in this
                // column are not asked for them.
                QVERIFY(pKind->load.finished && pKind->load.take && pKind->count.pLoaded);
                loads << pKind->load.placeIn[nColumn];
            }
        }
        for (QList<int>* pPlaces : {&rows, &loads}) {
            // Once sorted, each place must equal its index. Places 0, 1, 3 fail at index 2 because
            // of the gap, and 0, 1, 1 fail there because of the repeat.
            std::sort(pPlaces->begin(), pPlaces->end());
            for (int i = 0; i < pPlaces->size(); ++i) {
                QCOMPARE(pPlaces->at(i), i);
            }
        }
    }
}

// Creates the full QApplication that widgets need, then runs the slots of the class in the order
// of their declaration.
QTEST_MAIN(TestScanResult)
#include "tst_scanresult.moc"
