/*
 * Runs one scan screen, for deleted or for private data, from the backup to the choice of what to
 * erase. Nearly everything that differs per kind of data comes from the CScanResultKind table,
 * which this code walks. A finished backup posts the loads, each finished load queues its kind,
 * and RunIntake takes the kinds one step at a time until all are loaded and slotAllTaskEnd opens
 * the result to the user. Ticks travel both ways between the category boxes and the detail pages.
 * A reset releases the pages first, then forgets the state, then clears the store's lists, because
 * pages read those lists.
 */
#include "BRScanResultView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMovie>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "BRApplicationInfo.h"
#include "BRMessageBox.h"
#include "CBackgroundWork.h"
#include "CDetailTablePage.h"
#include "CImageShowWid.h"
#include "CSkin.h"
#include "CScanResultKind.h"
#include "CStrangeCheckbox.h"
#include "CTurnDeleter.h"
#include "CallBackType.h"
#include "CommonTools.h"
#include "Controller.h"
#include "ErasePageIndex.h"
#include "GlobalData.h"
#include "ImageListGraphicsView.h"
#include "MainView.h"
#include "OneKeyBackQuestion.h"
#include "PhotoView.h"
#include "ScanIsOverFlag.h"
#include "ScanningData.h"
#include "ScreenTimeScale.h"
#include "TaskCallback.h"
#include "UtilityTool.h"

namespace
{

// How long slotAllTaskEnd lets events run between the last load and the final display.
constexpr int kScanEndWaitMs = 1000;
// How long a cancelled analysis may take to end before SlotChickStopTask gives up on it.
constexpr int kStoppedAnalysisMs = 15000;
// The margin the category tree keeps around each item's box and text.
constexpr int kTreeItemMargin = 10;
// A category row keeps its kind (a DataType) and its account (0: the first, or no account) as
// data of the key's column, so its refresh never reads them back from what the row shows.
constexpr int kKeyColumn = 3;
// Both roles sit in column 3, one past the three columns InitCtrl sets up, so the tree stores the
// key, kind and account without drawing them.
constexpr int kRowKindRole = Qt::UserRole;
constexpr int kRowAccountRole = Qt::UserRole + 1;
// Cell widgets of a dropped table page deleted between two looks at the turn's time.
constexpr int kCellsPerLook = 8;

CGlobalData* Store()
{
    return CGlobalData::GetInstance();
}

// The failure texts of the analysis by error code; a code not listed reads as an iTunes fault.
struct AnalysisFailureText
{
    int nCode;
    const char* pText;
};

// The macro only marks the text for translation; the lookup happens in AnalysisFailureTextOf
// through tr. The context string must stay the class name, or tr finds no translation.
const char kiTunesFailure[] = QT_TRANSLATE_NOOP(
    "BRScanResultView",
    "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. "
    "Make sure you have the latest version of iTunes and try it again. (Error code: %1)");

const AnalysisFailureText kAnalysisFailures[] = {
    {eErrDeviceStorageFull,
     QT_TRANSLATE_NOOP("BRScanResultView",
                       "Your iDevice doesn't have enough storage to process data. Please free up "
                       "your device space and try it again. (Error code: %1)")},
    {eErrDeviceNotSetUp,
     QT_TRANSLATE_NOOP("BRScanResultView",
                       "It failed to analyze your device. Please set up your iDevice first. Make "
                       "sure you can access the Home screen and try it again. (Error code: %1)")},
    {eErrPcStorageFull,
     QT_TRANSLATE_NOOP(
         "BRScanResultView",
         "Your PC doesn't have enough storage for data processing. Please free up space in the disk "
         "which has the most available space and try it again. (Error code: %1)")},
    {eErrPasscodeLocked,
     QT_TRANSLATE_NOOP(
         "BRScanResultView",
         "Vorel Pro could not erase your device because it's locked with a passcode. You must enter "
         "your passcode on the device before it can be erased. (Error code: %1)")},
    {eErrNotTrusted,
     QT_TRANSLATE_NOOP("BRScanResultView", "Please unlock your device and tap \"Trust\" from the "
                                           "pop-up alert on your device before you continue. (Error "
                                           "code: %1)")},
    {eErrUnknown,
     QT_TRANSLATE_NOOP("BRScanResultView", "Data erasing failed for unknown reason. Please restart the "
                                           "program and try it again. (Error code: %1)")},
};

// The code selects the row and also replaces "%1" in its text, so the user sees the number even
// with the fallback text.
QString AnalysisFailureTextOf(int nCode)
{
    for (const AnalysisFailureText& row : kAnalysisFailures) {
        if (row.nCode == nCode) {
            return BRScanResultView::tr(row.pText).arg(nCode);
        }
    }
    return BRScanResultView::tr(kiTunesFailure).arg(nCode);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The screen itself

BRScanResultView::BRScanResultView(QWidget* parent) : CCustomWidget(parent)
{
    // Builds the bare form only: no rows, no connections and no scan state.
    ui.setupUi(this);
}

// Mode 0 is the deleted-data screen, mode 1 the private one. InitData has to precede InitCtrl,
// because it creates the layout into which InitCtrl puts the scanning placeholder, and the rows
// must exist before FreshTreeData.
BRScanResultView::BRScanResultView(int mode, ModelIndex index, QWidget* parent) : CCustomWidget(parent)
{
    ui.setupUi(this);
    m_bWaitAllTaskEnd = true;
    ui.label_SizeCount->hide();
    InitData();
    m_nScanType = mode;
    m_eModelIndex = index;
    m_bIsShow = false;
    InitCtrl();

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui.btnBack->SetBtnTextFont(pSkin->GetFontStyle(10));
    ui.btnEraseNow->SetBtnTextFont(pSkin->GetFontStyle(10));
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ui.label_SizeCount, ui.labelInfo_4,
                                                            ui.treeWidget_Scan_Type, ui.label_Scan_Type}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }
    ui.pushButton_2->SetBtnTextFont(pSkin->GetFontStyle(8));

    ui.btnBack->SetCustomButtonEnable(false);
    ui.btnEraseNow->SetCustomButtonEnable(false);
    ui.widget_6->setProgressBarTime(0);

    if (mode == 0) {
        InitDeleteFileTypeCtrl();
    } else if (mode == 1) {
        InitPrivateFileTypeCtrl();
        ui.label_Scan_Type->setText(tr("Private Data"));
    }
    // The same margin enters the row height in AddTreeRow; changing it in one place only would cut
    // the boxes.
    ui.treeWidget_Scan_Type->setStyleSheet(QString("QTreeView::item{margin:%1px;}").arg(kTreeItemMargin));
    // Without counts each row shows zero and is disabled.
    FreshTreeData(false);

    CTaskCallback* pCallback = CTaskCallback::GetInstance();
    if (index == eEraseDeletedDataModel || index == eErasePrivateDataModel) {
        connect(pCallback, &CTaskCallback::signalBackupDevData, this, &BRScanResultView::ShowDevTaskInitEnd,
                Qt::UniqueConnection);
        connect(this, &BRScanResultView::signalUpdateBackupProcess, this,
                &BRScanResultView::slotUpdateBackupProcess, Qt::UniqueConnection);
    }
    // The kinds connected here are the ones ShowDevTaskInitEnd posts and AllLoaded waits for. All
    // three ask LoadsOf, so a kind added there is posted, received and awaited together.
    for (const CScanResultKind* pKind : CScanResultKind::LoadsOf(index)) {
        connect(pCallback, pKind->load.finished, this, pKind->load.finishedSlot);
    }
    connect(this, &BRScanResultView::SignalScanOver, this, &BRScanResultView::slotAllTaskEnd);
}

BRScanResultView::~BRScanResultView() = default;

// Showing and hiding through Qt starts nothing here; the screen's own work is in InitShowEventData
// and InitHideEventData.
void BRScanResultView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
}

void BRScanResultView::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
}

// Puts the scan state back to "nothing loaded". It forgets page pointers without deleting pages,
// so on a reset FreeMemory has to run before it. The store's lists are left to InitCenterData.
void BRScanResultView::InitData()
{
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        // Only kinds with a load of their own have their loaded flag reset.
        if (pKind->load.finished) {
            this->*pKind->count.pLoaded = false;
        }
        if (pKind->page.forget) {
            pKind->page.forget(*this);
        }
    }
    for (bool* pFlag : {&m_bToConfirmPage, &m_bScanOver, &m_bAllAccountEraseFinished}) {
        *pFlag = false;
    }
    ScanIsOverFlag = false;
    // Kinds still waiting for their intake belong to the scan that is dropped.
    m_intakeTurns.Stop();
    m_obLIntake.clear();
    m_nIntakeStep = eIntakeTake;
    // A list still being worked on in the background carries its old number, which no longer
    // matches, so it is dropped when it comes back. The counter m_nAsidesStarted is left alone, so
    // that number is not given out again.
    m_nAside = 0;
    m_bAsideBack = false;
    m_nTotalCount = 0;
    m_nProgress = 0;
    m_pCurrentItem = nullptr;
    m_obLWechatView.clear();
    m_obLWechatAttachmentView.clear();
    m_obLWechatAttachPhoto.clear();
    m_obLWechatAttachmentCheckBox.clear();
    m_nWechatAccountIndex = 0;
    m_nDeleteIndexId = 0;
    // The layout is made once and survives resets, while the pages in it come and go.
    if (!m_pDetailLayout) {
        m_pDetailLayout = new QHBoxLayout;
        m_pDetailLayout->setObjectName("horiznalLayout");
        m_pDetailLayout->setSpacing(0);
        m_pDetailLayout->setContentsMargins(0, 0, 0, 0);
        ui.widget_2->setLayout(m_pDetailLayout);
        ui.widget_2->setFont(BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(14));
    }
    ui.labelInfo_4->setText(tr("Loading data, please wait..."));
    ui.label_SizeCount->setText(QString::number(m_nTotalCount));
}

void BRScanResultView::InitCtrl()
{
    ui.btnBack->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.btnEraseNow->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    ui.btnEraseNow->SetCustomButtonBkFileName("button110_2_normal.png", "button110_hover.png",
                                              "button110_pressing.png", "button110_pressing.png",
                                              "button110_disable.png");
    // Italian has its own Back button pictures, for example "back_button_normal_it.png".
    const QString strSuffix =
        BRUIFramework::BRApplicationInfo::GetInstance()->GetCurrentLanguage() == "Italian" ? "_it.png"
                                                                                           : ".png";
    ui.btnBack->SetCustomButtonBkFileName(
        "back_button_normal" + strSuffix, "back_button_hover" + strSuffix, "back_button_pressing" + strSuffix,
        "back_button_pressing" + strSuffix, "back_button_disable" + strSuffix);
    ui.pushButton_2->SetCustomButtonBkFileName("stop_button_normal.png", "stop_button_hover.png",
                                               "stop_button_pressing.png", "", "");

    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    pTree->setHeaderHidden(true);
    // The key column 3 is deliberately beyond this count, which keeps the keys out of sight.
    pTree->setColumnCount(3);
    pTree->setFrameStyle(QFrame::NoFrame);
    pTree->setFocusPolicy(Qt::NoFocus);
    pTree->setColumnWidth(0, 20);
    pTree->setColumnWidth(1, 20);
    pTree->setColumnWidth(2, 110);
    pTree->setRootIsDecorated(false);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    // One palette serves both: the tree takes it first, then the text colour for labels is added
    // and the caption gets it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Inactive, QPalette::Text, QColor(pSkin->GetColorStyle(1)));
    palette.setColor(QPalette::Highlight, QColor(229, 242, 255, 255));
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 255));
    pTree->setPalette(palette);
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(1)));
    ui.label_Scan_Type->setPalette(palette);

    const QColor white(255, 255, 255, 255);
    ui.btnBack->SetCustomButtonTextColor(QColor(41, 144, 255, 255), white, white, white, white);
    ui.btnEraseNow->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton_2->SetCustomButtonTextPos(QRect(0, 0, 60, 24));

    // Needs the skin path set above and the layout from InitData.
    StartScanningPlaceholder();
    m_pDeviceMovie = new QMovie(m_strSkinPath + "device_mini.png", QByteArray(), ui.labelImageMini_2);
    ui.labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();
    ui.widget_6->setGif(m_strSkinPath + "cache_clean_process_540x6.gif");

    connect(ui.pushButton_2, &BRCustomNOButton::clicked, this, &BRScanResultView::OnClickedStopBtn);
    connect(ui.btnEraseNow, &BRCustomNOButton::clicked, this, &BRScanResultView::OnClickedEraseNowBtn);
    connect(ui.btnBack, &BRCustomNOButton::clicked, this, &BRScanResultView::OnClickedBackBtn);
    connect(ui.treeWidget_Scan_Type, &QTreeWidget::itemClicked, this, &BRScanResultView::TreeItemClicked);
}

// Also called by InitShowEventData, since a reset releases the placeholder with the pages.
void BRScanResultView::StartScanningPlaceholder()
{
    m_pScanningData = new ScanningData(ui.widget_2);
    m_pScanningData->setGeometry(ui.widget_2->rect());
    m_pDetailLayout->addWidget(m_pScanningData);
    m_pScanningData->Start(m_strSkinPath + "erase_scanning_data.gif", 1);
}

void BRScanResultView::InitDeleteFileTypeCtrl()
{
    m_nTreeItemCount = 0;
    m_nKindItemCount = 0;
    for (const CScanResultKind* pKind : CScanResultKind::RowsOf(0)) {
        BuildCategoryRow(*pKind);
    }
    // The number of fixed rows. Account rows are added after them, and FreeMemory removes nothing
    // below this index.
    m_nKindItemCount = m_nTreeItemCount;
}

void BRScanResultView::InitPrivateFileTypeCtrl()
{
    m_nTreeItemCount = 0;
    for (const CScanResultKind* pKind : CScanResultKind::RowsOf(1)) {
        BuildCategoryRow(*pKind);
    }
    m_nKindItemCount = m_nTreeItemCount;
}

// Adds a row at the end of the tree. The key is an untranslated text that TreeItemClicked parses,
// while column 2 holds the translated name, so the two must not be mixed up.
QTreeWidgetItem* BRScanResultView::AddTreeRow(CStrangeCheckbox* box, void (BRScanResultView::*boxSlot)(bool),
                                              const QString& key, const QString& text, DataType eKind,
                                              int nAccount)
{
    box->SetText("");
    connect(box, &CStrangeCheckbox::clicked, this, boxSlot);
    auto* pItem = new QTreeWidgetItem(0);
    pItem->setText(2, text);
    pItem->setText(kKeyColumn, key);
    pItem->setData(kKeyColumn, kRowKindRole, int(eKind));
    pItem->setData(kKeyColumn, kRowAccountRole, nAccount);
    // Only the visible text column gets the skin font.
    pItem->setFont(2, BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(4));
    // The row is as high as its box inside the items' margins, so the box is never cut.
    pItem->setSizeHint(0, QSize(box->width(), box->height() + 2 * kTreeItemMargin));
    ui.treeWidget_Scan_Type->insertTopLevelItem(m_nTreeItemCount++, pItem);
    // The box can be attached only after the item is in the tree. The row height is already set by
    // then: a box 20 high gives a row of 40 with a margin of 10 above and below.
    ui.treeWidget_Scan_Type->setItemWidget(pItem, 0, box);
    return pItem;
}

// With the last column no longer stretched, the widths given here are the ones used.
void BRScanResultView::FitAccountColumns(int nBoxWidth)
{
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    pTree->header()->setStretchLastSection(false);
    pTree->setColumnWidth(0, nBoxWidth);
    pTree->setColumnWidth(1, 20);
    pTree->setColumnWidth(2, 110);
}

// The kind names the member that holds its box, so the new box is reachable through the table and
// also by member name in the click slots. The row starts disabled with a count of zero.
void BRScanResultView::BuildCategoryRow(const CScanResultKind& kind)
{
    auto* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    this->*kind.box.pBox = pBox;
    pBox->setCheckState(Qt::Unchecked);
    pBox->setEnabled(false);
    pBox->SetBackgroundImage(CommonTools::GetGSkinImagePath() + kind.row.pStem + ".png");
    QTreeWidgetItem* pItem = AddTreeRow(pBox, kind.box.clickSlot, kind.row.pKey,
                                        tr(kind.row.pName) + tr(" (%1)").arg(0), kind.eType, 0);
    pItem->setDisabled(true);
    // InitCheckboxState changes the message row later and needs the item itself.
    if (kind.eType == eDataMessage) {
        m_pMsgItem = pItem;
    }
}

// Only for accounts from 1 up; account 0 uses the fixed WeChat row. The box of account n lands at
// index n - 1, which holds because accounts are added in ascending order.
void BRScanResultView::SetWeChatBox(int account)
{
    const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    if (account <= 0 || account >= accounts.size()) {
        return;
    }
    auto* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    m_obLWechatAccountCheckBox.append(pBox);
    pBox->setCheckState(Qt::Checked);
    pBox->SetBackgroundImage(CommonTools::GetGSkinImagePath() + "erase_scan_wechat.png");

    const int nChats = accounts[account].vWeChatSessions.size();
    const QString strName = RowName(*CScanResultKind::OfType(eDataWeChat), account);
    // The key counts from one: account 1 becomes "WeChat-2", which TreeItemClicked turns back into
    // a page index.
    QTreeWidgetItem* pItem = AddTreeRow(pBox, &BRScanResultView::SlotCheckBoxChangeWechatList,
                                        QString("WeChat-%1").arg(account + 1),
                                        strName + tr(" (%1)").arg(nChats), eDataWeChat, account);
    pItem->setDisabled(false);
    pItem->setToolTip(2, QString("%1 (%2)").arg(strName).arg(nChats));
    FitAccountColumns(20);
}

// Keeps the same n - 1 indexing as the chat boxes. An account without attachments still gets a
// box, unticked and disabled, so later accounts stay at their index.
void BRScanResultView::SetWeChatAttachmentBox(int account)
{
    if (account <= 0 || account >= Store()->m_obLWeChatAccount.size()) {
        return;
    }
    auto* pBox = new CStrangeCheckbox(ui.treeWidget_Scan_Type);
    m_obLWechatAttachmentCheckBox.append(pBox);
    // The account's own group, paired by key when the attachments were converted.
    const int nAttachments =
        account < m_obLWechatAttachPhoto.size() ? m_obLWechatAttachPhoto[account].obLPhotos.size() : 0;
    pBox->setCheckState(nAttachments > 0 ? Qt::Checked : Qt::Unchecked);
    pBox->setEnabled(nAttachments > 0);
    pBox->SetBackgroundImage(CommonTools::GetGSkinImagePath() +
                             (nAttachments > 0 ? "erase_scan_wechat.png" : "erase_scan_wechat_no_data.png"));

    QTreeWidgetItem* pItem = AddTreeRow(pBox, &BRScanResultView::SlotCheckBoxChangeWechatAttachmentList,
                                        QString("WeChat Attachment-%1").arg(account + 1),
                                        RowName(*CScanResultKind::OfType(eDataWeChatAttachment), account) +
                                            tr(" (%1)").arg(nAttachments),
                                        eDataWeChatAttachment, account);
    // Stays disabled until FreshTreeText finds a count above zero.
    pItem->setDisabled(true);
    pItem->setToolTip(2,
                      QString("%1 (%2)").arg(tr("WeChat Attachment-%1").arg(account + 1)).arg(nAttachments));
    FitAccountColumns(23);
}

// Works on the session copy that slotAllTaskEnd takes, not on the store, and does nothing before
// that copy holds sessions.
void BRScanResultView::InitCheckboxState()
{
    if (s_obLScanSmsSession.isEmpty() || !m_pMsgItem) {
        return;
    }
    m_pMsgItem->setText(2, tr("Message") + tr(" (%1)").arg(s_obLScanSmsSession.size()));
    m_pMsgItem->setDisabled(false);
    m_pMsgCheckBox->setCheckState(Qt::Checked);
}

// Gathers the pages from the kinds table and the two account lists. Pages that have not been made
// yet come back as null and are removed, so callers need no test.
QList<QWidget*> BRScanResultView::DetailPages() const
{
    QList<QWidget*> pages;
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        pages.append(pKind->page.made(*this));
    }
    for (BRWechatView* pPage : m_obLWechatView) {
        pages.append(pPage);
    }
    for (PhotoView* pPage : m_obLWechatAttachmentView) {
        pages.append(pPage);
    }
    pages.removeAll(nullptr);
    return pages;
}

// Runs before the store's lists are cleared, because a page may still hold pointers into them. The
// fixed rows stay; the pages, the placeholder and the account rows go.
void BRScanResultView::FreeMemory()
{
    QList<QWidget*> pages = DetailPages();
    pages.append(m_pScanningData);
    pages.removeAll(nullptr);
    for (QWidget* pPage : pages) {
        ReleasePage(pPage);
    }
    // InitData, which follows, forgets the page pointers.
    m_pScanningData = nullptr;
    m_obLWechatView.clear();
    m_obLWechatAttachmentView.clear();
    // The account rows are the last rows: one per account, two on the private screen.
    QTreeWidget* pTree = ui.treeWidget_Scan_Type;
    QList<CStrangeCheckbox*> boxes = m_obLWechatAccountCheckBox + m_obLWechatAttachmentCheckBox;
    const int nRowsPerAccount = m_nScanType == 1 ? 2 : 1;
    // Removes from the end. With 20 fixed rows and two further accounts on the private screen,
    // rows 23 down to 20 go, and m_nKindItemCount stops the loop before row 19.
    int nLast = pTree->topLevelItemCount() - 1;
    for (int i = m_obLWechatAccountCheckBox.size() - 1; i >= 0; --i) {
        for (int n = 0; n < nRowsPerAccount && nLast >= m_nKindItemCount; ++n) {
            delete pTree->takeTopLevelItem(nLast--);
        }
    }
    qDeleteAll(boxes);
    m_obLWechatAccountCheckBox.clear();
    m_obLWechatAttachmentCheckBox.clear();
}

// A page that may still read the lists has to be deleted at once. Any other page is only detached
// here and deleted in small portions later, so a large table does not hold up the GUI.
void BRScanResultView::ReleasePage(QWidget* page)
{
    if (StillReadsTheLists(page)) {
        delete page;
        return;
    }
    // The page lives on for a while, so it must not be seen or take up room in the layout.
    page->hide();
    if (m_pDetailLayout) {
        m_pDetailLayout->removeWidget(page);
    }
    // Cut in both directions: the old page must not receive the next scan's ticks, nor change that
    // scan's boxes.
    disconnect(this, nullptr, page, nullptr);
    disconnect(page, nullptr, this, nullptr);
    // The page can be destroyed before its turn comes; the guarded pointer then reads as null.
    QPointer<QWidget> held(page);
    // A photo page's grids give their tiles to the turns in a turn before the page goes.
    if (page->findChild<ImageListGraphicsView*>()) {
        CTurnDeleter::Add([held](int) {
            for (ImageListGraphicsView* pGrid :
                 held ? held->findChildren<ImageListGraphicsView*>() : QList<ImageListGraphicsView*>()) {
                pGrid->clear();
            }
            return false;
        });
    }
    // A table's rows' cell widgets are most of it: they go a few per look, the page after.
    CTurnDeleter::Add([held](int) {
        // Returning true asks for another look while cell widgets remain. If the page is already
        // gone, the cast gives null and deleting null does nothing.
        auto* pTable = qobject_cast<CDetailTablePage*>(held.data());
        if (pTable && pTable->ReleaseCellWidgets(kCellsPerLook)) {
            return true;
        }
        delete held.data();
        return false;
    });
}

bool BRScanResultView::StillReadsTheLists(const QWidget* page)
{
    // A table building its first rows, a photo page planning its days or making its first blocks
    // reads the lists that are cleared next in turns of its own. Done, a page reads only its own
    // entries (a photo grid's tiles and loader too) until a user's action, which a hidden page
    // does not get. Any other page goes at once.
    if (const auto* pTable = qobject_cast<const CDetailTablePage*>(page)) {
        return pTable->FirstLoadPending();
    }
    if (const auto* pPhotos = qobject_cast<const PhotoView*>(page)) {
        return pPhotos->FirstLoadPending();
    }
    if (const auto* pGrid = qobject_cast<const CImageShowWid*>(page)) {
        return pGrid->PlanPending();
    }
    return true;
}

// Must follow FreeMemory: attachment pages are built on pointers to these lists.
void BRScanResultView::InitCenterData()
{
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        if (pKind->clear) {
            pKind->clear(*this);
        }
    }
}

// Brings the screen to the state before a scan. Releasing pages, forgetting pointers and clearing
// lists must stay in this order.
void BRScanResultView::InitWhileFinish()
{
    // Counted before anything is released, so a wait or the Stop time-out begun earlier can tell
    // that its scan is gone.
    ++m_nResetCount;
    FreeMemory();
    InitData();
    InitCenterData();
    m_pCurrentItem = nullptr;
    m_nTotalCount = 0;
    FreshTreeData(false);
    ui.btnEraseNow->SetCustomButtonEnable(false);
    ui.widget_6->show();
    ui.widget_6->setProgressBarTime(0);
    ui.pushButton_2->show();
}

void BRScanResultView::InitWhileLeave()
{
    ui.btnBack->SetCustomButtonEnable(false);
    // The pages are hidden while their pointers are still known; the reset on the next line
    // forgets them.
    HideAllChildView();
    InitWhileFinish();
    // Arms slotAllTaskEnd again, which otherwise returns at once after its first run.
    m_bWaitAllTaskEnd = true;
    m_bIsShow = false;
    m_bToConfirmPage = false;
    m_bScanOver = false;
    m_bIsLoading = false;
    m_bTreeClicked = false;
    ScanIsOverFlag = false;
    ui.label_SizeCount->hide();
    // The account rows are gone, so the next one is inserted directly after the fixed rows.
    m_nTreeItemCount = m_nKindItemCount;
}

// After a reset there is no placeholder, so a new one is made and shown; otherwise the existing
// one is kept.
void BRScanResultView::InitShowEventData()
{
    m_bIsShow = true;
    m_bToConfirmPage = false;
    if (!m_pScanningData) {
        StartScanningPlaceholder();
        m_pScanningData->show();
    }
}

// Going on to the confirm page keeps the result, since the user may come back to it. Leaving in
// any other way drops the scan and frees the main window's controls.
void BRScanResultView::InitHideEventData()
{
    m_bIsShow = false;
    if (!m_bToConfirmPage) {
        InitWhileLeave();
        MainView::GetMainView()->SetControlWidgetEnabled(true);
    } else if (m_pScanningData) {
        m_pScanningData->hide();
    }
}

// Drops the scan even when the confirm page was asked for, unlike InitHideEventData.
void BRScanResultView::SlotSwtichToDiscView()
{
    m_bIsShow = false;
    InitWhileLeave();
}

void BRScanResultView::SlotInitData()
{
    InitData();
}

void BRScanResultView::onTimerOut()
{
    FreshTreeData(true);
    // Ends the scan as if it had been stopped, once the tick counter has passed 5 and still no
    // record was counted.
    if (++m_nTimerTicks > 5 && m_nTotalCount == 0) {
        slotAllTaskEnd();
        emit signalClickedStopBtn();
    }
}

int BRScanResultView::GetDeleteIndexId() const
{
    return m_nDeleteIndexId;
}

// Keeps the low 16 bits only, so 65537 reads back as 1.
void BRScanResultView::SetDeleteIndexId(int nId)
{
    m_nDeleteIndexId = static_cast<short>(nId & 0xFFFF);
}

// Passes the choice to each kind that has a keep function and leaves the others as they are.
void BRScanResultView::CarveData(bool deleted)
{
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        if (pKind->keep) {
            pKind->keep(*this, deleted);
        }
    }
}

void BRScanResultView::receiveLeftCheckBoxState(bool checked, int account)
{
    qDebug() << "bool" << checked << "int" << account;
}

void BRScanResultView::SlotCheckBoxChangeWechatExpand(bool) {}

// ---------------------------------------------------------------------------------------------
// Scan intake

bool BRScanResultView::IsCurrentModel() const
{
    // The callback object is shared, so its notices also reach a screen that is not in front. This
    // test makes such a screen ignore them, and it also fails while there is no main window.
    return MainView::GetMainView() && m_eModelIndex == MainView::GetMainView()->GetCurrentModelIndex();
}

// Handles the three kinds of backup notice: success posts the loads, failure returns to the start
// page, and anything else is taken as progress with nParam as the value.
void BRScanResultView::ShowDevTaskInitEnd(int type, int nParam)
{
    if (!IsCurrentModel() ||
        (m_eModelIndex != eEraseDeletedDataModel && m_eModelIndex != eErasePrivateDataModel)) {
        return;
    }
    qDebug() << "--------type:" << type << "-----nParam:" << nParam;
    CController* pController = CController::GetInstance();
    if (type == eNotifyBackupSuccess) {
        MainView::GetMainView()->SetControlWidgetEnabled(false);
        const bool bPrivate = m_eModelIndex == eErasePrivateDataModel;
        // Each kind posts its own load, for existing records on the private screen and for deleted
        // ones otherwise.
        for (const CScanResultKind* pKind : CScanResultKind::LoadsOf(m_eModelIndex)) {
            pKind->load.post(pController, bPrivate ? eEraseExistingRecords : eEraseDeletedRecords);
        }
        m_nScanType = bPrivate ? 1 : 0;
        // From here on Stop asks about the scan instead of the analysis, and clicks in the tree
        // are accepted.
        m_bIsLoading = true;
    } else if (type == eNotifyBackupFailed) {
        // The run is closed and the page switched before the message box, which blocks until the
        // user answers.
        MainView::GetMainView()->SetRunGoing(m_eModelIndex, false);
        MainView::GetMainView()->SetControlWidgetEnabled(true);
        emit SignalSwitchPage(ePageEraseStart);
        // A cancel by the user needs no failure message.
        if (nParam == eErrUserCancelled) {
            return;
        }
        BRMessageBox box("", tr("Data Analysis Failed"), eMsgBoxOk, this);
        box.changeText(AnalysisFailureTextOf(nParam));
        box.exec();
    } else {
        emit signalUpdateBackupProcess(nParam);
    }
}

// A reported 100 shows as 99, because the loads start only after the backup.
void BRScanResultView::slotUpdateBackupProcess(int value)
{
    ui.widget_6->setProgressBarTime(std::min(value, 99));
}

// A count of zero leaves the number label as it is; only the caption beside it changes.
void BRScanResultView::ShowDetectedCount()
{
    if (m_nTotalCount > 0) {
        ui.label_SizeCount->setText(QString::number(m_nTotalCount));
        ui.label_SizeCount->show();
    }
    ui.labelInfo_4->setText(tr("records detected."));
}

// The total is a running sum of what the kinds report, whereas the rows are counted afresh from
// their lists in FreshTreeData.
void BRScanResultView::FinishLoad(int nAdded)
{
    m_nTotalCount += nAdded;
    ShowDetectedCount();
    FreshTreeData(true);
}

// Opens the first row with records as soon as something was found. CheckScanOver can stay inside
// for the closing wait while events go on, so the state may have changed when it returns.
void BRScanResultView::EndLoad()
{
    UpdateProcess();
    CheckScanOver();
    if (m_nTotalCount > 0 && !m_bTreeClicked) {
        NoBodyClickedTree();
    }
}

// The page gets its size by hand because a layout does not size a hidden widget.
void BRScanResultView::PlacePage(QWidget* page)
{
    page->setGeometry(ui.widget_2->rect());
    m_pDetailLayout->addWidget(page);
}

// The page works on the list through the pointer, so the list must outlive it. It starts out
// matching its category box, where a missing box counts as unticked and a half-ticked one as
// ticked.
PhotoView* BRScanResultView::NewAttachmentPage(QList<PHOTO_INFO>* list, const CScanResultKind& kind)
{
    auto* pPage = new PhotoView(m_nScanType, list, ui.widget_2);
    PreparePage(pPage, qOverload<int>(&PhotoView::checkCheckSignal), kind.box.syncSlot, kind.box.signal,
                qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
    CStrangeCheckbox* pBox = this->*kind.box.pBox;
    pPage->RefreshCheckBoxInit(pBox && pBox->checkState() != Qt::Unchecked);
    pPage->hide();
    return pPage;
}

void BRScanResultView::OnKindLoaded(DataType eType)
{
    if (!IsCurrentModel()) {
        return;
    }
    // The queue keeps the order of arrival and holds kinds only; the records stay in the store
    // until the take step.
    m_obLIntake.push_back(eType);
    // The intake runs in the next turns, a step at a time.
    m_intakeTurns.Run(0);
}

bool BRScanResultView::RunIntake(int nBudget)
{
    // A budget of zero only asks whether there is work. While a list is out in the background the
    // answer is no, although its kind still heads the queue.
    if (nBudget == 0) {
        return !m_obLIntake.empty() && m_nAside == 0;
    }
    while (!m_obLIntake.empty() && m_intakeTurns.InTime()) {
        const CScanResultKind& kind = *CScanResultKind::OfType(m_obLIntake.front());
        // Such a kind has its list worked on in the background before it is taken. m_bAsideBack
        // tells the second pass that this is done, so the list is not sent off twice.
        if (m_nIntakeStep == eIntakeTake && kind.load.keepAside && !m_bAsideBack) {
            // The turns go on once the list is back.
            StartAside(kind);
            return false;
        }
        TakeStep(kind);
    }
    return !m_obLIntake.empty();
}

// Moves the heavy part of an intake off the GUI thread. Only one list is out at a time, marked by
// a nonzero m_nAside.
void BRScanResultView::StartAside(const CScanResultKind& kind)
{
    if (m_nAside != 0) {
        return;
    }
    m_nAside = ++m_nAsidesStarted;
    // Called on the GUI thread, before the background work starts. The second argument is true on
    // the deleted-data screen.
    const CScanResultKind::Aside aside = kind.load.keepAside(*this, m_nScanType == 0);
    QPointer<BRScanResultView> self(this);
    const quint64 nAside = m_nAside;
    CBackgroundWork::Run([aside, self, nAside] {
        aside.work();
        // The result returns to the GUI thread by way of the application object, not this view.
        // That way the list is dropped properly even if the view was destroyed in the meantime.
        QMetaObject::invokeMethod(
            qApp,
            [aside, self, nAside] {
                // A reset since took the list's place: this one goes.
                if (!self || self->m_nAside != nAside) {
                    aside.drop();
                    return;
                }
                aside.putBack();
                self->m_nAside = 0;
                // Marks the kind at the head of the queue as ready, then starts the turns that
                // were stopped for it.
                self->m_bAsideBack = true;
                self->m_intakeTurns.Run(0);
            },
            Qt::QueuedConnection);
    });
}

// Takes a kind through three steps: its records, its attachment page and its end. Splitting them
// lets RunIntake check the time in between and continue with the right step next turn.
void BRScanResultView::TakeStep(const CScanResultKind& kind)
{
    switch (m_nIntakeStep) {
    case eIntakeTake:
        // Used up here, so the next kind with a list to set aside goes through the background
        // again.
        m_bAsideBack = false;
        // From here on the kind's store list is the screen's: the refresh below may count it.
        this->*kind.count.pLoaded = true;
        FinishLoad(kind.load.take(*this));
        m_nIntakeStep = eIntakePage;
        break;
    case eIntakePage:
        // On the private screen the attachment page is opened now, before any click on its row.
        if (m_nScanType == 1 && kind.load.attachment) {
            const CScanResultKind& attachment = *kind.load.attachment();
            attachment.page.open(*this, attachment);
        }
        m_nIntakeStep = eIntakeEnd;
        break;
    case eIntakeEnd:
        // Taken off the queue first: the end may run a wait in which the next kinds arrive.
        m_obLIntake.pop_front();
        // Reset before EndLoad as well, so that an intake running during its wait starts the next
        // kind at the first step.
        m_nIntakeStep = eIntakeTake;
        EndLoad();
        if (kind.load.pTag) {
            qDebug() << kind.load.pTag << m_nTotalCount;
        }
        break;
    }
}

// This and the other finished slots only queue their kind; the work is done in the turns of
// RunIntake.
void BRScanResultView::SlotScanMsgFinished()
{
    OnKindLoaded(eDataMessage);
}

void BRScanResultView::SlotScanPhotoFinished()
{
    OnKindLoaded(eDataPhotoVideo);
}

void BRScanResultView::SlotScanNoteFinished()
{
    OnKindLoaded(eDataNote);
}

void BRScanResultView::SlotScanCallhistoryFinished()
{
    OnKindLoaded(eDataCallHistory);
}

void BRScanResultView::SlotScanWhatappsFinished()
{
    OnKindLoaded(eDataWhatsApp);
}

void BRScanResultView::SlotScanSafariHistoryFinished()
{
    OnKindLoaded(eDataSafariHistory);
}

void BRScanResultView::SlotScanSafariCookieFinished()
{
    OnKindLoaded(eDataSafariCookie);
}

void BRScanResultView::SlotScanSafariCacheFinished()
{
    OnKindLoaded(eDataSafariCache);
}

void BRScanResultView::SlotScanViberFinished()
{
    OnKindLoaded(eDataViber);
}

void BRScanResultView::SlotScanLineFinished()
{
    OnKindLoaded(eDataLine);
}

void BRScanResultView::SlotScanKikFinished()
{
    OnKindLoaded(eDataKik);
}

void BRScanResultView::SlotScanCalendarFinished()
{
    OnKindLoaded(eDataCalendar);
}

void BRScanResultView::SlotScanBookmarkFinished()
{
    OnKindLoaded(eDataBookmark);
}

void BRScanResultView::SlotScanVoiceFinished()
{
    OnKindLoaded(eDataVoiceMemo);
}

void BRScanResultView::SlotScanWeChatFinished()
{
    OnKindLoaded(eDataWeChat);
}

// Makes the rows and pages of one further account, from 1 up. The page of account n is appended at
// index n - 1, like its box. Returns the number of attachments, which is always 0 on the
// deleted-data screen; the caller adds the chats itself.
int BRScanResultView::AddWeChatAccountPages(int account)
{
    QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    SetWeChatBox(account);
    BRWechatView* pPage = ScanResultDetailPages::NewWechatPage(m_nScanType, accounts, account, ui.widget_2);
    connect(pPage, &BRWechatView::checkCheckSignal, this, &BRScanResultView::synchronizeWechatListCheckSlot);
    // The signal carries the account number along with the tick, as the pages of all further
    // accounts are connected to the same one.
    connect(this, &BRScanResultView::checkBoxChangeWechatListSignal, pPage,
            qOverload<bool, int>(&BRWechatView::receiveLeftCheckBoxState));
    PlacePage(pPage);
    ScanResultDetailPages::LoadStartData(pPage);
    pPage->hide();
    m_obLWechatView.append(pPage);
    if (m_nScanType != 1) {
        return 0;
    }
    // Has to come before the photo page below, which reads its first tick from the box made here.
    SetWeChatAttachmentBox(account);
    int nAttachments = 0;
    // An account without an attachment group gets a row but no page.
    if (account < m_obLWechatAttachPhoto.size()) {
        nAttachments = m_obLWechatAttachPhoto[account].obLPhotos.size();
        auto* pPhotos =
            new PhotoView(m_nScanType, &m_obLWechatAttachPhoto[account].obLPhotos, account, ui.widget_2);
        connect(pPhotos, qOverload<int, int>(&PhotoView::checkCheckSignal), this,
                &BRScanResultView::synchronizeWechatAttachmentListCheckSlot);
        connect(this, &BRScanResultView::checkBoxChangeWechatListAttachmentSignal, pPhotos,
                qOverload<bool, int>(&PhotoView::receiveLeftCheckBoxState));
        CStrangeCheckbox* pBox = m_obLWechatAttachmentCheckBox.value(account - 1);
        pPhotos->RefreshCheckBoxInit(pBox && pBox->checkState() != Qt::Unchecked);
        PlacePage(pPhotos);
        pPhotos->hide();
        m_obLWechatAttachmentView.append(pPhotos);
    }
    return nAttachments;
}

// Counts the chats and attachments of all accounts and creates the pages of the further ones. On
// the private screen, accounts with 10 and 4 chats and 3 and 2 attachments give 10 + 3 + 4 + 2 =
// 19.
int BRScanResultView::AddWeChatAccounts()
{
    const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
    int nAdded = 0;
    // The attachment groups must be converted by now, since group 0 is read directly.
    if (accounts.size() > 1) {
        m_obLWechatView.clear();
        m_obLWechatAttachmentCheckBox.clear();
        nAdded += accounts[0].vWeChatSessions.size() + m_obLWechatAttachPhoto[0].obLPhotos.size();
        for (int i = 1; i < accounts.size(); ++i) {
            nAdded += accounts[i].vWeChatSessions.size() + AddWeChatAccountPages(i);
        }
    } else if (accounts.size() == 1) {
        nAdded += accounts[0].vWeChatSessions.size();
        if (m_nScanType == 1) {
            nAdded += m_obLWechatAttachPhoto[0].obLPhotos.size();
        }
    }
    return nAdded;
}

// Adds a fixed step per finished kind. At 6 a step, the sixteenth gives 96 and the seventeenth
// would give 102, which is shown as 99.
void BRScanResultView::UpdateProcess()
{
    m_nProgress += m_nScanType == 0 ? 6 : 5;
    if (m_nProgress > 100) {
        m_nProgress = 99;
    }
    ui.widget_6->setProgressBarTime(m_nProgress);
}

void BRScanResultView::CheckScanOver()
{
    if (m_eModelIndex == eEraseDeletedDataModel) {
        CheckDeleteScanOver();
    } else if (m_eModelIndex == eErasePrivateDataModel) {
        CheckPrivateScanOver();
    }
}

// A flag is set when the kind is taken in, not when its notice arrives, so kinds still queued keep
// the scan open.
bool BRScanResultView::AllLoaded(ModelIndex index) const
{
    const QList<const CScanResultKind*> kinds = CScanResultKind::LoadsOf(index);
    return std::all_of(kinds.begin(), kinds.end(),
                       [this](const CScanResultKind* pKind) { return this->*pKind->count.pLoaded; });
}

void BRScanResultView::CheckDeleteScanOver()
{
    if (AllLoaded(eEraseDeletedDataModel)) {
        // Set before the signal, because slotAllTaskEnd runs inside it and reads the flag to free
        // the main window's controls.
        m_bScanOver = true;
        emit SignalScanOver();
    }
}

void BRScanResultView::CheckPrivateScanOver()
{
    if (AllLoaded(eErasePrivateDataModel)) {
        qDebug() << "All Has Over";
        m_bScanOver = true;
        emit SignalScanOver();
    }
}

// Waits without freezing the GUI. False means the scan was reset or the view is gone, and the
// caller must then return without touching its members.
bool BRScanResultView::WaitKeepingEvents(int nMilliseconds)
{
    // Remembered before the loop, because events handled inside it can reset the screen or delete
    // it.
    const quint64 nResets = m_nResetCount;
    QPointer<BRScanResultView> self(this);
    QEventLoop loop;
    QTimer::singleShot(ScreenTimeScale::Ms(nMilliseconds), &loop, &QEventLoop::quit);
    loop.exec();
    return self && m_nResetCount == nResets;
}

// Closes the scan once, whether all kinds are loaded, the user stopped it or the timer found
// nothing. m_bWaitAllTaskEnd keeps the later callers out until the next reset.
void BRScanResultView::slotAllTaskEnd()
{
    if (!m_bWaitAllTaskEnd) {
        return;
    }
    m_bWaitAllTaskEnd = false;
    if (!IsCurrentModel()) {
        MainView::GetMainView()->SetRunGoing(m_eModelIndex, false);
    } else {
        qDebug() << "load data End!";
        // A copy that InitCheckboxState uses later for the message row.
        s_obLScanSmsSession = Store()->m_obLSmsSession;
        // Lets FreshTreeText enable the boxes and the click slots accept ticks.
        ScanIsOverFlag = true;
        // A reset meanwhile (the device left, the page was left) means this scan has no end.
        if (!WaitKeepingEvents(kScanEndWaitMs)) {
            return;
        }
        // What was loaded is the scan's result now.
        MainView::GetMainView()->SetRunGoing(m_eModelIndex, false);
        // The rows were last refreshed while the scan was open; only this pass can enable their
        // boxes.
        FreshTreeData(true);
        ui.btnBack->SetCustomButtonEnable(true);
        ui.btnEraseNow->SetCustomButtonEnable(m_nTotalCount >= 1);
        ShowDetectedCount();
        ui.pushButton_2->hide();
        ui.widget_6->hide();
        ui.widget_6->setProgressBarTime(0);
        ui.widget_6->stopTimer();
        if (m_pScanningData) {
            m_pScanningData->Stop();
        }
        // Nothing was found, so the placeholder takes the place of the pages with the "no data"
        // picture.
        if (m_nTotalCount == 0) {
            HideAllChildView();
            if (m_pScanningData) {
                m_pScanningData->SetImage(m_strSkinPath + "erase_scanning_no_data.png", 1);
                m_pScanningData->show();
            }
        }
        // A still picture replaces the movie on the label.
        ui.labelImageMini_2->setPixmap(QPixmap(m_strSkinPath + "device_mini.png"));
        ScanInit();
    }
    if (m_bScanOver) {
        MainView::GetMainView()->SetControlWidgetEnabled(true);
    }
}

// Runs after the total has been displayed, as it sets the total back to zero. Then it opens the
// current row again; with no row chosen nothing happens.
void BRScanResultView::ScanInit()
{
    m_nTotalCount = 0;
    TreeItemClicked(m_pCurrentItem, 0);
}

// Only Yes stops the run; closing the box in another way counts as No.
bool BRScanResultView::ConfirmStop(const QString& strText)
{
    BRMessageBox box(strText, "", eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    return box.GetClickedBtn() == eMsgBoxYes;
}

// What Stop means depends on the phase. During the loads it ends the scan early and keeps what has
// been taken in; during the analysis there is nothing to keep, so it cancels the backup and leaves
// the screen.
void BRScanResultView::OnClickedStopBtn()
{
    if (m_bIsLoading) {
        if (ConfirmStop(tr("If you stop scanning, some data won't be detected. Are you sure to stop?"))) {
            MainView::GetMainView()->SetRunGoing(m_eModelIndex, false);
            CController::GetInstance()->PostCancalAllTask();
            // Waits inside until the result is displayed, so the signal below goes out afterwards.
            slotAllTaskEnd();
            emit signalClickedStopBtn();
        }
        return;
    }
    if (!ConfirmStop(tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"))) {
        return;
    }
    MainView::GetMainView()->SetRunGoing(m_eModelIndex, false);
    ui.labelInfo_4->setText(tr("Cancelling, please wait a moment ..."));
    ui.pushButton_2->hide();
    // The cancelled backup normally reports back through ShowDevTaskInitEnd, which returns to the
    // start page. The timer below covers the case where no reset has happened by then.
    CController::GetInstance()->CancelTask(eTaskBackup);
    // The time-out belongs to this scan only: after a reset a new scan may be running.
    const quint64 nResets = m_nResetCount;
    QTimer::singleShot(ScreenTimeScale::Ms(kStoppedAnalysisMs), this, [this, nResets]() {
        if (m_nResetCount == nResets) {
            SlotChickStopTask();
        }
    });
}

// Gives up on the backup task without waiting for its end, cancels the remaining tasks and goes
// back to the start page.
void BRScanResultView::SlotChickStopTask()
{
    CController::GetInstance()->AbandonTask(eTaskBackup);
    CController::GetInstance()->PostCancalAllTask();
    SlotReturnHome();
}

// The conversions come first, because AddWeChatAccountPages reads the attachment groups. The loop
// begins at 1 as account 0 is covered by the fixed rows.
void BRScanResultView::InitScanResultData()
{
    CGlobalData* pStore = Store();
    for (const CScanResultKind* pKind : CScanResultKind::All()) {
        if (pKind->convert) {
            pKind->convert(*this);
        }
    }
    for (int i = 1; i < pStore->m_obLWeChatAccount.size(); ++i) {
        m_nTotalCount += pStore->m_obLWeChatAccount[i].vWeChatSessions.size();
        AddWeChatAccountPages(i);
    }
}

// ---------------------------------------------------------------------------------------------
// Category tree texts and counts

void BRScanResultView::FreshTreeData(bool bShowCount)
{
    for (QTreeWidgetItemIterator it(ui.treeWidget_Scan_Type); *it; ++it) {
        FreshTreeText(*it, bShowCount);
    }
    // Leaves no current item in the tree after a refresh; the opened row is remembered in
    // m_pCurrentItem instead.
    ui.treeWidget_Scan_Type->setCurrentItem(nullptr, 0);
}

void BRScanResultView::FreshTreeText(QTreeWidgetItem* item, bool bShowCount)
{
    // The kind comes from the row's stored data, so a change of language or caption does not
    // affect the refresh.
    const QVariant kind = item ? item->data(kKeyColumn, kRowKindRole) : QVariant();
    const CScanResultKind* pKind = kind.isValid() ? CScanResultKind::OfType(DataType(kind.toInt())) : nullptr;
    // A row this screen did not make is left as it is.
    if (!pKind) {
        return;
    }
    const int nAccount = item->data(kKeyColumn, kRowAccountRole).toInt();
    // Without counts the row is treated as empty, which also unticks and disables it.
    const int nCount = bShowCount ? RowCount(*pKind, nAccount) : 0;
    if (CStrangeCheckbox* pBox = RowBox(*pKind, nAccount)) {
        const QString strImage =
            CommonTools::GetGSkinImagePath() + pKind->row.pStem + (nCount > 0 ? ".png" : "_no_data.png");
        // The tick is set anew from the count on each refresh, so a refresh after the user has
        // changed a tick would undo that change.
        pBox->setCheckState(nCount > 0 ? Qt::Checked : Qt::Unchecked);
        // A box with records still stays disabled until the scan is over, as ticks are not
        // accepted before.
        pBox->setEnabled(nCount > 0 && ScanIsOverFlag);
        pBox->SetBackgroundImage(strImage);
    }
    // Each change of a row makes the tree measure the row again; most refreshes change a row
    // or two of all of them.
    if (item->isDisabled() != (nCount <= 0)) {
        item->setDisabled(nCount <= 0);
    }
    // Gives, for example, "Notes (12)". SetTreeWidgetElseactItemSelectState reads the number back
    // out of the brackets, so the form has to stay.
    const QString strShown = QString("%1 (%2)").arg(RowName(*pKind, nAccount)).arg(nCount);
    if (item->text(2) != strShown) {
        item->setText(2, strShown);
    }
    if (item->toolTip(2) != strShown) {
        item->setToolTip(2, strShown);
    }
}

// Account 0 is the first account and also the value for kinds without accounts.
int BRScanResultView::RowCount(const CScanResultKind& kind, int nAccount) const
{
    // A kind still loading is being written by the engine's thread, and counts nothing yet.
    if (kind.count.pLoaded && !(this->*kind.count.pLoaded)) {
        return 0;
    }
    if (kind.count.count) {
        return kind.count.count(*this);
    }
    // The WeChat rows count one account each.
    if (kind.eType == eDataWeChat) {
        const QList<WeChatAccount>& accounts = Store()->m_obLWeChatAccount;
        return nAccount < accounts.size() ? accounts[nAccount].vWeChatSessions.size() : 0;
    }
    // What remains here is WeChat attachments, the other kind without a count function. An account
    // without a group counts as zero.
    return nAccount < m_obLWechatAttachPhoto.size() ? m_obLWechatAttachPhoto[nAccount].obLPhotos.size() : 0;
}

// The first account's box is a named member; account n from 1 up sits at n - 1 in its list. An
// unknown account gives null.
CStrangeCheckbox* BRScanResultView::RowBox(const CScanResultKind& kind, int nAccount) const
{
    if (nAccount == 0) {
        return this->*kind.box.pBox;
    }
    const QList<CStrangeCheckbox*>& boxes =
        kind.eType == eDataWeChat ? m_obLWechatAccountCheckBox : m_obLWechatAttachmentCheckBox;
    return boxes.value(nAccount - 1, nullptr);
}

// A count function marks a kind that has a single row, which keeps its plain name. Account 1 reads
// "WeChat-2", and the first row changes from the plain name to "WeChat-1" once such a row exists.
QString BRScanResultView::RowName(const CScanResultKind& kind, int nAccount) const
{
    if (kind.count.count) {
        return tr(kind.row.pName);
    }
    const bool bChats = kind.eType == eDataWeChat;
    if (nAccount > 0) {
        return bChats ? tr("WeChat-%1").arg(nAccount + 1) : tr("WeChat\nAttachment-%1").arg(nAccount + 1);
    }
    // The first account's rows are numbered too once further accounts have rows of their own.
    if (m_obLWechatAccountCheckBox.isEmpty()) {
        return tr(kind.row.pName);
    }
    return bChats ? tr("WeChat-1") : tr("WeChat\nAttachment-1");
}

// Takes the count from the text shown: "Notes (12)" gives 12. The first pair of brackets is used,
// so a row name must not contain brackets itself. The given row is selected only with a count
// above zero, and all others get the given state.
void BRScanResultView::SetTreeWidgetElseactItemSelectState(QTreeWidget* tree, QTreeWidgetItem* item,
                                                           const bool& state)
{
    const QString strText = item ? item->text(2) : QString();
    const int nOpen = strText.indexOf('(');
    const int nClose = strText.indexOf(')');
    const int nCount = nOpen >= 0 && nClose > nOpen ? strText.mid(nOpen + 1, nClose - nOpen - 1).toInt() : 0;
    if (!tree) {
        return;
    }
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* pRow = tree->topLevelItem(i);
        if (pRow == item) {
            if (nCount > 0) {
                pRow->setSelected(true);
            }
        } else if (pRow->isSelected() != state) {
            pRow->setSelected(state);
        }
    }
}

// Rows without records are disabled, so this is the first row that has something to show, or null
// if there is none.
QTreeWidgetItem* BRScanResultView::GetTreeFirstEnableItem(QTreeWidget* tree)
{
    if (!tree) {
        return nullptr;
    }
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->isDisabled()) {
            return tree->topLevelItem(i);
        }
    }
    return nullptr;
}

// Leaves the choice alone if a row has been opened already. Otherwise it opens the first row with
// records and notes that in m_bTreeClicked, so EndLoad does not ask again.
void BRScanResultView::NoBodyClickedTree()
{
    if (m_pCurrentItem) {
        return;
    }
    if (QTreeWidgetItem* pRow = GetTreeFirstEnableItem(ui.treeWidget_Scan_Type)) {
        TreeItemClicked(pRow, 0);
        pRow->setSelected(true);
    }
    m_bTreeClicked = true;
}

// ---------------------------------------------------------------------------------------------
// Detail page switching

void BRScanResultView::TreeItemClicked(QTreeWidgetItem* item, int)
{
    // Before the loads are posted there is nothing to open, so clicks are ignored.
    if (!item || !m_bIsLoading) {
        return;
    }
    SetTreeWidgetElseactItemSelectState(ui.treeWidget_Scan_Type, item, false);
    // The opened row stays in sight, also when the page opens it itself after a list that was
    // left scrolled down.
    ui.treeWidget_Scan_Type->scrollToItem(item);
    m_pCurrentItem = item;
    const QString strKey = item->text(3);
    const QString strAttachmentAccount = "WeChat Attachment-";
    const QString strAccount = "WeChat-";
    bool bOk = false;
    if (strKey.startsWith(strAttachmentAccount)) {
        // "WeChat Attachment-3" gives account 2. The account number itself is stored, and
        // AddWidgetByType subtracts one to find the page.
        const int nAccount = strKey.mid(strAttachmentAccount.size()).toInt(&bOk) - 1;
        // The groups are those paired with the accounts; other numbers name no page.
        if (!bOk || nAccount < 1 || nAccount >= m_obLWechatAttachPhoto.size() ||
            m_obLWechatAttachPhoto[nAccount].obLPhotos.isEmpty()) {
            return;
        }
        m_nWechatAccountIndex = static_cast<short>(nAccount);
        AddWidgetByType(eDataWeChatAttachmentAccount);
    } else if (strKey.startsWith(strAccount)) {
        // "WeChat-3" gives page 1, which belongs to account 2. Here m_nWechatAccountIndex holds
        // the page index, not the account number as in the branch above.
        const int nPage = strKey.mid(strAccount.size()).toInt(&bOk) - 2;
        if (bOk && nPage >= 0 && nPage < m_obLWechatView.size()) {
            m_nWechatAccountIndex = static_cast<short>(nPage);
            AddWidgetByType(eDataWeChatAccount);
        }
    } else {
        // A key opens the first kind it starts with that has records; WeChat only as a whole.
        for (const CScanResultKind* pKind : CScanResultKind::All()) {
            const QString strKindKey = pKind->row.pKey;
            // Compared by prefix, the WeChat key would also match longer keys that begin with it.
            const bool bWhole = pKind->eType == eDataWeChat;
            if (bWhole ? strKey != strKindKey : !strKey.startsWith(strKindKey)) {
                continue;
            }
            // A kind can have its own rule for whether it opens; without one it opens when it has
            // a count function that gives more than zero.
            const bool bOpens = pKind->page.opens ? pKind->page.opens(*this)
                                                  : pKind->count.count && pKind->count.count(*this) > 0;
            if (bOpens) {
                AddWidgetByType(pKind->eType);
                break;
            }
        }
    }
    qDebug() << "TreeItemClicked(" << strKey << ")";
}

void BRScanResultView::HideAllChildView()
{
    for (QWidget* pPage : DetailPages()) {
        pPage->hide();
    }
    if (m_pScanningData) {
        m_pScanningData->hide();
    }
}

void BRScanResultView::ShowPage(QWidget* page)
{
    if (page) {
        page->show();
    }
}

void BRScanResultView::AddWidgetByType(DataType type)
{
    // All pages share one layout, so the others are hidden before the chosen one is shown. A type
    // that is neither in the table nor an account type leaves them all hidden.
    HideAllChildView();
    const CScanResultKind* pKind = CScanResultKind::OfType(type);
    QWidget* pShown = nullptr;
    if (pKind) {
        // The kind hands back its page, and ShowPage accepts null if there is none.
        pShown = pKind->page.open(*this, *pKind);
    } else if (type == eDataWeChatAccount) {
        pShown = m_obLWechatView.value(m_nWechatAccountIndex, nullptr);
    } else if (type == eDataWeChatAttachmentAccount) {
        pShown = m_obLWechatAttachmentView.value(m_nWechatAccountIndex - 1, nullptr);
    } else {
        return;
    }
    ShowPage(pShown);
    if (pKind && pKind->page.pMarker) {
        UtilityTool::WriteToLogFile(pKind->page.pMarker);
    }
}

// ---------------------------------------------------------------------------------------------
// Category selection and Erase Now

bool BRScanResultView::TakeBoxClick(CStrangeCheckbox* pBox, bool checked, int eClickRule)
{
    // Before the end of the scan a click is refused unless the rule allows it at any time. The
    // "keep checked" rule also puts back the tick that the click has just removed.
    if (eClickRule != CScanResultKind::eClickAnyTime && !ScanIsOverFlag) {
        if (eClickRule == CScanResultKind::eClickAfterScanKeepChecked) {
            pBox->setCheckState(Qt::Checked);
        }
        return false;
    }
    if (!checked) {
        pBox->setCheckState(Qt::Unchecked);
        // Switched off as a precaution for the case that this was the last tick. The callers then
        // run CheckEraseBtnIsSetDisabled, which switches it on again if another box is still
        // ticked.
        ui.btnEraseNow->SetCustomButtonEnable(false);
    } else {
        pBox->setCheckState(Qt::Checked);
    }
    return true;
}

// Common path of all fixed category boxes. The member pointer finds both the box and its kind. The
// records are marked first, then the button is brought up to date, and the page is told last.
void BRScanResultView::ApplyBoxClick(CStrangeCheckbox* BRScanResultView::*pBox, bool checked)
{
    const CScanResultKind& kind = *CScanResultKind::OfBox(pBox);
    if (!(this->*pBox) || !TakeBoxClick(this->*pBox, checked, kind.box.eClickRule)) {
        return;
    }
    if (kind.box.mark) {
        kind.box.mark(*this, checked);
    }
    CheckEraseBtnIsSetDisabled();
    emit(this->*kind.box.signal)(checked);
}

// This and the click slots below only name their box; ApplyBoxClick takes the rules from the kind
// that owns it.
void BRScanResultView::SlotCheckBoxChangeMessage(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pMsgCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeContact(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pContactCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeCalendar(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pCalendarCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeCallHistory(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pCallHistoryCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeNotes(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pNotesCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeSafariHistory(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pSafariHistoryCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeBookmark(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pBookmarkCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangePhoto(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pPhotoCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeVoiceMemo(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pVoiceMemoCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeSafariCookie(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pSafariCookieCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeSafariCache(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pSafariCacheCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeMsgAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pMsgAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeNoteAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pNoteAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWhatsApp(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWhatsAppCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWhatsAppAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWhatsAppAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeViber(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pViberCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeLine(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pLineCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeKik(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pKikCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeKikAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pKikAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWechat(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWechatCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWechatAttachment(bool checked)
{
    ApplyBoxClick(&BRScanResultView::m_pWechatAttachmentCheckBox, checked);
}

void BRScanResultView::SlotCheckBoxChangeWechatList(bool checked)
{
    // One slot serves the boxes of all further accounts, so the sender tells which one was
    // clicked. Called without a sender, the lookup fails and nothing happens.
    const int i = m_obLWechatAccountCheckBox.indexOf(qobject_cast<CStrangeCheckbox*>(sender()));
    if (i < 0 || i + 1 >= Store()->m_obLWeChatAccount.size() ||
        !TakeBoxClick(m_obLWechatAccountCheckBox[i], checked, CScanResultKind::eClickAfterScanKeepChecked)) {
        return;
    }
    // Index i in the box list is account i + 1, because account 0 has its own box.
    CScanResultKind::MarkWechatAccount(i + 1, checked);
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListSignal(checked, i + 1);
}

void BRScanResultView::SlotCheckBoxChangeWechatAttachmentList(bool checked)
{
    // Found through the sender like the chat boxes, with the same step from index i to account i +
    // 1.
    const int i = m_obLWechatAttachmentCheckBox.indexOf(qobject_cast<CStrangeCheckbox*>(sender()));
    if (i < 0 || !TakeBoxClick(m_obLWechatAttachmentCheckBox[i], checked,
                               CScanResultKind::eClickAfterScanKeepChecked)) {
        return;
    }
    CScanResultKind::MarkWechatAttachments(*this, i + 1, checked);
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListAttachmentSignal(checked, i + 1);
}

// The way back from a page to its category box: 0 means nothing ticked, 1 some and 2 all. It
// neither marks records nor emits the box's signal, so a tick made on a page is not sent back to
// it.
void BRScanResultView::MirrorPage(CStrangeCheckbox* box, int state)
{
    if (!box) {
        return;
    }
    switch (state) {
    case 0:
        box->setCheckState(Qt::Unchecked);
        // Switched off first; the check at the end switches it on again while any other box is
        // ticked.
        ui.btnEraseNow->SetCustomButtonEnable(false);
        break;
    case 1:
        box->setCheckState(Qt::PartiallyChecked);
        break;
    case 2:
        box->setCheckState(Qt::Checked);
        break;
    default:
        break;
    }
    CheckEraseBtnIsSetDisabled();
}

// This and the following slots pair a page with its box and leave the rest to MirrorPage.
void BRScanResultView::synchronizeMsgCheckSlot(int state)
{
    MirrorPage(m_pMsgCheckBox, state);
}

void BRScanResultView::synchronizeSMSAttachmentCheckSlot(int state)
{
    MirrorPage(m_pMsgAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeContactCheckSlot(int state)
{
    MirrorPage(m_pContactCheckBox, state);
}

void BRScanResultView::synchronizeCalendarCheckSlot(int state)
{
    MirrorPage(m_pCalendarCheckBox, state);
}

void BRScanResultView::synchronizeCallHistoryCheckSlot(int state)
{
    MirrorPage(m_pCallHistoryCheckBox, state);
}

void BRScanResultView::synchronizeNotesCheckSlot(int state)
{
    MirrorPage(m_pNotesCheckBox, state);
}

void BRScanResultView::synchronizeNoteAttachmentCheckSlot(int state)
{
    MirrorPage(m_pNoteAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeSafariHistoryCheckSlot(int state)
{
    MirrorPage(m_pSafariHistoryCheckBox, state);
}

void BRScanResultView::synchronizeSafariCookieCheckSlot(int state)
{
    MirrorPage(m_pSafariCookieCheckBox, state);
}

void BRScanResultView::synchronizeSafariCacheCheckSlot(int state)
{
    MirrorPage(m_pSafariCacheCheckBox, state);
}

void BRScanResultView::synchronizeBookmarkCheckSlot(int state)
{
    MirrorPage(m_pBookmarkCheckBox, state);
}

void BRScanResultView::synchronizePhotoCheckSlot(int state)
{
    MirrorPage(m_pPhotoCheckBox, state);
}

void BRScanResultView::synchronizeVoiceMemoCheckSlot(int state)
{
    MirrorPage(m_pVoiceMemoCheckBox, state);
}

void BRScanResultView::synchronizeWhatsAppCheckSlot(int state)
{
    MirrorPage(m_pWhatsAppCheckBox, state);
}

void BRScanResultView::synchronizeWhatsAppAttachmentCheckSlot(int state)
{
    MirrorPage(m_pWhatsAppAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeViberCheckSlot(int state)
{
    MirrorPage(m_pViberCheckBox, state);
}

void BRScanResultView::synchronizeLineCheckSlot(int state)
{
    MirrorPage(m_pLineCheckBox, state);
}

void BRScanResultView::synchronizeKikCheckSlot(int state)
{
    MirrorPage(m_pKikCheckBox, state);
}

void BRScanResultView::synchronizeKikAttachmentCheckSlot(int state)
{
    MirrorPage(m_pKikAttachmentCheckBox, state);
}

void BRScanResultView::synchronizeWechatAttachmentCheckSlot(int state)
{
    MirrorPage(m_pWechatAttachmentCheckBox, state);
}

// Only the first account belongs to the fixed box; the pages of further accounts report to
// synchronizeWechatListCheckSlot.
void BRScanResultView::synchronizeWechatCheckSlot(int state, int account)
{
    if (account == 0) {
        MirrorPage(m_pWechatCheckBox, state);
    }
}

// Account n maps to box n - 1. A number without a box gives null, which MirrorPage ignores.
void BRScanResultView::synchronizeWechatListCheckSlot(int state, int account)
{
    if (account > 0) {
        MirrorPage(m_obLWechatAccountCheckBox.value(account - 1, nullptr), state);
    }
}

// Same mapping as for the chats, on the attachment boxes; account 0 is left to its fixed box.
void BRScanResultView::synchronizeWechatAttachmentListCheckSlot(int state, int account)
{
    if (account > 0) {
        MirrorPage(m_obLWechatAttachmentCheckBox.value(account - 1, nullptr), state);
    }
}

// This overload has no account number and stands for the fixed box.
void BRScanResultView::synchronizeWechatCheckSlot(int state)
{
    MirrorPage(m_pWechatCheckBox, state);
}

// A half-ticked box counts as selected, since part of its records is still chosen. Null entries
// are skipped.
bool BRScanResultView::AnySelected(const QList<CStrangeCheckbox*>& boxes) const
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [](CStrangeCheckbox* pBox) { return pBox && pBox->checkState() != Qt::Unchecked; });
}

// Only ever switches Erase Now on. Switching it off is up to TakeBoxClick and MirrorPage, which do
// so before calling this, and the two together leave it off exactly when no box is ticked.
void BRScanResultView::CheckEraseBtnIsSetDisabled()
{
    if (!m_bScanOver) {
        return;
    }
    QList<CStrangeCheckbox*> boxes;
    // Only the rows of this screen's mode count, as boxes are built for those alone.
    for (const CScanResultKind* pKind : CScanResultKind::RowsOf(m_nScanType)) {
        boxes.append(this->*pKind->box.pBox);
    }
    if (m_nScanType == 0) {
        boxes += m_obLWechatAccountCheckBox;
    } else if (m_nScanType == 1) {
        boxes += m_obLWechatAccountCheckBox + m_obLWechatAttachmentCheckBox;
    }
    if (AnySelected(boxes)) {
        ui.btnEraseNow->SetCustomButtonEnable(true);
    }
}

void BRScanResultView::OnClickedEraseNowBtn()
{
    // Set before the page switch, because InitHideEventData reads it to decide whether the result
    // is kept.
    m_bToConfirmPage = true;
    if (m_eModelIndex == eEraseDeletedDataModel || m_eModelIndex == eErasePrivateDataModel) {
        emit SignalSwitchPage(ePageEraseConfirm);
    }
}

// The scan is dropped only if the question is answered in favour of leaving.
void BRScanResultView::OnClickedBackBtn()
{
    if (OneKeyBackQuestion::Ask(this)) {
        SlotReturnHome();
    }
}

// Shared way out for Back and for an analysis that did not stop in time. The run is marked as
// ended and the data dropped before the start page is shown, and the main window's controls are
// freed last.
void BRScanResultView::SlotReturnHome()
{
    MainView::GetMainView()->SetRunGoing(m_eModelIndex, false);
    InitWhileLeave();
    emit SignalSwitchPage(ePageEraseStart);
    MainView::GetMainView()->SetControlWidgetEnabled(true);
}
