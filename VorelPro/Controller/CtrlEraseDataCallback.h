#pragma once

#include <atomic>

#include "CCallBack.h"
#include "CtrlCallback.h"

// The callback of one erase job: every notification, whatever its kind, reports the erase of
// its data kind as done, unless a cancel was asked for (then the job is told to stop). Made on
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
};

// The erase callbacks of the kinds with one job per post.
#define VP_ERASE_CALLBACKS(X)                                                                                \
    X(CCtrlEraseSMSDataCallback)                                                                             \
    X(CCtrlEraseCallLogDataCallback)                                                                         \
    X(CCtrlEraseNoteDataCallback)                                                                            \
    X(CCtrlEraseSMSAttachmentCallback)                                                                       \
    X(CCtrlEraseNoteAttachmentCallback)                                                                      \
    X(CCtrlEraseSafariHistoryDataCallback)                                                                   \
    X(CCtrlEraseSafariCookieDataCallback)                                                                    \
    X(CCtrlEraseSafariCacheDataCallback)                                                                     \
    X(CCtrlErasePhotoAndVideoDataCallback)                                                                   \
    X(CCtrlEraseWhatsAppDataCallback)                                                                        \
    X(CCtrlEraseWhatsAppAttachmentDataCallback)                                                              \
    X(CCtrlEraseViberDataCallback)                                                                           \
    X(CCtrlEraseLineDataCallback)                                                                            \
    X(CCtrlEraseKikDataCallback)                                                                             \
    X(CCtrlEraseKikAttachmentDataCallback)                                                                   \
    X(CCtrlEraseContactDataCallback)                                                                         \
    X(CCtrlEraseCalendarDataCallback)                                                                        \
    X(CCtrlEraseBookMarkDataCallback)                                                                        \
    X(CCtrlEraseVoiceMemoDataCallback)

// The WeChat kinds post one job per account and report from the N-th notification over all of
// them on, N being set by the post before its jobs are queued.
#define VP_COUNTING_ERASE_CALLBACKS(X)                                                                       \
    X(CCtrlEraseWeChatDataCallback)                                                                          \
    X(CCtrlEraseWeChatAttachmentDataCallback)

#define VP_DECLARE_ERASE_CALLBACK(name)                                                                      \
    class name : public CCtrlEraseDataCallback                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        explicit name(VOID_TASK_CALLBACK fn) : CCtrlEraseDataCallback(#name, fn) {}                          \
    };
#define VP_DECLARE_COUNTING_ERASE_CALLBACK(name)                                                             \
    class name : public CCtrlEraseDataCallback                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        explicit name(VOID_TASK_CALLBACK fn) : CCtrlEraseDataCallback(#name, fn) {}                          \
        static void setTaskNumber(int number);                                                               \
        static int TaskNumber();                                                                             \
                                                                                                             \
    protected:                                                                                               \
        bool CountsDown() override;                                                                          \
                                                                                                             \
    private:                                                                                                 \
        static std::atomic<int> s_nTaskNumber;                                                               \
    };

VP_ERASE_CALLBACKS(VP_DECLARE_ERASE_CALLBACK)
VP_COUNTING_ERASE_CALLBACKS(VP_DECLARE_COUNTING_ERASE_CALLBACK)

#undef VP_DECLARE_ERASE_CALLBACK
#undef VP_DECLARE_COUNTING_ERASE_CALLBACK
