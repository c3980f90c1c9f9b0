// The main interface file of the bundle: it names the application's delegate class.
#include "BRAppDelegate.h"

std::unique_ptr<NSApplicationDelegate> NSApplicationCreateMainInterfaceDelegate()
{
    return std::make_unique<BRAppDelegate>();
}
