// The temporary bundle's clean-up: it removes what a case made, keeps what the layout held
// before, and never reaches outside the bundle through a link.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "TempBundle.h"

namespace
{
// Sorted because the iterator promises no order; two snapshots are equal when the same names
// exist, whatever the files contain.
QStringList Tree(const QString& folder)
{
    QStringList entries;
    // Without FollowSymlinks a link is listed by name but not entered.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The extra 1 drops the slash: under "/a/b", "/a/b/sub/x" becomes "sub/x".
        entries << it.next().mid(folder.size() + 1);
    }
    entries.sort();
    return entries;
}

// Makes no missing folders, and a short write counts as failure.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestTempBundle : public QObject
{
    Q_OBJECT

private slots:
    void cleanup_removesWhatTheCaseMadeAndNothingThroughLinks();
};

void TestTempBundle::cleanup_removesWhatTheCaseMadeAndNothingThroughLinks()
{
    // The parent of the program folder: x.app/Contents/MacOS gives x.app/Contents.
    const QString contents = QFileInfo(QCoreApplication::applicationDirPath()).absolutePath();
    // Written before the bundle object exists, so it counts as found at the start and must
    // survive.
    QVERIFY(Write(contents + "/Resources/built.txt", "from the build"));
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    QVERIFY(Write(outside.filePath("canary.txt"), "canary") && QDir().mkpath(outside.filePath("sub")) &&
            Write(outside.filePath("sub/canary.txt"), "canary"));
    const QStringList outsideBefore = Tree(outside.path());
    {
        TempBundle bundle;
        QVERIFY(bundle.IsValid());
        const QStringList bundleBefore = Tree(contents);
        QVERIFY(bundle.WriteFile("MacOS/clean.ini", "[g]\n"));
        QVERIFY(bundle.MakeFolder("Resources/made/deeper"));
        // This link sits inside a folder the case made, so deleting that folder recursively must
        // not descend through it.
        QVERIFY(QFile::link(outside.path(), bundle.PathOf("Resources/made/deeper/to-folder")));
        QVERIFY(QFile::link(outside.path(), bundle.PathOf("Resources/to-folder")));
        QVERIFY(QFile::link(outside.filePath("canary.txt"), bundle.PathOf("MacOS/to-file")));
        QVERIFY(QFile::link(outside.path(), bundle.PathOf("to-folder")));
        // A layout folder itself replaced by a link.
        QVERIFY(QDir(bundle.FrameworksFolder()).removeRecursively());
        QVERIFY(QFile::link(outside.path(), bundle.FrameworksFolder()));

        bundle.Cleanup();
        QCOMPARE(Tree(outside.path()), outsideBefore);
        QCOMPARE(Tree(contents), bundleBefore);
        // Tree names a link just as it names a folder, and isDir() follows links, so isSymLink()
        // is what proves a real folder is back.
        QVERIFY(QFileInfo(bundle.FrameworksFolder()).isDir() &&
                !QFileInfo(bundle.FrameworksFolder()).isSymLink());

        // Removing a link removes the link.
        QVERIFY(QFile::link(outside.path(), bundle.PathOf("Resources/removed")));
        QVERIFY(bundle.Remove("Resources/removed"));
        QVERIFY(!QFileInfo(bundle.PathOf("Resources/removed")).isSymLink());
        QCOMPARE(Tree(outside.path()), outsideBefore);

        // Left in place on purpose, for the destructor to remove at the end of this scope.
        QVERIFY(QFile::link(outside.path(), bundle.PathOf("Resources/on-exit")));
    }
    // Destruction cleans up the same way.
    QCOMPARE(Tree(outside.path()), outsideBefore);
    QVERIFY(!QFileInfo(contents + "/Resources/on-exit").isSymLink());
    QVERIFY(QFileInfo(contents + "/Resources/built.txt").isFile());
    // The bundle keeps this file, so the test deletes it itself.
    QVERIFY(QFile::remove(contents + "/Resources/built.txt"));
}

// Needs only a QCoreApplication, which applicationDirPath() relies on.
QTEST_GUILESS_MAIN(TestTempBundle)
#include "tst_tempbundle.moc"
