#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads the simulated devices' job log as the screens' tests check it. GUI thread.
class SimJobLog
{
public:
    // How many jobs whose name starts with the prefix were created.
    static int JobsCreated(const QString& strPrefix);
    // How many jobs of exactly this name were created.
    static int JobsNamed(const QString& strJob);
    // The names of the jobs created, in order.
    static QStringList JobOrder();
    // The names of the jobs the application ran, in the order they started.
    static QStringList JobsStarted();
    // The same without the connections, which a device restart adds.
    static QStringList JobsStartedBesidesConnects();
    // The names of the jobs created that end in the suffix, in order.
    static QStringList JobsEndingIn(const QString& strSuffix);
    // The application's answers to the notifications of this type from the jobs of this name, in
    // order.
    static QList<int> AnswersTo(const QString& strJob, int nType);
};
