#pragma once

#include <atomic>

#include "CCallBack.h"
#include "ControllerTypes.h"
#include "CtrlCallback.h"

// The callback of one erase job: every notification, whatever its kind, reports the erase of
// its data kind as done, unless a cancel was asked for (then the job is told to stop) or it is
// the question at 0 % a job asks before it changes anything. A cancel of every task after the
// post stops the job even when a later post has cleared the shared flag again. Made on
// the posting (GUI) thread, owned by its task, called on the job's thread.
class CCtrlEraseDataCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlEraseDataCallback(const char* className, VOID_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

protected:
    // Whether this notification reports; the counting callbacks wait for their N-th.
    virtual bool CountsDown() { return true; }

private:
    const char* m_szClassName;
    VOID_TASK_CALLBACK m_pfnCallback;
    const unsigned int m_nCancelAllAtPost;
};

// The callback class of a kind with one job per post.
template <ENEraseKind Kind> class CCtrlKindEraseCallback : public CCtrlEraseDataCallback
{
public:
    using CCtrlEraseDataCallback::CCtrlEraseDataCallback;
};

// The WeChat kinds post one job per account and report from the N-th notification over all of
// them on, N being set by the post before its jobs are queued.
template <ENEraseKind Kind> class CCtrlCountingEraseCallback : public CCtrlEraseDataCallback
{
public:
    using CCtrlEraseDataCallback::CCtrlEraseDataCallback;

    static void setTaskNumber(int number) { s_nTaskNumber = number; }
    static int TaskNumber() { return s_nTaskNumber; }

protected:
    bool CountsDown() override { return --s_nTaskNumber <= 0; }

private:
    static inline std::atomic<int> s_nTaskNumber{1};
};

using CCtrlEraseSMSDataCallback = CCtrlKindEraseCallback<eEraseKindSMS>;
using CCtrlEraseCallLogDataCallback = CCtrlKindEraseCallback<eEraseKindCallLog>;
using CCtrlEraseNoteDataCallback = CCtrlKindEraseCallback<eEraseKindNote>;
using CCtrlEraseSMSAttachmentCallback = CCtrlKindEraseCallback<eEraseKindSMSAttachment>;
using CCtrlEraseNoteAttachmentCallback = CCtrlKindEraseCallback<eEraseKindNoteAttachment>;
using CCtrlEraseSafariHistoryDataCallback = CCtrlKindEraseCallback<eEraseKindSafariHistory>;
using CCtrlEraseSafariCookieDataCallback = CCtrlKindEraseCallback<eEraseKindSafariCookie>;
using CCtrlEraseSafariCacheDataCallback = CCtrlKindEraseCallback<eEraseKindSafariCache>;
using CCtrlErasePhotoAndVideoDataCallback = CCtrlKindEraseCallback<eEraseKindPhotoAndVideo>;
using CCtrlEraseWhatsAppDataCallback = CCtrlKindEraseCallback<eEraseKindWhatsApp>;
using CCtrlEraseWhatsAppAttachmentDataCallback = CCtrlKindEraseCallback<eEraseKindWhatsAppAttachment>;
using CCtrlEraseWeChatDataCallback = CCtrlCountingEraseCallback<eEraseKindWeChat>;
using CCtrlEraseWeChatAttachmentDataCallback = CCtrlCountingEraseCallback<eEraseKindWeChatAttachment>;
using CCtrlEraseViberDataCallback = CCtrlKindEraseCallback<eEraseKindViber>;
using CCtrlEraseLineDataCallback = CCtrlKindEraseCallback<eEraseKindLine>;
using CCtrlEraseKikDataCallback = CCtrlKindEraseCallback<eEraseKindKik>;
using CCtrlEraseKikAttachmentDataCallback = CCtrlKindEraseCallback<eEraseKindKikAttachment>;
using CCtrlEraseContactDataCallback = CCtrlKindEraseCallback<eEraseKindContact>;
using CCtrlEraseCalendarDataCallback = CCtrlKindEraseCallback<eEraseKindCalendar>;
using CCtrlEraseBookMarkDataCallback = CCtrlKindEraseCallback<eEraseKindBookMark>;
using CCtrlEraseVoiceMemoDataCallback = CCtrlKindEraseCallback<eEraseKindVoiceMemo>;
