/*
 * Runs the loads and erases of all private data kinds against the device's profile. A load numbers
 * the kind's records in the profile and rebuilds the live ones from them; an erase changes a copy
 * of the array, puts it back, corrects the space figures and rebuilds while the profile is saved.
 * Two locks are involved, the device's profile lock and m_mutex; where both are needed the profile
 * lock is taken first, and new code must keep that order. The numbered and built arrays are
 * remembered so that unchanged records are not processed again.
 */
#include "CSimPrivateData.h"

#include <algorithm>
#include <cstring>
#include <future>

#include <QJsonObject>

#include "CCallBack.h"
#include "CSimBookmarkSource.h"
#include "CSimCalendarSource.h"
#include "CSimCallLogSource.h"
#include "CSimContactSource.h"
#include "CSimDevice.h"
#include "CSimJob.h"
#include "CSimKikSource.h"
#include "CSimMedia.h"
#include "CSimLineSource.h"
#include "CSimNoteSource.h"
#include "CSimPhotoSource.h"
#include "CSimNumbers.h"
#include "CSimRecordJson.h"
#include "CSimRuntime.h"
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
    // The answer is constant, so a load is never stopped through its callback, and the object has
    // no state for jobs to disturb.
    int OnStateChange(CallBackType, uint64_t, uint64_t, void*) override { return eStateContinue; }
};

CSilentCallback s_silentCallback;

// A messenger's erase takes the bytes off the data size of the app its records live in.
void TakeOffAppData(CSimProfile& profile, CSimDataKinds::Kind nKind, qint64 nBytes)
{
    const char* app = CSimDataKinds::App(nKind);
    if (!app)
        return;
    const QString strApps = CSimDataKinds::Key(CSimDataKinds::eApps);
    QJsonObject data = profile.Data();
    QJsonArray apps = data.value(strApps).toArray();
    for (int i = 0; i < apps.size(); ++i) {
        QJsonObject entry = apps.at(i).toObject();
        if (entry.value("name").toString().compare(app, Qt::CaseInsensitive) != 0)
            continue;
        // The size stops at zero: 500 stored and 800 freed leaves 0, not -300. A missing dataSize
        // counts as 0.
        const double dLeft = std::max(0.0, entry.value("dataSize").toDouble() - double(nBytes));
        entry.insert("dataSize", dLeft);
        apps[i] = entry;
    }
    data.insert(strApps, apps);
    profile.SetData(data);
}

bool IsSameArray(const QJsonValue& stored, const QJsonArray& array)
{
    // The type is checked first because toArray() gives an empty array for a missing or wrong
    // value, which would then equal an empty numbered array.
    return stored.isArray() && stored.toArray() == array;
}

void GiveBackSpace(CSimProfile& profile, qint64 nBytes)
{
    // Free space never exceeds the total: with 1000 in total, 900 free and 300 given back, the
    // result is 1000. The saturated sum keeps a huge value from wrapping to a small one before the
    // cap.
    const quint64 nFree = std::min<quint64>(profile.TotalBytes(),
                                            CSimNumbers::AddSaturated(profile.FreeBytes(), quint64(nBytes)));
    profile.SetValue("capacity", "freeBytes", static_cast<double>(nFree));
}
} // namespace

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
    // The map only points at the sources; the unique_ptr members own them. A source left out of
    // this list would be handed out but never built or released, since both go through the map.
    CSimKindSource* sources[] = {
        m_pSms.get(),      m_pContacts.get(),   m_pCalls.get(),         m_pNotes.get(),
        m_pPhotos.get(),   m_pLine.get(),       m_pCalendar.get(),      m_pBookmarks.get(),
        m_pWhatsApp.get(), m_pVoiceMemos.get(), m_pSafariHistory.get(), m_pWechat.get(),
        m_pKik.get(),      m_pCookies.get(),    m_pCache.get(),         m_pViber.get()};
    for (CSimKindSource* pSource : sources)
        m_mapSources[pSource->Kind()] = pSource;
}

CSimPrivateData::~CSimPrivateData() = default;

// Gives -1 and leaves *out untouched when the pointer is null or the device is set to lack this
// kind. The caller gets a borrowed pointer: the source stays owned by this object.
template <typename Interface, typename Source> int CSimPrivateData::HandOut(Source* pSource, Interface** out)
{
    if (!out || m_pDevice->IsComponentMissing(CSimDataKinds::Name(pSource->Kind())))
        return -1;
    *out = pSource;
    return 0;
}

int CSimPrivateData::GetSmsSource(ISmsSource** out)
{
    return HandOut(m_pSms.get(), out);
}

int CSimPrivateData::GetContactSource(IContactSource** out)
{
    return HandOut(m_pContacts.get(), out);
}

int CSimPrivateData::GetCallLogSource(ICallLogSource** out)
{
    return HandOut(m_pCalls.get(), out);
}

int CSimPrivateData::GetNoteSource(INoteSource** out)
{
    return HandOut(m_pNotes.get(), out);
}

int CSimPrivateData::GetPhotoSource(IPhotoSource** out)
{
    return HandOut(m_pPhotos.get(), out);
}

int CSimPrivateData::GetLineSource(ILineSource** out)
{
    return HandOut(m_pLine.get(), out);
}

int CSimPrivateData::GetCalendarSource(ICalendarSource** out)
{
    return HandOut(m_pCalendar.get(), out);
}

int CSimPrivateData::GetBookmarkSource(IBookmarkSource** out)
{
    return HandOut(m_pBookmarks.get(), out);
}

int CSimPrivateData::GetWhatsAppSource(IWhatsAppSource** out)
{
    return HandOut(m_pWhatsApp.get(), out);
}

int CSimPrivateData::GetVoiceMemoSource(IVoiceMemoSource** out)
{
    return HandOut(m_pVoiceMemos.get(), out);
}

int CSimPrivateData::GetSafariHistorySource(ISafariHistorySource** out)
{
    return HandOut(m_pSafariHistory.get(), out);
}

int CSimPrivateData::GetWechatSource(IWechatSource** out)
{
    return HandOut(m_pWechat.get(), out);
}

int CSimPrivateData::GetKikSource(IKikSource** out)
{
    return HandOut(m_pKik.get(), out);
}

int CSimPrivateData::GetSafariCookieSource(ISafariCookieSource** out)
{
    return HandOut(m_pCookies.get(), out);
}

int CSimPrivateData::GetSafariCacheSource(ISafariCacheSource** out)
{
    return HandOut(m_pCache.get(), out);
}

int CSimPrivateData::GetViberSource(IViberSource** out)
{
    return HandOut(m_pViber.get(), out);
}

CSimKindSource* CSimPrivateData::SourceOf(CSimDataKinds::Kind nKind) const
{
    const auto it = m_mapSources.find(nKind);
    return it == m_mapSources.end() ? nullptr : it->second;
}

ITask* CSimPrivateData::MakeLoadJob(CSimDataKinds::Kind nKind, const char* name)
{
    // Compares the text, not the address. A job with another name rebuilds the same kind but does
    // not begin a new scan, so the warnings already given still count.
    const bool bNewScan = std::strcmp(name, "Load") == 0;
    return CSimJob::Create(m_pDevice, std::string(CSimDataKinds::Name(nKind)) + ":" + name, &s_silentCallback,
                           [this, nKind, bNewScan](CSimJob& job) { Rebuild(nKind, bNewScan, job); });
}

ITask* CSimPrivateData::MakeEraseJob(CSimDataKinds::Kind nKind, const char* operation, CCallBack* callback,
                                     Change change)
{
    // The change is copied into the job because it runs after this call has returned. The job
    // holds a bare this, so this object must outlive it.
    return CSimJob::Create(m_pDevice, std::string(CSimDataKinds::Name(nKind)) + ":" + operation, callback,
                           [this, nKind, change](CSimJob& job) { RunErase(job, nKind, change); });
}

QJsonArray CSimPrivateData::NumberedRecordsLocked(CSimProfile& profile, const QString& strKind)
{
    // The array numbered last time, unchanged since (it shares its data): nothing to look at.
    const auto numbered = m_mapNumbered.find(strKind);
    // Both sides must match: an array edited in the profile since the last numbering differs from
    // the remembered one and is numbered again.
    if (numbered != m_mapNumbered.end() && IsSameArray(profile.Data().value(strKind), numbered->second))
        return numbered->second;
    return NumberKindLocked(profile, strKind);
}

QJsonArray CSimPrivateData::NumberKindLocked(CSimProfile& profile, const QString& strKind)
{
    // Taken out of the profile while it is numbered, so that a profile that alone holds its
    // records has them numbered in place.
    QJsonObject data = profile.TakeData();
    QJsonValue records = data.take(strKind);
    // A kind that is missing or is not an array becomes an empty array, and is stored as such
    // below.
    if (!records.isArray())
        records = QJsonArray();
    // One counter serves all kinds, so its value carries over from one kind's numbering to the
    // next.
    CSimRecordJson::NumberRecords(records, m_nNextRid);
    data.insert(strKind, records);
    profile.SetData(data);
    m_mapNumbered[strKind] = records.toArray();
    return records.toArray();
}

void CSimPrivateData::ForgetPlugLocked()
{
    // The numbering state needs only the profile lock the caller holds; m_mapBuilt needs m_mutex
    // as well. The live objects themselves stay until ReleaseRecordsLocked.
    m_mapNumbered.clear();
    m_nNextRid = 1;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapBuilt.clear();
}

void CSimPrivateData::ReleaseRecordsLocked()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_mapSources)
        entry.second->ReleaseLocked();
    // Without this an unchanged array would still pass for built, and an erase would skip its
    // build and look for ids among released records.
    m_mapBuilt.clear();
}

void CSimPrivateData::BuildLocked(CSimKindSource* pSource, const QString& strKind, const QJsonArray& records,
                                  const QString& strMedia)
{
    // Both scopes are named locals so that they last through the source's build and end with this
    // method.
    const CSimMedia::FolderScope media(strMedia);
    const CSimMedia::WarningScope warnings(m_mapWarnings[strKind]);
    pSource->BuildLocked(records, strMedia);
    m_mapBuilt[strKind] = {records, strMedia};
}

bool CSimPrivateData::IsBuiltFromLocked(const QString& strKind, const QJsonArray& records,
                                        const QString& strMedia) const
{
    const auto built = m_mapBuilt.find(strKind);
    // The folder counts too: the same records under another media folder lead to other local file
    // paths.
    return built != m_mapBuilt.end() && built->second.strMedia == strMedia &&
           built->second.obLRecords == records;
}

void CSimPrivateData::Rebuild(CSimDataKinds::Kind nKind, bool bNewScan, CSimJob& job)
{
    job.StrikeAt(0);
    // Reading waits while the device is locked, as long as it stays plugged in and the library
    // is not shutting down.
    if (!CSimRuntime::WaitUntil(
            [this] { return !m_pDevice->IsPresent() || !m_pDevice->needInputPassword(); }))
        return;
    // A wait cut short for a reason other than shutdown still leads to the rebuild, unlike in
    // RunErase, where it ends the job.
    if (!job.Wait(m_pDevice->TimingMs("privateLoadMs", 300)) && CSimRuntime::IsShuttingDown())
        return;
    RebuildFromProfile(nKind, bNewScan);
}

void CSimPrivateData::RebuildFromProfile(CSimDataKinds::Kind nKind, bool bNewScan)
{
    const QString strMedia = m_pDevice->MediaPath();
    // The profile is changed even by a load, since the numbering writes record numbers into it.
    m_pDevice->ChangeProfileUnsaved([&](CSimProfile& profile) {
        const QString strKind = CSimDataKinds::Key(nKind);
        // A device that left holds no records: it reads none, and its profile is left as it is.
        const QJsonArray records = m_pDevice->GetPresence() == CSimDevice::eAbsent
                                       ? QJsonArray()
                                       : NumberedRecordsLocked(profile, strKind);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (bNewScan)
            m_mapWarnings[strKind].BeginScanOf(nKind);
        if (CSimKindSource* pSource = SourceOf(nKind))
            BuildLocked(pSource, strKind, records, strMedia);
    });
}

void CSimPrivateData::RunErase(CSimJob& job, CSimDataKinds::Kind nKind, const Change& change)
{
    // Up to the ModifyProfile call nothing has been changed, so the early exits need no undoing.
    if (!job.Wait(m_pDevice->TimingMs("privateEraseMs", 600))) {
        job.Notify(eNotifyTaskStopped);
        return;
    }
    const CSimFault fault = job.StrikeAt(100);
    if (fault.nAction == CSimFault::eFail || !m_pDevice->IsPresent()) {
        // A failing fault reports its own code; a failing fault with code 0, or a device that is
        // gone, reports eNotifyTaskStopped.
        job.Notify(fault.nAction == CSimFault::eFail && fault.nCode != 0 ? fault.nCode : eNotifyTaskStopped);
        return;
    }
    // The application may have been stopped meanwhile: it is asked before anything changes.
    if (job.Notify(eNotifyTaskProgress, 0, 100) == eStateStop)
        return;
    const QString strKind = CSimDataKinds::Key(nKind);
    const QString strMedia = m_pDevice->MediaPath();
    // Declared outside the lambda because the destructor of a future from std::async waits for its
    // task. A local one would hold the lambda until the rebuild was done, and the save could not
    // run beside it.
    std::future<void> rebuilt;
    const bool bSaved = m_pDevice->ModifyProfile([&](CSimProfile& profile) {
        QJsonArray array = NumberedRecordsLocked(profile, strKind);
        // A cheap copy, as Qt shares the data until one side is changed. It keeps the old records
        // for measuring the freed bytes.
        const QJsonArray before = array;
        CSimKindSource* pSource = SourceOf(nKind);
        {
            // Held from the check through the change, since the change translates live pointers to
            // record numbers and no other build may come between. The block ends before the
            // measuring, which needs no live records.
            std::lock_guard<std::mutex> lock(m_mutex);
            // The ids are checked against the records as the device holds them now; live records
            // built from this very array are that already.
            if (!IsBuiltFromLocked(strKind, array, strMedia))
                BuildLocked(pSource, strKind, array, strMedia);
            // With nothing changed the profile and space figures stay as they are and rebuilt
            // holds no task. The job still reports success, unless ModifyProfile returns false.
            if (!change(array))
                return;
        }
        // Only the records the change touched are measured: the others share their data.
        const qint64 nFreed = CSimRecordJson::FreedBytes(before, array);
        QJsonObject data = profile.TakeData();
        data.insert(strKind, array);
        profile.SetData(data);
        // Removing records keeps the numbers of the others apart.
        m_mapNumbered[strKind] = array;
        GiveBackSpace(profile, nFreed);
        TakeOffAppData(profile, nKind, nFreed);
        // The live records follow the change while the profile is written: the job ends once
        // both are done.
        rebuilt = std::async(std::launch::async, [this, pSource, strKind, array, strMedia] {
            // This runs on another thread after the lambda's locals are gone, so the array and
            // strings are captured by value. The wait below keeps this object in use until the
            // task ends.
            std::lock_guard<std::mutex> lock(m_mutex);
            BuildLocked(pSource, strKind, array, strMedia);
        });
    });
    // The future is empty when the change did nothing, and waiting on an empty one is undefined.
    // The wait also comes before the failure branch, so that its rebuild is the last one and the
    // old records win.
    if (rebuilt.valid())
        rebuilt.wait();
    if (!bSaved) {
        // The device kept its records as they were; the live records follow them again.
        RebuildFromProfile(nKind);
        job.Notify(eNotifyTaskStopped);
        return;
    }
    // A device may be told to report an erase more than once before its end.
    const int nReports = std::max(1, m_pDevice->StateNumber("eraseReports", 1));
    // With 4 reports this sends 25, 50 and 75 before the final success; with 1 it sends none. The
    // answers are ignored, as the records are already gone.
    for (int i = 1; i < nReports; ++i)
        job.Notify(eNotifyTaskProgress, i * 100 / nReports, 100);
    job.Notify(eNotifyTaskSuccess, 100, 100);
}
