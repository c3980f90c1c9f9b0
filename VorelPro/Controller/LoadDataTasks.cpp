/*
 * Defines the constructors of the two load-task templates and instantiates them for each loader. A
 * constructor only creates the loader and stores it in the base task's m_pProcessTask; it does not
 * start the load itself. The loader types are complete only here, since the header just
 * forward-declares them.
 */
#include "LoadDataTasks.h"

#include "Controller.h"
#include "CtrlCallback.h"

#include "ProcessLoadAddressBookTask.h"
#include "ProcessLoadBookMarkTask.h"
#include "ProcessLoadCallLogTask.h"
#include "ProcessLoadCallendarTask.h"
#include "ProcessLoadKikTask.h"
#include "ProcessLoadLineTask.h"
#include "ProcessLoadNoteTask.h"
#include "ProcessLoadPhotoAndVideoTask.h"
#include "ProcessLoadSMSTask.h"
#include "ProcessLoadSafariCacheTask.h"
#include "ProcessLoadSafariCookieTask.h"
#include "ProcessLoadSafariHistoryTask.h"
#include "ProcessLoadViberTask.h"
#include "ProcessLoadVoiceMemosTask.h"
#include "ProcessLoadWeChatTask.h"
#include "ProcessLoadWhatsAppTask.h"

template <typename Loader> CLoadDataTask<Loader>::CLoadDataTask(VOID_TASK_CALLBACK fn)
{
    // The device is only tested for, not passed on: the loader gets the callback alone. Without a
    // device, fn is not kept.
    if (CController::FirstDevice()) {
        m_pProcessTask = new Loader(fn);
    }
}

template <typename Loader>
CTypedLoadDataTask<Loader>::CTypedLoadDataTask(VOID_TASK_CALLBACK fn, ERASE_TYPE type)
{
    if (CController::FirstDevice()) {
        m_pProcessTask = new Loader(fn, type);
    }
}

// Code that includes only the header cannot see the constructor bodies, so a new loader needs its
// own line here or its task fails to link.
template class CLoadDataTask<CProcessLoadAddressBookTask>;
template class CLoadDataTask<CProcessLoadSMSTask>;
template class CLoadDataTask<CProcessLoadCallLogTask>;
template class CLoadDataTask<CProcessLoadNoteTask>;
template class CLoadDataTask<CProcessLoadSafariHistoryTask>;
template class CLoadDataTask<CProcessLoadSafariCookieTask>;
template class CLoadDataTask<CProcessLoadSafariCacheTask>;
template class CLoadDataTask<CProcessLoadPhotoAndVideoTask>;
template class CLoadDataTask<CProcessLoadCallendarTask>;
template class CLoadDataTask<CProcessLoadBookMarkTask>;
template class CLoadDataTask<CProcessLoadVoiceMemosTask>;

template class CTypedLoadDataTask<CProcessLoadWhatsAppTask>;
template class CTypedLoadDataTask<CProcessLoadViberTask>;
template class CTypedLoadDataTask<CProcessLoadLineTask>;
template class CTypedLoadDataTask<CProcessLoadKikTask>;
template class CTypedLoadDataTask<CProcessLoadWeChatTask>;
