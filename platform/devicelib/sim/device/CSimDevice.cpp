/*
 * Holds one simulated device's profile, presence and planned faults, and answers the device
 * interface from them. Attach fills the device from a profile and Detach empties it, while a
 * restart keeps profile and path and changes the presence. A lasting change runs through
 * ModifyProfile: PrepareSaveLocked takes the folder's lock and any outside edit, the change is
 * applied, WriteLocked saves it, and Saved deals with a vanished file once the mutex is free.
 * Methods ending in Locked expect the caller to hold m_mutex, which is not recursive, so they must
 * not call Profile(), StateFlag() or other methods that lock it. Presence and the backup-unlocked
 * flag are atomics and are read without it.
 */
#include "CSimDevice.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QFileInfo>
#include <QJsonObject>

#include "CSimAppManager.h"
#include "CSimDeviceFolder.h"
#include "CSimDeviceManager.h"
#include "CSimJob.h"
#include "CSimNumbers.h"
#include "CSimRuntime.h"
#include "CallBackType.h"

namespace
{
// How long a save waits for simdevctl to finish with the device folder.
constexpr int kSaveLockWaitMs = 5000;

// One row of the table that turns a fault's action text from the profile into its enum value.
struct ActionName
{
    const char* name;
    CSimFault::Action nAction;
};

const ActionName kActions[] = {
    {"fail", CSimFault::eFail},   {"unplug", CSimFault::eUnplug},
    {"lock", CSimFault::eLock},   {"missingComponent", CSimFault::eMissingComponent},
    {"noJob", CSimFault::eNoJob},
};

// Reads the profile's "faults" array in file order, which later decides which of several matching
// faults strikes first. An entry without an action counts as "fail"; one whose action is not in
// kActions matches no row and is dropped.
std::vector<CSimFault> FaultsOf(const CSimProfile& profile)
{
    std::vector<CSimFault> obLFaults;
    for (const QJsonValue& value : profile.Root().value("faults").toArray()) {
        const QJsonObject object = value.toObject();
        const QString action = object.value("action").toString("fail");
        for (const ActionName& known : kActions) {
            if (action != known.name)
                continue;
            CSimFault fault;
            fault.strJob = object.value("job").toString().toStdString();
            fault.nAction = known.nAction;
            fault.nCode = CSimNumbers::IntOf(object.value("code"));
            fault.nAtPercent = CSimNumbers::IntOf(object.value("atPercent"));
            obLFaults.push_back(fault);
        }
    }
    return obLFaults;
}

// Tells a device that waits only for its passcode from one that was never trusted. An entry
// missing from the profile counts as trusted and not locked.
bool LockedButTrusted(const CSimProfile& profile)
{
    return profile.IsValid() && profile.Flag("state", "trusted", true) &&
           profile.Flag("state", "locked", false);
}

// The text as UTF-8 in a field of nSize bytes, always terminated: a text too long for it is cut
// before the character that would not fit whole, so a reader never meets half a character.
void CopyText(char* target, size_t nSize, const QString& text)
{
    // For example, "abcé" takes 5 bytes in UTF-8. In a field of 5, nCount starts at 4 to leave
    // room for the terminator; the byte at 4 is the second half of "é", so nCount drops to 3 and
    // the field holds "abc". nSize must be at least 1, because nSize - 1 would wrap around at 0.
    const QByteArray bytes = text.toUtf8();
    size_t nCount = std::min(nSize - 1, static_cast<size_t>(bytes.size()));
    // The first byte left out continues a character begun inside the field: that one goes too.
    while (nCount > 0 && nCount < static_cast<size_t>(bytes.size()) &&
           (static_cast<unsigned char>(bytes.at(static_cast<int>(nCount))) & 0xC0) == 0x80)
        --nCount;
    std::memcpy(target, bytes.constData(), nCount);
    target[nCount] = '\0';
}
} // namespace

CSimDevice::CSimDevice(const QString& strKey)
    : m_strKey(strKey.toStdString()), m_backupData(this), m_restoreData(this), m_eraseAllData(this),
      m_fillData(this)
{
}

// Starts a new plug: everything the last one left in the profile, the paths, the stamp and the
// fault list is replaced, so faults injected earlier do not outlive a replug. An empty profile
// path means a device without a file, whose changes stay in memory.
void CSimDevice::Attach(CSimProfile profile, const QString& strProfilePath, const QString& strMediaPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A kind's records take their numbers when the kind is first read; the device then holds
    // the profile alone, so they are numbered where they lie.
    m_profile = std::move(profile);
    m_strProfilePath = strProfilePath;
    m_strMediaPath = strMediaPath;
    m_fileStamp =
        strProfilePath.isEmpty() ? CSimDeviceFolder::Stamp() : CSimDeviceFolder::StampOf(strProfilePath);
    m_obLFaults = FaultsOf(m_profile);
    m_bBackupUnlocked = false;
    // Records not yet freed serve the new plug again, by their numbers.
    m_bRecordsLeft = false;
    // Set last, because IsPresent() reads it without the mutex: a thread that already sees the
    // device present and then locks finds the new profile complete.
    m_nPresence = ePresent;
}

// Ends the plug but leaves the fault list and the media path until the next Attach replaces them.
// Freeing the records is only marked here and done by ReleaseRecordsOfDeparture.
void CSimDevice::Detach()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nPresence = eAbsent;
    m_privateData.ForgetPlugLocked();
    // Its records stay in its file; a device that left holds none of them in memory. The record
    // objects it handed out stay until its removal report has returned.
    m_profile.TakeData();
    m_strProfilePath.clear();
    m_bBackupUnlocked = false;
    m_bRecordsLeft = true;
}

// Does nothing when the device is back, since Attach clears the mark, and nothing on a second call
// for the same departure.
void CSimDevice::ReleaseRecordsOfDeparture()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nPresence != eAbsent || !m_bRecordsLeft)
        return;
    m_bRecordsLeft = false;
    m_privateData.ReleaseRecordsLocked();
}

// Unlike Detach, keeps the profile, its path and the records. PrepareSaveLocked refuses only an
// absent device, so changes can still be saved during the restart. A password given before the
// restart no longer counts.
void CSimDevice::LeaveForRestart()
{
    m_bBackupUnlocked = false;
    m_nPresence = eRestarting;
}

// Acts only on a device that is still restarting: one detached or attached anew in the meantime
// keeps the presence it got there.
void CSimDevice::ReturnFromRestart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nPresence != eRestarting)
        return;
    m_nPresence = ePresent;
    // Locked in memory even when the file cannot take it: the safe state for the owner.
    if (m_profile.Flag("state", "lockedAfterRestart", false)) {
        std::unique_ptr<CSimFolderLock> pFolderLock;
        // Must come before "locked" is set: preparing may take over the file's whole "state"
        // group, which would undo the value.
        const bool bReady = PrepareSaveLocked(pFolderLock) == eSaved;
        m_profile.SetValue("state", "locked", true);
        if (bReady)
            WriteLocked();
    }
}

QString CSimDevice::ProfilePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strProfilePath;
}

QString CSimDevice::MediaPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strMediaPath;
}

// Answers a copy taken under the lock, so a caller can read several values that belong together;
// later changes to the device do not show in it.
CSimProfile CSimDevice::Profile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_profile;
}

// Changes memory only, as the edit is already in the file. Recording its stamp keeps the next save
// from reading the same edit again.
void CSimDevice::AdoptExternalState(const CSimProfile& edited, const CSimDeviceFolder::Stamp& stamp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    AdoptStateLocked(edited);
    m_fileStamp = stamp;
}

// Merges an outside edit into the profile in memory. The "state" group is replaced whole, so a key
// missing from the edited file disappears here too; of the identity only the name and activation
// state are taken, and only where the file has them. Everything else keeps the device's own
// values.
void CSimDevice::AdoptStateLocked(const CSimProfile& edited)
{
    QJsonObject root = m_profile.Root();
    root.insert("state", edited.Root().value("state"));
    QJsonObject identity = root.value("identity").toObject();
    const QJsonObject editedIdentity = edited.Root().value("identity").toObject();
    for (const char* key : {"name", "activationState"})
        if (editedIdentity.contains(key))
            identity.insert(key, editedIdentity.value(key));
    root.insert("identity", identity);
    // simdevctl's "freeBytes=" is the one capacity value an outside edit may change.
    const QJsonValue editedFree = edited.Root().value("capacity").toObject().value("freeBytes");
    // A missing or non-numeric value leaves the device's own free space as it is.
    if (editedFree.isDouble()) {
        QJsonObject capacity = root.value("capacity").toObject();
        capacity.insert("freeBytes", editedFree);
        root.insert("capacity", capacity);
    }
    m_profile.SetRoot(root);
}

// Tries the assignment on a copy first, so a bad one yields its error text without taking the
// folder's lock or writing the file. pError may be null and is written only on failure.
bool CSimDevice::ApplyAssignment(const std::string& strAssignment, std::string* pError)
{
    const QString assignment = QString::fromStdString(strAssignment);
    QString error;
    CSimProfile probe = Profile();
    if (!probe.ApplyAssignment(assignment, &error)) {
        if (pError)
            *pError = error.toStdString();
        return false;
    }
    if (!ModifyProfile([&](CSimProfile& profile) { profile.ApplyAssignment(assignment, nullptr); })) {
        if (pError)
            *pError = "the device's profile cannot be saved";
        return false;
    }
    return true;
}

// Called with m_mutex held, before the change is made: an edit adopted afterwards could overwrite
// it. The folder lock is handed to the caller, who must keep it until WriteLocked is done, so that
// simdevctl cannot write in between.
CSimDevice::SaveOutcome CSimDevice::PrepareSaveLocked(std::unique_ptr<CSimFolderLock>& pFolderLock)
{
    // A device that left keeps nothing: its next plug reads its profile again.
    if (m_nPresence == eAbsent)
        return eSaveFailed;
    // Nothing to lock or compare for a device without a file; WriteLocked likewise reports
    // success, and the change lives in memory.
    if (m_strProfilePath.isEmpty())
        return eSaved;
    pFolderLock.reset(new CSimFolderLock(QFileInfo(m_strProfilePath).absolutePath(), kSaveLockWaitMs,
                                         [] { return CSimRuntime::IsShuttingDown(); }));
    if (!pFolderLock->IsHeld()) {
        qWarning("simulated device %s: %s", m_strKey.c_str(), qPrintable(pFolderLock->Error()));
        return eSaveFailed;
    }
    // Written only over the file the device came from; writing elsewhere would plug it again.
    if (!CSimDeviceFolder::IsRegularFile(m_strProfilePath)) {
        qWarning("simulated device %s: %s is gone", m_strKey.c_str(), qPrintable(m_strProfilePath));
        return eProfileGone;
    }
    // simdevctl may have changed the state since: the save keeps that change.
    const CSimDeviceFolder::Stamp stamp = CSimDeviceFolder::StampOf(m_strProfilePath);
    CSimProfile edited;
    // The stamp differs only when the file changed since this device last read or wrote it, so an
    // ordinary save skips loading the file.
    if (stamp != m_fileStamp && edited.LoadFile(m_strProfilePath, nullptr)) {
        AdoptStateLocked(edited);
        m_fileStamp = stamp;
    }
    return eSaved;
}

// Leaves m_profile as it is on failure; ModifyProfile puts the earlier profile back.
CSimDevice::SaveOutcome CSimDevice::WriteLocked()
{
    if (m_strProfilePath.isEmpty())
        return eSaved;
    QString error;
    if (!m_profile.SaveFile(m_strProfilePath, &error)) {
        qWarning("simulated device %s: %s", m_strKey.c_str(), qPrintable(error));
        return eSaveFailed;
    }
    // Taken after the write, so that the next save does not mistake this one for an outside edit.
    m_fileStamp = CSimDeviceFolder::StampOf(m_strProfilePath);
    CSimDeviceManager::Instance().NoteOwnWrite(m_strProfilePath);
    return eSaved;
}

// strPath is the path read under the lock when the save began, as m_strProfilePath may have
// changed by now.
bool CSimDevice::Saved(SaveOutcome nOutcome, const QString& strPath)
{
    if (nOutcome == eProfileGone)
        CSimDeviceManager::Instance().UnplugGone(this, strPath);
    return nOutcome == eSaved;
}

// Added behind the faults already waiting, and kept until it strikes, ClearFaults runs or the
// device is attached again.
void CSimDevice::InjectFault(const CSimFault& fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_obLFaults.push_back(fault);
}

void CSimDevice::ClearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_obLFaults.clear();
}

// Hands out the first waiting fault for this job whose percentage has been reached, and removes
// it, so each strikes once. The test is "reached" rather than "equal" because jobs move in steps:
// a fault at 52, asked for at 50 and then 55, strikes at 55. Refusals and missing components are
// passed over and stay in the list.
CSimFault CSimDevice::TakeFault(const std::string& strJob, int nPercent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_obLFaults.begin(); it != m_obLFaults.end(); ++it) {
        const bool bStrikes = it->nAction == CSimFault::eFail || it->nAction == CSimFault::eUnplug ||
                              it->nAction == CSimFault::eLock;
        if (bStrikes && it->strJob == strJob && it->nAtPercent <= nPercent) {
            const CSimFault fault = *it;
            m_obLFaults.erase(it);
            return fault;
        }
    }
    CSimFault none;
    // Callers must look at nAction to see whether anything struck; the other fields carry no
    // meaning then.
    none.nAction = kNoFault;
    return none;
}

// Uses up one "noJob" fault for this job, so a single entry refuses a single start. Its percentage
// and code play no part.
bool CSimDevice::TakeJobRefusal(const std::string& strJob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_obLFaults.begin(); it != m_obLFaults.end(); ++it) {
        if (it->nAction == CSimFault::eNoJob && it->strJob == strJob) {
            m_obLFaults.erase(it);
            return true;
        }
    }
    return false;
}

// For this action the fault's strJob holds a component name. The fault is not used up: the
// component stays missing until ClearFaults or the next Attach.
bool CSimDevice::IsComponentMissing(const std::string& strComponent) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_obLFaults.begin(), m_obLFaults.end(), [&](const CSimFault& fault) {
        return fault.nAction == CSimFault::eMissingComponent && fault.strJob == strComponent;
    });
}

// Jobs are only added, never removed or deleted here, so the pointers stay in the list for the
// device's lifetime.
void CSimDevice::KeepJob(CSimJob* pJob)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_obLJobs.push_back(pJob);
}

// Keeps a profile value within what an int can hold: -5 becomes 0, and 3000000000 becomes
// 2147483647.
int CSimDevice::TimingMs(const char* key, int nDefault) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 nMs = m_profile.Number("timing", key, nDefault);
    return static_cast<int>(qBound<qint64>(0, nMs, std::numeric_limits<int>::max()));
}

int CSimDevice::StateNumber(const char* key, int nDefault) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_profile.Number("state", key, nDefault));
}

bool CSimDevice::StateFlag(const char* key, bool bDefault) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_profile.Flag("state", key, bDefault);
}

// Common path of the component getters: 0 with the component in *out, or -1 with *out untouched
// when out is null or a fault hides the component. The device keeps ownership, and its presence is
// not checked.
template <typename T> int CSimDevice::HandOut(const char* component, T* pComponent, T** out)
{
    if (!out)
        return -1;
    if (IsComponentMissing(component))
        return -1;
    *out = pComponent;
    return 0;
}

ITask* CSimDevice::Connect(CCallBack* callback)
{
    return CSimJob::Create(this, "connect", callback, [this](CSimJob& job) { RunConnect(job); });
}

// Runs as the job's body and ends with one notification: stopped, trust needed or success. An
// untrusted device gets its answer without the passcode wait.
void CSimDevice::RunConnect(CSimJob& job)
{
    const bool bArrived = job.Wait(TimingMs("connectMs", 400));
    const CSimFault fault = job.StrikeAt(100);
    if (fault.nAction == CSimFault::eFail) {
        // A fault without a code of its own is reported as a stopped task.
        job.Notify(fault.nCode != 0 ? fault.nCode : eNotifyTaskStopped);
        return;
    }
    // A trusted device that is only locked gives its owner a while to type the passcode:
    // answering at once would only have the application post the next connect straight away.
    if (bArrived && LockedButTrusted(Profile()))
        CSimRuntime::Wait(TimingMs("trustWaitMs", 5000),
                          [this] { return !IsPresent() || !StateFlag("locked", false); });
    // Read again because the passcode may have been entered, or the device unplugged, during the
    // wait. The checks below put a lost device before a locked one, since a device that is gone
    // cannot be helped by trusting it.
    const CSimProfile profile = Profile();
    if (!bArrived || !IsPresent() || !profile.IsValid())
        job.Notify(eNotifyTaskStopped);
    else if (!profile.Flag("state", "trusted", true) || profile.Flag("state", "locked", false))
        job.Notify(eNotifyNeedTrust);
    else
        job.Notify(eNotifyTaskSuccess);
}

void CSimDevice::FillInfoLocked(IOS_DEVICE_INFO& info) const
{
    // HandOutInfo compares records with memcmp, so padding and the bytes behind each text's
    // terminator must be zero, or equal contents would look different.
    std::memset(&info, 0, sizeof info);
    CopyText(info.szDeviceName, sizeof info.szDeviceName, m_profile.DeviceName());
    CopyText(info.szProductType, sizeof info.szProductType, m_profile.Text("identity", "productType"));
    CopyText(info.szProductVersion, sizeof info.szProductVersion,
             m_profile.Text("identity", "productVersion"));
    CopyText(info.szSerialNumber, sizeof info.szSerialNumber, m_profile.Text("identity", "serialNumber"));
    CopyText(info.szDeviceKey, sizeof info.szDeviceKey, m_profile.DeviceKey());
    CopyText(info.szActivationState, sizeof info.szActivationState,
             m_profile.Text("identity", "activationState", "Activated"));
    info.nFreeBytes = m_profile.FreeBytes();
    info.nTotalBytes = m_profile.TotalBytes();
}

// Callers share one record for as long as the content stays the same. Only the newest is compared:
// contents A, B and A again make three records. Appending may move the vector's pointers but not
// the records they own, so pointers handed out earlier stay valid.
int CSimDevice::HandOutInfo(IOS_DEVICE_INFO** out)
{
    if (!out)
        return -1;
    IOS_DEVICE_INFO current;
    std::lock_guard<std::mutex> lock(m_mutex);
    FillInfoLocked(current);
    if (m_obLInfoRecords.empty() || std::memcmp(m_obLInfoRecords.back().get(), &current, sizeof current) != 0)
        m_obLInfoRecords.push_back(std::make_unique<IOS_DEVICE_INFO>(current));
    *out = m_obLInfoRecords.back().get();
    return 0;
}

int CSimDevice::GetDeviceInfo(IOS_DEVICE_INFO** out)
{
    return HandOutInfo(out);
}

int CSimDevice::GetDeviceDetailInfo(IOS_DEVICE_INFO** out)
{
    return HandOutInfo(out);
}

// The names in these getters are what a "missingComponent" fault must carry as its job. "backup"
// is also the name of the backup job, and the fault's action decides whether the component is
// hidden or the job is struck.
int CSimDevice::GetBackupData(IBackupData** out)
{
    return HandOut<IBackupData>("backup", &m_backupData, out);
}

int CSimDevice::GetRestoreData(IRestoreData** out)
{
    return HandOut<IRestoreData>("restore", &m_restoreData, out);
}

int CSimDevice::GetEraseAllData(IEraseAllData** out)
{
    return HandOut<IEraseAllData>("eraseAll", &m_eraseAllData, out);
}

int CSimDevice::GetFillData(IFillData** out)
{
    return HandOut<IFillData>("fill", &m_fillData, out);
}

int CSimDevice::GetPrivateDataManager(IPrivateDataManager** out)
{
    return HandOut<IPrivateDataManager>("privateData", &m_privateData, out);
}

// nKind must be a CSimOneKeyFiles::Kind value; it selects both the name checked against the faults
// and the cleaner handed out.
int CSimDevice::HandOutCleaner(int nKind, IOneKeyCleaner** out)
{
    const auto kind = static_cast<CSimOneKeyFiles::Kind>(nKind);
    return HandOut<IOneKeyCleaner>(CSimOneKeyFiles::ComponentName(kind), m_oneKey.Cleaner(kind), out);
}

int CSimDevice::GetUserStorageCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::eUserStorage, out);
}

int CSimDevice::GetPhotoCacheCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::ePhotoCaches, out);
}

int CSimDevice::GetDownloadTempCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::eDownloadTemp, out);
}

int CSimDevice::GetCrashLogCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::eCrashLogs, out);
}

int CSimDevice::GetPhotoCompressor(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::ePhotoCompressor, out);
}

int CSimDevice::GetAppManager(IAppManager** out)
{
    return HandOut<IAppManager>(CSimAppManager::ComponentName(), m_oneKey.AppManager(), out);
}

int CSimDevice::GetLargeFileCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::eLargeFiles, out);
}

int CSimDevice::GetTempFileCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::eTempFiles, out);
}

int CSimDevice::GetPhotoCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::ePhotoList, out);
}

int CSimDevice::GetiTunesCacheCleaner(IOneKeyCleaner** out)
{
    return HandOutCleaner(CSimOneKeyFiles::eiTunesCaches, out);
}

bool CSimDevice::findMyiPhoneIsOpen()
{
    return IsPresent() && StateFlag("findMyOn", false);
}

bool CSimDevice::IsBackupEncrypted()
{
    return IsPresent() && StateFlag("backupEncrypted", false);
}

// False also for a device that is absent or restarting, so a caller that must tell "unlocked" from
// "gone" has to ask IsPresent() as well.
bool CSimDevice::needInputPassword()
{
    return IsPresent() && StateFlag("locked", false);
}

// Answers 1 when the password matches and the change is saved, otherwise 0. Since success clears
// "backupEncrypted", giving the same password again answers 0. A device that is restarting accepts
// none.
int CSimDevice::DecryptBackup(std::string password)
{
    QByteArray given(password.data(), static_cast<int>(password.size()));
    const auto accepts = [this, &given](const CSimProfile& profile) {
        return m_nPresence == ePresent && profile.Flag("state", "backupEncrypted", false) &&
               profile.Text("state", "backupPassword").toUtf8() == given;
    };
    // An accepted password turns the backup encryption off, as the device does; a device that
    // cannot keep that change has not accepted it.
    bool bAccepted = accepts(Profile());
    // The check on a copy spares a wrong password the folder lock and a write of the file.
    if (bAccepted)
        bAccepted = ModifyProfile([&](CSimProfile& profile) {
                        // Checked again under the lock, because the profile may have changed since
                        // the copy was taken, and preparing the save may have adopted a new state
                        // from the file. The outer && reads bAccepted after ModifyProfile has
                        // returned, so it sees this second answer.
                        bAccepted = accepts(profile);
                        if (bAccepted)
                            profile.SetValue("state", "backupEncrypted", false);
                    }) &&
                    bAccepted;
    given.fill('\0');
    // The password is compared and forgotten; the volatile writes are not optimised away.
    volatile char* pChars = &password[0];
    for (size_t i = 0; i < password.size(); ++i)
        pChars[i] = '\0';
    if (bAccepted)
        m_bBackupUnlocked = true;
    return bAccepted ? 1 : 0;
}
