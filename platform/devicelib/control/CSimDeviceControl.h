#pragma once

// In-process control of the simulated devices, for tests: plug and unplug profiles, change their
// state, inject faults, shorten the timing, look at the device data and at every job and answer.

#include <cstdint>
#include <string>
#include <vector>

class IBaseDevice;

// A fault that strikes a device's job. Jobs are named "connect", "backup", "restore", "erase1" to
// "erase4" and "fill" (the one-key and private-data jobs use their own names).
struct CSimFault
{
    enum Action
    {
        eFail,             // the job fails at the progress point with nCode (backup and restore: a
                           // DEVICE_ERROR_CODE; erase steps and fill: the notification type sent)
        eUnplug,           // the device is unplugged at the progress point
        eLock,             // the device locks at the progress point (jobs that can wait for an unlock)
        eMissingComponent, // the getter of the component named by strJob ("backup", "restore",
                           // "eraseAll", "fill", "privateData", ...) yields nothing until the
                           // faults are cleared
        eNoJob             // the next request for the job returns no job
    };

    std::string strJob;
    Action nAction = eFail;
    int nCode = 0;
    int nAtPercent = 0;
};

// One line of the job log.
struct CSimLogEntry
{
    enum Kind
    {
        eJobCreated,
        eJobRefused, // asked for, but no job was handed out
        eNotified,   // a notification and the answer it got
        eJobStarted  // the application ran the job
    };

    Kind nKind = eJobCreated;
    uint64_t nJobId = 0;
    std::string strJob;
    std::string strDeviceKey;
    int nType = 0;
    uint64_t nParam1 = 0;
    uint64_t nParam2 = 0;
    int nAnswer = 0;
};

class __attribute__((visibility("default"))) CSimDeviceControl
{
public:
    // The device folder is watched from the first CreateDeviceManager on unless switched off
    // before; tests switch it off and plug devices directly.
    static void SetFolderWatching(bool bOn);
    static std::string DeviceFolder();

    // Every wait of the simulation is multiplied by this (1 at start, 0 = no waiting).
    static void SetTimeScale(double dScale);
    static double TimeScale();

    // Every amount of work below which the library works on one thread (records numbered or
    // scanned, messages read) is multiplied by this (1 at start, at most 1): a test lowers it to
    // have a small device's records worked on side by side.
    static void SetSideBySideScale(double dScale);

    // Plugs a device. A profile plugged from a file saves its changes back to that file; one
    // plugged from JSON text keeps them in memory. Null on an unreadable profile or a device key
    // that is already plugged.
    static IBaseDevice* PlugFile(const std::string& strPath, std::string* pError = nullptr);
    static IBaseDevice* PlugJson(const std::string& strJson, std::string* pError = nullptr);
    static bool Unplug(IBaseDevice* pDevice);
    static bool IsPlugged(IBaseDevice* pDevice);
    static IBaseDevice* FindDevice(const std::string& strDeviceKey);

    // "locked=false", "trusted=true", "findMyOn=...", "backupEncrypted=...", "backupPassword=...",
    // "activated=...", "lockedAfterRestart=...", "valid=...", "name=...", "freeBytes=<bytes>" (at
    // most the capacity).
    static bool SetState(IBaseDevice* pDevice, const std::string& strAssignment,
                         std::string* pError = nullptr);

    static void InjectFault(IBaseDevice* pDevice, const CSimFault& fault);
    static void ClearFaults(IBaseDevice* pDevice);

    // The device's current profile, data included, as JSON text. A device that left holds its
    // identity and state only; plugged again, it reads its records from the profile it is given.
    static std::string Snapshot(IBaseDevice* pDevice);

    static std::vector<CSimLogEntry> JobLog();
    static void ClearJobLog();

    // While a job name is held, a job of that name that starts waits there until the name is
    // released (holding the name again does not catch it again), its device leaves or the library
    // shuts down. A job is held or not at the moment its start is logged, so a test that sees the
    // start knows; it can act while the job has taken no step yet, however the threads run.
    static void HoldJobs(const std::string& strJob, bool bHold);

    // Waits until every hot-plug report queued so far (restart returns included) has been
    // delivered; false on time-out.
    static bool WaitForHotPlugIdle(int nTimeoutMs);
    // Waits until the library has looked at the device folder nLooks times, each look begun after
    // the call (a look that found the folder busy does not count); false on time-out or while the
    // folder is not watched.
    static bool WaitForFolderLooks(int nLooks, int nTimeoutMs);
    // While held, hot-plug reports are queued but not delivered (WaitForHotPlugIdle then times
    // out); lets a test line up a registration against a report still on its way.
    static void HoldHotPlugReports(bool bHold);
};
