#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <QJsonArray>
#include <QString>

#include "CSimDataKinds.h"
#include "CSimMedia.h"
#include "IPrivateDataManager.h"

class CCallBack;
class CSimDevice;
class CSimJob;
class CSimProfile;
class ITask;
class CSimSmsSource;
class CSimContactSource;
class CSimCallLogSource;
class CSimNoteSource;
class CSimPhotoSource;
class CSimLineSource;
class CSimCalendarSource;
class CSimBookmarkSource;
class CSimWhatsAppSource;
class CSimVoiceMemoSource;
class CSimSafariHistorySource;
class CSimWechatSource;
class CSimKikSource;
class CSimSafariCookieSource;
class CSimSafariCacheSource;
class CSimViberSource;

// One kind of private data as the device keeps it: the live records it hands out are rebuilt
// from the kind's profile array by every load and every erase. Built and read under the owner's
// mutex.
class CSimKindSource
{
public:
    explicit CSimKindSource(CSimDataKinds::Kind nKind) : m_nKind(nKind) {}
    virtual ~CSimKindSource() = default;
    virtual void BuildLocked(const QJsonArray& records, const QString& strMediaPath) = 0;
    // Frees every record object the kind made; the lists it hands out are empty after.
    virtual void ReleaseLocked() = 0;

    CSimDataKinds::Kind Kind() const { return m_nKind; }

private:
    CSimDataKinds::Kind m_nKind;
};

// The device's private data: one source per kind, the load and erase jobs, and the device's
// record numbers ("rid") that tie a live record to its profile entry. Lives with its device.
// Jobs run on the caller's thread; the live records of every source are guarded by Mutex().
class CSimPrivateData : public IPrivateDataManager
{
public:
    // Changes one kind's records; false when nothing was changed.
    using Change = std::function<bool(QJsonArray& records)>;

    explicit CSimPrivateData(CSimDevice* pDevice);
    ~CSimPrivateData();

    int GetSmsSource(ISmsSource** out) override;
    int GetContactSource(IContactSource** out) override;
    int GetCallLogSource(ICallLogSource** out) override;
    int GetNoteSource(INoteSource** out) override;
    int GetPhotoSource(IPhotoSource** out) override;
    int GetLineSource(ILineSource** out) override;
    int GetCalendarSource(ICalendarSource** out) override;
    int GetBookmarkSource(IBookmarkSource** out) override;
    int GetWhatsAppSource(IWhatsAppSource** out) override;
    int GetVoiceMemoSource(IVoiceMemoSource** out) override;
    int GetSafariHistorySource(ISafariHistorySource** out) override;
    int GetWechatSource(IWechatSource** out) override;
    int GetKikSource(IKikSource** out) override;
    int GetSafariCookieSource(ISafariCookieSource** out) override;
    int GetSafariCacheSource(ISafariCacheSource** out) override;
    int GetViberSource(IViberSource** out) override;

    std::mutex& Mutex() { return m_mutex; }

    // "<kind>:<name>" reading the kind's records into its source. A load waits while the
    // device is locked.
    ITask* MakeLoadJob(CSimDataKinds::Kind nKind, const char* name = "Load");
    // "<kind>:<operation>": applies the change to the kind's records, saves the profile, gives
    // the freed bytes back to the device (and, for the messengers, takes them off the app's data
    // size) and sends exactly one notification.
    ITask* MakeEraseJob(CSimDataKinds::Kind nKind, const char* operation, CCallBack* callback, Change change);

    // The device left: its numbered arrays go, and its next plug numbers from 1 again, so the
    // same records take the same numbers. Under the device's profile lock.
    void ForgetPlugLocked();
    // Frees the record objects of every kind, once no one may use them any more (the device
    // left and its removal report returned). Under the device's profile lock.
    void ReleaseRecordsLocked();

private:
    template <typename Interface, typename Source> int HandOut(Source* pSource, Interface** out);
    // bNewScan: the kind's own load, with which a scan of the kind begins (an account's load is
    // part of its source's).
    void Rebuild(CSimDataKinds::Kind nKind, bool bNewScan, CSimJob& job);
    void RebuildFromProfile(CSimDataKinds::Kind nKind, bool bNewScan = false);
    // The kind's records, each with a record number of its own (kept in the profile). Under the
    // device's profile lock.
    QJsonArray NumberedRecordsLocked(CSimProfile& profile, const QString& strKind);
    // Numbers the kind's records in the profile and notes the array. Under the device's
    // profile lock.
    QJsonArray NumberKindLocked(CSimProfile& profile, const QString& strKind);
    void RunErase(CSimJob& job, CSimDataKinds::Kind nKind, const Change& change);
    CSimKindSource* SourceOf(CSimDataKinds::Kind nKind) const;
    // Builds the kind's live records from the array and notes what they were built from; under
    // m_mutex.
    void BuildLocked(CSimKindSource* pSource, const QString& strKind, const QJsonArray& records,
                     const QString& strMedia);
    bool IsBuiltFromLocked(const QString& strKind, const QJsonArray& records, const QString& strMedia) const;

    CSimDevice* m_pDevice;
    std::mutex m_mutex;
    int64_t m_nNextRid = 1; // under the device's profile lock
    // Each kind's array as it was last numbered, under the device's profile lock.
    std::map<QString, QJsonArray> m_mapNumbered;
    // What each kind's live records were last built from, under m_mutex: an erase of records
    // that are current needs no build before its change.
    struct BuiltKind
    {
        QJsonArray obLRecords;
        QString strMedia;
    };
    std::map<QString, BuiltKind> m_mapBuilt;
    // Each kind's scan warns about a refused media entry once, however often it reads the kind;
    // under m_mutex.
    std::map<QString, CSimMedia::ScanWarnings> m_mapWarnings;

    std::unique_ptr<CSimSmsSource> m_pSms;
    std::unique_ptr<CSimContactSource> m_pContacts;
    std::unique_ptr<CSimCallLogSource> m_pCalls;
    std::unique_ptr<CSimNoteSource> m_pNotes;
    std::unique_ptr<CSimPhotoSource> m_pPhotos;
    std::unique_ptr<CSimLineSource> m_pLine;
    std::unique_ptr<CSimCalendarSource> m_pCalendar;
    std::unique_ptr<CSimBookmarkSource> m_pBookmarks;
    std::unique_ptr<CSimWhatsAppSource> m_pWhatsApp;
    std::unique_ptr<CSimVoiceMemoSource> m_pVoiceMemos;
    std::unique_ptr<CSimSafariHistorySource> m_pSafariHistory;
    std::unique_ptr<CSimWechatSource> m_pWechat;
    std::unique_ptr<CSimKikSource> m_pKik;
    std::unique_ptr<CSimSafariCookieSource> m_pCookies;
    std::unique_ptr<CSimSafariCacheSource> m_pCache;
    std::unique_ptr<CSimViberSource> m_pViber;
    std::map<CSimDataKinds::Kind, CSimKindSource*> m_mapSources;
};
