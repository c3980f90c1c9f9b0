/*
 * Drives the one-key clean module: a stack of pages for the home view, the scans, their results,
 * the running clears and their ends. StartScan() posts a scan and SlotScanCallBack() counts its
 * responses; the last one picks the result page and refills the lists from the shared store. A
 * clear is opened with BeginClear(), and SlotClearCallBack() then sorts its reports into items,
 * ends and stops. The amount in m_nClearSize grows with the items and is zeroed by EndClear(), so
 * it has to be used or copied before that call. App removal differs: the app list page itself
 * knows whether a run is going on.
 */
#include "BROneKeyClearModel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QEventLoop>
#include <QMutexLocker>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include "CScanFileInfo.h"
#include "CallBackType.h"

#include "CSizeSum.h"
#include "CommonTools.h"
#include "GlobalData.h"

#include "Controller.h"
#include "OneKeyComponents.h"
#include "CtrlDevManager.h"
#include "TaskCallback.h"

#include "AppManagerView.h"
#include "BRMessageBox.h"
#include "BRStyleScanProcessView.h"
#include "CScanReportQueue.h"
#include "CacheCleanProcessView.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "JunkCleanScanResultView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "MainView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeyClearPageIndex.h"
#include "ScreenTimeScale.h"
#include "TaskExecuteView.h"

BROneKeyClearModel* BROneKeyClearModel::m_pOneKeyClearModel = nullptr;

namespace
{

// The pages isShowResult() looks for. A new page that lists findings has to be added here too, or
// the main window is told that no result is showing.
const int kResultPages[] = {ePageQuickScanResult,   ePageJunkScanResult, ePagePhotoScanResult,
                            ePagePhotoExportBrowse, ePageLargeFileList,  ePageAppList};

// The temporary files' space shows on the device only a while after the clean has ended.
constexpr int kCacheSettleMs = 60000;
// SlotScanCallBack() tells the kinds of scan apart by these totals, so each has to equal the
// number of tasks the controller posts for that scan. The totals must also differ from each other
// and from 1, the total under which large files and apps are told apart by their flag.
constexpr int kQuickScanResponses = 10;
constexpr int kJunkScanResponses = 5;
constexpr int kPhotoScanResponses = 2;
constexpr int kQuickScanFlags =
    eOneKeyJunkFiles | eOneKeyTempFiles | eOneKeyPhotos | eOneKeyLargeFiles | eOneKeyApps;
constexpr int kMiBShift = 20;
const char kDateFormat[] = "MM-dd-yyyy hh:mm:ss";

// The record a clear report hands over, owned here and deleted whatever the report leads to.
// Which type it is follows from the report, as the engine's clear callback builds it.
class ClearReportRecord
{
public:
    // A void pointer carries no type, so flags and status alone decide the cast, and a wrong
    // branch would delete the record as another type. The apps bit is tested as a mask, photo
    // compression by its exact flag and only for a progress report; what remains is taken as a
    // file record. A null pointer leaves all three members empty.
    ClearReportRecord(int nScanFlags, int nNtStatus, void* pData)
    {
        if (!pData) {
            return;
        }
        if (nScanFlags & eOneKeyApps) {
            m_pApp.reset(static_cast<AppResultInfo*>(pData));
        } else if (nScanFlags == eOneKeyPhotoCompression && nNtStatus == eNotifyTaskProgress) {
            m_pPhoto.reset(static_cast<ScanResultInfo*>(pData));
        } else {
            m_pFile.reset(static_cast<CScanFileInfo*>(pData));
        }
    }

    // Each getter answers 0 when the report brought no record or one of another type, so a caller
    // can ask for a size without knowing which was built.
    quint64 AppSize() const { return m_pApp ? m_pApp->nTotalSize : 0; }
    quint64 PhotoSize() const { return m_pPhoto ? m_pPhoto->nSize : 0; }
    quint64 FileSize() const { return m_pFile ? m_pFile->nSize : 0; }

private:
    std::unique_ptr<AppResultInfo> m_pApp;
    std::unique_ptr<ScanResultInfo> m_pPhoto;
    std::unique_ptr<CScanFileInfo> m_pFile;
};

// Clears whose item reports add the item's size to the running amount.
bool IsSizedClear(int nScanFlags)
{
    // Combined flags are compared whole, so the export and the backup-delete of one list are
    // separate cases. Exported photos are summed although they free nothing: the sum is shown on
    // the export's result page and never reaches the device's total. The large-file export is left
    // out because OnItemReport() also moves a progress bar for it.
    return COneKeyComponents::IsJunkKind(nScanFlags) ||
           nScanFlags == (eOneKeyPhotoList | eOneKeyExportOnly) ||
           nScanFlags == (eOneKeyLargeFiles | eOneKeyBackupDelete) ||
           nScanFlags == (eOneKeyPhotoList | eOneKeyBackupDelete);
}

// The device's record, appended under its group with "0" in every value when there is none yet.
tagLCInfo& RecordOf(std::vector<tagLCInfo>& records, const QString& strDeviceKey)
{
    auto found = CommonTools::FindDeviceRecord(records, strDeviceKey);
    if (found != records.end()) {
        return *found;
    }
    // The reference returned points into the vector. Another append may move the elements, so
    // callers fill in the record and write the vector back before they add anything.
    records.emplace_back(CommonTools::IniGroupName(strDeviceKey));
    return records.back();
}

} // namespace

BROneKeyClearModel::BROneKeyClearModel(QWidget* parent) : BRModel(parent)
{
    m_pOneKeyClearModel = this;
    // The pages come before the two connections below, because the slots use the page pointers
    // without testing them for null.
    InitModel();
    CTaskCallback* pResults = CTaskCallback::GetInstance();
    connect(pResults, &CTaskCallback::signalOneKeyScanRespond, this, &BROneKeyClearModel::SlotScanCallBack);
    connect(pResults, &CTaskCallback::signalOneKeyClearRespond, this, &BROneKeyClearModel::SlotClearCallBack);
}

BROneKeyClearModel::~BROneKeyClearModel()
{
    // The scan reports reach the queue on the library's thread; no new one may start once the
    // queue (a member) is about to go.
    disconnect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanProcess, this, nullptr);
    // A model built later has already put itself into the static pointer; clearing it without this
    // test would lose that newer one.
    if (m_pOneKeyClearModel == this) {
        m_pOneKeyClearModel = nullptr;
    }
}

BROneKeyClearModel* BROneKeyClearModel::GetInstance()
{
    // Null until a model has been constructed and again after it is destroyed, so callers have to
    // test the result.
    return m_pOneKeyClearModel;
}

// ---- building ------------------------------------------------------------------------------

void BROneKeyClearModel::InitModel()
{
    m_pHomeView = new OneKeyCleanView(this);
    connect(m_pHomeView, &OneKeyCleanView::ShowNextView, this, &BROneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pHomeView, &OneKeyCleanView::onScanJunk, this, &BROneKeyClearModel::SlotOneKeyScanJunk);
    connect(m_pHomeView, &OneKeyCleanView::onScanCache, this, &BROneKeyClearModel::slotClearCache);
    connect(m_pHomeView, &OneKeyCleanView::onScanImage, this, &BROneKeyClearModel::SlotOneKeyScanImage);
    connect(m_pHomeView, &OneKeyCleanView::onScanLargeFile, this,
            &BROneKeyClearModel::SlotOneKeyScanLargeFile);
    connect(m_pHomeView, &OneKeyCleanView::onScanApps, this, &BROneKeyClearModel::SlotOneKeyScanApp);
    AddWidget(ePageOneKeyHome, m_pHomeView);
    SwitchPage(ePageOneKeyHome);

    // No scan page exists yet at this point. That is fine because the delivery functions walk
    // m_obLScanPages when a batch arrives, not when they are created, so pages added by the Init
    // calls below are reached as well.
    ListenToScanReports();
    InitQuickScan();
    InitJunkCleanScan();
    InitCacheClean();
    InitImageCompression();
    InitLargeFileClean();
    InitAppUninstall();
}

BRStyleScanProcessView* BROneKeyClearModel::AddScanPage(int nIndex, const char* pGif)
{
    // One number serves as the position in the stack and as the page's own identity. StartScan()
    // finds the page again by asking the stack for that position, so the two must not drift apart.
    auto* pPage = new BRStyleScanProcessView(CommonTools::GetGSkinImagePath() + pGif, this,
                                             static_cast<OneKeyClearPageIndex>(nIndex));
    AddWidget(nIndex, pPage);
    connect(pPage, &BRStyleScanProcessView::ShowNextView, this, &BROneKeyClearModel::SwitchPage);
    m_obLScanPages.append(pPage);
    return pPage;
}

// A scan sends a report per file: they reach the GUI thread a batch per queued call, and all
// five pages hear each, the found items of a batch as one.
void BROneKeyClearModel::ListenToScanReports()
{
    m_pScanReports = std::make_unique<CScanReportQueue>(
        this, &BRStyleScanProcessView::IsFoundItem,
        [this](const CScanReportQueue::Report& report) {
            for (BRStyleScanProcessView* pScanPage : qAsConst(m_obLScanPages)) {
                pScanPage->slotOneKeyScanProcess(report.text, report.nValue, report.pContext);
            }
        },
        [this](const QString& strLast, quint64 nSizes) {
            for (BRStyleScanProcessView* pScanPage : qAsConst(m_obLScanPages)) {
                pScanPage->AddFoundItems(strLast, nSizes);
            }
        });
    CScanReportQueue* pQueue = m_pScanReports.get();
    // A direct connection makes Push() run on the thread that emits the signal. With the default
    // type each file's report would be queued to the GUI thread as an event of its own, which is
    // the load the batching is there to avoid.
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanProcess, this,
        [pQueue](const QString& text, qint64 value, void* ptr) { pQueue->Push(text, value, ptr); },
        Qt::DirectConnection);
}

ImageCompressionFinshed* BROneKeyClearModel::AddResultPage(int nIndex)
{
    auto* pPage = new ImageCompressionFinshed(this, static_cast<OneKeyClearPageIndex>(nIndex));
    AddWidget(nIndex, pPage);
    return pPage;
}

LargeFilesProcessView* BROneKeyClearModel::AddProcessPage(int nIndex)
{
    auto* pPage = new LargeFilesProcessView(this, static_cast<OneKeyClearPageIndex>(nIndex));
    AddWidget(nIndex, pPage);
    connect(pPage, &LargeFilesProcessView::onShowNextView, this, &BROneKeyClearModel::SwitchPage);
    return pPage;
}

ImageCompressionFinshed* BROneKeyClearModel::ResultPage(int nIndex) const
{
    // Gives null when the position holds no page or one of another class. Apart from
    // EndCompressionStopped() the callers use the result untested, so they must pass an index that
    // was registered through AddResultPage().
    return qobject_cast<ImageCompressionFinshed*>(m_pStackedWidget->widget(nIndex));
}

void BROneKeyClearModel::InitQuickScan()
{
    AddScanPage(ePageQuickScan, "files_scanning.gif");
    m_pQuickResultView = new OneKeyCleanResultView(this);
    AddWidget(ePageQuickScanResult, m_pQuickResultView);
    connect(m_pQuickResultView, &OneKeyCleanResultView::Rescan, this, &BROneKeyClearModel::SlotOneKeyScanAll);
    connect(m_pQuickResultView, &OneKeyCleanResultView::onBackHome, this, &BROneKeyClearModel::SwitchPage);
    // InitJunkCleanScan() connects the same signal to the junk result page. One emit with a kind's
    // flags therefore reaches both pages, whether it follows a scan response or the end of a
    // clear.
    connect(this, &BROneKeyClearModel::signalScanReturn, m_pQuickResultView,
            &OneKeyCleanResultView::UpdateResultInfo);
    connect(m_pQuickResultView, &OneKeyCleanResultView::ShowJunkView, this,
            &BROneKeyClearModel::slotClearFinishView);
    connect(m_pQuickResultView, &OneKeyCleanResultView::ShowCacheView, this,
            &BROneKeyClearModel::slotClearCache);
    connect(m_pQuickResultView, &OneKeyCleanResultView::ShowImageView, this,
            &BROneKeyClearModel::slotClearFinishView);
    connect(m_pQuickResultView, &OneKeyCleanResultView::ShowLargeFilesView, this,
            &BROneKeyClearModel::slotClearFinishView);
    connect(m_pQuickResultView, &OneKeyCleanResultView::ShowAppView, this,
            &BROneKeyClearModel::slotClearFinishView);
}

void BROneKeyClearModel::InitJunkCleanScan()
{
    AddScanPage(ePageJunkScan, "files_scanning.gif");
    m_pJunkResultView = new JunkCleanScanResultView(this);
    AddWidget(ePageJunkScanResult, m_pJunkResultView);
    // The page announces that cleaning begins and slotBeginClear() opens the count. Without that
    // step SlotClearCallBack() would drop the reports of the junk clean as late ones.
    connect(m_pJunkResultView, &JunkCleanScanResultView::onShowJunkCleanProess, this,
            &BROneKeyClearModel::slotBeginClear);
    connect(m_pJunkResultView, &JunkCleanScanResultView::onBack, this, &BROneKeyClearModel::SwitchPage);
    connect(this, &BROneKeyClearModel::signalScanReturn, m_pJunkResultView,
            &JunkCleanScanResultView::UpdateResult);

    auto* pCleaning = new TaskExecuteView(this, ePageJunkCleaning);
    pCleaning->SetMaxSize(static_cast<int>(m_pJunkResultView->GetCleanAllSize()));
    pCleaning->SetMaxValue(m_pJunkResultView->GetCleanFileCount());
    AddWidget(ePageJunkCleaning, pCleaning);
    connect(pCleaning, &TaskExecuteView::onClickedCancel, this, &BROneKeyClearModel::slotJunkCleanStopped);

    ImageCompressionFinshed* pDone = AddResultPage(ePageJunkCleanDone);
    pDone->setResultText(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    connect(pDone, &ImageCompressionFinshed::onShowEndView, this, &BROneKeyClearModel::SwitchPage);
    connect(AddResultPage(ePageJunkCleanStopped), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::SwitchPage);
}

void BROneKeyClearModel::InitCacheClean()
{
    m_pCacheCleanView = new CacheCleanProcessView(this);
    AddWidget(ePageCacheCleaning, m_pCacheCleanView);
    connect(m_pCacheCleanView, &CacheCleanProcessView::onShowNextView, this, &BROneKeyClearModel::SwitchPage);
    connect(m_pCacheCleanView, &CacheCleanProcessView::onClickedCancel, this,
            &BROneKeyClearModel::slotCacheClickedCancel);
    // Leaving the finished page goes through slotFreshData(), which refills the lists from the
    // store before the next page shows; the stopped page below just switches.
    connect(AddResultPage(ePageCacheCleanDone), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotFreshData);
    connect(AddResultPage(ePageCacheCleanStopped), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::SwitchPage);
}

void BROneKeyClearModel::InitImageCompression()
{
    AddScanPage(ePagePhotoScan, "photos_scanning.gif");
    m_pPhotoResultView = new ImageCompressionScanReslut(this);
    m_pPhotoResultView->InitResult();
    AddWidget(ePagePhotoScanResult, m_pPhotoResultView);
    connect(m_pPhotoResultView, &ImageCompressionScanReslut::onShowBackView, this,
            &BROneKeyClearModel::SwitchPage);
    connect(m_pPhotoResultView, &ImageCompressionScanReslut::onCompressView, this,
            &BROneKeyClearModel::SlotInitExpressionImage);
    connect(m_pPhotoResultView, &ImageCompressionScanReslut::onExportView, this,
            &BROneKeyClearModel::SlotInitExporeImage);
    m_pBackingUpView = new TaskExecuteView(this, ePagePhotoBackingUp);
    AddWidget(ePagePhotoBackingUp, m_pBackingUpView);
    connect(m_pBackingUpView, &TaskExecuteView::onClickedCancel, this,
            &BROneKeyClearModel::slotClickedCancel);
    m_pCompressingView = new TaskExecuteView(this, ePagePhotoCompressing);
    AddWidget(ePagePhotoCompressing, m_pCompressingView);
    connect(m_pCompressingView, &TaskExecuteView::onClickedCancel, this,
            &BROneKeyClearModel::slotClickedCancel);
    // The finished and the stopped page both reload on leaving, since a compression that was cut
    // short may already have changed some photos.
    connect(AddResultPage(ePageCompressDone), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotFreshData);
    connect(AddResultPage(ePageCompressStopped), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotFreshData);
    m_pExportBrowseView = new ImageExportBrowseView(this);
    AddWidget(ePagePhotoExportBrowse, m_pExportBrowseView);
    connect(m_pExportBrowseView, &ImageExportBrowseView::onBackScanReslutView, this,
            &BROneKeyClearModel::SwitchPage);
    connect(m_pExportBrowseView, &ImageExportBrowseView::onStartExport, this,
            &BROneKeyClearModel::slotBeginClear);
    connect(m_pExportBrowseView, &ImageExportBrowseView::onStartDelete, this,
            &BROneKeyClearModel::slotBeginClear);
    AddProcessPage(ePagePhotoExporting);
    AddProcessPage(ePagePhotoDeleting);
    // Leaving this page leads to the home page through slotScanPhotos(), whatever page number the
    // signal carries, while the export's page below goes on to the page it names.
    connect(AddResultPage(ePagePhotoDeleteDone), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotScanPhotos);
    connect(AddResultPage(ePagePhotoExportDone), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotFreshData);
}

void BROneKeyClearModel::InitLargeFileClean()
{
    AddScanPage(ePageLargeFileScan, "files_scanning.gif");
    connect(AddResultPage(ePageNoLargeFiles), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::SwitchPage);
    m_pLargeFilesView = new LargeFilesCleanView(this);
    AddWidget(ePageLargeFileList, m_pLargeFilesView);
    connect(m_pLargeFilesView, &LargeFilesCleanView::onShowBackView, this, &BROneKeyClearModel::SwitchPage);
    connect(m_pLargeFilesView, &LargeFilesCleanView::onShowNextLargeFilesExportView, this,
            &BROneKeyClearModel::slotLargeFilesExport);
    connect(m_pLargeFilesView, &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this,
            &BROneKeyClearModel::slotBeginClear);
    // This pointer is kept because slotLargeFilesExport() sets the page's total and feeds its bar;
    // the deleting page below gets neither from this class.
    m_pLargeExportView = AddProcessPage(ePageLargeFileExporting);
    AddProcessPage(ePageLargeFileDeleting);
    connect(AddResultPage(ePageLargeFileExportDone), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotFreshData);
    connect(AddResultPage(ePageLargeFileDeleteDone), &ImageCompressionFinshed::onShowEndView, this,
            &BROneKeyClearModel::slotFreshData);
}

void BROneKeyClearModel::InitAppUninstall()
{
    AddScanPage(ePageAppScan, "apps_uninstall_sanning.gif");
    m_pAppListView = new AppManagerView(this);
    AddWidget(ePageAppList, m_pAppListView);
    connect(m_pAppListView, &AppManagerView::onShowBackView, this, &BROneKeyClearModel::SwitchPage);
    // The switch is direct, without BeginClear(), so m_bClearRunning stays false during an app
    // run. That is why IsClearRunning() and OnAppRemoved() ask the page's IsRemoving() instead.
    connect(m_pAppListView, &AppManagerView::onUninstallCheckedApp, this, &BROneKeyClearModel::SwitchPage);
    ImageCompressionFinshed* pDone = AddResultPage(ePageAppRemoveDone);
    connect(pDone, &ImageCompressionFinshed::onShowEndView, this, &BROneKeyClearModel::slotFreshData);
    connect(pDone, &ImageCompressionFinshed::onShowNextView, this, &BROneKeyClearModel::SwitchPage);
}

// ---- entry points of the main window -------------------------------------------------------

bool BROneKeyClearModel::isShowResult() const
{
    const int nCurrent = m_pStackedWidget->currentIndex();
    for (int nPage : kResultPages) {
        if (nPage == nCurrent) {
            return true;
        }
    }
    return false;
}

bool BROneKeyClearModel::IsClearRunning() const
{
    // An app run cut off by an unplug stays marked on its page until the next list: it counts only
    // while that page shows.
    return m_bClearRunning ||
           (m_pAppListView->IsRemoving() && m_pStackedWidget->currentWidget() == m_pAppListView);
}

void BROneKeyClearModel::ResetTotalSize()
{
    m_nTotalClearSize = 0;
    m_nCompressSaveSize = 0;
    EndClear();
    // Remembers which device the totals belong to. OnConnectedDevice() compares against it later,
    // so reports that come in after another device has taken the first place count nothing. If no
    // device is there, null is stored and no report counts until the next reset finds one.
    m_pConnectedDevice = CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIBaseDevice;
}

void BROneKeyClearModel::BeginClear()
{
    // Has to run before the first report of a clear can arrive, because SlotClearCallBack() drops
    // what comes while m_bClearRunning is false. It also ends the listening to an earlier junk
    // clean that was stopped, so that OnStoppedJunkReport() no longer adds to the amount.
    m_nClearSize = 0;
    m_bClearRunning = true;
    m_bClearCut = false;
    m_bHearingStoppedJunk = false;
}

void BROneKeyClearModel::EndClear()
{
    // The amount is lost here. EndFreeing() shows and adds it before calling this, and EndCut()
    // receives it by value, so both still work with the real number.
    m_nClearSize = 0;
    m_bClearRunning = false;
    m_bClearCut = false;
    m_bHearingStoppedJunk = false;
}

bool BROneKeyClearModel::OnConnectedDevice() const
{
    // Compares the pointer in the first place of the device list with the one stored by
    // ResetTotalSize(). A stored null gives false even when the list is empty too, so two missing
    // devices never pass as the same one.
    return m_pConnectedDevice &&
           CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIBaseDevice ==
               m_pConnectedDevice;
}

void BROneKeyClearModel::EnableTabs(bool bEnable)
{
    if (MainView* pWindow = MainView::GetMainView()) {
        pWindow->SetControlWidgetEnabled(bEnable);
        // The module's scans and clears hold the tabs off while they run; the clears that keep
        // the tabs are told by IsClearRunning().
        pWindow->SetRunGoing(eOneKeyClearModel, !bEnable);
    }
}

// ---- scans ---------------------------------------------------------------------------------

void BROneKeyClearModel::StartScan(int nPage, int nFlags, bool bQuickScan)
{
    // What an earlier scan still had on its way counts before the page starts again from 0.
    m_pScanReports->Deliver();
    // The tabs stay off until the last response arrives; SlotScanCallBack() turns them on again
    // once the count is complete.
    EnableTabs(false);
    auto* pPage = qobject_cast<BRStyleScanProcessView*>(m_pStackedWidget->widget(nPage));
    pPage->scanCallBackNotify();
    if (nPage == ePageJunkScan || nPage == ePageAppScan) {
        pPage->ProgressInitView();
    } else {
        pPage->ProgressChangeView();
    }
    // Zeroed before the post so that responses are counted from the first one of this scan.
    m_nScanRespondCount = 0;
    // Only the app step carries the page, so only pages 1 and 29 hear its lock question.
    void* pContext = (nFlags & eOneKeyApps) ? pPage : nullptr;
    // The return value is the number of responses to wait for, and SlotScanCallBack() acts when
    // its own count equals it.
    m_nScanTaskCount =
        CController::GetInstance()->PostOneKeyScanTask(static_cast<ONE_KEY_TASK_FLAG>(nFlags), pContext);
    // Scans of a single kind clear the flag at once. A quick scan leaves it as it is here, and it
    // becomes true when the last response has come in.
    if (!bQuickScan) {
        g_bIsOneKeyScan = false;
    }
    SwitchPage(nPage);
}

void BROneKeyClearModel::SlotOneKeyScanAll()
{
    StartScan(ePageQuickScan, kQuickScanFlags, true);
}

void BROneKeyClearModel::SlotOneKeyScanJunk()
{
    StartScan(ePageJunkScan, eOneKeyJunkFiles, false);
}

void BROneKeyClearModel::SlotOneKeyScanImage()
{
    StartScan(ePagePhotoScan, eOneKeyPhotos, false);
}

void BROneKeyClearModel::SlotOneKeyScanLargeFile()
{
    StartScan(ePageLargeFileScan, eOneKeyLargeFiles, false);
}

void BROneKeyClearModel::SlotOneKeyScanApp()
{
    StartScan(ePageAppScan, eOneKeyApps, false);
}

void BROneKeyClearModel::SlotScanCallBack(int nScanFlags, int nCount)
{
    // The step's items were reported before its response: the pages hear them first.
    m_pScanReports->Deliver();
    // Sent for each response, not just the last, so the rows of the result pages fill while the
    // other steps are still running.
    emit signalScanReturn(nScanFlags);
    // Has to be read before any SwitchPage() below: afterwards the current widget is a result
    // page, the cast gives null and a stop by the user would go unnoticed. If another page is
    // already showing, the scan counts as not stopped.
    auto* pScanPage = qobject_cast<BRStyleScanProcessView*>(m_pStackedWidget->currentWidget());
    ++m_nScanRespondCount;
    // Photo scan as an example: two tasks are posted, the first response makes the count 1 and
    // returns here, the second makes it 2 and falls into the photo case below. A response beyond
    // the expected number returns here as well.
    if (m_nScanRespondCount != m_nScanTaskCount) {
        return;
    }
    const bool bStopped = pScanPage && pScanPage->IsStopScan();
    switch (m_nScanRespondCount) {
    // The stop flag is not looked at in this case: once all the responses are in, a quick scan
    // shows its result page with whatever was found.
    case kQuickScanResponses:
        SwitchPage(ePageQuickScanResult);
        m_pQuickResultView->UpdateClearSize(0, 0);
        LoadExportPage();
        g_bIsOneKeyScan = true;
        break;
    case kJunkScanResponses:
        SwitchPage(bStopped ? ePageOneKeyHome : ePageJunkScanResult);
        break;
    // Large files and apps both answer once, so the flag separates them. The item count matters
    // just for large files, where 0 leads to a page of its own instead of an empty list.
    case 1:
        if (bStopped) {
            SwitchPage(ePageOneKeyHome);
        } else if (nScanFlags == eOneKeyLargeFiles) {
            SwitchPage(nCount == 0 ? ePageNoLargeFiles : ePageLargeFileList);
        } else if (nScanFlags == eOneKeyApps) {
            SwitchPage(ePageAppList);
        }
        break;
    case kPhotoScanResponses:
        if (bStopped) {
            SwitchPage(ePageOneKeyHome);
            break;
        }
        SwitchPage(ePagePhotoScanResult);
        m_pPhotoResultView->InitResult();
        LoadExportPage();
        break;
    default:
        break;
    }
    EnableTabs(true);
    // Comes after the page switch, and also after a stopped scan, so the large-file and app pages
    // take up what the store now holds in either case.
    GetScanResult();
}

void BROneKeyClearModel::GetScanResult()
{
    m_pPhotoResultView->InitResult();
    CGlobalData* pStore = CGlobalData::GetInstance();
    // The large-file page keeps the store's list and takes the one-key lock itself.
    m_pLargeFilesView->SetLargeFilesList(&pStore->m_obLScanResult.obLLargeFiles);
    m_pLargeFilesView->initCheckBox();
    QList<AppResultInfo> apps;
    {
        // The lock is held for the copy alone. The app page then builds its rows from its own list
        // while scan tasks are free to use the store.
        QMutexLocker locker(&pStore->m_mtxOneKey);
        apps = pStore->m_obLScanResult.obLApps;
    }
    m_pAppListView->initCheckBox();
    m_pAppListView->SetAppList(apps);
}

// The export page works on the store's photo list, which no task writes while it is shown.
void BROneKeyClearModel::LoadExportPage()
{
    m_pExportBrowseView->setExportBrowseData(&CGlobalData::GetInstance()->m_obLScanResult.obLPhotoList);
    m_pExportBrowseView->InitComboBox();
    m_pExportBrowseView->initData();
}

void BROneKeyClearModel::SetOpenDir(QString sub)
{
    // Joins the device key and the subfolder as they are, so key "K1" with "/Large" gives
    // "K1/Large". The key is read at the time of the call, hence this runs right before the result
    // page is given the folder.
    m_strOpenDir = CGlobalData::GetInstance()->GetDeviceDetail().strDeviceKey + sub;
}

// ---- preparing clears ----------------------------------------------------------------------

void BROneKeyClearModel::slotClearCache(int nPage)
{
    m_pCacheCleanView->ResetTimer();
    const DeviceDetailInfo detail = CGlobalData::GetInstance()->GetDeviceDetail();
    // Free space is noted before the task is posted, because the clean's gain is the difference
    // between this value and the one read at the end; space freed earlier than the reading would
    // be missing from it. The key saved with it lets FinishCacheClean() recognise that the device
    // has changed in between.
    m_nCacheFreeSpace = detail.nFreeCapacity;
    m_strCacheDeviceKey = detail.strDeviceKey;
    BeginClear();
    EnableTabs(false);
    CController::GetInstance()->PostOneKeyClearTask(eOneKeyTempFiles);
    SwitchPage(nPage);
}

void BROneKeyClearModel::SlotInitExpressionImage(int nPage)
{
    m_nExportCount = 0;
    m_nCompressCount = 0;
    m_nCompressSaveSize = 0;
    BeginClear();
    CGlobalData* pStore = CGlobalData::GetInstance();
    int nPhotos = 0;
    {
        // The list is shared with the task threads, so its size is taken under the lock. The
        // number becomes the maximum for both progress pages because their bars count photos, not
        // bytes.
        QMutexLocker locker(&pStore->m_mtxOneKey);
        nPhotos = pStore->m_obLScanResult.obLPhotoCompression.size();
    }
    for (TaskExecuteView* pView : {m_pBackingUpView, m_pCompressingView}) {
        pView->SetMaxSize(nPhotos);
        pView->SetInitProgressBar();
    }
    // The slot runs anew for each compression. Without the unique flag the second run would leave
    // two connections, and each backed-up photo would be passed to the page twice.
    connect(this, &BROneKeyClearModel::signalExport, m_pBackingUpView, &TaskExecuteView::SetExportData,
            Qt::UniqueConnection);
    connect(this, &BROneKeyClearModel::signalExpression, m_pCompressingView,
            &TaskExecuteView::SetExpressionData, Qt::UniqueConnection);
    SwitchPage(nPage);
}

void BROneKeyClearModel::SlotInitExporeImage(int nPage)
{
    LoadExportPage();
    SwitchPage(nPage);
}

void BROneKeyClearModel::slotLargeFilesExport(int nPage)
{
    m_nLargeExportCount = 0;
    BeginClear();
    int nChecked = 0;
    {
        CGlobalData* pStore = CGlobalData::GetInstance();
        QMutexLocker locker(&pStore->m_mtxOneKey);
        const QList<ScanResultInfo>& files = pStore->m_obLScanResult.obLLargeFiles;
        // Just the ticked files are exported, so they alone make up the bar's total: with 3 of 10
        // ticked the total is 3, and the reports numbered 1 to 3 fill it.
        nChecked = static_cast<int>(std::count_if(
            files.cbegin(), files.cend(), [](const ScanResultInfo& file) { return file.bIsChecked; }));
    }
    m_pLargeExportView->SetInitProgressBar();
    m_pLargeExportView->SetTotalExport(nChecked);
    // One connection, however many exports: each report moves the bar once.
    connect(this, &BROneKeyClearModel::signalLargeExport, m_pLargeExportView,
            &LargeFilesProcessView::SetLargeFileView, Qt::UniqueConnection);
    // The page is up and its total is set before the task is posted, so the first report finds the
    // bar ready.
    SwitchPage(nPage);
    CController::GetInstance()->PostOneKeyClearTask(eOneKeyLargeFiles | eOneKeyExportOnly);
}

// ---- clear reports -------------------------------------------------------------------------

void BROneKeyClearModel::slotBeginClear(int nPage)
{
    // Opens the count and shows the page, but posts no task. The reports belonging to the clear
    // are accepted from here on.
    BeginClear();
    SwitchPage(nPage);
}

void BROneKeyClearModel::slotJunkCleanStopped(int nPage)
{
    // What the device reported freed counts and shows; the steps it still reports done after the
    // stop add to it.
    const quint64 nFreed = m_nClearSize;
    // EndCut() calls EndClear(), which zeroes the amount and the listening flag, so both are set
    // again after it. Say 30 MB were freed before the stop: the page shows 30 and the total grows
    // by 30. A step that then reports 5 MB more raises the page to 35, while the total takes just
    // the 5.
    EndCut(nPage, nFreed);
    m_nClearSize = nFreed;
    m_bHearingStoppedJunk = true;
}

void BROneKeyClearModel::SlotClearCallBack(int nScanFlags, int nNtStatus, void* pData)
{
    const ClearReportRecord record(nScanFlags, nNtStatus, pData);
    // A clear that ended changed the device: the storage charts shown next read the new space.
    // The temporary-files clean measures its own gain after its wait.
    if (nScanFlags != eOneKeyTempFiles && (nNtStatus == eOneKeyClearFinished || (nScanFlags & eOneKeyApps))) {
        CController::GetInstance()->GetIOSDeviceDetailInfo();
    }
    // App reports leave before the test of m_bClearRunning, since an app run never sets that flag
    // and would be dropped there. OnAppRemoved() does its own check.
    if (nScanFlags & eOneKeyApps) {
        OnAppRemoved(nNtStatus, record.AppSize());
        return;
    }
    // A late report of a clear that ended, or of one whose device is gone, counts nothing but
    // what a stopped junk clean still reports; the clear stays marked as running until the main
    // window has seen the device leave.
    if (!m_bClearRunning || !OnConnectedDevice()) {
        if (m_bHearingStoppedJunk && OnConnectedDevice() && COneKeyComponents::IsJunkKind(nScanFlags)) {
            OnStoppedJunkReport(nScanFlags, nNtStatus, record.FileSize());
        }
        return;
    }
    if (nNtStatus == eOneKeyClearStopped) {
        OnTaskCut(nScanFlags);
        return;
    }
    if (nNtStatus != eOneKeyClearFinished) {
        // A compression's progress report carries a photo record and the other item reports a file
        // record. For the "exported" report of a compression the photo size is 0, which does no
        // harm because OnItemReport() does not use it there.
        const quint64 nSize = nScanFlags == eOneKeyPhotoCompression ? record.PhotoSize() : record.FileSize();
        OnItemReport(nScanFlags, nNtStatus, nSize);
        return;
    }
    if (nScanFlags == eOneKeyTempFiles) {
        // Enables the tabs itself, and only when the device it measured is still there.
        FinishCacheClean();
        return;
    }
    OnTaskEnd(nScanFlags);
    EnableTabs(true);
}

// One report per app of the run; the app list decides when the run is over. Only apps the device
// reports removed count.
void BROneKeyClearModel::OnAppRemoved(int nNtStatus, quint64 nSize)
{
    // A report with no run on the list (a late one), or of a device that is gone, counts nothing.
    if (!m_pAppListView->IsRemoving() || !OnConnectedDevice()) {
        return;
    }
    // One app not reported as removed marks the whole run as cut, even if the later ones succeed.
    // Its size is not added.
    if (nNtStatus == eNotifyTaskSuccess) {
        m_nClearSize = CSizeSum::Add(m_nClearSize, nSize);
    } else {
        m_bClearCut = true;
    }
    // True means that the list still waits for further apps, so the run is judged after the last
    // report.
    if (m_pAppListView->UpdateView()) {
        return;
    }
    if (m_bClearCut) {
        // Copied first because EndAppRun() zeroes m_nClearSize. If apps of 100 MB and 50 MB went
        // and a third failed, the stopped page shows 150 MB and the total grows by the same, but
        // no date or size is written to the records.
        const quint64 nFreed = m_nClearSize;
        EndAppRun();
        EndCut(ePageJunkCleanStopped, nFreed);
        return;
    }
    m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, m_nClearSize);
    setLastClearInfo(m_nTotalClearSize);
    m_pQuickResultView->UpdateClearSize(m_nClearSize, 1);
    // The page's sum has to be read before EndAppRun() resets the ticks and replaces the list.
    ResultPage(ePageAppRemoveDone)->setViewData(m_pAppListView->getAllUninstallSize());
    EndAppRun();
    SwitchPage(ePageAppRemoveDone);
    emit signalScanReturn(eOneKeyApps);
}

// The app list shows what the device still holds, and the page takes ticks again.
void BROneKeyClearModel::EndAppRun()
{
    // Serves the finished and the cut run alike. The amount is gone after this call, so
    // OnAppRemoved() takes what it needs beforehand.
    EndClear();
    QList<AppResultInfo> apps;
    {
        CGlobalData* pStore = CGlobalData::GetInstance();
        QMutexLocker locker(&pStore->m_mtxOneKey);
        apps = pStore->m_obLScanResult.obLApps;
    }
    m_pAppListView->initCheckBox();
    m_pAppListView->SetAppList(apps);
    m_pAppListView->setEnabled(true);
    m_pAppListView->SLOT_UninstallFinshed();
    EnableTabs(true);
}

// A clear that ended without finishing: its stopped page shows what the device reported freed,
// which counts toward the device's total; nothing is recorded as a finished freeing.
void BROneKeyClearModel::OnTaskCut(int nScanFlags)
{
    if (COneKeyComponents::IsJunkKind(nScanFlags)) {
        // A junk clean consists of several kinds that end one by one. A stopped kind just sets the
        // mark and is counted off like a finished one; the stopped page appears when the last kind
        // has reported.
        m_bClearCut = true;
        OnJunkKindEnd(nScanFlags);
        return;
    }
    switch (nScanFlags) {
    case eOneKeyTempFiles:
        m_pCacheCleanView->StopTimer();
        // The amount is 0 because the gain of this clean is measured from the free space in
        // FinishCacheClean(), and that step is not reached after a stop.
        EndCut(ePageCacheCleanStopped, 0);
        break;
    case eOneKeyPhotoCompression:
        EndCompressionStopped(ePageCompressStopped);
        EnableTabs(true);
        break;
    case eOneKeyLargeFiles | eOneKeyBackupDelete:
    case eOneKeyPhotoList | eOneKeyBackupDelete:
        // The quick-scan row shows what the device still holds.
        emit signalScanReturn(nScanFlags & ~eOneKeyBackupDelete);
        EndCut(ePageJunkCleanStopped, m_nClearSize);
        break;
    default:
        // An export frees nothing.
        EndCut(ePageJunkCleanStopped, 0);
        break;
    }
}

void BROneKeyClearModel::OnStoppedJunkReport(int nScanFlags, int nNtStatus, quint64 nSize)
{
    if (nNtStatus != eOneKeyClearFinished && nNtStatus != eOneKeyClearStopped) {
        m_nClearSize = CSizeSum::Add(m_nClearSize, nSize);
        // The amount and the total both grow by the single report. Adding the whole amount to the
        // total would count again what EndCut() has already put there.
        m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, nSize);
        ResultPage(ePageJunkCleanStopped)->setViewData(m_nClearSize);
        return;
    }
    emit signalScanReturn(nScanFlags);
    // The first test keeps the counter from dropping below 0. With two kinds outstanding, the
    // first end leaves 1 and the listening goes on; the second leaves 0 and ends it.
    if (m_pJunkResultView->m_nCleanTaskCount <= 0 || --m_pJunkResultView->m_nCleanTaskCount == 0) {
        m_bHearingStoppedJunk = false;
    }
}

void BROneKeyClearModel::EndCut(int nStoppedPage, quint64 nFreed)
{
    // Zeroes m_nClearSize, which is why the freed amount comes in as a value. It joins the total
    // without setLastClearInfo(), so it reaches the records just when a later clear finishes and
    // writes that total.
    EndClear();
    m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, nFreed);
    GetScanResult();
    SwitchPage(nStoppedPage);
    ResultPage(nStoppedPage)->setViewData(nFreed);
    EnableTabs(true);
}

void BROneKeyClearModel::OnItemReport(int nScanFlags, int nNtStatus, quint64 nSize)
{
    if (nScanFlags == eOneKeyPhotoCompression) {
        // The page follows the phase of the photo being worked on: a backed-up photo brings up the
        // first page, a compressed one the second, each with its own counter.
        if (nNtStatus == eNotifyItemExported) {
            SwitchPage(ePagePhotoBackingUp);
            emit signalExport(++m_nExportCount);
        } else if (nNtStatus == eNotifyTaskProgress) {
            SwitchPage(ePagePhotoCompressing);
            ++m_nCompressCount;
            // The saving is reckoned as a fixed percentage of each reported size, not measured on
            // the device. The result page is handed the full reported size instead, through
            // UpdateClearedSize().
            m_nCompressSaveSize =
                CSizeSum::Add(m_nCompressSaveSize, CSizeSum::PercentOf(nSize, kCompressionSavingPercent));
            ResultPage(ePageCompressDone)->UpdateClearedSize(nSize);
            emit signalExpression(m_nCompressCount, m_nCompressSaveSize);
        }
        return;
    }
    if (IsSizedClear(nScanFlags)) {
        m_nClearSize = CSizeSum::Add(m_nClearSize, nSize);
    } else if (nScanFlags == (eOneKeyLargeFiles | eOneKeyExportOnly)) {
        // Summed for the result page alone. The counter beside it moves the bar by one file per
        // report, whatever the file's size.
        m_nClearSize = CSizeSum::Add(m_nClearSize, nSize);
        emit signalLargeExport(++m_nLargeExportCount);
    }
}

void BROneKeyClearModel::OnTaskEnd(int nScanFlags)
{
    if (COneKeyComponents::IsJunkKind(nScanFlags)) {
        OnJunkKindEnd(nScanFlags);
        return;
    }
    switch (nScanFlags) {
    case eOneKeyPhotoCompression: {
        m_pPhotoResultView->SetCompressData(m_nCompressSaveSize);
        m_pQuickResultView->UpdateClearSize(m_nCompressSaveSize, 1);
        m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, m_nCompressSaveSize);
        setLastClearInfo(m_nTotalClearSize);
        // Cleared once it has been shown, added and recorded. EndCompressionStopped() adds the
        // same member to the total, so a cancel arriving afterwards finds 0 and cannot count the
        // saving a second time.
        m_nCompressSaveSize = 0;
        // The photo list now holds the compressed sizes; the quick-scan row follows them.
        emit signalScanReturn(eOneKeyPhotoList);
        EndClear();
        SwitchPage(ePageCompressDone);
        ImageCompressionFinshed* pDone = ResultPage(ePageCompressDone);
        SetOpenDir("/Compress");
        pDone->setExpendDir(m_strOpenDir);
        pDone->EndUpdate();
        pDone->setResultText(tr("Congratulations! Compressed successfully."), tr("has been released!"));
        pDone->SetLargeIcon("succeed_icon.gif");
        break;
    }
    default:
        EndExportOrBackup(nScanFlags);
        break;
    }
}

// The end of an export (nothing freed, nothing recorded) or of a backup and delete (the files
// the device reported done are counted and recorded).
void BROneKeyClearModel::EndExportOrBackup(int nScanFlags)
{
    struct FileClearEnd
    {
        int nScanFlags;
        int nResultPage;
        const char* pSub;
        int nScanReturn; // 0: an export, which frees nothing
    };
    static const FileClearEnd kEnds[] = {
        {eOneKeyLargeFiles | eOneKeyExportOnly, ePageLargeFileExportDone, "/Large", 0},
        {eOneKeyPhotoList | eOneKeyExportOnly, ePagePhotoExportDone, "/Export", 0},
        {eOneKeyLargeFiles | eOneKeyBackupDelete, ePageLargeFileDeleteDone, "/Large", eOneKeyLargeFiles},
        {eOneKeyPhotoList | eOneKeyBackupDelete, ePagePhotoDeleteDone, "/Export", eOneKeyPhotoList},
    };
    // For example, large files with backup-delete match the third row: the folder ends in
    // "/Large", and since the last field is not 0 EndFreeing() counts and records the amount. The
    // export rows carry 0 there, so they show their size without touching the total.
    for (const FileClearEnd& end : kEnds) {
        if (end.nScanFlags != nScanFlags) {
            continue;
        }
        SetOpenDir(end.pSub);
        ResultPage(end.nResultPage)->setExpendDir(m_strOpenDir);
        if (end.nScanReturn != 0) {
            EndFreeing(end.nScanReturn, end.nResultPage);
            return;
        }
        // Must precede EndClear(), which would leave 0 to show.
        ResultPage(end.nResultPage)->setViewData(m_nClearSize);
        EndClear();
        SwitchPage(end.nResultPage);
        return;
    }
}

void BROneKeyClearModel::OnJunkKindEnd(int nScanFlags)
{
    // An end with no clean counting on it (a stray report) changes nothing.
    if (m_pJunkResultView->m_nCleanTaskCount <= 0) {
        return;
    }
    // The kind's row shows what the device still holds of it.
    emit signalScanReturn(nScanFlags);
    // With three kinds to clean, the first two ends lower the counter to 2 and 1 and return here;
    // the third reaches 0 and closes the clean as a whole.
    if (--m_pJunkResultView->m_nCleanTaskCount != 0) {
        return;
    }
    // The mark may come from any of the kinds, not just from the last. A single stopped kind
    // therefore keeps the whole clean from being recorded as finished.
    if (m_bClearCut) {
        EndCut(ePageJunkCleanStopped, m_nClearSize);
        return;
    }
    EndFreeing(nScanFlags, ePageJunkCleanDone);
}

// A finished freeing: counted, recorded, shown on its result page and on the quick-scan result.
void BROneKeyClearModel::EndFreeing(int nScanReturn, int nResultPage)
{
    emit signalScanReturn(nScanReturn);
    // The total covers the clears since the last ResetTotalSize(), the amount this one alone.
    // After clears of 200 MB and 50 MB the pages show 50 MB for the second, while the record
    // receives 250 MB.
    m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, m_nClearSize);
    setLastClearInfo(m_nTotalClearSize);
    m_pQuickResultView->UpdateClearSize(m_nClearSize, 1);
    ResultPage(nResultPage)->setViewData(m_nClearSize);
    EndClear();
    SwitchPage(nResultPage);
}

// ---- the temporary-files clean's end -------------------------------------------------------

bool BROneKeyClearModel::CacheDeviceGoneOrChanged() const
{
    // Asks the device list first, then the detail data, which must have been read again just
    // before. A free capacity with all bits set is refused, since it would otherwise pass as an
    // enormous gain.
    if (!CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIDevice) {
        return true;
    }
    const DeviceDetailInfo detail = CGlobalData::GetInstance()->GetDeviceDetail();
    return detail.strDeviceName.isEmpty() || detail.nFreeCapacity == ~0ULL ||
           detail.strDeviceKey != m_strCacheDeviceKey;
}

void BROneKeyClearModel::FinishCacheClean()
{
    // The job is over; what remains is the module's own measure.
    EndClear();
    m_pCacheCleanView->StopTimer();
    // The wait below runs an event loop, during which the module itself may be destroyed. The
    // guarded pointer turns null in that case, and no member may be touched before it has been
    // tested.
    QPointer<BROneKeyClearModel> pSelf(this);
    {
        QEventLoop loop;
        // The nested loop keeps the window responding while the time passes. The tabs are still
        // off during the wait and come on again further down, after the device check.
        QTimer::singleShot(ScreenTimeScale::Ms(kCacheSettleMs), &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!pSelf) {
        return;
    }
    // The free space is read again after the wait and before the check, since both the check and
    // the measure work on this data.
    CController::GetInstance()->GetIOSDeviceDetailInfo();
    // Another device, or none: the measure would compare two devices, so nothing is recorded
    // and the main window's own page stays.
    if (CacheDeviceGoneOrChanged()) {
        return;
    }
    const DeviceDetailInfo detail = CGlobalData::GetInstance()->GetDeviceDetail();
    SwitchPage(ePageCacheCleanDone);
    EnableTabs(true);
    ImageCompressionFinshed* pDone = ResultPage(ePageCacheCleanDone);
    const quint64 nBefore = m_nCacheFreeSpace;
    const quint64 nAfter = detail.nFreeCapacity;
    // Whole MiB are compared, so small losses do not count as failure. From 500.9 to 500.2 both
    // sides are 500 and the clean ends as completed with 0 released; from 500.9 to 499.9 it is 499
    // against 500 and the stopped text appears.
    if ((nAfter >> kMiBShift) < (nBefore >> kMiBShift)) {
        pDone->setResultText(tr("Cleanup stopped!"), tr("has been released!"));
        pDone->setViewData(0);
        pDone->HideShare();
        pDone->SetLargeIcon("stopped_icon.png");
        BRMessageBox box(tr("Cleaning failed for some unknown errors. Please try it again."), QString(),
                         eMsgBoxOk, this);
        box.exec();
        // Leaves before the total and the records are touched, so this outcome adds nothing to
        // either.
        return;
    }
    // No growth shows and counts as 0: a made-up amount would be recorded as freed space.
    const quint64 nReleased = nAfter >= nBefore ? nAfter - nBefore : 0;
    pDone->setViewData(nReleased);
    m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, nReleased);
    setLastClearInfo(m_nTotalClearSize);
    m_pQuickResultView->UpdateClearSize(nReleased, 1);
    pDone->setResultText(tr("Congratulations! Cleanup completed."), tr("has been released!"));
    pDone->SetLargeIcon("succeed_icon.gif");
    // Used space is capacity less free space. The values are unsigned, so a free space above the
    // capacity would wrap round to a huge number; 0 is recorded instead.
    RecordUsedSpace(detail.nTotalCapacity >= nAfter ? detail.nTotalCapacity - nAfter : 0);
    emit signalScanReturn(eOneKeyTempFiles);
}

void BROneKeyClearModel::RecordUsedSpace(quint64 nUsed)
{
    std::vector<tagLCInfo> records;
    // The whole set is read, one record changed and the whole set written back, which carries the
    // other devices' records through. The key is the one saved when the clean began, and
    // FinishCacheClean() has just confirmed that it still matches.
    CommonTools::ReadTimeConfig(records);
    tagLCInfo& record = RecordOf(records, m_strCacheDeviceKey);
    record.strLastDevUsedSpaceSize = QString::number(nUsed);
    CommonTools::WriteTimeConfig(records);
}

// ---- recording the last clean --------------------------------------------------------------

void BROneKeyClearModel::setLastClearInfo(quint64 total)
{
    std::vector<tagLCInfo> records;
    CommonTools::ReadTimeConfig(records);
    // Filed under the device connected at the moment of the call. Whoever reads the date back has
    // to use the pattern of kDateFormat, as it is stored as plain text.
    tagLCInfo& record = RecordOf(records, CGlobalData::GetInstance()->GetDeviceDetail().strDeviceKey);
    record.strLastAllCleanDate = QDateTime::currentDateTime().toString(kDateFormat);
    record.strAllCleanSize = QString::number(total);
    CommonTools::WriteTimeConfig(records);
}

// ---- stopping and leaving ------------------------------------------------------------------

void BROneKeyClearModel::slotClickedCancel(int nPage)
{
    // After the cancel, EndCompressionStopped() takes the clear off the running state. The stop
    // report that may still follow is then dropped by SlotClearCallBack(), so the saving is not
    // added again through OnTaskCut().
    CController::GetInstance()->PostCancalAllTask();
    EnableTabs(true);
    EndCompressionStopped(nPage);
}

// The photos compressed so far count toward the device's total and show on the stopped page.
void BROneKeyClearModel::EndCompressionStopped(int nPage)
{
    EndClear();
    SetOpenDir("/Compress");
    // EndClear() leaves this sum alone, so it is still intact here. It stays set afterwards and is
    // zeroed when the next compression is prepared.
    m_nTotalClearSize = CSizeSum::Add(m_nTotalClearSize, m_nCompressSaveSize);
    // The page number may come from a view's signal, hence the test before the page is filled; the
    // switch takes place either way.
    if (ImageCompressionFinshed* pStopped = ResultPage(nPage)) {
        pStopped->setExpendDir(m_strOpenDir);
        pStopped->setLargeFilesData(m_nCompressSaveSize);
    }
    SwitchPage(nPage);
}

void BROneKeyClearModel::slotCacheClickedCancel(int nPage)
{
    // With the clear marked as ended, a finish report that comes in later is dropped and the timed
    // measure does not start. Nothing is added to the total, since what was freed has not been
    // measured.
    EndClear();
    EnableTabs(true);
    SwitchPage(nPage);
}

void BROneKeyClearModel::slotClearFinishView(int nPage)
{
    m_pLargeFilesView->initCheckBox();
    // Opening a kind's page from the quick-scan result sets the flag again, as a scan of a single
    // kind in between would have cleared it.
    g_bIsOneKeyScan = true;
    SwitchPage(nPage);
}

void BROneKeyClearModel::slotFreshData(int nPage)
{
    // The lists are refilled before the switch, so the next page opens with what the store holds
    // after the clear.
    GetScanResult();
    SwitchPage(nPage);
}

void BROneKeyClearModel::slotScanPhotos()
{
    // The signal's page number is dropped, which Qt allows for a slot with fewer parameters.
    SwitchPage(ePageOneKeyHome);
}
