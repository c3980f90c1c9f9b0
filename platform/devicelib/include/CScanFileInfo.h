#pragma once

#include <cstdint>
#include <string>

// One file found on the device by a cleaner, the photo list or the photo compressor. The
// application also builds these itself (every text empty, every number and flag zero) to hand
// chosen files back to a cleaner. Plain value; texts are UTF-8.
struct CScanFileInfo
{
    std::string strName;     // shown name of the file
    std::string strPath;     // path on the device; the record's identity
    uint64_t nDate = 0;      // seconds since 2001-01-01 00:00 UTC
    uint64_t nSize = 0;      // bytes
    bool bIsChecked = false; // selected
    bool bFlag2 = false;
    bool bFlag3 = false;
    uint32_t nValue1 = 0;
    int32_t nIdentifier = 0; // the library's number for the file, unique per device
    std::string strText2;
    uint64_t nValue2 = 0;
    std::string strText3; // local copy of the file on the computer (photos: the picture)
    std::string strText4;
    uint32_t nKind = 0; // 0 photo, 1 video
    uint32_t nValue3 = 0;
    uint32_t nDeleted = 0; // non-zero: a record the device keeps as deleted
};
