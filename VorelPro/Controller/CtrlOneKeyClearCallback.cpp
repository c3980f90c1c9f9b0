#include "CtrlOneKeyClearCallback.h"

#include <QMutexLocker>

#include "CScanAppInfo.h"
#include "CScanFileInfo.h"

#include "GlobalData.h"

CCtrlOneKeyClearCallback::CCtrlOneKeyClearCallback(CLEAR_TASK_CALLBACK fn, int clearFlag)
    : m_pfnCallback(fn), m_nFlag(clearFlag)
{
    s_bCancel = false;
}

int CCtrlOneKeyClearCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void* data)
{
    if (IsReleased()) {
        return eStateContinue;
    }
    if (s_bCancel) {
        return eStateStop;
    }
    if (type != eNotifyTaskProgress && type != eNotifyItemExported) {
        ReportEnd(type, data);
        Release();
        return eStateContinue;
    }
    // The temporary-files clean reports only its end; an app's removal counts as one report, so
    // item reports of an app job are not passed on either.
    if (m_nFlag == eOneKeyTempFiles || (m_nFlag & eOneKeyApps) || !m_pfnCallback) {
        return eStateContinue;
    }
    if (m_nFlag == eOneKeyPhotoCompression && type == eNotifyTaskProgress) {
        ReportCompressedPhoto(data);
        return eStateContinue;
    }
    auto* item = data ? new CScanFileInfo(*static_cast<const CScanFileInfo*>(data)) : nullptr;
    m_pfnCallback(m_nFlag, type, item);
    return eStateContinue;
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
