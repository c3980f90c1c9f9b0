#include "CSimBackupData.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>

#include "CSimDevice.h"
#include "CSimDeviceFolder.h"
#include "CSimJob.h"
#include "CSimJsonWriter.h"
#include "CallBackType.h"

namespace
{
constexpr int kSteps = 20;

// Compact and in pieces, as the profile itself is saved: a device of a million records is never
// held as text whole, and the disk takes each piece while the next is made.
bool WriteJson(const QString& strPath, const QJsonObject& object)
{
    return CSimDeviceFolder::WriteAtomically(
        strPath,
        [&object](const CSimDeviceFolder::PieceSink& sink) {
            return CSimJsonWriter::WriteCompact(object, sink);
        },
        nullptr);
}
} // namespace

ITask* CSimBackupData::Backup(CCallBack* callback)
{
    return CSimJob::Create(m_pDevice, "backup", callback, [this](CSimJob& job) { Run(job); });
}

// Why the device refuses a backup before it starts, or 0.
int CSimBackupData::RefusalCode() const
{
    const CSimProfile profile = m_pDevice->Profile();
    if (!profile.Flag("state", "trusted", true))
        return eErrNotTrusted;
    if (profile.Flag("state", "locked", false))
        return eErrPasscodeLocked;
    if (profile.Text("identity", "activationState", "Activated") != "Activated")
        return eErrDeviceNotSetUp;
    // An encrypted backup can only be read once its password was given.
    if (profile.Flag("state", "backupEncrypted", false) && !m_pDevice->IsBackupUnlocked())
        return eErrUnknown;
    return 0;
}

void CSimBackupData::Run(CSimJob& job)
{
    if (!m_pDevice->IsPresent()) {
        job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(eErrUnknown));
        return;
    }
    if (const int nRefusal = RefusalCode()) {
        job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(static_cast<int64_t>(nRefusal)));
        return;
    }
    const int nStepMs = m_pDevice->TimingMs("backupMs", 4000) / kSteps;
    for (int nStep = 0; nStep <= kSteps; ++nStep) {
        const int nPercent = nStep * 100 / kSteps;
        const CSimFault fault = job.StrikeAt(nPercent);
        if (fault.nAction == CSimFault::eFail) {
            job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(static_cast<int64_t>(fault.nCode)));
            return;
        }
        if ((nStep > 0 && !job.Wait(nStepMs)) || !m_pDevice->IsPresent()) {
            job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(eErrUnknown));
            return;
        }
        // A device that locks while it is read stops the backup.
        if (m_pDevice->needInputPassword()) {
            job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(static_cast<int64_t>(eErrPasscodeLocked)));
            return;
        }
        if (job.Notify(eNotifyBackupProgress, static_cast<uint64_t>(nPercent)) == eStateStop) {
            job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(eErrUserCancelled));
            return;
        }
    }
    if (!WriteBackup(job)) {
        job.Notify(eNotifyBackupFailed, static_cast<uint64_t>(static_cast<int64_t>(eErrPcStorageFull)));
        return;
    }
    job.Notify(eNotifyBackupSuccess);
}

// The backup is the device's identity and a copy of its data, one folder per device.
bool CSimBackupData::WriteBackup(CSimJob& job)
{
    const CSimProfile profile = m_pDevice->Profile();
    const QString folder = CSimDeviceFolder::BackupsPath() + "/" +
                           CSimDeviceFolder::SafeComponent(QString::fromStdString(job.Device()->Key()));
    if (!QDir().mkpath(folder))
        return false;
    QJsonObject info = profile.Root().value("identity").toObject();
    info.insert("date", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    info.insert("encrypted", profile.Flag("state", "backupEncrypted", false));
    return WriteJson(folder + "/Info.json", info) && WriteJson(folder + "/Manifest.json", profile.Data());
}
