#include "ScreenTimerWait.h"

#include <QTimer>

#include "PageRecorder.h"
#include "ScreenTimeScale.h"
#include "WaitUntil.h"

bool WaitOutScreenTimer(int nMs)
{
    // A timer of two seconds and more may fire up to a twentieth late; this one waits that out.
    const int nWait = ScreenTimeScale::Ms(nMs);
    QObject context;
    bool bFired = false;
    QTimer::singleShot(nWait + nWait / 10 + 1, Qt::PreciseTimer, &context, [&bFired]() { bFired = true; });
    return WaitUntil([&bFired]() { return bFired; }, nWait + 2 * kFlowTimeoutMs);
}
