// scripts/check-layers: the repository keeps the layers of README.md's Map, and an include into a
// higher layer, planted in a copy of the tree, fails the check with its file and line.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// The build defines VOREL_SOURCE_DIR as a string literal, which QStringLiteral requires.
const QString kSourceRoot = QStringLiteral(VOREL_SOURCE_DIR);
// Only a hang reaches this; the check takes seconds.
constexpr int kRunLimitMs = 300000;

// The exit code stays at -1 when the script did not start, crashed or ran out of time. That
// differs from both 0 and 1, the only codes the tests accept, so such a run fails every check.
struct CheckRun
{
    int nExitCode = -1;
    QString strOutput;
};

// Runs the script to its end and hands back exit code and text together. Standard error is merged
// into the output, so a message is found on whichever channel the script prints it.
CheckRun RunCheck(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kSourceRoot + QStringLiteral("/scripts/check-layers"), arguments);
    CheckRun run;
    // Both conditions are needed: waitForFinished is also true for a process that crashed, and
    // exitCode means nothing then. On a timeout, the destructor of QProcess kills the script.
    if (!process.waitForFinished(kRunLimitMs) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.nExitCode = process.exitCode();
    run.strOutput = QString::fromUtf8(process.readAll());
    return run;
}

// What the check reads of a tree: the map, the build files and every C++ file and form.
bool IsReadByTheCheck(const QString& strRelative)
{
    const QString name = QFileInfo(strRelative).fileName();
    // README.md is compared as a whole relative path, so only the one at the root counts, while
    // CMakeLists.txt is matched by name in any folder.
    return strRelative == QLatin1String("README.md") || name == QLatin1String("CMakeLists.txt") ||
           name.endsWith(QLatin1String(".cpp")) || name.endsWith(QLatin1String(".h")) ||
           name.endsWith(QLatin1String(".ui"));
}

// Looks at the first path part only: "build/x.cpp" and "build-debug/x.cpp" are skipped, but
// "src/build/x.cpp" and "builder/x.cpp" are not.
bool IsBuildOutput(const QString& strRelative)
{
    const QString top = strRelative.section(QLatin1Char('/'), 0, 0);
    return top == QLatin1String("build") || top.startsWith(QLatin1String("build-"));
}

// A file that cannot be opened reads as empty. The planting test then does not find its anchor and
// fails with the name of the file.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Success means that every byte was accepted; write returns -1 on an error, which never equals the
// size.
bool WriteAll(const QString& strPath, const QByteArray& content)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}
} // namespace

// initTestCase copies the files the check reads into a temporary folder once. The real tree is
// then checked in place, while each planted row edits one file of the shared copy, runs the script
// on that copy and puts the file back. The rows therefore depend on every earlier row having
// restored its file.
class TestCheckLayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_copy.isValid());
        const QDir source(kSourceRoot);
        QDirIterator it(kSourceRoot, QDir::Files, QDirIterator::Subdirectories);
        int nCopied = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = source.relativeFilePath(path);
            // The first two conditions drop anything with a leading dot, at the root or in a
            // deeper folder, such as ".git/x.h" or "a/.b/x.h".
            if (relative.startsWith(QLatin1Char('.')) || relative.contains(QLatin1String("/.")) ||
                IsBuildOutput(relative) || !IsReadByTheCheck(relative))
                continue;
            const QString target = m_copy.filePath(relative);
            // QFile::copy does not create folders, so the target's folder is made first; mkpath
            // also succeeds if it already exists.
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
            QVERIFY2(QFile::copy(path, target), qPrintable(relative));
            ++nCopied;
        }
        // A wrong source root would leave a nearly empty copy; this stops the run here instead of
        // letting the planted rows fail one by one.
        QVERIFY(nCopied > 100);
    }

    void tree_keepsItsLayers()
    {
        const CheckRun run = RunCheck({});
        QVERIFY2(run.nExitCode == 0, qPrintable(run.strOutput));
        QVERIFY(run.strOutput.contains(QLatin1String("stays in its layer")));
    }

    void copy_failsOnAPlantedUpwardInclude_data()
    {
        // file: where the text is planted; anchor: the text it goes after (or, in the map, the
        // text it replaces); planted: the new text; problems: how many the check finds, expected:
        // what it says.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("planted");
        QTest::addColumn<int>("problems");
        QTest::addColumn<QString>("expected");
        const QString engine = QStringLiteral("VorelPro/Controller/Controller.cpp");
        const QString engineFirst = QStringLiteral("#include \"Controller.h\"\n");
        QTest::newRow("engine includes the widget kit")
            << engine << engineFirst << "#include \"BRMessageBox.h\"\n"
            << 1 << "VorelPro/Controller/Controller.cpp:2: includes VorelPro/UI_Framework/BRMessageBox.h";
        // The path has to be resolved from the folder of the including file:
        // "../Controller/Controller.h" seen from VorelPro/Global_Class is
        // VorelPro/Controller/Controller.h.
        QTest::newRow("records include the engine by a relative path")
            << "VorelPro/Global_Class/CommonTools.cpp"
            << "#include \"CommonTools.h\"\n"
            << "#include \"../Controller/Controller.h\"\n"
            << 1 << "VorelPro/Global_Class/CommonTools.cpp:2: includes VorelPro/Controller/Controller.h";
        QTest::newRow("a stand-in reaches into the application")
            << "platform/review/CReviewManager.cpp"
            << "#include \"CReviewManager.h\"\n"
            << "#include \"GlobalData.h\"\n"
            << 1 << "platform/review/CReviewManager.cpp:2: includes VorelPro/Global_Class/GlobalData.h";
        // Only the frame stand-in may take the property-list reader.
        QTest::newRow("the device library takes the property-list reader")
            << "platform/devicelib/sim/device/CSimDevice.cpp"
            << "#include \"CSimDevice.h\"\n"
            << "#include \"PListParser.h\"\n"
            << 1
            << "platform/devicelib/sim/device/CSimDevice.cpp:2: includes VorelPro/Plistparser/PListParser.h";
        // A form counts as an includer too: the header named in its customwidget entry is reported
        // like an #include.
        QTest::newRow("a form of the widget kit names a screen")
            << "VorelPro/UI_Framework/BRStyleMsgBox2Label.ui"
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<customwidget><class>MainView</class><header>MainView.h</header></customwidget>\n"
            << 1 << "VorelPro/UI_Framework/BRStyleMsgBox2Label.ui:2: includes VorelPro/MainView.h";
        // The ui_ header is generated from a form, so the check has to trace it back and name
        // PhotoView.ui in its message.
        QTest::newRow("engine includes a screen's form header")
            << engine << engineFirst << "#include \"CommonModule/ui_PhotoView.h\"\n"
            << 1 << "VorelPro/Controller/Controller.cpp:2: includes VorelPro/CommonModule/PhotoView.ui";
        // The form exists, but in another folder, so matching by file name alone would wrongly
        // accept this include.
        QTest::newRow("a form header under a folder its form is not in")
            << engine << engineFirst << "#include \"OneKeyClear/ui_PhotoView.h\"\n"
            << 1
            << "VorelPro/Controller/Controller.cpp:2: \"OneKeyClear/ui_PhotoView.h\" is no file of the tree";
        QTest::newRow("a header that is nowhere")
            << engine << engineFirst << "#include \"NoSuchHeader.h\"\n"
            << 1 << "VorelPro/Controller/Controller.cpp:2: \"NoSuchHeader.h\" is no file of the tree";
        // The exception is the map's own words: without them the frame's include fails.
        QTest::newRow("the map no longer states the exception")
            << "README.md"
            << "`platform/uiframework` links"
            << "`platform/uiframework` reads" << 2 << "platform/uiframework/CLanguageSetting.cpp:";
        // The remaining rows plant allowed includes. They expect exit code 0 and the success text,
        // which shows that the check does not simply reject every planted line.
        QTest::newRow("engine includes the records") << engine << engineFirst << "#include \"GlobalData.h\"\n"
                                                     << 0 << "stays in its layer";
        // The tree holds no such file, yet this must pass, unlike NoSuchHeader.h above.
        QTest::newRow("a quoted system header") << engine << engineFirst << "#include \"QtGlobal\"\n"
                                                << 0 << "stays in its layer";
    }

    void copy_failsOnAPlantedUpwardInclude()
    {
        QFETCH(QString, file);
        QFETCH(QString, anchor);
        QFETCH(QString, planted);
        QFETCH(int, problems);
        QFETCH(QString, expected);
        const QString path = m_copy.filePath(file);
        const QByteArray original = ReadAll(path);
        // The offset counts bytes, so the anchor is converted to UTF-8 here and again wherever its
        // length is used.
        const int nAt = original.indexOf(anchor.toUtf8());
        QVERIFY2(nAt >= 0, qPrintable(file));
        QByteArray changed = original;
        // In the map the anchor itself has to disappear, so it is replaced. Elsewhere the text
        // goes behind it: with the 24 bytes of the Controller.h line at offset 0, the new include
        // starts at byte 24.
        if (file == QLatin1String("README.md"))
            changed.replace(nAt, anchor.toUtf8().size(), planted.toUtf8());
        else
            changed.insert(nAt + anchor.toUtf8().size(), planted.toUtf8());
        QVERIFY(WriteAll(path, changed));
        const CheckRun run = RunCheck({QStringLiteral("--root"), m_copy.path()});
        // Restored before the result is judged: a failing QVERIFY2 leaves the function at once,
        // and the planted text would then spoil the rows that follow.
        QVERIFY(WriteAll(path, original));
        QVERIFY2(run.nExitCode == (problems == 0 ? 0 : 1), qPrintable(run.strOutput));
        QVERIFY2(run.strOutput.contains(expected), qPrintable(run.strOutput));
        // The line end after the number is part of the search, so "Map: 1" cannot match a count
        // such as 12.
        if (problems != 0)
            QVERIFY2(run.strOutput.contains(QStringLiteral("Map: %1\n").arg(problems)),
                     qPrintable(run.strOutput));
    }

private:
    // Removed from disk together with the test object.
    QTemporaryDir m_copy;
};

QTEST_GUILESS_MAIN(TestCheckLayers)
#include "tst_checklayers.moc"
