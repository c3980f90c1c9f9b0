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

class TestPlatformSystem : public QObject
{
    Q_OBJECT

private slots:
    void executablePath_isThisTestProgram()
    {
        const QString path = QString::fromStdString(PlatformSystem::ExecutablePath());
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("tst_platformsystem"));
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
        // "open", "link"); fallback: what already stands at the fallback path ("", "open", "file",
        // "link"); expected: "runtime", "fallback" or "" (nothing will do).
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("private runtime folder") << "private"
                                                << ""
                                                << "runtime";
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
        QTest::newRow("fallback open to others") << ""
                                                 << "open"
                                                 << "";
        QTest::newRow("fallback is a file") << ""
                                            << "file"
                                            << "";
        QTest::newRow("fallback is a link") << ""
                                            << "link"
                                            << "";
    }

    void userRuntimeFolder_isAFolderOnlyTheUserReaches()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString strPrivate = scratch.filePath("run");
        QVERIFY(QDir().mkdir(strPrivate));
        QVERIFY(chmod(QFile::encodeName(strPrivate).constData(), 0700) == 0);
        const QString strOpen = scratch.filePath("open");
        QVERIFY(QDir().mkdir(strOpen));
        QVERIFY(chmod(QFile::encodeName(strOpen).constData(), 0755) == 0);
        QVERIFY(QFile::link(strPrivate, scratch.filePath("link")));
        const QString strRoot = scratch.filePath("root");
        QVERIFY(QDir().mkdir(strRoot));
        const QString strFallback = strRoot + QString("/vorel-runtime-%1").arg(getuid());
        if (fallback == "open") {
            QVERIFY(QDir().mkdir(strFallback));
            QVERIFY(chmod(QFile::encodeName(strFallback).constData(), 0777) == 0);
        } else if (fallback == "file") {
            QFile file(strFallback);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (fallback == "link") {
            QVERIFY(QFile::link(strPrivate, strFallback));
        }

        QByteArray runtimeDir;
        if (runtime == "relative") {
            runtimeDir = "run";
        } else if (runtime.startsWith("private")) {
            runtimeDir = QFile::encodeName(strPrivate) + (runtime.endsWith('/') ? "/" : "");
        } else if (!runtime.isEmpty()) {
            runtimeDir = QFile::encodeName(scratch.filePath(runtime));
        }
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
        qputenv("TMPDIR", QFile::encodeName(runtime.filePath("elsewhere")));
        const std::string second = PlatformSystem::UserRuntimeFolder();
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
        qputenv("TMPDIR", previousTemp);
        QCOMPARE(QString::fromStdString(first), runtime.path());
        QCOMPARE(second, first);
    }
};

QTEST_GUILESS_MAIN(TestPlatformSystem)
#include "tst_platformsystem.moc"
