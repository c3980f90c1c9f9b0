#pragma once

// The pages of the erase-deleted-files and erase-private-data modules, by their position in
// their stacks (the same in both). The start tab is page 0 in every erase module, so the pages
// the modules share return home by ePageEraseStart.
enum ErasePageIndex
{
    ePageEraseStart = 0,
    ePageEraseAnalyze = 1,
    ePageEraseScanResult = 2,
    ePageEraseConfirm = 3,
    ePageEraseErasing = 4,
    ePageEraseRestart = 5,
    ePageEraseFill = 6,
    ePageEraseStopped = 7,
    ePageEraseFailed = 8,
    ePageEraseFinished = 9
};
