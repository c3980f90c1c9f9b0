#pragma once

#include <string>
#include <vector>

#include <QJsonObject>
#include <QString>

#include "CSimDeviceControl.h"

class IBaseDevice;

// Profiles of simulated devices and a few looks into the simulation for the engine's tests.
// GUI thread.
class SimDeviceFixture
{
public:
    // No folder watching and no waits, so the tests alone drive the simulation.
    static void SetUpSimulation();

    // Plugs the profile in; null, with a warning, when the simulation refuses it.
    static IBaseDevice* PlugProfile(const QJsonObject& profile);

    // The device's whole state as the simulation reports it.
    static QJsonObject Snapshot(IBaseDevice* device);

    // A working, unlocked, trusted device with some data of several kinds.
    static QJsonObject Profile(const QString& deviceKey);
    static QByteArray ToJson(const QJsonObject& profile);

    // The device's data kinds that still hold records.
    static QStringList KindsWithData(IBaseDevice* device);

    // The job log's lines of the jobs with this name, in order.
    static std::vector<CSimLogEntry> LogOf(const std::string& job);
    // The answers the application gave to the notifications of the jobs with this name.
    static std::vector<int> AnswersOf(const std::string& job);
};
