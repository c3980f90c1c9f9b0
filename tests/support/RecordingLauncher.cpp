/*
 * Installs itself as the PlatformSystem launcher for its lifetime and turns each request into an
 * entry of a public list.
 */
#include "RecordingLauncher.h"

RecordingLauncher::RecordingLauncher()
{
    PlatformSystem::SetLauncher(this);
}

RecordingLauncher::~RecordingLauncher()
{
    PlatformSystem::SetLauncher(nullptr);
}

bool RecordingLauncher::OpenApplication(const std::string& bundlePath)
{
    m_vOpened.push_back(bundlePath);
    // Reports success although nothing was opened, so the caller carries on as after a real
    // launch.
    return true;
}

bool RecordingLauncher::RestartProgram(const std::string& programPath)
{
    m_vRestarted.push_back(programPath);
    return true;
}

int RecordingLauncher::EndProcessesNamed(const std::string& name)
{
    m_vEnded.push_back(name);
    return 0;
}
