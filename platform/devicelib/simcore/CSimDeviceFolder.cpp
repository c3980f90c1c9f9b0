/*
 * Seeds the device folder on a first start, lists the profiles in it, and reads and replaces
 * single files there. Seeding fills a staging folder through the same copy routine that serves
 * other callers, then renames it into place. A copy is a checked, size-limited read followed by a
 * write to a temporary file that takes the target's name only once complete. No state is kept
 * between calls: what has been done is read off the file system, and failures come back as false
 * with a text where the caller gave a place for one.
 */
#include "CSimDeviceFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
const char kFolderName[] = "vorel-simdevices";
const char kDemoName[] = "demo.json";
// Written bytes are handed to the disk in steps of this size.
constexpr qint64 kWritebackBytes = 1024 * 1024;

CSimDeviceFolder::Stamp StampFrom(const struct stat& info)
{
    CSimDeviceFolder::Stamp stamp;
    stamp.nDevice = static_cast<quint64>(info.st_dev);
    stamp.nInode = static_cast<quint64>(info.st_ino);
    // Widened to 64 bits before the multiplication; 2 s and 5 ns become 2000000005.
    stamp.nModifiedNs = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    stamp.nSize = static_cast<qint64>(info.st_size);
    return stamp;
}
} // namespace

QString CSimDeviceFolder::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + kFolderName;
}

QString CSimDeviceFolder::UnpluggedPath()
{
    return Path() + "/unplugged";
}

QString CSimDeviceFolder::OriginalsPath()
{
    return Path() + "/originals";
}

QString CSimDeviceFolder::BackupsPath()
{
    return Path() + "/backups";
}

QString CSimDeviceFolder::FindBundledDemo(const QStringList& obLSearchDirs)
{
    for (const QString& dir : obLSearchDirs) {
        if (dir.isEmpty())
            continue;
        const QStringList candidates = {
            dir + "/../Resources/devices/" + kDemoName,
            dir + "/../Vorel Pro.app/Contents/Resources/devices/" + kDemoName,
        };
        // The first candidate that is a file wins, so the order of the search folders decides. The
        // canonical path drops the ".." and resolves links.
        for (const QString& candidate : candidates)
            if (QFileInfo(candidate).isFile())
                return QFileInfo(candidate).canonicalFilePath();
    }
    return QString();
}

bool CSimDeviceFolder::SeedOnFirstUse(const QStringList& obLSearchDirs, QString* pError)
{
    // Even an empty folder counts as seeded, so a demo device the user took out does not come back
    // at the next start.
    if (QDir(Path()).exists())
        return false;
    // Filled beside its place and moved there whole: a first start cut short (killed, full disk)
    // leaves no folder that counts as seeded while the demo device is missing from it.
    QString staging;
    // The parent must exist first, since mkdir makes one level only. Staging beside the final
    // place keeps the later rename within one parent folder.
    if (!QDir().mkpath(QFileInfo(Path()).absolutePath()) || !MakeStagingFolder(&staging)) {
        if (pError)
            *pError = "cannot create " + Path();
        return false;
    }
    const bool bFilled = FillSeed(staging, obLSearchDirs, pError);
    // Never over a folder another process seeded meanwhile; an empty one holds nothing to lose.
    if (bFilled &&
        ::rename(QFile::encodeName(staging).constData(), QFile::encodeName(Path()).constData()) == 0)
        return true;
    // errno tells something about the rename only when the rename was tried, hence the test of
    // bFilled first.
    const bool bSeededByAnother = bFilled && (errno == EEXIST || errno == ENOTEMPTY);
    if (bFilled && !bSeededByAnother && pError)
        *pError = QString("cannot create %1: %2").arg(Path(), QString::fromLocal8Bit(std::strerror(errno)));
    // Reached after a failed fill as well as a failed rename. Losing to another process adds no
    // error text of its own, and the result is still false because this call did not create the
    // folder.
    QDir(staging).removeRecursively();
    return false;
}

bool CSimDeviceFolder::MakeStagingFolder(QString* pStaging)
{
    // With the mode the folder itself was always made with (the user's umask applies), under a
    // name no other start picks.
    for (int nTry = 0; nTry < 64; ++nTry) {
        // Sixteen hex digits, padded with zeros: 255 would give "00000000000000ff".
        const QString strName = QString("%1.seeding-%2")
                                    .arg(Path())
                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        if (::mkdir(QFile::encodeName(strName).constData(), 0777) == 0) {
            *pStaging = strName;
            return true;
        }
        // Only a taken name is worth another try with a new number; any other error would meet the
        // next name too.
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool CSimDeviceFolder::FillSeed(const QString& strFolder, const QStringList& obLSearchDirs, QString* pError)
{
    const QString demo = FindBundledDemo(obLSearchDirs);
    if (demo.isEmpty()) {
        // Nothing to seed: the folder is complete without it.
        if (pError)
            *pError = "no bundled demo device found";
        // Success with an error text set: SeedOnFirstUse may return true and still leave this
        // message for its caller.
        return true;
    }
    // Only the last part of the originals path is taken, because the folder still bears its
    // staging name; the rename then brings it to OriginalsPath().
    const QString originals = strFolder + "/" + QFileInfo(OriginalsPath()).fileName();
    return QDir().mkpath(originals) && CopyAtomically(demo, originals + "/" + kDemoName, pError) &&
           CopyAtomically(demo, strFolder + "/" + kDemoName, pError);
}

QStringList CSimDeviceFolder::PluggedProfiles()
{
    QStringList obLPaths;
    const QDir dir(Path());
    // Sub-folders are not entered, which keeps unplugged profiles and originals out of the list. A
    // missing folder gives an empty list.
    for (const QFileInfo& info : dir.entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        obLPaths << info.absoluteFilePath();
    return obLPaths;
}

bool CSimDeviceFolder::CopyAtomically(const QString& strSource, const QString& strTarget, QString* pError)
{
    QByteArray bytes;
    // The source is read whole before the target is opened, so an unreadable or too large source
    // leaves the target untouched.
    if (!ReadRegularFile(strSource, &bytes, pError))
        return false;
    return WriteAtomically(strTarget, bytes, pError);
}

bool CSimDeviceFolder::WriteAtomically(const QString& strTarget, const QByteArray& bytes, QString* pError)
{
    return WriteAtomically(
        strTarget, [&](const PieceSink& sink) { return sink(bytes); }, pError);
}

bool CSimDeviceFolder::WriteAtomically(const QString& strTarget, const PieceWriter& writePieces,
                                       QString* pError)
{
    // Unbuffered, so a short write shows here and not as a silently cut file after the rename.
    QSaveFile target(strTarget);
    qint64 nWritten = 0;
    qint64 nHandedToDisk = 0;
    const auto sink = [&](const QByteArray& piece) {
        if (target.write(piece) != piece.size() || target.error() != QFileDevice::NoError)
            return false;
        nWritten += piece.size();
        // What is written goes to the disk now, so the sync at the end has little left to wait for.
        if (nWritten - nHandedToDisk >= kWritebackBytes) {
            ::sync_file_range(target.handle(), nHandedToDisk, nWritten - nHandedToDisk,
                              SYNC_FILE_RANGE_WRITE);
            nHandedToDisk = nWritten;
        }
        return true;
    };
    // The writer's own false counts like a failed write: a writer that gives up halfway never
    // replaces the target.
    const bool bWritten = target.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writePieces(sink);
    if (!bWritten)
        target.cancelWriting();
    if (!bWritten || !target.commit()) {
        if (pError)
            *pError = QString("cannot write %1: %2").arg(strTarget, target.errorString());
        return false;
    }
    return true;
}

// The caller's bytes are assigned only after the whole file was read; every failure leaves them as
// they were.
bool CSimDeviceFolder::ReadRegularFile(const QString& strPath, QByteArray* pBytes, QString* pError,
                                       Stamp* pStamp)
{
    const auto fail = [&](const QString& strWhy) {
        if (pError)
            *pError = QString("cannot read %1: %2").arg(strPath, strWhy);
        return false;
    };
    // Cleared first, so a failed open cannot leave the stamp of an earlier call.
    if (pStamp)
        *pStamp = Stamp();
    const QByteArray path = QFile::encodeName(strPath);
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before its type can
    // be checked. O_NOCTTY keeps a terminal from becoming the process's controlling one.
    const int nFd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (nFd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info;
    const bool bStated = ::fstat(nFd, &info) == 0;
    // Taken from the open descriptor, so it describes the file being read even if another is
    // renamed over the path meanwhile. It is set before the checks below, so refused files have a
    // stamp too.
    if (bStated && pStamp)
        *pStamp = StampFrom(info);
    if (!bStated || !S_ISREG(info.st_mode)) {
        ::close(nFd);
        return fail("not a plain file");
    }
    if (info.st_size > kMaxProfileBytes) {
        ::close(nFd);
        return fail(QString("larger than %1 bytes").arg(kMaxProfileBytes));
    }
    QByteArray bytes;
    // The narrowing is sound because the size was checked against the cap, 268435456 bytes, which
    // fits an int.
    bytes.reserve(static_cast<int>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t nRead = ::read(nFd, buffer, sizeof buffer);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0) {
            // The text is made before close, which may change errno.
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(nFd);
            return fail(why);
        }
        if (nRead == 0)
            break;
        // The file may grow while it is read; the cap holds for what is read.
        if (bytes.size() + nRead > kMaxProfileBytes) {
            ::close(nFd);
            return fail(QString("larger than %1 bytes").arg(kMaxProfileBytes));
        }
        bytes.append(buffer, static_cast<int>(nRead));
    }
    ::close(nFd);
    *pBytes = bytes;
    return true;
}

CSimDeviceFolder::Stamp CSimDeviceFolder::StampOf(const QString& strPath)
{
    // Links are followed, so the stamp is that of the file a link leads to. A failure gives size
    // -1, distinct from an empty file's 0.
    struct stat info;
    if (::stat(QFile::encodeName(strPath).constData(), &info) != 0)
        return Stamp();
    return StampFrom(info);
}

bool CSimDeviceFolder::IsRegularFile(const QString& strPath)
{
    struct stat info;
    return ::stat(QFile::encodeName(strPath).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString CSimDeviceFolder::SafeComponent(const QString& strKey)
{
    constexpr int kMaxLength = 200;
    // Cut before the other checks, so they judge the name as it will be used. The limit counts
    // UTF-16 units, not bytes.
    QString name = strKey.left(kMaxLength);
    for (QChar& ch : name)
        if (ch == '/' || ch == '\\' || ch.category() == QChar::Other_Control)
            ch = '_';
    // Stays true for an empty name, which is why emptiness is tested first below. ".." becomes
    // "_..", while "a/b" has already become "a_b" and passes unchanged.
    bool bDotsOnly = true;
    for (const QChar ch : name)
        bDotsOnly = bDotsOnly && ch == '.';
    if (name.isEmpty())
        return QStringLiteral("unnamed");
    return bDotsOnly ? "_" + name : name;
}
