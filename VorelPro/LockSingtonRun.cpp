#include "LockSingtonRun.h"

#include <cerrno>

#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/types.h>

#include <QFile>
#include <QFileInfo>
#include <QSharedMemory>

#include "PlatformSystem.h"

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
// runtime folder, under the name the key gives it.
QSharedMemory* NewSegment(const QString& strKey)
{
    auto* pMemory = new QSharedMemory(strKey);
    const QString strFolder = QString::fromStdString(PlatformSystem::UserRuntimeFolder());
    if (!strFolder.isEmpty()) {
        pMemory->setNativeKey(strFolder + "/" + QFileInfo(pMemory->nativeKey()).fileName());
    }
    return pMemory;
}

} // namespace

LockSingtonRun::LockSingtonRun() : m_pSharedMemory(nullptr) {}

LockSingtonRun::~LockSingtonRun()
{
    unlock();
}

bool LockSingtonRun::lock(const QString& strKey)
{
    if (m_pSharedMemory) {
        return false;
    }
    m_pSharedMemory = NewSegment(strKey);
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
        m_pSharedMemory = NewSegment(strKey);
        if (m_pSharedMemory->create(1, QSharedMemory::ReadWrite)) {
            return true;
        }
    }
    if (m_pSharedMemory->lock()) {
        m_pSharedMemory->unlock();
    }
    delete m_pSharedMemory;
    m_pSharedMemory = nullptr;
    return false;
}

bool LockSingtonRun::unlock()
{
    delete m_pSharedMemory;
    m_pSharedMemory = nullptr;
    return true;
}
