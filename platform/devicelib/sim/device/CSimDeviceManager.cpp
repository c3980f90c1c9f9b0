#include "CSimDeviceManager.h"

#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "CDeviceConnectCallBack.h"
#include "CSimDevice.h"
#include "CSimDeviceFolder.h"
#include "CSimFolderLock.h"
#include "CSimProfile.h"
#include "CSimRuntime.h"

namespace
{
constexpr int kFolderPollMs = 300;
constexpr int kAttached = 1;
constexpr int kDetached = 2;

QString OwnLibraryFolder()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&CSimDeviceManager::Instance), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

QString ProgramFolder()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return QString();
    buffer[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath();
}

int ScaledMs(int nMs)
{
    return static_cast<int>(nMs * CSimRuntime::TimeScale());
}
} // namespace

CSimDeviceManager& CSimDeviceManager::Instance()
{
    // Never destroyed: its devices, jobs and records stay valid until the process has ended.
    static CSimDeviceManager* pManager = new CSimDeviceManager;
    return *pManager;
}

int CSimDeviceManager::RegisterDeviceCallback(CDeviceConnectCallBack* callback, void* context)
{
    if (!callback)
        return -1;
    Start();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_obLRegistrations.push_back({callback, context});
    for (CSimDevice* pDevice : m_mapDevices)
        if (pDevice->IsPresent())
            QueueReplayLocked(pDevice, m_obLRegistrations.back());
    return 0;
}

void CSimDeviceManager::Start()
{
    bool bSeed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStarted)
            return;
        m_bStarted = true;
        bSeed = m_bWatchFolder;
    }
    // Seeded before the thread's first look at the folder, so the demo device is there at once.
    if (bSeed) {
        QString error;
        CSimDeviceFolder::SeedOnFirstUse({OwnLibraryFolder(), ProgramFolder()}, &error);
        if (!error.isEmpty())
            qWarning("simulated devices: %s", qPrintable(error));
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_thread = std::thread([this] { ThreadMain(); });
    }
    std::atexit([] { Instance().StopAtExit(); });
    // The application joins its worker after its event loop has ended: a job still waiting in
    // here (a load for a locked device) must end by then.
    if (QCoreApplication* pApp = QCoreApplication::instance())
        QObject::connect(pApp, &QCoreApplication::aboutToQuit, [] { CSimRuntime::BeginShutdown(); });
}

void CSimDeviceManager::SetFolderWatching(bool bOn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bWatchFolder = bOn;
    m_cvWake.notify_all();
    m_cvIdle.notify_all();
}

void CSimDeviceManager::StopAtExit()
{
    CSimRuntime::BeginShutdown();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        m_cvWake.notify_all();
    }
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

QString CSimDeviceManager::MediaPathFor(const CSimProfile& profile, const QString& strProfilePath)
{
    if (!strProfilePath.isEmpty()) {
        const QFileInfo info(strProfilePath);
        return info.absolutePath() + "/" + info.completeBaseName() + ".media";
    }
    return CSimDeviceFolder::Path() + "/media/" + CSimDeviceFolder::SafeComponent(profile.DeviceKey());
}

CSimDevice* CSimDeviceManager::Plug(CSimProfile profile, const QString& strProfilePath, QString* pError)
{
    QString key = profile.DeviceKey();
    if (key.isEmpty())
        key =
            "unnamed:" + (strProfilePath.isEmpty() ? QString("json") : QFileInfo(strProfilePath).fileName());
    const QString mediaPath = MediaPathFor(profile, strProfilePath);
    // Media files are made when their records are first read, not here: a device of thousands
    // of photos plugs at once.
    Start();
    std::lock_guard<std::mutex> lock(m_mutex);
    CSimDevice* pDevice = m_mapDevices.value(key);
    if (pDevice && pDevice->GetPresence() != CSimDevice::eAbsent) {
        if (pError)
            *pError = QString("device %1 is already plugged").arg(key);
        return nullptr;
    }
    if (!pDevice) {
        pDevice = new CSimDevice(key);
        m_mapDevices.insert(key, pDevice);
    }
    ++m_mapGenerations[pDevice];
    pDevice->Attach(std::move(profile), strProfilePath, mediaPath);
    QueueLocked(eArrival, pDevice, 0);
    return pDevice;
}

bool CSimDeviceManager::Unplug(CSimDevice* pDevice)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!pDevice || m_mapDevices.value(QString::fromStdString(pDevice->Key())) != pDevice)
        return false;
    const CSimDevice::Presence nWas = pDevice->GetPresence();
    if (nWas == CSimDevice::eAbsent)
        return false;
    ++m_mapGenerations[pDevice];
    pDevice->Detach();
    // A device away for its restart was reported gone already.
    if (nWas == CSimDevice::ePresent)
        QueueLocked(eRemoval, pDevice, 0);
    return true;
}

void CSimDeviceManager::Restart(CSimDevice* pDevice)
{
    const int nLeaveMs = pDevice->TimingMs("restartLeaveMs", 1500);
    std::lock_guard<std::mutex> lock(m_mutex);
    QueueLocked(eRestartLeave, pDevice, ScaledMs(nLeaveMs));
}

CSimDevice* CSimDeviceManager::Find(const QString& strKey) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapDevices.value(strKey);
}

CSimDevice* CSimDeviceManager::FromHandle(const void* pHandle) const
{
    // Handles are compared with the devices made here; an unknown pointer is never read.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (CSimDevice* pDevice : m_mapDevices)
        if (static_cast<const void*>(static_cast<IBaseDevice*>(pDevice)) == pHandle)
            return pDevice;
    return nullptr;
}

void CSimDeviceManager::UnplugGone(CSimDevice* pDevice, const QString& strPath)
{
    const QString path = QFileInfo(strPath).absoluteFilePath();
    {
        std::lock_guard<std::mutex> lock(m_ownWritesMutex);
        m_mapOwnWrites.remove(path);
    }
    {
        // The next look at the folder takes a file there under this name as a new plug.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_setForgotten.insert(path);
    }
    if (pDevice->ProfilePath() == strPath)
        Unplug(pDevice);
}

void CSimDeviceManager::NoteOwnWrite(const QString& strPath)
{
    const FileStamp stamp = CSimDeviceFolder::StampOf(strPath);
    std::lock_guard<std::mutex> lock(m_ownWritesMutex);
    m_mapOwnWrites.insert(QFileInfo(strPath).absoluteFilePath(), stamp);
}

bool CSimDeviceManager::WaitUntilIdle(int nTimeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cvIdle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                             [this] { return m_mapEvents.empty() && !m_bDelivering; });
}

bool CSimDeviceManager::WaitFolderLooks(int nLooks, int nTimeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_bStarted || !m_bWatchFolder)
        return false;
    // A look under way began before the call.
    const uint64_t nTarget = m_nFolderLooks + static_cast<uint64_t>(nLooks) + (m_bLooking ? 1 : 0);
    return m_cvIdle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this, nTarget] {
        return m_nFolderLooks >= nTarget || m_bStopping || !m_bWatchFolder;
    }) && m_nFolderLooks >= nTarget;
}

void CSimDeviceManager::WaitRemovalReported(const CSimDevice* pDevice, int nTimeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cvIdle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this, pDevice] {
        if (!m_bStarted || m_bStopping || m_bHeld)
            return true;
        if (m_pDelivering == pDevice)
            return false;
        for (const auto& entry : m_mapEvents)
            if (entry.second.pDevice == pDevice && entry.second.nKind == eRemoval)
                return false;
        return true;
    });
}

void CSimDeviceManager::QueueLocked(EventKind nKind, CSimDevice* pDevice, int nDelayMs)
{
    // Plug and unplug change the presence now; a restart changes it when the event is due, so
    // its report goes to whoever is registered then.
    const bool bFixed = nKind == eArrival || nKind == eRemoval;
    Event event{Clock::now() + std::chrono::milliseconds(nDelayMs),
                nKind,
                pDevice,
                m_mapGenerations[pDevice],
                bFixed,
                bFixed ? m_obLRegistrations : std::vector<Registration>()};
    m_mapEvents.emplace(event.due, std::move(event));
    m_cvWake.notify_all();
}

void CSimDeviceManager::QueueReplayLocked(CSimDevice* pDevice, const Registration& target)
{
    // Ahead of everything queued: a restart still pending changes the device only when it is
    // delivered, and the new registration must hear of the device before it hears it leave.
    Event event{Clock::time_point::min(), eArrival, pDevice, m_mapGenerations[pDevice], true, {target}};
    m_mapEvents.emplace(event.due, std::move(event));
    m_cvWake.notify_all();
}

void CSimDeviceManager::HoldReports(bool bHold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHeld = bHold;
    m_cvWake.notify_all();
    m_cvIdle.notify_all();
}

void CSimDeviceManager::ThreadMain()
{
    auto nextPoll = Clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStopping) {
        const auto now = Clock::now();
        if (!m_bHeld && !m_mapEvents.empty() && m_mapEvents.begin()->first <= now) {
            const Event event = std::move(m_mapEvents.begin()->second);
            m_mapEvents.erase(m_mapEvents.begin());
            m_bDelivering = true;
            m_pDelivering = event.pDevice;
            lock.unlock();
            Deliver(event);
            lock.lock();
            m_bDelivering = false;
            m_pDelivering = nullptr;
            m_cvIdle.notify_all();
            continue;
        }
        if (m_bWatchFolder && now >= nextPoll) {
            m_bLooking = true;
            lock.unlock();
            const bool bLooked = PollFolder();
            lock.lock();
            m_bLooking = false;
            if (bLooked)
                ++m_nFolderLooks;
            m_cvIdle.notify_all();
            nextPoll = Clock::now() + std::chrono::milliseconds(kFolderPollMs);
            continue;
        }
        auto wakeAt = m_bWatchFolder ? nextPoll : now + std::chrono::hours(1);
        if (!m_bHeld && !m_mapEvents.empty() && m_mapEvents.begin()->first < wakeAt)
            wakeAt = m_mapEvents.begin()->first;
        m_cvIdle.notify_all();
        m_cvWake.wait_until(lock, wakeAt);
    }
}

void CSimDeviceManager::Deliver(const Event& event)
{
    CSimDevice* pDevice = event.pDevice;
    int nConnectType = 0;
    std::vector<Registration> obLTargets;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const bool bCurrent = m_mapGenerations[pDevice] == event.nGeneration;
        switch (event.nKind) {
        case eArrival:
            nConnectType = kAttached;
            break;
        case eRemoval:
            nConnectType = kDetached;
            break;
        case eRestartLeave:
            if (!bCurrent || !pDevice->IsPresent())
                return;
            pDevice->LeaveForRestart();
            nConnectType = kDetached;
            QueueLocked(eRestartReturn, pDevice, ScaledMs(pDevice->TimingMs("restartAwayMs", 8000)));
            break;
        case eRestartReturn:
            if (!bCurrent || pDevice->GetPresence() != CSimDevice::eRestarting)
                return;
            pDevice->ReturnFromRestart();
            nConnectType = kAttached;
            if (const int nUnlockMs = pDevice->TimingMs("unlockAfterRestartMs", 0))
                QueueLocked(eUnlockAfterRestart, pDevice, ScaledMs(nUnlockMs));
            break;
        case eUnlockAfterRestart:
            // The owner types the passcode a while after the restart.
            if (bCurrent && pDevice->IsPresent())
                pDevice->ApplyAssignment("locked=false", nullptr);
            return;
        }
        obLTargets = event.bFixedTargets ? event.obLTargets : m_obLRegistrations;
    }
    for (const Registration& target : obLTargets)
        target.pCallback->AppleDevCallback(nConnectType, pDevice, target.pContext);
    // Every callback has let go of the departed device's records: they are freed.
    if (event.nKind == eRemoval)
        pDevice->ReleaseRecordsOfDeparture();
}

bool CSimDeviceManager::ListFolder(QMap<QString, FileStamp>* pCurrent)
{
    const QString folder = CSimDeviceFolder::Path();
    if (!QFileInfo(folder).isDir())
        return true; // a folder that is gone holds no device
    // Listed while no one moves or edits a profile; a busy folder is looked at next time.
    const CSimFolderLock lock(folder, 0);
    if (!lock.IsHeld())
        return false;
    for (const QString& path : CSimDeviceFolder::PluggedProfiles())
        pCurrent->insert(path, CSimDeviceFolder::StampOf(path));
    return true;
}

bool CSimDeviceManager::PollFolder()
{
    QMap<QString, FileStamp> current;
    if (!ListFolder(&current))
        return false;

    QMap<QString, FileStamp> known;
    QMap<QString, QString> keys;
    QMap<QString, FileStamp> ownWrites;
    QSet<QString> forgotten;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        known = m_mapFolderFiles;
        keys = m_mapFolderKeys;
        forgotten.swap(m_setForgotten);
    }
    for (const QString& path : forgotten)
        known.remove(path);
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        if (current.contains(it.key()))
            continue;
        if (CSimDevice* pDevice = Find(keys.value(it.key())))
            if (pDevice->ProfilePath() == it.key())
                Unplug(pDevice);
        keys.remove(it.key());
        forgotten.insert(it.key());
    }
    {
        // A file that left is new when it comes back, whatever the library wrote into it before.
        std::lock_guard<std::mutex> lock(m_ownWritesMutex);
        for (const QString& path : forgotten)
            m_mapOwnWrites.remove(path);
        ownWrites = m_mapOwnWrites;
    }
    for (auto it = current.begin(); it != current.end(); ++it)
        LookAt(it.key(), &it.value(), known, ownWrites, &keys);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapFolderFiles = current;
    m_mapFolderKeys = keys;
    return true;
}

void CSimDeviceManager::LookAt(const QString& strPath, FileStamp* pStamp,
                               const QMap<QString, FileStamp>& known,
                               const QMap<QString, FileStamp>& ownWrites, QMap<QString, QString>* pKeys)
{
    const FileStamp stamp = *pStamp;
    CSimDevice* pDevice = pKeys->contains(strPath) ? Find(pKeys->value(strPath)) : nullptr;
    const bool bPluggedHere =
        pDevice && pDevice->GetPresence() != CSimDevice::eAbsent && pDevice->ProfilePath() == strPath;
    const bool bUnchanged = known.contains(strPath) && known.value(strPath) == stamp;
    if (bPluggedHere && (bUnchanged || (ownWrites.contains(strPath) && ownWrites.value(strPath) == stamp)))
        return;
    // A file that was refused stays refused (and warned about once) until it changes; so does
    // a device unplugged while its file stayed.
    if (!bPluggedHere && bUnchanged)
        return;
    // Kept as the version read: a file that changed or came back since is read again.
    QByteArray bytes;
    CSimProfile profile;
    QString error;
    if (!CSimDeviceFolder::ReadRegularFile(strPath, &bytes, &error, pStamp) ||
        !profile.LoadJson(bytes, &error)) {
        qWarning("simulated device %s: %s", qPrintable(strPath), qPrintable(error));
        pKeys->remove(strPath);
        // A device whose profile can no longer be read (cut short while it is edited, gone since
        // the listing) leaves, as it does when its file goes; it plugs again once the file reads.
        if (bPluggedHere)
            Unplug(pDevice);
        return;
    }
    if (bPluggedHere) {
        pDevice->AdoptExternalState(profile, *pStamp);
        return;
    }
    if (CSimDevice* pPlugged = Plug(std::move(profile), strPath, &error)) {
        pKeys->insert(strPath, QString::fromStdString(pPlugged->Key()));
    } else {
        qWarning("simulated device %s: %s", qPrintable(strPath), qPrintable(error));
        pKeys->remove(strPath);
    }
}
