#pragma once

#include "ErasePageIndex.h"

// The pages of the erase-all module, by position in its stack.
enum EraseAllPageIndex
{
    ePageEraseAllStart = 0,
    ePageEraseAllConfirm = 1,
    ePageEraseAllBackup = 2,
    ePageEraseAllBackupStopped = 3,
    ePageEraseAllFailed = 4,
    ePageEraseAllErasing = 5,
    ePageEraseAllErasingStopped = 6,
    ePageEraseAllRestart = 7,
    ePageEraseAllFill = 8,
    ePageEraseAllFillFailed = 9,
    ePageEraseAllFillStopped = 10,
    ePageEraseAllFinished = 11
};

static_assert(int(ePageEraseAllStart) == int(ePageEraseStart), "the shared pages return home by one index");
