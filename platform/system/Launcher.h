#pragma once

#include <string>

namespace PlatformSystem
{

// The one way the application starts a program, restarts itself and ends processes by name, so
// tests install a recorder instead of starting programs. The default starts programs detached,
// without a shell and without arguments. Used on the GUI thread.
class CLauncher
{
public:
    virtual ~CLauncher();

    // Starts the program of an application bundle: "<folder>/Foldsweep.app" runs
    // "<folder>/Foldsweep.app/Contents/MacOS/Foldsweep".
    virtual bool OpenApplication(const std::string& bundlePath);
    // Starts a new copy of the program file.
    virtual bool RestartProgram(const std::string& programPath);
    // Ends the current user's processes named exactly `name`; returns how many were signalled.
    virtual int EndProcessesNamed(const std::string& name);

    // The program inside a bundle path, empty when the path names no ".app" folder.
    static std::string BundleProgram(const std::string& bundlePath);
};

// The launcher in use: the one installed, else the real one.
CLauncher& Launcher();

// Installs a launcher (not owned; it must outlive its use); nullptr restores the real one.
void SetLauncher(CLauncher* launcher);

} // namespace PlatformSystem
