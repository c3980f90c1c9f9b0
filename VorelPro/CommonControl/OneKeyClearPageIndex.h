/*
 * Gives the pages of one stack fixed numbers from 0 to 31, so that a page can be named instead of
 * given by its index. A page inserted in the middle shifts the ones after it, and their values
 * must follow.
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
    ePageJunkCleaning = 5,
    ePageJunkCleanDone = 6,
    ePageJunkCleanStopped = 7,
    ePageCacheCleaning = 8,
    ePageCacheCleanDone = 9,
    ePageCacheCleanStopped = 10,
    ePagePhotoScan = 11,
    ePagePhotoScanResult = 12,
    ePagePhotoBackingUp = 13,
    ePagePhotoCompressing = 14,
    ePageCompressDone = 15,
    ePageCompressStopped = 16,
    ePagePhotoExportBrowse = 17,
    ePagePhotoExporting = 18,
    ePagePhotoDeleting = 19,
    ePagePhotoDeleteDone = 20,
    ePagePhotoExportDone = 21,
    ePageLargeFileScan = 22,
    ePageNoLargeFiles = 23,
    ePageLargeFileList = 24,
    ePageLargeFileExporting = 25,
    ePageLargeFileDeleting = 26,
    ePageLargeFileExportDone = 27,
    ePageLargeFileDeleteDone = 28,
    ePageAppScan = 29,
    ePageAppList = 30,
    ePageAppRemoveDone = 31,
    // One past the last index, 31, so not a page itself.
    eOneKeyClearPageCount = 32
};
