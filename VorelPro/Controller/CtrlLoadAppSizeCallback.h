#pragma once

#include <QStringList>

#include "CCallBack.h"
#include "CtrlCallback.h"

// The callback of the app-size scan: keeps the data size of every reported app that was asked
// for in the store's app-size map and reports once when the scan ends. It cannot ask the user
// to unlock the device, so a device-locked notification ends the measure with the sizes found
// so far and stops the scan. Made on the GUI thread, called on the job's thread; released after
// its report.
class CCtrlLoadAppSizeCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlLoadAppSizeCallback(const QStringList& names, VOID_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    void TakeApp(const void* data);
    void ReportEnd();

    VOID_TASK_CALLBACK m_pfnCallback;
    const QStringList m_obLAppNames;
};
