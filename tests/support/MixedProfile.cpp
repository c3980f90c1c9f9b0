/*
 * Loads the mixed profile and gives it the caller's key and a serial number made from it: key "A1"
 * gives "SN-A1". When the file cannot be opened, a warning is logged and the object is empty.
 */
#include "MixedProfile.h"

#include <QFile>
#include <QJsonDocument>

QJsonObject MixedProfile::Json(const QString& deviceKey)
{
    QFile file(QStringLiteral(VOREL_MIXED_PROFILE_PATH));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("mixed profile missing: %s", qPrintable(file.fileName()));
        return QJsonObject();
    }
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject identity = root.value("identity").toObject();
    identity.insert("deviceKey", deviceKey);
    identity.insert("serialNumber", "SN-" + deviceKey);
    root.insert("identity", identity);
    return root;
}
