#pragma once

#include <QJsonObject>
#include <QString>

// A simulated device holding records of every kind, deleted and kept, with texts that carry
// markup, non-ASCII texts and sizes beyond 31 bits. GUI thread.
class MixedProfile
{
public:
    // The profile under its own device key (each plug of a test takes a new one).
    static QJsonObject Json(const QString& deviceKey);
};
