#pragma once

#include <atomic>

#include "NSApplication.h"

// Foldsweep's application delegate: removes the cache folder once launching has finished and
// ends the process there. Lives on the main thread.
class BRAppDelegate : public NSApplicationDelegate
{
public:
    void applicationDidFinishLaunching(const std::string& notificationName) override;
    void initEnv();

    NSWindow* window() const;
    void setWindow(NSWindow* window);

private:
    std::atomic<NSWindow*> m_pWindow{nullptr}; // not owned
};
