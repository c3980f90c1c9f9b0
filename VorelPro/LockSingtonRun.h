#pragma once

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

    // True when this object now holds the segment; false when another copy holds it or this
    // object already holds one.
    bool lock(const QString& strKey);
    // Releases the segment if one is held; always true.
    bool unlock();
    bool IsLocked() const { return m_pSharedMemory != nullptr; }

private:
    QSharedMemory* m_pSharedMemory; // owned
};

// The process's one lock, keyed by the product name.
extern LockSingtonRun gCheck;
