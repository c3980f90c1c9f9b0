#pragma once

#include "IBackupData.h"

class CSimDevice;
class CSimJob;

// The backup component of one device; the backup writes real files under the device folder's
// "backups". Lives with its device.
class CSimBackupData : public IBackupData
{
public:
    explicit CSimBackupData(CSimDevice* pDevice) : m_pDevice(pDevice) {}
    ITask* Backup(CCallBack* callback) override;

private:
    void Run(CSimJob& job);
    int RefusalCode() const;
    bool WriteBackup(CSimJob& job);

    CSimDevice* m_pDevice;
};
