#pragma once

#include <memory>
#include <string>

class NSWindow;

// The part of the application framework Foldsweep relies on: a delegate that the launch
// creates and tells when launching has finished. Lives on the main thread.
class NSApplicationDelegate
{
public:
    virtual ~NSApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching(const std::string& notificationName) = 0;
};

// Name of the notification sent once launching has finished.
extern const char* const NSApplicationDidFinishLaunchingNotification;

// Runs the application: creates the delegate named by the main interface, sends it the
// finished-launching notification and then runs the event loop, which has no input sources here.
int NSApplicationMain(int argc, const char* argv[]);

// The main interface's choice of delegate class; each application defines it once.
std::unique_ptr<NSApplicationDelegate> NSApplicationCreateMainInterfaceDelegate();
