#pragma once

#include <functional>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

#include "CScanAppInfo.h"
#include "CScanFileInfo.h"

#include "AddressBookManager.h"
#include "ChatRecords.h"
#include "ContactNumberIndex.h"
#include "DeviceDetailInfo.h"
#include "MessageRecords.h"
#include "OneKeyRecords.h"
#include "PersonalRecords.h"
#include "SafariRecords.h"
#include "WeChatRecords.h"

// The process-wide store of everything read from the connected device. Created on first use
// and shared by every thread: the loaders write it on the controller worker, the one-key and
// app-size callbacks on the device library's threads, the views read it on the GUI thread once
// the engine's completion signal has arrived. Engine-side writers of the one-key lists and the
// app-size map hold m_mtxOneKey; readers and writers of the device details hold
// m_mtxDeviceDetail. The contacts are read by the message and call loaders while the screens
// filter the messages' contacts: every change and every loader's read goes through
// ChangeContacts and ContactIndex.
class CGlobalData
{
public:
    static CGlobalData* GetInstance();

    // Changes the contacts under their guard.
    void ChangeContacts(const std::function<void(QList<CONTACT_INFO>&)>& change);
    // The index of the contacts' numbers as they are now: built once, shared by the loaders that
    // name numbers until the contacts change.
    QSharedPointer<const CContactNumberIndex> ContactIndex();

    CGlobalData(const CGlobalData&) = delete;
    CGlobalData& operator=(const CGlobalData&) = delete;

    // A consistent copy of the device details, for readers on any thread.
    DeviceDetailInfo GetDeviceDetail();

    static void InfoTransferToViewType(const CScanFileInfo& base, ScanResultInfo& view);
    static void InfoTransferToBaseType(CScanFileInfo& base, const ScanResultInfo& view);
    static void InfoTransferToViewType(const CScanAppInfo& base, AppResultInfo& view);
    static void InfoTransferToBaseType(CScanAppInfo& base, const AppResultInfo& view);
    static void InfoTransferToViewType(const CScanFileInfo& base, PHOTO_INFO& view);
    static void InfoTransferToBaseType(CScanFileInfo& base, const PHOTO_INFO& view);

    DeviceDetailInfo m_stDeviceDetail;
    STOneKeyScanResult m_obLScanResult;
    QList<SMS_SESSION> m_obLSmsSession;
    QList<STSmsAccessoryInfo> m_obLSmsAccessory;
    QList<CALL_LOG_SESSION> m_obLCallLogSession;
    QList<STNoteSession> m_obLNoteSession;
    QList<STNoteAttachment> m_obLNoteAttachment;
    QList<STSafariHistoryData> m_obLSafariHistory;
    QList<STSafariCookieData> m_obLSafariCookie;
    QList<STSafariCacheSession> m_obLSafariCache;
    QList<PHOTO_INFO> m_obLPhotoInfo;
    QList<OTHER_APP> m_obLWhatsApp;
    QList<OTHER_APP_ATTACHMENT> m_obLWhatsAppAttachment;
    QList<WeChatAccount> m_obLWeChatAccount;
    QList<WeChatAttachmentAccount> m_obLWeChatAttachment;
    QList<VIBER_SMS> m_obLViberSms;
    QList<LINE_SMS> m_obLLineSms;
    QList<KIK_SMS> m_obLKikSms;
    QList<KIK_ATTACHMENT> m_obLKikAttachment;
    QList<CALENDAR> m_obLCalendarInfo;
    QList<BOOKMARK> m_obLBookMark;
    QList<VOICEMEMO> m_obLVoiceMemo;
    QList<PHOTO_INFO> m_obLAppFragment; // the fragment module's own, GUI thread only
    CAddressBookManager m_addressBook;
    QMap<QString, unsigned long long> m_mapAppSize; // app name to data bytes

    QMutex m_mtxOneKey;       // m_obLScanResult and m_mapAppSize
    QMutex m_mtxContacts;     // m_addressBook.m_obLContacts and m_contactIndex
    QMutex m_mtxDeviceDetail; // m_stDeviceDetail

private:
    CGlobalData() = default;
    ~CGlobalData() = default;

    QSharedPointer<const CContactNumberIndex> m_contactIndex; // under m_mtxContacts
};
