#include "CtrlOneKeyClearCallback.h"

#include <QMutexLocker>

#include "CScanAppInfo.h"
#include "CScanFileInfo.h"

#include "GlobalData.h"

CCtrlOneKeyClearCallback::CCtrlOneKeyClearCallback(CLEAR_TASK_CALLBACK fn, int clearFlag)
    : m_pfnCallback(fn), m_nFlag(clearFlag), m_nCancelAllAtPost(CancelAllCount())
{
    s_bCancel = false;
}

void CCtrlOneKeyClearCallback::FollowRemovals(int nKind, bool bWholeKind, const QStringList& strLDevicePaths)
{
    m_nRemovedKind = nKind;
    m_bWholeKind = bWholeKind;
    m_strLDevicePaths = strLDevicePaths;
}

int CCtrlOneKeyClearCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void* data)
{
    if (IsReleased()) {
        return eStateContinue;
    }
    // A cancel stops the job at this notification; what the device has done by then is still
    // told, so the lists keep what it holds and the freed bytes are counted.
    const int nAnswer = IsStopAskedSince(m_nCancelAllAtPost) ? eStateStop : eStateContinue;
    if (type != eNotifyTaskProgress && type != eNotifyItemExported) {
        if (type == eNotifyTaskSuccess) {
            TakeOutTheRest();
        }
        ReportEnd(type, data);
        Release();
        return nAnswer;
    }
    if (type == eNotifyTaskProgress) {
        TakeOutRemoved(data);
    }
    // The temporary-files clean reports only its end; an app's removal counts as one report, so
    // item reports of an app job are not passed on either.
    if (m_nFlag == eOneKeyTempFiles || (m_nFlag & eOneKeyApps) || !m_pfnCallback) {
        return nAnswer;
    }
    if (m_nFlag == eOneKeyPhotoCompression && type == eNotifyTaskProgress) {
        ReportCompressedPhoto(data);
        return nAnswer;
    }
    auto* item = data ? new CScanFileInfo(*static_cast<const CScanFileInfo*>(data)) : nullptr;
    m_pfnCallback(m_nFlag, type, item);
    return nAnswer;
}

void CCtrlOneKeyClearCallback::ReportDropped(const CScanAppInfo* app)
{
    if (IsReleased()) {
        return;
    }
    ReportEnd(eNotifyTaskStopped, const_cast<CScanAppInfo*>(app));
    Release();
}

void CCtrlOneKeyClearCallback::TakeOutRemoved(void* data)
{
    if (m_nRemovedKind == 0 || !data) {
        return;
    }
    const QString strPath = QString::fromStdString(static_cast<const CScanFileInfo*>(data)->strPath);
    CGlobalData* store = CGlobalData::GetInstance();
    QMutexLocker locker(&store->m_mtxOneKey);
    store->m_obLScanResult.FileRemoved(m_nRemovedKind, strPath);
}

void CCtrlOneKeyClearCallback::TakeOutTheRest()
{
    if (m_nRemovedKind == 0) {
        return;
    }
    CGlobalData* store = CGlobalData::GetInstance();
    QMutexLocker locker(&store->m_mtxOneKey);
    if (m_bWholeKind) {
        store->m_obLScanResult.Clear(m_nRemovedKind);
        return;
    }
    // Handed to the device but not reported: it no longer holds them.
    for (const QString& strPath : qAsConst(m_strLDevicePaths)) {
        store->m_obLScanResult.FileRemoved(m_nRemovedKind, strPath);
    }
}

void CCtrlOneKeyClearCallback::ReportEnd(int type, void* data)
{
    if (!m_pfnCallback) {
        return;
    }
    if (!(m_nFlag & eOneKeyApps)) {
        // Only a job the device reports done is finished; any other end is a cut one.
        m_pfnCallback(m_nFlag, type == eNotifyTaskSuccess ? eOneKeyClearFinished : eOneKeyClearStopped,
                      nullptr);
        return;
    }
    auto* app = new AppResultInfo;
    if (data) {
        CGlobalData::InfoTransferToViewType(*static_cast<const CScanAppInfo*>(data), *app);
    }
    m_pfnCallback(m_nFlag, type, app);
}

void CCtrlOneKeyClearCallback::ReportCompressedPhoto(void* data)
{
    auto* photo = new ScanResultInfo;
    if (data) {
        CGlobalData::InfoTransferToViewType(*static_cast<const CScanFileInfo*>(data), *photo);
        CGlobalData* store = CGlobalData::GetInstance();
        QMutexLocker locker(&store->m_mtxOneKey);
        store->m_obLScanResult.obLPhotoCompression.removeOne(*photo);
        store->m_obLScanResult.PhotoCompressed(photo->strFilePath, photo->nSize);
    }
    m_pfnCallback(eOneKeyPhotoCompression, eNotifyTaskProgress, photo);
}
