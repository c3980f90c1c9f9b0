/*
 * Holds a device's JSON document in m_obRoot and reads and edits it by group and key. Loading runs
 * a strict syntax check beside the parse and replaces the document once both have succeeded. The
 * typed getters look two levels down and fall back to a default when a value is missing or of
 * another type, while edits go back into the same root object that saving writes out. TakeData and
 * SetData work as a pair around a change to the records.
 */
#include "CSimProfile.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "CSimDataKinds.h"
#include "CSimDeviceFolder.h"
#include "CSimJsonWriter.h"
#include "CSimNumbers.h"
#include "CSimPieceParser.h"
#include "CSimSideBySide.h"
#include "CSimStrictJson.h"

namespace
{
struct StateKey
{
    const char* name;
    const char* group;
    const char* key;
    // True when the value has to parse as a flag and is stored as a JSON bool; false stores the
    // text exactly as given.
    bool bFlag;
};

// The state a user may change on a plugged device; "activated" maps onto the activation text.
const StateKey kStateKeys[] = {
    {"locked", "state", "locked", true},
    {"trusted", "state", "trusted", true},
    {"findMyOn", "state", "findMyOn", true},
    {"backupEncrypted", "state", "backupEncrypted", true},
    {"backupPassword", "state", "backupPassword", false},
    {"lockedAfterRestart", "state", "lockedAfterRestart", true},
    {"valid", "state", "valid", true},
    {"name", "identity", "name", false},
};

// A false result is ambiguous by itself: "off" gives false with *pOk true, "maybe" gives false
// with *pOk false. Callers must look at *pOk before using the result.
bool ParseFlag(const QString& strValue, bool* pOk)
{
    const QString v = strValue.trimmed().toLower();
    *pOk = true;
    if (v == "true" || v == "1" || v == "yes" || v == "on")
        return true;
    if (v == "false" || v == "0" || v == "no" || v == "off")
        return false;
    *pOk = false;
    return false;
}
} // namespace

bool CSimProfile::LoadFile(const QString& strPath, QString* pError)
{
    QByteArray bytes;
    if (!CSimDeviceFolder::ReadRegularFile(strPath, &bytes, pError))
        return false;
    return LoadJson(bytes, pError);
}

bool CSimProfile::LoadJson(const QByteArray& json, QString* pError)
{
    return LoadJson(json, CSimPieceParser::Options(), pError);
}

// m_obRoot is assigned at the very end, so a failed load leaves the profile that was there before.
bool CSimProfile::LoadJson(const QByteArray& json, const CSimPieceParser::Options& pieces, QString* pError)
{
    qint64 nOffset = 0;
    QString why;
    // The strict check runs beside the parse (after it when no thread is to be had); what it
    // refuses is refused whatever Qt made of it.
    bool bStrict = false;
    QJsonObject root;
    QJsonParseError parseError{};
    bool bObject = false;
    // The two pieces share no variable they write: piece 1 sets bStrict, nOffset and why, piece 0
    // sets root, parseError and bObject. Run returns after both have finished, so the reads below
    // need no lock.
    CSimSideBySide::Run(2, [&](int nPiece) {
        if (nPiece == 1) {
            bStrict = CSimStrictJson::Check(json, &nOffset, &why);
            return;
        }
        // A large profile is parsed in pieces side by side; Qt parses it whole when that declines.
        bObject = CSimPieceParser::Parse(json, pieces, &root);
        if (!bObject) {
            const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
            bObject = doc.isObject();
            if (bObject)
                root = doc.object();
        }
    });
    // Tested before the parse result, so a text both refuse is reported with the strict check's
    // offset and reason.
    if (!bStrict) {
        if (pError)
            *pError = QString("not valid JSON at offset %1: %2").arg(nOffset).arg(why);
        return false;
    }
    if (!bObject) {
        // Strict JSON can still end up here: Qt may refuse it with an error of its own, or the top
        // value is something like [1,2], which parses without error but is no object.
        if (pError)
            *pError = parseError.error != QJsonParseError::NoError
                          ? QString("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset)
                          : QString("profile is not a JSON object");
        return false;
    }
    m_obRoot = root;
    return true;
}

bool CSimProfile::SaveFile(const QString& strPath, QString* pError) const
{
    // Compact: a device of a million records writes in half the time, and reads the same.
    return CSimDeviceFolder::WriteAtomically(
        strPath,
        [this](const CSimDeviceFolder::PieceSink& sink) {
            return CSimJsonWriter::WriteCompact(m_obRoot, sink);
        },
        pError);
}

QByteArray CSimProfile::ToJson() const
{
    return QJsonDocument(m_obRoot).toJson(QJsonDocument::Indented);
}

QString CSimProfile::Text(const char* group, const char* key, const QString& strDefault) const
{
    const QJsonValue value = m_obRoot.value(group).toObject().value(key);
    return value.isString() ? value.toString() : strDefault;
}

qint64 CSimProfile::Number(const char* group, const char* key, qint64 nDefault) const
{
    // A missing group gives an undefined value, toObject() turns that into an empty object, and
    // the key is then missing too. The type test at the end therefore covers absent group, absent
    // key and wrong type alike.
    const QJsonValue value = m_obRoot.value(group).toObject().value(key);
    return value.isDouble() ? CSimNumbers::ToInt64(value.toDouble()) : nDefault;
}

bool CSimProfile::Flag(const char* group, const char* key, bool bDefault) const
{
    const QJsonValue value = m_obRoot.value(group).toObject().value(key);
    return value.isBool() ? value.toBool() : bDefault;
}

// value() hands out a copy, so the changed group has to be inserted again to take effect. A group
// that is missing or not an object is replaced by a new one holding just this key.
void CSimProfile::SetValue(const char* group, const char* key, const QJsonValue& value)
{
    QJsonObject sub = m_obRoot.value(group).toObject();
    sub.insert(key, value);
    m_obRoot.insert(group, sub);
}

QString CSimProfile::DeviceKey() const
{
    return Text("identity", "deviceKey");
}

QString CSimProfile::DeviceName() const
{
    return Text("identity", "name", "iPhone");
}

bool CSimProfile::IsValid() const
{
    // A profile without the flag counts as valid, but one without a device key never does.
    return Flag("state", "valid", true) && !DeviceKey().isEmpty();
}

quint64 CSimProfile::TotalBytes() const
{
    // Clamped before the cast, since a negative number would turn into a huge unsigned size.
    return static_cast<quint64>(qMax<qint64>(0, Number("capacity", "totalBytes")));
}

quint64 CSimProfile::FreeBytes() const
{
    return static_cast<quint64>(qMax<qint64>(0, Number("capacity", "freeBytes")));
}

// Changes at most one value, and nothing when it returns false. The caller saves the profile.
bool CSimProfile::ApplyAssignment(const QString& strAssignment, QString* pError)
{
    // Split at the first '=', so "backupPassword=a=b" sets "a=b". The name is trimmed but the
    // value is not, which keeps blanks in a password or device name.
    const int nEq = strAssignment.indexOf('=');
    const QString name = strAssignment.left(nEq).trimmed();
    const QString value = nEq < 0 ? QString() : strAssignment.mid(nEq + 1);
    if (nEq <= 0) {
        if (pError)
            *pError = QString("expected name=value, got \"%1\"").arg(strAssignment);
        return false;
    }
    bool bOk = true;
    if (name == "freeBytes") {
        const qulonglong nFree = value.trimmed().toULongLong(&bOk);
        // Free space equal to the capacity is accepted: with totalBytes 1000, freeBytes=1000
        // passes and freeBytes=1001 is refused.
        if (bOk && nFree > TotalBytes()) {
            if (pError)
                *pError = QString("free space %1 is above the capacity").arg(value);
            return false;
        }
        if (bOk)
            SetValue("capacity", "freeBytes", static_cast<double>(nFree));
        else if (pError)
            *pError = QString("\"%1\" is not a byte count").arg(value);
        return bOk;
    }
    if (name == "activated") {
        const bool bOn = ParseFlag(value, &bOk);
        if (bOk)
            SetValue("identity", "activationState", bOn ? "Activated" : "Unactivated");
    } else {
        const StateKey* pKey = nullptr;
        for (const StateKey& key : kStateKeys)
            if (name == key.name)
                pKey = &key;
        // An unknown name is refused here, so a misspelt one cannot add a stray key to the
        // profile.
        if (!pKey) {
            if (pError)
                *pError = QString("unknown state \"%1\"").arg(name);
            return false;
        }
        if (pKey->bFlag) {
            const bool bOn = ParseFlag(value, &bOk);
            if (bOk)
                SetValue(pKey->group, pKey->key, bOn);
        } else {
            SetValue(pKey->group, pKey->key, value);
        }
    }
    if (!bOk && pError)
        *pError = QString("\"%1\" is not true or false").arg(value);
    return bOk;
}

void CSimProfile::Wipe()
{
    // Built from nothing rather than emptied in place, so entries in "data" that are not among the
    // known kinds disappear as well.
    QJsonObject data;
    for (const QString& kind : CSimDataKinds::Names())
        data.insert(kind, QJsonArray());
    m_obRoot.insert("data", data);
    const qint64 nTotal = qMax<qint64>(0, Number("capacity", "totalBytes"));
    const qint64 nSystem = qMax<qint64>(0, Number("capacity", "systemBytes"));
    // With a total of 64000 and a system of 10000 this gives 54000; a system larger than the total
    // gives 0 instead of a negative number.
    SetValue("capacity", "freeBytes", static_cast<double>(qMax<qint64>(0, nTotal - nSystem)));
}

QJsonObject CSimProfile::Data() const
{
    return m_obRoot.value("data").toObject();
}

QJsonObject CSimProfile::TakeData()
{
    // Until SetData follows, Data() returns an empty object and a save would write the profile
    // without its "data" key.
    return m_obRoot.take("data").toObject();
}

void CSimProfile::SetData(const QJsonObject& data)
{
    m_obRoot.insert("data", data);
}
