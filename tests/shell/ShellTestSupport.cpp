/*
 * Records launcher requests instead of carrying them out, and builds device profiles from the demo
 * file. A RecordingLauncher is installed for as long as it lives, so a test has to create it
 * before the code under test asks for a launch.
 */
#include "ShellTestSupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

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
    // Reports that no process was ended, whatever the name.
    return 0;
}

QString SourceFile(const QString& strRelative)
{
    return QStringLiteral(VOREL_SOURCE_ROOT) + "/" + strRelative;
}

QByteArray DeviceProfile(const QString& strKey, const QString& strName, bool bLocked, bool bValid)
{
    QFile file(SourceFile("Resources/Contents/Resources/devices/demo.json"));
    file.open(QIODevice::ReadOnly);
    QJsonObject profile = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("deviceKey", strKey);
    identity.insert("name", strName);
    // toObject() returns a copy, so the changed identity has to be put back into the profile; the
    // same goes for the state below.
    profile.insert("identity", identity);
    QJsonObject state = profile.value("state").toObject();
    state.insert("locked", bLocked);
    state.insert("valid", bValid);
    state.insert("lockedAfterRestart", false);
    profile.insert("state", state);
    return QJsonDocument(profile).toJson(QJsonDocument::Compact);
}
