/*
 * Takes an exclusive flock on a file inside the folder, creating the file if absent, and keeps it
 * for the object's lifetime. The constructor polls instead of blocking, so the deadline and the
 * abort callback are checked between tries. The descriptor is stored only on success, so after a
 * failure IsHeld() is false and Error() gives the reason.
 */
#include "CSimFolderLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QFile>

namespace
{
constexpr int kRetryMs = 5;

int OpenLockFile(const QString& strPath, QString* pError)
{
    const QByteArray path = QFile::encodeName(strPath);
    // Never through a link, never blocking on something that is not a plain file.
    const int nFd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (nFd < 0) {
        *pError = QString("cannot open %1: %2").arg(strPath, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    struct stat info;
    if (::fstat(nFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(nFd);
        *pError = QString("%1 is not a plain file").arg(strPath);
        return -1;
    }
    return nFd;
}
} // namespace

CSimFolderLock::CSimFolderLock(const QString& strFolder, int nTimeoutMs, const std::function<bool()>& bAbort)
{
    const QString path = strFolder + "/" + LockFileName();
    const int nFd = OpenLockFile(path, &m_strError);
    if (nFd < 0)
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, nTimeoutMs));
    // The lock belongs to this open of the file, so a second object in the same process is refused
    // too.
    while (::flock(nFd, LOCK_EX | LOCK_NB) != 0) {
        const bool bBusy = errno == EWOULDBLOCK || errno == EINTR;
        // Checked only after a failed try: with 12 ms, tries fall near 0, 5, 10 and 15 ms, and the
        // last gives up.
        if (!bBusy || std::chrono::steady_clock::now() >= end || (bAbort && bAbort())) {
            m_strError =
                bBusy ? QString("the device folder %1 is busy").arg(strFolder)
                      : QString("cannot lock %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(nFd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
    }
    m_nFd = nFd;
}

CSimFolderLock::~CSimFolderLock()
{
    if (m_nFd >= 0)
        ::close(m_nFd); // closing the only descriptor releases the lock
}
