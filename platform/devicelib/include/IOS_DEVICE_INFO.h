#pragma once

#include <cstddef>
#include <cstdint>

// The device's identity and capacity as the library hands it out. Its layout is part of the
// contract: readers take the texts and numbers from fixed byte positions. Texts are
// zero-terminated 8-bit texts.
struct IOS_DEVICE_INFO
{
    char szDeviceName[260];     // the name the owner gave the device
    char szProductType[260];    // "iPhone10,3"
    char szProductVersion[260]; // system version, "16.4.1"
    char szSerialNumber[260];
    char szDeviceKey[260]; // unique device identifier
    char szReserved1[2600];
    char szActivationState[260]; // "Activated", "Unactivated"
    char szReserved2[2344];
    uint64_t nFreeBytes;
    uint64_t nTotalBytes;
};

static_assert(offsetof(IOS_DEVICE_INFO, szDeviceName) == 0, "device name at byte 0");
static_assert(offsetof(IOS_DEVICE_INFO, szProductType) == 260, "product type at byte 260");
static_assert(offsetof(IOS_DEVICE_INFO, szDeviceKey) == 1040, "device key at byte 1040");
static_assert(offsetof(IOS_DEVICE_INFO, szActivationState) == 3900, "activation state at byte 3900");
static_assert(offsetof(IOS_DEVICE_INFO, nFreeBytes) == 6504, "free bytes at byte 6504");
static_assert(offsetof(IOS_DEVICE_INFO, nTotalBytes) == 6512, "total bytes at byte 6512");
static_assert(sizeof(IOS_DEVICE_INFO) == 6520, "record size");
