#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QString>

#include "CSimBackupData.h"
#include "CSimDeviceControl.h"
#include "CSimDeviceFolder.h"
#include "CSimEraseAllData.h"
#include "CSimFillData.h"
#include "CSimFolderLock.h"
#include "CSimOneKeyComponents.h"
#include "CSimPrivateData.h"
#include "CSimProfile.h"
#include "CSimRestoreData.h"
#include "IBaseDevice.h"
#include "IPhoneWipecore.h"

class CSimJob;

// One simulated device: the handle the hot-plug reports carry and its working interface. Made
// the first time its device key is plugged and kept for the life of the process, so handles and
// jobs stay valid; its records stay while it is plugged and until its removal report returned.
// A later plug of the same key reloads its profile. Used from any thread; m_mutex guards the
// profile, the faults and the info records.
class CSimDevice : public IBaseDevice, public IPhoneWipecore
{
public:
    enum Presence
    {
        eAbsent,
        ePresent,
        eRestarting // left for a restart; comes back by itself
    };

    explicit CSimDevice(const QString& strKey);

    const std::string& Key() const { return m_strKey; }

    // Plug and unplug, called by the device manager.
    // The profile is handed over, so that its records are numbered where they lie when first
    // read, instead of in a copy.
    void Attach(CSimProfile profile, const QString& strProfilePath, const QString& strMediaPath);
    void Detach();
    // After the removal report of a detach has returned: the records the device made while it
    // was plugged are freed, unless it has been plugged again since.
    void ReleaseRecordsOfDeparture();
    void LeaveForRestart();
    void ReturnFromRestart();
    Presence GetPresence() const { return m_nPresence; }
    bool IsPresent() const { return m_nPresence == ePresent; }
    QString ProfilePath() const;
    QString MediaPath() const;

    CSimProfile Profile() const;
    // Changes the profile under the lock and saves it when it came from a file. False, with the
    // profile as it was before, when it cannot be saved or the device is gone; a device whose
    // file has gone is unplugged.
    template <typename Change> bool ModifyProfile(Change change)
    {
        QString path;
        SaveOutcome nOutcome = eSaved;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            path = m_strProfilePath;
            std::unique_ptr<CSimFolderLock> pFolderLock;
            nOutcome = PrepareSaveLocked(pFolderLock);
            if (nOutcome == eSaved) {
                const CSimProfile before = m_profile;
                change(m_profile);
                nOutcome = WriteLocked();
                if (nOutcome != eSaved)
                    m_profile = before;
            }
        }
        return Saved(nOutcome, path);
    }
    // Changes the profile under the lock without saving it: the device's own bookkeeping.
    template <typename Change> void ChangeProfileUnsaved(Change change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change(m_profile);
    }
    // Takes the state and free space of a profile that was edited outside (simdevctl), read from
    // the file in the version the stamp names.
    void AdoptExternalState(const CSimProfile& edited, const CSimDeviceFolder::Stamp& stamp);
    bool ApplyAssignment(const std::string& strAssignment, std::string* pError);

    // The action TakeFault answers when nothing strikes: a missing component never strikes a job.
    static constexpr CSimFault::Action kNoFault = CSimFault::eMissingComponent;

    void InjectFault(const CSimFault& fault);
    void ClearFaults();
    CSimFault TakeFault(const std::string& strJob, int nPercent);
    bool TakeJobRefusal(const std::string& strJob);
    bool IsComponentMissing(const std::string& strComponent) const;
    void KeepJob(CSimJob* pJob);

    // The device's timing value in milliseconds.
    int TimingMs(const char* key, int nDefault) const;
    // A number of the profile's "state" group.
    int StateNumber(const char* key, int nDefault) const;

    ITask* Connect(CCallBack* callback) override;
    int GetDeviceInfo(IOS_DEVICE_INFO** out) override;
    int GetBackupData(IBackupData** out) override;
    int GetRestoreData(IRestoreData** out) override;
    int GetEraseAllData(IEraseAllData** out) override;
    int GetPrivateDataManager(IPrivateDataManager** out) override;
    int GetFillData(IFillData** out) override;
    bool findMyiPhoneIsOpen() override;
    bool IsBackupEncrypted() override;
    bool needInputPassword() override;
    int GetDeviceDetailInfo(IOS_DEVICE_INFO** out) override;
    int GetUserStorageCleaner(IOneKeyCleaner** out) override;
    int GetPhotoCacheCleaner(IOneKeyCleaner** out) override;
    int GetDownloadTempCleaner(IOneKeyCleaner** out) override;
    int GetCrashLogCleaner(IOneKeyCleaner** out) override;
    int GetPhotoCompressor(IOneKeyCleaner** out) override;
    int GetAppManager(IAppManager** out) override;
    int GetLargeFileCleaner(IOneKeyCleaner** out) override;
    int GetTempFileCleaner(IOneKeyCleaner** out) override;
    int GetPhotoCleaner(IOneKeyCleaner** out) override;
    int GetiTunesCacheCleaner(IOneKeyCleaner** out) override;
    int DecryptBackup(std::string password) override;

    bool IsBackupUnlocked() const { return m_bBackupUnlocked; }

private:
    enum SaveOutcome
    {
        eSaved,
        eSaveFailed,
        eProfileGone // the file the device was plugged from is no longer there
    };

    ~CSimDevice() = default;

    // Holds the folder's lock for a save (in pFolderLock) and takes in an edit made to the file
    // since the device last read or wrote it; eSaved when the change may go ahead.
    SaveOutcome PrepareSaveLocked(std::unique_ptr<CSimFolderLock>& pFolderLock);
    // Writes the profile over its file while the folder's lock is held.
    SaveOutcome WriteLocked();
    void AdoptStateLocked(const CSimProfile& edited);
    // After the lock is gone: unplugs a device whose file has gone; true when it was saved.
    bool Saved(SaveOutcome nOutcome, const QString& strPath);
    void FillInfoLocked(IOS_DEVICE_INFO& info) const;
    int HandOutInfo(IOS_DEVICE_INFO** out);
    bool StateFlag(const char* key, bool bDefault) const;
    template <typename T> int HandOut(const char* component, T* pComponent, T** out);
    int HandOutCleaner(int nKind, IOneKeyCleaner** out);
    void RunConnect(CSimJob& job);

    const std::string m_strKey;
    mutable std::mutex m_mutex;
    CSimProfile m_profile;
    QString m_strProfilePath;
    QString m_strMediaPath;
    CSimDeviceFolder::Stamp m_fileStamp; // the file's version the profile last matched
    std::vector<CSimFault> m_obLFaults;
    std::vector<CSimJob*> m_obLJobs;
    // Callers read an info record after the lock is gone, so one handed out is never written
    // again: a change of content makes a new record (newest last), kept for the process.
    std::vector<std::unique_ptr<IOS_DEVICE_INFO>> m_obLInfoRecords;
    std::atomic<Presence> m_nPresence{eAbsent};
    std::atomic<bool> m_bBackupUnlocked{false};
    bool m_bRecordsLeft = false; // the records of a departed plug wait to be freed; under m_mutex

    CSimBackupData m_backupData;
    CSimRestoreData m_restoreData;
    CSimEraseAllData m_eraseAllData;
    CSimFillData m_fillData;
    CSimOneKeyComponents m_oneKey{this};
    CSimPrivateData m_privateData{this};
};
