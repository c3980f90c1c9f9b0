// Start-up and the single-instance lock of the real program, stale locks included.
#include <cerrno>
#include <cstring>
#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PlatformSystem.h"

#include "LockSingtonRun.h"

// Runs the built program: a second copy must end at once while the first runs, and a copy that
// was killed must not block the next start.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondCopy_exitsWithMinusOneAndOpensNoWindow();
    void secondCopy_withAnotherTempFolderExitsToo();
    void killedCopy_doesNotBlockTheNextStart();
    void killedCopy_stillCountedAttachedDoesNotBlockTheNextStart();
    void languageFileNestedTooDeeply_doesNotStopTheStart();
    void settingsFileThatIsNoFile_startsWithOneWarning_data();
    void settingsFileThatIsNoFile_startsWithOneWarning();
    void lock_withoutAPrivateFolderIsRefusedWithAWord_data();
    void lock_withoutAPrivateFolderIsRefusedWithAWord();
    void lock_ofAnotherUsersSegmentIsRefusedWithAWord();

private:
    // `strRuntimeFolder`, when given, is the copy's runtime folder, where its lock's key file lives;
    // `strTempFolder` its temporary folder.
    void Start(QProcess& process, const QString& strRuntimeFolder = QString(),
               const QString& strTempFolder = QString(), const QString& strProgram = QString());
    // Whether the copy got past the lock and built its main window.
    static bool WaitForWindow(QProcess& process, int nTimeoutMs);
    // Whether the copy wrote the line; its output so far in pOutput.
    static bool WaitForOutput(QProcess& process, const QByteArray& line, int nTimeoutMs, QByteArray* pOutput);
    // A bundle of its own under strRoot whose program folder the test may change: the program
    // linked into it, everything else of the built bundle reached through links. The program's path.
    QString BundleOfItsOwn(const QString& strRoot) const;
    // Waits until no process is attached to the lock's segment any more.
    static bool WaitForSegmentLeft(int nTimeoutMs);
    // The lock's key file in that runtime folder.
    static QString KeyFile(const QString& strRuntimeFolder);

    QString m_strProgram;
    QTemporaryDir m_home;
};

namespace
{

constexpr const char kWindowBuilt[] = "*** QString strImagePath: ***";
// Written once the window is up and has connected the demo device, its pages long built.
constexpr const char kDeviceConnected[] = "ConnectSuccess and m_bIsRestarting";

} // namespace

void TestSingleInstance::initTestCase()
{
    m_strProgram = qEnvironmentVariable("VOREL_PROGRAM");
    if (!QFileInfo(m_strProgram).isExecutable()) {
        QSKIP("the program is not built");
    }
    QVERIFY(m_home.isValid());
}

QString TestSingleInstance::KeyFile(const QString& strRuntimeFolder)
{
    const QSharedMemory named("Vorel Pro");
    return strRuntimeFolder + "/" + QFileInfo(named.nativeKey()).fileName();
}

void TestSingleInstance::Start(QProcess& process, const QString& strRuntimeFolder,
                               const QString& strTempFolder, const QString& strProgram)
{
    // An empty home of its own: the device folder holds only the demo device and no other test's
    // settings are touched.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_home.path());
    environment.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
    environment.insert("XDG_DATA_HOME", m_home.path() + "/.local/share");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!strRuntimeFolder.isEmpty()) {
        environment.insert("XDG_RUNTIME_DIR", strRuntimeFolder);
    }
    if (!strTempFolder.isEmpty()) {
        environment.insert("TMPDIR", strTempFolder);
    }
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(strProgram.isEmpty() ? m_strProgram : strProgram, QStringList());
}

bool TestSingleInstance::WaitForWindow(QProcess& process, int nTimeoutMs)
{
    return WaitForOutput(process, kWindowBuilt, nTimeoutMs, nullptr);
}

bool TestSingleInstance::WaitForOutput(QProcess& process, const QByteArray& line, int nTimeoutMs,
                                       QByteArray* pOutput)
{
    QDeadlineTimer deadline(nTimeoutMs);
    QByteArray output;
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        output += process.readAll();
        if (output.contains(line)) {
            if (pOutput) {
                *pOutput = output;
            }
            return true;
        }
    }
    output += process.readAll();
    qWarning().noquote() << "the program did not write" << line << process.exitCode() << output.right(2000);
    return false;
}

bool TestSingleInstance::WaitForSegmentLeft(int nTimeoutMs)
{
    // The kernel detaches a killed process's segments when its memory is torn down, which can
    // come a moment after the process has been reaped; the lock is meant for a segment that is
    // left behind, so wait for exactly that state.
    const QString strKeyFile = KeyFile(QString::fromStdString(PlatformSystem::UserRuntimeFolder()));
    if (!QFileInfo::exists(strKeyFile)) {
        return false;
    }
    const QByteArray keyFile = QFile::encodeName(strKeyFile);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < nTimeoutMs) {
        const int nId = shmget(ftok(keyFile.constData(), 'Q'), 0, 0400);
        struct shmid_ds info;
        if (nId == -1 || (shmctl(nId, IPC_STAT, &info) == 0 && info.shm_nattch == 0)) {
            return true;
        }
        QThread::msleep(10);
    }
    return false;
}

void TestSingleInstance::secondCopy_exitsWithMinusOneAndOpensNoWindow()
{
    QProcess first;
    Start(first);
    QVERIFY(first.waitForStarted());
    QVERIFY(WaitForWindow(first, 60000));

    QProcess second;
    Start(second);
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);
    const QByteArray secondOutput = second.readAll();
    QVERIFY(!secondOutput.contains(kWindowBuilt));
    // A running copy is no failure to tell of.
    QVERIFY(!secondOutput.contains("cannot start"));

    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(30000));
    QVERIFY(WaitForSegmentLeft(10000));
}

void TestSingleInstance::secondCopy_withAnotherTempFolderExitsToo()
{
    QTemporaryDir firstTemp;
    QTemporaryDir secondTemp;
    QVERIFY(firstTemp.isValid() && secondTemp.isValid());
    QProcess first;
    Start(first, QString(), firstTemp.path());
    QVERIFY(WaitForWindow(first, 60000));

    QProcess second;
    Start(second, QString(), secondTemp.path());
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);
    QVERIFY(!second.readAll().contains(kWindowBuilt));
    // Neither copy keeps its lock in its temporary folder.
    QVERIFY(QDir(firstTemp.path()).entryList(QStringList("qipc_*"), QDir::Files).isEmpty());

    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(30000));
    QVERIFY(WaitForSegmentLeft(10000));
}

void TestSingleInstance::killedCopy_doesNotBlockTheNextStart()
{
    QProcess killed;
    Start(killed);
    QVERIFY(WaitForWindow(killed, 60000));
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));
    QVERIFY(WaitForSegmentLeft(10000));

    QProcess next;
    Start(next);
    QVERIFY(WaitForWindow(next, 60000));
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    QVERIFY(next.waitForFinished(30000));
}

void TestSingleInstance::killedCopy_stillCountedAttachedDoesNotBlockTheNextStart()
{
    // A fresh runtime folder (only its user may enter it) for this pair of copies, started one
    // right after the other.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QProcess killed;
    Start(killed, runtime.path());
    QVERIFY(WaitForWindow(killed, 60000));

    // An attachment the dead copy's segment keeps counting, as the kernel's own may for a while
    // after the kill, or another copy's that is checking the lock at that moment.
    QSharedMemory segment;
    segment.setNativeKey(KeyFile(runtime.path()));
    QVERIFY2(segment.attach(QSharedMemory::ReadOnly), qPrintable(segment.errorString()));
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));

    QProcess next;
    Start(next, runtime.path());
    QVERIFY(WaitForWindow(next, 60000));
    QCOMPARE(next.state(), QProcess::Running);

    // The new copy holds the lock for real: a third is refused.
    QProcess third;
    Start(third, runtime.path());
    QVERIFY(third.waitForFinished(60000));
    QCOMPARE(third.exitCode(), 255);
    next.kill();
    QVERIFY(next.waitForFinished(30000));
    segment.detach();
}

void TestSingleInstance::languageFileNestedTooDeeply_doesNotStopTheStart()
{
    const QString strFile = m_home.path() + "/.config/com.Brintor.Vorel Pro.language.plist";
    QVERIFY(QDir().mkpath(QFileInfo(strFile).absolutePath()));
    QFile file(strFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const int nDepth = 50000;
    file.write("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>CurrentLanguage</key><array>" +
               QByteArray("<array>").repeated(nDepth) + QByteArray("</array>").repeated(nDepth) +
               "</array></dict></plist>");
    file.close();

    QProcess copy;
    Start(copy);
    QVERIFY(WaitForWindow(copy, 60000));
    QCOMPARE(copy.state(), QProcess::Running);
    copy.kill();
    QVERIFY(copy.waitForFinished(30000));
    QVERIFY(QFile::remove(strFile));
}

QString TestSingleInstance::BundleOfItsOwn(const QString& strRoot) const
{
    const QDir built(QFileInfo(m_strProgram).absoluteDir());
    const QDir contents(built.absoluteFilePath(".."));
    const QString strOwn = strRoot + "/Vorel Pro.app/Contents";
    if (!QDir().mkpath(strOwn + "/MacOS")) {
        return QString();
    }
    for (const QString& strEntry : contents.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (strEntry != "MacOS" &&
            !QFile::link(contents.absoluteFilePath(strEntry), strOwn + "/" + strEntry)) {
            return QString();
        }
    }
    // The program folder is where the program file itself lies, so the program is linked hard.
    const QString strProgram = strOwn + "/MacOS/" + QFileInfo(m_strProgram).fileName();
    if (::link(QFile::encodeName(m_strProgram).constData(), QFile::encodeName(strProgram).constData()) != 0 &&
        !QFile::copy(m_strProgram, strProgram)) {
        return QString();
    }
    for (const char* pEntry : {"Foldsweep.app", "language.ini", "deviceType_config.xml", "skin"}) {
        if (built.exists(pEntry) &&
            !QFile::link(built.absoluteFilePath(pEntry), strOwn + "/MacOS/" + pEntry)) {
            return QString();
        }
    }
    return strProgram;
}

void TestSingleInstance::settingsFileThatIsNoFile_startsWithOneWarning_data()
{
    QTest::addColumn<QString>("name"); // in the program folder
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("warnings");
    QTest::newRow("Level a FIFO") << "Level"
                                  << "fifo" << 1;
    QTest::newRow("Level a folder") << "Level"
                                    << "folder" << 1;
    QTest::newRow("Level of 200 MB") << "Level"
                                     << "huge" << 1;
    // Made at start-up when missing, read only later: nothing to tell yet, nothing to block on.
    QTest::newRow("clean.ini a FIFO") << "clean.ini"
                                      << "fifo" << 0;
}

void TestSingleInstance::settingsFileThatIsNoFile_startsWithOneWarning()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, warnings);
    // In the test's own folder, beside the built program: a hard link stays on one file system.
    QTemporaryDir root(QDir::currentPath() + "/bundle-XXXXXX");
    QTemporaryDir runtime;
    QVERIFY(root.isValid() && runtime.isValid());
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString strProgram = BundleOfItsOwn(root.path());
    QVERIFY(!strProgram.isEmpty());
    const QString strEntry = QFileInfo(strProgram).canonicalPath() + "/" + name;
    const QByteArray entry = QFile::encodeName(strEntry);
    if (kind == "fifo") {
        QCOMPARE(mkfifo(entry.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(strEntry));
    } else {
        // Sparse: it costs no disk, but a reader that reads it whole reads 200 MB.
        QFile huge(strEntry);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(200 * 1024 * 1024));
    }

    QProcess copy;
    Start(copy, runtime.path(), QString(), strProgram);
    QByteArray output;
    QVERIFY(WaitForOutput(copy, kDeviceConnected, 60000, &output));
    QCOMPARE(copy.state(), QProcess::Running);
    QCOMPARE(output.count(QByteArray("settings file ") + entry), warnings);
    copy.kill();
    QVERIFY(copy.waitForFinished(30000));
    // The entry is left as it was.
    struct stat after;
    QCOMPARE(lstat(entry.constData(), &after), 0);
    QCOMPARE(S_ISFIFO(after.st_mode), kind == "fifo");
    QCOMPARE(S_ISDIR(after.st_mode), kind == "folder");
}

void TestSingleInstance::lock_withoutAPrivateFolderIsRefusedWithAWord_data()
{
    // What stands at the lock's folder under a root of the test's own (standing for "/tmp"), with
    // no private runtime folder named.
    QTest::addColumn<QString>("fallback");
    QTest::newRow("made by another user") << "other user";
    QTest::newRow("open to others") << "open";
    QTest::newRow("a link to a private folder") << "link";
}

void TestSingleInstance::lock_withoutAPrivateFolderIsRefusedWithAWord()
{
    QFETCH(QString, fallback);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString strRoot = scratch.filePath("root");
    const QString strTemp = scratch.filePath("temp");
    const QString strPrivate = scratch.filePath("private");
    QVERIFY(QDir().mkdir(strRoot) && QDir().mkdir(strTemp) && QDir().mkdir(strPrivate));
    QVERIFY(chmod(QFile::encodeName(strPrivate).constData(), 0700) == 0);
    const QString strFolder =
        QString::fromStdString(PlatformSystem::UserRuntimeFallback(strRoot.toStdString()));
    const QByteArray folder = QFile::encodeName(strFolder);
    if (fallback == "other user") {
        // Only the superuser can give a folder to another user; "nobody" stands for that user.
        if (geteuid() != 0) {
            QSKIP("a folder of another user can be made only by the superuser");
        }
        QVERIFY(mkdir(folder.constData(), 0700) == 0);
        QVERIFY(chown(folder.constData(), 65534, 65534) == 0);
    } else if (fallback == "open") {
        QVERIFY(mkdir(folder.constData(), 0700) == 0);
        QVERIFY(chmod(folder.constData(), 0777) == 0);
    } else {
        QVERIFY(QFile::link(strPrivate, strFolder));
    }
    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(strTemp));

    LockSingtonRun lock;
    const bool bLocked = lock.lock("Vorel Pro lock test", nullptr, strRoot.toStdString());
    qputenv("TMPDIR", previousTemp);
    QVERIFY(!bLocked);
    QVERIFY(!lock.IsLocked());
    // Said in one line naming the folder, and moved nowhere: neither the temporary folder nor the
    // folder under the lock's name got a key file.
    QVERIFY2(lock.FailureText().contains(strFolder), qPrintable(lock.FailureText()));
    QVERIFY(!lock.FailureText().contains('\n'));
    QCOMPARE(QDir(strTemp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QDir(strFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(QDir(strPrivate).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestSingleInstance::lock_ofAnotherUsersSegmentIsRefusedWithAWord()
{
    // Only the superuser can hand a segment to another user.
    if (geteuid() != 0) {
        QSKIP("a segment of another user can be made only by the superuser");
    }
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const std::string folder = PlatformSystem::UserRuntimeFallback(root.path().toStdString());
    QVERIFY(mkdir(folder.c_str(), 0700) == 0);
    const QString strKey = "Vorel Pro lock test";
    // The segment under the lock's key, given to "nobody" and in use, as a copy of that user would
    // hold it. The key is made from the key file's inode: another key file is tried while some
    // other segment of the machine happens to have that key.
    const QString strKeyFile =
        QString::fromStdString(folder) + "/" + QFileInfo(QSharedMemory(strKey).nativeKey()).fileName();
    int nId = -1;
    for (int nTry = 0; nTry < 100 && nId == -1; ++nTry) {
        QFile::remove(strKeyFile);
        QFile keyFile(strKeyFile);
        QVERIFY(keyFile.open(QIODevice::WriteOnly));
        keyFile.close();
        nId = shmget(ftok(QFile::encodeName(strKeyFile).constData(), 'Q'), 1, IPC_CREAT | IPC_EXCL | 0600);
        QVERIFY2(nId != -1 || errno == EEXIST, strerror(errno));
        // Kept a while, so the next file gets another inode.
        QVERIFY(nId != -1 || QFile::rename(strKeyFile, strKeyFile + QString::number(nTry)));
    }
    QVERIFY(nId != -1);
    const std::unique_ptr<int, void (*)(int*)> removeSegment(new int(nId), [](int* pId) {
        shmctl(*pId, IPC_RMID, nullptr);
        delete pId;
    });
    struct shmid_ds info;
    QCOMPARE(shmctl(nId, IPC_STAT, &info), 0);
    info.shm_perm.uid = 65534;
    info.shm_perm.gid = 65534;
    QCOMPARE(shmctl(nId, IPC_SET, &info), 0);
    void* pAttached = shmat(nId, nullptr, SHM_RDONLY);
    QVERIFY(pAttached != reinterpret_cast<void*>(-1));

    LockSingtonRun lock;
    const bool bLocked = lock.lock(strKey, nullptr, root.path().toStdString());
    shmdt(pAttached);
    QVERIFY(!bLocked);
    QVERIFY2(lock.FailureText().contains("another user"), qPrintable(lock.FailureText()));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
