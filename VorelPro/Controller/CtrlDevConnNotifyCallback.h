#pragma once

#include "CDeviceConnectCallBack.h"

// Receives the device library's hot-plug reports on its hot-plug thread and keeps the device
// list of the CCtrlDevManager given as context. No state of its own.
class CCtrlDevConnNotifyCallback : public CDeviceConnectCallBack
{
public:
    CCtrlDevConnNotifyCallback() = default;
    virtual ~CCtrlDevConnNotifyCallback() = default;

    int AppleDevCallback(int connectType, IBaseDevice* device, void* context) override;
};
