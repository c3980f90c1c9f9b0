#pragma once

// The erase security level: how many fill passes follow an erase.
enum SafeLevel
{
    eSafeLevelHigh = 0,
    eSafeLevelMedium = 1,
    eSafeLevelLow = 2
};
