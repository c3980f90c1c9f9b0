/*
 * Times work, reads this process's memory and the machine's load from Linux's /proc, and runs
 * benchmark programs as children. For a child, FreshHome prepares the environment, Run returns
 * what it printed and Figures turns that text into named numbers. Readings that cannot be taken
 * come back as -1, and a failed child as empty output, so callers must check before calculating.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>

namespace
{
qint64 StatusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    // The colon makes the match exact, so a field whose name merely begins with this one is passed
    // over.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            // From "VmRSS:   1234 kB" this drops the name, trims the blanks and takes 1234.
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}
} // namespace

double BenchSupport::Seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

double BenchSupport::BestSeconds(int rounds, const std::function<void()>& work)
{
    // Other work on the machine can only lengthen a round, so the shortest is the steadiest
    // figure. With no rounds this start value is returned.
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        best = std::min(best, Seconds(work));
    }
    return best;
}

// Sorts its own copy, so the caller's order stays. The values 4, 1, 3, 2 give 2.5, the values 5,
// 1, 3 give 3, and an empty list gives 0.
double BenchSupport::Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t nMiddle = values.size() / 2;
    return values.size() % 2 ? values[nMiddle] : (values[nMiddle - 1] + values[nMiddle]) / 2;
}

double BenchSupport::MachineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    // The first number in the file is the average over the last minute.
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

int BenchSupport::Cores()
{
    // The library may answer 0 when it cannot tell, hence the floor of 1.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

qint64 BenchSupport::PeakKiB()
{
    // A high-water mark: it does not fall when memory is released, so a later stage cannot be
    // measured apart from an earlier, larger one.
    return StatusKiB("VmHWM");
}

qint64 BenchSupport::ResidentKiB()
{
    return StatusKiB("VmRSS");
}

qint64 BenchSupport::AnonymousKiB()
{
    return StatusKiB("RssAnon");
}

qint64 BenchSupport::MainHeapKiB()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    qint64 nTotal = 0;
    bool bInHeap = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // Each mapping has a header line followed by its details. The flag ties the next "Rss:"
        // line to the heap and is then cleared, so other mappings are not added. Without a heap
        // mapping the total is 0.
        if (line.endsWith("[heap]")) {
            bInHeap = true;
        } else if (bInHeap && line.startsWith("Rss:")) {
            nTotal += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            bInHeap = false;
        }
    }
    return nTotal;
}

QProcessEnvironment BenchSupport::FreshHome(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList subfolders = {".config", ".local/share", "run", "tmp"};
    // Creates what is missing but empties nothing, so files from an earlier run in the same folder
    // remain.
    for (const QString& sub : subfolders) {
        QDir().mkpath(folder + '/' + sub);
    }
    // A runtime directory is expected to be open to its owner only.
    QFile::setPermissions(folder + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("HOME", folder);
    env.insert("XDG_CONFIG_HOME", folder + "/.config");
    env.insert("XDG_DATA_HOME", folder + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", folder + "/run");
    env.insert("TMPDIR", folder + "/tmp");
    // Lets Qt programs run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QByteArray BenchSupport::Run(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    // Errors go straight to this process's error stream, which keeps them out of the output that
    // is parsed.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    // Waits without a time limit. A program that could not start, crashed or returned a code other
    // than 0 ends here; a successful one that prints nothing also yields empty output.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning("%s %s failed", qPrintable(program), qPrintable(arguments.join(' ')));
        return QByteArray();
    }
    return child.readAllStandardOutput();
}

QMap<QString, double> BenchSupport::Figures(const QByteArray& output)
{
    QMap<QString, double> figures;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        // Only lines of exactly two words with a number second count: "load 12.5" is kept, "12
        // files found" is not. A repeated name keeps its last value.
        const double value = parts.size() == 2 ? parts.at(1).toDouble(&ok) : 0.0;
        if (ok) {
            figures.insert(QString::fromUtf8(parts.at(0)), value);
        }
    }
    return figures;
}

QString BenchSupport::Ratio(double value, double anchor)
{
    // A value of 3 against an anchor of 2 gives "1.50x"; an anchor of zero or less gives a dash
    // instead of a division.
    return anchor > 0 ? QString::number(value / anchor, 'f', 2) + 'x' : QStringLiteral("-");
}

void BenchSupport::Print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    // Output to a pipe or file is buffered, so the flush makes each line appear at once during a
    // long run.
    std::fflush(stdout);
}
