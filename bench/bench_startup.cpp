// Start-up to the connected page: the program in the bundle, offscreen, with a fresh HOME (so
// it seeds and plugs the demo device), until it reports the connection it shows the connected
// page for; against an empty Qt window's start-up.
//   bench_startup [runs]
//   bench_startup --empty-window   (the anchor: shows a window, says so, exits)

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "BenchSupport.h"

namespace
{
constexpr int kTimeoutMs = 30000;
// The program's debug line right before it switches to the connected page.
const QByteArray kConnectedLine = "ConnectSuccess";
const QByteArray kShownLine = "window shown";

int EmptyWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, [] {
        qInfo("%s", kShownLine.constData());
        QCoreApplication::quit();
    });
    return app.exec();
}

// Seconds from the start until the line appears in the program's output; -1 when it does not.
// Every run shares this process's temporary folder, where the program's single-instance key
// lives, so the segment a stopped run leaves behind is the one the next run clears.
double SecondsUntil(const QString& program, const QStringList& arguments, const QByteArray& line)
{
    QTemporaryDir home(QDir::tempPath() + "/bench_startup-XXXXXX");
    QProcessEnvironment env = BenchSupport::FreshHome(home.path());
    env.insert("TMPDIR", QDir::tempPath());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    QByteArray output;
    double seconds = -1;
    while (timer.elapsed() < kTimeoutMs && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(50);
        output += child.readAll();
        if (output.contains(line)) {
            seconds = double(timer.nsecsElapsed()) / 1e9;
            break;
        }
    }
    if (child.state() != QProcess::NotRunning) {
        child.terminate();
        if (!child.waitForFinished(5000)) {
            child.kill();
            child.waitForFinished(5000);
        }
    }
    if (seconds < 0) {
        qWarning("%s never printed \"%s\"; it printed:\n%s", qPrintable(program), line.constData(),
                 output.constData());
    }
    return seconds;
}

// Clears the single-instance segment the last stopped run left, as the program's own start does.
void ClearInstanceKey()
{
    QSharedMemory segment(QStringLiteral("Vorel Pro"));
    for (int i = 0; i < 2; ++i) {
        if (segment.attach(QSharedMemory::ReadOnly)) {
            segment.detach();
        }
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values.at(values.size() / 2);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--empty-window") {
        return EmptyWindow(argc, argv);
    }
    QTemporaryDir temporary(QDir::tempPath() + "/bench_startup-XXXXXX");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QCoreApplication app(argc, argv);
    const int runs = std::max(1, app.arguments().value(1, "3").toInt());
    std::vector<double> program, empty;
    for (int i = 0; i < runs; ++i) {
        empty.push_back(SecondsUntil(app.applicationFilePath(), {"--empty-window"}, kShownLine));
        program.push_back(SecondsUntil(QStringLiteral(PROGRAM_PATH), {}, kConnectedLine));
    }
    ClearInstanceKey();
    if (*std::min_element(program.begin(), program.end()) < 0 ||
        *std::min_element(empty.begin(), empty.end()) < 0) {
        return 1;
    }
    BenchSupport::Print(QStringLiteral("Start-up, median of %1 runs, offscreen, fresh HOME").arg(runs));
    BenchSupport::Print(QStringLiteral("  empty Qt window (anchor)  %1 s").arg(Median(empty), 0, 'f', 3));
    BenchSupport::Print(QStringLiteral("  to the connected page     %1 s   %2 of the empty window")
                            .arg(Median(program), 0, 'f', 3)
                            .arg(BenchSupport::Ratio(Median(program), Median(empty))));
    return 0;
}
