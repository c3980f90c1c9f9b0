#pragma once

// True while the one-key page on screen was opened from the quick-scan result; the result
// pages' back buttons return there without asking and clear it. GUI thread.
extern bool g_bIsOneKeyScan;
