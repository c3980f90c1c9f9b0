/*
 * Keeps the list of attached devices in step with the hot-plug reports and passes them on to the
 * view. StartListen registers for the reports; an arrival is listed and then told to the view, a
 * departure is taken off the list and then told. The mutex is held for single steps and is free
 * again when the view's function runs.
 */
#include "CtrlDevManager.h"

#include "brdriver.h"

#include "CDeviceRecordGate.h"
#include "LoaderRuns.h"

void CCtrlDevManager::SetViewConnectCallback(VIEW_DEVICE_CALLBACK fn, void* context)
{
    QMutexLocker locker(&m_mtxDevice);
    // Function and context are each kept on their own: after a first call with a null context, a
    // later call can still supply the context but not another function.
    if (!m_pfnViewConnect) {
        m_pfnViewConnect = fn;
    }
    if (!m_pConnectContext) {
        m_pConnectContext = context;
    }
}

void CCtrlDevManager::SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK fn, void* context)
{
    QMutexLocker locker(&m_mtxDevice);
    if (!m_pfnViewDisconnect) {
        m_pfnViewDisconnect = fn;
    }
    if (!m_pDisconnectContext) {
        m_pDisconnectContext = context;
    }
}

int CCtrlDevManager::StartListen()
{
    IDeviceManager* manager = nullptr;
    CreateDeviceManager(&manager);
    {
        QMutexLocker locker(&m_mtxDevice);
        m_pDeviceManager = manager;
    }
    // Registration reports the devices already attached at once, which takes the lock again.
    if (manager) {
        manager->RegisterDeviceCallback(&m_notifyCallback, this);
    }
    return 0;
}

bool CCtrlDevManager::IsListening() const
{
    QMutexLocker locker(&m_mtxDevice);
    return m_pDeviceManager != nullptr;
}

void CCtrlDevManager::Close()
{
    QMutexLocker locker(&m_mtxDevice);
    m_bClosed = true;
}

void CCtrlDevManager::AddDeviceToList(IBaseDevice* device, IPhoneWipecore* pInterface)
{
    QMutexLocker locker(&m_mtxDevice);
    ListedDevice listed;
    listed.identity.pIBaseDevice = device;
    listed.identity.pIDevice = pInterface;
    // Counted up before use, so the first arrival gets 1 and 0 is left to mean "not listed" in
    // ConnectionOf.
    listed.nConnection = ++m_nLastConnection;
    m_obLDevice.append(listed);
}

bool CCtrlDevManager::RemoveDeviceFromList(IBaseDevice* device)
{
    QMutexLocker locker(&m_mtxDevice);
    for (int i = 0; i < m_obLDevice.size(); ++i) {
        if (m_obLDevice.at(i).identity.pIBaseDevice == device) {
            m_obLDevice.removeAt(i);
            // When an unplug and a failed connect job both remove the same entry, just one of them
            // gets true; the connect callback reports nothing on false.
            return true;
        }
    }
    return false;
}

DEVICE_IDENTITY CCtrlDevManager::GetDeviceFromList(int index)
{
    QMutexLocker locker(&m_mtxDevice);
    if (index < 0 || index >= m_obLDevice.size()) {
        return DEVICE_IDENTITY();
    }
    return m_obLDevice.at(index).identity;
}

unsigned long long CCtrlDevManager::ConnectionOf(const IPhoneWipecore* pInterface)
{
    QMutexLocker locker(&m_mtxDevice);
    for (const ListedDevice& listed : qAsConst(m_obLDevice)) {
        if (listed.identity.pIDevice == pInterface) {
            return listed.nConnection;
        }
    }
    return 0;
}

unsigned long long CCtrlDevManager::GetCurrentConnDevID()
{
    QMutexLocker locker(&m_mtxDevice);
    return m_nCurConnDevID;
}

void CCtrlDevManager::SetCurrentConnDevID(unsigned long long id)
{
    QMutexLocker locker(&m_mtxDevice);
    m_nCurConnDevID = id;
}

CCtrlDevManager::ViewCallback CCtrlDevManager::TakeViewCallback(bool bConnect)
{
    QMutexLocker locker(&m_mtxDevice);
    ViewCallback callback;
    // After Close the pair stays null, which also silences a report that passed the closed check
    // in OnDeviceAttached just before. The caller runs the copied function without the lock:
    // QMutex is not recursive here, so a view function reading the device list under it would
    // deadlock.
    if (!m_bClosed) {
        callback.pfn = bConnect ? m_pfnViewConnect : m_pfnViewDisconnect;
        callback.pContext = bConnect ? m_pConnectContext : m_pDisconnectContext;
    }
    return callback;
}

void CCtrlDevManager::OnDeviceAttached(IBaseDevice* device)
{
    {
        QMutexLocker locker(&m_mtxDevice);
        if (m_bClosed) {
            return;
        }
    }
    IPhoneWipecore* pInterface = nullptr;
    GetiOSWipecoreDevice(&pInterface, device);
    // Listed before the view is told, so that its function already finds the device in the list.
    AddDeviceToList(device, pInterface);
    const ViewCallback view = TakeViewCallback(true);
    if (view.pfn) {
        view.pfn(device, view.pContext);
    }
}

void CCtrlDevManager::OnDeviceDetached(IBaseDevice* device)
{
    // The library frees the device's records once this report returns: no one reads them after.
    IPhoneWipecore* pInterface = nullptr;
    GetiOSWipecoreDevice(&pInterface, device);
    // Comes before the closed check, so the gate is closed for a departure reported after Close as
    // well.
    CDeviceRecordGate::CloseFor(pInterface);
    {
        QMutexLocker locker(&m_mtxDevice);
        if (m_bClosed) {
            return;
        }
    }
    RemoveDeviceFromList(device);
    const ViewCallback view = TakeViewCallback(false);
    if (view.pfn) {
        view.pfn(device, view.pContext);
    }
    CLoaderRuns::EndPoolThreads();
}
