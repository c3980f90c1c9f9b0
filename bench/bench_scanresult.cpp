// The erase-private-data module through the main window on a generated device (BenchDevice), at
// each size given: the plug-in to the connected window, the scan from its button to the filled
// category tree, the opening of the photo, message and message-attachment pages, a selective
// erase of 50 000 messages to its finished page and the unplug, each with its time and the
// longest stall of the GUI thread (the scan also in its parts: the backup, the loaders, the
// tree's intake after the last loader); resident memory before the plug and after the unplug, and
// after repeated plug, scan and unplug cycles. Against anchors measured in the same run: a plain
// JSON parse of the profile and the plug-in with every loader through the engine alone (the
// loader benchmark's children).
//   bench_scanresult [scale...]          (1: the device of 100 000 messages, 10: of a million;
//                                         both by default)
//   bench_scanresult --window <profile> <scratch>   (child: one pass through the window)
//   bench_scanresult --cycles <profile> <n>        (child: n plug, scan, unplug cycles)

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "BRErasePrivateDataModel.h"
#include "BRScanResultView.h"
#include "CBackgroundWork.h"
#include "CDetailTablePage.h"
#include "CImageShowWid.h"
#include "CScanResultKind.h"
#include "CSimDeviceControl.h"
#include "CStrangeCheckbox.h"
#include "CTurnDeleter.h"
#include "CallBackType.h"
#include "EraseConfirmDriver.h"
#include "ErasePageIndex.h"
#include "GlobalData.h"
#include "ImageListGraphicsView.h"
#include "MainView.h"
#include "MainWindowFixture.h"
#include "MessageView.h"
#include "ModalAnswerer.h"
#include "ModelIndex.h"
#include "SafeLevel.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"

#include "BenchDevice.h"
#include "BenchSupport.h"
#include "StallMeter.h"

namespace
{
constexpr int kRounds = 3; // window passes per size; each figure is their median
constexpr int kCycles = 8; // plug, scan, unplug cycles of the memory check
constexpr int kErasedMessages = 50000;
constexpr int kStepTimeoutMs = 900000;
// After a step the window runs this long with nothing to do, so work it left in slices counts.
constexpr int kSettleMs = 300;

const char* const kPages[] = {"Photo & Video", "Message", "SMS Attachment"};
// The loaders that take most of the scan, by the names the loader benchmark gives them.
const std::pair<DataType, const char*> kLargeLoads[] = {
    {eDataMessage, "messages"}, {eDataPhotoVideo, "photos"}, {eDataCallHistory, "calls"}};

void Figure(const QString& key, double value)
{
    BenchSupport::Print(QStringLiteral("%1 %2").arg(key).arg(value, 0, 'g', 10));
}

// Runs events until the condition holds, looking every 5 ms from the loop itself: a sleeping
// wait would add its sleeps to the stall. False on time-out.
bool WaitFor(const std::function<bool()>& condition, int nTimeoutMs = kStepTimeoutMs)
{
    if (condition()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    QTimer::singleShot(nTimeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return condition();
}

// Whether a page still builds in slices: tiles of the photo grids, rows of the tables.
bool PagesBusy(QWidget* root)
{
    for (ImageListGraphicsView* grid : root->findChildren<ImageListGraphicsView*>()) {
        if (grid->loadPending()) {
            return true;
        }
    }
    for (CDetailTablePage* table : root->findChildren<CDetailTablePage*>()) {
        if (table->FirstLoadPending()) {
            return true;
        }
    }
    return CTurnDeleter::IsBusy();
}

// Runs events for kSettleMs after the page's slices are done.
void Settle(QWidget* root)
{
    WaitFor([root] { return !PagesBusy(root); });
    QElapsedTimer quiet;
    quiet.start();
    WaitFor([&] { return quiet.elapsed() >= kSettleMs; });
}

// What the process holds once the library has freed a departed device's records and the pool
// has freed what was handed to it, as the program itself leaves it.
double SettledResidentKiB()
{
    CSimDeviceControl::WaitForHotPlugIdle(kStepTimeoutMs);
    CBackgroundWork::WaitForAll();
    return double(BenchSupport::ResidentKiB());
}

// The same once the allocator has given back all it can.
double TrimmedResidentKiB()
{
    SettledResidentKiB();
    malloc_trim(0);
    return double(BenchSupport::ResidentKiB());
}

// One step of the pass: its seconds to the state it waits for and the longest stall from its
// start to the end of the settling after it.
struct Step
{
    double dSeconds = -1;
    double dStallMs = -1;
};

Step Measure(const std::function<void()>& start, const std::function<bool()>& done, QWidget* root)
{
    Step step;
    StallMeter stall;
    stall.Start();
    QElapsedTimer clock;
    bool bDone = false;
    // Started from the event loop, as a user's click is, so the meter sees the whole of it.
    QTimer::singleShot(0, [&] {
        clock.start();
        start();
    });
    bDone = WaitFor([&] { return clock.isValid() && done(); });
    step.dSeconds = bDone ? clock.nsecsElapsed() / 1e9 : -1;
    Settle(root);
    stall.Stop();
    step.dStallMs = stall.LongestMs();
    return step;
}

qint64 NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Report(const QString& name, const Step& step)
{
    Figure(name + "_s", step.dSeconds);
    Figure(name + "_stall_ms", step.dStallMs);
}

// The window and its module pages, for the steps below.
class CPass
{
public:
    explicit CPass(MainWindowFixture& fixture) : m_fixture(fixture) {}

    BRScanResultView* Result() const
    {
        return BRErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
    }
    QStackedWidget* Stack() const { return m_fixture.StackOf(eErasePrivateDataModel); }
    bool Connected() const { return m_fixture.Window()->GetCurrentModelIndex() == eOneKeyClearModel; }
    bool OnConnectionPage() const
    {
        return m_fixture.Window()->GetCurrentModelIndex() == eDeviceConnectModel &&
               m_fixture.StackOf(eDeviceConnectModel)->currentIndex() == 0;
    }

    // Plugged from a thread of its own, as the library's folder watching plugs a device.
    Step Plug(const QString& strPath)
    {
        std::thread plugging;
        const Step step = Measure(
            [&] {
                plugging = std::thread([this, strPath] {
                    m_pDevice = CSimDeviceControl::PlugFile(strPath.toStdString());
                    m_bPlugged = true;
                });
            },
            [this] { return m_bPlugged && m_pDevice && Connected(); }, m_fixture.Window());
        plugging.join();
        return step;
    }

    Step Scan()
    {
        const Step step = Measure(
            [this] {
                m_nScanStartNs = NowNs();
                m_fixture.SwitchToModule(eErasePrivateDataModel);
                Stack()->widget(ePageEraseStart)->findChild<QPushButton*>("pushButton_scan")->click();
            },
            [this] { return Result()->ui.btnBack->isEnabled(); }, m_fixture.Window());
        return step;
    }

    Step Open(const QString& strKey)
    {
        QTreeWidget* tree = Result()->ui.treeWidget_Scan_Type;
        QTreeWidgetItem* row = Row(strKey);
        if (!row) {
            return Step();
        }
        // The page is painted in the click's turn, as the window paints it: its shown widgets.
        // A grab would also lay out every hidden widget of every page, which no paint does.
        return Measure(
            [&] {
                emit tree->itemClicked(row, 0);
                Result()->repaint();
            },
            [] { return true; }, Result());
    }

    // Keeps only the messages and chooses the first conversations of n messages in all.
    Step EraseMessages(int nMessages, ModalAnswerer* pAnswerer)
    {
        KeepOnlyMessages();
        int nChosen = 0;
        for (SMS_SESSION& session : CGlobalData::GetInstance()->m_obLSmsSession) {
            session.bIsChecked = nChosen < nMessages;
            if (session.bIsChecked) {
                nChosen += session.obLMessages.size();
            }
        }
        m_nErased = nChosen;
        if (auto* pMessages = Result()->findChild<MessageView*>()) {
            emit pMessages->checkCheckSignal(Qt::PartiallyChecked);
        }
        return Measure(
            [this, pAnswerer] {
                Result()->ui.btnEraseNow->click();
                EraseConfirmDriver(Stack()->widget(ePageEraseConfirm), pAnswerer).Erase();
            },
            [this] { return Stack()->currentIndex() == ePageEraseFinished; }, m_fixture.Window());
    }

    // Unplugged from a thread of its own too, as the library notices a profile that went.
    Step Unplug()
    {
        std::thread unplugging;
        const Step step =
            Measure([&] { unplugging = std::thread([this] { CSimDeviceControl::Unplug(m_pDevice); }); },
                    [this] { return OnConnectionPage(); }, m_fixture.Window());
        unplugging.join();
        return step;
    }

    int Erased() const { return m_nErased; }
    qint64 ScanStartNs() const { return m_nScanStartNs; }
    // The records the page says it detected.
    int TreeCount() const { return Result()->ui.label_SizeCount->text().toInt(); }

private:
    QTreeWidgetItem* Row(const QString& strKey) const
    {
        QTreeWidget* tree = Result()->ui.treeWidget_Scan_Type;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(3) == strKey) {
                return tree->topLevelItem(i);
            }
        }
        return nullptr;
    }

    void KeepOnlyMessages() const
    {
        QTreeWidget* tree = Result()->ui.treeWidget_Scan_Type;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            auto* pBox = qobject_cast<CStrangeCheckbox*>(tree->itemWidget(tree->topLevelItem(i), 0));
            const bool bKeep = tree->topLevelItem(i)->text(3) == "Message";
            for (int nClicks = 0; pBox && (pBox->checkState() == Qt::Checked) != bKeep && nClicks < 2;
                 ++nClicks) {
                QTest::mouseClick(pBox, Qt::LeftButton);
            }
        }
    }

    MainWindowFixture& m_fixture;
    IBaseDevice* m_pDevice = nullptr;
    std::atomic<bool> m_bPlugged{false};
    int m_nErased = 0;
    qint64 m_nScanStartNs = 0;
};

// The pages' warnings about the bench's missing picture files would bury the figures.
void QuietPictures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && !message.contains("null pixmap")) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

bool StartWindow(MainWindowFixture& fixture)
{
    qInstallMessageHandler(QuietPictures);
    if (!fixture.SetUp()) {
        qWarning("set-up failed");
        return false;
    }
    // The end-of-scan wait is a fixed second; it is left out so the figures show the work.
    ScreenTimeScale::SetForTests(0);
    MainView::s_iSetLevel = eSafeLevelLow;
    return true;
}

int WindowChild(int argc, char** argv, const QString& strProfile, const QString& strScratch)
{
    QApplication app(argc, argv);
    MainWindowFixture fixture;
    if (!StartWindow(fixture)) {
        return 1;
    }
    ModalAnswerer* pAnswerer = fixture.BeginTest(0);
    // The erase saves the device to its file: a copy of its own.
    const QString strDevice = strScratch + "/device.json";
    QFile::remove(strDevice);
    if (!QFile::copy(strProfile, strDevice)) {
        return 1;
    }
    // The window as a user sees it before the plug: shown, painted, its pages polished.
    Settle(fixture.Window());
    const double dBefore = TrimmedResidentKiB();
    const double dAnonymousBefore = double(BenchSupport::AnonymousKiB());
    const double dMainHeapBefore = double(BenchSupport::MainHeapKiB());
    CPass pass(fixture);
    // The moment the last loader ends, taken on its own thread as it signals: the latest end of
    // all the module's loaders, whichever of them that is.
    std::atomic<qint64> lastLoadEndNs{0};
    qint64 lastLoadToTreeNs = -1;
    // Each kind's end in the order they came, to tell the large loaders' times apart.
    std::mutex endsMutex;
    std::vector<std::pair<DataType, qint64>> loadEnds;
    QObject listening;
    for (const CScanResultKind* pKind : CScanResultKind::LoadsOf(eErasePrivateDataModel)) {
        QObject::connect(
            CTaskCallback::GetInstance(), pKind->load.finished, &listening,
            [&, pKind] {
                const qint64 nEnd = NowNs();
                qint64 nLatest = lastLoadEndNs;
                while (nEnd > nLatest && !lastLoadEndNs.compare_exchange_weak(nLatest, nEnd)) {
                }
                std::lock_guard<std::mutex> lock(endsMutex);
                loadEnds.emplace_back(pKind->eType, nEnd);
            },
            Qt::DirectConnection);
    }
    // The page says the scan is over once it has taken every kind into the tree.
    QObject::connect(pass.Result(), &BRScanResultView::SignalScanOver, &listening,
                     [&] { lastLoadToTreeNs = NowNs() - lastLoadEndNs; });
    // The backup's end, taken on its thread too: the loaders are posted once it has arrived.
    std::atomic<qint64> backupEndNs{0};
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, &listening,
        [&](int nType, int) {
            if (nType == eNotifyBackupSuccess) {
                backupEndNs = NowNs();
            }
        },
        Qt::DirectConnection);

    const Step plug = pass.Plug(strDevice);
    if (plug.dSeconds < 0) {
        qWarning("the device did not connect");
        return 1;
    }
    Report("plug", plug);
    const Step scan = pass.Scan();
    if (scan.dSeconds < 0) {
        qWarning("the scan did not end");
        return 1;
    }
    Report("scan", scan);
    Figure("scan_backup_s", (backupEndNs - pass.ScanStartNs()) / 1e9);
    Figure("scan_loaders_s", (lastLoadEndNs - backupEndNs) / 1e9);
    {
        // The engine runs the loaders one after the other: each took from the end before it.
        std::lock_guard<std::mutex> lock(endsMutex);
        qint64 nBefore = backupEndNs;
        for (const auto& [eType, nEnd] : loadEnds) {
            for (const auto& [eLarge, pKey] : kLargeLoads) {
                if (eType == eLarge) {
                    Figure(QStringLiteral("scan_%1_s").arg(pKey), (nEnd - nBefore) / 1e9);
                }
            }
            nBefore = std::max(nBefore, nEnd);
        }
    }
    Figure("last_load_to_tree_s", lastLoadToTreeNs / 1e9);
    Figure("tree_records", pass.TreeCount());
    Figure("peak_kib", double(BenchSupport::PeakKiB()));
    for (const char* key : kPages) {
        Report(QStringLiteral("open_%1").arg(QString(key).replace(' ', '_').remove('&')), pass.Open(key));
    }
    const Step erase = pass.EraseMessages(kErasedMessages, pAnswerer);
    Report("erase", erase);
    Figure("erased_messages", pass.Erased());
    // Back to the start page, as the finished page's Done does, before the device goes.
    if (auto* pDone = pass.Stack()->widget(ePageEraseFinished)->findChild<QPushButton*>("pushButton_done")) {
        pDone->click();
    }
    const Step unplug = pass.Unplug();
    Report("unplug", unplug);
    Figure("rss_before_plug_kib", dBefore);
    Figure("rss_after_unplug_untrimmed_kib", SettledResidentKiB());
    Figure("rss_after_unplug_kib", TrimmedResidentKiB());
    Figure("anon_before_plug_kib", dAnonymousBefore);
    Figure("anon_after_unplug_kib", double(BenchSupport::AnonymousKiB()));
    Figure("main_heap_before_plug_kib", dMainHeapBefore);
    Figure("main_heap_after_unplug_kib", double(BenchSupport::MainHeapKiB()));
    fixture.TearDown();
    return 0;
}

int CyclesChild(int argc, char** argv, const QString& strProfile, int nCycles)
{
    QApplication app(argc, argv);
    MainWindowFixture fixture;
    if (!StartWindow(fixture)) {
        return 1;
    }
    fixture.BeginTest(0);
    Settle(fixture.Window());
    Figure("rss_before_plug_kib", TrimmedResidentKiB());
    for (int cycle = 1; cycle <= nCycles; ++cycle) {
        CPass pass(fixture);
        if (pass.Plug(strProfile).dSeconds < 0 || pass.Scan().dSeconds < 0) {
            qWarning("cycle %d did not scan", cycle);
            return 1;
        }
        for (const char* key : kPages) {
            pass.Open(key);
        }
        pass.Unplug();
        if ((cycle & (cycle - 1)) == 0) {
            Figure(QStringLiteral("rss_after_%1_kib").arg(cycle), TrimmedResidentKiB());
        }
    }
    fixture.TearDown();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The parent: one size after the other, each child in a fresh home.

QProcessEnvironment QuietHome(const QString& folder)
{
    QProcessEnvironment env = BenchSupport::FreshHome(folder);
    env.insert("QT_LOGGING_RULES", "*.debug=false");
    return env;
}

using Runs = QMap<QString, std::vector<double>>;

void Add(Runs& runs, const QMap<QString, double>& figures)
{
    for (auto it = figures.begin(); it != figures.end(); ++it) {
        runs[it.key()].push_back(it.value());
    }
}

struct SizeFigures
{
    BenchDevice::Size size;
    QMap<QString, double> median;   // of every figure over the rounds
    std::vector<double> scanRatios; // each round's scan over its own anchor
    std::vector<double> scans;      // each round's scan
    double dLoad = 0;
};

double LoadersSeconds(const QMap<QString, double>& loads)
{
    double total = 0;
    for (auto it = loads.begin(); it != loads.end(); ++it) {
        if (it.key().endsWith("_s") && it.key() != "plug_s") {
            total += it.value();
        }
    }
    return total;
}

bool MeasureSize(double dScale, const QString& strScratch, SizeFigures& figures)
{
    figures.size = BenchDevice::SizeAt(dScale);
    const QString strProfile = QStringLiteral("%1/profile-%2.json").arg(strScratch).arg(dScale);
    if (!BenchDevice::Write(strProfile, figures.size, QStringLiteral("bench-scan"))) {
        return false;
    }
    const QString self = QCoreApplication::applicationFilePath();
    Runs runs;
    std::vector<double> loads;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir home(strScratch + "/home-XXXXXX");
        const QMap<QString, double> json = BenchSupport::Figures(
            BenchSupport::Run(BENCH_LOADERS_PATH, {"--json", strProfile}, QuietHome(home.path() + "/json")));
        const QMap<QString, double> engine = BenchSupport::Figures(
            BenchSupport::Run(BENCH_LOADERS_PATH, {"--load", strProfile}, QuietHome(home.path() + "/load")));
        const QMap<QString, double> window = BenchSupport::Figures(BenchSupport::Run(
            self, {"--window", strProfile, home.path()}, QuietHome(home.path() + "/window")));
        if (!json.contains("json_s") || !engine.contains("plug_s") || !window.contains("unplug_s")) {
            return false;
        }
        const double dAnchor = engine.value("plug_s") + LoadersSeconds(engine);
        Add(runs, window);
        Add(runs, {{"json_s", json.value("json_s")},
                   {"engine_plug_and_load_s", dAnchor},
                   {"engine_loaders_s", LoadersSeconds(engine)}});
        for (const auto& load : kLargeLoads) {
            Add(runs, {{QStringLiteral("engine_%1_s").arg(load.second),
                        engine.value(QStringLiteral("%1_s").arg(load.second))}});
        }
        figures.scanRatios.push_back(window.value("scan_s") / dAnchor);
        figures.scans.push_back(window.value("scan_s"));
        loads.push_back(BenchSupport::MachineLoad());
    }
    {
        QTemporaryDir home(strScratch + "/home-XXXXXX");
        Add(runs, BenchSupport::Figures(BenchSupport::Run(
                      self, {"--cycles", strProfile, QString::number(kCycles)}, QuietHome(home.path()))));
    }
    for (auto it = runs.begin(); it != runs.end(); ++it) {
        figures.median.insert(it.key(), BenchSupport::Median(it.value()));
    }
    figures.dLoad = BenchSupport::Median(loads);
    QFile::remove(strProfile);
    return true;
}

QString Ms(double dSeconds)
{
    return QStringLiteral("%1 ms").arg(dSeconds * 1000, 9, 'f', 1);
}

void PrintStep(const QMap<QString, double>& figures, const QString& strKey, const QString& strName,
               const QString& strExtra = QString())
{
    BenchSupport::Print(QStringLiteral("    %1 %2, longest GUI stall %3 ms (target under 50 ms)%4")
                            .arg(strName, -26)
                            .arg(Ms(figures.value(strKey + "_s")))
                            .arg(figures.value(strKey + "_stall_ms"), 6, 'f', 1)
                            .arg(strExtra));
}

void ReportSize(const SizeFigures& figures)
{
    const QMap<QString, double>& f = figures.median;
    BenchSupport::Print("  " + BenchDevice::Describe(figures.size));
    BenchSupport::Print(QStringLiteral("    medians of %1 rounds, load %2 on %3 cores")
                            .arg(kRounds)
                            .arg(figures.dLoad, 0, 'f', 1)
                            .arg(BenchSupport::Cores()));
    BenchSupport::Print(QStringLiteral("    JSON parse (anchor)        %1").arg(Ms(f.value("json_s"))));
    BenchSupport::Print(QStringLiteral("    plug-in and every loader through the engine (anchor) %1")
                            .arg(Ms(f.value("engine_plug_and_load_s"))));
    PrintStep(f, "plug", "plug-in to the window");
    PrintStep(f, "scan", "scan to the filled tree",
              QStringLiteral("; %1x of the engine's plug-in and loaders (target 1.5x)")
                  .arg(BenchSupport::Median(figures.scanRatios), 0, 'f', 2));
    QStringList rounds;
    for (size_t i = 0; i < figures.scans.size(); ++i) {
        rounds << QStringLiteral("%1 ms (%2x)")
                      .arg(figures.scans[i] * 1000, 0, 'f', 0)
                      .arg(figures.scanRatios[i], 0, 'f', 2);
    }
    BenchSupport::Print(QStringLiteral("      each round: %1").arg(rounds.join(", ")));
    BenchSupport::Print(
        QStringLiteral("      its parts: the backup %1, the loaders %2 (through the engine alone %3)")
            .arg(Ms(f.value("scan_backup_s")))
            .arg(Ms(f.value("scan_loaders_s")))
            .arg(Ms(f.value("engine_loaders_s"))));
    QStringList large;
    for (const auto& load : kLargeLoads) {
        large << QStringLiteral("%1 %2 (%3)")
                     .arg(load.second)
                     .arg(Ms(f.value(QStringLiteral("scan_%1_s").arg(load.second))).trimmed())
                     .arg(Ms(f.value(QStringLiteral("engine_%1_s").arg(load.second))).trimmed());
    }
    BenchSupport::Print(QStringLiteral("        of which %1").arg(large.join(", ")));
    BenchSupport::Print(QStringLiteral("    last loader's end to the filled tree %1; %2 records in the tree")
                            .arg(Ms(f.value("last_load_to_tree_s")))
                            .arg(f.value("tree_records")));
    for (const char* key : kPages) {
        PrintStep(f, QStringLiteral("open_%1").arg(QString(key).replace(' ', '_').remove('&')),
                  QStringLiteral("opening %1").arg(key));
    }
    PrintStep(f, "erase", QStringLiteral("erase of %1 messages").arg(f.value("erased_messages")),
              " (to the finished page)");
    PrintStep(f, "unplug", "unplug to the connection page");
    const double dBefore = f.value("rss_before_plug_kib");
    BenchSupport::Print(QStringLiteral("    resident before the plug %1 MiB, after the unplug %2 MiB: %3 "
                                       "(target 1.1x); peak %4 MiB")
                            .arg(dBefore / 1024, 0, 'f', 1)
                            .arg(f.value("rss_after_unplug_kib") / 1024, 0, 'f', 1)
                            .arg(BenchSupport::Ratio(f.value("rss_after_unplug_kib"), dBefore))
                            .arg(f.value("peak_kib") / 1024, 0, 'f', 1));
    BenchSupport::Print(QStringLiteral("      as the program leaves it, before malloc_trim: %1 MiB, %2")
                            .arg(f.value("rss_after_unplug_untrimmed_kib") / 1024, 0, 'f', 1)
                            .arg(BenchSupport::Ratio(f.value("rss_after_unplug_untrimmed_kib"), dBefore)));
    // Pages of code and fonts the window touched stay mapped from their files; the rest is
    // what the process itself holds.
    BenchSupport::Print(QStringLiteral("      of which not backed by files: %1 MiB before, %2 MiB after")
                            .arg(f.value("anon_before_plug_kib") / 1024, 0, 'f', 1)
                            .arg(f.value("anon_after_unplug_kib") / 1024, 0, 'f', 1));
    BenchSupport::Print(QStringLiteral("      of which the GUI thread's heap: %1 MiB before, %2 MiB after")
                            .arg(f.value("main_heap_before_plug_kib") / 1024, 0, 'f', 1)
                            .arg(f.value("main_heap_after_unplug_kib") / 1024, 0, 'f', 1));
    QStringList cycles;
    for (int cycle = 1; cycle <= kCycles; cycle *= 2) {
        cycles << QStringLiteral("%1: %2 MiB")
                      .arg(cycle)
                      .arg(f.value(QStringLiteral("rss_after_%1_kib").arg(cycle)) / 1024, 0, 'f', 1);
    }
    BenchSupport::Print(
        QStringLiteral("    resident after plug, scan, unplug cycles (from %1 MiB) %2; "
                       "eight %3 of one (target 1.05x)")
            .arg(f.value("rss_before_plug_kib") / 1024, 0, 'f', 1)
            .arg(cycles.join(", "))
            .arg(BenchSupport::Ratio(f.value("rss_after_8_kib"), f.value("rss_after_1_kib"))));
}

// Each figure of the larger size against the smaller one's scaled up.
void ReportGrowth(const SizeFigures& small, const SizeFigures& large)
{
    const double dScale = double(large.size.Records()) / small.size.Records();
    BenchSupport::Print(
        QStringLiteral("  growth: each figure of the larger device over %1 times the smaller's "
                       "(target 1.2x, erase and unplug 1.5x)")
            .arg(dScale, 0, 'f', 1));
    const char* const keys[] = {"json_s",  "engine_plug_and_load_s", "plug_s", "scan_s", "erase_s",
                                "unplug_s"};
    for (const char* key : keys) {
        BenchSupport::Print(
            QStringLiteral("    %1 %2")
                .arg(QString(key), -24)
                .arg(BenchSupport::Ratio(large.median.value(key), dScale * small.median.value(key))));
    }
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 3 && QByteArray(argv[1]) == "--window") {
        return WindowChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc > 3 && QByteArray(argv[1]) == "--cycles") {
        return CyclesChild(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    }
    QCoreApplication app(argc, argv);
    std::vector<double> scales;
    for (const QString& argument : app.arguments().mid(1)) {
        scales.push_back(argument.toDouble());
    }
    if (scales.empty()) {
        scales = {1, 10};
    }
    QTemporaryDir scratch(QDir::tempPath() + "/bench_scanresult-XXXXXX");
    std::vector<SizeFigures> sizes;
    BenchSupport::Print(QStringLiteral("The erase-private-data module through the main window"));
    for (double dScale : scales) {
        SizeFigures figures;
        if (!MeasureSize(dScale, scratch.path(), figures)) {
            qWarning("a measuring child failed");
            return 1;
        }
        ReportSize(figures);
        sizes.push_back(figures);
    }
    for (size_t i = 1; i < sizes.size(); ++i) {
        ReportGrowth(sizes[i - 1], sizes[i]);
    }
    return 0;
}
