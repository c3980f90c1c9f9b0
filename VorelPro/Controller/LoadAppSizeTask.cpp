/*
 * Starts an app-size scan on the first device from the constructor, after emptying the shared size
 * map that earlier scans may have filled.
 */
#include "LoadAppSizeTask.h"

#include <QMutexLocker>

#include "IAppManager.h"
#include "IPhoneWipecore.h"

#include "GlobalData.h"

#include "Controller.h"
#include "CtrlLoadAppSizeCallback.h"
#include "OneKeyComponents.h"

CLoadAppSizeTask::CLoadAppSizeTask(const QStringList& names, VOID_TASK_CALLBACK fn)
{
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return;
    }
    BindToDevice(device);
    CGlobalData* store = CGlobalData::GetInstance();
    {
        // The lock covers only the clear and is released before Scan starts. Without a device this
        // is not reached, so old sizes stay.
        QMutexLocker locker(&store->m_mtxOneKey);
        store->m_mapAppSize.clear();
    }
    IAppManager* manager = COneKeyComponents::AppManager(device);
    auto* callback = new CCtrlLoadAppSizeCallback(names, fn);
    AttachJob("CLoadAppSizeTask", manager ? manager->Scan(callback) : nullptr, callback);
}
