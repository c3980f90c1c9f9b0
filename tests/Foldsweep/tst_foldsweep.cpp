// Foldsweep: removing the user's backup cache folder on exit, never following links, unknown users.
#include <ctime>
#include <memory>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "CacheSweep.h"

namespace
{
const QString kLogin = QStringLiteral("alice");
const QString kCacheName = QStringLiteral("Brintor_backup_cache");
// 3 February 2024, 09:05:07 UTC.
const std::time_t kFixedTime =
    static_cast<std::time_t>(QDateTime(QDate(2024, 2, 3), QTime(9, 5, 7), Qt::UTC).toSecsSinceEpoch());

// True only when every byte was taken. The folder must exist already; the file is closed on
// return, so the code under test sees the full content.
bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A missing file reads as empty, so comparing with non-empty text also proves that the file is
// still there.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sweep renames the cache folder to its name plus 14 digits before deleting it. An entry found
// here means that the renamed folder was not fully removed. The System filter also lists links
// whose target is gone.
QStringList DatedLeftovers(const QString& folder)
{
    const QRegularExpression dated(QStringLiteral("^Brintor_backup_cache\\d{14}$"));
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(dated);
}

// Restores the time zone a test changed, so later tests see the one CTest set.
class CTimeZoneGuard
{
public:
    CTimeZoneGuard() : m_baSaved(qgetenv("TZ")) {}
    // Runs even when a failing check leaves the test function early.
    ~CTimeZoneGuard()
    {
        qputenv("TZ", m_baSaved);
        tzset();
    }
    void Set(const QByteArray& zone)
    {
        qputenv("TZ", zone);
        // Changing the variable alone isn't enough: the C library has to read it again before
        // local times follow the new zone.
        tzset();
    }

private:
    QByteArray m_baSaved;
};
} // namespace

// Qt Test calls init() before each test function and each data row, so every one starts with a
// fresh tree: an empty home folder for the login and, beside the users' root, a folder "outside"
// that must survive.
class TestFoldsweep : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_pTmpRoot;
    // Ends with "/", because Home() appends the login name directly.
    QString m_strUsersRoot;

    QString Home() const { return m_strUsersRoot + kLogin; }
    QString Cache() const { return Home() + "/" + kCacheName; }
    QString Outside() const { return m_pTmpRoot->path() + "/outside"; }

    // The fixed time makes the name of the renamed folder predictable.
    CacheSweep::SweepResult Sweep(const QString& login = kLogin) const
    {
        return CacheSweep::SweepCacheFolder(m_strUsersRoot.toStdString(), login.toStdString(), kFixedTime);
    }

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous test's folder with all it holds.
        m_pTmpRoot = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pTmpRoot->isValid());
        m_strUsersRoot = m_pTmpRoot->path() + "/users/";
        QVERIFY(QDir().mkpath(Home()));
        QVERIFY(QDir().mkpath(Outside() + "/inner"));
        QVERIFY(WriteFile(Outside() + "/keep.txt", "outside"));
        QVERIFY(WriteFile(Outside() + "/inner/deep.txt", "deep"));
    }

    // Covers nested folders, a hidden file and a neighbour of the cache folder, which must stay.
    void sweep_removesPresentFolderAndReportsZero()
    {
        QVERIFY(QDir().mkpath(Cache() + "/a/b/c"));
        QVERIFY(WriteFile(Cache() + "/top.bin", "x"));
        QVERIFY(WriteFile(Cache() + "/a/b/c/leaf.bin", "y"));
        QVERIFY(WriteFile(Cache() + "/.hidden", "z"));
        QVERIFY(WriteFile(Home() + "/sibling.txt", "stays"));

        const CacheSweep::SweepResult result = Sweep();

        QCOMPARE(result.nRenameResult, 0);
        QVERIFY(!QFileInfo::exists(Cache()));
        QCOMPARE(DatedLeftovers(Home()), QStringList());
        QCOMPARE(ReadFile(Home() + "/sibling.txt"), QByteArray("stays"));
        // 09:05:07 on 3 February 2024, with leading zeros. The stamp is local time, so this text
        // holds only while the process runs in UTC.
        const QString dated = Cache() + "20240203090507";
        QCOMPARE(QString::fromStdString(result.strDatedPath), dated);
        QCOMPARE(QString::fromStdString(CacheSweep::OutputLine(result)),
                 "cmd=========================" + dated + "=======execValue====0\n");
    }

    // The home folder exists but holds no cache folder, so the rename fails. The listing must be
    // empty afterwards, with neither the cache nor a dated folder created.
    void sweep_missingFolder_reportsMinusOneAndCreatesNothing()
    {
        const CacheSweep::SweepResult result = Sweep();

        QCOMPARE(result.nRenameResult, -1);
        QVERIFY(QString::fromStdString(CacheSweep::OutputLine(result)).endsWith("=======execValue====-1\n"));
        QCOMPARE(QDir(Home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void sweep_unknownUser_touchesNothing()
    {
        // Without a login name the path would lead to the users' root's own cache folder.
        const QString rootCache = m_strUsersRoot + kCacheName;
        QVERIFY(QDir().mkpath(rootCache));
        QVERIFY(WriteFile(rootCache + "/data", "kept"));

        const CacheSweep::SweepResult result = Sweep(QString());

        QCOMPARE(result.nRenameResult, -1);
        // The file still being under its old path shows that the folder was neither emptied nor
        // renamed.
        QCOMPARE(ReadFile(rootCache + "/data"), QByteArray("kept"));
        QCOMPARE(DatedLeftovers(m_strUsersRoot), QStringList());
    }

    void sweep_followsNoLink_data()
    {
        // An empty value makes the cache folder itself the link. Otherwise the value is the name
        // of a link inside it and also selects the target.
        QTest::addColumn<QString>("linkInCache");
        QTest::newRow("cache folder is a link") << QString();
        QTest::newRow("link to a folder inside") << QStringLiteral("toFolder");
        QTest::newRow("link to a file inside") << QStringLiteral("toFile");
    }
    void sweep_followsNoLink()
    {
        QFETCH(QString, linkInCache);
        if (linkInCache.isEmpty()) {
            QVERIFY(QFile::link(Outside(), Cache()));
        } else {
            QVERIFY(QDir().mkpath(Cache() + "/sub"));
            const QString target = linkInCache == "toFile" ? Outside() + "/keep.txt" : Outside();
            QVERIFY(QFile::link(target, Cache() + "/sub/" + linkInCache));
        }

        const CacheSweep::SweepResult result = Sweep();

        QCOMPARE(result.nRenameResult, 0);
        // exists() follows links and is false for one whose target is gone, so a link left behind
        // needs the second test.
        QVERIFY(!QFileInfo(Cache()).exists() && !QFileInfo(Cache()).isSymLink());
        QCOMPARE(DatedLeftovers(Home()), QStringList());
        QCOMPARE(ReadFile(Outside() + "/keep.txt"), QByteArray("outside"));
        // A file one level deeper shows that the sweep didn't descend through the link either.
        QCOMPARE(ReadFile(Outside() + "/inner/deep.txt"), QByteArray("deep"));
    }

    // Unlike the sweep, this call removes what is in the folder and leaves the folder itself in
    // place.
    void deleteFile_emptiesFolderButKeepsItAndLinkTargets()
    {
        QVERIFY(QDir().mkpath(Cache() + "/sub"));
        QVERIFY(WriteFile(Cache() + "/sub/file", "x"));
        QVERIFY(QFile::link(Outside(), Cache() + "/sub/out"));

        CacheSweep::delete_file(Cache().toStdString());

        QVERIFY(QFileInfo(Cache()).isDir());
        QCOMPARE(QDir(Cache()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(ReadFile(Outside() + "/inner/deep.txt"), QByteArray("deep"));

        // Given a link, it does not reach through to the folder behind it.
        const QString link = Home() + "/link";
        QVERIFY(QFile::link(Outside(), link));
        CacheSweep::delete_file(link.toStdString());
        QCOMPARE(ReadFile(Outside() + "/keep.txt"), QByteArray("outside"));
        // The link stays as well; only the contents of a real folder are removed.
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void fileTests_tellFoldersFilesAndLinksApart()
    {
        QVERIFY(QFile::link(Outside(), Home() + "/dirlink"));
        QVERIFY(QFile::link(Outside() + "/keep.txt", Home() + "/filelink"));
        const std::string outside = Outside().toStdString();
        QVERIFY(CacheSweep::is_dir(outside));
        QVERIFY(!CacheSweep::is_dir(outside + "/keep.txt"));
        // The tests judge the link itself and not its target, so a link to a folder is no folder
        // and, below, a link to a file is no file.
        QVERIFY(!CacheSweep::is_dir((Home() + "/dirlink").toStdString()));
        QVERIFY(CacheSweep::is_file(outside + "/keep.txt"));
        QVERIFY(!CacheSweep::is_file(outside));
        QVERIFY(!CacheSweep::is_file((Home() + "/filelink").toStdString()));
        QVERIFY(CacheSweep::is_special_dir("."));
        QVERIFY(CacheSweep::is_special_dir(".."));
        // Only the exact names "." and ".." are special. Other names that begin with a dot are
        // ordinary entries which have to be deleted.
        QVERIFY(!CacheSweep::is_special_dir("..."));
        QVERIFY(!CacheSweep::is_special_dir(".hidden"));
        // A slash is added only where the folder doesn't end with one.
        QCOMPARE(CacheSweep::get_file_path("/a/b", "c"), std::string("/a/b/c"));
        QCOMPARE(CacheSweep::get_file_path("/a/b/", "c"), std::string("/a/b/c"));
        QCOMPARE(CacheSweep::test(), -1);
    }

    void timeStamp_isLocalTimeWithLeadingZeros_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("UTC") << QByteArray("UTC0") << "20240203090507";
        // POSIX zone texts count hours west of UTC, so "-9" lies east: 09:05:07 plus nine hours is
        // 18:05:07. "YST10" subtracts ten, which gives 23:05:07 on the day before.
        QTest::newRow("nine hours east") << QByteArray("XST-9") << "20240203180507";
        QTest::newRow("ten hours west, day before") << QByteArray("YST10") << "20240202230507";
    }
    void timeStamp_isLocalTimeWithLeadingZeros()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, stamp);
        CTimeZoneGuard guard;
        guard.Set(zone);
        QCOMPARE(QString::fromStdString(CacheSweep::TimeStamp(kFixedTime)), stamp);
    }

    // Runs the built program, which takes no arguments and so works on the real home folder of the
    // current user. The expected result is therefore -1, for a cache folder that doesn't exist.
    void program_printsItsOneLineAndExitsZero()
    {
        const QString login = QString::fromStdString(CacheSweep::CurrentLoginName());
        const QString cache = "/home/" + login + "/" + kCacheName;
        // Protects the user's own data. The link test also catches a link whose target is missing.
        if (QFileInfo(cache).exists() || QFileInfo(cache).isSymLink()) {
            QSKIP("this user has a real cache folder, which the program would remove");
        }
        // The program reads the clock itself, so its stamp is only known to lie between one taken
        // before and one taken after the run.
        const QString before = QString::fromStdString(CacheSweep::TimeStamp(std::time(nullptr)));

        QProcess program;
        program.start(QStringLiteral(FOLDSWEEP_PROGRAM), QStringList());
        QVERIFY(program.waitForFinished());
        const QString after = QString::fromStdString(CacheSweep::TimeStamp(std::time(nullptr)));

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        // The path is escaped because a login name may contain characters such as "." that mean
        // something in a pattern.
        const QRegularExpression line("^cmd=========================" + QRegularExpression::escape(cache) +
                                      "(\\d{14})=======execValue====-1\\n$");
        const QRegularExpressionMatch match = line.match(output);
        QVERIFY2(match.hasMatch(), qPrintable(output));
        // Stamps have a fixed width and run from year to second, so comparing them as text
        // compares the times.
        QVERIFY(match.captured(1) >= before && match.captured(1) <= after);
        QVERIFY(!QFileInfo::exists(cache + match.captured(1)));
    }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestFoldsweep)
#include "tst_foldsweep.moc"
