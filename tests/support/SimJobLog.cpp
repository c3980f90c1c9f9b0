#include "SimJobLog.h"

#include "CSimDeviceControl.h"

int SimJobLog::JobsCreated(const QString& strPrefix)
{
    int nCount = 0;
    for (const QString& strJob : JobOrder()) {
        nCount += strJob.startsWith(strPrefix);
    }
    return nCount;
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
