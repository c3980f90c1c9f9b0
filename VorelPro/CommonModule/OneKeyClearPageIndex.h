/*
 * Gives names to fixed stack positions. The numbers have to match the order in which the stack is
 * filled, so inserting a page in the middle shifts all values after it.
 */
#pragma once

// The pages of the one-key clean module, by their position in its stack.
enum OneKeyClearPageIndex
{
    ePageOneKeyHome = 0,
    ePageQuickScan = 1,
    ePageQuickScanResult = 2,
    ePageJunkScan = 3,
    ePageJunkScanResult = 4,
    ePageCacheCleaning = 8,
    ePagePhotoScan = 11,
    ePagePhotoScanResult = 12,
    ePagePhotoBackingUp = 13,
    ePagePhotoCompressing = 14,
    ePageCompressDone = 15,
    ePagePhotoExportBrowse = 17,
    ePagePhotoExporting = 18,
    ePagePhotoDeleting = 19,
    ePagePhotoDeleteDone = 20,
    ePagePhotoExportDone = 21,
    ePageLargeFileScan = 22,
    ePageLargeFileList = 24,
    ePageAppScan = 29,
    ePageAppList = 30,
    ePageAppUninstallDone = 31,
    // One more than the highest position, 31, so it also counts positions without a name, such as
    // 5 to 7.
    eOneKeyClearPageCount = 32
};
