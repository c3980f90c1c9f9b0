#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "Launcher.h"

// Records what the shell asks the launcher for instead of starting programs.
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

// A simulated device profile made from the bundled demo device with another identity and state.
QByteArray DeviceProfile(const QString& strKey, const QString& strName, bool bLocked = false, bool bValid = true);

// The shipped language table and device-type table, copied into the test's program folder.
QString SourceFile(const QString& strRelative);
