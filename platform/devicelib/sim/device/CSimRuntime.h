#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CSimDeviceControl.h"

// What every simulated device shares: the time scale and the job log. Used from any thread.
class CSimRuntime
{
public:
    static void SetTimeScale(double dScale);
    static double TimeScale();

    // Waits nMs scaled by the time scale, in short slices; stops early and answers false once
    // bAbort() holds or the library shuts down.
    static bool Wait(int nMs, const std::function<bool()>& bAbort);
    // Waits, without a time limit, until bDone() holds; false when the library shuts down first.
    static bool WaitUntil(const std::function<bool()>& bDone);

    // The process is ending (the application quits or exits): every wait ends at once, so no
    // job holds up the threads that are being joined.
    static void BeginShutdown();
    static bool IsShuttingDown();

    // The job names a test holds at their start (see CSimDeviceControl::HoldJobs).
    static void HoldJobs(const std::string& strJob, bool bHold);
    // Logs a job's start; true when the job is held, with the release it waits for in nRelease.
    static bool LogStart(const CSimLogEntry& entry, uint64_t& nRelease);
    static bool IsReleased(const std::string& strJob, uint64_t nRelease);

    static uint64_t NextJobId();
    static void Log(const CSimLogEntry& entry);
    static std::vector<CSimLogEntry> LogCopy();
    static void ClearLog();
};
