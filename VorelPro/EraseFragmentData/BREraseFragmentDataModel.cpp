/*
 * Drives one scan and one erase of app fragments through a stack of pages, with the controller
 * doing the work and CTaskCallback's signals moving the module on. The scan asks for app sizes,
 * builds the app list, then runs a backup that leads to the apps page. The erase runs the fill
 * passes, posts a job per supported app, waits for their flags and then posts a single restore.
 * m_bScanRunning and m_bEraseRunning decide whether a late callback still counts, and m_nRunSerial
 * voids timers armed by an earlier run.
 */
#include "BREraseFragmentDataModel.h"

#include <algorithm>

#include <QDebug>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QTimer>

#include "BRFragmentAppView.h"
#include "BRMessageBox.h"
#include "CSizeSum.h"
#include "CallBackType.h"
#include "CommonTools.h"
#include "CompleteEraseView.h"
#include "Controller.h"
#include "DeviceRestartView.h"
#include "EraseAllDataFailureView.h"
#include "EraseAllDataFinishedView.h"
#include "EraseDataView.h"
#include "EraseSafeConfirm.h"
#include "EraseTabPage.h"
#include "ErasingReturnView.h"
#include "FragmentPageIndex.h"
#include "GlobalData.h"
#include "MainView.h"
#include "ScanAnalyzeView.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"

namespace
{

// The seventeen apps in their fixed order: kind key (also the source of the shown name), icon,
// icon without fragments and the field of the app's size in the history.
struct FragmentAppRow
{
    const char* pKey;
    const char* pIcon;
    const char* pNoDataIcon;
    QString DEV_HISTORY_RECORD::*pHistory;
};

// Row order matters: BuildAppList and RecordAppSizes pair row i with entry i of the lists
// LoadFragmentApp fills, and i becomes the entry's nID.
const FragmentAppRow kApps[] = {
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "WhatsApp"), "fragments_whatsapp.png",
     "fragments_whatsapp_no_data.png", &DEV_HISTORY_RECORD::strWhatsAppSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "WeChat"), "fragments_wechat.png",
     "fragments_wechat_no_data.png", &DEV_HISTORY_RECORD::strWeChatSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Snapchat"), "fragments_snapchat.png",
     "fragments_snapchat_no_data.png", &DEV_HISTORY_RECORD::strSnapchatSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Kik"), "fragments_kik.png", "fragments_kik_no_data.png",
     &DEV_HISTORY_RECORD::strKikSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Spotify"), "fragments_spotify.png",
     "fragments_spotify_no_data.png", &DEV_HISTORY_RECORD::strSpotifySpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Instagram"), "fragments_instagram.png",
     "fragments_instagram_no_data.png", &DEV_HISTORY_RECORD::strInstagramSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Facebook"), "fragments_facebook.png",
     "fragments_facebook_no_data.png", &DEV_HISTORY_RECORD::strFacebookSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Twitter"), "fragments_twitter.png",
     "fragments_twitter_no_data.png", &DEV_HISTORY_RECORD::strTwitterSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "YouTube"), "fragments_youtube.png",
     "fragments_youtube_no_data.png", &DEV_HISTORY_RECORD::strYoutubeSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Telegram"), "fragments_telegram.png",
     "fragments_telegram_no_data.png", &DEV_HISTORY_RECORD::strTelegramSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Viber"), "fragments_viber.png",
     "fragments_viber_no_data.png", &DEV_HISTORY_RECORD::strViberSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Skype"), "fragments_skype.png",
     "fragments_skype_no_data.png", &DEV_HISTORY_RECORD::strSkypeSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Chrome"), "fragments_chrome.png",
     "fragments_chrome_no_data.png", &DEV_HISTORY_RECORD::strChromeSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "LINE"), "fragments_line.png",
     "fragments_line_no_data.png", &DEV_HISTORY_RECORD::strLineSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Firefox"), "fragments_firefox.png",
     "fragments_firefox_no_data.png", &DEV_HISTORY_RECORD::strFirefoxSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Tango"), "fragments_tango.png",
     "fragments_tango_no_data.png", &DEV_HISTORY_RECORD::strTangoSpaceSize},
    {QT_TRANSLATE_NOOP("BREraseFragmentDataModel", "Messenger"), "fragments_messenger.png",
     "fragments_messenger_no_data.png", &DEV_HISTORY_RECORD::strMessengerSpaceSize},
};
constexpr int kAppCount = static_cast<int>(sizeof(kApps) / sizeof(kApps[0]));
// Index of the Instagram row in kApps, counted from 0; it must follow the row if rows are moved or
// inserted before it. BuildAppList uses it to read that size as unsigned.
constexpr int kInstagram = 5;

// The apps whose deleted records the erase removes, with their erased flag, their job and the
// engine's kind of it.
struct ErasedAppRow
{
    const char* pKey;
    bool BREraseFragmentDataModel::*pErased;
    void (CController::*pPost)(ERASE_TYPE, const CController::IdList&);
    ENEraseKind eKind;
};

// Row i also indexes m_abAppChosen, m_abAppPosted, m_abAppSucceeded and m_abAppFailed, so the
// order here fixes the meaning of those arrays. pKey must equal a key of kApps, since entries are
// matched by it.
const ErasedAppRow kErasedApps[BREraseFragmentDataModel::kErasedAppCount] = {
    {"WhatsApp", &BREraseFragmentDataModel::m_bWhatsAppErased, &CController::PostEraseWhatsAppDataTask,
     eEraseKindWhatsApp},
    {"Kik", &BREraseFragmentDataModel::m_bKikErased, &CController::PostEraseKikDataTask, eEraseKindKik},
    {"Viber", &BREraseFragmentDataModel::m_bViberErased, &CController::PostEraseViberDataTask,
     eEraseKindViber},
};

struct BackupFailureText
{
    int nCode;
    const char* pText;
};

// Fallback for error codes without a row in kBackupFailures; %1 takes the code.
const char kiTunesText[] = QT_TRANSLATE_NOOP(
    "BREraseFragmentDataModel", "There may be unknown error with your iTunes. Please uninstall and reinstall "
                                "iTunes to fix. Make sure you have "
                                "the latest version of iTunes and try it again. (Error code: %1)");

const BackupFailureText kBackupFailures[] = {
    {eErrDeviceStorageFull,
     QT_TRANSLATE_NOOP("BREraseFragmentDataModel",
                       "Your iDevice doesn't have enough storage to process data. Please "
                       "free up your device space and try it again. (Error code: %1)")},
    {eErrDeviceNotSetUp,
     QT_TRANSLATE_NOOP(
         "BREraseFragmentDataModel",
         "It failed to analyze your device. Please set up your iDevice first. Make sure you can access "
         "the Home screen and try it again. (Error code: %1)")},
    {eErrPcStorageFull,
     QT_TRANSLATE_NOOP(
         "BREraseFragmentDataModel",
         "Your PC doesn't have enough storage for data processing. Please free up space in the disk "
         "which has the most available space and try it again. (Error code: %1)")},
    {eErrPasscodeLocked,
     QT_TRANSLATE_NOOP(
         "BREraseFragmentDataModel",
         "Vorel Pro could not erase your device because it's locked with a passcode. You must enter "
         "your passcode on the device before it can be erased. (Error code: %1)")},
    {eErrNotTrusted, QT_TRANSLATE_NOOP("BREraseFragmentDataModel",
                                       "Please unlock your device and tap \"Trust\" from the pop-up alert "
                                       "on your device before you continue. (Error code: %1)")},
    {eErrUnknown, QT_TRANSLATE_NOOP("BREraseFragmentDataModel",
                                    "Data erasing failed for unknown reason. Please restart the "
                                    "program and try it again. (Error code: %1)")},
};

const char* BackupFailureTextOf(int nCode)
{
    for (const BackupFailureText& row : kBackupFailures) {
        if (row.nCode == nCode) {
            return row.pText;
        }
    }
    return kiTunesText;
}

MainView* Shell()
{
    return MainView::GetMainView();
}

// Gives null when the page at nIndex is of another class; callers use the result unchecked, so
// index and class must match what InitModel added.
template <class Page> Page* PageOf(const QStackedWidget* pStack, int nIndex)
{
    return qobject_cast<Page*>(pStack->widget(nIndex));
}

// Sizes the device reported per app name, lower-cased names compared.
QMap<QString, unsigned long long> ReportedSizes()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    // Held just for the copy, which QMap's implicit sharing makes cheap; the loops over the result
    // then run without the lock.
    QMutexLocker locker(&pStore->m_mtxOneKey);
    return pStore->m_mapAppSize;
}

// A size of "clean.ini": signed ("-1": not measured) or, for Instagram, unsigned; a text that is
// no number reads as 0, and a number past the signed range as its end.
qint64 HistorySizeOf(const QString& strSize, bool bUnsigned)
{
    // For a signed field "-1" stays -1; for Instagram it fails the test below, and toULongLong
    // turns it into 0. "9300000000000000000" is too large for toLongLong, so it is read as
    // unsigned and ends at 9223372036854775807.
    bool bSigned = false;
    const qint64 nSigned = strSize.toLongLong(&bSigned);
    if (bSigned && !(bUnsigned && nSigned < 0)) {
        return nSigned;
    }
    return CSizeSum::ToSigned(strSize.toULongLong());
}

DeviceDetailInfo DeviceDetail()
{
    CGlobalData* pStore = CGlobalData::GetInstance();
    QMutexLocker locker(&pStore->m_mtxDeviceDetail);
    return pStore->m_stDeviceDetail;
}

} // namespace

BREraseFragmentDataModel* BREraseFragmentDataModel::m_pEraseFragmentDataModel = nullptr;

// Pages come first, as the callbacks connected below act on them. The signals come from one shared
// object, so the handlers test IsCurrentModule before they change a page or move the run on.
BREraseFragmentDataModel::BREraseFragmentDataModel(QWidget* parent) : BRModel(parent)
{
    InitModel();
    InitData();
    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    connect(pCallback, &CTaskCallback::signalBackupDevData, this,
            &BREraseFragmentDataModel::slotFragmentBackupCallback);
    connect(pCallback, &CTaskCallback::signalLoadAppSize, this,
            &BREraseFragmentDataModel::slotAppSizeCallback);
    connect(pCallback, &CTaskCallback::signalFillDataSignal, this,
            &BREraseFragmentDataModel::SlotFragmentFillCallback);
    connect(pCallback, &CTaskCallback::signalEraseWhatsAppData, this,
            &BREraseFragmentDataModel::slotEraseWhatappsData);
    connect(pCallback, &CTaskCallback::signalEraseWeChatData, this,
            &BREraseFragmentDataModel::slotEraseWechatData);
    connect(pCallback, &CTaskCallback::signalEraseViberData, this,
            &BREraseFragmentDataModel::slotEraseViberData);
    connect(pCallback, &CTaskCallback::signalEraseKikData, this, &BREraseFragmentDataModel::slotEraseKikData);
    // Records an app's outcome. CheckEraseFinish asks AnyAppFailed as soon as the last flag turns
    // true, so a failure has to be recorded before that app's own signal is handled.
    connect(pCallback, &CTaskCallback::signalEraseKindEnded, this,
            &BREraseFragmentDataModel::OnAppEraseEnded);
}

BREraseFragmentDataModel* BREraseFragmentDataModel::GetInstance()
{
    return m_pEraseFragmentDataModel;
}

// Each page must land at the stack position equal to its ePageFragment value, because PageOf and
// CurrentPage use the plain stack index.
void BREraseFragmentDataModel::InitModel()
{
    auto* pStart = new EraseTabPage(this, eEraseFragmentDataModel);
    pStart->initView(tr("Scan"), tr("Erase Incomplete Private Fragments"),
                     tr("The most complete and in-depth erasure for third-party apps!"));
    connect(pStart, &EraseTabPage::SignalSwitchPage, this, &BREraseFragmentDataModel::slotScanAppSize);
    AddWidget(ePageFragmentStart, pStart);
    SwitchPage(ePageFragmentStart);

    auto* pAnalyze = new ScanAnalyzeView(eEraseFragmentDataModel);
    pAnalyze->StartGfi();
    connect(pAnalyze, &ScanAnalyzeView::SignalSwitchPage, this, &BREraseFragmentDataModel::slotScanStop);
    connect(pAnalyze, &ScanAnalyzeView::signalAnalyzeStopped, this, [this]() { SetScanRunning(false); });
    connect(this, &BREraseFragmentDataModel::signalUpdateBackupData, pAnalyze,
            &ScanAnalyzeView::slotUpdateBackupProcess);
    AddWidget(ePageFragmentAnalyze, pAnalyze);

    m_pFragmentAppView = new BRFragmentAppView(this);
    connect(m_pFragmentAppView, &BRFragmentAppView::signalClickedBack, this, &BRModel::SwitchPage);
    connect(m_pFragmentAppView, &BRFragmentAppView::signalClickedErase, this,
            &BREraseFragmentDataModel::slotFragmentPage);
    AddWidget(ePageFragmentApps, m_pFragmentAppView);

    m_pEraseSafeConfirm = new EraseSafeConfirm(eEraseFragmentDataModel, this);
    m_pEraseSafeConfirm->SetEraseTitleText(tr("Erase Private Fragments"));
    connect(m_pEraseSafeConfirm, &EraseSafeConfirm::signalClickedCancelBtn, this, &BRModel::SwitchPage);
    connect(m_pEraseSafeConfirm, &EraseSafeConfirm::SignalSwitchPage, this,
            &BREraseFragmentDataModel::slotStartErase);
    AddWidget(ePageFragmentConfirm, m_pEraseSafeConfirm);

    auto* pErasing = new EraseDataView(this);
    pErasing->SetNextStepText(tr("Next Process: Analyze Data"));
    connect(pErasing, &EraseDataView::signalEraseDataClickedStopBtn, this,
            &BREraseFragmentDataModel::slotEraseStop);
    AddWidget(ePageFragmentErasing, pErasing);

    m_pRestartView = new DeviceRestartView(eEraseFragmentDataModel, eRestartStage, this);
    // The page shows its cancelling look and asks for the stopped page itself.
    m_pRestartView->SetStopHandler([this]() { return CancelRun(); });
    connect(m_pRestartView, &DeviceRestartView::SignalSwitchPage, this,
            &BREraseFragmentDataModel::slotRestoreStop);
    AddWidget(ePageFragmentRestart, m_pRestartView);

    auto* pStopped = new ErasingReturnView(this);
    pStopped->SetReturnShowImage(0);
    // An app may end after this page is shown, so the report is computed on request and
    // signalRunReportChanged triggers another ShowReport.
    pStopped->SetReportSource([this]() { return RunReport(); });
    connect(this, &BREraseFragmentDataModel::signalRunReportChanged, pStopped,
            &ErasingReturnView::ShowReport);
    connect(pStopped, &ErasingReturnView::SignalSwitchPage, this, &BRModel::SwitchPage);
    AddWidget(ePageFragmentStopped, pStopped);

    auto* pFill = new CompleteEraseView(eEraseFragmentDataModel, this);
    pFill->SetNextStepText(tr("Next Process: Erase Data"));
    pFill->SetStopHandler([this]() { return StopRun(); });
    connect(pFill, &CompleteEraseView::SignalSwitchPage, this, &BREraseFragmentDataModel::slotFillStop);
    AddWidget(ePageFragmentFill, pFill);

    auto* pFailed = new EraseAllDataFailureView(this);
    pFailed->SetReportSource([this]() { return RunReport(); });
    connect(this, &BREraseFragmentDataModel::signalRunReportChanged, pFailed,
            &EraseAllDataFailureView::ShowReport);
    connect(pFailed, &EraseAllDataFailureView::SignalSwitchPage, this, &BRModel::SwitchPage);
    AddWidget(ePageFragmentFailed, pFailed);

    auto* pFinished = new EraseAllDataFinishedView(this);
    pFinished->setLabelText(tr("Seleted data have been erased completely."));
    connect(pFinished, &EraseAllDataFinishedView::SignalSwitchPage, this, &BRModel::SwitchPage);
    AddWidget(ePageFragmentFinished, pFinished);

    // The run is over once one of its end pages shows.
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, [this](int nPage) {
        if (nPage == ePageFragmentStopped || nPage == ePageFragmentFailed || nPage == ePageFragmentFinished) {
            SetEraseRunning(false);
        }
    });
}

// Go through this and SetEraseRunning instead of setting the flags, so the main window stays
// informed. It is told the OR of both, so ending a scan does not report idle while an erase runs.
void BREraseFragmentDataModel::SetScanRunning(bool bRunning)
{
    m_bScanRunning = bRunning;
    Shell()->SetRunGoing(eEraseFragmentDataModel, m_bScanRunning || m_bEraseRunning);
}

void BREraseFragmentDataModel::SetEraseRunning(bool bRunning)
{
    m_bEraseRunning = bRunning;
    Shell()->SetRunGoing(eEraseFragmentDataModel, m_bScanRunning || m_bEraseRunning);
}

// Derives the report from the run's flags on each call and stores nothing. With WhatsApp and Kik
// chosen, WhatsApp succeeded and Kik failed, obLErased holds WhatsApp, obLNotErased holds Kik and
// bDeletionDone is false.
CEraseRunReport BREraseFragmentDataModel::RunReport() const
{
    CEraseRunReport report;
    for (int i = 0; i < kErasedAppCount; ++i) {
        if (!m_abAppChosen[i]) {
            continue;
        }
        // A job still running counts as not erased, and so does an app that reported both a
        // success and a failure.
        const bool bErased =
            m_abAppPosted[i] && this->*kErasedApps[i].pErased && m_abAppSucceeded[i] && !m_abAppFailed[i];
        (bErased ? report.obLErased : report.obLNotErased) << QString::fromLatin1(kErasedApps[i].pKey);
    }
    // In the erase kind map's order, which is the grid's.
    report.obLErased.sort();
    report.obLNotErased.sort();
    // With none of the kErasedApps chosen the list is empty, so reaching the erase stage is
    // enough.
    report.bDeletionDone = m_bEraseStageReached && report.obLNotErased.isEmpty();
    // The fill passes come first: reaching the erase means they ended.
    report.bFillChosen = m_nTotalFillPasses > 0;
    report.bFillDone = report.bFillChosen && m_bEraseStageReached;
    return report;
}

// Any notify type other than eNotifyTaskSuccess counts as a failure. Kinds this run has posted no
// job for are ignored.
void BREraseFragmentDataModel::OnAppEraseEnded(int nEraseKind, int nNotifyType)
{
    if (!IsCurrentModule()) {
        return;
    }
    for (int i = 0; i < kErasedAppCount; ++i) {
        if (kErasedApps[i].eKind == nEraseKind && m_abAppPosted[i]) {
            (nNotifyType == eNotifyTaskSuccess ? m_abAppSucceeded : m_abAppFailed)[i] = true;
            emit signalRunReportChanged();
        }
    }
}

bool BREraseFragmentDataModel::AnyAppFailed() const
{
    for (int i = 0; i < kErasedAppCount; ++i) {
        if (m_abAppPosted[i] && m_abAppFailed[i]) {
            return true;
        }
    }
    return false;
}

// A true erased flag means nothing is awaited, so all four start true and SendEraseTask clears
// those it posts a job for.
void BREraseFragmentDataModel::InitData()
{
    m_bRecordHistory = false;
    m_pEraseFragmentDataModel = this;
    m_bWhatsAppErased = m_bWeChatErased = m_bKikErased = m_bViberErased = true;
    m_nTotalFillPasses = m_nRemainFillPasses = 1;
    CGlobalData::GetInstance()->m_obLAppFragment.clear();
}

bool BREraseFragmentDataModel::IsCurrentModule() const
{
    return Shell()->GetCurrentModelIndex() == eEraseFragmentDataModel;
}

int BREraseFragmentDataModel::CurrentPage() const
{
    return m_pStackedWidget->currentIndex();
}

void BREraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    const DeviceDetailInfo detail = DeviceDetail();
    PageOf<EraseTabPage>(m_pStackedWidget, ePageFragmentStart)
        ->SetDeviceInfo(detail.strDeviceName + " (" + detail.strModelName + ")", detail.nFreeCapacity,
                        detail.nTotalCapacity);
}

// Rebuilds four lists that share the index of kApps. The keys stay untranslated, because reported
// sizes and kErasedApps are matched by them; names and icon paths are looked up again so they
// follow the current language and skin.
void BREraseFragmentDataModel::LoadFragmentApp()
{
    m_obLAppKey.clear();
    m_obLAppName.clear();
    m_obLAppIcon.clear();
    m_obLAppNoDataIcon.clear();
    const QString strSkin = CommonTools::GetGSkinImagePath();
    for (const FragmentAppRow& row : kApps) {
        m_obLAppName.append(tr(row.pKey));
        m_obLAppKey.append(QString::fromLatin1(row.pKey));
        m_obLAppIcon.append(strSkin + row.pIcon);
        m_obLAppNoDataIcon.append(strSkin + row.pNoDataIcon);
    }
}

// Starts a scan; the answer comes to slotAppSizeCallback, which accepts it while the analysis page
// shows, so page has to be that one. m_bRecordHistory is cleared first so that the answer builds
// the list instead of being recorded.
void BREraseFragmentDataModel::slotScanAppSize(int page)
{
    m_bRecordHistory = false;
    SetEraseRunning(false);
    SetScanRunning(true);
    // A timer a stop of an earlier run armed no longer acts on this one.
    ++m_nRunSerial;
    m_vDevHistory.clear();
    CommonTools::ReadDevHistoryRecord(m_vDevHistory);
    LoadFragmentApp();
    Shell()->SetControlWidgetEnabled(false);
    CController::GetInstance()->PostLoadAppSizeTask(m_obLAppKey);
    SwitchPage(page);
}

// One signal answers two requests: the scan's, and the one SetFragmentSwitchPage makes during an
// erase. m_bRecordHistory tells them apart.
void BREraseFragmentDataModel::slotAppSizeCallback()
{
    if (!IsCurrentModule()) {
        return;
    }
    if (!m_bRecordHistory) {
        // The list belongs to the scan the analysis page shows; a stopped scan takes nothing.
        if (!m_bScanRunning || CurrentPage() != ePageFragmentAnalyze) {
            return;
        }
        BuildAppList();
        m_pFragmentAppView->initData(&CGlobalData::GetInstance()->m_obLAppFragment);
        Shell()->SetControlWidgetEnabled(false);
        CController::GetInstance()->PostBackupDevDataTask();
        return;
    }
    if (m_bEraseRunning) {
        RecordAppSizes();
    }
}

// Makes one entry per app and preselects those whose size moved far enough from the recorded
// history. With 5000000 recorded and 25480000 reported, the change is 20480000; if that exceeds
// kFragmentThreshold, the figure is 20480000 / 10 / 1024 = 2000.
void BREraseFragmentDataModel::BuildAppList()
{
    QList<PHOTO_INFO>& apps = CGlobalData::GetInstance()->m_obLAppFragment;
    apps.clear();
    const DeviceDetailInfo detail = DeviceDetail();
    const QMap<QString, unsigned long long> sizes = ReportedSizes();
    DEV_HISTORY_RECORD history(QStringLiteral("0"));
    const auto found = CommonTools::FindDeviceRecord(qAsConst(m_vDevHistory), detail.strDeviceKey);
    if (found != m_vDevHistory.cend()) {
        history = *found;
    }
    for (int i = 0; i < m_obLAppKey.size() && i < kAppCount; ++i) {
        const qint64 nHistory = HistorySizeOf(history.*kApps[i].pHistory, i == kInstagram);
        PHOTO_INFO entry;
        entry.nID = static_cast<quint64>(i);
        entry.strName = m_obLAppKey.at(i);
        entry.strInfo = m_obLAppName.at(i);
        qint64 nChange = nHistory;
        // Stays 0 when no reported name matches. That matters for a history of -1: cast to quint64
        // it would be 18446744073709551615 and could pass the threshold, so the current size is
        // tested first.
        quint64 nCurrent = 0;
        // Walks the whole map because a keyed lookup in QMap would be case-sensitive.
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            if (it.key().toLower() == m_obLAppKey.at(i).toLower()) {
                // Sizes past the signed range stop at its end before the change is taken.
                nChange = CSizeSum::ToSigned(CSizeSum::Distance(nChange, CSizeSum::ToSigned(it.value())));
                nCurrent = it.value();
            }
        }
        qDebug() << "fragment app" << entry.strName << "current size" << nCurrent;
        entry.strPath = m_obLAppNoDataIcon.at(i);
        entry.nSize = 0;
        entry.bIsChecked = false;
        // With a current size the change is a distance, never negative.
        if (nCurrent != 0 && static_cast<quint64>(nChange) > kFragmentThreshold) {
            // The tile shows the figure as an int: a larger one stays at its maximum rather than
            // wrapping to a small or negative one.
            const int nFigure = CSizeSum::ToInt(static_cast<quint64>(nChange) / 10 / 1024);
            entry.nSize = static_cast<quint64>(nFigure);
            // A change below 10240 divides down to 0; such an app stays unchecked with the no-data
            // icon.
            if (nFigure != 0) {
                entry.strPath = m_obLAppIcon.at(i);
                entry.bIsChecked = true;
            }
        }
        apps.append(entry);
    }
}

// Puts the newly reported sizes of the checked apps into the device's history record, adding a
// record when there is none, and then empties the app list.
void BREraseFragmentDataModel::RecordAppSizes()
{
    QList<PHOTO_INFO>& apps = CGlobalData::GetInstance()->m_obLAppFragment;
    const QMap<QString, unsigned long long> sizes = ReportedSizes();
    DEV_HISTORY_RECORD measured(QStringLiteral("0"));
    for (int i = 0; i < m_obLAppKey.size() && i < kAppCount && i < apps.size(); ++i) {
        // "-1" marks a size the device did not report; for a device already in the history, the
        // loop below then keeps the older figure.
        QString strCurrent = QStringLiteral("-1");
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            if (it.key().toLower() == m_obLAppKey.at(i).toLower()) {
                strCurrent = QString::number(it.value());
            }
        }
        if (apps.at(i).bIsChecked) {
            measured.*kApps[i].pHistory = strCurrent;
        }
        qDebug() << "fragment app" << apps.at(i).strName << "recorded size" << strCurrent;
    }
    // Kept under the group the file is read back with, so the next scan and the write find it.
    const QString strDeviceKey = DeviceDetail().strDeviceKey;
    measured.strDeviceKey = CommonTools::IniGroupName(strDeviceKey);
    auto it = CommonTools::FindDeviceRecord(m_vDevHistory, strDeviceKey);
    if (it == m_vDevHistory.end()) {
        m_vDevHistory.push_back(measured);
    } else {
        for (const FragmentAppRow& row : kApps) {
            if (measured.*row.pHistory != QLatin1String("-1")) {
                (*it).*row.pHistory = measured.*row.pHistory;
            }
        }
    }
    m_bRecordHistory = false;
    // SendEraseTask reads the checked apps from this list too, so it must have run before this.
    apps.clear();
}

// Handles the scan's backup: progress goes to the analysis page, success opens the apps page, and
// other types are failures with the error code in value. A stopped scan has cleared
// m_bScanRunning, so its late answers are dropped.
void BREraseFragmentDataModel::slotFragmentBackupCallback(int type, int value)
{
    if (!IsCurrentModule() || !m_bScanRunning) {
        return;
    }
    if (type == eNotifyBackupProgress) {
        emit signalUpdateBackupData(value);
        return;
    }
    SetScanRunning(false);
    if (type == eNotifyBackupSuccess) {
        Shell()->SetControlWidgetEnabled(true);
        SwitchPage(ePageFragmentApps);
        emit signalUpdateBackupData(1);
        return;
    }
    SwitchPage(ePageFragmentStart);
    if (value == eErrUserCancelled) {
        return;
    }
    Shell()->SetControlWidgetEnabled(true);
    // The box comes last because exec runs its own event loop; the flag and the page are settled
    // by then.
    BRMessageBox box("", tr("Data Analysis Failed"), eMsgBoxOk, this);
    // The code is inserted after translation, as tr looks the text up with its %1 intact.
    box.changeText(tr(BackupFailureTextOf(value)).arg(value));
    box.exec();
}

void BREraseFragmentDataModel::slotFragmentPage(int page)
{
    PageOf<EraseSafeConfirm>(m_pStackedWidget, ePageFragmentConfirm)
        ->SetChangeIcon("erase_fragments_icon.png");
    SwitchPage(page);
}

// Resets what the former run left and starts either the fill passes or, with a pass count of 0,
// the erase itself. The int from the confirm page is not used.
void BREraseFragmentDataModel::slotStartErase(int)
{
    m_mapEraseKind.clear();
    Shell()->SetControlWidgetEnabled(false);
    PageOf<EraseDataView>(m_pStackedWidget, ePageFragmentErasing)->ReInitCtrl();
    PageOf<CompleteEraseView>(m_pStackedWidget, ePageFragmentFill)->SetInitLable();
    m_nRemainFillPasses = m_nTotalFillPasses = m_pEraseSafeConfirm->m_nFillPassCount;
    // Every run starts with nothing pending, so a stopped run's apps are not awaited.
    m_bWhatsAppErased = m_bWeChatErased = m_bKikErased = m_bViberErased = true;
    m_bEraseStageReached = false;
    m_abAppPosted.fill(false);
    m_abAppSucceeded.fill(false);
    m_abAppFailed.fill(false);
    // Chosen apps are noted now because RecordAppSizes empties the list during the run, while
    // RunReport needs them to the end.
    for (int i = 0; i < kErasedAppCount; ++i) {
        m_abAppChosen[i] = false;
        for (const PHOTO_INFO& entry : CGlobalData::GetInstance()->m_obLAppFragment) {
            m_abAppChosen[i] =
                m_abAppChosen[i] || (entry.bIsChecked && entry.strName == QLatin1String(kErasedApps[i].pKey));
        }
    }
    SetEraseRunning(true);
    m_bRestorePosted = false;
    ++m_nRunSerial;
    if (m_nRemainFillPasses > 0) {
        m_bFillRunning = true;
        CController::GetInstance()->PostFillDataTask();
        SwitchPage(ePageFragmentFill);
        return;
    }
    m_nRemainFillPasses = 1;
    SetFragmentSwitchPage(ePageFragmentRestart);
    SendEraseTask();
}

// Drops answers unless a fill runs on its page, so a stopped pass cannot start the erase. The test
// for a total below 1 also keeps the progress sum from dividing by zero.
void BREraseFragmentDataModel::SlotFragmentFillCallback(int type, int value)
{
    if (!IsCurrentModule() || !m_bFillRunning || CurrentPage() != ePageFragmentFill ||
        m_nTotalFillPasses < 1) {
        return;
    }
    if (type == eNotifyTaskProgress) {
        // Each of two passes fills half the bar: at 60 percent the first gives 0 * 50 + 60 / 2 =
        // 30 and the second 1 * 50 + 30 = 80. A single pass shows its value unchanged, 60. The sum
        // fits one or two passes.
        const int nProgress = (m_nTotalFillPasses - m_nRemainFillPasses) * 50 + value / m_nTotalFillPasses;
        PageOf<CompleteEraseView>(m_pStackedWidget, ePageFragmentFill)->setFillProgress(nProgress);
        return;
    }
    if (type == eNotifyTaskSuccess) {
        // First of two passes done: the next starts and the page stays. Otherwise the last pass is
        // done and the erase follows.
        if (m_nRemainFillPasses == 2) {
            m_nRemainFillPasses = 1;
            CController::GetInstance()->PostFillDataTask();
            return;
        }
        m_bFillRunning = false;
        SendEraseTask();
        SetFragmentSwitchPage(ePageFragmentFinished);
        return;
    }
    m_bFillRunning = false;
    SetEraseRunning(false);
    Shell()->SetControlWidgetEnabled(true);
    SwitchPage(ePageFragmentFailed);
}

// Changes no page and ignores its argument: it asks for the app sizes once more and marks the
// answer for RecordAppSizes.
void BREraseFragmentDataModel::SetFragmentSwitchPage(int)
{
    CController::GetInstance()->PostLoadAppSizeTask(m_obLAppKey);
    m_bRecordHistory = true;
}

// Posts a job for each checked app that has a row in kErasedApps, then shows the erasing page.
// Other checked apps get no job here. m_bEraseStageReached is set first, since RunReport takes it
// as the sign that the fill passes ended.
void BREraseFragmentDataModel::SendEraseTask()
{
    const CController::IdList noIds;
    m_bEraseStageReached = true;
    for (const PHOTO_INFO& entry : CGlobalData::GetInstance()->m_obLAppFragment) {
        if (!entry.bIsChecked) {
            continue;
        }
        for (int i = 0; i < kErasedAppCount; ++i) {
            const ErasedAppRow& row = kErasedApps[i];
            if (entry.strName == QLatin1String(row.pKey)) {
                // The grid names only the apps whose data this erase removes.
                m_mapEraseKind.insert(entry.strName, true);
                m_mapEraseKind.insert(entry.strInfo, true);
                // Cleared before the post, so the job's signal cannot come first and have its true
                // overwritten.
                this->*row.pErased = false;
                m_abAppPosted[i] = true;
                (CController::GetInstance()->*row.pPost)(eEraseDeletedRecords, noIds);
            }
        }
    }
    // True here when no job was posted: no app signal is awaited then, so the restore is posted at
    // once.
    if (m_bWhatsAppErased && m_bWeChatErased && m_bKikErased && m_bViberErased) {
        PostRestoreOnce();
    }
    auto* pErasing = PageOf<EraseDataView>(m_pStackedWidget, ePageFragmentErasing);
    pErasing->ResetFragmentData(eEraseFragmentDataModel, &m_mapEraseKind);
    SwitchPage(ePageFragmentErasing);
    ArmWaitTimer();
}

// Both SendEraseTask and CheckEraseFinish can get here; m_bRestorePosted limits a run to one
// restore and is cleared by slotStartErase.
void BREraseFragmentDataModel::PostRestoreOnce()
{
    if (m_bRestorePosted) {
        return;
    }
    m_bRestorePosted = true;
    CController::GetInstance()->PostRestoreDevDataTask(eRestoreAfterSelectiveErase);
}

// Leads to the restart page after kWaitMs if the run is still the same. A timer armed with serial
// 4 does nothing once a stop has raised m_nRunSerial to 5.
void BREraseFragmentDataModel::ArmWaitTimer()
{
    const int nSerial = m_nRunSerial;
    QTimer::singleShot(ScreenTimeScale::Ms(kWaitMs), this, [this, nSerial]() {
        if (nSerial == m_nRunSerial) {
            slotWaitTime();
        }
    });
}

// Sets the flag whatever the outcome and whichever module is showing; CheckEraseFinish does the
// filtering. The Viber and Kik slots work alike.
void BREraseFragmentDataModel::slotEraseWhatappsData()
{
    m_bWhatsAppErased = true;
    emit signalRunReportChanged();
    CheckEraseFinish();
}

void BREraseFragmentDataModel::slotEraseWechatData()
{
    m_bWeChatErased = true;
    CheckEraseFinish();
}

void BREraseFragmentDataModel::slotEraseViberData()
{
    m_bViberErased = true;
    emit signalRunReportChanged();
    CheckEraseFinish();
}

void BREraseFragmentDataModel::slotEraseKikData()
{
    m_bKikErased = true;
    emit signalRunReportChanged();
    CheckEraseFinish();
}

// Called from each app's slot; goes on only when all four flags are true, so with WhatsApp and Kik
// posted, the first of them to end returns here without effect.
void BREraseFragmentDataModel::CheckEraseFinish()
{
    // An app may report more than once; the run posts its restore once.
    if (!IsCurrentModule() || !m_bEraseRunning || m_bRestorePosted) {
        return;
    }
    if (!(m_bWhatsAppErased && m_bWeChatErased && m_bKikErased && m_bViberErased)) {
        return;
    }
    // An app whose erase failed ends the run here: no restore, no history, no finished page.
    if (AnyAppFailed()) {
        ++m_nRunSerial;
        SetEraseRunning(false);
        Shell()->SetControlWidgetEnabled(true);
        SwitchPage(ePageFragmentFailed);
        return;
    }
    // A second timer may now be pending; slotWaitTime tests the page, so the later one changes
    // nothing.
    ArmWaitTimer();
    Shell()->SetControlWidgetEnabled(false);
    PostRestoreOnce();
}

void BREraseFragmentDataModel::slotWaitTime()
{
    // The restart page follows the erasing page only.
    if (CurrentPage() == ePageFragmentErasing) {
        SwitchPage(ePageFragmentRestart);
    }
}

// The flag goes first, so the cancelled backup's answer is dropped by slotFragmentBackupCallback
// and no failure box appears.
void BREraseFragmentDataModel::slotScanStop(int page)
{
    SetScanRunning(false);
    SwitchPage(page);
    Shell()->SetControlWidgetEnabled(true);
    CController::GetInstance()->CancelTask(eTaskBackup);
    CController::GetInstance()->PostCancalAllTask();
}

// Ends a running erase but leaves the page to the caller. Returns false, with nothing changed,
// when no erase runs or the page is not fill, erasing or restart. Flags and serial change before
// the tasks are cancelled, so callbacks and timers that come after the stop no longer move the run
// on.
bool BREraseFragmentDataModel::CancelRun()
{
    const int nPage = CurrentPage();
    if (!m_bEraseRunning ||
        (nPage != ePageFragmentFill && nPage != ePageFragmentErasing && nPage != ePageFragmentRestart)) {
        return false;
    }
    SetEraseRunning(false);
    m_bFillRunning = false;
    ++m_nRunSerial;
    // The restore may have ended already: the device restarts whatever happens now.
    const bool bRestarting = MainView::m_bIsRestarting;
    CController* pController = CController::GetInstance();
    pController->PostCancalAllTask();
    pController->CancelTask(eTaskRestore);
    pController->CancelTask(eTaskFill);
    m_pRestartView->EndRun();
    Shell()->SetControlWidgetEnabled(true);
    if (bRestarting) {
        Shell()->AwaitRestartOfStoppedRun();
    }
    return true;
}

// Stops whichever is under way, scan or erase, and shows the matching page: start for a scan,
// stopped for an erase. False means nothing was stopped.
bool BREraseFragmentDataModel::StopRun()
{
    if (m_bScanRunning && CurrentPage() == ePageFragmentAnalyze) {
        slotScanStop(ePageFragmentStart);
        return true;
    }
    if (!CancelRun()) {
        return false;
    }
    SwitchPage(ePageFragmentStopped);
    return true;
}

void BREraseFragmentDataModel::slotEraseStop(int page)
{
    if (!CancelRun()) {
        return;
    }
    SwitchPage(page);
    CController::GetInstance()->CancelTask(eTaskBackup);
    // Taken after CancelRun has raised the serial; an earlier value would not match. The delayed
    // cancel is skipped if a new scan or erase starts meanwhile.
    const int nSerial = m_nRunSerial;
    QTimer::singleShot(ScreenTimeScale::Ms(kCancelAllMs), this, [this, nSerial]() {
        if (nSerial == m_nRunSerial) {
            SlotCancelAllTask();
        }
    });
}

void BREraseFragmentDataModel::SlotCancelAllTask()
{
    CController::GetInstance()->AbandonTask(eTaskBackup);
    CController::GetInstance()->PostCancalAllTask();
}

// Cancels nothing itself: for a stop, the restart page has CancelRun as its handler. A page other
// than the failure page is mapped to the stopped page.
void BREraseFragmentDataModel::slotRestoreStop(int page)
{
    SetEraseRunning(false);
    ++m_nRunSerial;
    // A failed restore ends on the failure page; the restart page's own stop on the stopped page.
    SwitchPage(page == ePageFragmentFailed ? ePageFragmentFailed : ePageFragmentStopped);
}

// Changes nothing when the page's stop handler has already ended the run: CancelRun then returns
// false and the page stays.
void BREraseFragmentDataModel::slotFillStop(int)
{
    StopRun();
}
