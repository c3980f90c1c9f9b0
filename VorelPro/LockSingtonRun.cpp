#include "LockSingtonRun.h"

#include <cerrno>
#include <cstdlib>

#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSharedMemory>

#include "PlatformSystem.h"

#include "BRMessageBox.h"

LockSingtonRun gCheck;

namespace
{

bool IsProcessAlive(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// The holder of the lock is the copy that created the segment; other copies attach only for a
// moment. A segment nobody is attached to, or whose creator is gone, was left by a copy that died
// holding it (the kernel may still count its attachment for a while), and is removed.
bool RemoveSegmentOfDeadHolder(const QString& strKeyFile)
{
    const key_t key = ::ftok(QFile::encodeName(strKeyFile).constData(), 'Q');
    const int nId = key == -1 ? -1 : ::shmget(key, 0, 0);
    struct shmid_ds info;
    if (nId == -1 || ::shmctl(nId, IPC_STAT, &info) != 0) {
        return false;
    }
    if (info.shm_nattch != 0 && IsProcessAlive(info.shm_cpid)) {
        return false;
    }
    return ::shmctl(nId, IPC_RMID, nullptr) == 0;
}

// One copy per user, wherever its temporary folder points: the key's file lives in the user's
// private runtime folder, under the name the key gives it.
QSharedMemory* NewSegment(const QString& strKey, const QString& strFolder)
{
    auto* pMemory = new QSharedMemory(strKey);
    pMemory->setNativeKey(strFolder + "/" + QFileInfo(pMemory->nativeKey()).fileName());
    return pMemory;
}

const char kNoPrivateFolder[] = QT_TRANSLATE_NOOP(
    "LockSingtonRun", "Vorel Pro cannot start: its lock folder %1 is not a folder that only you can open. "
                      "Remove it or make it a folder of your own that only you can open, then start Vorel "
                      "Pro again.");
const char kLockNotTaken[] = QT_TRANSLATE_NOOP(
    "LockSingtonRun", "Vorel Pro cannot start: its lock is held by another user or cannot be taken (%1).");

QString Translated(const char* pText)
{
    return QCoreApplication::translate("LockSingtonRun", pText);
}

} // namespace

LockSingtonRun::LockSingtonRun() : m_pSharedMemory(nullptr) {}

LockSingtonRun::~LockSingtonRun()
{
    unlock();
}

bool LockSingtonRun::lock(const QString& strKey)
{
    return lock(strKey, std::getenv("XDG_RUNTIME_DIR"), "/tmp");
}

bool LockSingtonRun::lock(const QString& strKey, const char* runtimeDir, const std::string& fallbackRoot)
{
    if (m_pSharedMemory) {
        return false;
    }
    m_strFailure.clear();
    const QString strFolder =
        QString::fromStdString(PlatformSystem::UserRuntimeFolder(runtimeDir, fallbackRoot));
    // Never a shared folder such as the temporary one: another user could take or hold the lock there.
    if (strFolder.isEmpty()) {
        return Refuse(Translated(kNoPrivateFolder)
                          .arg(QString::fromStdString(PlatformSystem::UserRuntimeFallback(fallbackRoot))));
    }
    m_pSharedMemory = NewSegment(strKey, strFolder);
    // Attaching and detaching removes a segment left by a copy that ended without releasing it;
    // a segment a running copy holds survives.
    for (int i = 0; i < 2; ++i) {
        if (m_pSharedMemory->attach(QSharedMemory::ReadOnly)) {
            m_pSharedMemory->detach();
        }
    }
    if (m_pSharedMemory->create(1, QSharedMemory::ReadWrite)) {
        return true;
    }
    if (m_pSharedMemory->error() == QSharedMemory::AlreadyExists &&
        RemoveSegmentOfDeadHolder(m_pSharedMemory->nativeKey())) {
        // A fresh object: a failed create can leave the old one unable to try again.
        delete m_pSharedMemory;
        m_pSharedMemory = NewSegment(strKey, strFolder);
        if (m_pSharedMemory->create(1, QSharedMemory::ReadWrite)) {
            return true;
        }
    }
    const bool bHeldByOwnCopy = m_pSharedMemory->error() == QSharedMemory::AlreadyExists &&
                                SegmentIsOwn(m_pSharedMemory->nativeKey());
    const QString strError = m_pSharedMemory->errorString();
    if (bHeldByOwnCopy && m_pSharedMemory->lock()) {
        m_pSharedMemory->unlock();
    }
    delete m_pSharedMemory;
    m_pSharedMemory = nullptr;
    if (bHeldByOwnCopy) {
        return false;
    }
    return Refuse(Translated(kLockNotTaken).arg(strError));
}

bool LockSingtonRun::Refuse(const QString& strReason)
{
    m_strFailure = strReason;
    return false;
}

bool LockSingtonRun::SegmentIsOwn(const QString& strKeyFile)
{
    const key_t key = ::ftok(QFile::encodeName(strKeyFile).constData(), 'Q');
    const int nId = key == -1 ? -1 : ::shmget(key, 0, 0);
    struct shmid_ds info;
    if (nId == -1 || ::shmctl(nId, IPC_STAT, &info) != 0) {
        return false;
    }
    return info.shm_perm.uid == ::geteuid() && info.shm_perm.cuid == ::geteuid();
}

bool LockSingtonRun::unlock()
{
    delete m_pSharedMemory;
    m_pSharedMemory = nullptr;
    return true;
}

void LockSingtonRun::TellFailure() const
{
    if (m_strFailure.isEmpty()) {
        return;
    }
    qCritical().noquote() << m_strFailure;
    BRMessageBox box(m_strFailure, QStringLiteral("Vorel Pro"), eMsgBoxOk);
    box.exec();
}
