/*
 * Defines the shared flag, which starts out false.
 */
#include "OneKeyScanFlag.h"

bool g_bIsOneKeyScan = false;
