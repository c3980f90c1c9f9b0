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

#define VP_DEFINE_LOAD_TASK(task, loader)                                                                    \
    task::task(VOID_TASK_CALLBACK fn)                                                                        \
    {                                                                                                        \
        if (CController::FirstDevice()) {                                                                    \
            m_pProcessTask = new loader(fn);                                                                 \
        }                                                                                                    \
    }
#define VP_DEFINE_TYPED_LOAD_TASK(task, loader)                                                              \
    task::task(VOID_TASK_CALLBACK fn, ERASE_TYPE type)                                                       \
    {                                                                                                        \
        if (CController::FirstDevice()) {                                                                    \
            m_pProcessTask = new loader(fn, type);                                                           \
        }                                                                                                    \
    }

VP_LOAD_TASKS(VP_DEFINE_LOAD_TASK)
VP_TYPED_LOAD_TASKS(VP_DEFINE_TYPED_LOAD_TASK)
