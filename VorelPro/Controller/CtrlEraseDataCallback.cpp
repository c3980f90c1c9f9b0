#include "CtrlEraseDataCallback.h"

#include <QDebug>
#include <QThread>

#include "TaskCallback.h"

CCtrlEraseDataCallback::CCtrlEraseDataCallback(ENEraseKind kind, const char* className, VOID_TASK_CALLBACK fn)
    : m_eKind(kind), m_szClassName(className), m_pfnCallback(fn), m_nCancelAllAtPost(CancelAllCount())
{
    s_bCancel = false;
}

int CCtrlEraseDataCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void*)
{
    const auto thread = static_cast<unsigned int>(reinterpret_cast<quintptr>(QThread::currentThreadId()));
    qDebug().noquote() << QString::asprintf("%s::OnStateChange Notify_Type:%d threadid:%08x", m_szClassName,
                                            static_cast<int>(type), thread);
    const bool bEnd = type != eNotifyTaskProgress;
    if (IsStopAskedSince(m_nCancelAllAtPost)) {
        // A stop that came too late finds the records erased: that end is told all the same.
        if (type == eNotifyTaskSuccess) {
            ReportEnd(type);
        }
        return eStateStop;
    }
    if (bEnd) {
        ReportEnd(type);
    }
    return eStateContinue;
}

void CCtrlEraseDataCallback::ReportEnd(int type)
{
    // How the job ended goes first, so that the kind's result finds it there.
    CTaskCallback::OnEraseKindEnded(m_eKind, type);
    if (CountsDown() && m_pfnCallback) {
        m_pfnCallback();
    }
}
