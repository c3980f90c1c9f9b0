#pragma once

#include "IFillData.h"

class CSimDevice;
class CSimJob;

// Fill passes over the device's free space. Lives with its device.
class CSimFillData : public IFillData
{
public:
    explicit CSimFillData(CSimDevice* pDevice) : m_pDevice(pDevice) {}
    ITask* Fill(CCallBack* callback) override;

private:
    void Run(CSimJob& job);

    CSimDevice* m_pDevice;
};
