#pragma once

#include <memory>

#include <QString>

#include "BRModel.h"
#include "OneKeyScanFlag.h"

class AppManagerView;
class BRStyleScanProcessView;
class CScanReportQueue;
class IBaseDevice;
class CacheCleanProcessView;
class ImageCompressionFinshed;
class ImageCompressionScanReslut;
class ImageExportBrowseView;
class JunkCleanScanResultView;
class LargeFilesCleanView;
class LargeFilesProcessView;
class OneKeyCleanResultView;
class OneKeyCleanView;
class TaskExecuteView;

// The one-key clean module (module 0): its 32 pages in one stack, the scans it starts, the
// engine's scan and clear reports it turns into page changes and freed-space totals, and each
// device's last clean in "CleanSizeConfig.ini". Lives on the GUI thread; the engine's reports
// reach it queued.
class BROneKeyClearModel : public BRModel
{
    Q_OBJECT

public:
    explicit BROneKeyClearModel(QWidget* parent = nullptr);
    ~BROneKeyClearModel() override;

    static BROneKeyClearModel* GetInstance();

    void InitModel();
    void InitQuickScan();
    void InitJunkCleanScan();
    void InitCacheClean();
    void InitImageCompression();
    void InitLargeFileClean();
    void InitAppUninstall();

    // Whether a page holding a scan result that leaving would lose is shown.
    bool isShowResult() const;
    // Whether a clear of the connected device is still under way.
    bool IsClearRunning() const;
    // A device has connected: its totals and the running amounts start at 0.
    void ResetTotalSize();
    void GetScanResult();
    void setLastClearInfo(quint64 total);
    // The folder the result pages are told the files went to: the device key and sub.
    void SetOpenDir(QString sub);

signals:
    void signalExport(int nCount);
    void signalExpression(int nCount, quint64 nSaved);
    void signalScanReturn(int nScanFlags);
    void signalLargeExport(int nCount);

public slots:
    void SlotOneKeyScanAll();
    void SlotOneKeyScanJunk();
    void SlotOneKeyScanImage();
    void SlotOneKeyScanLargeFile();
    void SlotOneKeyScanApp();
    void SlotScanCallBack(int nScanFlags, int nCount);
    void SlotClearCallBack(int nScanFlags, int nNtStatus, void* pData);
    void SlotInitExporeImage(int nPage);
    void slotClickedCancel(int nPage);
    void slotClearFinishView(int nPage);
    void slotFreshData(int nPage);
    void slotScanPhotos();
    void slotClearCache(int nPage);
    void slotCacheClickedCancel(int nPage);
    void SlotInitExpressionImage(int nPage);
    void slotLargeFilesExport(int nPage);
    // A page that starts a clear itself shows its running page through these.
    void slotBeginClear(int nPage);
    void slotJunkCleanStopped(int nPage);

private:
    BRStyleScanProcessView* AddScanPage(int nIndex, const char* pGif);
    void ListenToScanReports();
    ImageCompressionFinshed* AddResultPage(int nIndex);
    LargeFilesProcessView* AddProcessPage(int nIndex);
    void LoadExportPage();
    void BeginClear();
    void EndClear();
    bool OnConnectedDevice() const;
    void OnAppRemoved(int nNtStatus, quint64 nSize);
    void EndAppRun();
    void OnTaskCut(int nScanFlags);
    void OnStoppedJunkReport(int nScanFlags, int nNtStatus, quint64 nSize);
    void EndCut(int nStoppedPage, quint64 nFreed);
    void EndCompressionStopped(int nPage);
    void EndExportOrBackup(int nScanFlags);
    ImageCompressionFinshed* ResultPage(int nIndex) const;
    void StartScan(int nPage, int nFlags, bool bQuickScan);
    void OnItemReport(int nScanFlags, int nNtStatus, quint64 nSize);
    void OnTaskEnd(int nScanFlags);
    void OnJunkKindEnd(int nScanFlags);
    void EndFreeing(int nScanReturn, int nResultPage);
    void FinishCacheClean();
    bool CacheDeviceGoneOrChanged() const;
    void RecordUsedSpace(quint64 nUsed);
    void EnableTabs(bool bEnable);

    int m_nScanTaskCount = 0;
    int m_nScanRespondCount = 0;
    quint64 m_nClearSize = 0;
    quint64 m_nTotalClearSize = 0;
    quint64 m_nCacheFreeSpace = 0;
    int m_nExportCount = 0;
    int m_nCompressCount = 0;
    quint64 m_nCompressSaveSize = 0;
    int m_nLargeExportCount = 0;
    // From a clear's start to its end, stop or loss of the device; reports outside it count nothing.
    bool m_bClearRunning = false;
    // A task of the running clear ended without finishing.
    bool m_bClearCut = false;
    // A junk clean the user stopped, until its kinds have all ended: the device may still report
    // files it removed before it saw the stop, which count on the stopped page.
    bool m_bHearingStoppedJunk = false;
    // The device the window connected last; a report counts only while it is still the listed one.
    IBaseDevice* m_pConnectedDevice = nullptr;
    // The device the temporary-files clean was started on; the result counts only for it.
    QString m_strCacheDeviceKey;

    OneKeyCleanView* m_pHomeView = nullptr;
    OneKeyCleanResultView* m_pQuickResultView = nullptr;
    JunkCleanScanResultView* m_pJunkResultView = nullptr;
    CacheCleanProcessView* m_pCacheCleanView = nullptr;
    TaskExecuteView* m_pBackingUpView = nullptr;
    TaskExecuteView* m_pCompressingView = nullptr;
    ImageCompressionScanReslut* m_pPhotoResultView = nullptr;
    ImageExportBrowseView* m_pExportBrowseView = nullptr;
    LargeFilesCleanView* m_pLargeFilesView = nullptr;
    LargeFilesProcessView* m_pLargeExportView = nullptr;
    AppManagerView* m_pAppListView = nullptr;
    // The five scanning pages, which all hear every scan report, in order, through one queue.
    QList<BRStyleScanProcessView*> m_obLScanPages;
    std::unique_ptr<CScanReportQueue> m_pScanReports;
    QString m_strOpenDir;

    static BROneKeyClearModel* m_pOneKeyClearModel;
};
