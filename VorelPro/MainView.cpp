/*
 * Runs the main window: a tab strip, a stack with one page per erase module plus a connect page,
 * and the handling of device events that decides which page shows. Reports from the controller
 * reach SlotGetDeviceState, which sets up the modules for a new device, resumes a run after an
 * expected restart, or clears the window after an unplug. The flags for a device in use, an
 * awaited restart, the runs going on and the failure page of a cut wipe are shared by these paths,
 * so the order in which they are set and read matters. A separate thread polls the lock state and
 * drives the unlock dialog; it has to be stopped before the window goes. Closing the window asks
 * first, then stops a run that is still going on, except when the program restarts for a new
 * language.
 */
#include "MainView.h"
#include "ui_MainView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

#include "AdvPushManager.h"
#include "BRApplicationInfo.h"
#include "BRCustomNOButton.h"
#include "BREraseAllDataModel.h"
#include "BREraseDeletedFilesModel.h"
#include "BREraseFragmentDataModel.h"
#include "BRErasePrivateDataModel.h"
#include "BRFragmentAppView.h"
#include "BRMessageBox.h"
#include "BROneKeyClearModel.h"
#include "BRScanResultView.h"
#include "BRStyleMsgBox2Label.h"
#include "BRStyleShadow.h"
#include "BRTabControlWidget.h"
#include "CReviewManager.h"
#include "CStoppableRun.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EraseSafeConfirm.h"
#include "CtrlDevManager.h"
#include "DevConnectPageIndex.h"
#include "DeviceConnectModel.h"
#include "EraseAllDataProcessView.h"
#include "EraseAllDataView.h"
#include "EraseAllPageIndex.h"
#include "ErasePageIndex.h"
#include "EraseTabPage.h"
#include "EraseTipDialog.h"
#include "FragmentPageIndex.h"
#include "LanguageSelectView.h"
#include "Launcher.h"
#include "LockSingtonRun.h"
#include "SafeLevelSettingDialog.h"
#include "TaskCallback.h"
#include "ThreadForLockState.h"

MainView* MainView::m_pThis = nullptr;
// True while a run waits for its device to restart. A disconnect then leaves the page in place
// instead of clearing the window, and the next successful connect resets the flag and resumes the
// run.
bool MainView::m_bIsRestarting = false;
// True when the awaited restart belongs to a run that was stopped. The reconnect then only turns
// the tabs back on; no fill or finished page follows.
bool MainView::m_bRestartOfStoppedRun = false;
// The safety level chosen last. It is handed to the fragment module again when its scan result is
// discarded in SwitchModel.
int MainView::s_iSetLevel = eSafeLevelMedium;

namespace
{

constexpr int kWindowFlags = 13;
constexpr int kWindowWidth = 1013;
constexpr int kWindowHeight = 665;
const Qt::Alignment kTabCaptionAlignment(QFlag(Qt::AlignCenter | Qt::TextWordWrap));

// Cleared by the first language-change event of the run, the one the frame sends at start-up.
bool g_bFirstLanguageChange = true;
// A run restarts for a new language at most once.
bool g_bLanguageRestarted = false;

struct TabEntry
{
    // The untranslated source text; InitControlWidget passes it through tr() when it builds the
    // tab.
    const char* pCaption;
    const char* pFrenchCaption; // fixed, untranslated; null: the translation
    // The start of the picture names: "tab_one_click" becomes "tab_one_click_normal.png" and
    // "tab_one_click_selected.png".
    const char* pImageStem;
    bool bCaptionLow; // caption drawn from 50 pixels below the top instead of 30
};

// The order is fixed: a tab's index is used directly as the index of its page in widgetMain, so
// these entries must stay in the order in which InitModel adds the pages.
const TabEntry kTabs[] = {
    {QT_TRANSLATE_NOOP("MainView", "1-Click\n Free Up Space"), nullptr, "tab_one_click", true},
    {QT_TRANSLATE_NOOP("MainView", "Erase All Data"), nullptr, "tab_erase_all_data", false},
    {QT_TRANSLATE_NOOP("MainView", "Erase Deleted Files"), "Effacer les\nFichiers Supprimés",
     "tab_erase_deleted_files", true},
    {QT_TRANSLATE_NOOP("MainView", "Erase Private Data"), "Effacer les\nDonnées Privées",
     "tab_erase_private_data", true},
    {QT_TRANSLATE_NOOP("MainView", "Erase Private Fragments"), nullptr, "tab_erase_fragements", true},
};

} // namespace

// m_pThis is set before the views are built, so code that runs while the pages are constructed can
// already reach the window through GetMainView(). The title bar is prepared before InitNoticeHub
// puts the message button into its layout.
MainView::MainView(QWidget* parent) : BRCoreWindow(parent, kWindowFlags), ui(new Ui_MainView)
{
    ui->setupUi(this);
    m_pThis = this;
    SetResizeable(false);
    InitTitleWidget();
    InitView();
    InitReviewDialog();
    BRUIFramework::BRApplicationInfo::GetInstance()->SetInfo(QCoreApplication::translate(
        "QObject", "Permanently Erase Your Private Data from iPhone/iPad/iPod touch!"));
    setFocusPolicy(Qt::NoFocus);
    InitNoticeHub();
}

// A normal close has already stopped the poller in closeEvent, and the second call then finds
// nothing to do. The call here covers a window destroyed without being closed.
MainView::~MainView()
{
    StopLockPoller();
}

MainView* MainView::GetMainView()
{
    return m_pThis;
}

BRTabControlWidget* MainView::GetTabControl() const
{
    return ui->widgetLeft;
}

// Null for an index outside the stack or a page that is not a BRModel. Callers that use the result
// unchecked must pass a valid page index.
BRModel* MainView::GetModel(int nIndex) const
{
    return qobject_cast<BRModel*>(ui->widgetMain->widget(nIndex));
}

int MainView::GetCurrentModelIndex() const
{
    return ui->widgetMain->currentIndex();
}

void MainView::InitTitleWidget()
{
    SetButtonMaximizedHide(true);
    SetResizeable(false);
    setFixedSize(kWindowWidth, kWindowHeight);
    QWidget* pTitle = GetTitleWidget();
    ui->verticalLayout_Ttile->addWidget(pTitle, 1, Qt::AlignTop);
    ui->line->setStyleSheet("background-color: #e0e0e0;");
    const QString strImagePath = CommonTools::GetGSkinImagePath();
    setWindowIcon(QIcon(strImagePath + "/vorelpro_icon_62.png"));
    setWindowTitle("Brintor Vorel Pro");
    qDebug() << " *** QString strImagePath: ***" << strImagePath;

    if (QLabel* pLogo = pTitle->findChild<QLabel*>("label_logo")) {
        pLogo->setFixedSize(24, 24);
    }
    if (QHBoxLayout* pRight = pTitle->findChild<QHBoxLayout*>("title_hlayout2")) {
        // The positions depend on the order of the calls: the later insert at 0 pushes the
        // 10-pixel gap made here from index 2 to index 3.
        pRight->insertSpacing(2, 10);
        pRight->setSpacing(2);
        pRight->addSpacing(-7);
        pRight->insertSpacing(0, 4);
    }
    if (QHBoxLayout* pLeft = pTitle->findChild<QHBoxLayout*>("title_hlayout1")) {
        pLeft->insertSpacing(4, 6);
    }
}

void MainView::InitView()
{
    ui->widgetBase->setAttribute(Qt::WA_TranslucentBackground);
    m_bLanguageRestart = false;
    ui->widgetBase->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    ui->widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    InitExProgram();
    InitViewText();
    InitControlWidget();
    InitModel();
    m_pTrustTimer = new QTimer(this);
    connect(m_pTrustTimer, &QTimer::timeout, this, &MainView::SlotCloseTrustDig);
    if (BRUIFramework::BRApplicationInfo::GetCurrentLanguage() == "English") {
        qApp->setProperty("CompanyCopyright", tr("Copyright © Brintor Software. All rights reserved."));
    }
}

void MainView::InitExProgram()
{
    // Null tells LookLoop that no poller runs and that the unlock dialog has yet to be made.
    m_pLockTipDialog = nullptr;
    m_pLockThread = nullptr;
    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    connect(pCallback, &CTaskCallback::singalDevConnToPC, this, &MainView::SlotDevConnectToPC);
    connect(pCallback, &CTaskCallback::singalDevDisconnFromPC, this, &MainView::SlotDevDisconnectFromPC);
    connect(pCallback, &CTaskCallback::signalConnToDev, this, &MainView::SlotGetDeviceState);
    connect(pCallback, &CTaskCallback::signalsiTunesClose, this, &MainView::SlotCloseiTunesTip);

    CController* pController = CController::GetInstance();
    // Both callbacks are registered before the listening starts, so the first device report
    // already has a receiver.
    pController->SetViewConnectCallback(CTaskCallback::OnConnect, this);
    pController->SetViewDisconnectCallback(CTaskCallback::OnDisconnect, this);
    pController->StartControllerListen();

    const QString strFolder = QCoreApplication::applicationDirPath();
    for (const char* pName : {"/clean.ini", "/config.ini", "/CleanSizeConfig.ini"}) {
        CommonTools::MakeFile(strFolder + pName);
    }
}

void MainView::InitViewText()
{
    const QFont font = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(0);
    ui->widgetBase->setFont(font);
    ui->widgetMain->setFont(font);
}

void MainView::InitControlWidget()
{
    BRTabControlWidget* pTabs = ui->widgetLeft;
    pTabs->resize(136, 620);
    pTabs->SetCustomButtonGeometry(134, 115);
    const bool bFrench = BRUIFramework::BRApplicationInfo::GetCurrentLanguage() == "French";
    int nTab = 0;
    for (const TabEntry& tab : kTabs) {
        // The fixed French captions carry accented letters, so they are decoded as UTF-8, and they
        // hold their own line break. Tabs without one use the translation even in French.
        const QString strCaption =
            bFrench && tab.pFrenchCaption ? QString::fromUtf8(tab.pFrenchCaption) : tr(tab.pCaption);
        const QString strNormal = QString(tab.pImageStem) + "_normal.png";
        const QString strSelected = QString(tab.pImageStem) + "_selected.png";
        if (tab.bCaptionLow) {
            pTabs->AddFunctionTabButtonB(strCaption, strNormal, strNormal, strSelected, strSelected,
                                         strNormal);
        } else {
            pTabs->AddFunctionTabButton(strCaption, strNormal, strNormal, strSelected, strSelected,
                                        strNormal);
        }
        // A caption wider than the 134-pixel tab breaks between words inside its rectangle, as the
        // two-line captions of the tabs whose text starts 50 pixels down do, instead of being cut.
        pTabs->GetTabBtnPointer(nTab)->SetCustomButtonTextAlignmentStyle(kTabCaptionAlignment);
        // Tabs start disabled because no device is connected yet; OnDeviceConnected turns them on.
        pTabs->SetEnableStatus(nTab++, false);
    }
    pTabs->AddVerticalSpacer();
    pTabs->SetDefaultDownBtn(0);
    pTabs->setFont(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(16));
    // Connected only after the default tab is set, so building the strip cannot call SwitchModel
    // while the page stack is still empty.
    connect(pTabs, &BRTabControlWidget::signalTabButtonSwitch, this, &MainView::SwitchModel);
}

// Pages go into the stack in the order of kTabs, with the connect page last because it has no tab.
// The signals connected here let ResumeAfterRestart move a module to its fill or finished page
// without calling it directly.
void MainView::InitModel()
{
    ui->widgetMain->addWidget(new BROneKeyClearModel(this));
    auto* pEraseAll = new BREraseAllDataModel(this);
    connect(this, &MainView::SignalFillPage, pEraseAll, &BRModel::SwitchPage);
    // Watches the sub-pages of the erase-all module, so leaving the failure page of a cut wipe is
    // noticed however the user leaves it.
    connect(pEraseAll->m_pStackedWidget, &QStackedWidget::currentChanged, this,
            &MainView::OnEraseAllPageShown);
    ui->widgetMain->addWidget(pEraseAll);
    auto* pDeleted = new BREraseDeletedFilesModel(this);
    connect(this, &MainView::SignalDeletedSwitchPage, pDeleted, &BRModel::SwitchPage);
    ui->widgetMain->addWidget(pDeleted);
    auto* pPrivate = new BRErasePrivateDataModel(this);
    connect(this, &MainView::SignalPrivateSwitchPage, pPrivate, &BRModel::SwitchPage);
    ui->widgetMain->addWidget(pPrivate);
    auto* pFragment = new BREraseFragmentDataModel(this);
    connect(this, &MainView::SignalFragmentPage, pFragment, &BRModel::SwitchPage);
    ui->widgetMain->addWidget(pFragment);
    auto* pConnect = new DeviceConnectModel(this);
    ui->widgetMain->addWidget(pConnect);
    // The window opens on the connect page and stays there until a device event moves it.
    ui->widgetMain->setCurrentWidget(pConnect);
}

void MainView::InitReviewDialog()
{
    CReviewManager* pReview = CReviewManager::GetInstance();
    pReview->InitData();
    pReview->SetTitleText(BRUIFramework::BRApplicationInfo::GetAppName());
    pReview->SetShowDlgInterval(5);
    pReview->SetDurationDonShow(0);
    pReview->SetUserEmail(BRUIFramework::BRApplicationInfo::GetUserEmailInfo());
    pReview->SetReviewTimeout(5000);
    pReview->SetDeviceInfo("");
    pReview->SetCurrentLanguage(BRUIFramework::BRApplicationInfo::GetCurrentLanguage());
}

void MainView::InitNoticeHub()
{
    QWidget* pTitle = GetTitleWidget();
    QHBoxLayout* pRight = pTitle->findChild<QHBoxLayout*>("title_hlayout2");
    if (pRight) {
        pRight->setContentsMargins(15, 0, 10, 0);
        pRight->setSpacing(10);
    }
    CAdvPushManager* pManager = CAdvPushManager::GetInstance();
    // When messages are disabled no button is made and nothing is connected; m_pBtnMessage stays
    // null, which the two slots below test for.
    if (!pManager->IsEnabled()) {
        return;
    }
    pManager->LoadData(QCoreApplication::applicationDirPath());
    pManager->SetAppName(BRUIFramework::BRApplicationInfo::GetAppName());
    pManager->SetLanguage(BRUIFramework::BRApplicationInfo::GetCurrentLanguage());

    m_pBtnMessage = new QPushButton(pTitle);
    m_pBtnMessage->setObjectName("btnMessage");
    m_pBtnMessage->setToolTip(tr("Message Center"));
    m_pBtnMessage->setFixedSize(25, 25);
    connect(m_pBtnMessage, &QAbstractButton::clicked, this, &MainView::SlotClickMessage,
            Qt::QueuedConnection);
    // The button starts in the "read" look; SlotAdvReadState changes it when the manager reports
    // otherwise.
    m_pBtnMessage->setProperty("read", QVariant(true));
    if (pRight) {
        pRight->insertWidget(2, m_pBtnMessage);
        pRight->addSpacing(10);
    }
    connect(pManager, &CAdvPushManager::SignalAdvReadState, this, &MainView::SlotAdvReadState,
            Qt::QueuedConnection);
    connect(pManager, &CAdvPushManager::SignalUnReadMessageOpenADV, this, &MainView::SlotClickMessage,
            Qt::QueuedConnection);
}

void MainView::SlotAdvReadState(bool bRead)
{
    if (!m_pBtnMessage) {
        return;
    }
    m_pBtnMessage->setProperty("read", QVariant(bRead));
    // A style sheet that selects on a dynamic property is not evaluated again when the property
    // changes. Taking the style off and putting it back makes the new "read" value visible.
    m_pBtnMessage->style()->unpolish(m_pBtnMessage);
    m_pBtnMessage->style()->polish(m_pBtnMessage);
    m_pBtnMessage->update();
}

void MainView::SlotClickMessage()
{
    if (!m_pBtnMessage) {
        return;
    }
    QPoint point = mapToGlobal(m_pBtnMessage->pos());
    // Moves the point from the button's corner to its middle, 12 pixels each way for the 25-pixel
    // button.
    point += QPoint(m_pBtnMessage->width() / 2, m_pBtnMessage->height() / 2);
    CAdvPushManager::GetInstance()->ShowADVDialog(point, this);
}

void MainView::SetControlWidgetEnabled(bool bEnable)
{
    // Without a device the tabs stay off, whatever a run that the unplug cut reports late.
    if (bEnable && !m_bDeviceInUse) {
        return;
    }
    BRTabControlWidget* pTabs = ui->widgetLeft;
    const int nCurrent = pTabs->GetCurrentTabButton();
    for (int i = 0; i < pTabs->GetTabControlBtnNum(); ++i) {
        // When the tabs are turned off, the current one is left alone. With tab 2 in use, tabs 0,
        // 1, 3 and 4 are disabled and 2 stays lit; turning on covers all of them.
        if (bEnable || i != nCurrent) {
            pTabs->SetEnableStatus(i, bEnable);
        }
    }
    pTabs->SetDefaultDownBtn(nCurrent);
}

// Shows a module on its first page. If the module being left shows a scan result, the user is
// asked first, and a refusal leaves both the page and the result as they were. An index outside
// the stack is ignored.
void MainView::SwitchModel(int nIndex)
{
    if (nIndex < 0 || nIndex >= ui->widgetMain->count()) {
        return;
    }
    // Going to the connect page asks nothing, so an unplug is not held up by a question about
    // results.
    if (nIndex != eDeviceConnectModel) {
        const int nCurrent = GetCurrentModelIndex();
        bool bResultShown = false;
        switch (nCurrent) {
        case eOneKeyClearModel:
            bResultShown =
                BROneKeyClearModel::GetInstance() && BROneKeyClearModel::GetInstance()->isShowResult();
            break;
        case eEraseDeletedDataModel:
            bResultShown = BREraseDeletedFilesModel::GetInstance() &&
                           BREraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView->IsShow();
            break;
        case eErasePrivateDataModel:
            bResultShown = BRErasePrivateDataModel::GetInstance() &&
                           BRErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView->IsShow();
            break;
        case eEraseFragmentDataModel:
            bResultShown = BREraseFragmentDataModel::GetInstance() &&
                           BREraseFragmentDataModel::GetInstance()->m_pFragmentAppView->FragmentIsShow();
            break;
        default:
            break;
        }
        if (bResultShown) {
            BRMessageBox box(
                tr("If you leave, the scanning result won't be saved. Are you sure you want to leave?"),
                tr("Warning"), eMsgBoxYes | eMsgBoxNo, this);
            box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
            box.setIcon("tip_warning.png");
            box.exec();
            if (box.GetClickedBtn() != eMsgBoxYes) {
                // The click that led here may already have moved the highlight, so it is put back
                // on the page that stays.
                ui->widgetLeft->SetCurrentTabButton(nCurrent);
                return;
            }
            // Sent only after the user agreed to lose the result.
            emit SignalPageClear();
            if (nCurrent == eEraseFragmentDataModel) {
                BREraseFragmentDataModel::GetInstance()->m_pEraseSafeConfirm->onConfirmSettingLevel(
                    s_iSetLevel);
            }
        }
    } else {
        // The connect page has no tab of its own, so the first one is marked.
        ui->widgetLeft->SetCurrentTabButton(0);
    }
    ui->widgetMain->setCurrentIndex(nIndex);
    // A switch ends on sub-page 0. A caller that wants another one, such as the "connecting" page,
    // has to select it after this method returns.
    GetModel(nIndex)->SwitchPage(0);
}

void MainView::SetRestrartingFlag(bool bFlag)
{
    m_bIsRestarting = bFlag;
}

void MainView::AwaitRestartOfStoppedRun()
{
    m_bRestartOfStoppedRun = true;
}

// Records whether a module's run is under way. Indexes outside the array are ignored here and read
// as "not going" in IsRunGoing, so the connect page or -1 can be passed without a check.
void MainView::SetRunGoing(int nModule, bool bGoing)
{
    if (nModule >= 0 && nModule < static_cast<int>(m_abRunGoing.size())) {
        m_abRunGoing[nModule] = bGoing;
    }
}

bool MainView::IsRunGoing(int nModule) const
{
    return nModule >= 0 && nModule < static_cast<int>(m_abRunGoing.size()) && m_abRunGoing[nModule];
}

bool MainView::IsCutRunGoing(int nModule) const
{
    // OnDeviceRemoved clears this flag, so a second disconnect report for the same unplug finds no
    // run to report as cut.
    if (!m_bDeviceInUse) {
        return false;
    }
    // The one-key clears that keep the tabs on say themselves whether they run.
    return IsRunGoing(nModule) || (nModule == eOneKeyClearModel && BROneKeyClearModel::GetInstance() &&
                                   BROneKeyClearModel::GetInstance()->IsClearRunning());
}

// True for both kinds of awaited restart, the one a run continues after and the one left by a
// stopped run. Disconnects and connects are treated as part of the restart while it holds.
bool MainView::IsRestartExpected()
{
    return m_bIsRestarting || m_bRestartOfStoppedRun;
}

// Ends the waiting time on the restart page of the given module once the device is back. Modules
// without a restart page, such as the one-key clear, fall through to the default.
void MainView::StopRestartTimeout(int nModel)
{
    switch (nModel) {
    case eEraseAllDataModel:
        if (BREraseAllDataModel::GetInstance()) {
            BREraseAllDataModel::GetInstance()->m_pRestartView->StopRestartTimer();
        }
        break;
    case eEraseDeletedDataModel:
        if (BREraseDeletedFilesModel::GetInstance()) {
            BREraseDeletedFilesModel::GetInstance()->pRestartView->StopTimer();
        }
        break;
    case eErasePrivateDataModel:
        if (BRErasePrivateDataModel::GetInstance()) {
            BRErasePrivateDataModel::GetInstance()->pRestartView->StopTimer();
        }
        break;
    case eEraseFragmentDataModel:
        if (BREraseFragmentDataModel::GetInstance()) {
            BREraseFragmentDataModel::GetInstance()->m_pRestartView->StopTimer();
        }
        break;
    default:
        break;
    }
}

void MainView::SlotDevConnectToPC()
{
    qDebug() << "*******program current state. state:" << (m_bIsRestarting ? "true" : "false");
    // Reset before the connect task is posted, so that a failure of this new attempt may show the
    // connection error again.
    m_bUnpluggedSinceConnect = false;
    if (IsRestartExpected()) {
        // During a restart the module's page must stay, because ResumeAfterRestart picks the next
        // step from the page that is current. Only the timer is stopped and the connection
        // started.
        StopRestartTimeout(GetCurrentModelIndex());
        if (!CController::GetInstance()->PostConnectDevTask()) {
            BRMessageBox box(tr("PostConnectDevTask error!"), tr("warning"), eMsgBoxOk);
            box.exec();
        }
        return;
    }
    // The page that tells of a cut wipe stays; the device connects behind it.
    if (!IsCutPageShown()) {
        SwitchModel(eDeviceConnectModel);
        GetModel(eDeviceConnectModel)->SwitchPage(ePageDevConnecting);
    }
    CController::GetInstance()->PostConnectDevTask();
}

void MainView::SlotDevDisconnectFromPC()
{
    SlotGetDeviceState(eDevDisconnected, nullptr);
}

// The central handler of device events. A disconnect either clears the window or belongs to an
// awaited restart; a successful connect either sets up a new device or resumes the run. Results
// that can arrive late are checked against the device list or the unplug flag before they change
// anything.
void MainView::SlotGetDeviceState(int nState, void*)
{
    qDebug() << "SlotGetDeviceState"
             << "nConnectType===>" << nState;
    switch (nState) {
    case eDevDisconnected:
        m_bUnpluggedSinceConnect = true;
        if (!IsRestartExpected()) {
            // The cut run has to be determined before OnDeviceRemoved, which clears the run flags
            // and the device flag and switches to the connect page. Afterwards IsCutRunGoing would
            // answer false.
            const int nCurrent = GetCurrentModelIndex();
            int nCutModule = IsCutRunGoing(nCurrent) ? nCurrent : -1;
            int nEraseAllPage = -1;
            if (nCutModule == eEraseAllDataModel && BREraseAllDataModel::GetInstance()) {
                // The wipe speaks for itself on its failure page, or has nothing left to tell.
                nEraseAllPage = BREraseAllDataModel::GetInstance()->EndWipeOnDeviceLoss();
                // A negative page means the wipe has nothing to tell, so the module is dropped as
                // well and ReportRunCut shows no box. With a page of 0 or more the module is kept
                // and that page is shown.
                nCutModule = nEraseAllPage < 0 ? -1 : nCutModule;
            }
            OnDeviceRemoved();
            // True means the failure page now holds the window. False means no page does, and a
            // device that is already listed may be connected.
            if (!ReportRunCut(nCutModule, nEraseAllPage)) {
                ConnectListedDevice();
            }
        } else if (m_bRestartOfStoppedRun) {
            // The run was stopped: no restart page waits for the device.
        } else if (GetCurrentModelIndex() == eEraseDeletedDataModel &&
                   BREraseDeletedFilesModel::GetInstance()) {
            // The three modules here start the timer of their restart page when the device goes
            // down; StopRestartTimeout stops it when the device is back.
            BREraseDeletedFilesModel::GetInstance()->pRestartView->Startimer();
        } else if (GetCurrentModelIndex() == eErasePrivateDataModel &&
                   BRErasePrivateDataModel::GetInstance()) {
            BRErasePrivateDataModel::GetInstance()->pRestartView->Startimer();
        } else if (GetCurrentModelIndex() == eEraseFragmentDataModel &&
                   BREraseFragmentDataModel::GetInstance()) {
            BREraseFragmentDataModel::GetInstance()->m_pRestartView->Startimer();
        }
        break;
    case eDevConnecting:
        // The failure page of a cut wipe is left standing until the user leaves it.
        if (IsCutPageShown()) {
            break;
        }
        SwitchModel(eDeviceConnectModel);
        if (!m_bIsRestarting) {
            GetModel(eDeviceConnectModel)->SwitchPage(ePageDevConnecting);
        }
        break;
    case eDevNeedTrust:
        // A result that arrives after the device left belongs to no device any more.
        if (!HasListedDevice()) {
            break;
        }
        // The trust prompt is modal, so the connect task below is posted only after it closes.
        // During a restart the lock poller and its dialog take the prompt's place, and the new
        // attempt is posted at once.
        if (!m_bIsRestarting) {
            ShowTrustPrompt();
        } else {
            LookLoop(this);
        }
        CController::GetInstance()->PostConnectDevTask();
        break;
    case eDevConnected:
        if (!HasListedDevice()) {
            break;
        }
        qDebug() << "ConnectSuccess and m_bIsRestarting = " << m_bIsRestarting;
        // Taken before a poller can be started for this connection; SlotLockStateMeasured compares
        // the time of its readings with it.
        m_nLastConnectMs = ThreadForLockState::ClockMs();
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        // An ordinary connect starts afresh on the first module, while one after an expected
        // restart continues the run where it waited.
        if (!IsRestartExpected()) {
            OnDeviceConnected();
        } else {
            ResumeAfterRestart();
        }
        break;
    case eDevInvalid:
        qDebug() << "====>InvalidDevice!";
        // The unplug may have been handled before this result arrived: no box for a device
        // that is gone.
        if (m_bUnpluggedSinceConnect) {
            break;
        }
        ShowConnectionError();
        break;
    default:
        break;
    }
}

// Looks at the first entry of the device list only; a null handle there means that no device is
// listed.
bool MainView::HasListedDevice()
{
    return CController::GetInstance()->GetDevManager()->GetDeviceFromList(0).pIDevice != nullptr;
}

void MainView::ShowConnectionError()
{
    // One box at a time, and none once the device is gone: a failed connect is often an unplug
    // whose report is still on its way.
    if (m_bConnectionErrorShown) {
        return;
    }
    // exec() below runs its own event loop, so another failed connect can arrive here while the
    // box is still open.
    m_bConnectionErrorShown = true;
    BRMessageBox box(tr("Connection Error! Please disconnect your device and reconnect it. Then unlock your "
                        "device and wait for it to continue.  "),
                     tr("Warning"), eMsgBoxYes, this);
    box.setIcon("/tip_warning.png");
    // OnDeviceRemoved emits SignalCloseDlg, so unplugging the device also takes this box away.
    connect(this, &MainView::SignalCloseDlg, &box, &BRMessageBox::close);
    box.exec();
    m_bConnectionErrorShown = false;
}

// Tells the user that an unplug ended a run. A module of -1 reports nothing, an erase-all page of
// 0 or more is shown inside the window, and other runs get a message box. Returns true only when a
// page was shown, which tells the caller to leave the window as it is.
bool MainView::ReportRunCut(int nModule, int nEraseAllPage)
{
    if (nModule < 0) {
        return false;
    }
    if (nEraseAllPage >= 0) {
        SwitchModel(eEraseAllDataModel);
        // The tab of the page shown is the one lit.
        ui->widgetLeft->SetCurrentTabButton(eEraseAllDataModel);
        BREraseAllDataModel::GetInstance()->SetSwitchPage(nEraseAllPage);
        // Set only after the page is up. SwitchModel goes through sub-page 0 first, and with
        // m_nCutPage already set OnEraseAllPageShown would take that change for the user leaving
        // the page and clear it again.
        m_nCutPage = nEraseAllPage;
        return true;
    }
    BRMessageBox box(tr("The device was disconnected before the task was completed. Nothing more was erased "
                        "or cleaned on it. Please reconnect your device and try again."),
                     tr("Warning"), eMsgBoxOk, this);
    box.setIcon("/tip_warning.png");
    box.exec();
    return false;
}

// True only while the failure page is really in view: the erase-all module must be the current one
// and must show that sub-page. The connect paths ask this before they switch pages.
bool MainView::IsCutPageShown() const
{
    return m_nCutPage >= 0 && GetCurrentModelIndex() == eEraseAllDataModel &&
           GetModel(eEraseAllDataModel)->m_pStackedWidget->currentIndex() == m_nCutPage;
}

// Home on the failure page of a wipe cut by an unplug leads to the device the window can use: the
// one connected meanwhile, or one still to connect.
void MainView::OnEraseAllPageShown(int nPage)
{
    if (m_nCutPage < 0 || nPage == m_nCutPage) {
        return;
    }
    // Cleared before anything below switches pages, so further page changes end at the first test.
    m_nCutPage = -1;
    // Nothing is left to do when the user went to some page other than the start page, or when a
    // device has connected behind the failure page and is ready for use.
    if (nPage != ePageEraseAllStart || m_bDeviceInUse) {
        return;
    }
    // A device is listed but not connected, so the usual connect path is run for it.
    if (HasListedDevice()) {
        SlotDevConnectToPC();
        return;
    }
    SwitchModel(eDeviceConnectModel);
    GetModel(eDeviceConnectModel)->SwitchPage(ePageDevNotConnected);
}

// Runs after an unplug that left no failure page, in case the list holds a device. Without one, or
// when another page is already shown, nothing changes.
void MainView::ConnectListedDevice()
{
    // A device plugged while the box was open has started its own connection.
    if (GetCurrentModelIndex() == eDeviceConnectModel && HasListedDevice()) {
        SlotDevConnectToPC();
    }
}

// Puts the window into its state without a device: flags down, connect page up, tabs off, tasks
// cancelled, modules back on their first page and open dialogs closed.
void MainView::OnDeviceRemoved()
{
    // Cleared first, so that a run reporting its end late cannot turn the tabs on again through
    // SetControlWidgetEnabled.
    m_bDeviceInUse = false;
    m_nCutPage = -1;
    // The runs the unplug cut are over.
    m_abRunGoing.fill(false);
    SwitchModel(eDeviceConnectModel);
    GetModel(eDeviceConnectModel)->SwitchPage(ePageDevNotConnected);
    emit SignalSwitchToDiscView();
    BRTabControlWidget* pTabs = ui->widgetLeft;
    for (int i = 0; i <= eEraseFragmentDataModel; ++i) {
        // Done directly rather than through SetControlWidgetEnabled(false), which would leave the
        // current tab enabled.
        pTabs->SetEnableStatus(i, false);
    }
    pTabs->SetDefaultDownBtn(0);
    CController::GetInstance()->PostCancalAllTask();
    for (int i = 0; i < pTabs->GetTabControlBtnNum(); ++i) {
        // The loop covers the pages that have a tab. The connect page has none, so it keeps the
        // "not connected" sub-page chosen above.
        GetModel(i)->SwitchPage(0);
    }
    emit SignalCloseDlg();
}

void MainView::ShowTrustPrompt()
{
    BRStyleMsgBox2Label prompt(this);
    prompt.SetTitle(tr("Notice"));
    prompt.SetLabelTitle(tr("Please unlock your device and trust the connection, then click OK."));
    prompt.SetLabelFootText(
        tr("(Note: If \"Trust\" option doesn't appear or it has been accepted but your device is "
           "not connected, please reconnect your device.)"));
    // Lets an unplug close the prompt; otherwise exec() would keep waiting for a device that is
    // gone.
    connect(this, &MainView::SignalCloseDlg, &prompt, &QWidget::close);
    prompt.exec();
}

void MainView::OnDeviceConnected()
{
    // Has to come before SetControlWidgetEnabled(true), which returns without effect while no
    // device is in use.
    m_bDeviceInUse = true;
    // The device connects behind the failure page of a cut wipe; the user reaches the modules by
    // leaving that page.
    if (!IsCutPageShown()) {
        SwitchModel(eOneKeyClearModel);
    }
    if (BROneKeyClearModel* pOneKey = BROneKeyClearModel::GetInstance()) {
        // Drops the totals found on the device used before.
        pOneKey->ResetTotalSize();
        pOneKey->SwitchPage(0);
    }
    SetControlWidgetEnabled(true);
    if (BRErasePrivateDataModel::GetInstance()) {
        BRErasePrivateDataModel::GetInstance()->pEraseTabPage->InitDeviceInfo();
    }
    if (BREraseDeletedFilesModel::GetInstance()) {
        BREraseDeletedFilesModel::GetInstance()->pEraseTabPage->InitDeviceInfo();
    }
    if (BREraseAllDataModel::GetInstance()) {
        BREraseAllDataModel::GetInstance()->EraseAllDataGetDeviceInfo();
    }
    if (BREraseFragmentDataModel::GetInstance()) {
        BREraseFragmentDataModel::GetInstance()->FragmentDataGetDeviceInfo();
    }
}

// Continues after a restart the program was waiting for. The module still shown decides the next
// step: a further fill of the free space, or its finished page when no fill is due. For a run that
// was stopped, only the tabs come back.
void MainView::ResumeAfterRestart()
{
    // Reset at once, so that a later disconnect counts as a real unplug and not as part of this
    // restart.
    m_bIsRestarting = false;
    m_bDeviceInUse = true;
    // The device may come back locked; the poller shows the unlock dialog until it is opened.
    LookLoop(this);
    if (m_bRestartOfStoppedRun) {
        // The stopped page stays; the device is simply back.
        m_bRestartOfStoppedRun = false;
        SetControlWidgetEnabled(true);
        return;
    }
    const int nCurrent = GetCurrentModelIndex();
    if (nCurrent == eEraseAllDataModel) {
        BREraseAllDataModel* pModule = BREraseAllDataModel::GetInstance();
        // With fills remaining the next one is posted and its page shown. At 0 the run is marked
        // as over and the tabs are released before the finished page appears.
        if (pModule && pModule->m_nRemainFillTimes < 1) {
            SetRunGoing(nCurrent, false);
            SetControlWidgetEnabled(true);
            pModule->SetSwitchPage(ePageEraseAllFinished);
        } else {
            CController::GetInstance()->PostFillDataTask();
            emit SignalFillPage(ePageEraseAllFill);
        }
        return;
    }
    if (nCurrent == eEraseDeletedDataModel || nCurrent == eErasePrivateDataModel) {
        int nPasses = 0;
        if (nCurrent == eEraseDeletedDataModel && BREraseDeletedFilesModel::GetInstance()) {
            nPasses = BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount;
        } else if (nCurrent == eErasePrivateDataModel && BRErasePrivateDataModel::GetInstance()) {
            nPasses = BRErasePrivateDataModel::GetInstance()->pEraseSafeConfirm->m_nFillPassCount;
        }
        // Both modules take the same steps and differ only in the signal that reaches their pages,
        // so the signal is chosen once as a member pointer.
        void (MainView::*pSignal)(int) = nCurrent == eEraseDeletedDataModel
                                             ? &MainView::SignalDeletedSwitchPage
                                             : &MainView::SignalPrivateSwitchPage;
        // A pass count of 0 goes straight to the finished page; 1 or 2 posts a fill task and shows
        // the fill page.
        if (nPasses == 0) {
            SetControlWidgetEnabled(true);
            emit(this->*pSignal)(ePageEraseFinished);
        } else if (nPasses == 1 || nPasses == 2) {
            CController::GetInstance()->PostFillDataTask();
            emit(this->*pSignal)(ePageEraseFill);
        }
        return;
    }
    if (nCurrent == eEraseFragmentDataModel) {
        SetControlWidgetEnabled(true);
        if (BREraseFragmentDataModel* pModule = BREraseFragmentDataModel::GetInstance()) {
            CommonTools::WriteDevHistoryRecord(pModule->m_vDevHistory);
            // Emptied after writing, so that the next run does not write the same records again.
            pModule->m_vDevHistory.clear();
        }
        emit SignalFragmentPage(ePageFragmentFinished);
    }
}

// Starts the lock-state poller unless one already runs, and makes the unlock dialog on first use.
// The dialog is kept and reused by later pollers, while each poller is deleted when it finishes.
void MainView::LookLoop(QWidget* parent)
{
    if (m_pLockThread) {
        return;
    }
    m_pLockThread = new ThreadForLockState();
    connect(m_pLockThread, &ThreadForLockState::SignalLockStateMeasured, this,
            &MainView::SlotLockStateMeasured);
    // Connected before the start, so that even a thread that ends at once is cleaned up.
    connect(m_pLockThread, &QThread::finished, this, &MainView::SlotdDeleteLater);
    m_pLockThread->start(QThread::InheritPriority);
    if (!m_pLockTipDialog) {
        m_pLockTipDialog = new EraseTipDialog(eDialogUnlockTip, parent);
    }
}

void MainView::SlotLockStateMeasured(int nState, qint64 nMeasuredAtMs)
{
    // A report is a poll old: a "locked" asked before the last connect is no longer true.
    if (nState == eLockLocked && nMeasuredAtMs < m_nLastConnectMs) {
        return;
    }
    SlotReceveState(nState);
}

void MainView::SlotReceveState(int nState)
{
    qDebug() << "SlotReceveState"
             << "called"
             << "receive msg:SonLockState=" << nState;
    if (!m_pLockTipDialog) {
        return;
    }
    // Acts only when the dialog does not match the state yet, so repeated equal reports neither
    // close nor show it again.
    if (nState == eLockUnlocked && m_pLockTipDialog->isVisible()) {
        m_pLockTipDialog->close();
    } else if (nState == eLockLocked && !m_pLockTipDialog->isVisible()) {
        // show() returns at once, unlike exec(), so this slot ends and later reports can close the
        // dialog.
        m_pLockTipDialog->show();
    }
}

void MainView::SlotdDeleteLater()
{
    // Only the poller that finished goes; a newer one may already run.
    auto* pThread = qobject_cast<ThreadForLockState*>(sender());
    // sender() is null when the slot is called directly and not through a signal.
    if (!pThread) {
        return;
    }
    pThread->deleteLater();
    // A null pointer lets LookLoop start a new poller the next time one is needed.
    if (pThread == m_pLockThread) {
        m_pLockThread = nullptr;
    }
}

// Ends the poller and waits for it, so that no thread outlives the window. A second call does
// nothing, which lets closeEvent and the destructor both use it.
void MainView::StopLockPoller()
{
    if (!m_pLockThread) {
        return;
    }
    ThreadForLockState* pThread = m_pLockThread;
    m_pLockThread = nullptr;
    // Cut off before the stop, so that the thread's finished signal does not schedule a deletion
    // of the object that is deleted here.
    disconnect(pThread, nullptr, this, nullptr);
    pThread->stopImmediately();
    // Deleting a QThread that still runs aborts the program, so the wait must come before the
    // delete.
    pThread->wait();
    delete pThread;
}

void MainView::SlotCloseTrustDig()
{
    // While the test answers true, dialog and timer are left alone and the next timeout asks
    // again.
    if (!CController::GetInstance()->TestDevLockState()) {
        if (m_pLockTipDialog) {
            m_pLockTipDialog->close();
        }
        if (m_pTrustTimer->isActive()) {
            m_pTrustTimer->stop();
        }
    }
}

void MainView::slotConnToDev(int nType, void*)
{
    qDebug() << "<<<<< type >>>>>>" << nType;
    if (nType == eDevNeedTrust) {
        QMessageBox::information(this, tr("warning"), tr("you should trust the device!"), tr("ok"));
        LookLoop(this);
        if (!CController::GetInstance()->PostConnectDevTask()) {
            QMessageBox::information(this, tr("warning"), tr("PostConnectDevTask error!"), tr("ok"));
        }
    } else if (nType == eDevConnected) {
        CController::GetInstance()->PostFillDataTask();
        emit SignalSwitchPage(ePageEraseFill);
    } else {
        QMessageBox::information(this, tr("warning"), tr("slotConnToDev return value false!"), tr("ok"));
    }
}

void MainView::SlotCloseiTunesTip()
{
    BRMessageBox box(
        tr("Don't start iTunes and sync files when running the program to avoid data overwriting."),
        "Brintor Vorel Pro", eMsgBoxOk, this);
    box.setIcon("./tip_warning.png");
    box.exec();
}

void MainView::SlotCheckiTunesInstall()
{
    // Looks for the program file inside the bundle, so a folder of that name without it counts as
    // not installed. The box only informs; nothing is blocked.
    if (!QFileInfo("/Applications/iTunes.app/Contents/MacOS/iTunes").isFile()) {
        BRMessageBox box(
            tr("Please kindly note: The program can't be normally used without installing iTunes on your "
               "computer. Therefore, please download and install iTunes on your computer firstly to let "
               "the program run successfully."),
            QString(), eMsgBoxOk, this);
        box.exec();
    }
}

// Searches one level deep: a subfolder whose name contains "itunes" must directly hold
// "itunes.exe", both in any letter case. "Some.iTunes_1/iTunes.exe" is found, while the same file
// one folder further down is not. A missing folder gives false.
bool MainView::CheckiTunesInstallFromWin10AppStore(QString strFolder)
{
    QDir folder(strFolder);
    if (!folder.exists()) {
        qDebug() << strFolder << "exists false";
        return false;
    }
    for (const QFileInfo& sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!sub.fileName().toLower().contains("itunes")) {
            continue;
        }
        for (const QString& strEntry :
             QDir(sub.absoluteFilePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (strEntry.toLower() == "itunes.exe") {
                return true;
            }
        }
    }
    return false;
}

// One marker anywhere in the text is enough, matched with its letter case: "shop.com/a" counts
// through ".com" without any scheme.
bool MainView::IsURL(QString strText)
{
    for (const char* pMark : {"http:", "https:", "www.", ".com", "brintor"}) {
        if (strText.contains(pMark)) {
            return true;
        }
    }
    return false;
}

void MainView::SetPushButtonStyle(QPushButton* pButton, QString& strNormal, QString& strHover,
                                  QString& strPressed, QString& strDisabled, QString& strNormalStyle,
                                  QString& strHoverStyle, QString& strPressedStyle, QString& strDisabledStyle,
                                  QString& strImagePath)
{
    // The placeholders are the selector, the extra declarations and the picture. They are filled
    // by one arg() call with three strings, which replaces them in a single pass, so a "%3" inside
    // a style text would stay as it is.
    const QString strRule = "%1{ %2; border:0px 0px 0px 0px; border-image: url(%3);}";
    pButton->setStyleSheet(
        strRule.arg("QPushButton::hover", strHoverStyle, strImagePath + strHover) +
        strRule.arg("QPushButton::pressed", strPressedStyle, strImagePath + strPressed) +
        strRule.arg("QPushButton::!enabled", strDisabledStyle, strImagePath + strDisabled) +
        strRule.arg("QPushButton", strNormalStyle, strImagePath + strNormal));
}

void MainView::SlotLanguage()
{
    auto* pDialog = new LanguageSelectView(this);
    connect(pDialog, &LanguageSelectView::LanguageChangeCloseService, this,
            &BRCoreWindow::SlotLanguageChange);
    pDialog->exec();
}

void MainView::SlotLevelSetting()
{
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &MainView::slotMenuLevel);
    dialog.exec();
}

void MainView::slotMenuLevel(int nLevel)
{
    // Kept whatever page is shown; only the module in view is told of the new level right away.
    s_iSetLevel = nLevel;
    switch (GetCurrentModelIndex()) {
    case eEraseAllDataModel:
        if (BREraseAllDataModel::GetInstance()) {
            BREraseAllDataModel::GetInstance()->m_pEraseAllDataSafe->slotSettingLevel(nLevel);
        }
        break;
    case eEraseDeletedDataModel:
        if (BREraseDeletedFilesModel::GetInstance()) {
            BREraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm->onConfirmSettingLevel(nLevel);
        }
        break;
    case eErasePrivateDataModel:
        if (BRErasePrivateDataModel::GetInstance()) {
            BRErasePrivateDataModel::GetInstance()->pEraseSafeConfirm->onConfirmSettingLevel(nLevel);
        }
        break;
    case eEraseFragmentDataModel:
        if (BREraseFragmentDataModel::GetInstance()) {
            BREraseFragmentDataModel::GetInstance()->m_pEraseSafeConfirm->onConfirmSettingLevel(nLevel);
        }
        break;
    default:
        break;
    }
}

// Lets the level dialog be requested by an event sent to the window, without a direct call to its
// slot.
void MainView::customEvent(QEvent* e)
{
    if (e->type() == kLevelSettingEvent) {
        SlotLevelSetting();
    }
}

void MainView::paintEvent(QPaintEvent* e)
{
    BRStyleShadow::Paint(this);
    QWidget::paintEvent(e);
}

void MainView::changeEvent(QEvent* e)
{
    if (e->type() != QEvent::LanguageChange) {
        return;
    }
    if (g_bFirstLanguageChange) {
        g_bFirstLanguageChange = false;
        return;
    }
    // The tab captions are translated once, while the window is built, so a new language is
    // brought in by starting the program again.
    RestartForLanguage();
}

void MainView::RestartForLanguage()
{
    if (g_bLanguageRestarted) {
        return;
    }
    g_bLanguageRestarted = true;
    // Set before the windows are closed: closeEvent then skips the question and the other exit
    // steps and accepts at once.
    m_bLanguageRestart = true;
    QApplication::closeAllWindows();
    // The new copy must find the single-instance key free.
    gCheck.unlock();
    PlatformSystem::Launcher().RestartProgram(QCoreApplication::applicationFilePath().toStdString());
}

// Asks whether to exit and adds a warning when a run would be stopped. Only a click on OK counts
// as consent.
bool MainView::ConfirmExit(bool bRunGoingOn)
{
    QString strQuestion = tr("Are you sure you want to exit the program?");
    if (bRunGoingOn) {
        strQuestion += " " + tr("The erasing in progress will be stopped and will not finish.");
    }
    BRMessageBox box(strQuestion, QString(), eMsgBoxOk | eMsgBoxCancel, this);
    box.exec();
    return box.GetClickedBtn() == eMsgBoxOk;
}

// The run on the sub-page currently shown, or null when that page is no stoppable run or says that
// it cannot be stopped at the moment.
CStoppableRun* MainView::StoppableRun() const
{
    BRModel* pModule = GetModel(GetCurrentModelIndex());
    auto* pRun = pModule ? dynamic_cast<CStoppableRun*>(pModule->m_pStackedWidget->currentWidget()) : nullptr;
    return pRun && pRun->IsRunStoppable() ? pRun : nullptr;
}

bool MainView::IsStoppableRunGoing() const
{
    // Waiting for the device to come back from its restart is part of the run: its fill follows.
    return IsRunGoing(GetCurrentModelIndex()) && (m_bIsRestarting || StoppableRun());
}

void MainView::StopRunForExit()
{
    // The question may have been open a while; only a run still going on is stopped.
    const bool bRunGoingOn = IsStoppableRunGoing();
    if (CStoppableRun* pRun = StoppableRun()) {
        // Called after bRunGoingOn was read, because stopping may change the answers that value is
        // based on.
        pRun->StopConfirmed();
    }
    if (bRunGoingOn) {
        // The restart is no longer awaited, and the tasks still queued for the device are
        // cancelled with it.
        m_bIsRestarting = false;
        CController::GetInstance()->PostCancalAllTask();
    }
}

void MainView::StartFoldsweep()
{
    PlatformSystem::Launcher().OpenApplication(
        (QCoreApplication::applicationDirPath() + "/Foldsweep.app").toStdString());
}

// Decides whether the window may close. On a refusal nothing has been changed yet. After consent
// the run is stopped first, the closing steps follow, and the lock poller is joined last, before
// the base class handles the event.
void MainView::closeEvent(QCloseEvent* e)
{
    if (m_bLanguageRestart) {
        // The restart path still has to join the poller, since its thread must not outlive the
        // window.
        StopLockPoller();
        e->accept();
        QWidget::closeEvent(e);
        return;
    }
    if (!ConfirmExit(IsStoppableRunGoing())) {
        e->ignore();
        return;
    }
    StopRunForExit();
    StartFoldsweep();
    // Set only by SlotClose, so closing the window in another way leaves that process running.
    if (m_bEndCrashReporter) {
        PlatformSystem::Launcher().EndProcessesNamed("crashReport");
    }
    e->accept();
    CReviewManager::GetInstance()->ShowReviewDialog(this);
    StopLockPoller();
    QWidget::closeEvent(e);
}

void MainView::SlotClose()
{
    // The menu's exit takes the window's own way out: one question, one clean-up.
    m_bEndCrashReporter = true;
    close();
    // close() has run closeEvent by the time it returns. Resetting the flag here keeps an exit the
    // user cancelled from affecting a later close of the window.
    m_bEndCrashReporter = false;
}
