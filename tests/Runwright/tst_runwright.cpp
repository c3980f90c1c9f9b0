/*
 * Runs the built program as a separate process and checks what it leaves behind. A typical test
 * builds folders and an INI file in a temporary folder, passes the program one argument of the
 * form "-deletefile|path", and then compares exit code, output and the files that remain. Because
 * the program deletes folder trees, many tests also place files that must survive. Exit code 0
 * says little by itself: it also comes back when the INI file cannot be read, so the state of the
 * disk is the real evidence.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "ScratchFiles.h"

namespace
{

// The initial -1 marks a run that gave no usable result. It differs from the expected codes 0 and
// 106, so such a run fails the comparison.
struct RunResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for the program to end and collects its output. A failed start, a crash or a run of more
// than 60 seconds returns the untouched result with exit code -1. An empty workingDir keeps the
// test's own working folder.
RunResult RunProgram(const QStringList& arguments, const QString& workingDir = QString())
{
    QProcess process;
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(QStringLiteral(RUNWRIGHT_PROGRAM), arguments);
    RunResult result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// A folder with a nested file, so a removal has to recurse.
bool MakeFolderTree(const QString& path)
{
    return QDir().mkpath(path + "/inner") && WriteFile(path + "/inner/data.txt", "data");
}

// Numbers the folders from temp1 upwards, so "/a" and "/b" become temp1=/a and temp2=/b. The
// counts line comes from the caller and need not match the number of folders, which lets tests
// list more than the program should remove.
QByteArray IniWithFolders(const QByteArray& countsLine, const QStringList& folders)
{
    QByteArray ini = "[DELETE_DIR]\n" + countsLine + "\n";
    for (int i = 0; i < folders.size(); ++i)
        ini += "temp" + QByteArray::number(i + 1) + "=" + folders[i].toUtf8() + "\n";
    return ini;
}

} // namespace

class TestRunwright : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no argument") << QStringList() << 106;
        // Code 106 goes with an argument that is missing or has no bar. As soon as there is a bar
        // the code is 0, even when the command is unknown or no path follows it.
        QTest::newRow("no bar") << QStringList{"abc"} << 106;
        QTest::newRow("command alone") << QStringList{"-deletefile"} << 106;
        QTest::newRow("empty argument") << QStringList{""} << 106;
        QTest::newRow("unknown command") << QStringList{"abc|def"} << 0;
        QTest::newRow("empty path after command") << QStringList{"-deletefile|"} << 0;
        QTest::newRow("command last") << QStringList{"|-deletefile"} << 0;
    }

    void commandLine_exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const RunResult result = RunProgram(arguments);
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.out, QByteArray());
    }

    void commandLine_findsCommandInAnyCaseAndPosition_data()
    {
        QTest::addColumn<QString>("argumentPattern");
        QTest::newRow("upper-case command") << "-DELETEFILE|%1";
        // The path is the piece right after the command, wherever the command stands; pieces
        // behind the path are ignored.
        QTest::newRow("command after another piece") << "x|-deletefile|%1";
        QTest::newRow("trailing piece ignored") << "-DeleteFile|%1|more";
    }

    void commandLine_findsCommandInAnyCaseAndPosition()
    {
        QFETCH(QString, argumentPattern);
        QTemporaryDir dir;
        // The capitals and the blank are deliberate: on a case-sensitive file system, a path
        // changed to lower case along with the command would miss the file.
        const QString ini = dir.filePath("Mixed Case.INI");
        QVERIFY(WriteFile(ini, "[DELETE_DIR]\nCounts=0\n"));
        const RunResult result = RunProgram({argumentPattern.arg(ini)});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(!QFileInfo::exists(ini), "the INI path is used as given and the file is deleted");
    }

    void deleteFile_removesListedFoldersThenIniFile()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("first");
        const QString outside = dir.filePath("outside");
        const QString linkedFolder = dir.filePath("linked");
        QVERIFY(MakeFolderTree(first));
        QVERIFY(MakeFolderTree(outside));
        QVERIFY(WriteFile(dir.filePath("outside.txt"), "keep"));
        // These links lie inside a listed tree, so the recursion has to remove the links
        // themselves without following them to their targets.
        QVERIFY(QFile::link(outside, first + "/inner/to-folder"));
        QVERIFY(QFile::link(dir.filePath("outside.txt"), first + "/to-file"));
        // This link is itself a listed entry, which is a separate case from links met during
        // recursion.
        QVERIFY(QFile::link(outside, linkedFolder));

        const QString ini = dir.filePath("List.ini");
        // Packs the accepted variations into one file: a byte order mark, CRLF line ends, an empty
        // line, an indented comment, names in mixed case, blanks around the equals sign, and a
        // quoted value followed by a comment. Unless the mark is skipped, the first line does not
        // begin with a semicolon.
        const QByteArray content = "\xEF\xBB\xBF; written by the installer\r\n"
                                   "\r\n"
                                   "   # indented comment\r\n"
                                   "[Delete_Dir]\r\n"
                                   "COUNTS = 2\r\n"
                                   "TEMP1 = " +
                                   first.toUtf8() +
                                   "\r\n"
                                   "Temp2=\"" +
                                   linkedFolder.toUtf8() + "\"   ; a link to a folder\r\n";
        QVERIFY(WriteFile(ini, content));

        QElapsedTimer timer;
        timer.start();
        const RunResult result = RunProgram({"-DeleteFile|" + ini});
        const qint64 elapsed = timer.elapsed();

        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, QByteArray());
        QVERIFY(!QFileInfo::exists(first));
        // Both checks are needed, since exists() follows links and would also be false for a link
        // left behind without its target.
        QVERIFY(!QFileInfo(linkedFolder).isSymLink() && !QFileInfo::exists(linkedFolder));
        QVERIFY(!QFileInfo::exists(ini));
        QVERIFY2(QFileInfo::exists(outside + "/inner/data.txt"), "link targets stay untouched");
        QVERIFY(QFileInfo::exists(dir.filePath("outside.txt")));
        // Two entries give at least two seconds. Only a lower bound is tested, because the time
        // also includes starting the program.
        QVERIFY2(elapsed >= 2000, "each entry is followed by a one-second pause");
    }

    void deleteFile_syntaxErrorKeepsEveryFolder_data()
    {
        QTest::addColumn<QByteArray>("badLine");
        QTest::addColumn<QByteArray>("reportedLine");
        QTest::newRow("line without equals sign")
            << QByteArray("  not a key line ") << QByteArray("not a key line");
        // The line has 7 + 1500 = 1507 characters, but the message repeats only the first 1023,
        // which is as much as was read.
        const QByteArray longLine = "temp2=/" + QByteArray(1500, 'x');
        QTest::newRow("key line cut by the read limit") << longLine << longLine.left(1023);
        // Read up to the NUL byte, the line would name the listed folder's parent.
        QTest::newRow("key line holding a NUL byte") << Bytes("temp1=%1\0/inner") << QByteArray("temp1=%1");
    }

    void deleteFile_syntaxErrorKeepsEveryFolder()
    {
        QFETCH(QByteArray, badLine);
        QFETCH(QByteArray, reportedLine);
        QTemporaryDir dir;
        const QString folder = dir.filePath("keep");
        // The table is filled before the temporary folder exists, so %1 is replaced by the real
        // path only here.
        badLine.replace("%1", folder.toUtf8());
        reportedLine.replace("%1", folder.toUtf8());
        QVERIFY(MakeFolderTree(folder));
        const QString ini = dir.filePath("list.ini");
        QVERIFY(WriteFile(ini, "[DELETE_DIR]\nCounts=1\ntemp1=" + folder.toUtf8() + "\n" + badLine + "\n"));

        const RunResult result = RunProgram({"-deletefile|" + ini});

        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err,
                 "iniparser: syntax error in " + ini.toUtf8() + " (4):\n-> " + reportedLine + "\n");
        QVERIFY(QFileInfo::exists(folder + "/inner/data.txt"));
        // The INI file is deleted even though its content was rejected.
        QVERIFY(!QFileInfo::exists(ini));
    }

    void deleteFile_readsCountsLikeStrtol_data()
    {
        QTest::addColumn<QByteArray>("countsLine");
        QTest::addColumn<int>("removed");
        // The prefix 0x is understood, so the value is 1. Read as plain decimal it would stop at
        // the x and give 0.
        QTest::newRow("hexadecimal") << QByteArray("Counts=0x1") << 1;
        QTest::newRow("negative") << QByteArray("Counts=-1") << 0;
        QTest::newRow("missing") << QByteArray() << 0;
    }

    void deleteFile_readsCountsLikeStrtol()
    {
        QFETCH(QByteArray, countsLine);
        QFETCH(int, removed);
        QTemporaryDir dir;
        const QStringList folders{dir.filePath("one"), dir.filePath("two")};
        for (const QString& folder : folders)
            QVERIFY(MakeFolderTree(folder));
        const QString ini = dir.filePath("list.ini");
        QVERIFY(WriteFile(ini, IniWithFolders(countsLine, folders)));

        QCOMPARE(RunProgram({"-deletefile|" + ini}).exitCode, 0);

        // A row with removed = 1 expects the first folder to be gone, and one with 0 expects it to
        // remain. No row counts beyond 1, so the second folder always stays.
        QCOMPARE(QFileInfo::exists(folders[0]), removed < 1);
        QVERIFY(QFileInfo::exists(folders[1]));
        QVERIFY(!QFileInfo::exists(ini));
    }

    void deleteFile_hostileEntriesRemoveNothingOutsideThem_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("linkRemoved");
        // Started in work/inner, ".." names work itself, so removing it would take beside.txt and
        // the working folder along.
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("parent folder with three separators") << "..///" << false;
        QTest::newRow("working folder with three separators") << ".///" << false;
        // In the source each pair of backslashes is one character, so the entry ends in three. If
        // they are treated as separators, what remains is the parent of inner.
        QTest::newRow("inner parent with backslashes") << "%1/inner/..\\\\\\" << false;
        // A trailing slash normally makes the system resolve a link to its target. Here the link
        // must go and the folder behind it must keep its content.
        QTest::newRow("link with three separators") << "%1/link///" << true;
    }

    // Relative entries are taken from work/inner; the link leads to a folder outside work.
    void deleteFile_hostileEntriesRemoveNothingOutsideThem()
    {
        QFETCH(QString, entry);
        QFETCH(bool, linkRemoved);
        QTemporaryDir dir;
        const QString work = dir.filePath("work");
        const QString outside = dir.filePath("outside");
        QVERIFY(MakeFolderTree(work) && MakeFolderTree(outside));
        QVERIFY(WriteFile(work + "/beside.txt", "data") && WriteFile(dir.filePath("above.txt"), "data"));
        QVERIFY(QFile::link(outside, work + "/link"));
        const QString ini = dir.filePath("list.ini");
        QVERIFY(WriteFile(ini, IniWithFolders("Counts=1", {QString(entry).replace("%1", work)})));

        QCOMPARE(RunProgram({"-deletefile|" + ini}, work + "/inner").exitCode, 0);

        // One file for each place that could be hit: the working folder, its parent, the folder
        // above that, and the link's target.
        for (const QString& canary : {work + "/inner/data.txt", work + "/beside.txt",
                                      dir.filePath("above.txt"), outside + "/inner/data.txt"})
            QVERIFY2(QFileInfo::exists(canary), qPrintable(canary));
        QCOMPARE(QFileInfo(work + "/link").isSymLink(), !linkRemoved);
        QVERIFY(!QFileInfo::exists(ini));
    }

    void deleteFile_iniPathThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("linkTarget"); // empty for the FIFO itself
        // Opening a FIFO for reading waits until something opens it for writing, which nobody does
        // here. A program that blocked would run into the 60-second limit and show up as exit code
        // -1.
        QTest::newRow("FIFO") << "list.ini" << QString();
        QTest::newRow("link to a FIFO") << "to-fifo.ini"
                                        << "list.ini";
        // Opening this path in a mode that creates files would create the target of the link.
        QTest::newRow("dangling link") << "dangling.ini"
                                       << "absent.ini";
    }

    // Neither blocks on the FIFO nor creates the file a dangling link names; the entry named is deleted.
    void deleteFile_iniPathThatIsNoRegularFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, linkTarget);
        QTemporaryDir dir;
        const QString folder = dir.filePath("keep");
        QVERIFY(MakeFolderTree(folder));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("list.ini")), 0600), 0);
        const QString ini = dir.filePath(name);
        if (!linkTarget.isEmpty())
            QVERIFY(QFile::link(dir.filePath(linkTarget), ini));

        const RunResult result = RunProgram({"-deletefile|" + ini});

        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, "iniparser: cannot open " + ini.toUtf8() + "\n");
        QVERIFY(QFileInfo::exists(folder + "/inner/data.txt"));
        // exists() is false for a dangling link even while the link is still there, so isSymLink()
        // has to confirm that it is gone.
        QVERIFY(!QFileInfo::exists(ini) && !QFileInfo(ini).isSymLink());
        QVERIFY2(!QFileInfo::exists(dir.filePath("absent.ini")), "nothing is created through a link");
        // In the first row list.ini is the entry to be deleted, so only the link rows can expect
        // the FIFO to survive.
        if (!linkTarget.isEmpty())
            QVERIFY2(QFileInfo::exists(dir.filePath("list.ini")), "a link is deleted, not its target");
    }

    void deleteFile_missingIniFile_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("cannotOpen");
        // In an existing folder an absent file is no error and nothing is reported. Only when its
        // folder is missing too does the message appear.
        QTest::newRow("in an existing folder") << "absent.ini" << false;
        QTest::newRow("in a missing folder") << "no-such-folder/absent.ini" << true;
    }

    void deleteFile_missingIniFile()
    {
        QFETCH(QString, relativePath);
        QFETCH(bool, cannotOpen);
        QTemporaryDir dir;
        const QString ini = dir.filePath(relativePath);

        const RunResult result = RunProgram({"-deletefile|" + ini});

        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, cannotOpen ? "iniparser: cannot open " + ini.toUtf8() + "\n" : QByteArray());
        QVERIFY2(!QFileInfo::exists(ini), "a file created by the load is deleted again");
        // Hidden entries are included, so neither a leftover file nor a newly made folder can go
        // unnoticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRunwright)
#include "tst_runwright.moc"
