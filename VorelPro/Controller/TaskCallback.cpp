/*
 * Turns results reported on other threads into Qt signals of one shared object. Each static On
 * function fetches the instance and calls its Convert method, which emits in the thread of the
 * caller; with automatic connections Qt then queues the signal for receivers that live in another
 * thread. The device-lock answer does not pass through signals but through an atomic that needs no
 * instance. The load and erase results without arguments are generated by the macro at the end.
 */
#include "TaskCallback.h"

#include <QCoreApplication>
#include <QThread>

std::atomic<int> CTaskCallback::m_icheckState{0};

CTaskCallback* CTaskCallback::GetInstance()
{
    // Made once, whichever thread asks first: the hot-plug thread may report a device before the
    // GUI thread asks, and a second instance would take the connections made to the first. It
    // belongs to the application's thread all the same. Never deleted: engine threads may still
    // report while the process ends.
    static CTaskCallback* const s_pInstance = [] {
        auto* callback = new CTaskCallback;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // moveToThread has to be called from the thread the object lives in, so the creating
            // thread does it here. Without an application object the instance stays with its
            // creator's thread.
            callback->moveToThread(app->thread());
        }
        return callback;
    }();
    return s_pInstance;
}

void CTaskCallback::SetMakeSure(int answer)
{
    m_icheckState = answer;
}

// Reading does not reset the answer: it stays until the next SetMakeSure, and is 0 before the
// first.
int CTaskCallback::GetMakeSure()
{
    return m_icheckState;
}

// The device is not passed on; receivers learn only that one has come.
int CTaskCallback::OnConnect(IBaseDevice*, void*)
{
    GetInstance()->ConvertDevConnToPCSignal();
    return 0;
}

int CTaskCallback::OnDisconnect(IBaseDevice* device, void*)
{
    GetInstance()->ConvertDevDisconnFromPC(reinterpret_cast<unsigned long long>(device));
    return 0;
}

void CTaskCallback::OnConnectTask(int state, long long device)
{
    GetInstance()->ConvertConnToDevSignal(state, device);
}

void CTaskCallback::OnBackupDevDataTask(int type, int value)
{
    GetInstance()->ConvertBackupDevDataSignal(type, value);
}

void CTaskCallback::OnRestoreDevDataTask(int type, int value)
{
    GetInstance()->ConvertRestoreDevDataSignal(type, value);
}

void CTaskCallback::OnFillDataTask(int type, int percent)
{
    GetInstance()->ConvertFillDataSignal(type, percent);
}

// The flag comes first here, while the backup, restore and fill results begin with the type; both
// are int, so a swap would still compile.
void CTaskCallback::OnEraseAllTask(int flag, int type)
{
    GetInstance()->ConvertEraseAllTaskSignal(flag, type);
}

void CTaskCallback::OnOneKeyScanTask(int flag, int count)
{
    GetInstance()->ConvertOneKeyScanTaskSignal(flag, count);
}

void CTaskCallback::OnOneKeyScanProcess(QString text, long long value, void* context)
{
    GetInstance()->ConvertOneKeyScanProcessSignal(text, value, context);
}

void CTaskCallback::OnOneKeyClearTask(int flag, int type, void* item)
{
    GetInstance()->ConvertOneKeyClearTaskSignal(flag, type, item);
}

void CTaskCallback::OnEraseKindEnded(int kind, int type)
{
    GetInstance()->ConvertEraseKindEndedSignal(kind, type);
}

void CTaskCallback::OnCloseiTunes()
{
    GetInstance()->ConvertiTunesClose();
}

void CTaskCallback::ConvertDevConnToPCSignal()
{
    emit singalDevConnToPC();
}

void CTaskCallback::ConvertDevDisconnFromPC(unsigned long long device)
{
    emit singalDevDisconnFromPC(device);
}

void CTaskCallback::ConvertConnToDevSignal(int state, long long device)
{
    emit signalConnToDev(state, reinterpret_cast<void*>(device));
}

void CTaskCallback::ConvertBackupDevDataSignal(int type, int value)
{
    emit signalBackupDevData(type, value);
}

void CTaskCallback::ConvertRestoreDevDataSignal(int type, int value)
{
    emit signalRestoreDevData(type, value);
}

void CTaskCallback::ConvertFillDataSignal(int type, int percent)
{
    emit signalFillDataSignal(type, percent);
}

void CTaskCallback::ConvertEraseAllTaskSignal(int flag, int type)
{
    emit signalEraseAllTask(flag, type);
}

void CTaskCallback::ConvertOneKeyScanTaskSignal(int flag, int count)
{
    emit signalOneKeyScanRespond(flag, count);
}

// A queued delivery keeps its own copy of the text but copies only the pointer in context, so an
// object behind it has to outlive the delivery if a receiver is to use it.
void CTaskCallback::ConvertOneKeyScanProcessSignal(QString text, long long value, void* context)
{
    emit signalOneKeyScanProcess(text, value, context);
}

void CTaskCallback::ConvertOneKeyClearTaskSignal(int flag, int type, void* item)
{
    emit signalOneKeyClearRespond(flag, type, item);
}

void CTaskCallback::ConvertEraseKindEndedSignal(int kind, int type)
{
    emit signalEraseKindEnded(kind, type);
}

void CTaskCallback::ConvertiTunesClose()
{
    emit signalsiTunesClose();
}

// Writes, for one row, the static function and the Convert method that emits the row's signal. The
// signal itself must be declared in the class, or the expansion does not compile.
#define VP_DEFINE_VOID_RESULT(on, convert, signal)                                                           \
    void CTaskCallback::on()                                                                                 \
    {                                                                                                        \
        GetInstance()->convert();                                                                            \
    }                                                                                                        \
    void CTaskCallback::convert()                                                                            \
    {                                                                                                        \
        emit signal();                                                                                       \
    }
// The header expands these same lists for the declarations, so a new row gets both its declaration
// and its body.
VP_LOAD_RESULTS(VP_DEFINE_VOID_RESULT)
VP_ERASE_RESULTS(VP_DEFINE_VOID_RESULT)
#undef VP_DEFINE_VOID_RESULT
