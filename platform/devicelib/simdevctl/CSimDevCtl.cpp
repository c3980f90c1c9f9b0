/*
 * Implements a command-line tool that manages simulated devices as profile files in folders. Run
 * looks the first argument up in a table, takes the folder lock where the entry asks for it and
 * calls the handler, whose result is the exit code: 0 for done, 1 for a failure, 2 for wrong
 * usage. A device's state is the folder its file lies in, so plugging and unplugging move files,
 * while a separate copy of the original serves reset.
 */
#include "CSimDevCtl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "CSimDeviceFolder.h"
#include "CSimFolderLock.h"
#include "CSimProfile.h"

namespace
{
// Longer than the library's look at the folder, so it notices a device leaving before it returns.
constexpr int kReplugPauseMs = 1000;
// How long a command waits for the library to finish its own write to the folder.
constexpr int kLockWaitMs = 10000;

// Names are joined into file paths, so a name must remain a single path component and not lead to
// another folder.
bool IsPlainName(const QString& strName)
{
    return !strName.isEmpty() && !strName.contains('/') && strName != "." && strName != "..";
}
} // namespace

// The number is the least count of arguments after the command's name. The flag tells Run to hold
// the folder lock around the handler; a handler that takes the lock itself must have false here.
const CSimDevCtl::Command CSimDevCtl::kCommands[] = {
    {"list", "list", 0, false, &CSimDevCtl::List},
    {"plug", "plug <profile.json | name>", 1, true, &CSimDevCtl::Plug},
    {"unplug", "unplug <name>", 1, true, &CSimDevCtl::Unplug},
    {"set",
     "set <name> <state>=<value>...   (locked, trusted, findMyOn, backupEncrypted, backupPassword,\n"
     "                                        activated, lockedAfterRestart, valid, name, freeBytes)",
     2, true, &CSimDevCtl::Set},
    // Reset takes the lock itself: the library must see the device leave in between.
    {"reset", "reset <name>", 1, false, &CSimDevCtl::Reset},
    {"folder", "folder", 0, false, &CSimDevCtl::Folder},
};

CSimDevCtl::CSimDevCtl(QTextStream& out, QTextStream& err, const QString& strProgramDir)
    : m_out(out), m_err(err), m_strProgramDir(strProgramDir)
{
}

int CSimDevCtl::Run(const QStringList& obLArgs)
{
    if (obLArgs.isEmpty())
        return Usage();
    QString error;
    CSimDeviceFolder::SeedOnFirstUse({m_strProgramDir}, &error);
    for (const Command& command : kCommands) {
        if (obLArgs.first() != command.name)
            continue;
        const QStringList obLRest = obLArgs.mid(1);
        // Only too few arguments are refused here. Handlers other than set ignore extra ones.
        if (obLRest.size() < command.nMinArgs)
            return Usage();
        if (!command.bLocked)
            return (this->*command.handler)(obLRest);
        // A local object, so the lock is held until the handler on the return line below has
        // finished.
        const CSimFolderLock lock(CSimDeviceFolder::Path(), kLockWaitMs);
        if (!lock.IsHeld())
            return Fail(lock.Error()), 1;
        return (this->*command.handler)(obLRest);
    }
    return Usage();
}

int CSimDevCtl::Usage()
{
    m_err << "usage: simdevctl <command>\n";
    for (const Command& command : kCommands)
        m_err << "  " << command.usage << "\n";
    return 2;
}

// Callers write "return Fail(...), 1": the message is printed, the false is dropped by the comma
// operator, and 1 becomes the exit code.
bool CSimDevCtl::Fail(const QString& strMessage)
{
    m_err << "simdevctl: " << strMessage << "\n";
    return false;
}

QString CSimDevCtl::PluggedPath(const QString& strName) const
{
    return CSimDeviceFolder::Path() + "/" + strName + ".json";
}

QString CSimDevCtl::UnpluggedPath(const QString& strName) const
{
    return CSimDeviceFolder::UnpluggedPath() + "/" + strName + ".json";
}

QString CSimDevCtl::OriginalPath(const QString& strName) const
{
    return CSimDeviceFolder::OriginalsPath() + "/" + strName + ".json";
}

void CSimDevCtl::Describe(const QString& strPath, const char* where)
{
    CSimProfile profile;
    QString error;
    // Drops just the last suffix, so "my.phone.json" is listed as "my.phone", the name the other
    // commands turn back into that path.
    const QString name = QFileInfo(strPath).completeBaseName();
    // A broken profile still gets a line with the reason, so one bad file does not hide the rest
    // of the list.
    if (!profile.LoadFile(strPath, &error)) {
        m_out << name << "\t" << where << "\tunreadable: " << error << "\n";
        return;
    }
    m_out << name << "\t" << where << "\t" << profile.DeviceName() << "\t" << profile.DeviceKey();
    // A missing flag is shown as false, except "trusted", which is shown as true.
    for (const char* key : {"trusted", "locked", "findMyOn", "backupEncrypted"})
        m_out << "\t" << key << "="
              << (profile.Flag("state", key, QString(key) == "trusted") ? "true" : "false");
    m_out << "\n";
}

int CSimDevCtl::List(const QStringList&)
{
    for (const QString& path : CSimDeviceFolder::PluggedProfiles())
        Describe(path, "plugged");
    const QDir unplugged(CSimDeviceFolder::UnpluggedPath());
    for (const QFileInfo& info : unplugged.entryInfoList({"*.json"}, QDir::Files, QDir::Name))
        Describe(info.absoluteFilePath(), "unplugged");
    return 0;
}

int CSimDevCtl::Folder(const QStringList&)
{
    m_out << CSimDeviceFolder::Path() << "\n";
    return 0;
}

int CSimDevCtl::Plug(const QStringList& obLArgs)
{
    const QString arg = obLArgs.first();
    QString error;
    // An existing file wins over a device name: with a file called demo in the current directory,
    // "plug demo" reads that file and not the unplugged device.
    if (QFileInfo(arg).isFile()) {
        CSimProfile profile;
        // The profile is loaded to refuse a bad file before anything is written; what gets copied
        // below is the file, not the parsed object.
        if (!profile.LoadFile(arg, &error))
            return Fail(error), 1;
        const QString name = QFileInfo(arg).completeBaseName();
        // Refused rather than overwritten, since the plugged file may hold changes made since it
        // was plugged.
        if (QFileInfo::exists(PluggedPath(name)))
            return Fail(QString("%1 is plugged already").arg(name)), 1;
        QDir().mkpath(CSimDeviceFolder::OriginalsPath());
        // The original is copied first, and a failure there skips the second copy. A device
        // plugged from a file thus has an original for reset to go back to.
        if (!CSimDeviceFolder::CopyAtomically(arg, OriginalPath(name), &error) ||
            !CSimDeviceFolder::CopyAtomically(arg, PluggedPath(name), &error))
            return Fail(error), 1;
        // Removes an older unplugged device of the same name, so the name does not stand for two
        // files.
        QFile::remove(UnpluggedPath(name));
        m_out << "plugged " << name << "\n";
        return 0;
    }
    if (!IsPlainName(arg) || !QFileInfo(UnpluggedPath(arg)).isFile())
        return Fail(QString("no profile file or unplugged device \"%1\"").arg(arg)), 1;
    // QFile::rename does not overwrite, so a name that is already plugged fails here and its file
    // stays as it was.
    if (!QFile::rename(UnpluggedPath(arg), PluggedPath(arg)))
        return Fail(QString("cannot plug %1 back").arg(arg)), 1;
    m_out << "plugged " << arg << "\n";
    return 0;
}

int CSimDevCtl::Unplug(const QStringList& obLArgs)
{
    const QString name = obLArgs.first();
    if (!IsPlainName(name) || !QFileInfo(PluggedPath(name)).isFile())
        return Fail(QString("no plugged device \"%1\"").arg(name)), 1;
    QDir().mkpath(CSimDeviceFolder::UnpluggedPath());
    // Clears the target first, because the rename below would fail on an existing file.
    QFile::remove(UnpluggedPath(name));
    if (!QFile::rename(PluggedPath(name), UnpluggedPath(name)))
        return Fail(QString("cannot unplug %1").arg(name)), 1;
    m_out << "unplugged " << name << "\n";
    return 0;
}

int CSimDevCtl::Set(const QStringList& obLArgs)
{
    const QString name = obLArgs.first();
    // The plugged file is preferred and the unplugged one is the fallback, so set works on either.
    // A name that is not plain leaves the path empty and ends as "no device".
    QString path = IsPlainName(name) ? PluggedPath(name) : QString();
    if (!path.isEmpty() && !QFileInfo(path).isFile())
        path = UnpluggedPath(name);
    CSimProfile profile;
    QString error;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !profile.LoadFile(path, &error))
        return Fail(error.isEmpty() ? QString("no device \"%1\"").arg(name) : error), 1;
    // Assignments change the profile in memory and are applied in order. The first bad one returns
    // before the save, so "set demo locked=true trusted=maybe" leaves the file untouched.
    for (const QString& assignment : obLArgs.mid(1))
        if (!profile.ApplyAssignment(assignment, &error))
            return Fail(error), 1;
    if (!profile.SaveFile(path, &error))
        return Fail(error), 1;
    m_out << "set " << obLArgs.mid(1).join(' ') << " on " << name << "\n";
    return 0;
}

int CSimDevCtl::Reset(const QStringList& obLArgs)
{
    const QString name = obLArgs.first();
    if (!IsPlainName(name))
        return Fail(QString("no device \"%1\"").arg(name)), 1;
    // The original is found before anything is removed, so a device without one stays plugged as
    // it is. "demo" may fall back to the bundled profile.
    QString original = OriginalPath(name);
    if (!QFileInfo(original).isFile() && name == "demo")
        original = CSimDeviceFolder::FindBundledDemo({m_strProgramDir});
    if (original.isEmpty() || !QFileInfo(original).isFile())
        return Fail(QString("no original profile of \"%1\"").arg(name)), 1;
    // Reset is unplug, the original profile, plug: the library sees the device leave and return.
    bool bRemoved = false;
    {
        // The braces end this lock before the pause. Holding it through the sleep would keep out
        // others who need the folder lock during the time the device is meant to be seen as gone.
        const CSimFolderLock lock(CSimDeviceFolder::Path(), kLockWaitMs);
        if (!lock.IsHeld())
            return Fail(lock.Error()), 1;
        bRemoved = QFileInfo(PluggedPath(name)).isFile() && QFile::remove(PluggedPath(name));
    }
    // A device that was not plugged has nothing to be seen leaving, so the wait is skipped.
    if (bRemoved)
        QThread::msleep(kReplugPauseMs);
    const CSimFolderLock lock(CSimDeviceFolder::Path(), kLockWaitMs);
    if (!lock.IsHeld())
        return Fail(lock.Error()), 1;
    QString error;
    if (!CSimDeviceFolder::CopyAtomically(original, PluggedPath(name), &error))
        return Fail(error), 1;
    // The device is plugged after a reset, even if it was unplugged before, so its unplugged file
    // has to go.
    QFile::remove(UnpluggedPath(name));
    m_out << "reset " << name << "\n";
    return 0;
}
