#include "CSimRuntime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace
{
std::atomic<double> s_dTimeScale{1.0};
std::atomic<uint64_t> s_nNextJobId{1};
std::atomic<bool> s_bShuttingDown{false};
// Longer waits are cut here: a timing value cannot make a wait outlast a day.
constexpr long long kMaxWaitUs = 24LL * 3600 * 1000 * 1000;
constexpr auto kSlice = std::chrono::milliseconds(20);

struct JobLog
{
    std::mutex mutex;
    std::vector<CSimLogEntry> entries;
};

struct HeldJobs
{
    std::mutex mutex;
    std::set<std::string> names;
    std::map<std::string, uint64_t> releases; // releases of each name so far
};

HeldJobs& TheHeldJobs()
{
    // Never destroyed, like the log: a held job may still ask while the process ends.
    static HeldJobs* pHeld = new HeldJobs;
    return *pHeld;
}

JobLog& TheLog()
{
    // Never destroyed: jobs may still report while the process ends.
    static JobLog* pLog = new JobLog;
    return *pLog;
}
} // namespace

void CSimRuntime::SetTimeScale(double dScale)
{
    s_dTimeScale = std::isfinite(dScale) ? std::max(0.0, dScale) : 1.0;
}

double CSimRuntime::TimeScale()
{
    return s_dTimeScale;
}

bool CSimRuntime::Wait(int nMs, const std::function<bool()>& bAbort)
{
    using Clock = std::chrono::steady_clock;
    const double dUs = std::min(static_cast<double>(kMaxWaitUs), std::max(0, nMs) * 1000.0 * TimeScale());
    const auto end = Clock::now() + std::chrono::microseconds(static_cast<long long>(dUs));
    while (true) {
        if (IsShuttingDown() || (bAbort && bAbort()))
            return false;
        const auto now = Clock::now();
        if (now >= end)
            return true;
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kSlice));
    }
}

bool CSimRuntime::WaitUntil(const std::function<bool()>& bDone)
{
    while (!bDone()) {
        if (IsShuttingDown())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void CSimRuntime::BeginShutdown()
{
    s_bShuttingDown = true;
}

bool CSimRuntime::IsShuttingDown()
{
    return s_bShuttingDown;
}

void CSimRuntime::HoldJobs(const std::string& strJob, bool bHold)
{
    HeldJobs& held = TheHeldJobs();
    std::lock_guard<std::mutex> lock(held.mutex);
    if (bHold) {
        held.names.insert(strJob);
    } else if (held.names.erase(strJob) != 0) {
        ++held.releases[strJob];
    }
}

bool CSimRuntime::LogStart(const CSimLogEntry& entry, uint64_t& nRelease)
{
    HeldJobs& held = TheHeldJobs();
    std::lock_guard<std::mutex> lock(held.mutex);
    Log(entry);
    nRelease = held.releases[entry.strJob];
    return held.names.count(entry.strJob) != 0;
}

bool CSimRuntime::IsReleased(const std::string& strJob, uint64_t nRelease)
{
    HeldJobs& held = TheHeldJobs();
    std::lock_guard<std::mutex> lock(held.mutex);
    return held.releases[strJob] != nRelease;
}

uint64_t CSimRuntime::NextJobId()
{
    return s_nNextJobId++;
}

void CSimRuntime::Log(const CSimLogEntry& entry)
{
    JobLog& log = TheLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.entries.push_back(entry);
}

std::vector<CSimLogEntry> CSimRuntime::LogCopy()
{
    JobLog& log = TheLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    return log.entries;
}

void CSimRuntime::ClearLog()
{
    JobLog& log = TheLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.entries.clear();
}
