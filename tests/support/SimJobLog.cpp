/*
 * Turns the simulation's job log into names, counts and answers, reading the log afresh on each
 * call. The counts and the suffix filter go through JobOrder(), so they cover created jobs whether
 * or not these started; JobsStarted() and AnswersTo() pick other kinds of entry.
 */
#include "SimJobLog.h"

#include "CSimDeviceControl.h"

int SimJobLog::JobsCreated(const QString& strPrefix)
{
    int nCount = 0;
    for (const QString& strJob : JobOrder()) {
        // The bool adds 1 or 0: "scanA", "scanB" and "connect" with the prefix "scan" give 2.
        nCount += strJob.startsWith(strPrefix);
    }
    return nCount;
}

int SimJobLog::JobsNamed(const QString& strJob)
{
    return JobOrder().count(strJob);
}

QStringList SimJobLog::JobOrder()
{
    QStringList jobs;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        if (entry.nKind == CSimLogEntry::eJobCreated) {
            jobs << QString::fromStdString(entry.strJob);
        }
    }
    return jobs;
}

QStringList SimJobLog::JobsStarted()
{
    QStringList jobs;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        if (entry.nKind == CSimLogEntry::eJobStarted) {
            jobs << QString::fromStdString(entry.strJob);
        }
    }
    return jobs;
}

QStringList SimJobLog::JobsStartedBesidesConnects()
{
    QStringList jobs = JobsStarted();
    // Only the exact name is dropped; a longer name that contains "connect" stays.
    jobs.removeAll("connect");
    return jobs;
}

QStringList SimJobLog::JobsEndingIn(const QString& strSuffix)
{
    QStringList jobs;
    for (const QString& strJob : JobOrder()) {
        if (strJob.endsWith(strSuffix)) {
            jobs << strJob;
        }
    }
    return jobs;
}

QList<int> SimJobLog::AnswersTo(const QString& strJob, int nType)
{
    // Converted once here, so the loop compares std::string with std::string.
    const std::string strName = strJob.toStdString();
    QList<int> answers;
    for (const CSimLogEntry& entry : CSimDeviceControl::JobLog()) {
        if (entry.nKind == CSimLogEntry::eNotified && entry.strJob == strName && entry.nType == nType) {
            answers << entry.nAnswer;
        }
    }
    return answers;
}
