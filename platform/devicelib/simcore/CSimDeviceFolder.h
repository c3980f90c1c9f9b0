#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folder of simulated devices under the user's data folder: every profile in it is a plugged
// device. Unplugged profiles wait in a sub-folder, the profiles as first plugged in another, so a
// device can be plugged back and reset. Used from any thread; holds no state.
class CSimDeviceFolder
{
public:
    // What tells one version of a file from another: every writer renames a new file into
    // place, so a write changes the inode even within the clock's resolution.
    struct Stamp
    {
        quint64 nDevice = 0;
        quint64 nInode = 0;
        qint64 nModifiedNs = 0;
        qint64 nSize = -1; // -1: no file
        bool operator==(const Stamp& other) const
        {
            return nDevice == other.nDevice && nInode == other.nInode && nModifiedNs == other.nModifiedNs &&
                   nSize == other.nSize;
        }
        bool operator!=(const Stamp& other) const { return !(*this == other); }
    };
    static Stamp StampOf(const QString& strPath);

    static QString Path();
    static QString UnpluggedPath();
    static QString OriginalsPath();
    static QString BackupsPath();

    // The bundled demo device, searched in "<dir>/../Resources/devices" for each given folder
    // (the library's own folder, the program folder) and beside a bundle next to it.
    static QString FindBundledDemo(const QStringList& obLSearchDirs);

    // Creates the folder on first use and plugs the demo device into it, all or nothing. True when
    // the folder was created now.
    static bool SeedOnFirstUse(const QStringList& obLSearchDirs, QString* pError);

    // Profiles plugged now, by file path.
    static QStringList PluggedProfiles();

    // Copies a file into a folder under the given name without a moment of a half-written file.
    static bool CopyAtomically(const QString& strSource, const QString& strTarget, QString* pError);
    // Writes a temporary file beside the target and renames it over the target only when every
    // byte was written (a full disk or a file size limit leaves the target as it was).
    static bool WriteAtomically(const QString& strTarget, const QByteArray& bytes, QString* pError);
    // The same for bytes that come in pieces: the writer hands each piece to the sink it is
    // given, which writes it at once (false: it could not); the disk starts on each piece while
    // the next is made.
    using PieceSink = std::function<bool(const QByteArray& piece)>;
    using PieceWriter = std::function<bool(const PieceSink& sink)>;
    static bool WriteAtomically(const QString& strTarget, const PieceWriter& writePieces, QString* pError);

    // The bytes of a plain file of at most kMaxProfileBytes, read without ever blocking: a FIFO,
    // a device, a folder or anything a link leads to that is not a plain file is refused.
    // pStamp, when given, gets the version that was opened (no file when none could be), read or
    // refused.
    static bool ReadRegularFile(const QString& strPath, QByteArray* pBytes, QString* pError,
                                Stamp* pStamp = nullptr);
    static bool IsRegularFile(const QString& strPath);
    static constexpr qint64 kMaxProfileBytes = 256LL * 1024 * 1024;

    // A device key as one path component: separators and control characters become "_", and
    // "", "." and ".." (or any name of dots only) cannot name a folder above.
    static QString SafeComponent(const QString& strKey);

private:
    static bool MakeStagingFolder(QString* pStaging);
    // The demo device and its original into strFolder.
    static bool FillSeed(const QString& strFolder, const QStringList& obLSearchDirs, QString* pError);
};
