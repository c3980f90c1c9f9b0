/*
 * Shows the photo list as a grid grouped by day and keeps the totals, the select-all box and the
 * action buttons in line with the grid's selection. The calls must come in order:
 * setExportBrowseData stores the list, InitComboBox derives the days and totals from it, and
 * initData builds the date map and loads the grid. From then on the grid's selectionChanged signal
 * drives the display, and both actions leave through StartClear. A second group of methods does
 * the same bookkeeping for the blocks in m_listPreviewControls, whose heights are kept in
 * m_listControlHeight.
 */
#include "ImageExportBrowseView.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CBackupFolderPrompt.h"
#include "CLocalDayTexts.h"
#include "CPhotoDayBlocks.h"
#include "CSkin.h"
#include "CSizeSum.h"
#include "CommonTools.h"
#include "Controller.h"
#include "ImagePreviewControls.h"
#include "MainView.h"
#include "OneKeyClearPageIndex.h"

namespace
{

constexpr int kLargestUnit = 3;
constexpr int kPhotosPerRow = 5;
constexpr int kBlockRowHeight = 112;
constexpr int kBlockRowSpacing = 8;
constexpr int kBlockHeaderHeight = 30;
// Scroll position at which onSliderChanged places the top of the first preview block.
constexpr int kPreviewTop = 240;

const char kEnabledCaption[] = "QPushButton{color:#ffffff;}";
const char kDisabledCaption[] = "QPushButton{color:#999999;}";
const char kHighlightStyle[] = "color:#f7961f";

const QColor kWhite(255, 255, 255, 255);
const QColor kBlue(41, 144, 255, 255);

QString SizeText(quint64 nBytes)
{
    return CommonTools::GetSizeText(nBytes, 2);
}

Qt::CheckState StateOf(int nSelected, int nTotal)
{
    // Equality is tested first, so 0 of 0 gives Checked; 3 of 10 gives PartiallyChecked and 0 of
    // 10 Unchecked. ShowEmptyList therefore sets its box state itself.
    if (nSelected == nTotal) {
        return Qt::Checked;
    }
    return nSelected != 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace

ImageExportBrowseView::ImageExportBrowseView(QWidget* parent) : CCustomWidget(parent)
{
    ui.setupUi(this);
    // The layouts and spacers are created without a parent, so the unique_ptr members free them.
    m_pPreviewLayout = std::make_unique<QVBoxLayout>();
    m_pPreviewRowLayout = std::make_unique<QHBoxLayout>();
    m_pMinimumSpacer = std::make_unique<QSpacerItem>(5, 5, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pExpandingSpacer = std::make_unique<QSpacerItem>(5, 5, QSizePolicy::Expanding, QSizePolicy::Expanding);
    Init();
    InitImage();
}

ImageExportBrowseView::~ImageExportBrowseView()
{
    // Members are destroyed before the child widgets, so without this call the grid would outlive
    // the entries in m_photoMap that it points to.
    ClearGrid();
}

void ImageExportBrowseView::Init()
{
    connect(ui.pushButton_start, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportDelete);
    connect(ui.pushButton_exportOnly, &QPushButton::clicked, this, &ImageExportBrowseView::slotExportOnly);
    connect(ui.pushButton_back, &QPushButton::clicked, this, &ImageExportBrowseView::slotShowBackView);
    // This signal also fires when code changes the combo box, for example while it is being
    // filled; slotComboBox guards against that.
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImageExportBrowseView::slotComboBox);
    // clicked is raised by the user and not by setCheckState, so selectionChanged can update the
    // box without setting off a new select-all.
    connect(ui.checkBox_selectAll, &QCheckBox::clicked, this, &ImageExportBrowseView::slotCheckBoxSelectAll);
    connect(ui.graphicsView, &ImageListGraphicsView::selectionChanged, this,
            &ImageExportBrowseView::selectionChanged);
    ui.graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPreviewLayout->setContentsMargins(5, 10, 0, 0);
}

void ImageExportBrowseView::InitImage()
{
    const QString folder = CommonTools::GetGSkinImagePath();
    ui.label_image->setPixmap(QPixmap(folder + "/device_mini.png"));
    ui.pushButton_back->SetCustomButtonBkFileName("back_button_normal.png", "back_button_hover.png",
                                                  "back_button_pressing.png", QString(), QString());
    ui.pushButton_exportOnly->SetCustomButtonBkFileName("button110_1_normal.png", "button110_hover.png",
                                                        "button110_pressing.png", QString(),
                                                        "button110_disable.png");
    ui.pushButton_start->SetCustomButtonBkFileName("button140_normal.png", "button140_hover.png",
                                                   "button140_pressing.png", QString(),
                                                   "button140_disable.png");
    ui.pushButton_back->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui.pushButton_exportOnly->SetCustomButtonTextPos(QRect(0, 0, ui.pushButton_exportOnly->width(), 30));
    ui.pushButton_start->SetCustomButtonTextPos(QRect(0, 0, ui.pushButton_start->width(), 30));
    ui.pushButton_back->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    ui.pushButton_exportOnly->SetCustomButtonTextColor(kBlue, kWhite, kWhite, kWhite, kWhite);
    ui.pushButton_start->SetCustomButtonTextColor(kWhite, kWhite, kWhite, kWhite, kWhite);

    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    const QString language = BRUIFramework::BRApplicationInfo::GetCurrentLanguage();
    int nStartFont = 8;
    int nExportFont = 8;
    // The start button has its own, smaller style for French and Portuguese; the other languages
    // listed share one style for both buttons.
    if (language == "Japanese" || language == "Dutch" || language == "Italian" || language == "German") {
        nStartFont = nExportFont = 6;
    } else if (language == "French" || language == "Portuguese") {
        nStartFont = 4;
        nExportFont = 6;
    }
    ui.pushButton_start->setFont(skin->GetFontStyle(nStartFont));
    ui.pushButton_exportOnly->setFont(skin->GetFontStyle(nExportFont));
    ui.label->setFont(skin->GetFontStyle(7));

    const QString files[6] = {"checkbox2_normal.png",        "checkbox2_hover.png",
                              "checkbox2_selected.png",      "checkbox2_selected_hover.png",
                              "checkbox2_half_selected.png", "checkbox2_half_selected_hover.png"};
    QString sheet =
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12);
    // The colour rule stands before the closing size rule.
    sheet.insert(sheet.lastIndexOf("QCheckBox::indicator{"), "QCheckBox::indicator: {color: #787878;}");
    ui.checkBox_selectAll->setStyleSheet(sheet);
}

int ImageExportBrowseView::GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult)
{
    return CommonTools::GetDoubleMultiple(dValue, dDivisor, dResult, kLargestUnit);
}

QString ImageExportBrowseView::GetTextPostfix(const int& nCount)
{
    return CommonTools::GetTextPostfix(nCount);
}

void ImageExportBrowseView::setExportBrowseData(QList<PHOTO_INFO>* list)
{
    // Just the pointer is kept, so the list must stay alive while the page uses it. Nothing on
    // screen changes until InitComboBox runs.
    m_pPhotoList = list;
}

void ImageExportBrowseView::ClearGrid()
{
    ui.graphicsView->clear();
    m_photoMap.Clear();
}

void ImageExportBrowseView::SetActionButtons(bool bEnabled)
{
    for (BRCustomNOButton* button : {ui.pushButton_exportOnly, ui.pushButton_start}) {
        // The enabled state and the caption colour are set together, so a disabled button also
        // looks grey.
        button->SetCustomButtonEnable(bEnabled);
        button->setStyleSheet(bEnabled ? kEnabledCaption : kDisabledCaption);
    }
}

void ImageExportBrowseView::ShowEmptyList()
{
    // Nothing of an earlier preparation stays: no dates, no grid entries, totals of 0.
    ClearGrid();
    ui.comboBox->AddItems(QStringList());
    ui.label_checkCount->setText(QStringLiteral("0"));
    ui.label_allExpectSize->setText(SizeText(0));
    ui.label_checkSize->setText(SizeText(0));
    for (QLabel* label : {ui.label_checkCount, ui.label_allExpectSize, ui.label_checkSize}) {
        label->setStyleSheet(kHighlightStyle);
    }
    ui.checkBox_selectAll->setCheckState(Qt::Unchecked);
    // Done last, so whatever the clearing and refilling above may signal, the buttons end up
    // disabled.
    SetActionButtons(false);
}

void ImageExportBrowseView::InitComboBox()
{
    // All data derived from an earlier list is dropped before the empty check, so the early return
    // leaves no old days or heights behind.
    m_listDate.clear();
    m_listDateCount.clear();
    m_listControlHeight.clear();
    // A missing list is treated like an empty one.
    m_nPhotoCount = m_pPhotoList ? m_pPhotoList->size() : 0;
    clearGridLayout();
    m_listPreviewControls.clear();
    m_nLastScrollValue = 0;
    if (m_nPhotoCount == 0) {
        ShowEmptyList();
        return;
    }
    ui.label_checkCount->setText(QStringLiteral("%1").arg(m_nPhotoCount));
    // Both size labels start with the total of the whole list; selectionChanged later replaces the
    // selected one.
    const QString total = SizeText(CommonTools::getTotalSize(*m_pPhotoList));
    ui.label_allExpectSize->setText(total);
    ui.label_checkSize->setText(total);
    for (QLabel* label : {ui.label_checkCount, ui.label_allExpectSize, ui.label_checkSize}) {
        label->setStyleSheet(kHighlightStyle);
    }

    // The day text comes from nDate through one shared CLocalDayTexts object. The names and counts
    // of the days are filled together here, and the heights below are derived from the counts in
    // the same order.
    CPhotoDayBlocks::GroupByDay(
        *m_pPhotoList,
        [](const PHOTO_INFO& record, CLocalDayTexts& days) { return days.DayOf(record.nDate); }, m_listDate,
        m_listDateCount);
    ui.comboBox->AddItems(m_listDate);
    // The heights are added after the combo box is filled. Until then m_listControlHeight is
    // empty, which makes slotComboBox ignore index changes raised by the filling.
    for (int nCount : qAsConst(m_listDateCount)) {
        m_listControlHeight.append(getImagePreviewControlHeight(nCount));
    }
    ui.checkBox_selectAll->setCheckState(Qt::Unchecked);
}

void ImageExportBrowseView::initData()
{
    // Relies on the days found by InitComboBox. Without any, the buttons are disabled and the grid
    // is left as ShowEmptyList cleared it.
    SetActionButtons(!m_listDate.isEmpty());
    if (m_listDate.isEmpty()) {
        return;
    }
    // Entries of an earlier call go first, so the map is rebuilt from nothing and the grid keeps
    // no pointer to a freed entry.
    ClearGrid();
    m_photoMap.AddDays(m_pPhotoList, m_listDate, CPhotoDateMap::ePathScanFile);
    ui.graphicsView->loadPhotos(m_photoMap.Map());
}

void ImageExportBrowseView::selectionChanged()
{
    // The figures are asked from the grid each time rather than counted up and down, so they
    // cannot drift from what it shows.
    const int nSelected = ui.graphicsView->selectedCount();
    ui.label_checkCount->setText(QStringLiteral("%1").arg(nSelected));
    ui.label_checkSize->setText(SizeText(ui.graphicsView->getSelectedItemsSize()));
    ui.checkBox_selectAll->setCheckState(StateOf(nSelected, m_pPhotoList ? m_pPhotoList->size() : 0));
    // A partial selection is enough to enable both actions.
    SetActionButtons(ui.checkBox_selectAll->checkState() != Qt::Unchecked);
}

void ImageExportBrowseView::slotCheckBoxSelectAll(bool check)
{
    // Once a box has been partially checked, Qt treats it as three-state, and a click on an
    // unchecked box lands on PartiallyChecked with check true. Setting the state here turns that
    // into a full Checked.
    ui.checkBox_selectAll->setCheckState(check ? Qt::Checked : Qt::Unchecked);
    ui.pushButton_start->setStyleSheet(check ? kEnabledCaption : kDisabledCaption);
    ui.pushButton_start->setEnabled(check);
    ui.graphicsView->selectAll(check);
}

void ImageExportBrowseView::slotComboBox(int index)
{
    // Rejects the -1 of an empty combo box, an index beyond the known days, and changes that
    // arrive while the days are being rebuilt.
    if (index >= 0 && index < m_listDate.size() && !m_listControlHeight.isEmpty()) {
        ui.graphicsView->scrollTo(m_listDate.at(index));
    }
}

void ImageExportBrowseView::slotShowBackView()
{
    emit onBackScanReslutView(ePagePhotoScanResult);
}

void ImageExportBrowseView::slotExportOnly()
{
    // The task number is the sum of what to work on and how. Exporting leaves the records in the
    // list, so the grid may keep its entries.
    StartClear(eOneKeyPhotoList + eOneKeyExportOnly, &ImageExportBrowseView::onStartExport,
               ePagePhotoExporting, false);
}

void ImageExportBrowseView::slotExportDelete()
{
    // Deleting takes records out of the list, hence the true that empties the grid first.
    StartClear(eOneKeyPhotoList + eOneKeyBackupDelete, &ImageExportBrowseView::onStartDelete,
               ePagePhotoDeleting, true);
}

void ImageExportBrowseView::StartClear(int nTask, void (ImageExportBrowseView::*signal)(int), int nPage,
                                       bool bRemovesRecords)
{
    // The folder prompt is asked before the list is checked. A refusal or a missing or empty list
    // returns before the main view is locked or a task is posted.
    if (!CBackupFolderPrompt::Ask(this) || !m_pPhotoList || m_pPhotoList->isEmpty()) {
        return;
    }
    // Locked only after the checks above have passed, because this page has no call that unlocks
    // it.
    if (MainView* mainView = MainView::GetMainView()) {
        mainView->SetControlWidgetEnabled(false);
    }
    // The selected records leave the list as the device removes them: no grid entry may point to
    // them.
    if (bRemovesRecords) {
        // This must precede the post, since the task may start to remove records as soon as it is
        // queued.
        ClearGrid();
    }
    CController::GetInstance()->PostOneKeyClearTask(nTask);
    // The caller chooses the signal; calling it through the member pointer emits it with the
    // progress page's index.
    emit(this->*signal)(nPage);
}

// The preview-block layout: the page keeps its members, though it shows the photos in the grid.

void ImageExportBrowseView::clearGridLayout()
{
    CPhotoDayBlocks::Clear(m_listPreviewControls, m_pPreviewLayout.get());
}

void ImageExportBrowseView::deleteImagePreviewControl()
{
    for (ImagePreviewControls* block : qAsConst(m_listPreviewControls)) {
        // The tiles go while their block and its grid still exist. The page's list is cleared
        // after the loop because its pointers are dangling by then.
        block->deleteImageControl();
        delete block;
    }
    m_listPreviewControls.clear();
}

void ImageExportBrowseView::setImagePreviewControlStates(bool bChecked)
{
    CPhotoDayBlocks::SetAll(m_listPreviewControls, bChecked);
}

void ImageExportBrowseView::getImagePreviewControlStates()
{
    // The overall state is worked out from the blocks, and as with the grid, a partial one keeps
    // the actions enabled.
    const Qt::CheckState state = CPhotoDayBlocks::StateOf(m_listPreviewControls);
    ui.checkBox_selectAll->setCheckState(state);
    SetActionButtons(state != Qt::Unchecked);
}

void ImageExportBrowseView::slotCheckBoxCurrentDate(bool check)
{
    // The block is found by the position of its day in m_listDate, so blocks must be kept in that
    // order. A text that is no known day gives -1 and changes no block.
    const int nIndex = m_listDate.indexOf(ui.comboBox->currentText());
    if (nIndex >= 0 && nIndex < m_listPreviewControls.size()) {
        m_listPreviewControls.at(nIndex)->setImagePreviewControlCheckBoxStates(check);
        // Sets the tiles and the records of that day, then recounts and notifies the page through
        // the block's callback.
        m_listPreviewControls.at(nIndex)->setImageControlStates(check);
    }
    getImagePreviewControlStates();
}

void ImageExportBrowseView::setTwoCheckBoxStates()
{
    getImagePreviewControlStates();
    updateCheckPhotoCountAndSize();
}

void ImageExportBrowseView::updateCheckPhotoCountAndSize()
{
    int nCount = 0;
    quint64 nSize = 0;
    if (m_pPhotoList) {
        // The list may have shrunk since m_nPhotoCount was taken: with 10 counted and 7 left, the
        // loop stops at 7.
        for (int i = 0; i < qMin(m_nPhotoCount, m_pPhotoList->size()); ++i) {
            const PHOTO_INFO& record = m_pPhotoList->at(i);
            if (record.bIsChecked) {
                ++nCount;
                nSize = CSizeSum::Add(nSize, record.nSize);
            }
        }
    }
    ui.label_checkCount->setText(QStringLiteral("%1").arg(nCount));
    ui.label_checkSize->setText(SizeText(nSize));
}

void ImageExportBrowseView::onSliderChanged(int x, int y)
{
    Q_UNUSED(x);
    // Example with blocks of 7 and 3 photos: their heights are 262 and 142, so they span 240 to
    // 501 and 502 to 643. A position of 550 falls in the second block, and a value above 644 is
    // ignored.
    int nContentHeight = kPreviewTop;
    for (int nHeight : qAsConst(m_listControlHeight)) {
        nContentHeight += nHeight;
    }
    if (y > nContentHeight) {
        // The last position is not updated here, so the next direction is measured from the last
        // accepted value.
        return;
    }
    // An unchanged position counts as scrolling down.
    const bool bDown = y >= m_nLastScrollValue;
    int nTop = kPreviewTop;
    for (int i = 0; i < m_listControlHeight.size() && i < m_listPreviewControls.size(); ++i) {
        const int nBottom = nTop + m_listControlHeight.at(i);
        // A position above the first block also matches it, since just the lower edge is tested.
        if (y < nBottom) {
            // The next block in the scroll direction is loaded along with the current one. At
            // either end the neighbour's index is out of range and the test below skips it.
            const int nNeighbour = bDown ? i + 1 : i - 1;
            for (int nBlock : {i, nNeighbour}) {
                if (nBlock >= 0 && nBlock < m_listPreviewControls.size() &&
                    !m_listPreviewControls.at(nBlock)->loadFinshed()) {
                    m_listPreviewControls.at(nBlock)->scrollLoadPhoto(bDown);
                }
            }
            break;
        }
        nTop = nBottom;
    }
    m_nLastScrollValue = y;
}

void ImageExportBrowseView::showScrollAreal(int nIndex)
{
    Q_UNUSED(nIndex);
}

int ImageExportBrowseView::getImagePreviewControlHeight(int nCount)
{
    // Rounds up to full rows: 5 photos need 1 row and 142 pixels, 6 need 2 rows and 2 * 112 + 8 +
    // 30 = 262. The spacing lies between rows, hence one less than their number.
    const int nRows = (nCount + kPhotosPerRow - 1) / kPhotosPerRow;
    return nRows * kBlockRowHeight + (nRows - 1) * kBlockRowSpacing + kBlockHeaderHeight;
}
