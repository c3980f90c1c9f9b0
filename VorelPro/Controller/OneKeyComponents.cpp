/*
 * Looks up device components and scan kinds in two constant tables. Cleaner walks the first to
 * find the getter for a kind; ScanKinds expands request bits through the second.
 * AlwaysClearedKinds and IsJunkKind read the same rows, so a kind added to the junk row also
 * counts as junk and as always cleared, but it still needs a getter row to have a cleaner.
 */
#include "OneKeyComponents.h"

#include <algorithm>

#include "IOneKeyCleaner.h"
#include "IPhoneWipecore.h"

#include "ControllerTypes.h"

namespace
{
using CleanerGetter = int (IPhoneWipecore::*)(IOneKeyCleaner**);

struct CleanerEntry
{
    int nKind;
    CleanerGetter pGetter;
};

// eOneKeyApps has no row: apps go through AppManager.
const CleanerEntry kCleaners[] = {
    {eOneKeyUserStorageFiles, &IPhoneWipecore::GetUserStorageCleaner},
    {eOneKeyPhotoCaches, &IPhoneWipecore::GetPhotoCacheCleaner},
    {eOneKeyDownloadTempFiles, &IPhoneWipecore::GetDownloadTempCleaner},
    {eOneKeyCrashLogs, &IPhoneWipecore::GetCrashLogCleaner},
    {eOneKeyiTunesCaches, &IPhoneWipecore::GetiTunesCacheCleaner},
    {eOneKeyPhotoList, &IPhoneWipecore::GetPhotoCleaner},
    {eOneKeyPhotoCompression, &IPhoneWipecore::GetPhotoCompressor},
    {eOneKeyTempFiles, &IPhoneWipecore::GetTempFileCleaner},
    {eOneKeyLargeFiles, &IPhoneWipecore::GetLargeFileCleaner},
};

struct ScanRequest
{
    int nBit;
    std::vector<int> obLKinds;
};

// Row order and the order within a row set the scan queue: photo compression comes before the
// photo list.
const ScanRequest kScanRequests[] = {
    {eOneKeyJunkFiles,
     {eOneKeyUserStorageFiles, eOneKeyPhotoCaches, eOneKeyDownloadTempFiles, eOneKeyCrashLogs,
      eOneKeyiTunesCaches}},
    {eOneKeyTempFiles, {eOneKeyTempFiles}},
    {eOneKeyPhotos, {eOneKeyPhotoCompression, eOneKeyPhotoList}},
    {eOneKeyLargeFiles, {eOneKeyLargeFiles}},
    {eOneKeyApps, {eOneKeyApps}},
};
} // namespace

IOneKeyCleaner* COneKeyComponents::Cleaner(IPhoneWipecore* device, int kind)
{
    if (!device) {
        return nullptr;
    }
    for (const CleanerEntry& entry : kCleaners) {
        if (entry.nKind == kind) {
            // Starts null, so a getter that sets nothing yields null.
            IOneKeyCleaner* cleaner = nullptr;
            (device->*entry.pGetter)(&cleaner);
            return cleaner;
        }
    }
    return nullptr;
}

IAppManager* COneKeyComponents::AppManager(IPhoneWipecore* device)
{
    IAppManager* manager = nullptr;
    if (device) {
        device->GetAppManager(&manager);
    }
    return manager;
}

// The order of the table decides, not that of the bits: junk plus temporary files gives the five
// junk kinds, then eOneKeyTempFiles.
std::vector<int> COneKeyComponents::ScanKinds(int requestFlags)
{
    std::vector<int> kinds;
    for (const ScanRequest& request : kScanRequests) {
        if (requestFlags & request.nBit) {
            kinds.insert(kinds.end(), request.obLKinds.begin(), request.obLKinds.end());
        }
    }
    return kinds;
}

std::vector<int> COneKeyComponents::AlwaysClearedKinds()
{
    return ScanKinds(eOneKeyJunkFiles | eOneKeyTempFiles);
}

bool COneKeyComponents::IsJunkKind(int kind)
{
    for (const ScanRequest& request : kScanRequests) {
        if (request.nBit == eOneKeyJunkFiles) {
            return std::find(request.obLKinds.begin(), request.obLKinds.end(), kind) !=
                   request.obLKinds.end();
        }
    }
    return false;
}
