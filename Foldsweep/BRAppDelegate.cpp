/*
 * Once launching has finished, control runs through initEnv into the sweep, which exits the
 * process, so applicationDidFinishLaunching never returns.
 */
#include "BRAppDelegate.h"

#include "CacheSweep.h"

void BRAppDelegate::applicationDidFinishLaunching(const std::string&)
{
    initEnv();
}

void BRAppDelegate::initEnv()
{
    CacheSweep::deleteDir();
}

NSWindow* BRAppDelegate::window() const
{
    return m_pWindow;
}

void BRAppDelegate::setWindow(NSWindow* window)
{
    m_pWindow = window;
}
