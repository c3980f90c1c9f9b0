// Ending processes by name and the iTunes check of the shared services.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "PlatformSystem.h"

#include "CommonTools.h"

namespace
{

// Records the requests instead of acting on them.
class CRecordingControl : public PlatformSystem::CProcessControl
{
public:
    // Claims success without starting anything, so code under test carries on as if the program
    // ran. The arguments are not kept.
    bool StartDetached(const std::string& program, const std::vector<std::string>&) override
    {
        m_obLStarted.push_back(program);
        return true;
    }
    int EndProcessesNamed(const std::string& name) override
    {
        m_obLEnded.push_back(name);
        return 0;
    }

    std::vector<std::string> m_obLStarted;
    std::vector<std::string> m_obLEnded;
};

} // namespace

// Most tests here work on real child processes: StartNamed runs copies of sleep from m_folder, the
// call under test ends some of them, and EndedBySignal and IsAlive tell which. Survivors are
// stopped by the test itself.
class TestProcesses : public QObject
{
    Q_OBJECT

private:
    // A running copy of sleep under the given file name, so its process carries that name.
    QProcess* StartNamed(const QString& name)
    {
        const QString path = m_folder.filePath(name);
        // QFile::copy refuses to overwrite, so an existing copy is used again when a name comes up
        // twice.
        if (!QFile::exists(path) && !QFile::copy(QStringLiteral("/bin/sleep"), path)) {
            return nullptr;
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto* process = new QProcess(this);
        // Sleep ends by itself after 300 seconds, far longer than the 20 that EndedBySignal waits,
        // so a normal exit isn't mistaken for a kill.
        process->start(path, {QStringLiteral("300")});
        if (!process->waitForStarted()) {
            delete process;
            return nullptr;
        }
        return process;
    }

    // On Unix, QProcess reports a child ended by a signal as CrashExit. A child that finished
    // normally gives false.
    static bool EndedBySignal(QProcess* process)
    {
        return process->waitForFinished(20000) && process->exitStatus() == QProcess::CrashExit;
    }

    // Alive and not about to end: no zombie, and no SIGTERM waiting to be acted on. QProcess's
    // own state lags behind until it handles the child's exit.
    static bool IsAlive(QProcess* process)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process->processId()));
        if (!status.open(QIODevice::ReadOnly)) {
            return false;
        }
        // Signal n is bit n - 1 of the kernel's masks; SIGTERM is 15, so the bit is 14, or 0x4000.
        constexpr quint64 kTermBit = 1ULL << (15 - 1);
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("State:") && (line.contains("Z") || line.contains("X"))) {
                return false;
            }
            // SigPnd holds signals waiting for the thread, ShdPnd those for the whole process.
            // Both labels are seven characters long, so mid(7) leaves the hexadecimal mask.
            if ((line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) & kTermBit) != 0) {
                return false;
            }
        }
        return true;
    }

    static void Stop(QProcess* process)
    {
        process->kill();
        process->waitForFinished();
    }

    // Unique per run, so parallel runs of this test never end each other's children.
    QString Name(const char* suffix) const
    {
        return QStringLiteral("vpk%1%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(suffix));
    }

    QTemporaryDir m_folder;

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void killProcess_endsExactNamesOnly_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("short name") << "_t";
        // Linux keeps 15 characters of a process name. This suffix alone has 17, so all three
        // names in the test agree in the part kept, and only the full name can tell them apart.
        QTest::newRow("name longer than the kernel keeps") << "_target_name_long";
    }

    void killProcess_endsExactNamesOnly()
    {
        QFETCH(QString, suffix);
        const QString name = Name(suffix.toLatin1().constData());
        QProcess* exact = StartNamed(name);
        // One neighbour is a character longer, the other a character shorter, so matching by
        // prefix or by part of the name would end a wrong process.
        QProcess* longer = StartNamed(name + QStringLiteral("x"));
        QProcess* shorter = StartNamed(name.left(name.size() - 1));
        QVERIFY(exact && longer && shorter);

        CommonTools::KillProcess(name);
        QVERIFY(EndedBySignal(exact));
        QVERIFY(IsAlive(longer));
        QVERIFY(IsAlive(shorter));
        // The result is the number of processes ended. It is 1 although the shorter name, a prefix
        // of this one, is still running.
        QCOMPARE(PlatformSystem::TerminateProcessesNamed((name + QStringLiteral("x")).toStdString()), 1);
        QVERIFY(EndedBySignal(longer));
        Stop(shorter);
    }

    void killProcess_neverHandsTheNameToAShell()
    {
        // Run by a shell, the name would create marker files.
        const QString name = Name("$(touch vpk_marker);touch vpk_marker \\");
        // A shell would resolve the relative name in the working directory the test passes on, so
        // the marker is looked for there.
        const QString marker = QDir::current().filePath(QStringLiteral("vpk_marker"));
        QFile::remove(marker);
        QProcess* exact = StartNamed(name);
        QProcess* bystander = StartNamed(Name("_bystander"));
        QVERIFY(exact && bystander);

        CommonTools::KillProcess(name);
        QVERIFY(EndedBySignal(exact));
        QVERIFY(!QFile::exists(marker));
        QVERIFY(IsAlive(bystander));
        Stop(bystander);

        QCOMPARE(PlatformSystem::TerminateProcessesNamed(""), 0);
        QCOMPARE(PlatformSystem::TerminateProcessesNamed("../" + Name("_bystander").toStdString()), 0);
    }

    void killProcess_goesThroughTheReplaceableControl()
    {
        CRecordingControl recorder;
        PlatformSystem::SetProcessControl(&recorder);
        CommonTools::KillProcess(QStringLiteral("crashReport"));
        CommonTools::KillProcess(QString());
        // The recorder is a local object, so it is taken out before the checks: a failed check
        // returns at once and would leave a pointer to a destroyed object.
        PlatformSystem::SetProcessControl(nullptr);
        // There were two calls but one entry: the empty name never reaches the control.
        QCOMPARE(recorder.m_obLEnded, std::vector<std::string>{"crashReport"});
        QVERIFY(&PlatformSystem::ProcessControl() != &recorder);
    }

    void startDetachedProcess_runsWithoutWaitingAndReportsFailure()
    {
        const QString marker = m_folder.filePath(QStringLiteral("started marker"));
        QVERIFY(PlatformSystem::StartDetachedProcess("/usr/bin/touch", {marker.toStdString()}));
        // The start returns before touch has done its work, so the file is polled for. The blank
        // in its name shows that an argument arrives whole.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
        QVERIFY(!PlatformSystem::StartDetachedProcess(m_folder.filePath("missing").toStdString(), {}));
        QVERIFY(!PlatformSystem::StartDetachedProcess("", {}));
    }

    void preferencesFolder_isTheGenericConfigLocation()
    {
        QCOMPARE(QString::fromStdString(PlatformSystem::PreferencesFolder()),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/'));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const std::string fallback = PlatformSystem::PreferencesFolder();
        // The variable is put back before the comparison, because a failing QCOMPARE leaves the
        // method at once.
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(QString::fromStdString(fallback), QDir::homePath() + QStringLiteral("/.config/"));
    }
};

QTEST_GUILESS_MAIN(TestProcesses)
#include "tst_processes.moc"
