// Basekit's path operations.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "std_path.h"

#include "ScratchFiles.h"

// Checks the path functions in pairs, narrow strings through the A variants and wide ones through
// the W variants, against the same expected text. Rows from the _data functions cover formatting,
// the slash at the end and the split into parent and name. The existence test works on real files
// and links in a scratch folder, and the last test asks for the path of the running program. The
// expected results pin down odd cases as well, so a change to one variant has to be made in the
// other too.
class TestBasekitPath : public QObject
{
    Q_OBJECT

private slots:
    // Backslashes become slashes, then pairs are merged in a single pass from the left. Five
    // separators are two pairs and one left over, which gives three, so a result can still hold
    // doubled ones.
    void format_turnsBackslashesAndMergesDoubledSeparators_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("doubled backslash") << "a\\\\b"
                                           << "a/b";
        QTest::newRow("single backslashes") << "C:\\x\\y"
                                            << "C:/x/y";
        QTest::newRow("three separators") << "a///b"
                                          << "a//b";
        QTest::newRow("four separators") << "a////b"
                                         << "a//b";
        QTest::newRow("five separators") << "a/////b"
                                         << "a///b";
        // The start of the path gets no special treatment: the double slash before a host name is
        // merged as well.
        QTest::newRow("leading double") << "//host/share"
                                        << "/host/share";
        QTest::newRow("trailing kept") << "/a/b/"
                                       << "/a/b/";
    }

    void format_turnsBackslashesAndMergesDoubledSeparators()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        std::string narrow = S(path);
        STD_PATH_FormatA(narrow);
        QCOMPARE(narrow, S(expected));
        std::wstring wide = path.toStdWString();
        STD_PATH_FormatW(wide);
        QCOMPARE(wide, expected.toStdWString());
    }

    // The path is formatted first, then one slash is dropped or added. /a/// becomes /a//, so
    // removing gives /a/, and adding leaves /a// as it already ends in a slash.
    void trailingSlash_dropsOrAddsOne_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("added");
        QTest::newRow("two at the end") << "/a//"
                                        << "/a"
                                        << "/a/";
        QTest::newRow("three at the end") << "/a///"
                                          << "/a/"
                                          << "/a//";
        QTest::newRow("root") << "/"
                              << "/"
                              << "/";
        // Paths of fewer than two characters stay as they are, so a gets no slash and the root
        // does not lose its own.
        QTest::newRow("one character") << "a"
                                       << "a"
                                       << "a";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("already ends in slash") << "/a/"
                                               << "/a"
                                               << "/a/";
        QTest::newRow("plain path") << "a\\b"
                                    << "a/b"
                                    << "a/b/";
    }

    void trailingSlash_dropsOrAddsOne()
    {
        QFETCH(QString, path);
        QFETCH(QString, removed);
        QFETCH(QString, added);
        std::string remove = S(path);
        STD_PATH_RemoveSlashA(remove);
        QCOMPARE(remove, S(removed));
        // The functions change their argument in place, so each call starts from a fresh copy of
        // the path.
        std::string add = S(path);
        STD_PATH_AddSlashA(add);
        QCOMPARE(add, S(added));
        std::wstring wideRemove = path.toStdWString();
        STD_PATH_RemoveSlashW(wideRemove);
        QCOMPARE(wideRemove, removed.toStdWString());
        std::wstring wideAdd = path.toStdWString();
        STD_PATH_AddSlashW(wideAdd);
        QCOMPARE(wideAdd, added.toStdWString());
    }

    void components_splitAtLastSeparator_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hasParent");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("name");
        QTest::newRow("file path") << "/a/b.txt" << true << "/a"
                                   << "b.txt";
        // Nothing follows the last separator, so the name is empty and the parent is the path
        // without its slash.
        QTest::newRow("trailing separator") << "/a/b/" << true << "/a/b"
                                            << "";
        // Without a separator there is no parent: the call returns false, leaves the output alone,
        // and the name comes back empty, not as name.
        QTest::newRow("bare name") << "name" << false << "untouched"
                                   << "";
        // The parent is found but empty; the root slash is not kept in it.
        QTest::newRow("only leading separator") << "/name" << true << ""
                                                << "name";
        QTest::newRow("backslashes") << "a\\b\\c" << true << "a/b"
                                     << "c";
    }

    void components_splitAtLastSeparator()
    {
        QFETCH(QString, path);
        QFETCH(bool, hasParent);
        QFETCH(QString, parent);
        QFETCH(QString, name);
        // The starting text shows whether the function wrote to its output, which an empty string
        // could not.
        std::string up = "untouched";
        QCOMPARE(STD_PATH_GetUpFolderA(S(path), up), hasParent);
        QCOMPARE(up, S(parent));
        QCOMPARE(STD_PATH_GetNameA(S(path)), S(name));
        std::wstring wideUp = L"untouched";
        QCOMPARE(STD_PATH_GetUpFolderW(path.toStdWString(), wideUp), hasParent);
        QCOMPARE(wideUp, parent.toStdWString());
        QCOMPARE(STD_PATH_GetNameW(path.toStdWString()), name.toStdWString());
    }

    void exist_followsLinksAndTrailingSeparators()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("file");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString dangling = dir.filePath("dangling");
        // The target is never created, so the link itself exists but leads nowhere.
        QVERIFY(QFile::link(dir.filePath("gone"), dangling));

        QVERIFY(STD_PATH_ExistA(S(file)));
        QVERIFY(STD_PATH_ExistA(S(dir.path() + "/")));
        QVERIFY(STD_PATH_ExistA(S(dir.path() + "\\file")));
        // A slash behind a regular file asks for a folder, so the path does not exist, while the
        // same slash behind a real folder is fine.
        QVERIFY(!STD_PATH_ExistA(S(file + "/")));
        QVERIFY(!STD_PATH_ExistA(S(dangling)));
        QVERIFY(!STD_PATH_ExistA(""));
        QVERIFY(STD_PATH_ExistW(file.toStdWString()));
        QVERIFY(!STD_PATH_ExistW(dangling.toStdWString()));
    }

    // The result is the full path of the program file, not of the folder it lies in.
    // canonicalFilePath resolves links, so the function has to return the resolved path too.
    void exeDir_isThisProgramsFile()
    {
        const QString expected = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        QCOMPARE(QString::fromStdString(STD_PATH_GetExeDirA()), expected);
        QCOMPARE(QString::fromStdWString(STD_PATH_GetExeDirW()), expected);
    }
};

// The macro creates the QCoreApplication that applicationFilePath() needs.
QTEST_GUILESS_MAIN(TestBasekitPath)
#include "tst_basekit_path.moc"
