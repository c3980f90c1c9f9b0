#pragma once

#include <string>
#include <vector>

#include "Launcher.h"

// Records what the program asks the launcher for instead of starting programs, while it lives.
// GUI thread.
class RecordingLauncher : public PlatformSystem::CLauncher
{
public:
    RecordingLauncher();
    ~RecordingLauncher() override;

    bool OpenApplication(const std::string& bundlePath) override;
    bool RestartProgram(const std::string& programPath) override;
    int EndProcessesNamed(const std::string& name) override;

    std::vector<std::string> m_vOpened;
    std::vector<std::string> m_vRestarted;
    std::vector<std::string> m_vEnded;
};
