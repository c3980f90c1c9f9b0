// The one-key quick scan of a device with 100 000 junk files: through the screen (the quick
// scan tile to the quick result page) against the engine alone (the same scan posted with no
// page listening), each in a child process of its own; and the longest stall of the GUI thread
// during the screen's scan, with the scanning page's last item and total.
//   bench_onekeyscan [files]
//   bench_onekeyscan --engine <profile>   (child: the engine alone)
//   bench_onekeyscan --screen <profile>   (child: through the window)

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "CSimDeviceControl.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "CtrlOneKeyScanCallback.h"
#include "TaskCallback.h"

#include "BROneKeyClearModel.h"
#include "InitNormalSkin.h"
#include "MainView.h"
#include "ModelIndex.h"
#include "OneKeyClearPageIndex.h"

#include "BenchSupport.h"
#include "EngineStarter.h"
#include "MainWindowFixture.h"
#include "SimDeviceFixture.h"
#include "StallMeter.h"
#include "WaitUntil.h"

namespace
{
constexpr int kRuns = 5;
// The engine child stops its clock on the response with this number, so a scan that signalled
// fewer times would leave it waiting.
constexpr int kQuickScanResponses = 10;
// Profile() picks by i % 5, so the divisor and the length of this list change together.
const char* const kKinds[] = {"userStorage", "photoCaches", "downloadTemp", "crashLogs", "iTunesCaches"};

QByteArray Profile(int nFiles)
{
    QJsonObject profile = SimDeviceFixture::Profile(QStringLiteral("bench-onekey"));
    profile.insert("timing", QJsonObject{{"oneKeyScanMs", 0}, {"connectMs", 0}});
    QJsonArray files;
    for (int i = 0; i < nFiles; ++i) {
        const char* kind = kKinds[i % 5];
        const QString name = QStringLiteral("junk_%1.dat").arg(i);
        // File 7 has kind 7 % 5 = 2, downloadTemp, the name junk_7.dat and 1007 bytes; sizes run
        // from 1000 to 5999 and then repeat. The numbers have no gaps, and the screen child relies
        // on the last file carrying the count less one.
        files.append(QJsonObject{{"kind", kind},
                                 {"name", name},
                                 {"path", QStringLiteral("/var/mobile/junk/%1/%2").arg(kind, name)},
                                 {"size", double(1000 + i % 5000)}});
    }
    // value() gives a copy, so the fixture's data is taken out, extended and put back; its other
    // entries stay.
    QJsonObject data = profile.value("data").toObject();
    data.insert("oneKeyFiles", files);
    profile.insert("data", data);
    return SimDeviceFixture::ToJson(profile);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Figure(const QString& key, double value)
{
    BenchSupport::Print(QStringLiteral("%1 %2").arg(key).arg(value, 0, 'g', 10));
}

int EngineChild(int argc, char** argv, const QString& path)
{
    QApplication app(argc, argv);
    SimDeviceFixture::SetUpSimulation();
    // ScreenChild() sets the same scale, so the two times differ by the screen and not by this
    // setting.
    CCtrlOneKeyScanCallback::SetTimeScale(0);
    QObject view;
    EngineStarter::Start(&view);
    CCtrlDevManager* list = CController::GetInstance()->GetDevManager();
    IBaseDevice* device = CSimDeviceControl::PlugJson(ReadFile(path).toStdString());
    if (!device || !WaitUntil([&] { return list->GetDeviceFromList(0).pIBaseDevice == device; })) {
        qWarning("the device did not connect");
        return 1;
    }
    int nResponses = 0;
    QEventLoop loop;
    // The loop is the context object: the count goes up on its thread even if the engine signals
    // from another one, so the plain int needs no lock.
    QObject::connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond, &loop, [&] {
        if (++nResponses == kQuickScanResponses) {
            loop.quit();
        }
    });
    // Posting is part of the time, as the click is in the screen child.
    const double seconds = BenchSupport::Seconds([&] {
        CController::GetInstance()->PostOneKeyScanTask(ONE_KEY_TASK_FLAG(31), nullptr);
        loop.exec();
    });
    Figure("engine_s", seconds);
    CSimDeviceControl::Unplug(device);
    CSimDeviceControl::WaitForHotPlugIdle(kWaitUntilMs);
    CController::GetInstance()->Shutdown();
    return 0;
}

int ScreenChild(int argc, char** argv, const QString& path, int nFiles)
{
    QApplication app(argc, argv);
    CCtrlOneKeyScanCallback::SetTimeScale(0);
    // The window as the program starts it: with the skin's pictures and style sheets, which the
    // pages load as they are built.
    InitSkin(QStringLiteral(VOREL_SKIN_DIR));
    MainWindowFixture fixture;
    if (!fixture.SetUp()) {
        return 1;
    }
    IBaseDevice* device = fixture.PlugAndConnect(ReadFile(path));
    if (!device || !fixture.SwitchToModule(eOneKeyClearModel)) {
        qWarning("the device did not connect");
        return 1;
    }
    QStackedWidget* stack = BROneKeyClearModel::GetInstance()->m_pStackedWidget;
    // Found by object name, as the two labels below are; a widget renamed in its page would give
    // null here.
    auto* scanButton = stack->widget(ePageOneKeyHome)->findChild<QAbstractButton*>("pushButton");
    StallMeter stall;
    stall.Start();
    // Woken by the page change itself, as the engine's run is by its last response: a polling
    // wait would add its sleeps to the time and to the stall.
    QEventLoop loop;
    QObject::connect(stack, &QStackedWidget::currentChanged, &loop, [&](int nPage) {
        if (nPage == ePageQuickScanResult) {
            loop.quit();
        }
    });
    // Ten minutes at most, so a scan that never reaches the result page cannot hang the benchmark.
    QTimer::singleShot(600000, &loop, [&] {
        qWarning("the scan did not end");
        loop.quit();
    });
    const double seconds = BenchSupport::Seconds([&] {
        scanButton->click();
        // The result page can be reached inside click() itself. quit() has no effect on a loop
        // that is not running, so entering exec() then would wait for a change already past, up to
        // the timeout.
        if (stack->currentIndex() != ePageQuickScanResult) {
            loop.exec();
        }
    });
    // Stopped before the wait below, whose idle time is no part of the scan.
    stall.Stop();
    // The page writes its last figures when the reports pause.
    QTest::qWait(100);
    QWidget* scanPage = stack->widget(ePageQuickScan);
    const QString lastItem = scanPage->findChild<QLabel*>("scanFileName")->text();
    const QString total = scanPage->findChild<QLabel*>("label_AllFileSize")->text();
    Figure("screen_s", seconds);
    Figure("stall_ms", stall.LongestMs());
    // The page's last item and total, checked against the profile.
    const QString expectedItem = QStringLiteral("junk_%1.dat").arg(nFiles - 1);
    // With 100000 files the last is junk_99999.dat. Only the end is compared, so the label may
    // show text ahead of the name.
    Figure("last_item_right", lastItem.endsWith(expectedItem) ? 1 : 0);
    BenchSupport::Print(QStringLiteral("# last item %1, total line %2").arg(lastItem, total));
    fixture.Unplug(device);
    fixture.TearDown();
    return 0;
}

// Seconds keep their lowest value; stall_ms and last_item_right keep their highest, so the stall
// told is the worst of the runs and the item counts as right once one run had it right.
void KeepBest(QMap<QString, double>& held, const QMap<QString, double>& run)
{
    for (auto it = run.begin(); it != run.end(); ++it) {
        const auto before = held.constFind(it.key());
        const bool bLower = it.key().endsWith("_s");
        if (before == held.constEnd() || (bLower ? it.value() < *before : it.value() > *before)) {
            held.insert(it.key(), it.value());
        }
    }
}
} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is built, so this comes first. Each
    // child passes here too and draws offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--engine") {
        return EngineChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    // The file count comes along because the child checks the last item's name against it.
    if (argc > 3 && QByteArray(argv[1]) == "--screen") {
        return ScreenChild(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    }
    QCoreApplication app(argc, argv);
    // At least 10, two files of each kind; text that is no number reads as 0 and ends at 10 too.
    const int nFiles = std::max(10, app.arguments().value(1, "100000").toInt());
    QTemporaryDir scratch(QDir::tempPath() + "/bench_onekeyscan-XXXXXX");
    const QString profilePath = scratch.path() + "/profile.json";
    QFile file(profilePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(Profile(nFiles)) < 0) {
        qWarning("the profile could not be written");
        return 1;
    }
    // Closed so that the buffered text is in the file before a child reads it.
    file.close();
    const QString self = QCoreApplication::applicationFilePath();
    QMap<QString, double> figures;
    for (int run = 0; run < kRuns; ++run) {
        // Each round has a home of its own, which its engine child and then its screen child
        // share.
        QProcessEnvironment env =
            BenchSupport::FreshHome(scratch.path() + QStringLiteral("/home-%1").arg(run));
        env.insert("QT_LOGGING_RULES", "*.debug=false");
        KeepBest(figures, BenchSupport::Figures(BenchSupport::Run(self, {"--engine", profilePath}, env)));
        KeepBest(figures, BenchSupport::Figures(BenchSupport::Run(
                              self, {"--screen", profilePath, QString::number(nFiles)}, env)));
    }
    // One good run of each child is enough, since the best figures are kept across rounds.
    if (!figures.contains("engine_s") || !figures.contains("screen_s")) {
        qWarning("a measuring child failed");
        return 1;
    }
    BenchSupport::Print(QStringLiteral("One-key quick scan of %1 junk files").arg(nFiles));
    BenchSupport::Print(
        QStringLiteral("  engine alone (anchor)  %1 s").arg(figures.value("engine_s"), 0, 'f', 3));
    BenchSupport::Print(QStringLiteral("  through the screen     %1 s   %2 of the engine (target 1.3x)")
                            .arg(figures.value("screen_s"), 0, 'f', 3)
                            .arg(BenchSupport::Ratio(figures.value("screen_s"), figures.value("engine_s"))));
    BenchSupport::Print(QStringLiteral("  longest GUI stall      %1 ms (target under 50 ms)")
                            .arg(figures.value("stall_ms"), 0, 'f', 1));
    BenchSupport::Print(QStringLiteral("  last item shown right  %1")
                            .arg(figures.value("last_item_right") > 0 ? "yes" : "no"));
    return 0;
}
