/*
 * Builds the scan job for one kind: the app manager's for apps, the kind's cleaner's otherwise. A
 * missing component leaves the job null, and it is attached with its callback all the same.
 */
#include "OneKeyScanTask.h"

#include "IAppManager.h"
#include "IOneKeyCleaner.h"
#include "IPhoneWipecore.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"

#include "Controller.h"
#include "CtrlOneKeyScanCallback.h"
#include "OneKeyComponents.h"

COneKeyScanTask::COneKeyScanTask(NOTIFY_TASK_CALLBACK fn, ONE_KEY_TASK_FLAG flag,
                                 SCAN_PROCESS_CALLBACK processFn, void* context)
{
    // A cancelled scan still runs and reports its end, which the one-key pages count.
    SetCancelScope(eNeverDropped);
    IPhoneWipecore* device = CController::FirstDevice();
    // Without a device no job is attached, but the cancel scope is already set.
    if (!device) {
        return;
    }
    auto* callback = new CCtrlOneKeyScanCallback(fn, flag, processFn, context);
    ITask* job = nullptr;
    // Compared whole, as Cleaner does, so the flag must be a single kind; ScanKinds splits a
    // combined request.
    if (flag == eOneKeyApps) {
        if (IAppManager* manager = COneKeyComponents::AppManager(device)) {
            // The app list reads each app's icon from there.
            const QString folder =
                BRUIFramework::BRApplicationInfo::GetSkinObject()->GetTempFilePath() + "appIconTemp/";
            manager->SetIconFolder(folder.toUtf8().toStdString());
            job = manager->Scan(callback);
        }
    } else if (IOneKeyCleaner* cleaner = COneKeyComponents::Cleaner(device, flag)) {
        job = cleaner->Scan(callback);
    }
    AttachJob("COneKeyScanTask", job, callback);
}
