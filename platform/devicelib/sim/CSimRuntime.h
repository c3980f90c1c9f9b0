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
    // bAbort() holds.
    static bool Wait(int nMs, const std::function<bool()>& bAbort);

    static uint64_t NextJobId();
    static void Log(const CSimLogEntry& entry);
    static std::vector<CSimLogEntry> LogCopy();
    static void ClearLog();
};
