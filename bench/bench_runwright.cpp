// Runwright's removal against rm -rf on the same tree: the program as it runs (its pause after
// each listed folder reported apart) and its removal function alone.
//   bench_runwright [files] [folders]

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "std_file.h"

namespace
{
constexpr int kRounds = 5;
constexpr double kPauseSeconds = 1.0; // Runwright's pause after each listed folder

// folders folders under root, files empty files spread over them.
bool MakeTree(const QString& root, int files, int folders)
{
    for (int d = 0; d < folders; ++d) {
        const QByteArray folder =
            QFile::encodeName(QStringLiteral("%1/d%2").arg(root).arg(d, 5, 10, QLatin1Char('0')));
        if (::mkdir(folder.constData(), 0700) != 0) {
            return false;
        }
        for (int f = d; f < files; f += folders) {
            const QByteArray file = folder + "/f" + QByteArray::number(f);
            const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (fd < 0) {
                return false;
            }
            ::close(fd);
        }
    }
    return true;
}

// Makes a fresh tree in the scratch folder; its path, or empty on failure.
QString FreshTree(const QString& scratch, const QString& name, int files, int folders)
{
    const QString root = scratch + '/' + name;
    if (!QDir().mkpath(root) || !MakeTree(root, files, folders)) {
        qWarning("cannot make the tree %s", qPrintable(root));
        return QString();
    }
    ::sync();
    return root;
}

double RemoveWithRm(const QString& root)
{
    return BenchSupport::Seconds([&] {
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), root});
    });
}

double RemoveWithFunction(const QString& root)
{
    return BenchSupport::Seconds([&] { STD_FILE_DeleteDirA(QFile::encodeName(root).toStdString()); });
}

// The whole program on an INI that lists the tree once.
double RemoveWithProgram(const QString& scratch, const QString& root)
{
    const QString ini = scratch + "/delete.ini";
    QFile file(ini);
    if (!file.open(QIODevice::WriteOnly)) {
        return -1;
    }
    file.write("[DELETE_DIR]\nCounts=1\ntemp1=" + QFile::encodeName(root) + "\n");
    file.close();
    return BenchSupport::Seconds(
        [&] { QProcess::execute(QStringLiteral(RUNWRIGHT_PATH), {"-deletefile|" + ini}); });
}

bool Gone(const QString& root, const QString& canary)
{
    if (QFileInfo::exists(root)) {
        qWarning("%s was not removed", qPrintable(root));
        return false;
    }
    if (!QFileInfo::exists(canary)) {
        qWarning("the canary %s is gone", qPrintable(canary));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int files = args.value(1, "200000").toInt();
    const int folders = std::max(1, args.value(2, "2000").toInt());
    QTemporaryDir scratch(QDir::tempPath() + "/bench_runwright-XXXXXX");
    const QString canary = scratch.path() + "/canary";
    QFile(canary).open(QIODevice::WriteOnly);

    // Each way removes a fresh tree of its own; they take turns at going first, so neither the
    // order nor a slow spell of the machine favours one.
    const QString scratchPath = scratch.path();
    const std::function<double(const QString&)> ways[] = {
        RemoveWithRm, RemoveWithFunction,
        [&](const QString& tree) { return RemoveWithProgram(scratchPath, tree); }};
    const char* const names[] = {"rm", "function", "program"};
    double best[] = {1e30, 1e30, 1e30};
    for (int round = 0; round < kRounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            const int way = (round + turn) % 3;
            const QString tree = FreshTree(scratchPath, names[way], files, folders);
            if (tree.isEmpty()) {
                return 1;
            }
            best[way] = std::min(best[way], ways[way](tree));
            if (!Gone(tree, canary)) {
                return 1;
            }
        }
    }
    const double rm = best[0], function = best[1], program = best[2];
    const double unpaused = program - kPauseSeconds;
    BenchSupport::Print(QStringLiteral("Runwright: %1 files in %2 folders, best of %3 rounds")
                            .arg(files)
                            .arg(folders)
                            .arg(kRounds));
    BenchSupport::Print(QStringLiteral("  rm -rf (anchor)            %1 s").arg(rm, 0, 'f', 3));
    BenchSupport::Print(QStringLiteral("  removal function           %1 s   %2 of rm -rf")
                            .arg(function, 0, 'f', 3)
                            .arg(BenchSupport::Ratio(function, rm)));
    BenchSupport::Print(QStringLiteral("  program, as run            %1 s   (pauses: 1 folder listed, %2 s)")
                            .arg(program, 0, 'f', 3)
                            .arg(kPauseSeconds, 0, 'f', 3));
    BenchSupport::Print(QStringLiteral("  program, pauses taken off  %1 s   %2 of rm -rf   (target 1.05x)")
                            .arg(unpaused, 0, 'f', 3)
                            .arg(BenchSupport::Ratio(unpaused, rm)));
    return 0;
}
