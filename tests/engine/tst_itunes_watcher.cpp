// The iTunes watcher through its seams: what it reads from the process listing, whom it ends,
// how often it reports, and that it stops promptly.

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "CheckItunesThread.h"

namespace
{
// Matches the default watched program: tests that skip SetWatchedExecutable still expect listing
// lines with this path to count as iTunes.
const char kItunes[] = "/Applications/iTunes.app/Contents/MacOS/iTunes";

// Global because CountReport takes no arguments and so has nowhere else to keep its count.
int g_nReports = 0;

void CountReport()
{
    ++g_nReports;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies rows to its
// namesake. Each test builds its own watcher, but the cycle counter, time scale and listing path
// are static and carry over between tests.
class TestItunesWatcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cycle_endsTheFirstItunesOfTheListing_data();
    void cycle_endsTheFirstItunesOfTheListing();
    void cycle_keepsAListingItCannotRead();
    void cycle_neverReadsAListingLeftBefore();
    void listing_cannotBeForgedByArguments_data();
    void listing_cannotBeForgedByArguments();
    void endOwnProcess_endsOnlyTheWatchedProgram();
    void rounds_reportOncePerWindowOfTwenty();
    void stop_endsTheRunningWatcherPromptly_data();
    void stop_endsTheRunningWatcherPromptly();

private:
    struct Watch
    {
        std::vector<qint64> ended;
    };
    void Feed(CheckItunesThread& watcher, Watch& watch, const QByteArray& listing);
    // A copy of a harmless program under a path that names iTunes, in the scratch folder.
    QString WatchedCopy();

    // Lives as long as the test object, so the program copy inside can be reused by later tests;
    // the folder is deleted with it.
    QTemporaryDir m_scratch;
};

// Runs before every test and every data row, clearing the static state. QFile::remove does not
// delete a folder, so a test that puts one at the listing path must clear it away itself.
void TestItunesWatcher::init()
{
    g_nReports = 0;
    CheckItunesThread::s_nCycle = 0;
    CheckItunesThread::SetTimeScale(0);
    QFile::remove(CheckItunesThread::ListingFilePath());
}

// Replaces the process listing with fixed bytes and records ids instead of signalling them. The
// listing is captured by value but watch by reference, so watch must outlive any cycle the watcher
// runs.
void TestItunesWatcher::Feed(CheckItunesThread& watcher, Watch& watch, const QByteArray& listing)
{
    watcher.SetListingSource([listing](const QString& path) {
        QFile file(path);
        // Append keeps whatever the file already holds, so a leftover listing would still be there
        // unless the watcher dropped it first.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(listing);
    });
    watcher.SetSignalSender([&watch](qint64 pid) { watch.ended.push_back(pid); });
}

void TestItunesWatcher::cycle_endsTheFirstItunesOfTheListing_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QList<qint64>>("ended");
    QTest::addColumn<int>("reports");
    const QByteArray itunes(kItunes);
    QTest::newRow("running") << QByteArray("  4711 ??  0:01.20 " + itunes + " -psn_0_123\n")
                             << QList<qint64>{4711} << 1;
    QTest::newRow("only the grep line")
        << QByteArray("5012 ttys000 0:00.00 grep iTunes\n") << QList<qint64>{} << 0;
    // The grep line names iTunes without its path and is skipped; 301 is the first match and is
    // ended, while 302 is left alone, with one report for the cycle.
    QTest::newRow("two copies, first ended")
        << QByteArray("5012 ttys000 0:00.00 grep iTunes\n 301 ?? 0:02.00 " + itunes + "\n302 ?? 0:00.10 " +
                      itunes + "\n")
        << QList<qint64>{301} << 1;
    QTest::newRow("helper with a longer path")
        << QByteArray("77 ?? 0:00.01 " + itunes + "Helper\n") << QList<qint64>{} << 0;
    // A line that names iTunes but whose id is not a number is reported, yet nothing is signalled.
    QTest::newRow("id not a number") << QByteArray("4711;rm ?? 0:01.20 " + itunes + "\n") << QList<qint64>{}
                                     << 1;
    // A lenient number parser would turn this into 4711, so the id has to be checked as plain
    // digits.
    QTest::newRow("signed id") << QByteArray("+4711 ?? 0:01.20 " + itunes + "\n") << QList<qint64>{} << 1;
    // To POSIX kill, -1 means every process the caller may signal and 0 means the caller's own
    // process group, so neither may reach the sender.
    QTest::newRow("negative id") << QByteArray("-1 ?? 0:01.20 " + itunes + "\n") << QList<qint64>{} << 1;
    QTest::newRow("id zero") << QByteArray("0 ?? 0:01.20 " + itunes + "\n") << QList<qint64>{} << 1;
    QTest::newRow("empty") << QByteArray() << QList<qint64>{} << 0;
}

void TestItunesWatcher::cycle_endsTheFirstItunesOfTheListing()
{
    QFETCH(QByteArray, listing);
    QFETCH(QList<qint64>, ended);
    QFETCH(int, reports);
    CheckItunesThread watcher(CountReport, nullptr);
    Watch watch;
    Feed(watcher, watch, listing);
    // Called directly on the test's thread; the watcher is never started, so the results can be
    // read as soon as this returns.
    watcher.CheckItunesSoftIsRunning();
    QCOMPARE(QList<qint64>(watch.ended.begin(), watch.ended.end()), ended);
    QCOMPARE(g_nReports, reports);
    // The listing is removed whatever it held.
    QVERIFY(!QFileInfo::exists(CheckItunesThread::ListingFilePath()));
}

void TestItunesWatcher::cycle_keepsAListingItCannotRead()
{
    const QString path = CheckItunesThread::ListingFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(QDir().mkpath(path)); // a folder in the listing's place cannot be read as text
    CheckItunesThread watcher(CountReport, nullptr);
    Watch watch;
    // Writes nothing, so the folder is still what the watcher finds at the path.
    watcher.SetListingSource([](const QString&) {});
    watcher.SetSignalSender([&watch](qint64 pid) { watch.ended.push_back(pid); });
    watcher.CheckItunesSoftIsRunning();
    QVERIFY(watch.ended.empty());
    QCOMPARE(g_nReports, 0);
    QVERIFY(QFileInfo(path).isDir());
    // Left in place, the folder would block the listing file of later tests.
    QVERIFY(QDir(path).removeRecursively());
}

void TestItunesWatcher::cycle_neverReadsAListingLeftBefore()
{
    const QString path = CheckItunesThread::ListingFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile planted(path);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write(QByteArray("4711 ?? 0:01.20 ") + kItunes + "\n");
    planted.close();
    CheckItunesThread watcher(CountReport, nullptr);
    Watch watch;
    // The fed listing is empty and appended, so only the planted line could name iTunes; an id in
    // watch.ended would mean that old line was read.
    Feed(watcher, watch, QByteArray());
    watcher.CheckItunesSoftIsRunning();
    QVERIFY(watch.ended.empty());
    QCOMPARE(g_nReports, 0);
    QVERIFY(!QFileInfo::exists(path));
}

// The copy is made on the first call and reused afterwards. It behaves like sleep, but its path
// ends like the real iTunes path.
QString TestItunesWatcher::WatchedCopy()
{
    const QString program = m_scratch.filePath("iTunes.app/Contents/MacOS/iTunes");
    if (!QFileInfo::exists(program)) {
        QDir().mkpath(QFileInfo(program).absolutePath());
        QFile::copy("/bin/sleep", program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return program;
}

namespace
{
// Starts a program that sleeps until the test ends it.
bool StartSleeper(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.start(program, arguments);
    // Waiting for the start matters because processId() is only meaningful once the process runs.
    return process.waitForStarted(10000);
}

void EndSleeper(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}
} // namespace

// Each row tries another way to make one argument look like a listing line of its own, should the
// listing or its reader break lines at that character. The last row has no break at all.
void TestItunesWatcher::listing_cannotBeForgedByArguments_data()
{
    QTest::addColumn<QByteArray>("forgery");
    // {victim} and {watched} stand for the innocent process's id and the watched program.
    const QByteArray line = "{victim} ?? 0:00.00 {watched}";
    QTest::newRow("newline") << QByteArray("x\n" + line + "\n");
    QTest::newRow("carriage return") << QByteArray("x\r" + line + "\r");
    QTest::newRow("crlf") << QByteArray("x\r\n" + line + "\r\n");
    QTest::newRow("vertical tab and form feed") << QByteArray("x\v" + line + "\f");
    QTest::newRow("escape") << QByteArray("x\x1b[2K\r" + line);
    QTest::newRow("line separator") << QByteArray("x\xe2\x80\xa8" + line);
    QTest::newRow("only the line") << line;
}

void TestItunesWatcher::listing_cannotBeForgedByArguments()
{
    QFETCH(QByteArray, forgery);
    const QString watchedProgram = WatchedCopy();
    QProcess watched;
    QProcess victim;
    QProcess forger;
    QVERIFY(StartSleeper(watched, watchedProgram, {"60"}));
    QVERIFY(StartSleeper(victim, "/bin/sleep", {"60"}));
    // Filled in only now because the victim's id is unknown until it has started.
    forgery.replace("{victim}", QByteArray::number(victim.processId()));
    forgery.replace("{watched}", QFile::encodeName(watchedProgram));
    // The shell's arguments hold the forged listing line, and with it the watched program's name.
    QVERIFY(StartSleeper(forger, "/bin/sh", {"-c", "sleep 60; :", "sh", QString::fromLocal8Bit(forgery)}));

    // No listing source is set here, so the watcher reads the real process listing with the three
    // sleepers in it.
    CheckItunesThread watcher(CountReport, nullptr);
    watcher.SetWatchedExecutable(watchedProgram);
    Watch watch;
    // Records the id and then really ends the process, so a wrong choice would show both in the
    // list and in the victim's state.
    watcher.SetSignalSender([&watch, watchedProgram](qint64 pid) {
        watch.ended.push_back(pid);
        CheckItunesThread::EndOwnProcess(pid, watchedProgram);
    });
    watcher.CheckItunesSoftIsRunning();

    QCOMPARE(QList<qint64>(watch.ended.begin(), watch.ended.end()), QList<qint64>{watched.processId()});
    QCOMPARE(g_nReports, 1);
    QVERIFY(watched.waitForFinished(10000));
    QCOMPARE(victim.state(), QProcess::Running);
    QCOMPARE(forger.state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(CheckItunesThread::ListingFilePath()));
    EndSleeper(victim);
    EndSleeper(forger);
}

void TestItunesWatcher::endOwnProcess_endsOnlyTheWatchedProgram()
{
    const QString watchedProgram = WatchedCopy();
    QProcess other;
    QVERIFY(StartSleeper(other, "/bin/sleep", {"60"}));
    QVERIFY(!CheckItunesThread::EndOwnProcess(other.processId(), watchedProgram));
    // Id and path agree here, so the refusal can only come from the id being the caller's own.
    QVERIFY(!CheckItunesThread::EndOwnProcess(QCoreApplication::applicationPid(),
                                              QCoreApplication::applicationFilePath()));
    QVERIFY(!CheckItunesThread::EndOwnProcess(0, watchedProgram));
    QVERIFY(!CheckItunesThread::EndOwnProcess(-1, watchedProgram));
    QCOMPARE(other.state(), QProcess::Running);
    EndSleeper(other);

    QProcess watched;
    QVERIFY(StartSleeper(watched, watchedProgram, {"60"}));
    QVERIFY(CheckItunesThread::EndOwnProcess(watched.processId(), watchedProgram));
    QVERIFY(watched.waitForFinished(10000));
    // QProcess reports CrashExit for a process killed by a signal, which rules out sleep simply
    // having run to its end.
    QCOMPARE(watched.exitStatus(), QProcess::CrashExit);
}

// The counter starts at 0 from init(), and 45 rounds cover the first report and two wraps: rounds
// 1, 20 and 40.
void TestItunesWatcher::rounds_reportOncePerWindowOfTwenty()
{
    CheckItunesThread watcher(CountReport, nullptr);
    Watch watch;
    Feed(watcher, watch, QByteArray("900 ?? 0:00.50 ") + kItunes + "\n");
    std::vector<int> reportedAt;
    for (int round = 1; round <= 45; ++round) {
        const int before = g_nReports;
        watcher.RunRound();
        if (g_nReports != before) {
            reportedAt.push_back(round);
        }
    }
    // Ended in every round, reported in the first and after each wrap of the counter.
    QCOMPARE(watch.ended.size(), size_t(45));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(reportedAt, (std::vector<int>{1, 20, 40}));
}

void TestItunesWatcher::stop_endsTheRunningWatcherPromptly_data()
{
    QTest::addColumn<int>("nHow");
    QTest::newRow("Stop") << 0;
    QTest::newRow("closeThread(true)") << 1;
    QTest::newRow("closeThread(false)") << 2;
}

void TestItunesWatcher::stop_endsTheRunningWatcherPromptly()
{
    QFETCH(int, nHow);
    // Undoes the zero scale from init(), so the watcher has a real sleep to be woken from.
    CheckItunesThread::SetTimeScale(1);
    CheckItunesThread watcher(CountReport, nullptr);
    Watch watch;
    Feed(watcher, watch, QByteArray());
    watcher.start();
    QVERIFY(watcher.isRunning());
    // The watcher is asleep for a second; stopping wakes it instead of waiting it out.
    if (nHow == 0)
        watcher.Stop();
    else
        watcher.closeThread(nHow == 1);
    // Checked without a wait, so both Stop and closeThread must return only after the thread has
    // ended.
    QVERIFY(watcher.isFinished());
}

// Creates a QCoreApplication without a GUI, which the application id and path lookups above rely
// on.
QTEST_GUILESS_MAIN(TestItunesWatcher)
#include "tst_itunes_watcher.moc"
