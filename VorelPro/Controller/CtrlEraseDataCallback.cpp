#include "CtrlEraseDataCallback.h"

#include <QDebug>
#include <QThread>

CCtrlEraseDataCallback::CCtrlEraseDataCallback(const char* className, VOID_TASK_CALLBACK fn)
    : m_szClassName(className), m_pfnCallback(fn), m_nCancelAllAtPost(CancelAllCount())
{
    s_bCancel = false;
}

int CCtrlEraseDataCallback::OnStateChange(CallBackType type, uint64_t param1, uint64_t, void*)
{
    const auto thread = static_cast<unsigned int>(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    qDebug().noquote() << QString::asprintf("%s::OnStateChange Notify_Type:%d threadid:%08x", m_szClassName,
                                            static_cast<int>(type), thread);
    if (s_bCancel || IsCancelledAllSince(m_nCancelAllAtPost)) {
        return eStateStop;
    }
    // The job asks before it changes anything: nothing is erased yet, so nothing is reported.
    if (type == eNotifyTaskProgress && param1 == 0) {
        return eStateContinue;
    }
    if (CountsDown() && m_pfnCallback) {
        m_pfnCallback();
    }
    return eStateContinue;
}
