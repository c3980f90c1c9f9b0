#pragma once

#include "ErasePageIndex.h"

// The pages of the erase-private-fragments module, by their position in its stack.
enum FragmentPageIndex
{
    ePageFragmentStart = 0,
    ePageFragmentAnalyze = 1,
    ePageFragmentApps = 2,
    ePageFragmentConfirm = 3,
    ePageFragmentErasing = 4,
    ePageFragmentRestart = 5,
    ePageFragmentStopped = 6,
    ePageFragmentFill = 7,
    ePageFragmentFailed = 8,
    ePageFragmentFinished = 9
};

static_assert(int(ePageFragmentStart) == int(ePageEraseStart), "the shared pages return home by one index");
