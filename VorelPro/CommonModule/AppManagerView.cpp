/*
 * Keeps one table row per app, with the tick in a cell widget and a copy of the record in
 * m_obLAppList at the same index. SetAppList starts a fresh list, and row ticks and the header box
 * then write each change to the list copy and to the shared store, whose list is guarded by a
 * mutex. SLOT_UninstallCheckedApp queues the ticked rows in m_obLUninstallList and posts the
 * removal. UpdateView takes one app off the front of that queue per report, so reports must come
 * in row order. SLOT_UninstallFinshed or EndRunWithoutTask ends the run and frees the page's
 * controls.
 */
#include "AppManagerView.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QPixmap>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"
#include "GlobalData.h"

#include "Controller.h"

#include "AppManagerSubWidget.h"
#include "BRLineDelegate.h"
#include "BRMessageBox.h"
#include "BRTableSubWidget.h"
#include "MainView.h"
#include "OneKeyBackQuestion.h"

namespace
{

// eColumnCount stays last: it sizes the table, the width array and the set-up loop. A new column
// also needs a width below, or it gets a width of zero.
enum Column
{
    eColumnCheck,
    eColumnApp,
    eColumnVersion,
    eColumnSize,
    eColumnState,
    eColumnCount
};

// In pixels, 881 in all. The columns are fixed and the horizontal scroll bar is off, so the table
// has to be wide enough for the sum.
constexpr int kColumnWidths[eColumnCount] = {96, 230, 200, 270, 85};
constexpr int kRowHeight = 50;
// setItemState takes any other value as "still being removed"; the callers here pass 0 for that.
constexpr int kStateFinished = 1;
const char kGreyCaption[] = "QPushButton{color:#999999;}";
const char kWhiteCaption[] = "QPushButton{color:#ffffff;}";

CSkin* Skin()
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
}

// The item has no owner until it is handed to setItem, which passes it to the table.
QTableWidgetItem* CentredItem(const QString& strText)
{
    auto* pItem = new QTableWidgetItem(strText);
    pItem->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pItem->setFont(Skin()->GetFontStyle(8));
    return pItem;
}

} // namespace

// InitTable comes before the connections because it creates m_pCheckAllBox. The header box is
// connected through clicked, which setCheckState does not emit, so the handlers can set the box
// without calling themselves again.
AppManagerView::AppManagerView(QWidget* parent) : CCustomWidget(parent)
{
    ui.setupUi(this);
    InitTable();
    InitImage();
    connect(m_pCheckAllBox, &QCheckBox::clicked, this, &AppManagerView::SetAppChecked);
    connect(ui.pushButton_uninstall, &QPushButton::clicked, this, &AppManagerView::SLOT_UninstallCheckedApp);
    connect(ui.pushButton_back, &QPushButton::clicked, this, &AppManagerView::slotShowBackView);
    m_nUninstallSize = 0;
    ui.pushButton_uninstall->setStyleSheet(kGreyCaption);
    // One movie serves every "removing" label. It runs for the whole life of the view, so a label
    // shows a moving picture as soon as it is attached.
    m_movieUnloading.setFileName(CommonTools::GetGSkinImagePath() + "unloading_white.gif");
    m_movieUnloading.start();
}

AppManagerView::~AppManagerView() = default;

void AppManagerView::InitTable()
{
    QTableWidget* pTable = ui.tableWidget;
    pTable->setColumnCount(eColumnCount);
    pTable->setRowCount(0);
    // The columns must exist before a resize mode can be set for a section, hence setColumnCount
    // first.
    for (int i = 0; i < eColumnCount; ++i) {
        pTable->setColumnWidth(i, kColumnWidths[i]);
        pTable->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
    }
    // The app column gets no text here because a separate label is laid over the header for it.
    // The call also creates the header items that receive their font at the end of this method.
    pTable->setHorizontalHeaderLabels({tr("      "), QString(), tr("Version"), tr("Size"), QString()});
    QHeaderView* pHeader = pTable->horizontalHeader();
    pHeader->setFixedHeight(40);
    pHeader->setStyleSheet("QHeaderView::section {background-color: #FFFFFF;color: #616c72;border: 0px solid "
                           "#e8e8e8;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}");
    // The header takes no clicks. The tick box and the caption laid over it are children of the
    // table, not of the header, so they stay enabled.
    pHeader->setEnabled(false);
    pTable->verticalHeader()->setVisible(false);

    // Placed by hand: x 65 lies inside the first column (0 to 96), and y 15 with a height of 12
    // inside the 40 pixel header. Changing the column widths or the header height means moving it.
    m_pCheckAllBox = new QCheckBox(pTable);
    m_pCheckAllBox->setObjectName("checkBoxAll");
    m_pCheckAllBox->setGeometry(65, 15, 12, 12);
    m_pCheckAllBox->setAttribute(Qt::WA_TranslucentBackground);
    m_pCheckAllBox->setStyleSheet(AppManagerSubWidget::CheckBoxStyle());
    m_pCheckAllBox->setChecked(true);

    auto* pAppCaption = new QLabel(tr("App"), pTable);
    pAppCaption->setFont(Skin()->GetFontStyle(9));
    pAppCaption->setStyleSheet("color: #616c72");
    pAppCaption->setAttribute(Qt::WA_TranslucentBackground);
    pAppCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // x 143 falls into the app column, which runs from 96 to 326.
    pAppCaption->setGeometry(143, 8, 100, 20);

    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setFont(Skin()->GetFontStyle(8));
    // The table does not take ownership of a delegate, so the table is given as its parent to have
    // it deleted.
    pTable->setItemDelegate(new BRLineDelegate(pTable));
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setShowGrid(false);
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setAlternatingRowColors(true);
    pTable->setStyleSheet("background-color: #f5f5f5;alternate-background-color:#FFFFFF;selection-background-"
                          "color:#e5f2ff;selection-color:#000000;");
    // Stops at the size column; the state column has no caption to style.
    for (int i = eColumnCheck; i <= eColumnSize; ++i) {
        if (QTableWidgetItem* pItem = pTable->horizontalHeaderItem(i)) {
            pItem->setFont(Skin()->GetFontStyle(8));
        }
    }
}

void AppManagerView::InitImage()
{
    // The Back caption is blue for the first of its five colours and white for the other four,
    // while Remove is white throughout.
    const QColor blue(41, 144, 255);
    const QColor white(255, 255, 255);
    ui.pushButton_back->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                                  "back_button_pressing.png", QString(),
                                                  "back_button_disable.png");
    ui.pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_back->SetCustomButtonTextColor(blue, white, white, white, white);
    ui.pushButton_back->SetBtnTextFont(Skin()->GetFontStyle(12));
    ui.pushButton_back->setText(tr("     Back"));
    ui.pushButton_uninstall->SetCustomButtonBkFileName("common1_button_normal.png", "common_button_hover.png",
                                                       "common_button_pressing.png", QString(),
                                                       "common_button_disable.png");
    ui.pushButton_uninstall->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    ui.pushButton_uninstall->SetCustomButtonTextColor(white, white, white, white, white);
    ui.pushButton_uninstall->SetBtnTextFont(Skin()->GetFontStyle(12));
    ui.pushButton_uninstall->setText(tr("Remove"));
}

// Changes the caption colour and the button's own enabled state together, so that a grey caption
// goes with a button that is off.
void AppManagerView::SetRemoveEnabled(bool bEnabled)
{
    ui.pushButton_uninstall->setStyleSheet(bEnabled ? kWhiteCaption : kGreyCaption);
    ui.pushButton_uninstall->SetCustomButtonEnable(bEnabled);
}

// An app called "Notes" gives "appIconTemp/Notes.png" under the temporary folder. Empty names, "."
// and "..", names with a slash, and names without such a file all end at the default picture.
QString AppManagerView::IconPathOf(const AppResultInfo& app)
{
    const QString strIcon = Skin()->GetTempFilePath() + "appIconTemp/" + app.strAppName + ".png";
    // A name that is not one plain file name never names an icon of ours.
    const bool bPlainName = !app.strAppName.isEmpty() && !app.strAppName.contains('/') &&
                            app.strAppName != "." && app.strAppName != "..";
    if (bPlainName && QFileInfo(strIcon).isFile()) {
        return strIcon;
    }
    return CommonTools::GetGSkinImagePath() + "app_default.png";
}

// The order matters: the copy is taken first, its ticks and the store's are cleared next, and the
// rows are built from the cleared copy last. Row i and m_obLAppList[i] are the same app from here
// on.
void AppManagerView::SetAppList(const QList<AppResultInfo>& apps)
{
    SetRemoveEnabled(false);
    // A rebuilt list starts afresh: a run that never completed (the device left) is over.
    m_bRemoving = false;
    m_obLUninstallList.clear();
    ui.pushButton_back->SetCustomButtonEnable(true);
    m_obLAppList = apps;
    // The rows start unticked; so do the store's records, which the removal reads.
    for (AppResultInfo& app : m_obLAppList) {
        app.bIsChecked = false;
        WriteStoreTick(app, false);
    }
    AppSortList(m_obLAppList);
}

// Rows come out in the order of the list given; nothing is reordered, and the index match with
// m_obLAppList depends on that. Dropping to zero rows also deletes the old cell widgets.
void AppManagerView::AppSortList(const QList<AppResultInfo>& apps)
{
    ui.tableWidget->setRowCount(0);
    for (const AppResultInfo& app : apps) {
        AddToAppList(&app, IconPathOf(app));
    }
}

// Appends one row; the table owns the items and cell widgets put into it. The app pointer is
// needed only during the call, as the tick cell keeps its own copy.
void AppManagerView::AddToAppList(const AppResultInfo* app, const QString& strIconPath)
{
    QTableWidget* pTable = ui.tableWidget;
    const int nRow = pTable->rowCount();
    pTable->insertRow(nRow);
    auto* pAppCell = new BRTableSubWidget(pTable);
    pAppCell->SetAppIcon(strIconPath);
    pAppCell->SetAppName(app->strAppName);
    pTable->setCellWidget(nRow, eColumnApp, pAppCell);
    pTable->setItem(nRow, eColumnVersion, CentredItem(app->strVersion));
    pTable->setItem(nRow, eColumnSize, CentredItem(CommonTools::GetSizeText(app->nTotalSize, 2)));
    auto* pCheckCell = new AppManagerSubWidget(pTable);
    pCheckCell->SetInfo(*app);
    // The cell signals a user's tick only; setCheckedState is silent, so ticking all rows from the
    // header does not recount the table once per row.
    connect(pCheckCell, &AppManagerSubWidget::onCheckedState, this,
            &AppManagerView::SetUnintallPushButtonState);
    pTable->setCellWidget(nRow, eColumnCheck, pCheckCell);
    pTable->setRowHeight(nRow, kRowHeight);
    if (nRow == 0) {
        pTable->selectRow(0);
    }
}

// Null for a row out of range or one without a tick cell, so callers test the result.
AppManagerSubWidget* AppManagerView::CheckCell(int nRow) const
{
    return qobject_cast<AppManagerSubWidget*>(ui.tableWidget->cellWidget(nRow, eColumnCheck));
}

// Resets the header box alone; the ticks of the rows and of the store stay as they are.
void AppManagerView::initCheckBox()
{
    m_pCheckAllBox->setCheckState(Qt::Unchecked);
}

// The mutex is taken per app, so in a pass over all rows the store's list may change between two
// of them. An app no longer in the store is skipped, and of equal records the first one gets the
// tick.
void AppManagerView::WriteStoreTick(const AppResultInfo& app, bool bChecked)
{
    // By the app's identity: while a removal runs, the store's list no longer lines up with the
    // rows (the posted apps have left it).
    CGlobalData* pStore = CGlobalData::GetInstance();
    QMutexLocker locker(&pStore->m_mtxOneKey);
    QList<AppResultInfo>& apps = pStore->m_obLScanResult.obLApps;
    const int nIndex = apps.indexOf(app);
    if (nIndex >= 0) {
        apps[nIndex].bIsChecked = bChecked;
    }
}

void AppManagerView::SetAppChecked(bool bChecked)
{
    const int nRows = ui.tableWidget->rowCount();
    // The click has already ticked the box, so with no rows it is set back.
    if (nRows == 0) {
        m_pCheckAllBox->setCheckState(Qt::Unchecked);
        SetRemoveEnabled(false);
        return;
    }
    // Once the box has been set to PartiallyChecked it is tri-state, and a click can land on the
    // half state with bChecked true. Setting the state here turns that into a full tick.
    m_pCheckAllBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    // A run under way keeps Remove off until it has ended.
    SetRemoveEnabled(bChecked && !IsRemoving());
    for (int i = 0; i < nRows; ++i) {
        AppManagerSubWidget* pCell = CheckCell(i);
        if (!pCell) {
            continue;
        }
        pCell->setCheckedState(bChecked);
        if (i < m_obLAppList.size()) {
            m_obLAppList[i].bIsChecked = bChecked;
        }
        WriteStoreTick(*pCell->GetInfo(), bChecked);
    }
}

// The argument is ignored: all rows are read again, so the result does not depend on which one
// changed. With three rows, one tick gives a half-ticked header box and Remove on, three ticks a
// full box, and none an empty box with Remove off.
void AppManagerView::SetUnintallPushButtonState(bool)
{
    int nTicked = 0;
    const int nRows = ui.tableWidget->rowCount();
    for (int i = 0; i < nRows; ++i) {
        AppManagerSubWidget* pCell = CheckCell(i);
        if (!pCell) {
            continue;
        }
        const bool bTicked = pCell->getCheckedState();
        if (i < m_obLAppList.size()) {
            m_obLAppList[i].bIsChecked = bTicked;
        }
        WriteStoreTick(*pCell->GetInfo(), bTicked);
        nTicked += bTicked ? 1 : 0;
    }
    SetRemoveEnabled(nTicked > 0 && !IsRemoving());
    if (nTicked == nRows) {
        m_pCheckAllBox->setCheckState(Qt::Checked);
    } else {
        m_pCheckAllBox->setCheckState(nTicked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    }
}

// Copies the ticked records in row order and remembers the first row for the animation. What gets
// removed is decided by the store's ticks; this queue only follows the progress.
void AppManagerView::SLOT_UninstallCheckedApp()
{
    if (IsRemoving()) {
        return;
    }
    m_obLUninstallList.clear();
    int nFirstRow = -1;
    const int nRows = ui.tableWidget->rowCount();
    for (int i = 0; i < nRows; ++i) {
        AppManagerSubWidget* pCell = CheckCell(i);
        if (pCell && pCell->getCheckedState()) {
            m_obLUninstallList.append(*pCell->GetInfo());
            nFirstRow = nFirstRow < 0 ? i : nFirstRow;
        }
    }
    if (m_obLUninstallList.isEmpty()) {
        return;
    }
    BRMessageBox box(tr("Remove the selected apps?"), QString(), eMsgBoxYes | eMsgBoxNo, this);
    box.setButtonText(tr("Remove"), tr("Cancel"), tr("OK"), tr("Cancel"));
    box.exec();
    // The queue stays filled after Cancel, but m_bRemoving is still false, so UpdateView ignores
    // it and the next click clears it.
    if (box.GetClickedBtn() != eMsgBoxYes) {
        AjustUiAfterTaskCanceled();
        return;
    }
    // The flag, the first row's animation and the locked controls are in place before the task is
    // posted, so a report finds a run to belong to.
    m_bRemoving = true;
    setItemState(nFirstRow, 0);
    m_nUninstallSize = 0;
    SetRemoveEnabled(false);
    ui.pushButton_back->SetCustomButtonEnable(false);
    if (MainView* pWindow = MainView::GetMainView()) {
        pWindow->SetControlWidgetEnabled(false);
    }
    if (CController::GetInstance()->PostOneKeyClearTask(eOneKeyApps) == 0) {
        // No device took the removals: no report will end this run.
        EndRunWithoutTask();
    }
}

// Undoes the start of a run that was never posted. The ticks are kept, so the user's selection
// survives.
void AppManagerView::EndRunWithoutTask()
{
    m_bRemoving = false;
    m_obLUninstallList.clear();
    // Takes the "removing" picture off again; rows without a state cell are unaffected.
    for (int i = 0; i < ui.tableWidget->rowCount(); ++i) {
        ui.tableWidget->removeCellWidget(i, eColumnState);
    }
    ui.pushButton_back->SetCustomButtonEnable(true);
    AjustUiAfterTaskCanceled();
    if (MainView* pWindow = MainView::GetMainView()) {
        pWindow->SetControlWidgetEnabled(true);
    }
}

// With A, B and C queued, the first report marks A finished, starts the animation on B and returns
// true; the third marks C finished and returns false.
bool AppManagerView::UpdateView()
{
    // A report with no run waiting (a late one) finishes nothing on this page.
    if (!m_bRemoving || m_obLUninstallList.isEmpty()) {
        return false;
    }
    const AppResultInfo done = m_obLUninstallList.takeFirst();
    m_nUninstallSize = CSizeSum::Add(m_nUninstallSize, done.nTotalSize);
    // The row is looked up by the app, not by a stored index. If it is gone the lookup gives -1,
    // which setItemState ignores.
    setItemState(GetAppByRow(done), kStateFinished);
    if (!m_obLUninstallList.isEmpty()) {
        setItemState(GetAppByRow(m_obLUninstallList.first()), 0);
    }
    return !m_obLUninstallList.isEmpty();
}

// Each change of state replaces the label in the cell. The movie belongs to the view, not to the
// label, so deleting a label leaves it running for the others.
void AppManagerView::setItemState(int nRow, int nState)
{
    QTableWidget* pTable = ui.tableWidget;
    if (nRow < 0 || nRow >= pTable->rowCount()) {
        return;
    }
    pTable->removeCellWidget(nRow, eColumnState);
    auto* pLabel = new QLabel(pTable);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setAttribute(Qt::WA_TranslucentBackground);
    if (nState == kStateFinished) {
        pLabel->setObjectName("labelRemoved");
        pLabel->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + "unloading_completed.png"));
    } else {
        pLabel->setObjectName("labelRemoving");
        pLabel->setMovie(&m_movieUnloading);
    }
    pTable->setCellWidget(nRow, eColumnState, pLabel);
}

// Compares the records held by the tick cells and returns the first equal row, or -1.
int AppManagerView::GetAppByRow(AppResultInfo app)
{
    for (int i = 0; i < ui.tableWidget->rowCount(); ++i) {
        AppManagerSubWidget* pCell = CheckCell(i);
        if (pCell && *pCell->GetInfo() == app) {
            return i;
        }
    }
    return -1;
}

void AppManagerView::AjustUiAfterTaskCanceled()
{
    setEnabled(true);
    ui.pushButton_uninstall->setStyleSheet(kWhiteCaption);
}

// Removes the app from the table and from m_obLAppList at the same index; dropping only one of
// them would shift every later row against its record.
void AppManagerView::SubWidgetDelete(AppResultInfo app)
{
    const int nRow = GetAppByRow(app);
    if (nRow < 0 || nRow >= ui.tableWidget->rowCount()) {
        return;
    }
    ui.tableWidget->removeRow(nRow);
    if (nRow < m_obLAppList.size()) {
        m_obLAppList.removeAt(nRow);
    }
    ui.tableWidget->update();
}

// Ends the run and collects the rows that are still ticked. With m_bRemoving false, a late report
// to UpdateView does not touch this list.
void AppManagerView::SLOT_UninstallFinshed()
{
    m_bRemoving = false;
    setEnabled(true);
    ui.pushButton_back->SetCustomButtonEnable(true);
    m_obLUninstallList.clear();
    for (int i = 0; i < ui.tableWidget->rowCount(); ++i) {
        AppManagerSubWidget* pCell = CheckCell(i);
        if (pCell && pCell->getCheckedState()) {
            m_obLUninstallList.append(*pCell->GetInfo());
        }
    }
}

// A negative page number means the user stays here.
void AppManagerView::slotShowBackView()
{
    const int nPage = OneKeyBackQuestion::BackPage(this);
    if (nPage >= 0) {
        emit onShowBackView(nPage);
    }
}

void AppManagerView::UIAppSC(AppResultInfo app)
{
    SubWidgetDelete(app);
}

// Passes the size on first and then makes the page usable again.
void AppManagerView::UIAllCheckAppSC(quint64 nSize)
{
    emit onUninstallFinshed(nSize);
    AjustUiAfterTaskCanceled();
}
