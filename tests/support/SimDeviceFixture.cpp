/*
 * Builds device profiles as JSON, plugs them into CSimDeviceControl and reads the simulation back.
 * Profile() makes the input for PlugProfile(), and the device that returns can be passed to
 * Snapshot() and KindsWithData(). LogOf() and AnswersOf() instead filter the job log by job name
 * alone, without regard to the device.
 */
#include "SimDeviceFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtGlobal>

void SimDeviceFixture::SetUpSimulation()
{
    CSimDeviceControl::SetFolderWatching(false);
    CSimDeviceControl::SetTimeScale(0);
}

IBaseDevice* SimDeviceFixture::PlugProfile(const QJsonObject& profile)
{
    std::string error;
    IBaseDevice* device = CSimDeviceControl::PlugJson(ToJson(profile).toStdString(), &error);
    if (!device) {
        qWarning("plug failed: %s", error.c_str());
    }
    return device;
}

QJsonObject SimDeviceFixture::Snapshot(IBaseDevice* device)
{
    // Text that does not parse to a JSON object gives an empty QJsonObject, so later lookups find
    // nothing rather than fail.
    return QJsonDocument::fromJson(QByteArray::fromStdString(CSimDeviceControl::Snapshot(device))).object();
}

QJsonObject SimDeviceFixture::Profile(const QString& deviceKey)
{
    // The key also goes into the name and serial number, so devices differ in all three: "A1"
    // gives "Phone A1" and "SN-A1".
    const QJsonObject identity{{"name", "Phone " + deviceKey}, {"productType", "iPhone12,1"},
                               {"productVersion", "16.4"},     {"serialNumber", "SN-" + deviceKey},
                               {"deviceKey", deviceKey},       {"activationState", "Activated"}};
    // Written as doubles because 64000000000 does not fit a 32-bit int; a double holds it exactly.
    const QJsonObject capacity{
        {"totalBytes", 64000000000.0}, {"freeBytes", 20000000000.0}, {"systemBytes", 12000000000.0}};
    const QJsonObject state{{"trusted", true},          {"locked", false},
                            {"findMyOn", false},        {"backupEncrypted", false},
                            {"backupPassword", "4321"}, {"lockedAfterRestart", false}};
    const QJsonObject message{{"text", "see you"}, {"date", 700000000}};
    // Each kind is an array under its own name, the shape KindsWithData() looks for in a snapshot.
    const QJsonObject data{
        {"messages", QJsonArray{QJsonObject{{"recipients", "+15550001"}, {"messages", QJsonArray{message}}}}},
        {"contacts", QJsonArray{QJsonObject{{"firstName", "Ann"}, {"numbers", QJsonArray{"+15550001"}}}}},
        {"calls", QJsonArray{QJsonObject{{"number", "+15550001"}, {"date", 700000100}, {"duration", 42}}}},
        {"bookmarks", QJsonArray{QJsonObject{{"title", "News"}, {"url", "https://example.org/"}}}}};
    return QJsonObject{{"identity", identity}, {"capacity", capacity}, {"state", state}, {"data", data}};
}

QByteArray SimDeviceFixture::ToJson(const QJsonObject& profile)
{
    return QJsonDocument(profile).toJson(QJsonDocument::Compact);
}

QStringList SimDeviceFixture::KindsWithData(IBaseDevice* device)
{
    const QJsonObject data = Snapshot(device).value("data").toObject();
    QStringList kinds;
    for (auto it = data.begin(); it != data.end(); ++it) {
        // A value that is not an array converts to an empty one and so counts as holding no
        // records.
        if (!it.value().toArray().isEmpty()) {
            kinds << it.key();
        }
    }
    return kinds;
}

std::vector<CSimLogEntry> SimDeviceFixture::LogOf(const std::string& job)
{
    std::vector<CSimLogEntry> entries;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        if (entry.strJob == job) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::vector<int> SimDeviceFixture::AnswersOf(const std::string& job)
{
    std::vector<int> answers;
    for (const CSimLogEntry& entry : LogOf(job)) {
        // Entries of other kinds are skipped, so the result has one answer for each notification,
        // in log order.
        if (entry.nKind == CSimLogEntry::eNotified) {
            answers.push_back(entry.nAnswer);
        }
    }
    return answers;
}
