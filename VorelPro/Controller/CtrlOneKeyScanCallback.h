#pragma once

#include <atomic>

#include "CCallBack.h"
#include "CtrlCallback.h"

// The callback of one one-key scan kind: puts every found item into the kind's store list and
// reports it, asks the device-lock question once per lock episode and answers the repeated
// lock notifications with the user's answer, and reports the kind's end with its count. Made on
// the GUI thread, called on the scan job's thread; released after the end of its kind.
class CCtrlOneKeyScanCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlOneKeyScanCallback(NOTIFY_TASK_CALLBACK fn, ONE_KEY_TASK_FLAG flag, SCAN_PROCESS_CALLBACK processFn,
                            void* context);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

    // Shortens the pause before each found app (1: 200 ms); for tests.
    static void SetTimeScale(double scale);

private:
    // False when the notification carried no record.
    bool TakeItem(void* data);
    bool TakeFile(void* data);
    bool TakePhoto(void* data);
    bool TakeApp(void* data);
    // 256 or 512 once the user has answered, else 0.
    int AnswerDeviceLocked();
    void PauseBeforeApp();
    void Report(const QString& text, long long value);

    NOTIFY_TASK_CALLBACK m_pfnCallback;
    const int m_nFlag;
    SCAN_PROCESS_CALLBACK m_pfnProcess;
    void* m_pContext;
    bool m_bLockReported = false; // the job's thread only

    static std::atomic<double> s_dTimeScale;
};
