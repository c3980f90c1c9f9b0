#pragma once

// The device library: its two entry points and every interface and record it hands out. The
// rules below hold for every interface of this folder, and a header adds only what differs at
// its calls; the private-data sources share further rules, in IPrivateDataManager.h.
//
// Threads: any call may be made on any thread. A job (ITask) works on the thread that calls its
// Run() and reports through its CCallBack on that thread, before Run() returns. Hot-plug reports
// come on the library's own thread.
//
// Ownership: whatever the library hands out (the device manager, device handles, components,
// sources, jobs, records and the objects and vectors a record holds) is the library's and stays
// allocated until the process ends; the caller never deletes it and writes none of it, but for
// CWechatMessage::nSelected. The data a notification carries is the library's too and valid
// only during that OnStateChange call: a caller copies what it keeps. What the caller hands in
// stays the caller's and is read during the call only; the library keeps a pointer to none of
// it but the callbacks and their context.
//
// Getters fill one out pointer, which the caller nulls first, and leave it null when the device
// offers no such part; callers go by the pointer, not by the int a getter returns.
//
// Jobs: a call that makes a job returns null when it cannot make one. A job does its work only
// in Run(): one that is never run reports nothing, and none reports after its Run() returned.

#include "CCallBack.h"
#include "CDeviceConnectCallBack.h"
#include "CScanAppInfo.h"
#include "CScanFileInfo.h"
#include "CallBackType.h"
#include "IAppManager.h"
#include "IBackupData.h"
#include "IBaseDevice.h"
#include "IBookmarkSource.h"
#include "ICalendarSource.h"
#include "ICallLogSource.h"
#include "IContactSource.h"
#include "IDeviceManager.h"
#include "IEraseAllData.h"
#include "IFillData.h"
#include "IKikSource.h"
#include "ILineSource.h"
#include "INoteSource.h"
#include "IOS_DEVICE_INFO.h"
#include "IOneKeyCleaner.h"
#include "IPhoneWipecore.h"
#include "IPhotoSource.h"
#include "IPrivateDataManager.h"
#include "IRestoreData.h"
#include "ISafariCacheSource.h"
#include "ISafariCookieSource.h"
#include "ISafariHistorySource.h"
#include "ISmsSource.h"
#include "ITask.h"
#include "IViberSource.h"
#include "IVoiceMemoSource.h"
#include "IWechatSource.h"
#include "IWhatsAppSource.h"

// The hot-plug source of the process (one for all callers). Returns 0 on success.
__attribute__((visibility("default"))) int CreateDeviceManager(IDeviceManager** out);

// The working interface of an attached device; out stays null for an unknown handle.
__attribute__((visibility("default"))) int GetiOSWipecoreDevice(IPhoneWipecore** out, IBaseDevice* device);
