// The erase-deleted-files and erase-private-data modules end to end through the main window on
// the simulated device: scan, choose, confirm, erase, restart, fill and a new scan.
#include <algorithm>
#include <memory>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "BRCustomNOButton.h"
#include "BREraseDeletedFilesModel.h"
#include "BRErasePrivateDataModel.h"
#include "BRMessageBox.h"
#include "BRScanResultView.h"
#include "BRTabControlWidget.h"
#include "CSimDeviceControl.h"
#include "CallBackType.h"
#include "CStrangeCheckbox.h"
#include "CommonTools.h"
#include "DemoDeviceProfile.h"
#include "DeviceRestartView.h"
#include "EraseConfirmDriver.h"
#include "ErasePageIndex.h"
#include "EraseSafeConfirm.h"
#include "FileSizeLimit.h"
#include "GlobalData.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "MessageView.h"
#include "MixedProfile.h"
#include "ModalAnswerer.h"
#include "PageRecorder.h"
#include "RunCutCheck.h"
#include "SafeLevel.h"
#include "ScanResultDetailPages.h"
#include "ScopedJobHold.h"
#include "ScreenTimeScale.h"
#include "SimDeviceFixture.h"
#include "SimJobLog.h"
#include "SkinPicture.h"
#include "TaskCallback.h"
#include "WaitUntil.h"
#include "WorkerQueueWait.h"

namespace
{

constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;

QJsonObject Conversation(const QString& strNumber, const QString& strText, bool bWithDeleted)
{
    QJsonArray messages{QJsonObject{{"date", 700000100}, {"text", strText + " kept"}}};
    if (bWithDeleted) {
        messages.append(QJsonObject{{"date", 700000200}, {"text", strText + " gone"}, {"deleted", true}});
    }
    return QJsonObject{{"recipients", strNumber}, {"messages", messages}};
}

// The mixed profile with three conversations (each with a deleted message), a deleted WeChat
// picture, 64 GiB of which 20 GiB are free, and no waits but the restore's, which is long
// enough for the restart page to show.
QJsonObject Profile(const QString& strKey, const QJsonObject& state, const QJsonArray& faults,
                    const QJsonObject& timingChanges)
{
    QJsonObject profile = MixedProfile::Json(strKey);
    profile.insert(
        "capacity",
        QJsonObject{{"totalBytes", 64 * kGiB}, {"freeBytes", 20 * kGiB}, {"systemBytes", 12 * kGiB}});
    QJsonObject timing = timingChanges;
    if (!timing.contains("restoreMs")) {
        timing.insert("restoreMs", 400);
    }
    profile = WithFlow(profile, state,
                       {"connectMs", "backupMs", "fillMs", "restartLeaveMs", "restartAwayMs",
                        "unlockAfterRestartMs", "privateEraseMs", "privateLoadMs"},
                       timing, faults);

    QJsonObject data = profile.value("data").toObject();
    data.insert("messages", QJsonArray{Conversation("111", "alpha", true), Conversation("222", "bravo", true),
                                       Conversation("333", "charlie", true)});
    QJsonArray accounts = data.value("wechat").toArray();
    QJsonObject account = accounts.first().toObject();
    QJsonArray chats = account.value("chats").toArray();
    QJsonObject chat = chats.first().toObject();
    QJsonArray messages = chat.value("messages").toArray();
    messages.append(QJsonObject{
        {"direction", 0}, {"type", 3}, {"date", 700008400}, {"media", "wc/gone.jpg"}, {"deleted", true}});
    chat.insert("messages", messages);
    chats.replace(0, chat);
    account.insert("chats", chats);
    accounts.replace(0, account);
    data.insert("wechat", accounts);
    profile.insert("data", data);
    return profile;
}

CStrangeCheckbox* BoxOf(QTreeWidget* pTree, int nRow)
{
    return qobject_cast<CStrangeCheckbox*>(pTree->itemWidget(pTree->topLevelItem(nRow), 0));
}

QStringList NumbersOf(const QList<SMS_SESSION>& sessions)
{
    QStringList numbers;
    for (const SMS_SESSION& session : sessions) {
        numbers << session.strNumbers;
    }
    numbers.sort();
    return numbers;
}

// The texts of the chats' messages, the deleted ones marked.
QStringList ChatMessages(const QJsonArray& chats)
{
    QStringList texts;
    for (const QJsonValue& chat : chats) {
        for (const QJsonValue& message : chat.toObject().value("messages").toArray()) {
            texts << message.toObject().value("text").toString() +
                         (message.toObject().value("deleted").toBool() ? " (deleted)" : "");
        }
    }
    return texts;
}

// The jobs that erase records, in order.
QStringList EraseJobs()
{
    return SimJobLog::JobOrder().filter(":Erase");
}

// Two chats of the messenger, each with a kept and a deleted message; the deleted message of
// the first is to stay ("untick" marks the chat to leave unticked).
QJsonArray TwoChats(const QString& strApp)
{
    QJsonArray chats;
    for (const QString& strWho : {QString("ann"), QString("ben")}) {
        const QString strMark = strWho == "ann" ? "untick" : "tick";
        QJsonObject kept{{"date", 700001000}, {"text", strWho + " here"}};
        QJsonObject gone{{"date", 700001100}, {"text", strWho + " " + strMark + " gone"}, {"deleted", true}};
        if (strApp == "viber") {
            kept.insert("direction", "received");
            gone.insert("direction", "sent");
        } else if (strApp == "line" || strApp == "kik") {
            kept.insert("direction", 1);
            gone.insert("direction", 1);
        }
        chats.append(QJsonObject{
            {"name", strApp + "_" + strWho}, {"displayName", strWho}, {"messages", QJsonArray{kept, gone}}});
    }
    return chats;
}

// Leaves the chat whose messages carry the mark unticked.
void UntickMarkedChat(QList<OTHER_APP>& chats)
{
    for (OTHER_APP& chat : chats) {
        for (const OTHER_APP_INFO& message : chat.vMessages) {
            if (message.strText.contains("untick")) {
                chat.bIsChecked = false;
            }
        }
    }
}

int UntickedChats(const QList<OTHER_APP>& chats)
{
    int nUnticked = 0;
    for (const OTHER_APP& chat : chats) {
        nUnticked += chat.bIsChecked ? 0 : 1;
    }
    return nUnticked;
}

// The kinds a selective stop test chooses, in the order their erase jobs run in erase private
// data, with the data kind each erases.
struct StopKind
{
    const char* pKind;
    const char* pJob;
    const char* pData;
};
const StopKind kStopKinds[] = {
    {"Message", "messages:EraseSelected", "messages"},
    {"Call History", "calls:EraseSelected", "calls"},
    {"Note", "notes:EraseSelected", "notes"},
};

// The job that erases the kind in the module: its deleted records, or the chosen ones.
QString EraseJobOf(const StopKind& kind, int nModule)
{
    QString strJob = kind.pJob;
    return nModule == eEraseDeletedDataModel ? strJob.replace("EraseSelected", "EraseDeleted") : strJob;
}

// The records as the profile holds them, without the numbers the device adds when it first reads a
// kind (a save of another kind writes those).
QJsonValue WithoutNumbers(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray()) {
            array.append(WithoutNumbers(item));
        }
        return array;
    }
    if (!value.isObject()) {
        return value;
    }
    QJsonObject object = value.toObject();
    object.remove("rid");
    for (auto it = object.begin(); it != object.end(); ++it) {
        it.value() = WithoutNumbers(it.value());
    }
    return object;
}

// The line an end page shows for the kinds, in the grid's order ("Call History" before "Message").
QString KindsLine(const QString& strHead, QStringList kinds)
{
    kinds.sort();
    return kinds.isEmpty() ? QString() : strHead + kinds.join(", ");
}

} // namespace

class TestSelectiveErase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void privateMedium_erasesTheChosenRestartsAndFillsOnce_data();
    void privateMedium_erasesTheChosenRestartsAndFillsOnce();
    void deletedLow_erasesDeletedRecordsWithoutFill();
    void high_showsTheFillFiguresOfTwoPasses();
    void failures_endOnTheFailurePage_data();
    void failures_endOnTheFailurePage();
    void kindFailures_endOnTheFailurePageNamingThem_data();
    void kindFailures_endOnTheFailurePageNamingThem();
    void stopOnErasingPage_thenASecondRunPostsItsOwnRestore();
    void stop_endsTheRunWhereItIs_data();
    void stop_endsTheRunWhereItIs();
    void deletedFiles_untickedChatsKeepTheirDeletedMessages();
    void unplug_duringARunTellsOnceThatItDidNotFinish_data();
    void unplug_duringARunTellsOnceThatItDidNotFinish();
    void restart_timeoutBoxOpensOnceAtATime_data();
    void restart_timeoutBoxOpensOnceAtATime();
    void confirm_typedWordAndFindMyIPhonePostNothing_data();
    void confirm_typedWordAndFindMyIPhonePostNothing();

private:
    IBaseDevice* Plug(const QJsonObject& state = QJsonObject(), const QJsonArray& faults = QJsonArray(),
                      const QJsonObject& timing = QJsonObject());
    QStackedWidget* Stack() const { return m_fixture.StackOf(m_nModule); }
    int CurrentPage() const { return Stack()->currentIndex(); }
    template <class T> T* On(int nPage, const char* pName) const
    {
        return Stack()->widget(nPage)->findChild<T*>(pName);
    }
    BRScanResultView* Result() const
    {
        return m_nModule == eEraseDeletedDataModel
                   ? BREraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView
                   : BRErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
    }
    EraseSafeConfirm* Confirm() const
    {
        return m_nModule == eEraseDeletedDataModel
                   ? BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm
                   : BRErasePrivateDataModel::GetInstance()->pEraseSafeConfirm;
    }
    // Opens the module, clicks Scan and waits until the result is complete.
    void Scan();
    // Leaves ticked only the category boxes of these kinds.
    void KeepOnly(const QStringList& kinds);
    void Untick(const QString& strKind);
    // Erase Now on the result; the pages shown from there on are kept.
    void OpenConfirmPage();
    QList<int> Pages() const { return m_pPages ? m_pPages->Pages() : QList<int>(); }
    EraseConfirmDriver ConfirmPage() const
    {
        return EraseConfirmDriver(Stack()->widget(ePageEraseConfirm), m_pAnswerer);
    }
    // Confirms the erase and waits for the page.
    void EraseAndWaitFor(int nPage);
    QJsonArray Saved(const char* pKind) const;

    MainWindowFixture m_fixture;
    QTemporaryDir m_scratch;
    ModalAnswerer* m_pAnswerer = nullptr;
    QString m_strProfilePath;
    int m_nModule = eErasePrivateDataModel;
    QObject* m_pWatcher = nullptr;    // holds the test's connections
    PageRecorder* m_pPages = nullptr; // from the first scan on, held by the watcher
};

void TestSelectiveErase::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // The pages take their pictures from the built skin when the window builds them.
    CommonTools::SetGSkinImagePath(VOREL_SKIN_IMAGE_DIR);
    QVERIFY(m_fixture.SetUp());
    // The restart time-out becomes 3 s, the scan's end wait 10 ms.
    ScreenTimeScale::SetForTests(0.01);
}

void TestSelectiveErase::init()
{
    m_pAnswerer = m_fixture.BeginTest(1);
    MainView::s_iSetLevel = eSafeLevelMedium;
    m_pWatcher = new QObject(this);
}

void TestSelectiveErase::cleanup()
{
    delete m_pWatcher;
    m_pWatcher = nullptr;
    m_pPages = nullptr;
    m_pAnswerer = nullptr;
    QVERIFY(m_fixture.EndTest());
}

void TestSelectiveErase::cleanupTestCase()
{
    m_fixture.TearDown();
}

IBaseDevice* TestSelectiveErase::Plug(const QJsonObject& state, const QJsonArray& faults,
                                      const QJsonObject& timing)
{
    const QString strKey = QString("SEL-%1").arg(QTest::currentTestFunction());
    m_strProfilePath = m_scratch.filePath(strKey + ".json");
    return m_fixture.PlugProfileFileAndConnect(Profile(strKey, state, faults, timing), m_strProfilePath);
}

void TestSelectiveErase::Scan()
{
    QVERIFY(m_fixture.SwitchToModule(m_nModule));
    QCOMPARE(CurrentPage(), int(ePageEraseStart));
    On<QPushButton>(ePageEraseStart, "pushButton_scan")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseScanResult));
    QVERIFY(WaitUntil([this]() { return Result()->ui.btnBack->isEnabled(); }, kFlowTimeoutMs));
    QVERIFY(Result()->ui.btnEraseNow->isEnabled());
    if (!m_pPages) {
        m_pPages = new PageRecorder(Stack(), PageRecorder::Look(), m_pWatcher);
    }
}

void TestSelectiveErase::KeepOnly(const QStringList& kinds)
{
    QTreeWidget* pTree = Result()->ui.treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        CStrangeCheckbox* pBox = BoxOf(pTree, i);
        const bool bKeep = kinds.contains(pTree->topLevelItem(i)->text(3));
        // A click on a partly checked box checks it wholly.
        for (int nClicks = 0; pBox && (pBox->checkState() == Qt::Checked) != bKeep && nClicks < 2;
             ++nClicks) {
            QTest::mouseClick(pBox, Qt::LeftButton);
        }
        QVERIFY(pBox);
        QCOMPARE(pBox->checkState(), bKeep ? Qt::Checked : Qt::Unchecked);
    }
}

void TestSelectiveErase::Untick(const QString& strKind)
{
    QTreeWidget* pTree = Result()->ui.treeWidget_Scan_Type;
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        if (pTree->topLevelItem(i)->text(3) == strKind) {
            QTest::mouseClick(BoxOf(pTree, i), Qt::LeftButton);
            QCOMPARE(BoxOf(pTree, i)->checkState(), Qt::Unchecked);
            return;
        }
    }
    QFAIL(qPrintable("no row " + strKind));
}

void TestSelectiveErase::OpenConfirmPage()
{
    Result()->ui.btnEraseNow->click();
    QCOMPARE(CurrentPage(), int(ePageEraseConfirm));
    if (m_pPages) {
        m_pPages->Clear();
    }
}

void TestSelectiveErase::EraseAndWaitFor(int nPage)
{
    ConfirmPage().Erase();
    QVERIFY(WaitForPage(Stack(), nPage));
}

QJsonArray TestSelectiveErase::Saved(const char* pKind) const
{
    QFile saved(m_strProfilePath);
    if (!saved.open(QIODevice::ReadOnly)) {
        return QJsonArray();
    }
    return QJsonDocument::fromJson(saved.readAll()).object().value("data").toObject().value(pKind).toArray();
}

void TestSelectiveErase::privateMedium_erasesTheChosenRestartsAndFillsOnce_data()
{
    QTest::addColumn<int>("reports");
    QTest::addColumn<double>("sideBySide"); // the device's scale for work done side by side
    QTest::newRow("one report per erase") << 1 << 1.0;
    QTest::newRow("three reports per erase") << 3 << 1.0;
    // Lists of a few records are read and saved in runs side by side, as long ones are.
    QTest::newRow("lists worked on side by side") << 1 << 1.0 / 128;
}

void TestSelectiveErase::privateMedium_erasesTheChosenRestartsAndFillsOnce()
{
    QFETCH(int, reports);
    QFETCH(double, sideBySide);
    CSimDeviceControl::SetSideBySideScale(sideBySide);
    const auto restoreScale = qScopeGuard([] { CSimDeviceControl::SetSideBySideScale(1); });
    m_nModule = eErasePrivateDataModel;
    QVERIFY(Plug(QJsonObject{{"eraseReports", reports}}));
    Scan();
    CGlobalData* pStore = CGlobalData::GetInstance();
    QCOMPARE(NumbersOf(pStore->m_obLSmsSession), (QStringList{"111", "222", "333"}));
    QVERIFY(pStore->m_obLNoteSession.size() > 1);
    const int nCalls = pStore->m_obLCallLogSession.size();
    const int nWhatsApp = pStore->m_obLWhatsApp.size();
    QVERIFY(nCalls > 0 && nWhatsApp > 0);

    KeepOnly({"Message", "Note"});
    // The message page leaves the third conversation out, as its row's box does.
    for (SMS_SESSION& session : pStore->m_obLSmsSession) {
        session.bIsChecked = session.strNumbers != "333";
    }
    auto* pMessages = Result()->findChild<MessageView*>();
    QVERIFY(pMessages);
    emit pMessages->checkCheckSignal(Qt::PartiallyChecked);
    QCOMPARE(Result()->m_pMsgCheckBox->checkState(), Qt::PartiallyChecked);

    OpenConfirmPage();
    EraseAndWaitFor(ePageEraseFinished);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(Pages(), (QList<int>{ePageEraseErasing, ePageEraseRestart, ePageEraseFill, ePageEraseFinished}));
    QCOMPARE(EraseJobs(), (QStringList{"messages:EraseSelected", "notes:EraseSelected"}));
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    QCOMPARE(SimJobLog::JobsCreated("fill"), 1);
    QCOMPARE(On<QLabel>(ePageEraseFinished, "label_row1")->text(),
             QString("Selected files have been erased thoroughly."));
    QVERIFY(m_fixture.TabEnabled(0));
    // The saved profile holds the device's data whole, in its order.
    const QJsonObject live = SimDeviceFixture::Snapshot(m_fixture.Device()).value("data").toObject();
    for (auto it = live.begin(); it != live.end(); ++it) {
        QVERIFY2(Saved(qPrintable(it.key())) == it.value().toArray(), qPrintable(it.key()));
    }

    // A new scan, then one after the saved profile is plugged again, shows what is left.
    for (int nPlug = 0; nPlug < 2; ++nPlug) {
        if (nPlug == 1) {
            QVERIFY(m_fixture.Unplug(m_fixture.Device()));
            QVERIFY(m_fixture.PlugFileAndConnect(m_strProfilePath));
        } else {
            On<QPushButton>(ePageEraseFinished, "pushButton_done")->click();
        }
        Scan();
        QCOMPARE(NumbersOf(pStore->m_obLSmsSession), QStringList{"333"});
        QVERIFY(pStore->m_obLNoteSession.isEmpty());
        QCOMPARE(pStore->m_obLCallLogSession.size(), nCalls);
        QCOMPARE(pStore->m_obLWhatsApp.size(), nWhatsApp);
    }
}

void TestSelectiveErase::deletedLow_erasesDeletedRecordsWithoutFill()
{
    m_nModule = eEraseDeletedDataModel;
    QVERIFY(Plug());
    const QJsonArray kikBefore = Saved("kik");
    Scan();
    // The scan shows a deleted WeChat picture, whose erase has no job in this module.
    bool bWeChatPicture = false;
    for (const WeChatAccountAttachment& group : Result()->m_obLWechatAttachPhoto) {
        bWeChatPicture = bWeChatPicture || !group.obLPhotos.isEmpty();
    }
    QVERIFY(bWeChatPicture);
    QVERIFY(!Result()->m_obLKikApp.isEmpty());
    Untick("Kik");
    OpenConfirmPage();
    ConfirmPage().ChooseLevel(eSafeLevelLow);
    EraseAndWaitFor(ePageEraseFinished);

    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    // The finished page follows the reconnect at once.
    QCOMPARE(Pages(), (QList<int>{ePageEraseErasing, ePageEraseRestart, ePageEraseFinished}));
    QCOMPARE(SimJobLog::JobsCreated("fill"), 0);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    QCOMPARE(SimJobLog::JobsCreated("wechat:EraseAttachments"), 0);
    QCOMPARE(SimJobLog::JobsCreated("kik:Erase"), 0);
    QVERIFY(SimJobLog::JobsCreated("messages:EraseDeleted") == 1);

    // The deleted records are gone, the kept ones stay; the unticked Kik chat keeps its deleted
    // message.
    const QByteArray messages = QJsonDocument(Saved("messages")).toJson();
    for (const char* pName : {"alpha", "bravo", "charlie"}) {
        QVERIFY(messages.contains(QByteArray(pName) + " kept"));
        QVERIFY2(!messages.contains(QByteArray(pName) + " gone"), pName);
    }
    const QByteArray bookmarks = QJsonDocument(Saved("bookmarks")).toJson();
    QVERIFY(bookmarks.contains("News"));
    QVERIFY(!bookmarks.contains("Gone"));
    const QByteArray notes = QJsonDocument(Saved("notes")).toJson();
    QVERIFY(notes.contains("Trip"));
    QVERIFY(!notes.contains("\"Only\""));
    QCOMPARE(ChatMessages(Saved("kik")), ChatMessages(kikBefore));
    QVERIFY(ChatMessages(kikBefore).contains("hey (deleted)"));
}

void TestSelectiveErase::high_showsTheFillFiguresOfTwoPasses()
{
    m_nModule = eErasePrivateDataModel;
    QVERIFY(Plug());
    Scan();
    KeepOnly({"Note"});
    OpenConfirmPage();
    ConfirmPage().ChooseLevel(eSafeLevelHigh);
    // With 27 bytes free the tenth of the twenty fill steps is at 37 %.
    connect(Stack(), &QStackedWidget::currentChanged, m_pWatcher, [this](int nPage) {
        if (nPage == ePageEraseRestart) {
            QVERIFY(CSimDeviceControl::SetState(m_fixture.Device(), "freeBytes=27"));
        }
    });
    QStringList shown;
    auto* pLabel = On<QLabel>(ePageEraseFill, "label");
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, m_pWatcher,
            [&shown, pLabel](int nType, int) {
                if (nType == eNotifyTaskProgress && (shown.isEmpty() || shown.last() != pLabel->text())) {
                    shown << pLabel->text();
                }
            });
    EraseAndWaitFor(ePageEraseFinished);

    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(Confirm()->m_nFillPassCount, 2);
    QCOMPARE(SimJobLog::JobsCreated("fill"), 2);
    QCOMPARE(Pages(), (QList<int>{ePageEraseErasing, ePageEraseRestart, ePageEraseFill, ePageEraseFinished}));
    QStringList figures;
    for (const char* strFigure : {"18%", "50%", "68%", "99%"}) {
        if (shown.contains(strFigure)) {
            figures << strFigure;
        }
    }
    QCOMPARE(figures, (QStringList{"18%", "50%", "68%", "99%"}));
    QVERIFY(shown.indexOf("18%") < shown.indexOf("50%"));
    QVERIFY(shown.indexOf("50%") < shown.indexOf("68%"));
    QCOMPARE(shown.last(), QString("99%"));
}

void TestSelectiveErase::failures_endOnTheFailurePage_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("fills");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("restore -35")
        << "restore" << -35 << 0 << "Data Erasing Failed"
        << "Vorel Pro could not erase your device because it's locked with a passcode. You "
           "must enter your passcode on the device before it can be erased. (Error code: "
           "-35)";
    // The fill stops halfway: the box shows the percentage reached.
    QTest::newRow("fill") << "fill" << 2 << 1 << "warning"
                          << "Sorry, Fill failed!(Error code: 45)";
}

void TestSelectiveErase::failures_endOnTheFailurePage()
{
    QFETCH(QString, job);
    QFETCH(int, code);
    QFETCH(int, fills);
    QFETCH(QString, title);
    QFETCH(QString, text);
    m_nModule = eErasePrivateDataModel;
    const QJsonArray faults{QJsonObject{{"job", job}, {"action", "fail"}, {"code", code}, {"atPercent", 50}}};
    QVERIFY(Plug(QJsonObject(), faults));
    Scan();
    KeepOnly({"Note"});
    OpenConfirmPage();
    m_pAnswerer->ClickButton(eMsgBoxYes);
    m_pAnswerer->ClickButton(eMsgBoxOk);
    ConfirmPage().TypeAndErase("delete");
    QVERIFY(WaitForPage(Stack(), ePageEraseFailed));
    // Whatever the failed job still sent has arrived.
    QVERIFY(WaitForPostedEvents());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_pAnswerer->Boxes().last().strTitle, title);
    QCOMPARE(m_pAnswerer->Boxes().last().strText, text);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
    QCOMPARE(SimJobLog::JobsCreated("fill"), fills);
    QCOMPARE(CurrentPage(), int(ePageEraseFailed));
    QVERIFY(m_fixture.TabEnabled(0));
    On<QPushButton>(ePageEraseFailed, "pushButton_home")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseStart));
}

void TestSelectiveErase::kindFailures_endOnTheFailurePageNamingThem_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("failing"); // the kind whose job fails; -1: every save fails
    for (int nModule : {int(eEraseDeletedDataModel), int(eErasePrivateDataModel)}) {
        const char* pModule = nModule == eEraseDeletedDataModel ? "deleted files" : "private data";
        QTest::addRow("%s, every save fails", pModule) << nModule << -1;
        QTest::addRow("%s, the second kind fails", pModule) << nModule << 1;
    }
}

void TestSelectiveErase::kindFailures_endOnTheFailurePageNamingThem()
{
    QFETCH(int, module);
    QFETCH(int, failing);
    m_nModule = module;
    QJsonArray faults;
    if (failing >= 0) {
        faults.append(QJsonObject{
            {"job", EraseJobOf(kStopKinds[failing], module)}, {"action", "fail"}, {"atPercent", 100}});
    }
    QVERIFY(Plug(QJsonObject(), faults));
    QStringList kinds;
    QList<QJsonArray> before;
    for (const StopKind& kind : kStopKinds) {
        kinds << kind.pKind;
        before << WithoutNumbers(Saved(kind.pData)).toArray();
    }
    Scan();
    KeepOnly(kinds);
    OpenConfirmPage();
    CSimDeviceControl::ClearJobLog();
    {
        // The device's folder is full: each erase is asked for, changes nothing and ends failed.
        std::unique_ptr<FileSizeLimit> pNoRoom(failing < 0 ? new FileSizeLimit : nullptr);
        EraseAndWaitFor(ePageEraseFailed);
    }
    QTest::qWait(200);

    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(CurrentPage(), int(ePageEraseFailed));
    QCOMPARE(Pages(), (QList<int>{ePageEraseErasing, ePageEraseFailed}));
    QVERIFY(m_fixture.TabEnabled(0));
    // Every kind's job ran; nothing of a success followed.
    QStringList jobs;
    for (const StopKind& kind : kStopKinds) {
        jobs << EraseJobOf(kind, module);
    }
    QCOMPARE(EraseJobs(), jobs);
    QCOMPARE(SimJobLog::JobsCreated("restore"), 0);
    QCOMPARE(SimJobLog::JobsCreated("fill"), 0);
    if (failing < 0) {
        // The saves failed after the jobs had been told to go on.
        QVERIFY(SimJobLog::AnswersTo(jobs.first(), eNotifyTaskProgress).contains(eStateContinue));
        QCOMPARE(SimJobLog::AnswersTo(jobs.first(), eNotifyTaskStopped).size(), 1);
    }

    // The page names exactly the kinds the profile still holds, and the others as erased.
    QStringList erased;
    QStringList notErased;
    for (int i = 0; i < before.size(); ++i) {
        const bool bErased = WithoutNumbers(Saved(kStopKinds[i].pData)) != before.at(i);
        QCOMPARE(bErased, failing >= 0 && i != failing);
        (bErased ? erased : notErased) << kStopKinds[i].pKind;
    }
    QCOMPARE(On<QLabel>(ePageEraseFailed, "label_title")->text(), QString("Operation error"));
    QVERIFY(!On<QLabel>(ePageEraseFailed, "label_3")->isHidden());
    QCOMPARE(On<QLabel>(ePageEraseFailed, "label_5")->text().trimmed(), KindsLine(QString(), notErased));
    QCOMPARE(On<QLabel>(ePageEraseFailed, "label_erased")->isHidden(), erased.isEmpty());
    QCOMPARE(On<QLabel>(ePageEraseFailed, "label_erased")->text().trimmed(), KindsLine("Erased: ", erased));
    QVERIFY(!On<QLabel>(ePageEraseFailed, "label_warnning3")->isHidden());
    QVERIFY(ShowsSkinPicture(On<QLabel>(ePageEraseFailed, "label_image1"), "data_deletion_failed.png"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(ePageEraseFailed, "label_image2"), "data_erasure_failed.png"));
    On<QPushButton>(ePageEraseFailed, "pushButton_home")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseStart));
}

void TestSelectiveErase::stopOnErasingPage_thenASecondRunPostsItsOwnRestore()
{
    m_nModule = eErasePrivateDataModel;
    QVERIFY(Plug(QJsonObject(), QJsonArray(), QJsonObject{{"privateEraseMs", 600}}));
    Scan();
    KeepOnly({"Note"});
    OpenConfirmPage();
    // The erase has started and waits there until the Stop is answered: while the question is
    // open it cannot end, so the run cannot post its restore before the Stop.
    ScopedJobHold hold("notes:EraseSelected");
    EraseAndWaitFor(ePageEraseErasing);
    QVERIFY(
        WaitUntil([]() { return SimJobLog::JobsStarted().contains("notes:EraseSelected"); }, kFlowTimeoutMs));
    m_pAnswerer->ClickButton(eMsgBoxYes);
    On<QPushButton>(ePageEraseErasing, "pushButton_2")->click();
    hold.Release();
    QCOMPARE(m_pAnswerer->Boxes().last().strText,
             QString("It may damage your data or device if you stop. Are you sure you want to stop now?"));
    QCOMPARE(CurrentPage(), int(ePageEraseStopped));
    QVERIFY(m_fixture.TabEnabled(0));
    // Whatever the stopped erase still reports, that run posts no restore: its last answer is the
    // stop, and what it sent before has arrived.
    QVERIFY(WaitUntil(
        []() {
            const std::vector<int> answers = SimDeviceFixture::AnswersOf("notes:EraseSelected");
            return std::find(answers.begin(), answers.end(), int(eStateStop)) != answers.end();
        },
        kFlowTimeoutMs));
    QVERIFY(WaitForPostedEvents());
    QCOMPARE(SimJobLog::JobsCreated("restore"), 0);
    QCOMPARE(CurrentPage(), int(ePageEraseStopped));
    On<QPushButton>(ePageEraseStopped, "pushButton")->click();
    QCOMPARE(CurrentPage(), int(ePageEraseStart));

    // A second run with another selection reaches the restart page and posts its own restore.
    CSimDeviceControl::ClearJobLog();
    Scan();
    KeepOnly({"Message"});
    OpenConfirmPage();
    ConfirmPage().ChooseLevel(eSafeLevelLow);
    EraseAndWaitFor(ePageEraseFinished);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(Pages(), (QList<int>{ePageEraseErasing, ePageEraseRestart, ePageEraseFinished}));
    QCOMPARE(EraseJobs(), QStringList{"messages:EraseSelected"});
    QCOMPARE(SimJobLog::JobsCreated("restore"), 1);
}

void TestSelectiveErase::stop_endsTheRunWhereItIs_data()
{
    QTest::addColumn<QString>("stage"); // "erase", "restore", "restore ended" or "fill"
    QTest::addColumn<int>("running");   // erase: the kind whose job runs at the Stop
    for (int i = 0; i < 3; ++i) {
        QTest::addRow("during %s", kStopKinds[i].pJob) << "erase" << i;
    }
    QTest::newRow("during the restore") << "restore" << 3;
    QTest::newRow("answered as the restore ends") << "restore ended" << 3;
    QTest::newRow("during the fill") << "fill" << 3;
}

void TestSelectiveErase::stop_endsTheRunWhereItIs()
{
    QFETCH(QString, stage);
    QFETCH(int, running);
    m_nModule = eErasePrivateDataModel;
    // Each erase waits long enough for the Stop to reach it; the restore runs 1 s, and the device
    // leaves a while after it has ended.
    QVERIFY(Plug(
        QJsonObject(), QJsonArray(),
        QJsonObject{
            {"privateEraseMs", 800}, {"restoreMs", 1000}, {"restartLeaveMs", 600}, {"restartAwayMs", 200}}));
    Scan();
    QStringList kinds;
    QList<QJsonArray> before;
    for (const StopKind& kind : kStopKinds) {
        kinds << kind.pKind;
        before << Saved(kind.pData);
        QVERIFY(!before.last().isEmpty());
    }
    KeepOnly(kinds);
    OpenConfirmPage();
    CSimDeviceControl::ClearJobLog();
    // The running job waits at its start until the Stop is answered, so the Stop comes before its
    // first step however slowly the threads run; the restore that ends first is not held.
    const QString strRunning = stage == "erase"  ? kStopKinds[running].pJob
                               : stage == "fill" ? "fill"
                                                 : "restore";
    ScopedJobHold hold(stage == "restore ended" ? QString() : strRunning);
    EraseAndWaitFor(ePageEraseErasing);

    // The question is answered at the stage of the row, whatever the run did while it was open.
    m_pAnswerer->Run([&](QWidget* pBox) {
        QVERIFY(WaitUntil([&]() { return SimJobLog::JobsStarted().contains(strRunning); }, kFlowTimeoutMs));
        if (stage == "restore ended") {
            QVERIFY(WaitUntil([]() { return MainView::m_bIsRestarting; }, kFlowTimeoutMs));
        }
        // The fill's question has OK and Cancel.
        ModalAnswerer::Click(pBox, stage == "fill" ? eMsgBoxOk : eMsgBoxYes);
    });
    const int nStopPage = stage == "erase"  ? ePageEraseErasing
                          : stage == "fill" ? ePageEraseFill
                                            : ePageEraseRestart;
    if (nStopPage != ePageEraseErasing) {
        QVERIFY(WaitForPage(Stack(), nStopPage));
    }
    const int nConnects = SimJobLog::JobsNamed("connect");
    On<QPushButton>(nStopPage, "pushButton_2")->click();
    hold.Release();
    QCOMPARE(
        m_pAnswerer->Boxes().last().strText,
        stage == "fill"
            ? QString("It may damage your data or device if you stop the unrecoverable erasing "
                      "process. Are you sure you want to stop now?")
            : QString("It may damage your data or device if you stop. Are you sure you want to stop now?"));
    QCOMPARE(CurrentPage(), int(ePageEraseStopped));
    QVERIFY(m_fixture.TabEnabled(0));

    if (stage == "restore ended") {
        // The device restarts and comes back; the run does not go on.
        QVERIFY(WaitUntil([&]() { return SimJobLog::JobsNamed("connect") > nConnects; }, kFlowTimeoutMs));
        QVERIFY(WaitUntil([]() { return !MainView::m_bRestartOfStoppedRun; }, kFlowTimeoutMs));
    } else {
        // The running job asks before its next step and is told to stop.
        const std::string strJob = strRunning.toStdString();
        QVERIFY(WaitUntil(
            [&strJob]() {
                const std::vector<int> answers = SimDeviceFixture::AnswersOf(strJob);
                return std::find(answers.begin(), answers.end(), int(eStateStop)) != answers.end();
            },
            kFlowTimeoutMs));
    }
    // What the jobs sent has arrived, and the worker has passed every job the run had queued.
    QVERIFY(WaitForPostedEvents());
    QVERIFY(WaitForTheWorkerToPassItsQueue());
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), m_nModule);
    QCOMPARE(CurrentPage(), int(ePageEraseStopped));
    QVERIFY(m_fixture.TabEnabled(0));

    // Exactly the kinds whose jobs ended before the Stop are erased; the running job stopped
    // before it changed anything, and no later job ran.
    QStringList started;
    for (int i = 0; i < 3; ++i) {
        const bool bErased = i < running;
        QCOMPARE(Saved(kStopKinds[i].pData).size() < before.at(i).size(), bErased);
        if (i <= running) {
            started << kStopKinds[i].pJob;
        }
    }
    QCOMPARE(SimJobLog::JobsStarted().filter(":Erase"), started);
    QCOMPARE(SimJobLog::JobsStarted().count("restore"), stage == "erase" ? 0 : 1);
    // The stopped page names the kinds as the profile holds them: erased, and not erased.
    QStringList erased;
    QStringList notErased;
    for (int i = 0; i < 3; ++i) {
        (Saved(kStopKinds[i].pData).size() < before.at(i).size() ? erased : notErased) << kStopKinds[i].pKind;
    }
    QCOMPARE(On<QLabel>(ePageEraseStopped, "label_erased")->isHidden(), erased.isEmpty());
    QCOMPARE(On<QLabel>(ePageEraseStopped, "label_erased")->text(), KindsLine("Erased: ", erased));
    QCOMPARE(On<QLabel>(ePageEraseStopped, "label_not_erased")->isHidden(), notErased.isEmpty());
    QCOMPARE(On<QLabel>(ePageEraseStopped, "label_not_erased")->text(), KindsLine("Not erased: ", notErased));
    QVERIFY(ShowsSkinPicture(On<QLabel>(ePageEraseStopped, "label_4"),
                             notErased.isEmpty() ? "data_deletion_success.png" : "data_deletion_failed.png"));
    QVERIFY(ShowsSkinPicture(On<QLabel>(ePageEraseStopped, "label_3"), "data_erasure_failed.png"));
    if (stage == "restore") {
        // The restore was told to stop before it restarted the device.
        QVERIFY(SimJobLog::AnswersTo("restore", eNotifyRestoreProgress).contains(eStateStop));
        QVERIFY(SimJobLog::AnswersTo("restore", eNotifyRestoreSuccess).isEmpty());
    }
    QCOMPARE(SimJobLog::JobsCreated("fill"), stage == "fill" ? 1 : 0);
}

void TestSelectiveErase::deletedFiles_untickedChatsKeepTheirDeletedMessages()
{
    m_nModule = eEraseDeletedDataModel;
    const QStringList apps{"whatsapp", "viber", "line", "kik"};
    const QString strKey = QString("SEL-%1").arg(QTest::currentTestFunction());
    QJsonObject profile = Profile(strKey, QJsonObject(), QJsonArray(), QJsonObject());
    QJsonObject data = profile.value("data").toObject();
    for (const QString& strApp : apps) {
        data.insert(strApp, TwoChats(strApp));
    }
    profile.insert("data", data);
    m_strProfilePath = m_scratch.filePath(strKey + ".json");
    QVERIFY(m_fixture.PlugProfileFileAndConnect(profile, m_strProfilePath));
    Scan();

    // One chat of each messenger is left unticked, as its detail page leaves it.
    CGlobalData* pStore = CGlobalData::GetInstance();
    QList<QList<OTHER_APP>*> lists{&pStore->m_obLWhatsApp, &Result()->m_obLViberApp, &Result()->m_obLLineApp,
                                   &Result()->m_obLKikApp};
    for (QList<OTHER_APP>* pChats : lists) {
        QCOMPARE(pChats->size(), 2);
        UntickMarkedChat(*pChats);
        QCOMPARE(UntickedChats(*pChats), 1);
    }
    KeepOnly({"WhatsApp", "Viber", "LINE", "Kik"});
    OpenConfirmPage();
    ConfirmPage().ChooseLevel(eSafeLevelLow);
    EraseAndWaitFor(ePageEraseFinished);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);

    for (const QString& strApp : apps) {
        QCOMPARE(SimJobLog::JobsNamed(strApp + ":EraseSelectedDeleted"), 1);
        QCOMPARE(ChatMessages(Saved(strApp.toLatin1().constData())),
                 (QStringList{"ann here", "ann untick gone (deleted)", "ben here"}));
    }
}

void TestSelectiveErase::restart_timeoutBoxOpensOnceAtATime_data()
{
    QTest::addColumn<int>("module");
    QTest::newRow("erase deleted files") << int(eEraseDeletedDataModel);
    QTest::newRow("erase private data") << int(eErasePrivateDataModel);
}

void TestSelectiveErase::restart_timeoutBoxOpensOnceAtATime()
{
    QFETCH(int, module);
    m_nModule = module;
    // The device stays away past the restart time-out (3 s here), not past a second one.
    QVERIFY(Plug(QJsonObject(), QJsonArray(), QJsonObject{{"restartAwayMs", 4500}}));
    Scan();
    KeepOnly({"Note"});
    OpenConfirmPage();
    ConfirmPage().ChooseLevel(eSafeLevelLow);
    DeviceRestartView* pRestart = module == eEraseDeletedDataModel
                                      ? BREraseDeletedFilesModel::GetInstance()->pRestartView
                                      : BRErasePrivateDataModel::GetInstance()->pRestartView;
    // A time-out while the box is open opens no second one.
    const int nBefore = m_pAnswerer->Boxes().size();
    m_pAnswerer->ClickButton(eMsgBoxYes);
    int nBoxesWhileOpen = -1;
    m_pAnswerer->Run([&](QWidget* pBox) {
        pRestart->SlotTimeoutDone();
        nBoxesWhileOpen = m_pAnswerer->Boxes().size();
        ModalAnswerer::Click(pBox, eMsgBoxOk);
    });
    ConfirmPage().TypeAndErase("delete");
    QVERIFY(WaitForPage(Stack(), ePageEraseFinished));
    QCOMPARE(Pages(), (QList<int>{ePageEraseErasing, ePageEraseRestart, ePageEraseFinished}));
    // The estimate's question, then one time-out box.
    QCOMPARE(nBoxesWhileOpen, nBefore + 2);
    QCOMPARE(m_pAnswerer->Boxes().size(), nBefore + 2);
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QCOMPARE(m_pAnswerer->Boxes().last().strTitle, QString("Warning"));
    QCOMPARE(
        m_pAnswerer->Boxes().last().strText,
        QString("Connection timeout! Please disconnect your device and reconnect it. Then unlock your device "
                "and click \"OK\" to continue. "));
    QVERIFY(!pRestart->findChild<QTimer*>("restartTimer")->isActive());
}

void TestSelectiveErase::confirm_typedWordAndFindMyIPhonePostNothing_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("findMy");
    QTest::addColumn<QString>("shown"); // the box's title, or its text
    const QString strAttention = "Attention";
    QTest::newRow("blank inside") << "de lete" << int(eSafeLevelMedium) << false << strAttention;
    QTest::newRow("one letter more") << "deletee" << int(eSafeLevelMedium) << false << strAttention;
    QTest::newRow("nothing typed") << "" << int(eSafeLevelMedium) << false << strAttention;
    const QString strEstimate =
        "It will need about %1 minutes to erase data. If you stop when erasing, it may "
        "damage your device.  Are you sure to continue?";
    QTest::newRow("accepted, high") << " DeLeTe " << int(eSafeLevelHigh) << false << strEstimate.arg(90);
    QTest::newRow("accepted, medium") << " DeLeTe " << int(eSafeLevelMedium) << false << strEstimate.arg(68);
    QTest::newRow("accepted, low") << " DeLeTe " << int(eSafeLevelLow) << false << strEstimate.arg(46);
    QTest::newRow("find my iphone on") << "delete" << int(eSafeLevelMedium) << true << "EraseTipDialog";
}

void TestSelectiveErase::confirm_typedWordAndFindMyIPhonePostNothing()
{
    QFETCH(QString, word);
    QFETCH(int, level);
    QFETCH(bool, findMy);
    QFETCH(QString, shown);
    m_nModule = eErasePrivateDataModel;
    QVERIFY(Plug());
    Scan();
    OpenConfirmPage();
    ConfirmPage().ChooseLevel(level);
    if (findMy) {
        QVERIFY(CSimDeviceControl::SetState(m_fixture.Device(), "findMyOn=true"));
        m_pAnswerer->Run([](QWidget* pDialog) { ModalAnswerer::ForceClose(pDialog); });
    } else {
        m_pAnswerer->ClickButton(shown == "Attention" ? eMsgBoxOk : eMsgBoxNo);
    }
    const QStringList jobsBefore = SimJobLog::JobOrder();
    const int nBoxes = m_pAnswerer->Boxes().size();
    ConfirmPage().TypeAndErase(word);
    QCOMPARE(m_pAnswerer->Boxes().size(), nBoxes + 1);
    const ModalAnswerer::Box box = m_pAnswerer->Boxes().last();
    if (findMy) {
        QCOMPARE(box.strClass, shown);
    } else if (shown == "Attention") {
        QCOMPARE(box.strTitle, shown);
        QCOMPARE(box.strText, QString("Sorry, the input is not correct. Please type \"delete\" again."));
    } else {
        QCOMPARE(box.strText, shown);
        QVERIFY(box.strTitle != "Attention");
    }
    QVERIFY(WaitForPostedEvents());
    QCOMPARE(SimJobLog::JobOrder(), jobsBefore);
    QCOMPARE(CurrentPage(), int(ePageEraseConfirm));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
}

void TestSelectiveErase::unplug_duringARunTellsOnceThatItDidNotFinish_data()
{
    QTest::addColumn<QString>("job");
    QTest::addColumn<int>("atPercent");
    QTest::addColumn<int>("erased"); // kinds of kStopKinds whose erase ended before the unplug
    QTest::newRow("analysis") << "backup" << 50 << 0;
    QTest::newRow("erase of the second kind") << kStopKinds[1].pJob << 100 << 1;
    QTest::newRow("restore") << "restore" << 50 << 3;
    QTest::newRow("fill") << "fill" << 50 << 3;
}

void TestSelectiveErase::unplug_duringARunTellsOnceThatItDidNotFinish()
{
    QFETCH(QString, job);
    QFETCH(int, atPercent);
    QFETCH(int, erased);
    m_nModule = eErasePrivateDataModel;
    const QJsonArray faults{QJsonObject{{"job", job}, {"action", "unplug"}, {"atPercent", atPercent}}};
    QVERIFY(Plug(QJsonObject(), faults));
    QList<QJsonArray> before;
    QStringList kinds;
    for (const StopKind& kind : kStopKinds) {
        before << Saved(kind.pData);
        QVERIFY2(!before.last().isEmpty(), kind.pData);
        kinds << kind.pKind;
    }
    PageRecorder pages(Stack());
    if (job == "backup") {
        QVERIFY(m_fixture.SwitchToModule(m_nModule));
        m_pAnswerer->ClickButton(eMsgBoxOk);
        On<QPushButton>(ePageEraseStart, "pushButton_scan")->click();
    } else {
        Scan();
        KeepOnly(kinds);
        OpenConfirmPage();
        m_pAnswerer->ClickButton(eMsgBoxYes);
        m_pAnswerer->ClickButton(eMsgBoxOk);
        ConfirmPage().TypeAndErase("delete");
    }
    QVERIFY(WaitForTheCutRunToEnd(m_fixture, *m_pAnswerer));

    // One box, and it is the one about the unplug: no failure of another cause, no success.
    const QString strNotOnce = ToldOnceOfTheCut(*m_pAnswerer);
    QVERIFY2(strNotOnce.isEmpty(), qPrintable(strNotOnce));
    QCOMPARE(m_pAnswerer->UnexpectedBoxes(), 0);
    QVERIFY(!pages.Saw(ePageEraseFinished));
    QVERIFY(!pages.Saw(ePageEraseFailed));
    QCOMPARE(m_fixture.Window()->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QVERIFY(!m_fixture.TabEnabled(eEraseAllDataModel));
    // The unplugged job is the last one the run started.
    const QStringList started = SimJobLog::JobsStarted();
    QVERIFY2(started.contains(job), qPrintable(started.join(' ')));
    QVERIFY2(started.mid(started.lastIndexOf(job) + 1).isEmpty(), qPrintable(started.join(" ")));
    // A kind's records are gone exactly when its erase ended before the unplug.
    for (int i = 0; i < before.size(); ++i) {
        QVERIFY2((Saved(kStopKinds[i].pData).size() < before.at(i).size()) == (i < erased),
                 kStopKinds[i].pData);
    }
    QCOMPARE(SimJobLog::JobsCreated("fill"), job == "fill" ? 1 : 0);
}

QTEST_MAIN(TestSelectiveErase)
#include "tst_selectiveerase.moc"
