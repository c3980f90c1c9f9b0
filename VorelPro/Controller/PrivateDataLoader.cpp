#include "PrivateDataLoader.h"

#include <QDebug>

#include "IPhoneWipecore.h"
#include "ITask.h"

#include "Controller.h"
#include "CtrlDevManager.h"
#include "LoaderText.h"

CPrivateDataLoader::CPrivateDataLoader(VOID_TASK_CALLBACK fn, bool bClearsCancel) : m_pfnCallback(fn)
{
    if (bClearsCancel) {
        s_bCancel = false;
    }
}

IPhoneWipecore* CPrivateDataLoader::FirstDevice()
{
    return CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIDevice;
}

IPrivateDataManager* CPrivateDataLoader::Begin(const char* name, const std::function<void()>& clearLists)
{
    qDebug().noquote() << QStringLiteral("%1===>called").arg(QLatin1String(name));
    CLoaderText::ReadTimeZone();
    if (IsCancelled()) {
        return nullptr;
    }
    IPhoneWipecore* device = FirstDevice();
    if (!device) {
        return nullptr;
    }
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
    if (m_pfnCallback && !IsCancelled()) {
        m_pfnCallback();
    }
}
