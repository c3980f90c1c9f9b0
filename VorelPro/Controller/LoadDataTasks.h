#pragma once

#include "ControllerTypes.h"
#include "Task.h"

class CProcessLoadAddressBookTask;
class CProcessLoadBookMarkTask;
class CProcessLoadCallLogTask;
class CProcessLoadCallendarTask;
class CProcessLoadKikTask;
class CProcessLoadLineTask;
class CProcessLoadNoteTask;
class CProcessLoadPhotoAndVideoTask;
class CProcessLoadSMSTask;
class CProcessLoadSafariCacheTask;
class CProcessLoadSafariCookieTask;
class CProcessLoadSafariHistoryTask;
class CProcessLoadViberTask;
class CProcessLoadVoiceMemosTask;
class CProcessLoadWeChatTask;
class CProcessLoadWhatsAppTask;

// The load tasks, one per private-data kind: each holds its kind's loader when a device is
// there, and nothing otherwise. Built on the posting (GUI) thread, run and deleted by the
// controller worker. The loaders they may hold are instantiated in LoadDataTasks.cpp.
template <typename Loader> class CLoadDataTask : public CTask
{
public:
    explicit CLoadDataTask(VOID_TASK_CALLBACK fn);
};

// The messenger kinds keep only the messages of the erase type's deleted state.
template <typename Loader> class CTypedLoadDataTask : public CTask
{
public:
    CTypedLoadDataTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type);
};

using CLoadAddressBookDataTask = CLoadDataTask<CProcessLoadAddressBookTask>;
using CLoadSMSDataTask = CLoadDataTask<CProcessLoadSMSTask>;
using CLoadCallLogDataTask = CLoadDataTask<CProcessLoadCallLogTask>;
using CLoadNoteDataTask = CLoadDataTask<CProcessLoadNoteTask>;
using CLoadSafariHistoryDataTask = CLoadDataTask<CProcessLoadSafariHistoryTask>;
using CLoadSafariCookieDataTask = CLoadDataTask<CProcessLoadSafariCookieTask>;
using CLoadSafariCacheDataTask = CLoadDataTask<CProcessLoadSafariCacheTask>;
using CLoadPhotoAndVideoDataTask = CLoadDataTask<CProcessLoadPhotoAndVideoTask>;
using CLoadCallendarDataTask = CLoadDataTask<CProcessLoadCallendarTask>;
using CLoadBookMarkDataTask = CLoadDataTask<CProcessLoadBookMarkTask>;
using CLoadVoiceMemosDataTask = CLoadDataTask<CProcessLoadVoiceMemosTask>;

using CLoadWhatsAppDataTask = CTypedLoadDataTask<CProcessLoadWhatsAppTask>;
using CLoadViberDataTask = CTypedLoadDataTask<CProcessLoadViberTask>;
using CLoadLineDataTask = CTypedLoadDataTask<CProcessLoadLineTask>;
using CLoadKikDataTask = CTypedLoadDataTask<CProcessLoadKikTask>;
using CLoadWeChatDataTask = CTypedLoadDataTask<CProcessLoadWeChatTask>;
