/*
 * Lets test cases change the Contents folder of the .app bundle that the test program runs from,
 * and tidies it afterwards. The constructor checks the layout, takes the lock, makes the layout
 * folders and then records what is there; Cleanup() compares the tree with that record. The file
 * methods take paths relative to Contents and refuse those that climb out of it. Without a valid
 * bundle the paths are empty and the file methods return false.
 */
#include "TempBundle.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QtDebug>

namespace
{
const char* const kLayoutFolders[] = {"MacOS", "Resources", "Frameworks"};
// Ten minutes in milliseconds: 10 * 60 * 1000 = 600000.
constexpr int kBundleWaitMs = 10 * 60 * 1000;

// Copies of one test program started at the same time share its bundle, and each empties it
// after every case. The first bundle of a run therefore holds the lock beside the bundle until
// the program exits; a second copy waits for it instead of sharing the program folder.
bool HoldBundleForThisRun(const QString& strLockPath)
{
    // Static, so later bundles of the same program find the lock held and return at once.
    static std::unique_ptr<QLockFile> s_pLock;
    if (s_pLock) {
        return true;
    }
    auto pLock = std::make_unique<QLockFile>(strLockPath);
    pLock->setStaleLockTime(0); // a lock left by a dead copy is still taken over
    if (!pLock->tryLock(kBundleWaitMs)) {
        qint64 nPid = 0;
        QString strHost;
        QString strApp;
        pLock->getLockInfo(&nPid, &strHost, &strApp);
        qWarning() << "the bundle stays in use by process" << nPid << "holding" << strLockPath;
        return false;
    }
    // Stored only once taken; after a failed attempt the pointer stays null and the next bundle
    // tries again.
    s_pLock = std::move(pLock);
    return true;
}
} // namespace

TempBundle::TempBundle()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QDir contents = programFolder;
    // For /x/T.app/Contents/MacOS, cdUp() moves the copy to Contents, whose parent /x/T.app must
    // end in ".app". The order of the conditions matters, as the second name is read after the
    // move.
    m_bValid = programFolder.dirName() == QLatin1String("MacOS") && contents.cdUp() &&
               contents.dirName() == QLatin1String("Contents") &&
               QFileInfo(contents.absolutePath()).absolutePath().endsWith(QLatin1String(".app"));
    // The lock is tried only for a matching layout. It lies at /x/T.app.lock, outside the tree
    // that Cleanup() empties.
    m_bValid = m_bValid && HoldBundleForThisRun(QFileInfo(contents.absolutePath()).absolutePath() +
                                                QLatin1String(".lock"));
    if (m_bValid) {
        m_strContents = contents.absolutePath();
        for (const char* folder : kLayoutFolders) {
            // A layout folder left as a link by an earlier run is made a folder of its own again.
            const QFileInfo layoutFolder(contents.filePath(QLatin1String(folder)));
            if (layoutFolder.isSymLink() || (layoutFolder.exists() && !layoutFolder.isDir())) {
                RemoveEntry(layoutFolder);
            }
            contents.mkpath(QLatin1String(folder));
        }
        // Runs after the layout folders are made, so the record includes them and Cleanup() keeps
        // them.
        NoteWhatIsThere();
    }
}

TempBundle::~TempBundle()
{
    Cleanup();
}

QString TempBundle::ProgramFolder() const
{
    return PathOf(QStringLiteral("MacOS"));
}

QString TempBundle::ResourcesFolder() const
{
    return PathOf(QStringLiteral("Resources"));
}

QString TempBundle::FrameworksFolder() const
{
    return PathOf(QStringLiteral("Frameworks"));
}

QString TempBundle::PathOf(const QString& relativePath) const
{
    if (!m_bValid) {
        return QString();
    }
    // cleanPath() resolves "..", so "Resources/../../x" ends up beside Contents, where IsInside()
    // rejects it.
    return QDir::cleanPath(m_strContents + QLatin1Char('/') + relativePath);
}

bool TempBundle::IsInside(const QString& absolutePath) const
{
    // The added slash rules out a sibling such as ContentsOld and also Contents itself, so
    // Remove() with an empty path deletes nothing.
    return m_bValid && absolutePath.startsWith(m_strContents + QLatin1Char('/'));
}

bool TempBundle::WriteFile(const QString& relativePath, const QByteArray& content) const
{
    const QString path = PathOf(relativePath);
    if (!IsInside(path) || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

bool TempBundle::CopyFile(const QString& sourcePath, const QString& relativePath) const
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Carries over the bytes but not the permissions; the source is read whole before the target
    // is truncated.
    return WriteFile(relativePath, source.readAll());
}

bool TempBundle::MakeFolder(const QString& relativePath) const
{
    const QString path = PathOf(relativePath);
    return IsInside(path) && QDir().mkpath(path);
}

bool TempBundle::Remove(const QString& relativePath) const
{
    const QString path = PathOf(relativePath);
    if (!IsInside(path)) {
        return false;
    }
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
    if (!info.exists() && !info.isSymLink()) {
        return false;
    }
    RemoveEntry(info);
    // RemoveEntry() reports no result, so success is read from the disk.
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

void TempBundle::Cleanup() const
{
    if (m_bValid) {
        CleanFolder(m_strContents);
    }
}

// Removes what was not there when the bundle began, or what a case put in its place; links are
// removed themselves, never followed.
void TempBundle::CleanFolder(const QString& folderPath) const
{
    const QFileInfoList entries =
        QDir(folderPath).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // The extra 1 skips the slash, giving keys like "Resources/a.txt", the same form
        // NoteWhatIsThere() stores.
        const QString relativePath = entry.absoluteFilePath().mid(m_strContents.size() + 1);
        const bool bFolder = entry.isDir() && !entry.isSymLink();
        const auto found = m_hashFoundAtStart.constFind(relativePath);
        // Path and kind must both match: a file where a folder stood is removed and the folder
        // made again, empty. Contents of files are not compared.
        if (found != m_hashFoundAtStart.constEnd() && found.value() == bFolder) {
            if (bFolder) {
                CleanFolder(entry.absoluteFilePath());
            }
            continue;
        }
        RemoveEntry(entry);
        if (found != m_hashFoundAtStart.constEnd() && found.value()) {
            QDir().mkpath(entry.absoluteFilePath());
        }
    }
}

void TempBundle::RemoveEntry(const QFileInfo& entry)
{
    // isDir() is also true for a link to a folder, so without the link test the removal could
    // reach the target's contents.
    if (entry.isDir() && !entry.isSymLink()) {
        QDir(entry.absoluteFilePath()).removeRecursively();
    } else {
        QFile::remove(entry.absoluteFilePath());
    }
}

void TempBundle::NoteWhatIsThere()
{
    // Without FollowSymlinks the walk does not enter linked folders, in step with CleanFolder().
    QDirIterator it(m_strContents, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        // A link to a folder is noted as false, the same rule as bFolder in CleanFolder(), so the
        // two values compare directly.
        m_hashFoundAtStart.insert(entry.absoluteFilePath().mid(m_strContents.size() + 1),
                                  entry.isDir() && !entry.isSymLink());
    }
}
