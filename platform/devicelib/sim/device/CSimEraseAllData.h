#pragma once

#include "IEraseAllData.h"

class CSimDevice;
class CSimJob;

// The four steps of erasing the whole device; the fourth wipes its data. Lives with its device.
class CSimEraseAllData : public IEraseAllData
{
public:
    explicit CSimEraseAllData(CSimDevice* pDevice) : m_pDevice(pDevice) {}
    ITask* EraseStep1(CCallBack* callback) override;
    ITask* EraseStep2(CCallBack* callback) override;
    ITask* EraseStep3(CCallBack* callback) override;
    ITask* EraseStep4(CCallBack* callback) override;

private:
    ITask* MakeStep(int nStep, CCallBack* callback);
    void Run(CSimJob& job, int nStep);

    CSimDevice* m_pDevice;
};
