/*
 * Switches the hold on one job name on and off; the stored name doubles as the sign that a hold is
 * still in place.
 */
#include "ScopedJobHold.h"

#include "CSimDeviceControl.h"

ScopedJobHold::ScopedJobHold(const QString& strJob) : m_strJob(strJob)
{
    if (!m_strJob.isEmpty()) {
        CSimDeviceControl::HoldJobs(m_strJob.toStdString(), true);
    }
}

ScopedJobHold::~ScopedJobHold()
{
    Release();
}

void ScopedJobHold::PassHeldJobs()
{
    if (!m_strJob.isEmpty()) {
        CSimDeviceControl::HoldJobs(m_strJob.toStdString(), false);
        CSimDeviceControl::HoldJobs(m_strJob.toStdString(), true);
    }
}

void ScopedJobHold::Release()
{
    if (!m_strJob.isEmpty()) {
        CSimDeviceControl::HoldJobs(m_strJob.toStdString(), false);
        // With the name cleared, the destructor or a later PassHeldJobs() does nothing after an
        // explicit Release().
        m_strJob.clear();
    }
}
