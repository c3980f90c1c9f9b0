#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <QMap>
#include <QSet>
#include <QString>

#include "CSimDeviceFolder.h"
#include "IDeviceManager.h"

class CDeviceConnectCallBack;
class CSimDevice;
class CSimProfile;

// The hot-plug source: keeps every simulated device, reports arrivals and removals to the
// registered callbacks from its own thread, brings restarted devices back, and watches the
// device folder. One per process, never destroyed; its thread is joined when the process ends.
// Lives on its own thread; m_mutex guards everything below it.
class CSimDeviceManager : public IDeviceManager
{
public:
    static CSimDeviceManager& Instance();

    int RegisterDeviceCallback(CDeviceConnectCallBack* callback, void* context) override;

    // Starts the thread (and the folder watching unless it was switched off).
    void Start();
    void SetFolderWatching(bool bOn);

    CSimDevice* Plug(CSimProfile profile, const QString& strProfilePath, QString* pError);
    bool Unplug(CSimDevice* pDevice);
    // The device leaves after leaveMs and comes back awayMs later (both scaled).
    void Restart(CSimDevice* pDevice);
    CSimDevice* Find(const QString& strKey) const;
    CSimDevice* FromHandle(const void* pHandle) const;

    // The file a device was plugged from has gone: the device is unplugged, and a file that
    // comes back under that name is a new plug.
    void UnplugGone(CSimDevice* pDevice, const QString& strPath);
    void NoteOwnWrite(const QString& strPath);
    bool WaitUntilIdle(int nTimeoutMs);
    // Waits for nLooks looks at the folder begun after the call; false on time-out or while the
    // folder is not watched.
    bool WaitFolderLooks(int nLooks, int nTimeoutMs);
    // Waits, at most the time given, until a removal of the device queued so far has been
    // reported; at once while no report can be delivered (thread not running, reports held).
    void WaitRemovalReported(const CSimDevice* pDevice, int nTimeoutMs);
    // While held, queued reports stay undelivered (tests use it to line up races).
    void HoldReports(bool bHold);

private:
    using Clock = std::chrono::steady_clock;
    enum EventKind
    {
        eArrival,
        eRemoval,
        eRestartLeave,
        eRestartReturn,
        eUnlockAfterRestart
    };
    struct Registration
    {
        CDeviceConnectCallBack* pCallback;
        void* pContext;
    };
    struct Event
    {
        Clock::time_point due;
        EventKind nKind;
        CSimDevice* pDevice;
        uint64_t nGeneration;
        // Arrivals and removals go to the registrations of the moment they happened; a later
        // registration hears of a present device through its own replay instead.
        bool bFixedTargets;
        std::vector<Registration> obLTargets;
    };
    using FileStamp = CSimDeviceFolder::Stamp;

    CSimDeviceManager() = default;
    ~CSimDeviceManager() = default;

    void QueueLocked(EventKind nKind, CSimDevice* pDevice, int nDelayMs);
    void QueueReplayLocked(CSimDevice* pDevice, const Registration& target);
    void ThreadMain();
    void Deliver(const Event& event);
    // False when the folder was busy and is looked at next time.
    bool PollFolder();
    bool ListFolder(QMap<QString, FileStamp>* pCurrent);
    // Plugs, updates or unplugs the device of one listed file; *pStamp is what is kept for the file.
    void LookAt(const QString& strPath, FileStamp* pStamp, const QMap<QString, FileStamp>& known,
                const QMap<QString, FileStamp>& ownWrites, QMap<QString, QString>* pKeys);
    void StopAtExit();
    static QString MediaPathFor(const CSimProfile& profile, const QString& strProfilePath);

    mutable std::mutex m_mutex;
    std::condition_variable m_cvWake;
    std::condition_variable m_cvIdle;
    std::thread m_thread;
    bool m_bStarted = false;
    bool m_bStopping = false;
    bool m_bWatchFolder = true;
    bool m_bDelivering = false;
    const CSimDevice* m_pDelivering = nullptr;
    bool m_bHeld = false;
    bool m_bLooking = false;     // a look at the folder is under way
    uint64_t m_nFolderLooks = 0; // looks at the folder done
    std::vector<Registration> m_obLRegistrations;
    std::multimap<Clock::time_point, Event> m_mapEvents;
    QMap<QString, CSimDevice*> m_mapDevices;
    std::map<const CSimDevice*, uint64_t> m_mapGenerations;
    QMap<QString, FileStamp> m_mapFolderFiles;
    QMap<QString, QString> m_mapFolderKeys;
    QSet<QString> m_setForgotten;
    // Its own lock: devices note their writes while holding their own mutex.
    std::mutex m_ownWritesMutex;
    QMap<QString, FileStamp> m_mapOwnWrites;
};
