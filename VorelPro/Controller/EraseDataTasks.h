#pragma once

#include <vector>

#include <QtGlobal>

#include "ControllerTypes.h"
#include "Task.h"

class CCtrlEraseDataCallback;
class IPrivateDataManager;
class ITask;

typedef std::vector<unsigned long long> ERASE_ID_LIST;

// What one erase asks of the device: the type, the record keys and, for WeChat, the account.
struct CEraseRequest
{
    int nType = eEraseExistingRecords;
    const ERASE_ID_LIST* pIds = nullptr;
    quint64 nAccount = 0;
    VOID_TASK_CALLBACK pfnCallback = nullptr;
    CCtrlEraseDataCallback* (*pfnMakeCallback)(VOID_TASK_CALLBACK) = nullptr;
    CCtrlEraseDataCallback* pCallback = nullptr; // made once the kind's source was found
    bool bIdPath = false;                        // the job takes the keys
};

// One row of the erase kinds: the task's name, how it asks for its job, and whether the task
// keeps a work object when the device gave no job.
struct CEraseKind
{
    const char* szTaskName;
    ITask* (*pfnJob)(IPrivateDataManager* manager, CEraseRequest& request);
    bool bAlwaysWorks;
};

// The erase of one private-data kind: its constructor asks the device for the job (on the
// posting, GUI thread); the controller worker runs and deletes it.
class CEraseDataTask : public CTask
{
protected:
    CEraseDataTask(const CEraseKind& kind, CEraseRequest request);
};

// Each kind's task: the kinds erased by type and keys, the WeChat kinds (one task per account)
// and the kinds erased as a whole.
#define VP_ID_ERASE_TASKS(X)                                                                                 \
    X(CEraseSMSDataTask, CCtrlEraseSMSDataCallback)                                                          \
    X(CEraseCallLogDataTask, CCtrlEraseCallLogDataCallback)                                                  \
    X(CEraseNoteDataTask, CCtrlEraseNoteDataCallback)                                                        \
    X(CEraseSMSAttachmentTask, CCtrlEraseSMSAttachmentCallback)                                              \
    X(CEraseNoteAttachmentTask, CCtrlEraseNoteAttachmentCallback)                                            \
    X(CEraseSafariHistoryDataTask, CCtrlEraseSafariHistoryDataCallback)                                      \
    X(CEraseSafariCookieDataTask, CCtrlEraseSafariCookieDataCallback)                                        \
    X(CEraseSafariCacheDataTask, CCtrlEraseSafariCacheDataCallback)                                          \
    X(CErasePhotoAndVideoDataTask, CCtrlErasePhotoAndVideoDataCallback)                                      \
    X(CEraseWhatsAppDataTask, CCtrlEraseWhatsAppDataCallback)                                                \
    X(CEraseWhatsAppAttachmentDataTask, CCtrlEraseWhatsAppAttachmentDataCallback)                            \
    X(CEraseViberDataTask, CCtrlEraseViberDataCallback)                                                      \
    X(CEraseLineDataTask, CCtrlEraseLineDataCallback)                                                        \
    X(CEraseKikDataTask, CCtrlEraseKikDataCallback)                                                          \
    X(CEraseKikAttachmentDataTask, CCtrlEraseKikAttachmentDataCallback)                                      \
    X(CEraseCalendarDataTask, CCtrlEraseCalendarDataCallback)
#define VP_ACCOUNT_ERASE_TASKS(X)                                                                            \
    X(CEraseWeChatDataTask, CCtrlEraseWeChatDataCallback)                                                    \
    X(CEraseWeChatAttachmentDataTask, CCtrlEraseWeChatAttachmentDataCallback)
#define VP_WHOLE_ERASE_TASKS(X)                                                                              \
    X(CEraseContactDataTask, CCtrlEraseContactDataCallback)                                                  \
    X(CEraseBooMarkDataTask, CCtrlEraseBookMarkDataCallback)                                                 \
    X(CEraseVoiceMemoDataTask, CCtrlEraseVoiceMemoDataCallback)

#define VP_DECLARE_ID_ERASE_TASK(task, callback)                                                             \
    class task : public CEraseDataTask                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        task(ERASE_TYPE type, const ERASE_ID_LIST& ids, VOID_TASK_CALLBACK fn);                              \
    };
#define VP_DECLARE_ACCOUNT_ERASE_TASK(task, callback)                                                        \
    class task : public CEraseDataTask                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        task(ERASE_TYPE type, const quint64 account, const ERASE_ID_LIST& ids, VOID_TASK_CALLBACK fn);       \
    };
#define VP_DECLARE_WHOLE_ERASE_TASK(task, callback)                                                          \
    class task : public CEraseDataTask                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        explicit task(VOID_TASK_CALLBACK fn);                                                                \
    };

VP_ID_ERASE_TASKS(VP_DECLARE_ID_ERASE_TASK)
VP_ACCOUNT_ERASE_TASKS(VP_DECLARE_ACCOUNT_ERASE_TASK)
VP_WHOLE_ERASE_TASKS(VP_DECLARE_WHOLE_ERASE_TASK)

#undef VP_DECLARE_ID_ERASE_TASK
#undef VP_DECLARE_ACCOUNT_ERASE_TASK
#undef VP_DECLARE_WHOLE_ERASE_TASK
