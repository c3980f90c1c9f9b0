// The NoticeHub path module: its folders and settings with the application's paths set.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "PathConfig.h"

// The base folder is static and keeps its value from one test to the next, so every test here
// calls InitWorkPath before it compares; without that, a result would depend on the order of the
// slots.
class TestPathConfig : public QObject
{
    Q_OBJECT

private:
    // Holds the three bundle paths as read at one moment, so that they can be compared across a
    // second InitWorkPath call.
    struct BundlePaths
    {
        QString strUrl;
        QString strLanguage;
        QString strSkin;
    };
    static BundlePaths CurrentBundlePaths()
    {
        // The values fill the struct by position. All three are QString, so a changed member order
        // would still compile and mix up the paths.
        return {PathConfig::GetUrlConfigPath(), PathConfig::GetLanguageConfigPath(),
                PathConfig::GetSkinPath()};
    }

private slots:
    void initWorkPath_appendsSlashOnlyWhenLastCharacterIsNotOne_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("base");
        QTest::newRow("no trailing slash") << "/a/b"
                                           << "/a/b/";
        QTest::newRow("trailing slash") << "/a/b/"
                                        << "/a/b/";
        // Slashes already there are kept as given; the last character alone decides whether one is
        // added.
        QTest::newRow("two trailing slashes") << "/a/b//"
                                              << "/a/b//";
        // An empty folder becomes the root, so the download path is "/NoticeHub/data/" and not a
        // relative one.
        QTest::newRow("empty") << ""
                               << "/";
        QTest::newRow("null") << QString() << "/";
        // A backslash does not count as a separator, even at the end of a drive path.
        QTest::newRow("trailing backslash") << "C:\\a\\"
                                            << "C:\\a\\/";
        QTest::newRow("dots and blanks kept") << " /a/../b/. "
                                              << " /a/../b/. /";
        QTest::newRow("relative") << "work"
                                  << "work/";
        QTest::newRow("non-ascii") << QString::fromUtf8("/tmp/Grüße") << QString::fromUtf8("/tmp/Grüße/");
    }
    void initWorkPath_appendsSlashOnlyWhenLastCharacterIsNotOne()
    {
        QFETCH(QString, dir);
        QFETCH(QString, base);
        PathConfig::InitWorkPath(dir);
        QCOMPARE(PathConfig::baseDir, base);
        // The base brings its own closing slash, so "/a/b//" leads to "/a/b//NoticeHub/data/".
        QCOMPARE(PathConfig::GetDownloadPath(), base + "NoticeHub/data/");
        QCOMPARE(PathConfig::GetVersionConfigPath(), base + "NoticeHub/data/version.ini");
    }

    void initWorkPath_lastCallWins()
    {
        PathConfig::InitWorkPath(QStringLiteral("/first"));
        PathConfig::InitWorkPath(QStringLiteral("/second/"));
        QCOMPARE(PathConfig::GetDownloadPath(), QStringLiteral("/second/NoticeHub/data/"));
        QCOMPARE(PathConfig::GetVersionConfigPath(), QStringLiteral("/second/NoticeHub/data/version.ini"));
    }

    void bundlePaths_leadIntoResourcesAndIgnoreWorkFolder()
    {
        const QString program = QCoreApplication::applicationDirPath();
        PathConfig::InitWorkPath(QStringLiteral("/one"));
        const BundlePaths before = CurrentBundlePaths();
        PathConfig::InitWorkPath(QStringLiteral("/elsewhere/entirely"));
        const BundlePaths after = CurrentBundlePaths();

        QCOMPARE(before.strUrl, program + "/../Resources/NoticeHub/conf/url_config.ini");
        QCOMPARE(before.strLanguage, program + "/../Resources/NoticeHub/language/");
        QCOMPARE(before.strSkin, program + "/../Resources/NoticeHub/skin/");
        QCOMPARE(after.strUrl, before.strUrl);
        QCOMPARE(after.strLanguage, before.strLanguage);
        QCOMPARE(after.strSkin, before.strSkin);

        // The test runs from a bundle layout, so the path reaches its Contents/Resources folder.
        const QString contents = QFileInfo(program + "/..").canonicalFilePath();
        // cleanPath folds the ".." by text alone and drops the closing slash, hence none in the
        // expected value. The folder above the program must exist, or canonicalFilePath returns an
        // empty string.
        QCOMPARE(QDir::cleanPath(before.strSkin), contents + "/Resources/NoticeHub/skin");
    }

    void getters_touchNoDisk()
    {
        const QString work = QDir::currentPath() + "/pathconfig-untouched";
        PathConfig::InitWorkPath(work);
        PathConfig::GetDownloadPath();
        PathConfig::GetVersionConfigPath();
        PathConfig::GetSkinPath();
        PathConfig::GetLanguageConfigPath();
        PathConfig::GetUrlConfigPath();
        // This holds only while no folder of that name is left in the current folder from
        // elsewhere.
        QVERIFY(!QFileInfo::exists(work));
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/../Resources/NoticeHub"));
    }
};

QTEST_GUILESS_MAIN(TestPathConfig)
#include "tst_pathconfig.moc"
