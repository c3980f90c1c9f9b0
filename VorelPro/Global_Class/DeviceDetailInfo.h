#pragma once

// The connected device's details and the pair the device list keeps per attached device.
// Plain values; the store guards its DeviceDetailInfo with CGlobalData::m_mtxDeviceDetail.

#include <QString>

#include "IBaseDevice.h"
#include "IPhoneWipecore.h"

// The texts without a name are carried for the device library and read by nobody.
struct DeviceDetailInfo
{
    QString strDeviceName;         // empty when no device
    quint64 nFreeCapacity = ~0ULL; // bytes; all ones when no device
    quint64 nTotalCapacity = 0;    // bytes
    QString strModelName;          // display name of the model
    QString strText2;
    QString strText3;
    QString strProductType; // "iPhone10,3"
    QString strText5;
    QString strText6;
    QString strText7;
    QString strText8;
    QString strText9;
    QString strText10;
    QString strText11;
    QString strText12;
    QString strDeviceKey; // keys the device in the settings files
    QString strText14;
    QString strText15;
    QString strText16;
    QString strText17;
    QString strText18;
    QString strText19;
    QString strText20;
    QString strActivationState;
    QString strText22;
    QString strText23;
};

// One attached device: its handle and its working interface (null when the library gave none).
struct DEVICE_IDENTITY
{
    IBaseDevice* pIBaseDevice = nullptr;
    IPhoneWipecore* pIDevice = nullptr;
};
