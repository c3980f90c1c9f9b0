// The NoticeHub path module before the application's paths are set.
#include <QCoreApplication>
#include <QTest>

#include "PathConfig.h"

// Needs a program of its own: baseDir is static, and its null state lasts only until the first
// InitWorkPath call in the process.
class TestPathConfigUnset : public QObject
{
    Q_OBJECT

private slots:
    void beforeInitWorkPath_workPathsAreRelativeAndBundlePathsWork()
    {
        QVERIFY(PathConfig::baseDir.isNull());
        QCOMPARE(PathConfig::GetDownloadPath(), QStringLiteral("NoticeHub/data/"));
        QCOMPARE(PathConfig::GetVersionConfigPath(), QStringLiteral("NoticeHub/data/version.ini"));
        const QString program = QCoreApplication::applicationDirPath();
        QCOMPARE(PathConfig::GetSkinPath(), program + "/../Resources/NoticeHub/skin/");
        // Reading the paths must not fill in baseDir as a side effect.
        QVERIFY(PathConfig::baseDir.isNull());
    }
};

QTEST_GUILESS_MAIN(TestPathConfigUnset)
#include "tst_pathconfig_unset.moc"
