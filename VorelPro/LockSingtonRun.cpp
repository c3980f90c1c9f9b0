#include "LockSingtonRun.h"

#include <QSharedMemory>

LockSingtonRun gCheck;

LockSingtonRun::LockSingtonRun() : m_pSharedMemory(nullptr)
{
}

LockSingtonRun::~LockSingtonRun()
{
    unlock();
}

bool LockSingtonRun::lock(const QString& strKey)
{
    if (m_pSharedMemory)
    {
        return false;
    }
    m_pSharedMemory = new QSharedMemory(strKey);
    // Attaching and detaching removes a segment left by a copy that ended without releasing it;
    // a segment a running copy holds survives.
    for (int i = 0; i < 2; ++i)
    {
        if (m_pSharedMemory->attach(QSharedMemory::ReadOnly))
        {
            m_pSharedMemory->detach();
        }
    }
    if (m_pSharedMemory->create(1, QSharedMemory::ReadWrite))
    {
        return true;
    }
    if (m_pSharedMemory->lock())
    {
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
