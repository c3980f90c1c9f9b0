/*
 * Detects queue progress by comparing job-log counts around an empty size request.
 */
#include "WorkerQueueWait.h"

#include <QStringList>

#include "Controller.h"
#include "PageRecorder.h"
#include "SimJobLog.h"
#include "WaitUntil.h"

bool WaitForTheWorkerToPassItsQueue()
{
    // Counted before posting, so scans already started cannot end the wait.
    const int nBefore = SimJobLog::JobsStarted().count("apps.scan");
    CController::GetInstance()->PostLoadAppSizeTask(QStringList());
    return WaitUntil([nBefore]() { return SimJobLog::JobsStarted().count("apps.scan") > nBefore; },
                     kFlowTimeoutMs);
}
