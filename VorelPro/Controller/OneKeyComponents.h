#pragma once

#include <vector>

class IAppManager;
class IOneKeyCleaner;
class IPhoneWipecore;

// Which device component serves each one-key kind, and which kinds a scan request asks for.
// Plain functions, called on the GUI thread by the posts and task constructors.
class COneKeyComponents
{
public:
    // The cleaner of a file kind (32 to 512, 1024, 2048, 2 and 8); null for any other value or
    // when the device offers none.
    static IOneKeyCleaner* Cleaner(IPhoneWipecore* device, int kind);
    static IAppManager* AppManager(IPhoneWipecore* device);

    // The kinds a scan request's bits ask for, in the order their scans are queued.
    static std::vector<int> ScanKinds(int requestFlags);
    // The kinds whose lists every scan request empties, whatever its bits: those of the junk and
    // the temporary-file requests.
    static std::vector<int> AlwaysClearedKinds();
    // The five junk kinds (those of the junk request), which the quick scan shows as one row and
    // which are cleaned whole.
    static bool IsJunkKind(int kind);

    // Crash logs count as junk only from this size on (bytes).
    static constexpr unsigned long long kCrashLogJunkBytes = 5ULL * 1024 * 1024;
};
