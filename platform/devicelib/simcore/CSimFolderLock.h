#pragma once

#include <functional>

#include <QString>

// The lock the library and simdevctl share on a folder of profiles (flock on ".lock" in it):
// every check-and-write, move or edit of a profile happens while it is held. Scoped; one
// holder at a time across threads and processes.
class CSimFolderLock
{
public:
    // Tries for up to nTimeoutMs (0: once), giving up early once bAbort() holds.
    CSimFolderLock(const QString& strFolder, int nTimeoutMs, const std::function<bool()>& bAbort = nullptr);
    ~CSimFolderLock();
    CSimFolderLock(const CSimFolderLock&) = delete;
    CSimFolderLock& operator=(const CSimFolderLock&) = delete;

    bool IsHeld() const { return m_nFd >= 0; }
    const QString& Error() const { return m_strError; }

    static QString LockFileName() { return QStringLiteral(".lock"); }

private:
    int m_nFd = -1;
    QString m_strError;
};
