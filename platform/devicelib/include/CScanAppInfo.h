#pragma once

#include <cstdint>
#include <string>

// One app installed on the device, as the app manager reports it and takes it back for an
// uninstall. Plain value; texts are UTF-8.
struct CScanAppInfo
{
    std::string strAppID; // bundle identifier; the record's identity
    std::string strAppName;
    std::string strVersion;
    uint64_t nValue1 = 0;
    uint64_t nValue2 = 0;
    int64_t nAppSize = 0;  // first size: the app itself, in bytes (negative: unknown)
    int64_t nDataSize = 0; // second size: the app's documents and data, in bytes (negative: unknown)
};
