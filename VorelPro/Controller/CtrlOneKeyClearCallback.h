#pragma once

#include <QStringList>

#include "CCallBack.h"
#include "CtrlCallback.h"

struct CScanAppInfo;

// The callback of one one-key clear job. Every record it reports is a copy of its own that the
// receiver of signalOneKeyClearRespond owns and deletes: an AppResultInfo for an app value (the
// end of its removal), a ScanResultInfo for a compressed photo (2048 with 18) and a
// CScanFileInfo for every other item report (18 or 71); the end of any other job carries none and
// is 3599 when the device reports it done, 3598 when it stopped, failed or lost its device. An app
// end carries the device's own end type. After a cancel (also one of every task since the post
// that a later post's callback has cleared again) the job is answered to stop, but the
// steps it reports done and its end still reach the store and the receiver. Made on the GUI
// thread, called on the job's thread; released after the job's end.
class CCtrlOneKeyClearCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlOneKeyClearCallback(CLEAR_TASK_CALLBACK fn, int clearFlag);

    // A job that removes records of the store's list of this kind: each leaves the list when the
    // device reports it done, and when the job succeeds the rest of the kind's list goes too
    // (bWholeKind) or the rest of the records handed to the device (strLDevicePaths). GUI thread,
    // before the job runs.
    void FollowRemovals(int nKind, bool bWholeKind, const QStringList& strLDevicePaths = QStringList());

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;
    // The job was dropped before it started: the receiver hears the stop it would have reported
    // (app is the record of an app removal, or null). Controller worker.
    void ReportDropped(const CScanAppInfo* app);

private:
    void ReportEnd(int type, void* data);
    void ReportCompressedPhoto(void* data);
    void TakeOutRemoved(void* data);
    void TakeOutTheRest();

    CLEAR_TASK_CALLBACK m_pfnCallback;
    const int m_nFlag;
    const unsigned int m_nCancelAllAtPost;
    int m_nRemovedKind = 0; // 0: the job removes no listed record
    bool m_bWholeKind = false;
    QStringList m_strLDevicePaths;
};
