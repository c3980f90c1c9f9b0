/*
 * Owns one simulated source per kind of private data and runs the jobs that load and erase their
 * records. The device profile's JSON is the master copy: a load job numbers the records of one
 * kind and rebuilds its source from them, and an erase job rebuilds, applies the change it was
 * given, rebuilds again and stores the result with the space it freed. Both jobs touch the sources
 * inside a profile change and under m_mutex, so records and profile move together. The kind string
 * ties it all together, naming the source, the profile array and the component check.
 */
#include "CSimPrivateData.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QJsonObject>

#include "CCallBack.h"
#include "CSimBookmarkSource.h"
#include "CSimCalendarSource.h"
#include "CSimCallLogSource.h"
#include "CSimContactSource.h"
#include "CSimDevice.h"
#include "CSimJob.h"
#include "CSimKikSource.h"
#include "CSimLineSource.h"
#include "CSimNoteSource.h"
#include "CSimPhotoSource.h"
#include "CSimRecordJson.h"
#include "CSimSafariCacheSource.h"
#include "CSimSafariCookieSource.h"
#include "CSimSafariHistorySource.h"
#include "CSimSmsSource.h"
#include "CSimViberSource.h"
#include "CSimVoiceMemoSource.h"
#include "CSimWechatSource.h"
#include "CSimWhatsAppSource.h"
#include "CallBackType.h"

namespace
{
// Load jobs report to nobody; the job machinery still wants someone to ask.
class CSilentCallback : public CCallBack
{
public:
    // Answers "continue" to every report, so a load is never stopped through its callback.
    int OnStateChange(CallBackType, uint64_t, uint64_t, void*) override { return eStateContinue; }
};

// One static object serves every load job, because jobs keep a pointer to their callback and may
// run long after they were made.
CSilentCallback s_silentCallback;

// The app whose data a messenger kind lives in.
struct MessengerApp
{
    const char* kind;
    const char* app;
};

// Only these kinds shrink an app's data when erased; for any other kind, such as "line",
// TakeOffAppData changes nothing.
const MessengerApp kMessengerApps[] = {{"whatsapp", "WhatsApp"}, {"viber", "Viber"}, {"kik", "Kik"}};

void TakeOffAppData(CSimProfile& profile, const QString& kind, qint64 nBytes)
{
    for (const MessengerApp& messenger : kMessengerApps) {
        if (kind != messenger.kind)
            continue;
        // Data() is edited as a local copy, and so are the array and each app taken from it; each
        // level must be put back into its parent, ending with SetData, or the change is lost.
        QJsonObject data = profile.Data();
        QJsonArray apps = data.value("apps").toArray();
        for (int i = 0; i < apps.size(); ++i) {
            QJsonObject app = apps.at(i).toObject();
            if (app.value("name").toString().compare(messenger.app, Qt::CaseInsensitive) != 0)
                continue;
            // Stops at zero: an app with a dataSize of 500 that loses 800 bytes ends at 0, not at
            // -300.
            const double dLeft = std::max(0.0, app.value("dataSize").toDouble() - double(nBytes));
            app.insert("dataSize", dLeft);
            apps[i] = app;
        }
        data.insert("apps", apps);
        profile.SetData(data);
    }
}

// Free space never rises above the capacity: with 100 bytes in total, 95 free and 10 given back,
// the result is 100.
void GiveBackSpace(CSimProfile& profile, qint64 nBytes)
{
    const quint64 nFree = std::min<quint64>(profile.TotalBytes(), profile.FreeBytes() + quint64(nBytes));
    profile.SetValue("capacity", "freeBytes", static_cast<double>(nFree));
}
} // namespace

// Every source keeps a pointer back to this object, through which it makes its jobs.
CSimPrivateData::CSimPrivateData(CSimDevice* pDevice)
    : m_pDevice(pDevice), m_pSms(new CSimSmsSource(this)), m_pContacts(new CSimContactSource(this)),
      m_pCalls(new CSimCallLogSource(this)), m_pNotes(new CSimNoteSource(this)),
      m_pPhotos(new CSimPhotoSource(this)), m_pLine(new CSimLineSource(this)),
      m_pCalendar(new CSimCalendarSource(this)), m_pBookmarks(new CSimBookmarkSource(this)),
      m_pWhatsApp(new CSimWhatsAppSource(this)), m_pVoiceMemos(new CSimVoiceMemoSource(this)),
      m_pSafariHistory(new CSimSafariHistorySource(this)), m_pWechat(new CSimWechatSource(this)),
      m_pKik(new CSimKikSource(this)), m_pCookies(new CSimSafariCookieSource(this)),
      m_pCache(new CSimSafariCacheSource(this)), m_pViber(new CSimViberSource(this))
{
    // The keys are the array names in the profile, and the same strings are passed to HandOut and
    // by the sources to the job makers. A new kind needs the same spelling in all of these places.
    m_mapSources = {{"messages", m_pSms.get()},
                    {"contacts", m_pContacts.get()},
                    {"calls", m_pCalls.get()},
                    {"notes", m_pNotes.get()},
                    {"photos", m_pPhotos.get()},
                    {"line", m_pLine.get()},
                    {"calendar", m_pCalendar.get()},
                    {"bookmarks", m_pBookmarks.get()},
                    {"whatsapp", m_pWhatsApp.get()},
                    {"voiceMemos", m_pVoiceMemos.get()},
                    {"safariHistory", m_pSafariHistory.get()},
                    {"wechat", m_pWechat.get()},
                    {"kik", m_pKik.get()},
                    {"cookies", m_pCookies.get()},
                    {"safariCache", m_pCache.get()},
                    {"viber", m_pViber.get()}};
}

// Defined here, where all source types are complete, as the smart pointers need in order to delete
// them.
CSimPrivateData::~CSimPrivateData() = default;

// Returns -1 without writing to out when the device lacks the component, so a pointer the caller
// nulled beforehand stays null. T is named explicitly at each call so that the concrete source
// converts to its interface.
template <typename T> int CSimPrivateData::HandOut(const char* kind, T* pSource, T** out)
{
    if (!out || m_pDevice->IsComponentMissing(kind))
        return -1;
    *out = pSource;
    return 0;
}

int CSimPrivateData::GetSmsSource(ISmsSource** out)
{
    return HandOut<ISmsSource>("messages", m_pSms.get(), out);
}

int CSimPrivateData::GetContactSource(IContactSource** out)
{
    return HandOut<IContactSource>("contacts", m_pContacts.get(), out);
}

int CSimPrivateData::GetCallLogSource(ICallLogSource** out)
{
    return HandOut<ICallLogSource>("calls", m_pCalls.get(), out);
}

int CSimPrivateData::GetNoteSource(INoteSource** out)
{
    return HandOut<INoteSource>("notes", m_pNotes.get(), out);
}

int CSimPrivateData::GetPhotoSource(IPhotoSource** out)
{
    return HandOut<IPhotoSource>("photos", m_pPhotos.get(), out);
}

int CSimPrivateData::GetLineSource(ILineSource** out)
{
    return HandOut<ILineSource>("line", m_pLine.get(), out);
}

int CSimPrivateData::GetCalendarSource(ICalendarSource** out)
{
    return HandOut<ICalendarSource>("calendar", m_pCalendar.get(), out);
}

int CSimPrivateData::GetBookmarkSource(IBookmarkSource** out)
{
    return HandOut<IBookmarkSource>("bookmarks", m_pBookmarks.get(), out);
}

int CSimPrivateData::GetWhatsAppSource(IWhatsAppSource** out)
{
    return HandOut<IWhatsAppSource>("whatsapp", m_pWhatsApp.get(), out);
}

int CSimPrivateData::GetVoiceMemoSource(IVoiceMemoSource** out)
{
    return HandOut<IVoiceMemoSource>("voiceMemos", m_pVoiceMemos.get(), out);
}

int CSimPrivateData::GetSafariHistorySource(ISafariHistorySource** out)
{
    return HandOut<ISafariHistorySource>("safariHistory", m_pSafariHistory.get(), out);
}

int CSimPrivateData::GetWechatSource(IWechatSource** out)
{
    return HandOut<IWechatSource>("wechat", m_pWechat.get(), out);
}

int CSimPrivateData::GetKikSource(IKikSource** out)
{
    return HandOut<IKikSource>("kik", m_pKik.get(), out);
}

int CSimPrivateData::GetSafariCookieSource(ISafariCookieSource** out)
{
    return HandOut<ISafariCookieSource>("cookies", m_pCookies.get(), out);
}

int CSimPrivateData::GetSafariCacheSource(ISafariCacheSource** out)
{
    return HandOut<ISafariCacheSource>("safariCache", m_pCache.get(), out);
}

int CSimPrivateData::GetViberSource(IViberSource** out)
{
    return HandOut<IViberSource>("viber", m_pViber.get(), out);
}

// Returns null for a kind that has no source.
CSimKindSource* CSimPrivateData::SourceOf(const QString& kind) const
{
    const auto it = m_mapSources.find(kind);
    return it == m_mapSources.end() ? nullptr : it->second;
}

// The kind is copied into a string that the lambda captures by value, because the work happens
// later, in the job's Run(), when the caller's pointer may be gone.
ITask* CSimPrivateData::MakeLoadJob(const char* kind, const char* name)
{
    const std::string strKind = kind;
    return CSimJob::Create(m_pDevice, strKind + ":" + name, &s_silentCallback,
                           [this, strKind](CSimJob& job) { Rebuild(strKind.c_str(), true, job); });
}

// The change is captured by value too and is applied only when the job runs, to the records as
// they are then, not as they were when the job was made.
ITask* CSimPrivateData::MakeEraseJob(const char* kind, const char* operation, CCallBack* callback,
                                     Change change)
{
    const std::string strKind = kind;
    return CSimJob::Create(m_pDevice, strKind + ":" + operation, callback,
                           [this, strKind, change](CSimJob& job) { RunErase(job, strKind.c_str(), change); });
}

void CSimPrivateData::Rebuild(const char* kind, bool bWaitWhileLocked, CSimJob& job)
{
    job.StrikeAt(0);
    // Reading waits while the device is locked, as long as it stays plugged in.
    while (bWaitWhileLocked && m_pDevice->IsPresent() && m_pDevice->needInputPassword())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    job.Wait(m_pDevice->TimingMs("privateLoadMs", 300));
    const QString strKind = QString::fromLatin1(kind);
    const QString strMedia = m_pDevice->MediaPath();
    m_pDevice->ChangeProfileUnsaved([&](CSimProfile& profile) {
        QJsonObject data = profile.Data();
        // A kind that is absent or is not an array counts as an empty list.
        QJsonValue records = data.value(strKind).isArray() ? data.value(strKind) : QJsonValue(QJsonArray());
        // The counter only moves up: with a highest id of 7 and a counter of 5 it becomes 8, while
        // a counter of 12 stays at 12. An id freed by an erase is therefore not given to a later
        // record.
        m_nNextRid = std::max(m_nNextRid, CSimRecordJson::HighestRid(records) + 1);
        CSimRecordJson::AssignRids(records, m_nNextRid);
        // The numbered records go back into the profile so that a later erase finds the same ids
        // the source was built with.
        data.insert(strKind, records);
        profile.SetData(data);
        // Taken inside the profile change, as in RunErase; keep that nesting the same in both,
        // since opposite orders could deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (CSimKindSource* pSource = SourceOf(strKind))
            pSource->BuildLocked(records.toArray(), strMedia);
    });
}

void CSimPrivateData::RunErase(CSimJob& job, const char* kind, const Change& change)
{
    // A stop during the wait ends the job before the profile is touched, so no record is lost.
    if (!job.Wait(m_pDevice->TimingMs("privateEraseMs", 600))) {
        job.Notify(eNotifyTaskStopped);
        return;
    }
    // The fault is asked for before any change is made, so a failed erase leaves the records
    // whole.
    const CSimFault fault = job.StrikeAt(100);
    if (fault.nAction == CSimFault::eFail || !m_pDevice->IsPresent()) {
        // A fault's own code is reported when it has one: a failure with code 5 reports 5, while a
        // failure with code 0, or an unplugged device, reports eNotifyTaskStopped.
        job.Notify(fault.nAction == CSimFault::eFail && fault.nCode != 0 ? fault.nCode : eNotifyTaskStopped);
        return;
    }
    const QString strKind = QString::fromLatin1(kind);
    const QString strMedia = m_pDevice->MediaPath();
    m_pDevice->ModifyProfile([&](CSimProfile& profile) {
        QJsonObject data = profile.Data();
        QJsonValue records = data.value(strKind).isArray() ? data.value(strKind) : QJsonValue(QJsonArray());
        m_nNextRid = std::max(m_nNextRid, CSimRecordJson::HighestRid(records) + 1);
        CSimRecordJson::AssignRids(records, m_nNextRid);
        QJsonArray array = records.toArray();
        std::lock_guard<std::mutex> lock(m_mutex);
        CSimKindSource* pSource = SourceOf(strKind);
        // The ids are checked against the records as the device holds them now.
        pSource->BuildLocked(array, strMedia);
        // Measured after numbering, which does not distort it, as Bytes does not count ids.
        const qint64 nBefore = CSimRecordJson::Bytes(array);
        // The change edits the array in place and returns whether it altered the records.
        if (change(array)) {
            const qint64 nFreed = std::max<qint64>(0, nBefore - CSimRecordJson::Bytes(array));
            // The second build makes the source's lists match what is left after the erase.
            pSource->BuildLocked(array, strMedia);
            data.insert(strKind, array);
            profile.SetData(data);
            // Both helpers edit the profile itself, so they must follow SetData; storing the local
            // copy after them would overwrite the smaller app size.
            GiveBackSpace(profile, nFreed);
            TakeOffAppData(profile, strKind, nFreed);
        } else {
            // Even when nothing was erased the array is stored, to keep the ids just assigned.
            data.insert(strKind, array);
            profile.SetData(data);
        }
    });
    // A device may be told to report an erase more than once before its end.
    const int nReports = std::max(1, m_pDevice->StateNumber("eraseReports", 1));
    // With eraseReports at 4 this sends 25, 50 and 75, and the success below supplies 100. With 1
    // the loop sends nothing.
    for (int i = 1; i < nReports; ++i)
        job.Notify(eNotifyTaskProgress, i * 100 / nReports, 100);
    job.Notify(eNotifyTaskSuccess, 100, 100);
}
