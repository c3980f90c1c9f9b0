/*
 * Checks which message-centre plug-in CAdvPushManager picks, loads and calls, and when it is
 * switched off. The program plays two parts: the parent lays out plug-ins, digests and settings
 * around its own folder, then starts itself with --child. The child carries out the named actions
 * and prints a JSON report of plug-in calls, mapped libraries and signals, which the parent
 * compares. Each scenario needs a new process because the manager is a single instance that
 * remembers answers, and loaded libraries may stay mapped. The layout must be complete before the
 * child starts; init() resets it for each row.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "AdvPushManager.h"

namespace
{
// Holds the built test plug-ins, one library per variant, from which Install() copies.
const QString kPluginDir = QStringLiteral(NOTICEHUB_TEST_PLUGIN_DIR);

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString BundleFolder()
{
    // The bundle is the parent of the program's folder. init() deletes folders inside it, so the
    // test program needs a parent folder of its own.
    return QDir::cleanPath(ProgramFolder() + "/..");
}

QString FrameworksFolder()
{
    return BundleFolder() + "/Frameworks";
}

QString DownloadFolder()
{
    return ProgramFolder() + "/NoticeHub/data";
}

QString TrustedDigestsFile()
{
    return BundleFolder() + "/Resources/NoticeHub/conf/trusted_plugins.txt";
}

QString MarkerPath()
{
    // The location depends on the application name. Parent and child are the same program and
    // neither sets a name here, so both arrive at the same path.
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation) + "/language/main/custom";
}

QString Canonical(const QString& strPath)
{
    // The kernel lists mapped files by their resolved paths, so paths must be resolved before they
    // are compared. A file that does not exist gives an empty string.
    return QFileInfo(strPath).canonicalFilePath();
}

// ---- the child: one scenario in a fresh process -------------------------------------------

// The plug-ins the process has mapped: files of this test's bundle and the loader's private
// copies of downloads, each with the SHA-256 digest of what it holds.
QJsonObject MappedPlugins()
{
    // Linux lists one mapped region per line here, with the file's path, if it has one, at the
    // end. A library usually takes several lines, hence the check for files already listed.
    QFile maps("/proc/self/maps");
    QStringList obLFiles;
    QStringList obLDigests;
    if (maps.open(QIODevice::ReadOnly)) {
        // The closing slash keeps out a neighbouring folder whose name merely begins like the
        // bundle's.
        const QString strPrefix = Canonical(BundleFolder()) + "/";
        const QString strProgram = Canonical(QCoreApplication::applicationFilePath());
        for (const QByteArray& baLine : maps.readAll().split('\n')) {
            const int nSlash = baLine.indexOf('/');
            const QString strFile = nSlash < 0 ? QString() : QString::fromLocal8Bit(baLine.mid(nSlash));
            const bool bPrivateCopy = QFileInfo(strFile).dir().dirName().startsWith("VorelProNoticeHub-");
            // The test program lies in the bundle too and is always mapped, so it is left out.
            if ((strFile.startsWith(strPrefix) || bPrivateCopy) && strFile != strProgram &&
                !obLFiles.contains(strFile)) {
                obLFiles << strFile;
                QFile file(strFile);
                file.open(QIODevice::ReadOnly);
                // Added in step with the file list: the digest at an index belongs to the file at
                // the same index.
                obLDigests << QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
            }
        }
    }
    return {{"files", QJsonArray::fromStringList(obLFiles)},
            {"digests", QJsonArray::fromStringList(obLDigests)}};
}

// Carries out the actions from the command line in order, collecting answers and signals as it
// goes, and writes the report to standard output at the end. The plug-in leaves its calls in a
// property of the application object, which is how they get here without the child knowing the
// plug-in's class.
int RunChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CAdvPushManager* pManager = CAdvPushManager::GetInstance();
    QJsonArray obLEnabled;
    QJsonArray obLReadState;
    int nOpenCount = 0;
    // Connected before any action runs, so that no signal sent during loading is missed.
    QObject::connect(pManager, &CAdvPushManager::SignalAdvReadState,
                     [&obLReadState](bool bHasUnread) { obLReadState.append(bHasUnread); });
    QObject::connect(pManager, &CAdvPushManager::SignalUnReadMessageOpenADV, [&nOpenCount] { ++nOpenCount; });

    // The first two arguments are the program and --child; the actions follow.
    for (const QString& strAction : app.arguments().mid(2)) {
        if (strAction == "enabled") {
            obLEnabled.append(pManager->IsEnabled());
        } else if (strAction == "createMarker") {
            QDir().mkpath(MarkerPath());
        } else if (strAction == "removeMarker") {
            QDir(MarkerPath()).removeRecursively();
        } else if (strAction == "load") {
            pManager->LoadData(ProgramFolder());
            pManager->SetAppName("Vorel Pro");
            pManager->SetLanguage("en");
            pManager->ShowADVDialog(QPoint(3, 4), nullptr);
            // The test plug-in stores this pointer when it is asked for its object. It is null
            // when no plug-in was taken, and then there is nothing to signal.
            if (auto* pPlugin = QCoreApplication::instance()->property("noticeHubObject").value<QObject*>()) {
                // The signals are sent by name because the plug-in's class is unknown here. Each
                // should come out again as a signal of the manager: the first in readState, the
                // second in openCount.
                QMetaObject::invokeMethod(pPlugin, "signalIsHasUnreadMessage", Q_ARG(bool, true));
                QMetaObject::invokeMethod(pPlugin, "signalNeedAutoPopup");
            }
        }
    }
    const QJsonObject report{
        {"enabled", obLEnabled},
        {"calls",
         QJsonArray::fromStringList(QCoreApplication::instance()->property("noticeHubCalls").toStringList())},
        {"mapped", MappedPlugins()["files"]},
        {"mappedDigests", MappedPlugins()["digests"]},
        {"readState", obLReadState},
        {"openCount", nOpenCount}};
    QFile out;
    // The parent parses all of standard output as JSON, so nothing else may be printed there.
    out.open(stdout, QIODevice::WriteOnly);
    out.write(QJsonDocument(report).toJson(QJsonDocument::Compact));
    return 0;
}

// ---- the parent: layouts and checks -------------------------------------------------------

void WriteFile(const QString& strPath, const QByteArray& baContent)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    // A failed check leaves only this helper, not the test that called it; the failure is still
    // recorded.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(baContent);
}

// With nDepth, the file also holds a value nested that deep, beyond what the reader accepts.
void WriteInfoPlist(const QString& strProductType, int nDepth = 0)
{
    QByteArray baEntry;
    // A null string leaves the key out altogether, while an empty but non-null one would write the
    // key with an empty value.
    if (!strProductType.isNull()) {
        baEntry = "<key>ProductCustomType</key><string>" + strProductType.toUtf8() + "</string>";
    }
    if (nDepth > 0) {
        // A depth of 2 gives two opening array tags followed by two closing ones, which is
        // well-formed however deep it goes.
        baEntry += "<key>Deep</key>" + QByteArray("<array>").repeated(nDepth) +
                   QByteArray("</array>").repeated(nDepth);
    }
    WriteFile(BundleFolder() + "/Info.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>CFBundleName</key><string>Vorel Pro</string>" +
                  baEntry + "</dict></plist>\n");
}

// Copies a built test plug-in to the given place of the bundle layout.
QString Install(const QString& strVariant, const QString& strTarget)
{
    QDir().mkpath(QFileInfo(strTarget).absolutePath());
    // QFile::copy does not overwrite, so an earlier file at the target has to go first.
    QFile::remove(strTarget);
    if (!QFile::copy(kPluginDir + "/" + strVariant + ".so", strTarget)) {
        qWarning("cannot install %s", qPrintable(strVariant));
    }
    // Returned so that calls can be chained, as in Trust(Install(...)).
    return strTarget;
}

// Adds the digest of the file as it is now, so the plug-in must be installed first. Appending lets
// a test list several, and init() starts a new list for each row.
void Trust(const QString& strPlugin)
{
    QFile plugin(strPlugin);
    QVERIFY(plugin.open(QIODevice::ReadOnly));
    QFile digests(TrustedDigestsFile());
    QVERIFY(digests.open(QIODevice::Append));
    digests.write("# a plug-in this test installed\n" +
                  QCryptographicHash::hash(plugin.readAll(), QCryptographicHash::Sha256).toHex() + "\n");
}

void SetLastChecked(const QString& strValue)
{
    // The settings object writes its file when it is destroyed at the end of this function, so the
    // value is on disk before the child starts.
    QSettings versionFile(DownloadFolder() + "/version.ini", QSettings::IniFormat);
    versionFile.setValue("plugin/last_checked", strValue);
}

QJsonObject RunScenario(const QStringList& obLActions = {"enabled", "load"})
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + obLActions);
    // A child that crashes, hangs for two minutes or returns an error yields an empty report,
    // which then fails the caller's comparisons.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        qWarning("child failed: %s", child.readAllStandardError().constData());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(child.readAllStandardOutput()).object();
}

QStringList Strings(const QJsonValue& value)
{
    QStringList obLTexts;
    for (const QJsonValue& item : value.toArray()) {
        obLTexts << item.toString();
    }
    return obLTexts;
}

QByteArray DigestOf(const QString& strPath)
{
    QFile file(strPath);
    // A file that cannot be opened gives an empty digest, which matches no real one.
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
               : QByteArray();
}

// Whether a mapped file is the plug-in: the bundle's file itself, or for a download a private
// copy of its very bytes outside the bundle.
bool IsMappedAs(const QString& strMapped, const QString& strDigest, const QString& strPlugin,
                bool bDownloaded)
{
    // A bundled plug-in is recognised by its path. The path of a download's private copy is not
    // known beforehand, so its content is compared instead.
    if (!bDownloaded) {
        return strMapped == Canonical(strPlugin);
    }
    return !strMapped.startsWith(Canonical(BundleFolder()) + "/") &&
           strDigest.toLatin1() == DigestOf(strPlugin);
}

// Whether the run mapped the plug-in and, when bOnly, nothing else.
bool Mapped(const QJsonObject& report, const QString& strPlugin, bool bDownloaded, bool bOnly = true)
{
    const QStringList obLMapped = Strings(report["mapped"]);
    const QStringList obLDigests = Strings(report["mappedDigests"]);
    bool bFound = false;
    // Files and digests are parallel lists; stopping at the shorter one keeps the index valid in
    // both.
    for (int i = 0; i < obLMapped.size() && i < obLDigests.size(); ++i) {
        bFound = bFound || IsMappedAs(obLMapped.at(i), obLDigests.at(i), strPlugin, bDownloaded);
    }
    // With bOnly the count must be exactly one, so a rejected candidate that was mapped all the
    // same also fails the check.
    if (!bFound || (bOnly && obLMapped.size() != 1)) {
        qWarning() << "mapped:" << obLMapped;
        return false;
    }
    return true;
}

// What a run that took the given plug-in build reports, in call order.
QStringList CallsOf(const QString& strTag)
{
    // The last three calls mirror what the child does after LoadData, down to the point (3, 4).
    // The comparison is exact, so a call missing from this list, such as SetShowMode, would fail
    // the test.
    return {strTag + ":InitDir:" + ProgramFolder(), strTag + ":LoadMessage",       strTag + ":GetQObjectPtr",
            strTag + ":SetAppName:Vorel Pro",       strTag + ":UpdateLanguage:en", strTag + ":ShowUI:3,4"};
}

const QString kLocalPlugin = "libNoticeHub.so";

QString LocalPath()
{
    return FrameworksFolder() + "/" + kLocalPlugin;
}

QString DownloadedPath()
{
    // The folder v2 is the one that SetLastChecked("v2") names.
    return DownloadFolder() + "/v2/libNoticeHub_v2.so";
}
} // namespace

// Most tests here follow one pattern: lay out files, run a child, compare its report, then look at
// what is left on disk. The calls show which build was taken, because each build puts its own tag
// before them.
class TestPluginLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadData_takesNewerPluginAndWiresIt_data();
    void loadData_takesNewerPluginAndWiresIt();
    void loadData_deletesDownloadedPluginWithoutInterface_data();
    void loadData_deletesDownloadedPluginWithoutInterface();
    void loadData_loadsDownloadedPluginOnlyWhenTrusted_data();
    void loadData_loadsDownloadedPluginOnlyWhenTrusted();
    void loadData_takesFirstRealPluginInNameOrder();
    void loadData_triesTheNextCandidateOfTheFolder_data();
    void loadData_triesTheNextCandidateOfTheFolder();
    void loadData_ignoresLastCheckedOutsideDownloadFolder_data();
    void loadData_ignoresLastCheckedOutsideDownloadFolder();
    void loadData_removesDelFolderWithoutFollowingLinks_data();
    void loadData_removesDelFolderWithoutFollowingLinks();
    void isEnabled_customPackageOrMarkerDisables_data();
    void isEnabled_customPackageOrMarkerDisables();
    void isEnabled_remembersOnlyThePositiveAnswer_data();
    void isEnabled_remembersOnlyThePositiveAnswer();
};

// Runs before each data row, not just once per test, so no row sees what another one left behind.
void TestPluginLoader::init()
{
    for (const QString& strFolder : {FrameworksFolder(), ProgramFolder() + "/NoticeHub",
                                     BundleFolder() + "/outside", BundleFolder() + "/Resources"}) {
        QDir(strFolder).removeRecursively();
    }
    QDir().mkpath(FrameworksFolder());
    // The marker may have been left as a folder or as a file, and each needs its own kind of
    // removal.
    QDir(MarkerPath()).removeRecursively();
    QFile::remove(MarkerPath());
    WriteInfoPlist("Standard");
    // Holds only a comment and a blank line, so no download is trusted until a test adds its
    // digest.
    WriteFile(TrustedDigestsFile(), "# trusted message-centre plug-ins\n\n");
}

void TestPluginLoader::loadData_takesNewerPluginAndWiresIt_data()
{
    QTest::addColumn<QString>("strLocal");
    QTest::addColumn<QString>("strDownloaded");
    QTest::addColumn<bool>("bTakesDownloaded");

    QTest::newRow("tie goes to the download") << "p341"
                                              << "p341" << true;
    // The last segments are 10 and 9. As numbers 10 is greater and the bundled plug-in wins; as
    // text "10" would sort before "9" and the download would be taken.
    QTest::newRow("segments compare as numbers") << "p3410"
                                                 << "p349" << false;
    QTest::newRow("newer download") << "p349"
                                    << "p3410" << true;
    // The two agree as far as the shorter one goes, so the extra segment decides, even though it
    // is a zero.
    QTest::newRow("longer version is greater") << "p34"
                                               << "p340" << true;
    QTest::newRow("no bundled plug-in") << QString() << "p34" << true;
    // The download is trusted and still loses, since it has no version to compare.
    QTest::newRow("download without ver") << "p341"
                                          << "pnover" << false;
    QTest::newRow("no download") << "p341" << QString() << false;
}

void TestPluginLoader::loadData_takesNewerPluginAndWiresIt()
{
    QFETCH(QString, strLocal);
    QFETCH(QString, strDownloaded);
    QFETCH(bool, bTakesDownloaded);

    if (!strLocal.isEmpty()) {
        Install(strLocal, LocalPath());
    }
    if (!strDownloaded.isEmpty()) {
        // Trusted in each row that has a download, so that the versions alone decide.
        Trust(Install(strDownloaded, DownloadedPath()));
        SetLastChecked("v2");
    }
    const QJsonObject report = RunScenario();

    const QString strTaken = bTakesDownloaded ? DownloadedPath() : LocalPath();
    QCOMPARE(Strings(report["calls"]), CallsOf(bTakesDownloaded ? strDownloaded : strLocal));
    QVERIFY(Mapped(report, strTaken, bTakesDownloaded));
    // Exactly one entry is expected: a signal connected twice would give two.
    QCOMPARE(report["readState"].toArray(), QJsonArray{true});
    QCOMPARE(report["openCount"].toInt(), 1);
    if (!strDownloaded.isEmpty()) {
        // A download that loses the comparison is not deleted.
        QVERIFY(QFileInfo::exists(DownloadedPath()));
    }
}

void TestPluginLoader::loadData_deletesDownloadedPluginWithoutInterface_data()
{
    QTest::addColumn<bool>("bFolderHoldsMore");
    QTest::newRow("folder emptied") << false;
    QTest::newRow("folder holds more") << true;
}

void TestPluginLoader::loadData_deletesDownloadedPluginWithoutInterface()
{
    QFETCH(bool, bFolderHoldsMore);

    Install("p341", LocalPath());
    // Trusted on purpose: it has to pass the digest check to reach the point where the missing
    // interface is found.
    Trust(Install("pnoiface", DownloadedPath()));
    if (bFolderHoldsMore) {
        WriteFile(DownloadFolder() + "/v2/notes.txt", "kept");
    }
    SetLastChecked("v2");
    const QJsonObject report = RunScenario();

    QCOMPARE(Strings(report["calls"]), CallsOf("p341"));
    QVERIFY(!QFileInfo::exists(DownloadedPath()));
    // The version folder goes along with the plug-in only when nothing else is in it.
    QCOMPARE(QFileInfo::exists(DownloadFolder() + "/v2"), bFolderHoldsMore);
    QVERIFY(QFileInfo::exists(LocalPath()));
}

void TestPluginLoader::loadData_loadsDownloadedPluginOnlyWhenTrusted_data()
{
    QTest::addColumn<QByteArray>("baListing");
    QTest::addColumn<bool>("bTrusted");

    // {digest} is replaced by the plug-in's real digest, which is known only when the test runs.
    QTest::newRow("listed") << QByteArray("{digest}") << true;
    QTest::newRow("listed with blanks") << QByteArray("  {digest}\t# the 3.4.10 build") << true;
    // 64 characters is the length of a SHA-256 digest in hex, so the entry has the right form but
    // is not that of the plug-in.
    QTest::newRow("not listed") << QByteArray(64, 'a') << false;
    QTest::newRow("listed only in a comment") << QByteArray("# {digest}") << false;
}

void TestPluginLoader::loadData_loadsDownloadedPluginOnlyWhenTrusted()
{
    QFETCH(QByteArray, baListing);
    QFETCH(bool, bTrusted);

    // The bundled build is older than the download, so the download would win on version and only
    // the listing can decide against it.
    Install("p341", LocalPath());
    const QString strDownloaded = Install("p3410", DownloadedPath());
    QFile plugin(strDownloaded);
    QVERIFY(plugin.open(QIODevice::ReadOnly));
    const QByteArray baDigest =
        QCryptographicHash::hash(plugin.readAll(), QCryptographicHash::Sha256).toHex();
    // Replaces the list written by init() instead of adding to it, so the row's text is the only
    // entry.
    WriteFile(TrustedDigestsFile(), "# trusted plug-ins\n" + baListing.replace("{digest}", baDigest) + "\n");
    SetLastChecked("v2");
    const QJsonObject report = RunScenario();

    QCOMPARE(Strings(report["calls"]), CallsOf(bTrusted ? "p3410" : "p341"));
    QVERIFY(Mapped(report, bTrusted ? strDownloaded : LocalPath(), bTrusted));
    // An untrusted download is passed over, not deleted.
    QVERIFY(QFileInfo::exists(strDownloaded));
}

void TestPluginLoader::loadData_takesFirstRealPluginInNameOrder()
{
    // In name order ignoring case: a link, a library without metadata, junk, then two plug-ins.
    QVERIFY(QFile::link(kPluginDir + "/p3410.so", FrameworksFolder() + "/libNoticeHub.so"));
    Install("noplugin", FrameworksFolder() + "/libNoticeHub0.so");
    WriteFile(FrameworksFolder() + "/libNoticeHub1.so", "not a library");
    // Ignoring case, this name comes before libNoticeHubB.so. With case taken into account it
    // would come after it, because capital N sorts before small n.
    Install("p341", FrameworksFolder() + "/libnoticehubA.so");
    // A higher version than the one before it: within a folder, name order decides and not the
    // version.
    Install("p3410", FrameworksFolder() + "/libNoticeHubB.so");
    // A good plug-in under a name that does not fit the pattern; it must not be considered.
    Install("p3410", FrameworksFolder() + "/libOther.so");
    const QJsonObject report = RunScenario();

    QCOMPARE(Strings(report["calls"]), CallsOf("p341"));
    // The only library mapped is the one taken, so the link, the library without metadata and the
    // junk file were turned down without being loaded.
    QCOMPARE(Strings(report["mapped"]), QStringList{Canonical(FrameworksFolder() + "/libnoticehubA.so")});
}

void TestPluginLoader::loadData_triesTheNextCandidateOfTheFolder_data()
{
    QTest::addColumn<bool>("bDownloads");
    QTest::addColumn<QString>("strFirst");
    QTest::addColumn<bool>("bTrustFirst");
    QTest::addColumn<bool>("bFirstKept");

    QTest::newRow("download fails its digest") << true << "p3410" << false << true;
    // The only row in which the first file disappears: a download that loads but lacks the
    // interface is deleted, while a bundled plug-in with the same flaw stays.
    QTest::newRow("download without the interface") << true << "pnoiface" << true << false;
    // Trusted, so it passes the digest check and fails only in the dynamic loader. Such a file is
    // kept.
    QTest::newRow("download that cannot be loaded") << true << "punloadable" << true << true;
    QTest::newRow("bundled without the interface") << false << "pnoiface" << false << true;
    QTest::newRow("bundled that cannot be loaded") << false << "punloadable" << false << true;
}

void TestPluginLoader::loadData_triesTheNextCandidateOfTheFolder()
{
    QFETCH(bool, bDownloads);
    QFETCH(QString, strFirst);
    QFETCH(bool, bTrustFirst);
    QFETCH(bool, bFirstKept);

    // The first candidate of the folder in name order fails; the second is a good build.
    const QString strFolder = bDownloads ? DownloadFolder() + "/v2" : FrameworksFolder();
    if (bDownloads) {
        // A working bundled plug-in gives the loader something to fall back on, so the test shows
        // that the second download is tried before that.
        Install("p341", LocalPath());
        SetLastChecked("v2");
    }
    const QString strFirstPath = Install(strFirst, strFolder + "/libNoticeHub_a.so");
    const QString strSecondPath = Install("p349", strFolder + "/libNoticeHub_b.so");
    if (bTrustFirst) {
        Trust(strFirstPath);
    }
    // Only downloads need the listing; the bundled rows would load this plug-in without it.
    Trust(strSecondPath);
    const QJsonObject report = RunScenario();

    QCOMPARE(Strings(report["calls"]), CallsOf("p349"));
    // A library that loaded without the interface may stay mapped: its code is never called.
    QVERIFY(Mapped(report, strSecondPath, bDownloads, false));
    QCOMPARE(QFileInfo::exists(strFirstPath), bFirstKept);
    QVERIFY(QFileInfo::exists(strSecondPath));
}

void TestPluginLoader::loadData_ignoresLastCheckedOutsideDownloadFolder_data()
{
    QTest::addColumn<QString>("strLastChecked");
    QTest::addColumn<QString>("strPluginFolder");

    // Seen from the download folder NoticeHub/data, this leads to NoticeHub/outside, next to it.
    QTest::newRow("parent folder") << "../outside" << ProgramFolder() + "/NoticeHub/outside";
    QTest::newRow("dot dot") << ".." << ProgramFolder() + "/NoticeHub";
    // Lies inside the download folder and is ignored all the same: a path of more than one step is
    // not accepted.
    QTest::newRow("nested") << "v2/inner" << DownloadFolder() + "/v2/inner";
    // The name itself is a plain one; only its target lies elsewhere.
    QTest::newRow("symbolic link") << "link" << BundleFolder() + "/outside";
}

void TestPluginLoader::loadData_ignoresLastCheckedOutsideDownloadFolder()
{
    QFETCH(QString, strLastChecked);
    QFETCH(QString, strPluginFolder);

    Install("p341", LocalPath());
    const QString strPlanted = Install("p3410", strPluginFolder + "/libNoticeHub_v2.so");
    // Trusted and newer than the bundled plug-in, so its place is the only reason left to ignore
    // it.
    Trust(strPlanted);
    if (strLastChecked == "link") {
        QDir().mkpath(DownloadFolder());
        QVERIFY(QFile::link(strPluginFolder, DownloadFolder() + "/link"));
    }
    SetLastChecked(strLastChecked);
    const QJsonObject report = RunScenario();

    QCOMPARE(Strings(report["calls"]), CallsOf("p341"));
    QCOMPARE(Strings(report["mapped"]), QStringList{Canonical(LocalPath())});
    // A plug-in found outside the download folder is not deleted either.
    QVERIFY(QFileInfo::exists(strPlanted));
}

void TestPluginLoader::loadData_removesDelFolderWithoutFollowingLinks_data()
{
    QTest::addColumn<bool>("bDelIsLink");
    QTest::newRow("folder") << false;
    QTest::newRow("link") << true;
}

void TestPluginLoader::loadData_removesDelFolderWithoutFollowingLinks()
{
    QFETCH(bool, bDelIsLink);

    Install("p341", LocalPath());
    const QString strOutside = BundleFolder() + "/outside";
    WriteFile(strOutside + "/precious.txt", "keep me");
    const QString strDel = DownloadFolder() + "/del";
    if (bDelIsLink) {
        QDir().mkpath(DownloadFolder());
        QVERIFY(QFile::link(strOutside, strDel));
    } else {
        WriteFile(strDel + "/old/libNoticeHub_old.so", "old");
        // A link inside the folder being deleted must itself be removed without its target being
        // emptied.
        QVERIFY(QFile::link(strOutside, strDel + "/into_outside"));
    }
    const QJsonObject report = RunScenario();

    QCOMPARE(Strings(report["calls"]), CallsOf("p341"));
    QVERIFY(!QFileInfo(strDel).exists());
    // exists() follows links and would also be false for a link whose target is gone, so the link
    // itself is checked separately.
    QVERIFY(!QFileInfo(strDel).isSymLink());
    // The outside folder must still hold its file, whether the link was the del folder itself or
    // lay within it.
    QCOMPARE(QDir(strOutside).entryList(QDir::Files), QStringList{"precious.txt"});
}

void TestPluginLoader::isEnabled_customPackageOrMarkerDisables_data()
{
    QTest::addColumn<QString>("strProductType");
    QTest::addColumn<QString>("strMarker");
    QTest::addColumn<int>("nDepth");
    QTest::addColumn<bool>("bEnabled");

    QTest::newRow("standard") << "Standard" << QString() << 0 << true;
    QTest::newRow("no ProductCustomType") << QString() << QString() << 0 << true;
    // The product type is compared without regard to case.
    QTest::newRow("agent package in lower case") << "agentpackage" << QString() << 0 << false;
    QTest::newRow("advertising package") << "AdvertisingPackage" << QString() << 0 << false;
    // A nesting of 100 is still read, so the product type counts; this is the counterpart to the
    // row with 50000.
    QTest::newRow("agent package in a shallow file") << "AgentPackage" << QString() << 100 << false;
    // A file nested too deeply reads as no file: the defaults apply.
    QTest::newRow("agent package in a file nested too deeply")
        << "AgentPackage" << QString() << 50000 << true;
    QTest::newRow("marker file") << "Standard"
                                 << "file" << 0 << false;
    QTest::newRow("marker folder") << "Standard"
                                   << "folder" << 0 << false;
}

void TestPluginLoader::isEnabled_customPackageOrMarkerDisables()
{
    QFETCH(QString, strProductType);
    QFETCH(QString, strMarker);
    QFETCH(int, nDepth);
    QFETCH(bool, bEnabled);

    Install("p341", LocalPath());
    // Overwrites the standard file that init() wrote.
    WriteInfoPlist(strProductType, nDepth);
    if (strMarker == "file") {
        WriteFile(MarkerPath(), "");
    } else if (strMarker == "folder") {
        QVERIFY(QDir().mkpath(MarkerPath()));
    }
    const QJsonObject report = RunScenario();

    QCOMPARE(report["enabled"].toArray(), QJsonArray{bEnabled});
    // The child asks for loading in these rows as well, so a disabled manager must make no plug-in
    // call of its own accord.
    QCOMPARE(Strings(report["calls"]), bEnabled ? CallsOf("p341") : QStringList());
    // When disabled, the library must not even be mapped.
    QCOMPARE(Strings(report["mapped"]).size(), bEnabled ? 1 : 0);
}

void TestPluginLoader::isEnabled_remembersOnlyThePositiveAnswer_data()
{
    QTest::addColumn<bool>("bMarkerAtStart");
    QTest::addColumn<QStringList>("obLActions");
    QTest::addColumn<QJsonArray>("obLAnswers");

    // The marker appears after the first positive answer and no longer changes it within this
    // process.
    QTest::newRow("enabled stays enabled")
        << false << QStringList{"enabled", "createMarker", "enabled"} << QJsonArray{true, true};
    // A negative answer is not kept: once the marker is gone, the next question gives true.
    QTest::newRow("disabled is asked again")
        << true << QStringList{"enabled", "removeMarker", "enabled"} << QJsonArray{false, true};
}

void TestPluginLoader::isEnabled_remembersOnlyThePositiveAnswer()
{
    QFETCH(bool, bMarkerAtStart);
    QFETCH(QStringList, obLActions);
    QFETCH(QJsonArray, obLAnswers);

    if (bMarkerAtStart) {
        // Made as a folder because the child's removeMarker action removes a folder.
        QVERIFY(QDir().mkpath(MarkerPath()));
    }
    // No load action is given and no plug-in is installed; only the answers matter here.
    QCOMPARE(RunScenario(obLActions)["enabled"].toArray(), obLAnswers);
}

int main(int argc, char** argv)
{
    // Decided before any application object is made, because a process may have only one and
    // RunChild() creates its own.
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        return RunChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestPluginLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pluginloader.moc"
