#pragma once

#include <array>
#include <vector>

#include <QMap>
#include <QString>
#include <QStringList>

#include "BRModel.h"
#include "CEraseRunReport.h"
#include "SettingsRecords.h"

class BRFragmentAppView;
class DeviceRestartView;
class EraseSafeConfirm;

// The erase-private-fragments module: measures the data sizes of seventeen apps and analyses
// the device, lists the apps with their fragment figures (against the per-device history of
// "clean.ini"), runs the fill passes of the level first, erases the deleted records of the chosen
// WhatsApp, Kik and Viber, restores and restarts the device. It drives most page requests
// through its own slots; engine results count only while it is current and for its own run. One
// instance, made by the main window. Lives on the GUI thread.
class BREraseFragmentDataModel : public BRModel
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 5000;
    static constexpr int kCancelAllMs = 15000;
    static constexpr quint64 kFragmentThreshold = 0x300000; // changes up to 3 MiB are no fragments
    static constexpr int kErasedAppCount = 3;               // WhatsApp, Kik and Viber

    explicit BREraseFragmentDataModel(QWidget* parent = nullptr);

    static BREraseFragmentDataModel* GetInstance();

    void FragmentDataGetDeviceInfo();
    void InitModel();
    void InitData();
    void LoadFragmentApp();
    void SetFragmentSwitchPage(int nPage);
    void SendEraseTask();
    void CheckEraseFinish();
    // The confirmed Stop of the running analysis or erase, from any of its stages (analysis,
    // fill, erase, restore, restart): nothing more of the run is erased, restored or filled,
    // and the start tab (analysis) or the stopped page shows. False when nothing runs.
    bool StopRun();

    QMap<QString, bool> m_mapEraseKind;
    EraseSafeConfirm* m_pEraseSafeConfirm = nullptr; // ePageFragmentConfirm
    int m_nTotalFillPasses = 1;
    int m_nRemainFillPasses = 1;
    DeviceRestartView* m_pRestartView = nullptr;     // ePageFragmentRestart
    BRFragmentAppView* m_pFragmentAppView = nullptr; // ePageFragmentApps
    bool m_bRecordHistory = false;                   // the next size result goes into the history
    QStringList m_obLAppKey;
    QStringList m_obLAppName;
    QStringList m_obLAppIcon;
    QStringList m_obLAppNoDataIcon;
    bool m_bWhatsAppErased = true;
    bool m_bWeChatErased = true;
    bool m_bKikErased = true;
    bool m_bViberErased = true;
    std::vector<DEV_HISTORY_RECORD> m_vDevHistory; // written back by the main window after the restart

signals:
    void signalUpdateBackupData(int percent);
    // How an app's erase of the run ended changed what the run's report says.
    void signalRunReportChanged();

public slots:
    void slotScanAppSize(int page);
    void slotStartErase(int page);
    void SlotFragmentFillCallback(int type, int value);
    void slotFragmentBackupCallback(int type, int value);
    void slotAppSizeCallback();
    void slotEraseWhatappsData();
    void slotEraseWechatData();
    void slotEraseViberData();
    void slotEraseKikData();
    void slotScanStop(int page);
    void slotEraseStop(int page);
    void slotRestoreStop(int page);
    void slotFillStop(int page);
    void slotFragmentPage(int page);
    void slotWaitTime();
    void SlotCancelAllTask();

private:
    bool IsCurrentModule() const;
    int CurrentPage() const;
    void BuildAppList();
    void RecordAppSizes();
    void ArmWaitTimer();
    void PostRestoreOnce();
    // Ends the erase run and cancels what it posted, without a page change; false when none runs.
    bool CancelRun();
    // The scan and erase runs are what the main window counts as the module's run.
    void SetScanRunning(bool bRunning);
    void SetEraseRunning(bool bRunning);
    // The chosen apps whose deleted records the run erased and those it did not, and its stages.
    CEraseRunReport RunReport() const;
    void OnAppEraseEnded(int nEraseKind, int nNotifyType);
    bool AnyAppFailed() const;

    bool m_bScanRunning = false;       // a scan is measuring or analysing and was not stopped
    bool m_bEraseRunning = false;      // an erase run is under way and was not stopped
    bool m_bFillRunning = false;       // a fill pass of the run is expected to report
    bool m_bRestorePosted = false;     // the run's restore has been posted
    int m_nRunSerial = 0;              // timers act only on the run that armed them
    bool m_bEraseStageReached = false; // the run's fill passes (if any) ended and its erase was posted
    // Per app of the run whose data the erase removes: chosen, its erase posted, a job of it that
    // ended erased, one that ended without.
    std::array<bool, kErasedAppCount> m_abAppChosen{};
    std::array<bool, kErasedAppCount> m_abAppPosted{};
    std::array<bool, kErasedAppCount> m_abAppSucceeded{};
    std::array<bool, kErasedAppCount> m_abAppFailed{};

    static BREraseFragmentDataModel* m_pEraseFragmentDataModel;
};
