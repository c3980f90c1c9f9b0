#pragma once

#include "ControllerTypes.h"

// Fills the result store from the first listed device through the engine's real loaders, as a
// scan of the given erase type does. GUI thread; the engine must be started (EngineStarter).
class StoreLoader
{
public:
    // Posts the load of every kind and waits for each kind's completion signal; false when one
    // did not arrive in time.
    static bool LoadEveryKind(ERASE_TYPE type);
};
