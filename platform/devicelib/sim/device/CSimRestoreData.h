#pragma once

#include "IRestoreData.h"

class CSimDevice;
class CSimJob;

// The restore component of one device; a restore that succeeds restarts the device. Lives with
// its device.
class CSimRestoreData : public IRestoreData
{
public:
    explicit CSimRestoreData(CSimDevice* pDevice) : m_pDevice(pDevice) {}
    ITask* Restore(int restoreType, CCallBack* callback) override;

private:
    void Run(CSimJob& job);

    CSimDevice* m_pDevice;
};
