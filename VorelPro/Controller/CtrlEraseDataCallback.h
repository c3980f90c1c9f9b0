#pragma once

#include <atomic>

#include "CCallBack.h"
#include "ControllerTypes.h"
#include "CtrlCallback.h"

// The callback of one erase job: the job's end (any notification but progress) reports how it
// ended and then the erase of its data kind as done. A cancel tells the job to stop; a job that
// ends erased all the same is still reported, for its records are gone. A cancel of every task
// after the post stops the job even when a later post has cleared the shared flag again.
// Progress, the question at 0 % a job asks before it changes anything included, reports nothing.
// Made on the posting (GUI) thread, owned by its task, called on the job's thread.
class CCtrlEraseDataCallback : public CCtrlCallback, public CCallBack
{
public:
    CCtrlEraseDataCallback(ENEraseKind kind, const char* className, VOID_TASK_CALLBACK fn);

    int OnStateChange(CallBackType type, uint64_t param1, uint64_t param2, void* data) override;

protected:
    // Whether this end reports the kind as done; the counting callbacks wait for their N-th.
    virtual bool CountsDown() { return true; }

private:
    void ReportEnd(int type);

    ENEraseKind m_eKind;
    const char* m_szClassName;
    VOID_TASK_CALLBACK m_pfnCallback;
    const unsigned int m_nCancelAllAtPost;
};

// The callback class of a kind with one job per post.
template <ENEraseKind Kind> class CCtrlKindEraseCallback : public CCtrlEraseDataCallback
{
public:
    CCtrlKindEraseCallback(const char* className, VOID_TASK_CALLBACK fn)
        : CCtrlEraseDataCallback(Kind, className, fn)
    {
    }
};

// The WeChat kinds post one job per account and report the kind as done from the N-th end over
// all of them on, N being set by the post before its jobs are queued.
template <ENEraseKind Kind> class CCtrlCountingEraseCallback : public CCtrlEraseDataCallback
{
public:
    CCtrlCountingEraseCallback(const char* className, VOID_TASK_CALLBACK fn)
        : CCtrlEraseDataCallback(Kind, className, fn)
    {
    }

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
