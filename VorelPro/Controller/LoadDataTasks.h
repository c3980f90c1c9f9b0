#pragma once

#include "ControllerTypes.h"
#include "Task.h"

// The load tasks, one per private-data kind: each holds its kind's loader when a device is
// there, and nothing otherwise. Built on the posting (GUI) thread, run and deleted by the
// controller worker.
#define VP_LOAD_TASKS(X)                                                                                     \
    X(CLoadAddressBookDataTask, CProcessLoadAddressBookTask)                                                 \
    X(CLoadSMSDataTask, CProcessLoadSMSTask)                                                                 \
    X(CLoadCallLogDataTask, CProcessLoadCallLogTask)                                                         \
    X(CLoadNoteDataTask, CProcessLoadNoteTask)                                                               \
    X(CLoadSafariHistoryDataTask, CProcessLoadSafariHistoryTask)                                             \
    X(CLoadSafariCookieDataTask, CProcessLoadSafariCookieTask)                                               \
    X(CLoadSafariCacheDataTask, CProcessLoadSafariCacheTask)                                                 \
    X(CLoadPhotoAndVideoDataTask, CProcessLoadPhotoAndVideoTask)                                             \
    X(CLoadCallendarDataTask, CProcessLoadCallendarTask)                                                     \
    X(CLoadBookMarkDataTask, CProcessLoadBookMarkTask)                                                       \
    X(CLoadVoiceMemosDataTask, CProcessLoadVoiceMemosTask)

// The messenger kinds keep only the messages of the erase type's deleted state.
#define VP_TYPED_LOAD_TASKS(X)                                                                               \
    X(CLoadWhatsAppDataTask, CProcessLoadWhatsAppTask)                                                       \
    X(CLoadViberDataTask, CProcessLoadViberTask)                                                             \
    X(CLoadLineDataTask, CProcessLoadLineTask)                                                               \
    X(CLoadKikDataTask, CProcessLoadKikTask)                                                                 \
    X(CLoadWeChatDataTask, CProcessLoadWeChatTask)

#define VP_DECLARE_LOAD_TASK(task, loader)                                                                   \
    class task : public CTask                                                                                \
    {                                                                                                        \
    public:                                                                                                  \
        explicit task(VOID_TASK_CALLBACK fn);                                                                \
    };
#define VP_DECLARE_TYPED_LOAD_TASK(task, loader)                                                             \
    class task : public CTask                                                                                \
    {                                                                                                        \
    public:                                                                                                  \
        task(VOID_TASK_CALLBACK fn, ERASE_TYPE type);                                                        \
    };

VP_LOAD_TASKS(VP_DECLARE_LOAD_TASK)
VP_TYPED_LOAD_TASKS(VP_DECLARE_TYPED_LOAD_TASK)

#undef VP_DECLARE_LOAD_TASK
#undef VP_DECLARE_TYPED_LOAD_TASK
