#pragma once

#include <QJsonObject>
#include <QString>

#include "CSimPieceParser.h"

// One simulated device as its JSON profile describes it: identity and capacity, state, timing,
// faults and the device's data. Plain value; the owner guards it.
class CSimProfile
{
public:
    bool LoadFile(const QString& strPath, QString* pError);
    bool LoadJson(const QByteArray& json, QString* pError);
    // The same with the piece-wise parse's options (tests split small profiles).
    bool LoadJson(const QByteArray& json, const CSimPieceParser::Options& pieces, QString* pError);
    // Written to a temporary file beside the target and renamed over it.
    bool SaveFile(const QString& strPath, QString* pError) const;
    QByteArray ToJson() const;

    QString Text(const char* group, const char* key, const QString& strDefault = QString()) const;
    qint64 Number(const char* group, const char* key, qint64 nDefault = 0) const;
    bool Flag(const char* group, const char* key, bool bDefault = false) const;
    void SetValue(const char* group, const char* key, const QJsonValue& value);

    QString DeviceKey() const;
    QString DeviceName() const;
    bool IsValid() const;
    quint64 TotalBytes() const;
    quint64 FreeBytes() const;

    // "locked=false", "trusted=1", "backupPassword=abc", "activated=false": the state changes
    // simdevctl and the control API offer.
    bool ApplyAssignment(const QString& strAssignment, QString* pError);

    // A full wipe: every data kind empty, the free space back to capacity minus the system.
    void Wipe();

    QJsonObject Data() const;
    void SetData(const QJsonObject& data);
    // The data, removed from the profile until it is set again: the caller then holds it alone
    // and may change it without copying it.
    QJsonObject TakeData();
    QJsonObject Root() const { return m_obRoot; }
    void SetRoot(const QJsonObject& root) { m_obRoot = root; }

private:
    QJsonObject m_obRoot;
};
