#pragma once

#include <deque>

#include <QList>
#include <QString>

#include "CCustomWidget.h"
#include "CTurnSlices.h"
#include "ChatRecords.h"
#include "ModelIndex.h"
#include "OneKeyRecords.h"
#include "ScanResultDetailPages.h"
#include "WeChatRecords.h"
#include "CommonModule/ui_BRScanResultView.h"

class BookMarkView;
class CImageShowWid;
struct CScanResultKind;
class CStrangeCheckbox;
class CallLogView;
class CallendarView;
class ContactView;
class PhotoView;
class QHBoxLayout;
class QHideEvent;
class QMovie;
class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;
class SafariCache;
class SafariCookie;
class SafariHistory;
class ScanningData;
class VoiceMemos;

// The detail pages the category rows lead to; the gaps are kinds no row opens.
enum DataType
{
    eDataMessage = 0,
    eDataSmsAttachment = 1,
    eDataPhotoVideo = 2,
    eDataCallHistory = 3,
    eDataCalendar = 4,
    eDataContact = 5,
    eDataUnused6 = 6,
    eDataWhatsApp = 7,
    eDataWhatsAppAttachment = 8,
    eDataUnused9 = 9,
    eDataNote = 10,
    eDataBookmark = 11,
    eDataUnused12 = 12,
    eDataUnused13 = 13,
    eDataUnused14 = 14,
    eDataSafariHistory = 15,
    eDataVoiceMemo = 16,
    eDataUnused17 = 17,
    eDataUnused18 = 18,
    eDataWeChat = 19,
    eDataWeChatAccount = 20,
    eDataWeChatAttachment = 21,
    eDataUnused22 = 22,
    eDataUnused23 = 23,
    eDataKik = 24,
    eDataUnused25 = 25,
    eDataSafariCache = 26,
    eDataSafariCookie = 27,
    eDataNoteAttachment = 28,
    eDataViber = 29,
    eDataLine = 30,
    eDataKikAttachment = 31,
    eDataWeChatAttachmentAccount = 32
};

// Page 2 of the erase-deleted-files (mode 0, deleted records) and erase-private-data (mode 1,
// existing records) modules: follows the device analysis, loads every kind of its mode, keeps
// the records of the mode, shows the kinds as a category tree with counts and boxes, opens a
// kind's detail page and hands the selection over to the confirmation page, which reads the
// boxes and lists below. Lives on the GUI thread.
class BRScanResultView : public CCustomWidget
{
    Q_OBJECT

public:
    BRScanResultView(int mode, ModelIndex index, QWidget* parent);
    explicit BRScanResultView(QWidget* parent);
    ~BRScanResultView() override;

    void InitShowEventData() override;
    void InitHideEventData() override;
    bool IsShow() const { return m_bIsShow; }
    // Whether loaded kinds still wait for their intake (a store list filtered aside holds them).
    bool IntakePending() const { return !m_obLIntake.empty(); }
    void InitWhileLeave();

    void CarveData(bool deleted);
    int GetDeleteIndexId() const;
    void SetDeleteIndexId(int nId);
    int GetCheckAccountNum() const { return 0; }
    int GetWeChatAccountNum() const { return 0; }
    bool allAccountEraseFinished() const { return m_bAllAccountEraseFinished; }

    // Tree operations of the category rows.
    void FreshTreeData(bool bShowCount);
    void FreshTreeText(QTreeWidgetItem* item, bool bShowCount);
    void SetTreeWidgetElseactItemSelectState(QTreeWidget* tree, QTreeWidgetItem* item, const bool& state);
    static QTreeWidgetItem* GetTreeFirstEnableItem(QTreeWidget* tree);

    // The category boxes; only the rows of the page's mode have one.
    CStrangeCheckbox* m_pMsgCheckBox = nullptr;
    CStrangeCheckbox* m_pMsgAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pContactCheckBox = nullptr;
    CStrangeCheckbox* m_pCalendarCheckBox = nullptr;
    CStrangeCheckbox* m_pCallHistoryCheckBox = nullptr;
    CStrangeCheckbox* m_pNotesCheckBox = nullptr;
    CStrangeCheckbox* m_pNoteAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pSafariHistoryCheckBox = nullptr;
    CStrangeCheckbox* m_pBookmarkCheckBox = nullptr;
    CStrangeCheckbox* m_pPhotoCheckBox = nullptr;
    CStrangeCheckbox* m_pVoiceMemoCheckBox = nullptr;
    CStrangeCheckbox* m_pSafariCacheCheckBox = nullptr;
    CStrangeCheckbox* m_pSafariCookieCheckBox = nullptr;
    CStrangeCheckbox* m_pWhatsAppCheckBox = nullptr;
    CStrangeCheckbox* m_pViberCheckBox = nullptr;
    CStrangeCheckbox* m_pLineCheckBox = nullptr;
    CStrangeCheckbox* m_pKikCheckBox = nullptr;
    CStrangeCheckbox* m_pKikAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pWhatsAppAttachmentCheckBox = nullptr;
    CStrangeCheckbox* m_pWechatCheckBox = nullptr;
    QList<CStrangeCheckbox*> m_obLWechatAccountCheckBox; // entry i: account i + 1
    BRWechatView* m_pWechatView = nullptr;
    QList<BRWechatView*> m_obLWechatView; // entry i: account i + 1
    CStrangeCheckbox* m_pWechatAttachmentCheckBox = nullptr;
    QList<CStrangeCheckbox*> m_obLWechatAttachmentCheckBox; // entry i: account i + 1
    PhotoView* m_pWechatAttachmentView = nullptr;
    QList<PhotoView*> m_obLWechatAttachmentView; // entry i: account i + 1

    // Detail pages, children of the detail area, made when first needed.
    MessageView* m_pMessageView = nullptr;
    PhotoView* m_pMsgAttachmentView = nullptr;
    ContactView* m_pContactView = nullptr;
    CallendarView* m_pCalendarView = nullptr;
    CallLogView* m_pCallLogView = nullptr;
    Note* m_pNoteView = nullptr;
    PhotoView* m_pNoteAttachmentView = nullptr;
    SafariHistory* m_pSafariHistoryView = nullptr;
    BookMarkView* m_pBookmarkView = nullptr;
    CImageShowWid* m_pPhotoView = nullptr;
    SafariCache* m_pSafariCacheView = nullptr;
    SafariCookie* m_pSafariCookieView = nullptr;
    VoiceMemos* m_pVoiceMemoView = nullptr;
    ScanningData* m_pScanningData = nullptr;
    BrOtherappView* m_pWhatsAppView = nullptr;
    BrOtherappView* m_pViberView = nullptr;
    BrOtherappView* m_pLineView = nullptr;
    BrOtherappView* m_pKikView = nullptr;
    PhotoView* m_pKikAttachmentView = nullptr;
    PhotoView* m_pWhatsAppAttachmentView = nullptr;

    // The scan result's own lists: attachments as photo records, chats as OTHER_APP.
    QList<PHOTO_INFO> m_obLMsgAttachPhoto;
    QList<PHOTO_INFO> m_obLWhatsAppAttachPhoto;
    QList<PHOTO_INFO> m_obLNoteAttachPhoto;
    QList<OTHER_APP> m_obLViberApp;
    QList<OTHER_APP> m_obLLineApp;
    QList<OTHER_APP> m_obLKikApp;
    QList<PHOTO_INFO> m_obLKikAttachPhoto;
    QList<WeChatAccountAttachment> m_obLWechatAttachPhoto; // paired with the accounts by key

    int m_nScanType = 0;
    QString m_strSkinPath;
    int m_nTotalCount = 0;
    QHBoxLayout* m_pDetailLayout = nullptr;
    QMovie* m_pDeviceMovie = nullptr;
    QTreeWidgetItem* m_pCurrentItem = nullptr;
    short m_nWechatAccountIndex = 0;
    short m_nDeleteIndexId = 0;
    ModelIndex m_eModelIndex = eEraseDeletedDataModel;
    int m_nProgress = 0;
    int m_nTreeItemCount = 0;
    int m_nKindItemCount = 0;
    QTreeWidgetItem* m_pMsgItem = nullptr;
    bool m_bMsgLoaded = false;
    bool m_bPhotoLoaded = false;
    bool m_bNoteLoaded = false;
    bool m_bCallHistoryLoaded = false;
    bool m_bWhatsAppLoaded = false;
    bool m_bSafariHistoryLoaded = false;
    bool m_bSafariCookieLoaded = false;
    bool m_bSafariCacheLoaded = false;
    bool m_bViberLoaded = false;
    bool m_bLineLoaded = false;
    bool m_bKikLoaded = false;
    bool m_bWeChatLoaded = false;
    bool m_bCalendarLoaded = false;
    bool m_bBookmarkLoaded = false;
    bool m_bVoiceLoaded = false;
    bool m_bToConfirmPage = false;
    Ui_BRScanResultView ui;
    bool m_bScanOver = false;
    bool m_bIsLoading = false;
    bool m_bTreeClicked = false;
    bool m_bWaitAllTaskEnd = true;
    bool m_bIsShow = false;

signals:
    void signalClickedEraseBtn();
    void signalClickedBackBtn();
    void signalClickedStopBtn();
    void checkBoxChangeMessageSignal(bool checked);
    void checkBoxChangePhotoSignal(bool checked);
    void checkBoxChangeContactSignal(bool checked);
    void checkBoxChangeCallHistorySignal(bool checked);
    void checkBoxChangeNotesSignal(bool checked);
    void checkBoxChangeCalendarSignal(bool checked);
    void checkBoxChangeBookmarkSignal(bool checked);
    void checkBoxChangeSafariHistorySignal(bool checked);
    void checkBoxChangeSafariCookieSignal(bool checked);
    void checkBoxChangeSafariCacheSignal(bool checked);
    void checkBoxChangeVoiceMemoSignal(bool checked);
    void checkBoxChangeSMSAttachmentSignal(bool checked);
    void checkBoxChangeNoteAttachmentSignal(bool checked);
    void checkBoxChangeWhatsAppSignal(bool checked);
    void checkBoxChangeViberSignal(bool checked);
    void checkBoxChangeLineSignal(bool checked);
    void checkBoxChangeKikSignal(bool checked);
    void checkBoxChangeKikAttachmentSignal(bool checked);
    void checkBoxChangeWhatsAppAttachmentSignal(bool checked);
    void checkBoxChangeWechatSignal(bool checked);
    void checkBoxChangeWechatListSignal(bool checked, int account);
    void checkBoxChangeWechatAttachmentSignal(bool checked);
    void checkBoxChangeWechatListAttachmentSignal(bool checked, int account);
    void SignalSwitchPage(int nPage);
    void SignalInitConfirm();
    void SignalScanOver();
    void signalUpdateBackupProcess(int value);

private slots:
    void OnClickedEraseNowBtn();
    void OnClickedBackBtn();
    void OnClickedStopBtn();
    void TreeItemClicked(QTreeWidgetItem* item, int column);
    void SlotCheckBoxChangeMessage(bool checked);
    void SlotCheckBoxChangeContact(bool checked);
    void SlotCheckBoxChangeCalendar(bool checked);
    void SlotCheckBoxChangeCallHistory(bool checked);
    void SlotCheckBoxChangeNotes(bool checked);
    void SlotCheckBoxChangeSafariHistory(bool checked);
    void SlotCheckBoxChangeBookmark(bool checked);
    void SlotCheckBoxChangePhoto(bool checked);
    void SlotCheckBoxChangeVoiceMemo(bool checked);
    void SlotCheckBoxChangeSafariCookie(bool checked);
    void SlotCheckBoxChangeSafariCache(bool checked);
    void SlotCheckBoxChangeMsgAttachment(bool checked);
    void SlotCheckBoxChangeNoteAttachment(bool checked);
    void SlotCheckBoxChangeWhatsApp(bool checked);
    void SlotCheckBoxChangeWhatsAppAttachment(bool checked);
    void SlotCheckBoxChangeViber(bool checked);
    void SlotCheckBoxChangeLine(bool checked);
    void SlotCheckBoxChangeKik(bool checked);
    void SlotCheckBoxChangeKikAttachment(bool checked);
    void SlotCheckBoxChangeWechat(bool checked);
    void SlotCheckBoxChangeWechatAttachment(bool checked);
    void SlotCheckBoxChangeWechatList(bool checked);
    void SlotCheckBoxChangeWechatAttachmentList(bool checked);
    void SlotCheckBoxChangeWechatExpand(bool checked);
    void onTimerOut();
    void SlotScanMsgFinished();
    void SlotScanPhotoFinished();
    void SlotScanNoteFinished();
    void SlotScanCallhistoryFinished();
    void SlotScanWhatappsFinished();
    void SlotScanSafariHistoryFinished();
    void SlotScanSafariCookieFinished();
    void SlotScanSafariCacheFinished();
    void SlotScanViberFinished();
    void SlotScanLineFinished();
    void SlotScanKikFinished();
    void SlotScanWeChatFinished();
    void SlotScanCalendarFinished();
    void SlotScanBookmarkFinished();
    void SlotScanVoiceFinished();
    void receiveLeftCheckBoxState(bool checked, int account);
    void ShowDevTaskInitEnd(int type, int nParam);

public slots:
    void synchronizeMsgCheckSlot(int state);
    void synchronizeSMSAttachmentCheckSlot(int state);
    void synchronizeContactCheckSlot(int state);
    void synchronizeCalendarCheckSlot(int state);
    void synchronizeCallHistoryCheckSlot(int state);
    void synchronizeNotesCheckSlot(int state);
    void synchronizeNoteAttachmentCheckSlot(int state);
    void synchronizeSafariHistoryCheckSlot(int state);
    void synchronizeSafariCookieCheckSlot(int state);
    void synchronizeSafariCacheCheckSlot(int state);
    void synchronizeBookmarkCheckSlot(int state);
    void synchronizePhotoCheckSlot(int state);
    void synchronizeVoiceMemoCheckSlot(int state);
    void synchronizeWhatsAppCheckSlot(int state);
    void synchronizeWhatsAppAttachmentCheckSlot(int state);
    void synchronizeViberCheckSlot(int state);
    void synchronizeLineCheckSlot(int state);
    void synchronizeKikCheckSlot(int state);
    void synchronizeKikAttachmentCheckSlot(int state);
    void synchronizeWechatAttachmentCheckSlot(int state);
    void synchronizeWechatCheckSlot(int state, int account);
    void synchronizeWechatListCheckSlot(int state, int account);
    void synchronizeWechatAttachmentListCheckSlot(int state, int account);
    void synchronizeWechatCheckSlot(int state);
    void slotAllTaskEnd();
    void SlotSwtichToDiscView();
    void SlotInitData();
    void SlotChickStopTask();
    void slotUpdateBackupProcess(int value);
    void SlotReturnHome();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

public:
    // For the kinds' table: placing a detail page and tying it to its category box both ways.
    void PlacePage(QWidget* page);
    template <class Page, class PageSignal, class MySlot, class PageSlot>
    void PreparePage(Page* page, PageSignal pageSignal, MySlot mySlot,
                     void (BRScanResultView::*mySignal)(bool), PageSlot pageSlot)
    {
        PlacePage(page);
        connect(page, pageSignal, this, mySlot);
        connect(this, mySignal, page, pageSlot);
    }
    PhotoView* NewAttachmentPage(QList<PHOTO_INFO>* list, const CScanResultKind& kind);
    // Rows, boxes and pages of the accounts after the first; returns the records they add.
    int AddWeChatAccounts();

private:
    // The table names the private slots of its kinds.
    friend struct CScanResultKind;

    void InitData();
    void InitDataMsg() {}
    void InitCtrl();
    void InitDeleteFileTypeCtrl();
    void InitPrivateFileTypeCtrl();
    // Adds a row with its box at the next place of the tree.
    QTreeWidgetItem* AddTreeRow(CStrangeCheckbox* box, void (BRScanResultView::*boxSlot)(bool),
                                const QString& key, const QString& text, DataType eKind, int nAccount);
    // A category row's count, box and name, by its kind and account (0: the first, or none).
    int RowCount(const CScanResultKind& kind, int nAccount) const;
    CStrangeCheckbox* RowBox(const CScanResultKind& kind, int nAccount) const;
    QString RowName(const CScanResultKind& kind, int nAccount) const;
    void FitAccountColumns(int nBoxWidth);
    void BuildCategoryRow(const CScanResultKind& kind);
    void SetWeChatBox(int account);
    void SetWeChatAttachmentBox(int account);
    void InitCheckboxState();
    void FreeMemory();
    // Deletes a page the screen has let go of: a table or photo page with nothing left to build
    // a page per later turn, once cut off from the screen; any other page at once.
    void ReleasePage(QWidget* page);
    // Whether a dropped page must go at once, before the lists it reads are cleared.
    static bool StillReadsTheLists(const QWidget* page);
    void InitCenterData();
    void InitWhileFinish();
    void StartScanningPlaceholder();

    bool IsCurrentModel() const;
    // The shared end of every kind's load: its intake is queued.
    void OnKindLoaded(DataType eType);
    // Takes the queued kinds in the order their loads ended, a step at a time in event-loop
    // turns (a turn's steps keep to its time); a kind whose store list is filtered aside holds
    // those after it until the list is back. Whether steps are left.
    bool RunIntake(int nBudget);
    void StartAside(const CScanResultKind& kind);
    // The next step of the front kind's intake: its records taken and counted, its attachment
    // page made, the end of its load.
    void TakeStep(const CScanResultKind& kind);
    bool AllLoaded(ModelIndex index) const;
    // The count of records found, once there are any, and the words after it.
    void ShowDetectedCount();
    void FinishLoad(int nAdded);
    void EndLoad();
    void UpdateProcess();
    void CheckScanOver();
    void CheckDeleteScanOver();
    void CheckPrivateScanOver();
    void NoBodyClickedTree();
    void ScanInit();
    void InitScanResultData();
    bool ConfirmStop(const QString& strText);
    // Waits the scaled time while events run; false when the page was reset meanwhile.
    bool WaitKeepingEvents(int nMilliseconds);
    // Row, box and pages of one further account; returns the attachments it counted.
    int AddWeChatAccountPages(int account);

    void AddWidgetByType(DataType type);
    void HideAllChildView();
    QList<QWidget*> DetailPages() const;
    void ShowPage(QWidget* page);

    // Sets a clicked category box; false when the click does not count yet.
    bool TakeBoxClick(CStrangeCheckbox* pBox, bool checked, int eClickRule);
    void ApplyBoxClick(CStrangeCheckbox* BRScanResultView::*pBox, bool checked);
    void MirrorPage(CStrangeCheckbox* box, int state);
    void CheckEraseBtnIsSetDisabled();
    bool AnySelected(const QList<CStrangeCheckbox*>& boxes) const;

    bool m_bAllAccountEraseFinished = false;
    quint64 m_nResetCount = 0; // counts resets, so a wait can tell one happened
    enum IntakeStep
    {
        eIntakeTake,
        eIntakePage,
        eIntakeEnd
    };
    std::deque<DataType> m_obLIntake;       // loaded kinds waiting for their intake, oldest first
    IntakeStep m_nIntakeStep = eIntakeTake; // of the front kind
    quint64 m_nAside = 0;                   // the filter aside under way (0: none), one number each
    quint64 m_nAsidesStarted = 0;
    bool m_bAsideBack = false; // the front kind's list is back from its filter
    CTurnSlices m_intakeTurns{1, [this](int nBudget) { return RunIntake(nBudget); }};
    int m_nTimerTicks = 0;
};
