/*
 * Carries the shared steps of the loaders' course that need no template: start, load job and
 * completion. Begin ends silently on a cancel or a missing device, but a missing manager or load
 * job counts as an empty kind and calls Complete.
 */
#include "PrivateDataLoader.h"

#include <QDebug>

#include "IPhoneWipecore.h"
#include "ITask.h"

#include "Controller.h"
#include "LoaderText.h"

CPrivateDataLoader::CPrivateDataLoader(VOID_TASK_CALLBACK fn, bool bClearsCancel) : m_pfnCallback(fn)
{
    if (bClearsCancel) {
        s_bCancel = false;
    }
}

IPrivateDataManager* CPrivateDataLoader::Begin(const char* name, const std::function<void()>& clearLists)
{
    qDebug().noquote() << QStringLiteral("%1===>called").arg(QLatin1String(name));
    CLoaderText::ReadTimeZone();
    if (IsCancelled()) {
        return nullptr;
    }
    IPhoneWipecore* device = CController::FirstDevice();
    if (!device) {
        return nullptr;
    }
    CDeviceRecordGate::Hold(device);
    clearLists();
    IPrivateDataManager* manager = nullptr;
    device->GetPrivateDataManager(&manager);
    if (!manager) {
        Complete();
    }
    return manager;
}

bool CPrivateDataLoader::RunLoadJob(ITask* job)
{
    if (!job) {
        Complete();
        return false;
    }
    job->Run();
    return true;
}

void CPrivateDataLoader::Complete() const
{
    // Tested again here, since a cancel may come while the load job runs.
    if (m_pfnCallback && !IsCancelled()) {
        m_pfnCallback();
    }
}

void CPrivateDataLoader::LogIfAny(const char* text)
{
    if (text) {
        qDebug() << text;
    }
}
