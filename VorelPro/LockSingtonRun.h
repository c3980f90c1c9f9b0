#pragma once

#include <string>

#include <QString>

class QSharedMemory;

// The single-instance lock: a one-byte shared-memory segment named by a key, held from start-up
// until the event loop ends (or until a language restart hands over to the new copy). Used on
// the GUI thread.
class LockSingtonRun
{
public:
    LockSingtonRun();
    ~LockSingtonRun();

    LockSingtonRun(const LockSingtonRun&) = delete;
    LockSingtonRun& operator=(const LockSingtonRun&) = delete;

    // True when this object now holds the segment; false when another copy holds it, this object
    // already holds one, or the lock cannot be taken (see FailureText). The segment's key file lives
    // in the user's private runtime folder, never anywhere else.
    bool lock(const QString& strKey);
    // The same with the runtime folder decided on given values (see
    // PlatformSystem::UserRuntimeFolder): XDG_RUNTIME_DIR's and the root standing for "/tmp".
    bool lock(const QString& strKey, const char* runtimeDir, const std::string& fallbackRoot);
    // Releases the segment if one is held; always true.
    bool unlock();
    bool IsLocked() const { return m_pSharedMemory != nullptr; }

    // Why the last lock() could not be taken, in one line, when the cause is not a running copy of
    // this user (no private runtime folder, a segment of another user, an error of the system);
    // empty otherwise.
    QString FailureText() const { return m_strFailure; }
    // Tells FailureText on standard error and in a message box; nothing when it is empty.
    void TellFailure() const;

private:
    bool Refuse(const QString& strReason);
    // Whether the segment under the key belongs to this user (false: another user's, or unknown).
    static bool SegmentIsOwn(const QString& strKeyFile);

    QSharedMemory* m_pSharedMemory; // owned
    QString m_strFailure;
};

// The process's one lock, keyed by the product name.
extern LockSingtonRun gCheck;
