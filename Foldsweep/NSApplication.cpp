#include "NSApplication.h"

const char* const NSApplicationDidFinishLaunchingNotification = "NSApplicationDidFinishLaunchingNotification";

int NSApplicationMain(int, const char*[])
{
    // Static, so the delegate outlives a delegate that ends the process from its notification.
    static std::unique_ptr<NSApplicationDelegate> s_pDelegate = NSApplicationCreateMainInterfaceDelegate();
    if (s_pDelegate) {
        s_pDelegate->applicationDidFinishLaunching(NSApplicationDidFinishLaunchingNotification);
    }
    // No window and no input source: the event loop has nothing to wait for.
    return 0;
}
