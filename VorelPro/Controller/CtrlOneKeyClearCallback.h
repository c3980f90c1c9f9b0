#pragma once

#include "CCallBack.h"
#include "CtrlCallback.h"

// The callback of one one-key clear job. Every record it reports is a copy of its own that the
// receiver of signalOneKeyClearRespond owns and deletes: an AppResultInfo for an app value (the
// end of its removal), a ScanResultInfo for a compressed photo (2048 with 18) and a
// CScanFileInfo for every other item report (18 or 71); the end of any other job carries none and
// is 3599 when the device reports it done, 3598 when it stopped, failed or lost its device. An app
// end carries the device's own end type. Made on the GUI thread, called on the job's thread; released after
// the job's end.
class CCtrlOneKeyClearCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlOneKeyClearCallback(CLEAR_TASK_CALLBACK fn, int clearFlag);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

private:
    void ReportEnd(int type, void* data);
    void ReportCompressedPhoto(void* data);

    CLEAR_TASK_CALLBACK m_pfnCallback;
    const int m_nFlag;
};
