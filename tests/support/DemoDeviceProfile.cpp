/*
 * Builds test profiles from the demo device's JSON in the source folder. Each call reads that file
 * afresh, replaces the identity and state entries a test chooses and keeps the rest, so tests
 * share no profile object. WithFlow then lays a flow test's state, timing and faults over such a
 * profile.
 */
#include "DemoDeviceProfile.h"

#include <QFile>
#include <QJsonDocument>

QString SourceFile(const QString& strRelative)
{
    return QStringLiteral(VOREL_SOURCE_ROOT) + "/" + strRelative;
}

QJsonObject DeviceProfileObject(const QString& strKey, const QString& strName, bool bLocked, bool bValid)
{
    QFile file(SourceFile("Resources/Contents/Resources/devices/demo.json"));
    file.open(QIODevice::ReadOnly);
    QJsonObject profile = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject identity = profile.value("identity").toObject();
    identity.insert("deviceKey", strKey);
    identity.insert("name", strName);
    // value() returned a copy, so the changed group has to be inserted again or the profile would
    // keep its old identity.
    profile.insert("identity", identity);
    QJsonObject state = profile.value("state").toObject();
    state.insert("locked", bLocked);
    state.insert("valid", bValid);
    state.insert("lockedAfterRestart", false);
    profile.insert("state", state);
    return profile;
}

QByteArray DeviceProfile(const QString& strKey, const QString& strName, bool bLocked, bool bValid)
{
    return QJsonDocument(DeviceProfileObject(strKey, strName, bLocked, bValid))
        .toJson(QJsonDocument::Compact);
}

namespace
{
// On equal keys the entry of changes wins; keys found only in base stay.
QJsonObject Over(QJsonObject base, const QJsonObject& changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        base.insert(it.key(), it.value());
    }
    return base;
}
} // namespace

QJsonObject WithFlow(QJsonObject profile, const QJsonObject& state, const QStringList& zeroWaits,
                     const QJsonObject& timing, const QJsonArray& faults)
{
    profile.insert("state", Over(profile.value("state").toObject(), state));
    QJsonObject waits;
    for (const QString& strWait : zeroWaits) {
        waits.insert(strWait, 0);
    }
    // The profile's own timing group is replaced, not merged. A wait named in zeroWaits and set to
    // 50 in timing ends up at 50.
    profile.insert("timing", Over(waits, timing));
    profile.insert("faults", faults);
    return profile;
}
