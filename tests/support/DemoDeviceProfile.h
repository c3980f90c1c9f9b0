#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// A simulated device profile made from the bundled demo device with another identity and state.
QByteArray DeviceProfile(const QString& strKey, const QString& strName, bool bLocked = false,
                         bool bValid = true);
// The same as a JSON object, for tests that change more of it.
QJsonObject DeviceProfileObject(const QString& strKey, const QString& strName, bool bLocked = false,
                                bool bValid = true);

// A file of the application's source folder (VorelPro/), such as the shipped language table.
QString SourceFile(const QString& strRelative);

// The profile as a flow test runs it: the state entries over its own, a timing group of its own
// (the named waits at zero, then the timing entries over them) and the faults.
QJsonObject WithFlow(QJsonObject profile, const QJsonObject& state, const QStringList& zeroWaits,
                     const QJsonObject& timing, const QJsonArray& faults);
