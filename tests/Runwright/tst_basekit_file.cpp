/*
 * Runs the STD_FILE_ functions and TreeRemoval on real files and checks the outcome with Qt's own
 * file classes, so a function is not judged by its own report alone. Tests that need files build
 * them in a QTemporaryDir, pass the paths through S, and look afterwards at the results, the out
 * parameters and what is left on disk. Removal is tested in two stages: first the path decision,
 * which deletes nothing, then real deletions among canary files. The current folder of the process
 * is shared by all tests, so the one test that changes it also puts it back.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "TreeRemoval.h"
#include "std_file.h"

#include "ScratchFiles.h"

// Lets the enum travel through a test data column. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(DirEntries::EntryTypes)

namespace
{

QStringList ToQt(const std::vector<std::string>& paths)
{
    QStringList list;
    for (const std::string& path : paths)
        list << QString::fromStdString(path);
    // A folder is listed in no fixed order, so results are sorted before they are compared, and
    // expected lists must be written in sorted order too.
    list.sort();
    return list;
}

// A scratch layout for hostile removal spellings: the listed target, a link to a folder elsewhere,
// and canaries above, beside and behind the link.
struct RemovalScratch
{
    // Must stay declared before work, whose initialiser calls dir.filePath. The destructor removes
    // the whole layout.
    QTemporaryDir dir;
    QString work = dir.filePath("work");

    bool Build() const
    {
        // Creating the two inner folders also creates work itself, so these calls come before the
        // files. The chain stops at the first failure, and the caller must check the result, or
        // missing canaries would be blamed on the removal.
        return QDir().mkpath(work + "/target/inner") && QDir().mkpath(work + "/elsewhere") &&
               WriteFile(work + "/target/inner/file", "x") && WriteFile(dir.filePath("above-canary"), "x") &&
               WriteFile(work + "/beside-canary", "x") && WriteFile(work + "/elsewhere/canary", "x") &&
               QFile::link(work + "/elsewhere", work + "/link");
    }

    // The canaries that nothing may touch, whatever was listed.
    QStringList MissingCanaries() const
    {
        // Returns the paths and not a bool, so that a failed comparison prints which canary is
        // gone.
        QStringList missing;
        for (const QString& canary :
             {dir.filePath("above-canary"), work + "/beside-canary", work + "/elsewhere/canary"}) {
            if (!QFileInfo::exists(canary))
                missing << canary;
        }
        return missing;
    }
};

} // namespace

class TestBasekitFile : public QObject
{
    Q_OBJECT

private slots:
    // Reading, writing, listing and creating fail for an empty path, and sizes are 0. Both folder
    // deletions succeed, because a folder that is not there counts as already removed; deleting a
    // file that is not there counts as a failure.
    void emptyPath_isPathWhereNothingExists()
    {
        QVERIFY(!STD_FILE_OpenA("", "r"));
        QVERIFY(!STD_FILE_ReadBufA(""));
        QVERIFY(!STD_FILE_WriteBufA("", "x", 1));
        QVERIFY(!STD_FILE_DeleteFileA(""));
        QCOMPARE(STD_FILE_GetFileSizeA(""), 0);
        QCOMPARE(STD_FILE_CalcSizeA(""), 0);
        std::vector<std::string> files, folders;
        int64_t total = 0;
        QVERIFY(!STD_FILE_GetDirInfoA("", files, folders, total, true));
        QVERIFY(!STD_FILE_EnsureDirExistA(""));
        QVERIFY(STD_FILE_DeleteDirA(""));
        QVERIFY(STD_FILE_DeleteEmptyDirA(""));
    }

    void sizes_useThePathAsGivenAndFitIn32Bits()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("five");
        QVERIFY(WriteFile(file, "12345"));
        QVERIFY(WriteFile(dir.filePath("empty"), ""));
        QCOMPARE(STD_FILE_GetFileSizeA(S(file)), 5);
        QCOMPARE(STD_FILE_CalcSizeA(S(file)), 5);
        QCOMPARE(STD_FILE_GetFileSizeA(S(dir.filePath("empty"))), 0);
        QCOMPARE(STD_FILE_GetFileSizeA(S(dir.filePath("missing"))), 0);
        // The size functions do not turn backslashes into slashes: here the backslash is part of a
        // file name that does not exist, hence 0. STD_FILE_WriteBufA and STD_FILE_DeleteFileA do
        // convert it, as later tests show.
        QCOMPARE(STD_FILE_GetFileSizeA(S(dir.path() + "\\five")), 0);
        QCOMPARE(STD_FILE_GetFileSizeW(file.toStdWString()), 5);

        const QString huge = dir.filePath("huge");
        QFile sparse(huge);
        // 3 << 30 is 3221225472 bytes, above the int limit of 2147483647. Resizing sets the length
        // without writing data, so on a file system with sparse files it takes hardly any space.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(Q_INT64_C(3) << 30));
        sparse.close();
        // A size that does not fit is reported as 0, not as a wrapped or negative number, so 0 can
        // mean empty, missing or too large.
        QCOMPARE(STD_FILE_GetFileSizeA(S(huge)), 0);
        // The odd start value shows that a failed read leaves the out parameter alone; a 0 or -1
        // could have been written by the function.
        int length = -7;
        QVERIFY(!STD_FILE_ReadBufA(S(huge), &length));
        QCOMPARE(length, -7);
    }

    void readAndWrite_wholeFileWithTrailingZero()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("abc");
        QVERIFY(STD_FILE_WriteBufA(S(dir.path() + "\\abc"), "abc", 3));
        int length = -7;
        char* block = STD_FILE_ReadBufA(S(file), &length);
        QVERIFY(block);
        QCOMPARE(length, 3);
        // The block is one byte longer than the reported length: three bytes of content and a
        // closing zero that the length leaves out.
        QCOMPARE(QByteArray(block, 4), QByteArray("abc\0", 4));
        // The caller owns the block and must release it with free, not delete.
        std::free(block);

        // The length decides, not the text: with 0 the existing three bytes are cut away and an
        // empty file remains.
        QVERIFY(STD_FILE_WriteBufA(S(file), "ignored", 0));
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(QFileInfo(file).size(), 0);
        length = -7;
        // An empty file gives a null block, just like an unreadable one, so a caller cannot tell
        // the two apart from this result.
        QVERIFY(!STD_FILE_ReadBufA(S(file), &length));
        QCOMPARE(length, -7);
        // Writing does not create missing parent folders; STD_FILE_EnsureDirExistA has to be
        // called first.
        QVERIFY(!STD_FILE_WriteBufA(S(dir.filePath("missing/file")), "x", 1));
    }

    void ensureDir_createsMissingParents()
    {
        QTemporaryDir dir;
        QVERIFY(STD_FILE_EnsureDirExistA(S(dir.filePath("a/b/c/"))));
        QVERIFY(QFileInfo(dir.filePath("a/b/c")).isDir());
        QVERIFY(STD_FILE_EnsureDirExistA(S(dir.filePath("a/b"))));
        QVERIFY(WriteFile(dir.filePath("file"), "x"));
        // A regular file in the middle of the path cannot become a folder, so the call fails.
        QVERIFY(!STD_FILE_EnsureDirExistA(S(dir.filePath("file/sub"))));
        QVERIFY(STD_FILE_EnsureDirExistW(dir.filePath("wide/one").toStdWString()));
        QVERIFY(QFileInfo(dir.filePath("wide/one")).isDir());
    }

    void listing_appendsEntriesAndCountsLinksByTheirOwnSize()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("root");
        QVERIFY(QDir().mkpath(root + "/empty"));
        QVERIFY(QDir().mkpath(root + "/sub"));
        QVERIFY(WriteFile(root + "/ten", "0123456789"));
        QVERIFY(WriteFile(root + "/sub/three", "abc"));
        // Far larger than everything else in the listing, so a link counted by its target's size
        // would show at once in the totals.
        QVERIFY(WriteFile(dir.filePath("big"), QByteArray(5000, 'b')));
        QVERIFY(QFile::link(dir.filePath("big"), root + "/link"));
        // A symbolic link's own size is the byte length of the path it stores. The link was made
        // with an absolute path, so the target that Qt reports has the same length.
        const int64_t linkSize = QFile::symLinkTarget(root + "/link").toUtf8().size();

        // The list and the total start with values to show that results are added to what the
        // caller passes in. A caller that wants fresh results must clear them first.
        std::vector<std::string> files{"earlier"}, folders;
        int64_t total = 5;
        // The closing slash must not lead to doubled slashes in the listed paths. With the last
        // argument false, sub is listed as a folder but not entered, so its three bytes are
        // missing from the total.
        QVERIFY(STD_FILE_GetDirInfoA(S(root + "/"), files, folders, total, false));
        QCOMPARE(ToQt(files), (QStringList{root + "/link", root + "/ten", "earlier"}));
        QCOMPARE(ToQt(folders), (QStringList{root + "/empty", root + "/sub"}));
        QCOMPARE(total, 5 + 10 + linkSize);

        std::vector<std::string> all;
        QVERIFY(STD_FILE_GetDirFileListA(S(root), all));
        QCOMPARE(ToQt(all), (QStringList{root + "/link", root + "/sub/three", root + "/ten"}));
        // The whole tree counts here: 10 bytes of "ten", 3 of "sub/three" and the link itself;
        // folders add nothing.
        QCOMPARE(STD_FILE_GetDirSizeA(S(root)), 13 + linkSize);

        std::vector<std::string> untouched{"kept"};
        int64_t unchanged = 9;
        // A missing path and a regular file are both refused, and neither the list nor the total
        // is changed on the way.
        QVERIFY(!STD_FILE_GetDirInfoA(S(dir.filePath("missing")), untouched, folders, unchanged, true));
        QVERIFY(!STD_FILE_GetDirInfoA(S(root + "/ten"), untouched, folders, unchanged, true));
        QCOMPARE(ToQt(untouched), QStringList{"kept"});
        QCOMPARE(unchanged, int64_t(9));
    }

    void isDirEmpty_countsHiddenFilesAndTreatsNonFoldersAsEmpty()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("empty")));
        QVERIFY(QDir().mkpath(dir.filePath("hidden")));
        QVERIFY(WriteFile(dir.filePath("hidden/.dot"), "x"));
        QVERIFY(STD_FILE_IsDirEmptyA(S(dir.filePath("empty"))));
        QVERIFY(!STD_FILE_IsDirEmptyA(S(dir.filePath("hidden"))));
        // True means only that no entry was found: a file and a missing path give it as well, so
        // it does not prove that a folder exists.
        QVERIFY(STD_FILE_IsDirEmptyA(S(dir.filePath("hidden/.dot"))));
        QVERIFY(STD_FILE_IsDirEmptyA(S(dir.filePath("missing"))));
    }

    void deleteDir_removesTreeWithoutFollowingLinks()
    {
        QTemporaryDir dir;
        const QString tree = dir.filePath("tree");
        const QString outside = dir.filePath("outside");
        QVERIFY(QDir().mkpath(tree + "/a/b"));
        QVERIFY(QDir().mkpath(outside + "/kept"));
        QVERIFY(WriteFile(tree + "/a/b/file", "x"));
        QVERIFY(WriteFile(outside + "/kept/file", "x"));
        QVERIFY(QFile::link(outside, tree + "/a/to-folder"));
        QVERIFY(QFile::link(outside + "/kept/file", tree + "/to-file"));
        QVERIFY(QFile::link(outside, dir.filePath("link")));

        // The tree holds links to a folder and to a file outside it; they must go as entries,
        // while what they lead to stays.
        QVERIFY(STD_FILE_DeleteDirA(S(tree + "/")));
        QVERIFY(!QFileInfo::exists(tree));
        QVERIFY(STD_FILE_DeleteDirA(S(dir.filePath("link"))));
        // Asks about the link itself; exists would follow it and report on the outside folder.
        QVERIFY(!QFileInfo(dir.filePath("link")).isSymLink());
        QVERIFY(QFileInfo::exists(outside + "/kept/file"));
        QVERIFY(STD_FILE_DeleteDirA(S(dir.filePath("missing"))));
        QVERIFY(STD_FILE_DeleteDirW(outside.toStdWString()));
        QVERIFY(!QFileInfo::exists(outside));
    }

    // Runs the same removal twice. A file system may leave the type out of its directory entries,
    // and the second row forces that case wherever the test runs.
    void treeRemoval_removesTreeAndFollowsNoLink_data()
    {
        QTest::addColumn<DirEntries::EntryTypes>("types");
        QTest::newRow("types from the directory entries") << DirEntries::EntryTypes::AsReported;
        QTest::newRow("every entry of unknown type") << DirEntries::EntryTypes::Unknown;
    }

    void treeRemoval_removesTreeAndFollowsNoLink()
    {
        QFETCH(DirEntries::EntryTypes, types);
        QTemporaryDir dir;
        const QString tree = dir.filePath("tree");
        const QString outside = dir.filePath("outside");
        QVERIFY(QDir().mkpath(tree + "/a/b/c") && QDir().mkpath(tree + "/empty") && QDir().mkpath(outside));
        QVERIFY(WriteFile(tree + "/a/b/c/file", "x") && WriteFile(tree + "/a/.hidden", "x"));
        QVERIFY(WriteFile(outside + "/canary", "x"));
        QVERIFY(QFile::link(outside, tree + "/a/b/to-folder"));
        QVERIFY(QFile::link(outside + "/canary", tree + "/to-file"));
        // Leads nowhere, so a removal that asks whether the target exists would miss this entry
        // and then fail on the folder that is not empty.
        QVERIFY(QFile::link(dir.filePath("gone"), tree + "/a/dangling"));
        // Opening a pipe for reading can block until a writer comes, so the removal has to unlink
        // it without opening it.
        QCOMPARE(mkfifo(QFile::encodeName(tree + "/a/pipe"), 0600), 0);

        QVERIFY(TreeRemoval::Remove(S(tree), types));

        // exists follows links and is false for a dangling one, so the second check is needed to
        // rule out a leftover link.
        QVERIFY(!QFileInfo::exists(tree) && !QFileInfo(tree).isSymLink());
        QCOMPARE(ReadFile(outside + "/canary"), QByteArray("x"));
        // QDir::System adds pipes and dangling links, which the other filters leave out, so
        // nothing can remain unseen beside the outside folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"outside"});
    }

    void removalPath_isNormalisedWholeAndRootIsRefused_data()
    {
        struct Row
        {
            const char* tag;
            const char* path; // "%1" stands for a scratch folder holding the link "to-root"
            const char* normalised;
            bool refused;
        };
        // Normalising turns backslashes into slashes, folds runs and drops the closing separator,
        // but keeps a lone root and does not resolve dots: "/usr/../" becomes "/usr/..". A path is
        // then refused if its last part is "." or "..", or if it leads to the root, even through a
        // link. The name "..x" merely starts with dots and is allowed. So is the empty path, which
        // fits STD_FILE_DeleteDirA reporting success for it.
        static const Row kRows[] = {
            {"root", "/", "/", true},
            {"two separators", "//", "/", true},
            {"five separators", "/////", "/", true},
            {"backslash", "\\", "/", true},
            {"mixed separators", "/\\//\\", "/", true},
            {"root dot", "/.///", "/.", true},
            {"root dot dot", "/..\\\\", "/..", true},
            {"folder then up to root", "/usr/../", "/usr/..", true},
            {"folder then up with backslashes", "\\usr\\..\\\\\\", "/usr/..", true},
            {"dot with three separators", ".///", ".", true},
            {"dot dot with three separators", "..///", "..", true},
            {"inner dot dot", "a/..///", "a/..", true},
            {"link to the root", "%1/to-root///", "%1/to-root", true},
            {"link to the root by backslash", "%1\\to-root\\", "%1/to-root", true},
            {"root through the process's own root", "/proc/self/root/", "/proc/self/root", true},
            {"empty", "", "", false},
            {"runs inside and at the end", "a//b\\\\c///", "a/b/c", false},
            {"name that starts with dots", "a/..x//", "a/..x", false},
            {"scratch folder", "%1//", "%1", false},
        };
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<bool>("refused");
        for (const Row& row : kRows)
            QTest::newRow(row.tag) << QString(row.path) << QString(row.normalised) << row.refused;
    }

    // Root spellings are only ever given to the decision, never to a removal.
    void removalPath_isNormalisedWholeAndRootIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, normalised);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        QVERIFY(QFile::link("/", dir.filePath("to-root")));
        // The placeholder is filled in before normalising, so the real folder name goes through
        // the same steps; the expected text gets the same replacement.
        const std::string result = TreeRemoval::NormalisedPath(S(QString(path).replace("%1", dir.path())));
        QCOMPARE(QString::fromStdString(result), QString(normalised).replace("%1", dir.path()));
        // The decision is made on the normalised text, as it looks at the last part of the path,
        // which closing separators would hide.
        QCOMPARE(TreeRemoval::IsRefused(result), refused);
    }

    void deleteDir_hostileSpellingsRemoveOnlyTheListedEntry_data()
    {
        struct Row
        {
            const char* tag;
            const char* path;    // "%1" stands for the work folder
            const char* removed; // "target", "link" or "" for nothing
        };
        // Each path is meant for a process standing in work/target, so "../link/" with more
        // separators behind it names work/link. In the last row, "link/." would reach the folder
        // behind the link; it ends in a dot and so removes nothing.
        static const Row kRows[] = {
            {"target with three separators", "%1/target///", "target"},
            {"target with backslashes", "%1\\target\\\\\\", "target"},
            {"target with inner runs", "%1//\\target/\\/", "target"},
            {"link with three separators", "%1/link///", "link"},
            {"link with a backslash", "%1/link\\", "link"},
            {"relative link with mixed separators", "../link/\\/", "link"},
            {"dot", ".", ""},
            {"dot dot", "..", ""},
            {"dot with separator", "./", ""},
            {"dot with three separators", ".///", ""},
            {"dot dot with three separators", "..///", ""},
            {"inner dot", "inner/.", ""},
            {"inner dot dot", "inner/..", ""},
            {"inner dot dot with three separators", "%1/target/inner/..///", ""},
            {"inner dot dot with backslashes", "%1\\target\\inner\\..\\\\\\", ""},
            {"link then dot", "%1/link/.//", ""},
        };
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("removed");
        for (const Row& row : kRows)
            QTest::newRow(row.tag) << QString(row.path) << QString(row.removed);
    }

    // Relative spellings are taken from inside the target folder.
    void deleteDir_hostileSpellingsRemoveOnlyTheListedEntry()
    {
        QFETCH(QString, path);
        QFETCH(QString, removed);
        RemovalScratch scratch;
        QVERIFY(scratch.Build());
        const QString target = scratch.work + "/target";
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(target));
        // The result is kept and checked later, since a failing QVERIFY returns at once and would
        // leave the process in a folder about to be deleted. The stored previous path is absolute,
        // so it still works when target is gone.
        const bool result = STD_FILE_DeleteDirA(S(QString(path).replace("%1", scratch.work)));
        QVERIFY(QDir::setCurrent(previous));

        // In these rows success and removal go together: a refused spelling has to report failure
        // and not pass as already done.
        QCOMPARE(result, !removed.isEmpty());
        QCOMPARE(scratch.MissingCanaries(), QStringList());
        // Checks a file deep inside the target, so a removal that only began would be noticed as
        // well.
        QCOMPARE(QFileInfo::exists(target + "/inner/file"), removed != "target");
        QCOMPARE(QFileInfo(scratch.work + "/link").isSymLink(), removed != "link");
    }

    void deleteSingleEntries_removeOnlyWhatTheyMayRemove()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("full")));
        QVERIFY(QDir().mkpath(dir.filePath("empty")));
        QVERIFY(WriteFile(dir.filePath("full/file"), "x"));
        // A folder with content is refused as a whole; the file inside must survive the failed
        // call.
        QVERIFY(!STD_FILE_DeleteEmptyDirA(S(dir.filePath("full"))));
        QVERIFY(QFileInfo::exists(dir.filePath("full/file")));
        QVERIFY(STD_FILE_DeleteEmptyDirA(S(dir.filePath("empty"))));
        QVERIFY(!QFileInfo::exists(dir.filePath("empty")));
        QVERIFY(STD_FILE_DeleteEmptyDirA(S(dir.filePath("missing"))));
        // The file deletion does not accept a folder, and the file inside is still there for the
        // next line to delete.
        QVERIFY(!STD_FILE_DeleteFileA(S(dir.filePath("full"))));
        QVERIFY(STD_FILE_DeleteFileA(S(dir.path() + "\\full\\file")));
        QVERIFY(!QFileInfo::exists(dir.filePath("full/file")));
    }

    void copyFile_copiesWholeFileOnlyFromAnOpenSource()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        const QString destination = dir.filePath("destination");
        QByteArray content;
        for (int i = 0; i < 10000; ++i)
            content += char('a' + i % 26);
        QVERIFY(WriteFile(source, content));
        QVERIFY(WriteFile(destination, "old"));

        QVERIFY(STD_FILE_CopyFileA(S(source), S(destination), true));
        QCOMPARE(ReadFile(destination), content);

        // Sets a known content again, so that a failed copy which had already emptied the
        // destination would be noticed.
        QVERIFY(WriteFile(destination, "old"));
        QVERIFY(!STD_FILE_CopyFileA(S(dir.filePath("missing")), S(destination), false));
        QCOMPARE(ReadFile(destination), QByteArray("old"));

        // On Linux a folder can be opened for reading and fails only when it is read, so a
        // successful open is not enough reason to empty the destination.
        QVERIFY(!STD_FILE_CopyFileA(S(dir.path()), S(destination), false));
        QCOMPARE(ReadFile(destination), QByteArray("old"));

        // Source and destination are one file here, first by a doubled slash and then through a
        // link. Comparing the texts would miss both, and opening the destination for writing would
        // wipe the source before it was read.
        QVERIFY(!STD_FILE_CopyFileA(S(source), S(dir.path() + "//source"), false));
        QVERIFY(QFile::link(source, dir.filePath("alias")));
        QVERIFY(!STD_FILE_CopyFileA(S(dir.filePath("alias")), S(source), false));
        QCOMPARE(ReadFile(source), content);
    }

    void copyDir_copiesTreeIntoFolderOrToNewPath()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        QVERIFY(QDir().mkpath(source + "/sub"));
        QVERIFY(WriteFile(source + "/sub/file", "data"));
        // The link is relative on purpose: copied as it stands, it leads to the file inside the
        // copy. Had it been followed or made absolute, the check on its target below would fail.
        QCOMPARE(symlink("sub/file", QFile::encodeName(source + "/link").constData()), 0);
        QVERIFY(QDir().mkpath(dir.filePath("into")));

        // An existing destination receives the folder under its own name, with or without a
        // closing slash on the source. A destination that does not exist becomes the copy itself,
        // as with "fresh" below.
        QVERIFY(STD_FILE_CopyDirA(S(source + "/"), S(dir.filePath("into"))));
        QCOMPARE(ReadFile(dir.filePath("into/source/sub/file")), QByteArray("data"));
        QCOMPARE(QFileInfo(dir.filePath("into/source/link")).symLinkTarget(),
                 QFileInfo(dir.filePath("into/source/sub/file")).absoluteFilePath());

        QVERIFY(STD_FILE_CopyDirA(S(source), S(dir.filePath("fresh"))));
        QCOMPARE(ReadFile(dir.filePath("fresh/sub/file")), QByteArray("data"));
        QVERIFY(STD_FILE_CopyDirA(S(source + "/sub/file"), S(dir.filePath("single"))));
        QCOMPARE(ReadFile(dir.filePath("single")), QByteArray("data"));
        QCOMPARE(ReadFile(source + "/sub/file"), QByteArray("data"));
    }

    void copyAndMove_refuseFolderIntoItself_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("destination");
        QTest::newRow("copy into own sub-folder") << false << "source/sub";
        QTest::newRow("copy to path below itself") << false << "source/sub/new";
        // The parent exists, so the copy would be placed in it under the name source, which is the
        // source itself.
        QTest::newRow("copy into own parent, onto itself") << false << ".";
        QTest::newRow("move into own sub-folder") << true << "source/sub";
        QTest::newRow("move to path below itself") << true << "source/new";
    }

    void copyAndMove_refuseFolderIntoItself()
    {
        QFETCH(bool, move);
        QFETCH(QString, destination);
        QTemporaryDir dir;
        const QString source = dir.filePath("source");
        QVERIFY(QDir().mkpath(source + "/sub"));
        QVERIFY(WriteFile(source + "/file", "data"));
        const QString target = dir.filePath(destination);

        const bool done =
            move ? STD_FILE_RenameDirA(S(source), S(target)) : STD_FILE_CopyDirA(S(source), S(target));

        QVERIFY(!done);
        QCOMPARE(ReadFile(source + "/file"), QByteArray("data"));
        QCOMPARE(QDir(source).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"file", "sub"}));
        // The sub-folder must still be empty: the refusal has to come before anything is created,
        // not after a partial copy.
        QCOMPARE(QDir(source + "/sub").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void renameDir_movesIntoExistingFolderOrRenames()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("moving/sub")));
        QVERIFY(QDir().mkpath(dir.filePath("target")));
        QVERIFY(STD_FILE_RenameDirA(S(dir.filePath("moving/")), S(dir.filePath("target"))));
        QVERIFY(QFileInfo(dir.filePath("target/moving/sub")).isDir());
        QVERIFY(!QFileInfo::exists(dir.filePath("moving")));
        // The destination does not exist this time, so the folder takes its name and is not placed
        // inside it.
        QVERIFY(STD_FILE_RenameDirA(S(dir.filePath("target/moving")), S(dir.filePath("renamed"))));
        QVERIFY(QFileInfo(dir.filePath("renamed/sub")).isDir());
        QVERIFY(!STD_FILE_RenameDirA(S(dir.filePath("missing")), S(dir.filePath("target"))));
    }

    void renameDir_acrossFileSystemsKeepsSourceUntilCopyIsComplete()
    {
        QTemporaryDir local;
        // Shared memory is normally a file system of its own on Linux. A plain rename cannot cross
        // that border, so the move has to copy and then delete.
        QTemporaryDir shared(QStringLiteral("/dev/shm/basekit-XXXXXX"));
        struct stat a
        {
        }, b{};
        // Validity is checked first, as the other tests need the paths. Equal device numbers mean
        // one file system, where the copying route would not be tested.
        if (!shared.isValid() || stat(QFile::encodeName(local.path()), &a) != 0 ||
            stat(QFile::encodeName(shared.path()), &b) != 0 || a.st_dev == b.st_dev)
            QSKIP("needs two file systems");
        const QString complete = shared.filePath("complete");
        const QString partial = shared.filePath("partial");
        QVERIFY(QDir().mkpath(complete + "/sub") && QDir().mkpath(partial));
        QVERIFY(WriteFile(complete + "/sub/file", "data"));
        QVERIFY(WriteFile(partial + "/file", "data"));
        // The pipe is there to make the copy fail, so that the source must be kept although its
        // regular file could be copied.
        QCOMPARE(mkfifo(QFile::encodeName(partial + "/pipe"), 0600), 0);

        QVERIFY(STD_FILE_RenameDirA(S(complete), S(local.path())));
        QCOMPARE(ReadFile(local.filePath("complete/sub/file")), QByteArray("data"));
        QVERIFY(!QFileInfo::exists(complete));

        QVERIFY(!STD_FILE_RenameDirA(S(partial), S(local.filePath("partial"))));
        QCOMPARE(ReadFile(partial + "/file"), QByteArray("data"));
    }

    void sha1_matchesStandardVectors_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
        // 56 bytes of text and at least 9 of padding make 65, one more than a 64-byte block holds,
        // so a second block is needed.
        QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                    << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
        // 1000000 is exactly 15625 blocks of 64 bytes, so the padding fills a block of its own.
        QTest::newRow("million a") << QByteArray(1000000, 'a')
                                   << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    }

    void sha1_matchesStandardVectors()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, digest);
        unsigned char* bytes = nullptr;
        int length = 0;
        QCOMPARE(
            QByteArray::fromStdString(STD_FILE_CalcSha1A(data.constData(), data.size(), &bytes, &length)),
            digest);
        QCOMPARE(length, 20);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(bytes), 20).toHex(), digest);
        // The raw digest is allocated for the caller, who releases it with delete[], unlike the
        // file block that needs free.
        delete[] bytes;
        QCOMPARE(QString::fromStdWString(STD_FILE_CalcSha1W(data.constData(), data.size())), QString(digest));
        QCOMPARE(QByteArray::fromStdString(STD_FILE_CalcStringSha1A(data.toStdString())), digest);

        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("file"), data));
        // Any known address that is not null would do: it lets the failing case prove that the
        // pointer was not written. It is read through only after a successful call has replaced
        // it.
        unsigned char* fileDigest = reinterpret_cast<unsigned char*>(&length);
        length = -1;
        const bool read = STD_FILE_CalcFileSha1A(S(dir.filePath("file")), fileDigest, length);
        // An empty file counts as a failed read here, although empty data in memory has a valid
        // digest.
        QCOMPARE(read, !data.isEmpty());
        if (read) {
            QCOMPARE(length, 20);
            QCOMPARE(QByteArray(reinterpret_cast<char*>(fileDigest), 20).toHex(), digest);
            delete[] fileDigest;
        } else {
            QCOMPARE(length, -1);
            QCOMPARE(fileDigest, reinterpret_cast<unsigned char*>(&length));
        }
    }

    void sha1_outParametersAndDomainPath()
    {
        int length = -1;
        // Without a place for the raw digest, its length is not reported either.
        STD_FILE_CalcSha1A("abc", 3, nullptr, &length);
        QCOMPARE(length, -1);
        // The domain and the path are joined by a single hyphen before hashing, and the blank
        // stays as it is.
        QCOMPARE(STD_FILE_CalcDomainPathSha1A("HomeDomain", "Library/a b"),
                 STD_FILE_CalcStringSha1A("HomeDomain-Library/a b"));
    }

    void templates_replaceNumberedKeysInOrder()
    {
        QTemporaryDir dir;
        // The length covers 18 bytes of text, a zero byte and "tail". The results end before the
        // zero, so what follows it in a template is lost.
        QVERIFY(WriteFile(dir.filePath("page"), QByteArray("$$1 and $$2, $$10!\0tail", 23)));
        QCOMPARE(STD_FILE_LoadTextTempleteA(S(dir.path() + "/"), "page", 0),
                 std::string("$$1 and $$2, $$10!"));
        // Keys are replaced in rising order and by plain text, so "$$1" also matches the start of
        // "$$10" and leaves "A0". The second value is its own key, so replacing must not search
        // the inserted text again, or it would never end.
        QCOMPARE(STD_FILE_LoadTextTempleteA(S(dir.path()), "page", 2, "A", "$$2"),
                 std::string("A and $$2, A0!"));
        // The number states how many values follow. Even with ten or more, "$$10" has already
        // become "one0" when its turn comes, so the tenth value is not used.
        QCOMPARE(STD_FILE_LoadTextTempleteA(S(dir.path()), "page", 11, "one", "two", "3", "4", "5", "6", "7",
                                            "8", "9", "ten", "eleven"),
                 std::string("one and two, one0!"));
        QVERIFY(WriteFile(dir.filePath("empty"), ""));
        QCOMPARE(STD_FILE_LoadTextTempleteA(S(dir.path()), "empty", 0), std::string());
        // A missing template gives the same empty text as an empty one, so the caller gets no sign
        // of the failure.
        QCOMPARE(STD_FILE_LoadTextTempleteA(S(dir.path()), "missing", 1, "x"), std::string());
        // Only the folder and the template name are wide; the values and the result stay narrow.
        QCOMPARE(STD_FILE_LoadTextTempleteW(dir.path().toStdWString(), L"page", 1, "B"),
                 std::string("B and $$2, B0!"));
    }
};

QTEST_GUILESS_MAIN(TestBasekitFile)
#include "tst_basekit_file.moc"
