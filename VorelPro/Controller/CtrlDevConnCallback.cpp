#include "CtrlDevConnCallback.h"

#include <QDebug>
#include <QThread>

#include "IOS_DEVICE_INFO.h"
#include "IPhoneWipecore.h"

#include "GlobalData.h"
#include "UtilityTool.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "DeviceText.h"

CCtrlDevConnCallback::CCtrlDevConnCallback(VIEW_CONN_TASK_CALLBACK fn, const DEVICE_IDENTITY& device)
    : m_pfnCallback(fn), m_stDevice(device)
{
}

void CCtrlDevConnCallback::ReadModelName()
{
    IOS_DEVICE_INFO* record = nullptr;
    m_stDevice.pIDevice->GetDeviceInfo(&record);
    const QString productType = record ? DeviceText(record->szProductType) : QString();
    const QString modelName = UtilityTool::ReadDeviceInfoFromXML(productType);
    CGlobalData* store = CGlobalData::GetInstance();
    QMutexLocker locker(&store->m_mtxDeviceDetail);
    store->m_stDeviceDetail.strModelName = modelName;
}

int CCtrlDevConnCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void*)
{
    qDebug() << "OnStateChange" << QThread::currentThreadId();
    qDebug() << "Notify_Type======>" << type;
    // A connect job reports its outcome once; anything after that is not ours to act on.
    if (IsReleased()) {
        return eStateContinue;
    }
    Release();
    const long long handle = reinterpret_cast<long long>(m_stDevice.pIBaseDevice);
    int state = eDevInvalid;
    if (type == eNotifyTaskSuccess) {
        ReadModelName();
        state = eDevConnected;
    } else if (type == eNotifyNeedTrust) {
        state = eDevNeedTrust;
    } else if (!CController::GetInstance()->GetDevManager()->RemoveDeviceFromList(m_stDevice.pIBaseDevice)) {
        // An unplug took the device off the list first: the job ended with it, and the unplug
        // reaches the view on its own.
        return eStateContinue;
    }
    if (m_pfnCallback) {
        m_pfnCallback(state, state == eDevInvalid ? 0 : handle);
    }
    return eStateContinue;
}
