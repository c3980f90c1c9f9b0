// Feeds the screens' side of device data with arbitrary profiles: plugs each into the simulated
// device library from a file, lets the engine's loaders read every kind into the result store in
// both erase modes, runs the one-key scans, the app list and the app-size load, and sums the
// sizes as the one-key pages do. The engine's worker runs the jobs as in the program; this thread
// stands in for the GUI thread. Each profile and its media live in a folder of the scratch folder
// emptied after the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>

#include "CSimDeviceControl.h"
#include "brdriver.h"

#include "CommonTools.h"
#include "Controller.h"
#include "CtrlDevManager.h"
#include "CtrlOneKeyScanCallback.h"
#include "GlobalData.h"
#include "TaskCallback.h"

#include "CFuzzDeviceOwner.h"
#include "CFuzzLeakScope.h"
#include "CFuzzQt.h"
#include "CFuzzScratch.h"

namespace
{

const char* const kDeviceFolder = "device";
// Far beyond what the jobs of one small profile take at time scale 0; reached only by a hang.
constexpr int kWaitMs = 15000;
const int kEveryOneKeyKind = eOneKeyJunkFiles | eOneKeyTempFiles | eOneKeyPhotos | eOneKeyLargeFiles |
                             eOneKeyApps | eOneKeyPhotoList | eOneKeyPhotoCompression;

CController* Engine()
{
    return CController::GetInstance();
}

bool IsListed(IBaseDevice* pHandle)
{
    return Engine()->GetDevManager()->GetDeviceFromList(0).pIBaseDevice == pHandle;
}

// Runs this thread's events until the condition holds; false after kWaitMs.
template <typename Condition> bool WaitFor(Condition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Every load but the bookmarks', which WaitForTheWorker posts.
void PostEveryLoad(ERASE_TYPE type)
{
    CController* engine = Engine();
    engine->PostLoadSMSDataTask();
    engine->PostLoadCallendarDataTask();
    engine->PostLoadPhotoAndVideoDataTask();
    engine->PostLoadNoteDataTask();
    engine->PostLoadCallLogDataTask();
    engine->PostLoadWhatsAppDataTask(type);
    engine->PostLoadSafariHistoryDataTask();
    engine->PostLoadSafariCookieDataTask();
    engine->PostLoadSafariCacheDataTask();
    engine->PostLoadViberDataTask(type);
    engine->PostLoadLineDataTask(type);
    engine->PostLoadKikDataTask(type);
    engine->PostLoadWeChatDataTask(type);
    engine->PostLoadVoiceMemosDataTask();
    engine->PostLoadAddressBookTask();
}

// The totals the one-key pages show, read while no job writes the lists.
void SumOneKeySizes()
{
    CGlobalData* store = CGlobalData::GetInstance();
    QMutexLocker locker(&store->m_mtxOneKey);
    STOneKeyScanResult& lists = store->m_obLScanResult;
    quint64 nBytes = CommonTools::getTotalSize(lists.obLPhotoList) + CommonTools::getTotalSize(lists.obLApps);
    for (QList<ScanResultInfo>* list :
         {&lists.obLUserStorageFiles, &lists.obLPhotoCaches, &lists.obLDownloadTempFiles, &lists.obLCrashLogs,
          &lists.obLiTunesCaches, &lists.obLPhotoCompression, &lists.obLTempFiles, &lists.obLLargeFiles})
        nBytes += CommonTools::getTotalSize(*list);
    CommonTools::GetSizeText(nBytes, 2);
}

// Counts the bookmark loads that reported and those posted.
struct BookmarkLoads
{
    int nReported = 0;
    int nPosted = 0;
};

// Everything posted before runs first on the one worker: a bookmark load, which always reports
// while a device is listed, marks the end. False when the device left meanwhile.
bool WaitForTheWorker(IBaseDevice* pHandle, BookmarkLoads& loads)
{
    Engine()->PostLoadBookMarkDataTask();
    ++loads.nPosted;
    return WaitFor([&] { return loads.nReported >= loads.nPosted || !IsListed(pHandle); }) &&
           IsListed(pHandle);
}

void ReadThroughTheEngine(IBaseDevice* pHandle)
{
    IPhoneWipecore* pDevice = nullptr;
    if (GetiOSWipecoreDevice(&pDevice, pHandle) != 0 || !pDevice)
        return;
    const CFuzzDeviceOwner owner(pHandle, pDevice);
    QObject receiver;
    BookmarkLoads loads;
    QObject::connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalLoadBookMarkData, &receiver,
        [&loads] { ++loads.nReported; }, Qt::QueuedConnection);
    for (const ERASE_TYPE type : {eEraseExistingRecords, eEraseDeletedRecords}) {
        PostEveryLoad(type);
        if (!WaitForTheWorker(pHandle, loads))
            return;
    }
    Engine()->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(kEveryOneKeyKind), nullptr);
    Engine()->PostLoadAppSizeTask({"WhatsApp", "WeChat", "Kik", "Viber", "Line", "Skype"});
    if (WaitForTheWorker(pHandle, loads))
        SumOneKeySizes();
}

} // namespace

// The frame library carries its own copy of the platform module, which the engine links too; the
// two copies of its globals are alike, so only this target's ODR check is passed over.
extern "C" const char* __asan_default_options()
{
    return "detect_odr_violation=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    CFuzzQt::SilenceMessages();
    CFuzzScratch::UseAsHome();
    CFuzzQt::StartApplication(*argc, *argv);
    CSimDeviceControl::SetFolderWatching(false);
    CSimDeviceControl::SetTimeScale(0);
    CCtrlOneKeyScanCallback::SetTimeScale(0);
    // As the main window starts it: hot-plug reports fill the device list.
    CController* engine = Engine();
    static QObject s_view;
    engine->SetViewConnectCallback(CTaskCallback::OnConnect, &s_view);
    engine->SetViewDisconnectCallback(CTaskCallback::OnDisconnect, &s_view);
    engine->StartControllerListen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A profile as small as these is parsed on this thread.
    const CFuzzLeakScope leakScope(data, size);
    const std::string path = CFuzzScratch::PathOf(std::string(kDeviceFolder) + "/fuzzed.json");
    if (CFuzzScratch::WriteFile(path, data, size)) {
        if (IBaseDevice* pHandle = CSimDeviceControl::PlugFile(path)) {
            if (WaitFor([pHandle] { return IsListed(pHandle); }))
                ReadThroughTheEngine(pHandle);
            CSimDeviceControl::Unplug(pHandle);
            CSimDeviceControl::WaitForHotPlugIdle(kWaitMs);
            WaitFor([pHandle] { return !IsListed(pHandle); });
        }
    }
    CSimDeviceControl::ClearJobLog();
    CFuzzScratch::Remove(kDeviceFolder);
    return 0;
}
