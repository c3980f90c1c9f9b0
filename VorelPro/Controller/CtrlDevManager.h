#pragma once

#include <QList>
#include <QMutex>

#include "ControllerTypes.h"
#include "CtrlDevConnNotifyCallback.h"
#include "DeviceDetailInfo.h"

class IDeviceManager;

// The attached devices in arrival order and the hot-plug registration. Owned by the controller;
// written on the library's hot-plug thread and read on the GUI thread, the worker and the
// library's job threads, so every access to the list holds m_mtxDevice.
class CCtrlDevManager
{
public:
    CCtrlDevManager() = default;
    ~CCtrlDevManager() = default;

    CCtrlDevManager(const CCtrlDevManager&) = delete;
    CCtrlDevManager& operator=(const CCtrlDevManager&) = delete;

    // The first function and context given are kept; later calls change nothing.
    void SetViewConnectCallback(VIEW_DEVICE_CALLBACK fn, void* context);
    void SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK fn, void* context);

    int StartListen();
    bool IsListening() const;
    // Hot-plug reports arriving after this change nothing and reach no view.
    void Close();

    void AddDeviceToList(IBaseDevice* device, IPhoneWipecore* pInterface);
    // True when the device was listed and is now removed.
    bool RemoveDeviceFromList(IBaseDevice* device);
    // A copy of the entry, or a pair of nulls past the end.
    DEVICE_IDENTITY GetDeviceFromList(int index);
    // The connection the device interface is listed under: a number of its own for every arrival,
    // so a device that left and came back has another one; 0 while it is not listed. The pointer
    // is only compared.
    unsigned long long ConnectionOf(const IPhoneWipecore* pInterface);

    unsigned long long GetCurrentConnDevID();
    void SetCurrentConnDevID(unsigned long long id);

    // Hot-plug thread, through m_notifyCallback.
    void OnDeviceAttached(IBaseDevice* device);
    void OnDeviceDetached(IBaseDevice* device);

private:
    struct ListedDevice
    {
        DEVICE_IDENTITY identity;
        unsigned long long nConnection = 0;
    };
    struct ViewCallback
    {
        VIEW_DEVICE_CALLBACK pfn = nullptr;
        void* pContext = nullptr;
    };
    ViewCallback TakeViewCallback(bool bConnect);

    VIEW_DEVICE_CALLBACK m_pfnViewConnect = nullptr;
    VIEW_DEVICE_CALLBACK m_pfnViewDisconnect = nullptr;
    CCtrlDevConnNotifyCallback m_notifyCallback;
    void* m_pConnectContext = nullptr;
    void* m_pDisconnectContext = nullptr;
    IDeviceManager* m_pDeviceManager = nullptr; // the library's, never released
    unsigned long long m_nCurConnDevID = 0;
    QList<ListedDevice> m_obLDevice;
    unsigned long long m_nLastConnection = 0;
    bool m_bClosed = false;

    mutable QMutex m_mtxDevice; // everything above
};
