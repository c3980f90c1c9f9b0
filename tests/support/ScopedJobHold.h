#pragma once

#include <QString>

// Holds the simulated device's jobs of one name at their start while it lives (see
// CSimDeviceControl::HoldJobs), so a test acts while such a job has surely taken no step; Release()
// or the end of the scope lets them go on. An empty name holds nothing. GUI thread.
class ScopedJobHold
{
public:
    explicit ScopedJobHold(const QString& strJob);
    ~ScopedJobHold();

    ScopedJobHold(const ScopedJobHold&) = delete;
    ScopedJobHold& operator=(const ScopedJobHold&) = delete;

    // Lets the jobs held so far go on and holds those that start later.
    void PassHeldJobs();
    void Release();

private:
    QString m_strJob; // empty once released
};
