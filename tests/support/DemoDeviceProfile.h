#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A simulated device profile made from the bundled demo device with another identity and state.
QByteArray DeviceProfile(const QString& strKey, const QString& strName, bool bLocked = false,
                         bool bValid = true);
// The same as a JSON object, for tests that change more of it.
QJsonObject DeviceProfileObject(const QString& strKey, const QString& strName, bool bLocked = false,
                                bool bValid = true);

// A file of the application's source folder (VorelPro/), such as the shipped language table.
QString SourceFile(const QString& strRelative);
