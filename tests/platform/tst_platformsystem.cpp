// The platform module: program and Preferences folders, starting and ending processes by name.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "PlatformSystem.h"
#include "SettingsFile.h"

// Calls the platform functions on real files and folders made for each row, since the answers
// depend on owner, permissions and file type. The process's own environment is changed in one test
// only, which puts the values back.
class TestPlatformSystem : public QObject
{
    Q_OBJECT

private slots:
    void executablePath_isThisTestProgram()
    {
        const QString path = QString::fromStdString(PlatformSystem::ExecutablePath());
        // Ties the test to its program name: renaming the build target breaks this check.
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("tst_platformsystem"));
        // The canonical path has its links resolved, so the function must report the real file
        // even when the program was started through a link.
        QCOMPARE(path, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QCOMPARE(QString::fromStdString(PlatformSystem::ExecutableFolder()), QFileInfo(path).absolutePath());
    }

    void usersRoot_isHomeWithSlash()
    {
        QCOMPARE(QString::fromStdString(PlatformSystem::UsersRoot()), QStringLiteral("/home/"));
    }

    void userRuntimeFolder_isAFolderOnlyTheUserReaches_data()
    {
        // runtime: what XDG_RUNTIME_DIR names ("" unset, "relative", "private", "private/",
        // "open", "link", "other": a folder of another user that only that user can open);
        // fallback: what already stands at the fallback path ("", "open", "file", "link",
        // "other"); expected: "runtime", "fallback" or "" (nothing will do).
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("private runtime folder") << "private"
                                                << ""
                                                << "runtime";
        // The result is compared as text, so "run/" must come back as "run", the same folder
        // without its slash.
        QTest::newRow("trailing slash dropped") << "private/"
                                                << ""
                                                << "runtime";
        QTest::newRow("unset") << ""
                               << ""
                               << "fallback";
        QTest::newRow("relative") << "relative"
                                  << ""
                                  << "fallback";
        QTest::newRow("open to others") << "open"
                                        << ""
                                        << "fallback";
        QTest::newRow("a link") << "link"
                                << ""
                                << "fallback";
        // When the fallback is unfit as well there is no third place to try: the answer is an
        // empty string.
        QTest::newRow("fallback open to others") << ""
                                                 << "open"
                                                 << "";
        QTest::newRow("fallback is a file") << ""
                                            << "file"
                                            << "";
        QTest::newRow("fallback is a link") << ""
                                            << "link"
                                            << "";
        QTest::newRow("of another user") << "other"
                                         << ""
                                         << "fallback";
        QTest::newRow("fallback made by another user") << ""
                                                       << "other"
                                                       << "";
    }

    // Builds one folder of each kind under a scratch folder, puts the row's obstacle at the
    // fallback path, and passes both places to UserRuntimeFolder as arguments. Neither the real
    // runtime folder nor the system's fallback root is touched.
    void userRuntimeFolder_isAFolderOnlyTheUserReaches()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        // Only the superuser can give a folder to another user; "nobody" stands for that user.
        if ((runtime == "other" || fallback == "other") && geteuid() != 0) {
            QSKIP("a folder of another user can be made only by the superuser");
        }
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString strPrivate = scratch.filePath("run");
        QVERIFY(QDir().mkdir(strPrivate));
        // The mode is set explicitly because the one mkdir gives depends on the umask of whoever
        // runs the test.
        QVERIFY(chmod(QFile::encodeName(strPrivate).constData(), 0700) == 0);
        const QString strOpen = scratch.filePath("open");
        QVERIFY(QDir().mkdir(strOpen));
        QVERIFY(chmod(QFile::encodeName(strOpen).constData(), 0755) == 0);
        // The link leads to the private folder, which would be accepted under its own name, so a
        // refusal can only come from its being a link.
        QVERIFY(QFile::link(strPrivate, scratch.filePath("link")));
        const QByteArray other = QFile::encodeName(scratch.filePath("other"));
        // Without superuser rights the folder keeps the test's own user as its owner. That does no
        // harm, because the rows that use it have been skipped above.
        QVERIFY(mkdir(other.constData(), 0700) == 0 &&
                (geteuid() != 0 || chown(other.constData(), 65534, 65534) == 0));
        const QString strRoot = scratch.filePath("root");
        QVERIFY(QDir().mkdir(strRoot));
        // Must match the name the function builds under the root it is given: for user id 1000
        // that is vorel-runtime-1000.
        const QString strFallback = strRoot + QString("/vorel-runtime-%1").arg(getuid());
        if (fallback == "open") {
            QVERIFY(QDir().mkdir(strFallback));
            QVERIFY(chmod(QFile::encodeName(strFallback).constData(), 0777) == 0);
        } else if (fallback == "file") {
            QFile file(strFallback);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (fallback == "link") {
            QVERIFY(QFile::link(strPrivate, strFallback));
        } else if (fallback == "other") {
            const QByteArray path = QFile::encodeName(strFallback);
            QVERIFY(mkdir(path.constData(), 0700) == 0 && chown(path.constData(), 65534, 65534) == 0);
        }

        QByteArray runtimeDir;
        if (runtime == "relative") {
            // A folder of this name does stand in the scratch folder, but a relative path is
            // looked up from the working directory and must be turned down for being relative.
            runtimeDir = "run";
        } else if (runtime.startsWith("private")) {
            runtimeDir = QFile::encodeName(strPrivate) + (runtime.endsWith('/') ? "/" : "");
        } else if (!runtime.isEmpty()) {
            // The remaining row values, "open", "link" and "other", are also the names of the
            // folders made above.
            runtimeDir = QFile::encodeName(scratch.filePath(runtime));
        }
        // A null pointer is what getenv gives for an unset variable.
        const QString strFolder = QString::fromStdString(PlatformSystem::UserRuntimeFolder(
            runtime.isEmpty() ? nullptr : runtimeDir.constData(), QFile::encodeName(strRoot).toStdString()));
        const QString strExpected = expected == "runtime"    ? strPrivate
                                    : expected == "fallback" ? strFallback
                                                             : QString();
        QCOMPARE(strFolder, strExpected);
        if (expected == "fallback") {
            // Made for this user alone.
            QCOMPARE(QFileInfo(strFallback).permissions() &
                         (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup |
                          QFileDevice::WriteGroup),
                     QFileDevice::Permissions());
            // isDir() follows links, so a link to a folder would pass it; the second check rules
            // that out.
            QVERIFY(QFileInfo(strFallback).isDir() && !QFileInfo(strFallback).isSymLink());
        }
    }

    void userRuntimeFolder_dependsOnNoTempFolder()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QVERIFY(chmod(QFile::encodeName(runtime.path()).constData(), 0700) == 0);
        const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray previousTemp = qgetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const std::string first = PlatformSystem::UserRuntimeFolder();
        // Points to a folder that does not exist: a result that depended on the temporary folder
        // would now differ from the first.
        qputenv("TMPDIR", QFile::encodeName(runtime.filePath("elsewhere")));
        const std::string second = PlatformSystem::UserRuntimeFolder();
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once and would leave the changed values to the tests that follow.
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        qputenv("TMPDIR", previousTemp);
        QCOMPARE(QString::fromStdString(first), runtime.path());
        QCOMPARE(second, first);
    }

    void settingsFile_isReadOnlyWhenARegularFileOfASaneSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable"); // its content is read
        QTest::addColumn<bool>("refused");  // told of once, the reader keeps its defaults
        QTest::newRow("file") << "file" << true << false;
        QTest::newRow("link to a file") << "link" << true << false;
        // The limit itself is still allowed; one byte more is refused.
        QTest::newRow("at the size limit") << "limit" << true << false;
        // A missing file is no cause for a warning: nothing is read, yet it does not count as
        // refused.
        QTest::newRow("missing") << "missing" << false << false;
        // Opening a fifo for reading normally blocks until a writer comes, so a reader that did
        // not check the type first could hang here.
        QTest::newRow("fifo") << "fifo" << false << true;
        QTest::newRow("folder") << "folder" << false << true;
        QTest::newRow("one byte past the limit") << "past" << false << true;
        QTest::newRow("200 MB") << "huge" << false << true;
    }

    void settingsFile_isReadOnlyWhenARegularFileOfASaneSize()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QFETCH(bool, refused);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString strPath = scratch.filePath("Level");
        const QByteArray path = QFile::encodeName(strPath);
        // In the link row the content goes into a separate target and the settings path becomes a
        // link to it; otherwise the file stands at the settings path itself.
        QFile file(kind == "link" ? scratch.filePath("target") : strPath);
        if (kind == "fifo") {
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(strPath));
        } else if (kind != "missing") {
            // The sizes past the limit are sparse: a reader that read them whole would show it.
            const qint64 nSize = kind == "limit"  ? PlatformSystem::kMaxSettingsFileBytes
                                 : kind == "past" ? PlatformSystem::kMaxSettingsFileBytes + 1
                                 : kind == "huge" ? 200 * 1024 * 1024
                                                  : 2;
            // Two real bytes are written and the file is then stretched to its size, the rest
            // reading as zeros. The plain file and the link target keep their 2 bytes.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("1\n") == 2 && file.resize(nSize));
            file.close();
            if (kind == "link") {
                QVERIFY(QFile::link(file.fileName(), strPath));
            }
        }
        // Static so that a lambda without captures can count in it. It outlives a single row, so
        // it is set back to zero for each one.
        static int s_nWarnings;
        s_nWarnings = 0;
        const PlatformSystem::SettingsWarning count = [](const char*) { ++s_nWarnings; };
        // A marker text that must survive: a read that fails leaves the caller's string as it was.
        std::string content = "<unread>";
        QCOMPARE(PlatformSystem::ReadSettingsFile(path.toStdString(), content, count), readable);
        QCOMPARE(PlatformSystem::MayReadSettingsFile(path.toStdString(), count), !refused);
        QCOMPARE(PlatformSystem::ReadSettingsFile(path.toStdString(), content, count), readable);
        // Three calls on the same path have been made by now, two reads and one question, and a
        // refused file may be reported only once among them.
        QCOMPARE(s_nWarnings, refused ? 1 : 0);
        if (readable) {
            QCOMPARE(content.size(), size_t(kind == "limit" ? PlatformSystem::kMaxSettingsFileBytes : 2));
            QCOMPARE(content.substr(0, 2), std::string("1\n"));
        } else {
            QCOMPARE(content, std::string("<unread>"));
        }
        // Nothing but a file may be written over; the entry stays as it was.
        QCOMPARE(PlatformSystem::MayWriteSettingsFile(path.toStdString()),
                 kind != "fifo" && kind != "folder");
        // Asking whether the file may be written must neither create a missing one nor remove what
        // stands there.
        QCOMPARE(QFileInfo::exists(strPath), kind != "missing");
    }
};

QTEST_GUILESS_MAIN(TestPlatformSystem)
#include "tst_platformsystem.moc"
