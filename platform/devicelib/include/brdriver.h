#pragma once

// The device library: its two entry points and every interface and record it hands out.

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
