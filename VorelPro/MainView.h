#pragma once

#include <array>
#include <memory>

#include "BRCoreWindow.h"
#include "ControllerTypes.h"
#include "ModelIndex.h"
#include "SafeLevel.h"

class QCloseEvent;
class QPushButton;
class QTimer;
class BRModel;
class BRTabControlWidget;
class CStoppableRun;
class EraseTipDialog;
class ThreadForLockState;
class Ui_MainView;

// The application's one main window: the frame's title bar, the tab bar of the five feature
// modules and the module stack. It starts the engine, follows the device through its states,
// switches modules and runs the window commands and the exit. Reached by every view through
// GetMainView(). Lives on the GUI thread.
class MainView : public BRCoreWindow
{
    Q_OBJECT

public:
    // The custom event that opens the security-level dialog.
    static constexpr int kLevelSettingEvent = 10010;

    explicit MainView(QWidget* parent = nullptr);
    ~MainView() override;

    static MainView* GetMainView();

    int GetCurrentModelIndex() const;
    void SetControlWidgetEnabled(bool bEnable);
    void SetRestrartingFlag(bool bFlag);
    // A Stop ended the current run while its device restarts after the restore: the device's
    // leaving and return are still the restart, but the run does not go on when it is back.
    void AwaitRestartOfStoppedRun();
    // Whether a long run of the module (a scan, an erase with its restore, restart and fill, a
    // one-key scan or clear) goes on. The module sets it when the run begins and clears it when
    // the run ends, fails or a confirmed Stop ends it; an unplug that cuts the run clears it. The
    // exit question and the unplug read it.
    void SetRunGoing(int nModule, bool bGoing);
    bool IsRunGoing(int nModule) const;
    void LookLoop(QWidget* parent);
    void SetPushButtonStyle(QPushButton* pButton, QString& strNormal, QString& strHover, QString& strPressed,
                            QString& strDisabled, QString& strNormalStyle, QString& strHoverStyle,
                            QString& strPressedStyle, QString& strDisabledStyle, QString& strImagePath);
    bool CheckiTunesInstallFromWin10AppStore(QString strFolder);
    static bool IsURL(QString strText);

    // For the tests and the frame: the tab bar, a module of the stack, the poller and the tip.
    BRTabControlWidget* GetTabControl() const;
    BRModel* GetModel(int nIndex) const;
    ThreadForLockState* GetLockThread() const { return m_pLockThread; }
    EraseTipDialog* GetLockTipDialog() const { return m_pLockTipDialog; }
    QPushButton* GetMessageButton() const { return m_pBtnMessage; }

    static MainView* m_pThis;
    static bool m_bIsRestarting;
    static bool m_bRestartOfStoppedRun; // the restart under way belongs to a stopped run
    static int s_iSetLevel;

signals:
    void SignalTaskRespond();
    void SignalSwitchPage(int nPage);
    void SignalPrivateSwitchPage(int nPage);
    void SignalDeletedSwitchPage(int nPage);
    void SignalFillPage(int nPage);
    void SignalFragmentPage(int nPage);
    void SignalSwitchToDiscView();
    void SignalCloseDlg();
    void SignalPageClear();

private slots:
    void SwitchModel(int nIndex);
    void SlotLanguage();
    void SlotLevelSetting();
    void SlotClose();
    void SlotDevConnectToPC();
    void SlotDevDisconnectFromPC();
    void SlotGetDeviceState(int nState, void* pDevice);
    void slotConnToDev(int nType, void* pDevice);
    void SlotCloseTrustDig();
    void SlotdDeleteLater();
    void SlotCloseiTunesTip();
    void slotMenuLevel(int nLevel);
    void SlotCheckiTunesInstall();
    void SlotAdvReadState(bool bRead);
    void SlotClickMessage();
    void SlotReceveState(int nState);
    void SlotLockStateMeasured(int nState, qint64 nMeasuredAtMs);

protected:
    void customEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void InitTitleWidget();
    void InitView();
    void InitExProgram();
    void InitViewText();
    void InitControlWidget();
    void InitModel();
    void InitReviewDialog();
    void InitNoticeHub();

    void OnDeviceRemoved();
    // Whether the device in use is in the middle of a run of the module that an unplug cuts.
    bool IsCutRunGoing(int nModule) const;
    // Tells the user once that the run cut by the unplug did not finish; true when the erase-all
    // module's failure page does that and stays on screen.
    bool ReportRunCut(int nModule, int nEraseAllPage);
    // The erase-all failure page of a wipe an unplug cut is on screen: it stays until the user
    // leaves it, across a new plug too.
    bool IsCutPageShown() const;
    void OnEraseAllPageShown(int nPage);
    // When another device is listed, connects it as if it had just been plugged.
    void ConnectListedDevice();
    void OnDeviceConnected();
    void ResumeAfterRestart();
    // A restart is under way: that of a running erase, or that of a run a Stop ended.
    static bool IsRestartExpected();
    void ShowTrustPrompt();
    // Whether the engine lists a device, i.e. a connection result still belongs to one.
    static bool HasListedDevice();
    void ShowConnectionError();
    void StopRestartTimeout(int nModel);
    // The question of every exit, which names a run that will not finish; true on OK.
    bool ConfirmExit(bool bRunGoingOn);
    // The current page's run that its confirmed Stop would end now; null when none.
    CStoppableRun* StoppableRun() const;
    // An erase, restore or fill going on (or the restart within it): what an exit stops.
    bool IsStoppableRunGoing() const;
    // An exit ends a run the way its confirmed Stop does.
    void StopRunForExit();
    void StartFoldsweep();
    void StopLockPoller();
    void RestartForLanguage();

    std::unique_ptr<Ui_MainView> ui;
    EraseTipDialog* m_pLockTipDialog = nullptr;
    QTimer* m_pTrustTimer = nullptr;
    bool m_bLanguageRestart = false;
    bool m_bEndCrashReporter = false; // the exit came through the menu's command
    bool m_bConnectionErrorShown = false;
    // An unplug was reported after the last plug: a connect failure then belongs to no device.
    bool m_bUnpluggedSinceConnect = false;
    // A device connected and not removed since (it may be away for its restart).
    bool m_bDeviceInUse = false;
    // The erase-all failure page of a wipe cut by an unplug, shown in place of the no-device page;
    // -1 when none.
    int m_nCutPage = -1;
    std::array<bool, eEraseFragmentDataModel + 1> m_abRunGoing{};
    ThreadForLockState* m_pLockThread = nullptr;
    qint64 m_nLastConnectMs = 0; // the poller's clock when the device last connected
    QPushButton* m_pBtnMessage = nullptr;
};
