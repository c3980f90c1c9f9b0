/*
 * Lists scanned files in a table, filters them by type and size, and starts an export or a clear
 * of the ticked ones. SetLargeFilesList keeps a pointer to the caller's records and builds the
 * type list and the rows; from then on row i and record i stand for the same file, and filtering
 * hides rows instead of removing them. Ticks are set on the rows and copied into the records. The
 * records are shared and touched under the one-key lock. After a filter or a row click,
 * checkTitleCheckBox brings the header box and both action buttons in line.
 */
#include "LargeFilesCleanView.h"

#include <algorithm>

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QMutexLocker>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "GlobalData.h"

#include "Controller.h"

#include "AppManagerSubWidget.h"
#include "BRCustomModelItem.h"
#include "BRCustomWidget.h"
#include "CBackupFolderPrompt.h"
#include "CheckBoxDelegate.h"
#include "MainView.h"
#include "OneKeyBackQuestion.h"
#include "OneKeyClearPageIndex.h"

namespace
{

constexpr int kColumnWidths[] = {48, 100, 380, 120};
constexpr int kRowHeight = 50;
const char kVideoTypes[] = ".MP4/.M4V/.3GP/.MPEG/.MPG/.DAT/.AVI/.MOV/.ASF/.WMV/.VOB/.MKV/.FLV/.3GS";
const char kMusicTypes[] =
    ".MP3/.AAC/.AC3/.APE/.AIF/.AIFF/.AMR/.AU/.FLAC/.M4A/.MKA/.MPA/.MP2/.OGG/.WAV/.WMA/.3G2/.M4B/.M4R/.CUE";
const char kGreyCaption[] = "QPushButton{color:#999999;}";

CSkin* Skin()
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
}

// The lock is held for short scopes and released before a call to another method that takes it,
// such as LargeFilesSortList, because a QMutex is not recursive unless built so.
QMutex& OneKeyLock()
{
    return CGlobalData::GetInstance()->m_mtxOneKey;
}

// Picks a row's picture: the record's own image file if Qt can read it, otherwise a stock icon by
// suffix, with video tried before music, otherwise an empty path. "Clip.MOV" gives ".mov", which
// is found in the lower-cased video list.
QString IconOf(const ScanResultInfo& record)
{
    if (!record.strText3.isEmpty() && QImageReader(record.strText3).canRead()) {
        return record.strText3;
    }
    const QString strSuffix = LargeFilesCleanView::SuffixOf(record.strFilePath).toLower();
    if (QString(kVideoTypes).toLower().contains(strSuffix)) {
        return CommonTools::GetGSkinImagePath() + "large_files_video_def.png";
    }
    if (QString(kMusicTypes).toLower().contains(strSuffix)) {
        return CommonTools::GetGSkinImagePath() + "large_files_music_def.png";
    }
    return QString();
}

} // namespace

LargeFilesCleanView::LargeFilesCleanView(QWidget* parent) : CCustomWidget(parent)
{
    ui.setupUi(this);
    m_nSuffixIndex = 0;
    InitStyle();
    InitTable();
    m_pModel = new BRCustomWidget(this);
    m_pModelItems = m_pModel->dataModel();
    connect(ui.tableView, &QTableView::clicked, this, &LargeFilesCleanView::changeIsCheck);
    QFile styleFile("./Nofile.qss");
    ui.tableView->setStyleSheet(styleFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(styleFile.readAll())
                                                                    : QString());
}

LargeFilesCleanView::~LargeFilesCleanView() = default;

void LargeFilesCleanView::InitStyle()
{
    const QColor blue(41, 144, 255);
    const QColor white(255, 255, 255);
    ui.PushButtonBack->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                                 "back_button_pressing.png", QString(), QString());
    ui.pushButton_exportOnly->SetCustomButtonBkFileName("button110_1_normal.png", "button110_hover.png",
                                                        "button110_pressing.png", QString(),
                                                        "button110_disable.png");
    ui.PushButtonNext->SetCustomButtonBkFileName("button140_normal.png", "button140_hover.png",
                                                 "button140_pressing.png", QString(),
                                                 "button140_disable.png");
    ui.pushButton_Search->SetCustomButtonBkFileName("search_button_normal.png", "search_button_hover.png",
                                                    "search_button_pressing.png", QString(), QString());
    ui.PushButtonBack->SetCustomButtonTextPos(QRect(0, 0, ui.PushButtonBack->width(), 30));
    ui.pushButton_exportOnly->SetCustomButtonTextPos(QRect(0, 0, ui.pushButton_exportOnly->width(), 30));
    ui.PushButtonNext->SetCustomButtonTextPos(QRect(0, 0, ui.PushButtonNext->width(), 30));
    ui.PushButtonBack->SetCustomButtonTextColor(blue, white, white, white, white);
    ui.pushButton_exportOnly->SetCustomButtonTextColor(blue, white, white, white, white);
    ui.PushButtonNext->SetCustomButtonTextColor(white, white, white, white, white);
    const QString strLanguage = BRUIFramework::BRApplicationInfo::GetCurrentLanguage();
    if (strLanguage == "Italian") {
        ui.pushButton_exportOnly->SetBtnTextFont(Skin()->GetFontStyle(6));
    } else if (strLanguage == "Portuguese") {
        ui.pushButton_exportOnly->SetBtnTextFont(Skin()->GetFontStyle(6));
        ui.PushButtonNext->SetBtnTextFont(Skin()->GetFontStyle(4));
    } else if (strLanguage == "Dutch") {
        ui.pushButton_exportOnly->SetCustomButtonTextPos(QRect(0, 0, 140, 30));
        ui.pushButton_exportOnly->SetBtnTextFont(Skin()->GetFontStyle(6));
    }
    ui.label_4->setFont(Skin()->GetFontStyle(8));
    ui.widget_5->setBackgroundImage(CommonTools::GetGSkinImagePath() + "/LineEdit.png");
    // The pattern asks for six digits, the first not 0. A shorter number such as 50 counts as
    // intermediate, which the field still lets the user type, and filterSizeSlot reads the text
    // without asking whether it is complete. The field is the validator's parent because
    // setValidator takes no ownership.
    ui.lineEdit_size->setValidator(new QRegularExpressionValidator(
        QRegularExpression("[1-9][0-9][0-9][0-9][0-9][0-9]"), ui.lineEdit_size));
    ui.PushButtonBack->setText(tr("    Back"));

    connect(ui.PushButtonBack, &QPushButton::clicked, this, &LargeFilesCleanView::showBackViewSlot);
    connect(ui.pushButton_exportOnly, &QPushButton::clicked, this, &LargeFilesCleanView::slotExportOnly);
    connect(ui.PushButtonNext, &QPushButton::clicked, this, &LargeFilesCleanView::showNextViewSlot);
    connect(ui.pushButton_Search, &QPushButton::clicked, this, &LargeFilesCleanView::filterSizeSlot);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LargeFilesCleanView::slotComboBox);
}

void LargeFilesCleanView::InitTable()
{
    QTableView* pTable = ui.tableView;
    StyleHeader();
    pTable->verticalHeader()->setVisible(false);
    pTable->horizontalHeader()->setFixedHeight(40);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setShowGrid(false);
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setAlternatingRowColors(true);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setFont(Skin()->GetFontStyle(8));
    pTable->verticalScrollBar()->setStyleSheet(
        "QScrollBar:vertical{width:6px;background:transparent;}"
        "QScrollBar::handle:vertical{background:#c0c0c0;border-radius:3px;min-height:40px;}"
        "QScrollBar::handle:vertical:hover{background:gray;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}");

    // The box is a child of the table laid over the header at fixed coordinates, not a part of the
    // header, so it must be moved by hand if the first column or the header height changes.
    m_pTitleCheckBox = new QCheckBox(pTable);
    m_pTitleCheckBox->setObjectName("checkBoxTitle");
    m_pTitleCheckBox->setGeometry(28, 15, 12, 12);
    m_pTitleCheckBox->setChecked(false);
    m_pTitleCheckBox->setStyleSheet(AppManagerSubWidget::CheckBoxStyle());
    // clicked fires for the user's clicks and not for setCheckState, so checkTitleCheckBox can set
    // the box without running headerClicked_Slot and overwriting the row ticks.
    connect(m_pTitleCheckBox, &QCheckBox::clicked, this, &LargeFilesCleanView::headerClicked_Slot);
}

// Runs again on each fill of the table, so the header font follows the language current at that
// time.
void LargeFilesCleanView::StyleHeader()
{
    QHeaderView* pHeader = ui.tableView->horizontalHeader();
    const bool bDutch = BRUIFramework::BRApplicationInfo::GetCurrentLanguage() == "Dutch";
    pHeader->setFont(Skin()->GetFontStyle(bDutch ? 7 : 9));
    pHeader->setStyleSheet("QHeaderView::section {background-color: transparent;border: 1px solid "
                           "#e8e8e8;color: #616c72;border-width:0.5px 0px 0.5px 0px;border-color: #e8e8e8;}");
}

// Switches both buttons as a pair; the empty sheet on enabling takes the grey caption away again.
void LargeFilesCleanView::SetActionButtons(bool bEnabled)
{
    for (BRCustomNOButton* pButton : {ui.PushButtonNext, ui.pushButton_exportOnly}) {
        pButton->SetCustomButtonEnable(bEnabled);
        pButton->setStyleSheet(bEnabled ? QString() : QString(kGreyCaption));
    }
}

// The upper-cased text from the last dot on, dot included: "clip.mp4" gives ".MP4". Without a dot
// the whole path is returned.
QString LargeFilesCleanView::SuffixOf(const QString& strFilePath)
{
    const int nDot = strFilePath.lastIndexOf('.');
    return (nDot < 0 ? strFilePath : strFilePath.mid(nDot)).toUpper();
}

// Rounded to two decimals, and the size filter compares this rounded value: 52,430,000 bytes are
// 50.0011 MB and become 50.00, so a threshold of 50 hides the file.
double LargeFilesCleanView::SizeInMB(quint64 nBytes)
{
    return QString::number(static_cast<double>(nBytes) / 1024.0 / 1024.0, 'f', 2).toDouble();
}

int LargeFilesCleanView::RowCount() const
{
    return m_pModelItems->size();
}

// Entry 0 is "All" and gives an empty string, which callers read as no type filter.
QString LargeFilesCleanView::ChosenSuffix() const
{
    return m_nSuffixIndex > 0 && m_nSuffixIndex < m_listSuffix.size() ? m_listSuffix.at(m_nSuffixIndex)
                                                                      : QString();
}

// The list is kept by pointer, so it has to stay alive while the page uses it. Null is allowed and
// leaves the page with the entry "All" and no rows.
void LargeFilesCleanView::SetLargeFilesList(QList<ScanResultInfo>* list)
{
    SetActionButtons(false);
    m_pLargeFilesList = list;
    m_listSuffix.clear();
    if (list) {
        QMutexLocker locker(&OneKeyLock());
        for (const ScanResultInfo& record : qAsConst(*list)) {
            // Empty files add no type to choose from, though they still get a row.
            if (record.nSize != 0) {
                m_listSuffix.append(SuffixOf(record.strFilePath));
            }
        }
    }
    std::sort(m_listSuffix.begin(), m_listSuffix.end());
    // unique drops equal neighbours only, hence the sort before it: .MP4, .MOV, .MP4 become .MOV,
    // .MP4, .MP4 and then .MOV, .MP4.
    m_listSuffix.erase(std::unique(m_listSuffix.begin(), m_listSuffix.end()), m_listSuffix.end());
    // Inserted after the sort so that it stays at index 0, on which ChosenSuffix and slotComboBox
    // rely.
    m_listSuffix.insert(0, tr("All"));
    // The box is filled after m_listSuffix is complete, because a change of its current entry
    // calls slotComboBox, which checks the index against that list.
    ui.comboBox->AddItems(m_listSuffix);
    ui.comboBox->setCurrentIndex(0);
    LargeFilesSortList(list);
}

// Builds the rows anew in the list's own order, without sorting, and clears the tick of each
// record first. One row is added per record, and the other methods rely on this pairing by index.
void LargeFilesCleanView::LargeFilesSortList(QList<ScanResultInfo>* list)
{
    m_pModel->clear();
    if (list) {
        QMutexLocker locker(&OneKeyLock());
        for (ScanResultInfo& record : *list) {
            record.bIsChecked = false;
        }
    }
    StyleHeader();
    if (list) {
        QMutexLocker locker(&OneKeyLock());
        for (const ScanResultInfo& record : qAsConst(*list)) {
            AddToLargeFilesList(record);
        }
    }
    qDebug("set Model");
    m_pModel->updateDate(*m_pModelItems);
    ui.tableView->setModel(m_pModel);
    for (int i = 0; i < 4; ++i) {
        ui.tableView->setColumnWidth(i, kColumnWidths[i]);
    }
    ui.tableView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The view owns the previous delegate until it is replaced; the page frees it with itself.
    QAbstractItemDelegate* pOld = ui.tableView->itemDelegate();
    ui.tableView->setItemDelegate(new CheckBoxDelegate(this));
    // The table's built-in delegate does not have the page as its parent and is left alone; a
    // CheckBoxDelegate from an earlier fill does, and would otherwise pile up with each new list.
    if (pOld && pOld->parent() == this) {
        pOld->deleteLater();
    }
}

// The caller holds the one-key lock. The row's index is the item count before the append, so it
// equals the record's position in the list.
void LargeFilesCleanView::AddToLargeFilesList(const ScanResultInfo& record)
{
    auto* pRow = new BRCustomModelItem;
    pRow->createModelItem(record.bIsChecked, IconOf(record), record.strName, SuffixOf(record.strFilePath),
                          CommonTools::GetSizeText(record.nSize, 2), m_pModelItems->size(), true);
    m_pModelItems->append(pRow);
}

// Shows the files above the typed number of MB and, if a type is chosen, of that type. An empty
// field reads as 0, which still hides files that round to 0.00 MB, such as one of 4,000 bytes.
void LargeFilesCleanView::filterSizeSlot()
{
    const int nThreshold = ui.lineEdit_size->text().toInt();
    const QString strSuffix = ChosenSuffix();
    {
        QMutexLocker locker(&OneKeyLock());
        // The list and the rows can differ in length, so just the pairs present in both are
        // visited; this bound returns in each loop that walks them together.
        const int nCount = m_pLargeFilesList ? qMin(m_pLargeFilesList->size(), RowCount()) : 0;
        for (int i = 0; i < nCount; ++i) {
            ScanResultInfo& record = (*m_pLargeFilesList)[i];
            BRCustomModelItem* pRow = m_pModelItems->at(i);
            const bool bAbove = SizeInMB(record.nSize) > nThreshold;
            bool bShown = bAbove;
            // Under "All" a search clears the ticks of shown and hidden files alike. Under a type
            // the ticks stay, even on rows that become hidden, until AcceptFolder drops those.
            if (strSuffix.isEmpty()) {
                record.bIsChecked = false;
                pRow->bChecked = false;
            } else {
                bShown = bAbove && record.strFilePath.toUpper().contains(strSuffix);
            }
            // The two flags have opposite senses: bViewFlag is true for a hidden record, bFlag for
            // a shown row.
            record.bViewFlag = !bShown;
            pRow->bFlag = bShown;
            ui.tableView->setRowHidden(i, !bShown);
        }
    }
    checkTitleCheckBox();
}

// Just remembers the choice; the rows change when the search button runs filterSizeSlot.
void LargeFilesCleanView::slotComboBox(int nIndex)
{
    // An index beyond the entries (a refill under way) counts as "All" too.
    m_nSuffixIndex = nIndex < 0 || nIndex >= m_listSuffix.size() ? 0 : nIndex;
}

// Copies the ticks of all shown rows into their records instead of looking at the clicked index.
// Hidden records keep the tick they had.
void LargeFilesCleanView::changeIsCheck(const QModelIndex&)
{
    {
        QMutexLocker locker(&OneKeyLock());
        const int nCount = m_pLargeFilesList ? qMin(m_pLargeFilesList->size(), RowCount()) : 0;
        for (int i = 0; i < nCount; ++i) {
            ScanResultInfo& record = (*m_pLargeFilesList)[i];
            if (!record.bViewFlag) {
                record.bIsChecked = m_pModelItems->at(i)->bChecked;
            }
        }
    }
    checkTitleCheckBox();
}

// Gives the shown rows the new tick and then carries it over to the records. Rows hidden by the
// filter are left out, so ticking the header never selects a file out of sight.
void LargeFilesCleanView::headerClicked_Slot(bool bChecked)
{
    for (BRCustomModelItem* pRow : qAsConst(*m_pModelItems)) {
        if (pRow->bFlag) {
            pRow->bChecked = bChecked;
        }
    }
    ui.tableView->reset();
    const QString strSuffix = ChosenSuffix();
    int nSet = 0;
    {
        QMutexLocker locker(&OneKeyLock());
        const int nCount = m_pLargeFilesList ? qMin(m_pLargeFilesList->size(), RowCount()) : 0;
        for (int i = 0; i < nCount; ++i) {
            ScanResultInfo& record = (*m_pLargeFilesList)[i];
            const bool bMatches = strSuffix.isEmpty() || record.strFilePath.toUpper().contains(strSuffix);
            if (m_pModelItems->at(i)->bFlag && bMatches) {
                record.bIsChecked = bChecked;
                ++nSet;
            }
        }
    }
    if (nSet > 0) {
        // Once a QCheckBox has been set to partially checked it is tristate, and a click on the
        // empty box then leaves it half ticked. Setting the state outright gives a full tick or
        // none.
        m_pTitleCheckBox->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
        SetActionButtons(bChecked);
    } else {
        m_pTitleCheckBox->setCheckState(Qt::Unchecked);
        SetActionButtons(false);
    }
}

// Derives the header box from the shown rows: with 5 shown, 5 ticks check it, 2 make it partial
// and 0 clear it. The action buttons are on as soon as one shown row is ticked.
void LargeFilesCleanView::checkTitleCheckBox()
{
    if (RowCount() == 0) {
        m_pTitleCheckBox->setCheckState(Qt::Unchecked);
        // An empty table disables the box, and initCheckBox is what enables it again.
        m_pTitleCheckBox->setEnabled(false);
        SetActionButtons(false);
        return;
    }
    int nShown = 0;
    int nTicked = 0;
    for (int i = 0; i < RowCount(); ++i) {
        // Ticks on hidden rows do not count, so they cannot enable the buttons on their own.
        if (ui.tableView->isRowHidden(i)) {
            continue;
        }
        ++nShown;
        nTicked += m_pModelItems->at(i)->bChecked ? 1 : 0;
    }
    // With all rows hidden both counts are 0 and equal, which must not pass for everything ticked.
    if (nShown != 0 && nShown == nTicked) {
        m_pTitleCheckBox->setCheckState(Qt::Checked);
        SetActionButtons(true);
    } else if (nTicked > 0) {
        m_pTitleCheckBox->setCheckState(Qt::PartiallyChecked);
        SetActionButtons(true);
    } else {
        m_pTitleCheckBox->setCheckState(Qt::Unchecked);
        SetActionButtons(false);
    }
    ui.tableView->viewport()->update();
}

void LargeFilesCleanView::tableCheckABox(int)
{
    checkTitleCheckBox();
}

// Puts the page back to its starting state. The size field is emptied and the type read again
// before filterSizeSlot, which uses both. That last step also sets the header box and buttons
// anew, so on an empty table the box just enabled is disabled again.
void LargeFilesCleanView::initCheckBox()
{
    ui.lineEdit_size->clear();
    m_pTitleCheckBox->setCheckState(Qt::Unchecked);
    m_pTitleCheckBox->setEnabled(true);
    headerClicked_Slot(false);
    SetActionButtons(false);
    slotComboBox(ui.comboBox->currentIndex());
    filterSizeSlot();
}

void LargeFilesCleanView::showBackViewSlot()
{
    ui.lineEdit_size->clear();
    const int nPage = OneKeyBackQuestion::BackPage(this);
    // A negative page number means no change of page; the view stays, with its size field already
    // emptied.
    if (nPage >= 0) {
        emit onShowBackView(nPage);
    }
}

// The gate that export and clear share. If the prompt is turned down it returns false before any
// tick or control is changed here. Otherwise it drops the ticks of hidden files, on record and row
// alike, and disables the main window's controls before the caller switches pages.
bool LargeFilesCleanView::AcceptFolder()
{
    if (!CBackupFolderPrompt::Ask(this)) {
        return false;
    }
    // A file the filter hides is not one the user sees going: it stays out of the clear.
    {
        QMutexLocker locker(&OneKeyLock());
        const int nCount = m_pLargeFilesList ? qMin(m_pLargeFilesList->size(), RowCount()) : 0;
        for (int i = 0; i < nCount; ++i) {
            ScanResultInfo& record = (*m_pLargeFilesList)[i];
            if (record.bViewFlag) {
                record.bIsChecked = false;
                m_pModelItems->at(i)->bChecked = false;
            }
        }
    }
    if (MainView* pWindow = MainView::GetMainView()) {
        pWindow->SetControlWidgetEnabled(false);
    }
    return true;
}

// Asks for the export page and posts no task itself, unlike showNextViewSlot.
void LargeFilesCleanView::slotExportOnly()
{
    if (AcceptFolder()) {
        emit onShowNextLargeFilesExportView(ePageLargeFileExporting);
    }
}

void LargeFilesCleanView::showNextViewSlot()
{
    if (!AcceptFolder()) {
        return;
    }
    // Emitted before the task is posted, so a directly connected receiver has switched to the
    // deleting page before the work begins.
    emit onShowNextLargeFilesDeleteView(ePageLargeFileDeleting);
    // Both flags go into one posted task, not two separate ones.
    CController::GetInstance()->PostOneKeyClearTask(eOneKeyLargeFiles | eOneKeyBackupDelete);
}

void LargeFilesCleanView::UIAllCheckLargeFilesSC(quint64 nSize)
{
    emit onDeleteLargeFilesFinshed(nSize);
}
