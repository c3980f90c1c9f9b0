#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"
#include "DeviceDetailInfo.h"

// Turns the one outcome of a connect job into a connection state for the device it connects:
// 3 connected, 2 locked or not trusted, 4 invalid (the device is dropped from the list).
// Called on the job's thread.
class CCtrlDevConnCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlDevConnCallback(VIEW_CONN_TASK_CALLBACK fn, const DEVICE_IDENTITY& device);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    void ReadModelName();

    VIEW_CONN_TASK_CALLBACK m_pfnCallback;
    DEVICE_IDENTITY m_stDevice;
};
