/*
 * Feeds one kind's scan results into the shared store and reports them to the caller's process
 * callback. Found items are routed by flag to the app, photo or file path, each of which converts
 * the record, appends it under the store's mutex and reports it after unlocking. Lock
 * notifications act as a poll for the user's answer, and a type without its own case ends the kind
 * with the stored count.
 */
#include "CtrlOneKeyScanCallback.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include "CScanAppInfo.h"
#include "CScanFileInfo.h"

#include "CSizeSum.h"
#include "GlobalData.h"

#include "TaskCallback.h"

namespace
{
constexpr int kAppPauseMs = 200;
constexpr long long kDeviceLockValue = 101;
constexpr long long kViewReturnValue = -101;
} // namespace

std::atomic<double> CCtrlOneKeyScanCallback::s_dTimeScale{1.0};

CCtrlOneKeyScanCallback::CCtrlOneKeyScanCallback(NOTIFY_TASK_CALLBACK fn, ONE_KEY_TASK_FLAG flag,
                                                 SCAN_PROCESS_CALLBACK processFn, void* context)
    : m_pfnCallback(fn), m_nFlag(flag), m_pfnProcess(processFn), m_pContext(context)
{
    s_bCancel = false;
}

void CCtrlOneKeyScanCallback::SetTimeScale(double scale)
{
    // A negative pause would become a huge unsigned sleep in PauseBeforeApp, so negative scales
    // count as 0.
    s_dTimeScale = scale < 0 ? 0 : scale;
}

int CCtrlOneKeyScanCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void* data)
{
    if (IsReleased()) {
        return eStateContinue;
    }
    switch (type) {
    case eNotifyItemFound:
        // An item that could not be taken is answered at once, without a look at the cancel flag.
        if (!TakeItem(data)) {
            return eStateContinue;
        }
        break;
    case eNotifyDeviceLocked:
        // The user's answer goes back ahead of the cancel check; a 0 means no answer yet and falls
        // through to it.
        if (const int answer = AnswerDeviceLocked()) {
            return answer;
        }
        break;
    case eNotifyTaskStopped:
        // A stop is only reported here and does not release the callback, so an end notification
        // after it still delivers the count.
        Report(QStringLiteral("VIEWRETURN"), kViewReturnValue);
        break;
    default: {
        CGlobalData* store = CGlobalData::GetInstance();
        int count = 0;
        {
            QMutexLocker locker(&store->m_mtxOneKey);
            count = store->m_obLScanResult.Count(m_nFlag);
        }
        if (m_pfnCallback) {
            m_pfnCallback(m_nFlag, count);
        }
        Release();
        break;
    }
    }
    return s_bCancel ? eStateStop : eStateContinue;
}

bool CCtrlOneKeyScanCallback::TakeItem(void* data)
{
    if (m_nFlag == eOneKeyApps) {
        return TakeApp(data);
    }
    if (m_nFlag == eOneKeyPhotoList) {
        return TakePhoto(data);
    }
    return TakeFile(data);
}

bool CCtrlOneKeyScanCallback::TakeFile(void* data)
{
    if (!data) {
        return false;
    }
    ScanResultInfo record;
    CGlobalData::InfoTransferToViewType(*static_cast<const CScanFileInfo*>(data), record);
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        QList<ScanResultInfo>* list = store->m_obLScanResult.FileList(m_nFlag);
        // With no list for this flag the item is neither stored nor reported.
        if (!list) {
            return false;
        }
        list->append(record);
    }
    // The compressor's items are counted, not sized, while the scan runs.
    const long long size = m_nFlag == eOneKeyPhotoCompression ? 0 : CSizeSum::ToSigned(record.nSize);
    Report(record.strName, size);
    return true;
}

bool CCtrlOneKeyScanCallback::TakePhoto(void* data)
{
    if (!data) {
        return false;
    }
    PHOTO_INFO record;
    CGlobalData::InfoTransferToViewType(*static_cast<const CScanFileInfo*>(data), record);
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        store->m_obLScanResult.obLPhotoList.append(record);
    }
    Report(record.strName, CSizeSum::ToSigned(record.nSize));
    return true;
}

bool CCtrlOneKeyScanCallback::TakeApp(void* data)
{
    // The pause comes before the null check, so a notification without a record waits as well.
    PauseBeforeApp();
    if (!data) {
        return false;
    }
    AppResultInfo record;
    CGlobalData::InfoTransferToViewType(*static_cast<const CScanAppInfo*>(data), record);
    qDebug().noquote().nospace() << "11CScanAppInfo() ... " << record.strAppName;
    CGlobalData* store = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&store->m_mtxOneKey);
        store->m_obLScanResult.obLApps.append(record);
    }
    Report(record.strAppName, CSizeSum::ToSigned(record.nTotalSize));
    return true;
}

int CCtrlOneKeyScanCallback::AnswerDeviceLocked()
{
    // The first lock notification asks the question; the following ones only read the answer, so
    // the user is not asked again until this episode is closed below.
    if (!m_bLockReported) {
        Report(QStringLiteral("DEVICE-LOCK"), kDeviceLockValue);
        m_bLockReported = true;
    }
    const int answer = CTaskCallback::GetMakeSure();
    if (answer == eMakeSureConfirmed || answer == eMakeSureDeclined) {
        m_bLockReported = false;
        // Clearing the shared answer keeps it from being taken as the reply to the next lock; the
        // return below therefore uses the local copy.
        CTaskCallback::SetMakeSure(eMakeSureNone);
        return answer == eMakeSureConfirmed ? eStateUnlockConfirmed : eStateUnlockDeclined;
    }
    return eStateContinue;
}

// Lets the scan's own thread handle its pending events for a while, sleeping in its event loop
// rather than spinning.
void CCtrlOneKeyScanCallback::PauseBeforeApp()
{
    // A scale of 0.5 gives 100 ms, and 0 gives no real wait.
    const int pauseMs = static_cast<int>(kAppPauseMs * s_dTimeScale);
    // QEventLoop needs an application object, so without one the thread simply sleeps.
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(pauseMs));
        return;
    }
    QEventLoop loop;
    // The timer is delivered only while exec runs, so even a 0 ms pause cannot quit the loop
    // before it has started.
    QTimer::singleShot(pauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void CCtrlOneKeyScanCallback::Report(const QString& text, long long value)
{
    if (m_pfnProcess) {
        m_pfnProcess(text, value, m_pContext);
    }
}
