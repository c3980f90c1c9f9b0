/*
 * These tests start real child processes through the Basekit functions and judge them from
 * outside: by wait status, by QProcess, or by marker files the children create. Where a function
 * hands back a pid, WaitForExit reaps that child, and the test then decodes the raw status to tell
 * a normal exit from a signal. Path lookup, the system version string and native file copying are
 * tested here as well. Slots that need files work in a temporary folder of their own.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "std_objc_native.h"
#include "std_ps.h"

#include "ScratchFiles.h"

namespace
{

// A sleeping program under a short name of our own, so signals by name reach only it.
QString NamedSleeper(const QTemporaryDir& dir, const QString& name)
{
    // An empty result stands for a failed copy, so callers check isEmpty() before they start the
    // program.
    const QString path = dir.filePath(name);
    return QFile::copy(QStringLiteral("/bin/sleep"), path) ? path : QString();
}

// Returns the raw wait status, not the exit code, so callers decode it with the W macros. An
// interrupted wait is retried. Any other failure gives -1, which on Linux counts neither as exited
// nor as signalled and so fails the checks that follow. A pid can be waited for only once.
int WaitForExit(pid_t pid)
{
    int status = 0;
    pid_t result;
    while ((result = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    return result == pid ? status : -1;
}

} // namespace

class TestBasekitProcess : public QObject
{
    Q_OBJECT

private slots:
    void system_runsCommandLineInShell()
    {
        QVERIFY(STD_OBJC_System(nullptr, nullptr, true, nullptr) == -1);
        int pid = 0;
        int status = -1;
        // The return value and the child's result are separate: 0 here sits beside exit code 3,
        // which arrives encoded in status. As exit is a shell builtin, the line works only when a
        // shell runs it.
        QCOMPARE(STD_OBJC_System("exit 3", &pid, true, &status), 0);
        QVERIFY(pid > 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 3);
    }

    void createProcess_waitsOnlyWhenAsked()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath("marker");
        int pid = 0;
        QVERIFY(ps_createProcess(S("touch '" + marker + "'"), &pid, true));
        QVERIFY(pid > 0);
        // Checked without a retry, so a call that returned before touch had finished could fail
        // here.
        QVERIFY(QFileInfo::exists(marker));

        // The gate must exist before the child starts. While it does, the child keeps looping and
        // cannot create the second marker, however slow the machine is.
        QVERIFY(WriteFile(dir.filePath("gate"), ""));
        const QString late = dir.filePath("late");
        QVERIFY(ps_createProcess(
            S("while [ -e '" + dir.filePath("gate") + "' ]; do sleep 0.05; done; touch '" + late + "'"), &pid,
            false));
        QVERIFY(!QFileInfo::exists(late));
        QVERIFY(QFile::remove(dir.filePath("gate")));
        // Waiting first reaps the child and guarantees that touch has run, so the marker needs no
        // polling.
        QCOMPARE(WaitForExit(pid), 0);
        QVERIFY(QFileInfo::exists(late));
    }

    void killProcess_endsThatProcessOnly()
    {
        int pid = 0;
        // With exec, sleep takes over the shell's process, so the returned pid is that of sleep
        // itself. Without it the signal could end the shell and leave sleep running.
        QVERIFY(ps_createProcess("exec sleep 30", &pid, false));
        QVERIFY(ps_killProcess(pid));
        const int status = WaitForExit(pid);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
    }

    void killProcess_neverSignalsAProcessGroup()
    {
        // Run in a group of its own, so a faulty kill(0) only ends this child.
        const pid_t child = fork();
        if (child == 0) {
            // This must come before both kill calls, because pid 0 addresses the caller's whole
            // group, which would otherwise include the test runner.
            setpgid(0, 0);
            ps_killProcess(0);
            STD_OBJC_KillProcessByPid(0);
            // Gives a signal sent with a delay time to arrive before the child exits normally and
            // hides it.
            ps_sleep(100);
            // Leaves without returning into the test framework, which would run the remaining
            // tests a second time, and without flushing output buffers inherited from the parent.
            _exit(0);
        }
        const int status = WaitForExit(child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void killByName_endsProcessesOfExactlyThatName()
    {
        QTemporaryDir dir;
        const QString name = QStringLiteral("bk%1").arg(getpid());
        const QString program = NamedSleeper(dir, name);
        QVERIFY(!program.isEmpty());
        QProcess sleeper;
        sleeper.start(program, {"30"});
        QVERIFY(sleeper.waitForStarted());

        // Once this succeeds the sleeper is known to be found by name, so the negative checks
        // below cannot pass merely because it was not yet listed.
        QTRY_VERIFY(ps_ExistProcess(S(name).c_str()));
        QVERIFY(!STD_OBJC_ProcessExist(S(name.toUpper())));
        QVERIFY(!ps_ExistProcess(""));
        QVERIFY(!ps_ExistProcess(nullptr));
        QVERIFY(!ps_killAllProcess(nullptr));
        QVERIFY(!ps_killAllProcess(""));
        // The result is true although no process has this name, so true does not mean that
        // something was ended. The sleeper surviving the next 200 ms shows that a longer name does
        // not match it.
        QVERIFY(ps_killAllProcess(S(name + "x").c_str()));
        QVERIFY(!sleeper.waitForFinished(200));

        QVERIFY(ps_killAllProcess(S(name).c_str()));
        QVERIFY(sleeper.waitForFinished(10000));
        // QProcess reports death by signal as a crash and gives the signal number as the exit
        // code.
        QCOMPARE(sleeper.exitStatus(), QProcess::CrashExit);
        QCOMPARE(sleeper.exitCode(), int(SIGTERM));
    }

    void processExist_comparesTheKernelsShortName()
    {
        QTemporaryDir dir;
        const QString longName = QStringLiteral("basekit-long-name-%1").arg(getpid());
        QVERIFY(longName.size() > 16);
        const QString program = NamedSleeper(dir, longName);
        QVERIFY(!program.isEmpty());
        QProcess sleeper;
        sleeper.start(program, {"30"});
        QVERIFY(sleeper.waitForStarted());
        // Linux keeps 15 bytes of a process name, so this sleeper is listed as "basekit-long-na".
        // The full name finds nothing, which shows that the lookup does not shorten its argument.
        QTRY_VERIFY(STD_OBJC_ProcessExist(S(longName.left(15))));
        QVERIFY(!STD_OBJC_ProcessExist(S(longName)));
        sleeper.kill();
        sleeper.waitForFinished();
    }

    void killByPid_endsProcessInTheBackground()
    {
        int pid = 0;
        QVERIFY(ps_createProcess("exec sleep 30", &pid, false));
        STD_OBJC_KillProcessByPid(pid);
        const int status = WaitForExit(pid);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGTERM);
    }

    void asyncTask_runsFunctionWithItsArgument()
    {
        // A lambda passed as a plain function pointer cannot capture, hence the static. It is
        // atomic because the task may write it from another thread while the test polls.
        static std::atomic<int> s_received{0};
        int value = 42;
        STD_OBJC_ExcuteAsyncTask([](void* argument) { s_received = *static_cast<int*>(argument); }, &value);
        STD_OBJC_ExcuteAsyncTask(nullptr, &value);
        QTRY_COMPARE(s_received.load(), 42);
    }

    void createProgram_startsProgramWithOneArgument()
    {
        QTemporaryDir dir;
        // The blanks matter: if the argument were split into words, touch would create other files
        // and this marker would never appear.
        const QString marker = dir.filePath("started with one argument");
        QVERIFY(STD_OBJC_CreateProcess("/usr/bin/touch", S(marker)));
        QTRY_VERIFY(QFileInfo::exists(marker));
        // Even a program that does not exist yields true, so callers cannot use the result to
        // learn whether it really started.
        QVERIFY(STD_OBJC_CreateProcess(S(dir.filePath("no-such-program")), "x"));
    }

    void currentAppPath_isThisExecutable()
    {
        QCOMPARE(QString::fromStdString(STD_OBJC_GetCurrentAppPath()),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    }

    void osVersion_isReleaseFollowedBySystemName()
    {
        struct utsname names
        {
        };
        QCOMPARE(uname(&names), 0);
        // The two parts are joined without a separator, so release "6.1.0" on Linux gives
        // "6.1.0Linux".
        QCOMPARE(GetOSXVersion(), std::string(names.release) + names.sysname);
    }

    void nativeCopy_replacesDestinationButNeverItsOwnSource()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        const QString destination = dir.filePath("destination");
        QVERIFY(WriteFile(source, "new"));
        // The destination starts as a folder with content, so the copy has to remove a whole tree
        // before it can put a file there.
        QVERIFY(QDir().mkpath(destination + "/old"));
        QVERIFY(STD_OBJC_FILE_CopyFile(S(source).c_str(), S(destination).c_str()));
        QFile copied(destination);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("new"));

        // A missing source has to be noticed before the destination is removed, or the earlier
        // copy would be lost.
        QVERIFY(!STD_OBJC_FILE_CopyFile(S(dir.filePath("missing")).c_str(), S(destination).c_str()));
        QVERIFY(QFileInfo(destination).isFile());
        QVERIFY(!STD_OBJC_FILE_CopyFile(S(source).c_str(), S(source).c_str()));
        // The destination folder contains the source, so clearing it first would delete the very
        // file to be copied.
        QVERIFY(!STD_OBJC_FILE_CopyFile(S(source).c_str(), S(dir.path()).c_str()));
        QVERIFY(QFileInfo::exists(source));
        QVERIFY(WriteFile(destination + "-inner", "inner"));
        // Here the source folder contains the destination, so the copy would have to descend into
        // its own output.
        QVERIFY(!STD_OBJC_FILE_CopyFile(S(dir.path()).c_str(), S(destination + "-inner").c_str()));
        QVERIFY(QFileInfo::exists(destination + "-inner"));
    }
};

QTEST_GUILESS_MAIN(TestBasekitProcess)
#include "tst_basekit_process.moc"
