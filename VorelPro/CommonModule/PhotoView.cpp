/*
 * Shows a photo list as one block of thumbnails per day and makes those blocks only as they are
 * needed. Build just groups the list by day; the first show, or an action that needs the blocks,
 * starts a first load in small timed steps, and scrolling or choosing a day loads more. Blocks are
 * made in day order, so a block's position in m_listPreviewControls is its day's position in
 * m_listDate, and the days beyond are unmade. m_eUnmadeState is the check state those days count
 * with until they get a block.
 */
#include "PhotoView.h"

#include <algorithm>

#include <QDate>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>
#include <QtDebug>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "CLocalDayTexts.h"
#include "CPhotoDayBlocks.h"
#include "CSkin.h"
#include "ImagePreviewControls.h"

namespace
{

// Upper limits on the thumbnails asked of one day by the first load, by a scroll and by choosing
// that day.
constexpr int kFirstLoad = 30;
constexpr int kScrollLoad = 20;
constexpr int kDayLoad = 40;
constexpr int kScrollStep = 270;

const char kSpacingRule[] = "QCheckBox{spacing: 10px;color: QColor(78, 78, 78);}";
const char kSizeRule[] = "QCheckBox::indicator{width: 12px; height: 12px;}";

// Cuts the sheet at its last size rule, so the caller can decide whether to add one. The constant
// must match the built text exactly; without a match the position is -1 and left returns the whole
// sheet.
QString SixRules()
{
    const QString files[6] = {"checkState1.png", "checkState4.png", "checkState2.png",
                              "checkState5.png", "checkState3.png", "checkState6.png"};
    QString sheet =
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", files, 12);
    return sheet.left(sheet.lastIndexOf(kSizeRule));
}

// Maps a block's number to a check state; values other than Unchecked and Checked become partial.
Qt::CheckState HeaderState(int nState)
{
    if (nState == Qt::Unchecked) {
        return Qt::Unchecked;
    }
    return nState == Qt::Checked ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
}

PhotoView::PhotoView(int mode, QList<PHOTO_INFO>* list, QWidget* parent) : QWidget(parent)
{
    Build(mode, list, 0);
}

PhotoView::PhotoView(int mode, QList<PHOTO_INFO>* list, int indexId, QWidget* parent) : QWidget(parent)
{
    Build(mode, list, indexId);
}

void PhotoView::Build(int mode, QList<PHOTO_INFO>* list, int indexId)
{
    ui.setupUi(this);
    m_nIndexId = indexId;
    m_nEraseType = mode;
    m_pPhotoList = list;
    m_nShowMode = m_nLoadCount = m_nCurrentIndex = 0;
    // Comes before InitComboBox, which clears the content layout that is created here.
    InitCtrl();
    // Done before the blocks are marked due, since filling the box may report an index change, and
    // that slot calls EnsureBlocks.
    InitComboBox();
    // A scan builds a page per kind, most never opened: the blocks wait until they are needed.
    m_bBlocksDue = true;
    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui.checkBox_selectAll->setFont(skin->GetFontStyle(7));
    ui.comboBox->setFont(skin->GetFontStyle(6));
    // Account pages keep the default indicator size.
    const bool bAccountPage = m_nIndexId != 0;
    const QString rules = SixRules();
    ui.checkBox_selectAll->setStyleSheet(rules + kSpacingRule + (bAccountPage ? "" : kSizeRule));
    ui.checkBox_currentDatePhoto->setStyleSheet(rules + (bAccountPage ? "" : kSizeRule));
}

// Prefers the numeric date, then strDate read as a number, then today. A strDate that isn't a
// number reads as 0 and gets the day of 0.
QString PhotoView::DayOfRecord(const PHOTO_INFO& record, CLocalDayTexts& days)
{
    if (record.nDate != 0) {
        return days.DayOf(record.nDate);
    }
    if (!record.strDate.isEmpty()) {
        return days.DayOf(record.strDate.toULongLong());
    }
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Counts the thumbnails made so far, not the photos in the list.
int PhotoView::ThumbnailCount() const
{
    int nCount = 0;
    for (ImagePreviewControls* block : m_listPreviewControls) {
        nCount += block->thumbnailCount();
    }
    return nCount;
}

void PhotoView::StartBlocks()
{
    if (!m_bBlocksDue) {
        return;
    }
    // Cleared before the load starts, so a call that comes back here during it doesn't start a
    // second one.
    m_bBlocksDue = false;
    InitData();
}

// For slots that act on the blocks: a first load that is waiting or half done is completed before
// they go on.
void PhotoView::EnsureBlocks()
{
    StartBlocks();
    m_firstLoad.Finish();
}

void PhotoView::showEvent(QShowEvent* event)
{
    StartBlocks();
    QWidget::showEvent(event);
}

void PhotoView::InitCtrl()
{
    m_pContentLayout = new QVBoxLayout(ui.scrollAreaWidgetContents);
    ui.scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (IsHideChildWidgetCheckBox()) {
        ui.widget_12->setFixedHeight(0);
        ui.checkBox_currentDatePhoto->hide();
    }
    connect(ui.scrollArea, &BRStyleScrollArea::signalScrollPoint, this, &PhotoView::onSliderChanged);
    connect(ui.comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PhotoView::slotComboBox);
    connect(ui.checkBox_currentDatePhoto, &QCheckBox::clicked, this, &PhotoView::slotCheckBoxCurrentDate);
    connect(ui.checkBox_selectAll, &QCheckBox::clicked, this, &PhotoView::slotCheckBoxSelectAll);
}

void PhotoView::InitComboBox()
{
    m_listDate.clear();
    m_listDateCount.clear();
    clearGridLayout();
    if (!m_pPhotoList || m_pPhotoList->isEmpty()) {
        return;
    }
    CPhotoDayBlocks::GroupByDay(*m_pPhotoList, &PhotoView::DayOfRecord, m_listDate, m_listDateCount);
    // Entry 0 stands for all days, so the day at position i of m_listDate is entry i + 1; the
    // slots subtract 1 again.
    ui.comboBox->AddItems(QStringList(tr("All Files")) + QStringList(m_listDate));
    ui.checkBox_currentDatePhoto->setCheckState(Qt::Checked);
    ui.checkBox_selectAll->setCheckState(Qt::Checked);
}

// Appends to the list, so nDay must equal the number of blocks already made. The block stays
// hidden until its caller has filled it.
ImagePreviewControls* PhotoView::CreateBlock(int nDay)
{
    auto* block = new ImagePreviewControls(m_pPhotoList, m_listDate.at(nDay), m_listDateCount.at(nDay),
                                           ImagePreviewControls::eKindErase, m_nEraseType, this, this);
    block->hide();
    // Hands on an uncheck that was made while this day had no block.
    if (m_eUnmadeState == Qt::Unchecked) {
        block->setImagePreviewControlCheckBoxStates(false);
    }
    m_listPreviewControls.append(block);
    m_pContentLayout->addWidget(block, 0, Qt::AlignTop);
    return block;
}

// Fills the gap without skipping a day: with 3 blocks made and nDay 5, it makes days 3, 4 and 5.
// It stops at the last day.
void PhotoView::MakeBlocksUpTo(int nDay)
{
    while (m_listPreviewControls.size() <= nDay && m_listPreviewControls.size() < m_listDate.size()) {
        CreateBlock(m_listPreviewControls.size());
    }
}

// Writes the choice straight into the photo records, as there is no block yet to do it. The state
// is noted even when the records are left alone, so blocks made later still take it.
void PhotoView::SetUnmadeDays(bool bChecked)
{
    m_eUnmadeState = bChecked ? Qt::Checked : Qt::Unchecked;
    if (!m_pPhotoList || IsHideChildWidgetCheckBox()) {
        return;
    }
    // Made blocks cover the front of the day list: with 10 days and 4 blocks, this leaves
    // positions 4 to 9.
    const QList<QString> unmade = m_listDate.mid(m_listPreviewControls.size());
    const QSet<QString> days(unmade.cbegin(), unmade.cend());
    for (PHOTO_INFO& record : *m_pPhotoList) {
        // Relies on strDate holding the same day text as m_listDate.
        if (days.contains(record.strDate)) {
            record.bIsChecked = bChecked;
        }
    }
}

void PhotoView::InitData()
{
    clearGridLayout();
    m_eUnmadeState = Qt::Checked;
    // A device may hold thousands of days: only those the first load fills are made.
    m_bFirstLoadDue = true;
    m_nFirstLoadDay = m_nFirstLoadDayMade = m_nFirstLoadTotal = 0;
    // The showing turn lays out and paints the page too: it makes the first day and tile alone.
    m_firstLoad.Run(kStepsAtShow);
    // Counts as the first load, which puts the next one at a scroll distance of 270.
    ++m_nLoadCount;
    ui.scrollArea->verticalScrollBar()->setValue(0);
}

// Runs one turn of the first load and returns whether more is left. nSteps is the budget: a new
// block and each thumbnail cost one step. The day, its progress and the total are kept in fields,
// so the next turn resumes where this one stopped.
bool PhotoView::ContinueFirstLoad(int nSteps)
{
    // A report from a block being filled may reach a slot that asks for the load again: the
    // step under way goes on, and days without a block yet take the page's state meanwhile.
    if (m_bInFirstLoadStep) {
        return false;
    }
    m_bInFirstLoadStep = true;
    // Each day asks for up to kFirstLoad until kFirstLoad are made; a day's request may be made
    // in pieces, since a block goes on from the thumbnails it has.
    while (m_bFirstLoadDue && nSteps > 0 && m_firstLoad.InTime()) {
        const bool bNewDay = m_nFirstLoadDayMade == 0;
        // The total is tested only between days, so a day once begun is completed. Days with 12,
        // 25 and 40 photos load 12 and then 25; at 37 the third isn't started.
        if (m_nFirstLoadDay >= m_listDate.size() || (bNewDay && m_nFirstLoadTotal >= kFirstLoad)) {
            m_bFirstLoadDue = false;
            break;
        }
        ImagePreviewControls* block = m_listPreviewControls.value(m_nFirstLoadDay);
        if (!block) {
            block = CreateBlock(m_nFirstLoadDay);
            // The piece below is at least one thumbnail even if this uses up the budget, so a
            // budget of 1 gives a block and one tile.
            --nSteps;
        }
        const int nWanted = BatchOf(m_listDateCount.at(m_nFirstLoadDay), kFirstLoad);
        // A few at a time: each tile reads its picture, and a turn looks at its time between.
        const int nPiece = std::max(1, std::min({nSteps, nWanted - m_nFirstLoadDayMade, kTilesBetweenLooks}));
        const int nMade = std::max(0, block->initData(0, nPiece));
        nSteps -= nMade;
        m_nFirstLoadDayMade += nMade;
        m_nFirstLoadTotal += nMade;
        // A block that makes fewer than asked has no more to give; moving on then keeps the loop
        // from asking it forever.
        if (m_nFirstLoadDayMade >= nWanted || nMade < nPiece) {
            block->show();
            ++m_nFirstLoadDay;
            m_nFirstLoadDayMade = 0;
        }
    }
    m_bInFirstLoadStep = false;
    return m_bFirstLoadDue;
}

void PhotoView::clearGridLayout()
{
    // The load is stopped before the blocks go, so that no later step works on a cleared list.
    m_firstLoad.Stop();
    m_bFirstLoadDue = false;
    CPhotoDayBlocks::Clear(m_listPreviewControls, m_pContentLayout);
}

// y is the scroll position as a negative number. With all days shown, each load moves the
// threshold on by 270, so after two loads the next needs y at -540 or lower. With one day shown,
// only reaching the bottom loads more.
void PhotoView::onSliderChanged(int x, int y)
{
    Q_UNUSED(x);
    EnsureBlocks();
    if (m_nShowMode == 1) {
        if (y != -ui.scrollArea->verticalScrollBar()->maximum()) {
            return;
        }
    } else if (y > -kScrollStep * m_nLoadCount) {
        return;
    }
    if (m_listDate.isEmpty() || m_listPreviewControls.isEmpty()) {
        return;
    }
    if (m_nShowMode == 1) {
        ImagePreviewControls* block = m_listPreviewControls.value(m_nCurrentIndex);
        if (block && !block->loadFinshed()) {
            block->initData(0, BatchOf(m_listDateCount.at(m_nCurrentIndex), kScrollLoad));
        }
        return;
    }
    int nTotal = 0;
    // Starts from the first day each time and skips finished ones until at least 20 thumbnails are
    // added or the days run out. The sum may overshoot: 5 from one day and 20 from the next make
    // 25. Going in order also keeps CreateBlock's rule on positions.
    for (int i = 0; i < m_listDate.size() && nTotal < kScrollLoad; ++i) {
        ImagePreviewControls* block =
            i < m_listPreviewControls.size() ? m_listPreviewControls.at(i) : CreateBlock(i);
        if (block->loadFinshed()) {
            continue;
        }
        nTotal += block->initData(0, BatchOf(m_listDateCount.at(i), kScrollLoad));
        block->show();
    }
    ++m_nLoadCount;
}

void PhotoView::slotComboBox(int index)
{
    EnsureBlocks();
    // A refilled box reports -1; that names no day.
    if (index < 0 || index > m_listDate.size()) {
        return;
    }
    if (index == 0) {
        for (ImagePreviewControls* block : qAsConst(m_listPreviewControls)) {
            block->show();
        }
        setPhotoDataCheck();
        m_nShowMode = 0;
    } else {
        m_nCurrentIndex = index - 1;
        // The chosen day may lie beyond the blocks made so far; this makes its position valid for
        // the access below.
        MakeBlocksUpTo(m_nCurrentIndex);
        for (ImagePreviewControls* block : qAsConst(m_listPreviewControls)) {
            block->hide();
        }
        ImagePreviewControls* block = m_listPreviewControls.at(m_nCurrentIndex);
        if (!block->loadFinshed()) {
            block->initData(0, BatchOf(m_listDateCount.at(m_nCurrentIndex), kDayLoad));
        }
        ui.checkBox_currentDatePhoto->setCheckState(HeaderState(block->getPreviewControlCheckBoxStates()));
        m_nShowMode = 1;
        block->show();
    }
    ui.scrollArea->verticalScrollBar()->setValue(0);
}

// Combines the made blocks with the unmade days, so the box doesn't show a full check while unmade
// days are unchecked.
void PhotoView::setPhotoDataCheck()
{
    ui.checkBox_currentDatePhoto->setCheckState(
        CPhotoDayBlocks::StateOf(m_listPreviewControls, UnmadeBlocks(), m_eUnmadeState));
}

void PhotoView::getImagePreviewControlStates()
{
    const Qt::CheckState state =
        CPhotoDayBlocks::StateOf(m_listPreviewControls, UnmadeBlocks(), m_eUnmadeState);
    ui.checkBox_selectAll->setCheckState(state);
    // A page without an account index uses the one-argument signal; the others add their index, so
    // the receiver can tell them apart.
    if (m_nIndexId < 1) {
        emit checkCheckSignal(state);
    } else {
        emit checkCheckSignal(state, m_nIndexId);
    }
}

// Brings both boxes in line with the blocks. A chosen day that has no block yet is shown with the
// state of the unmade days.
void PhotoView::setTwoCheckBoxStates()
{
    const int nIndex = ui.comboBox->currentIndex();
    if (nIndex < 0 || nIndex > m_listDate.size()) {
        return;
    }
    if (nIndex == 0) {
        setPhotoDataCheck();
    } else {
        const ImagePreviewControls* block = m_listPreviewControls.value(nIndex - 1);
        ui.checkBox_currentDatePhoto->setCheckState(
            block ? HeaderState(block->getPreviewControlCheckBoxStates()) : m_eUnmadeState);
    }
    getImagePreviewControlStates();
}

void PhotoView::slotCheckBoxSelectAll(bool checked)
{
    EnsureBlocks();
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    ui.checkBox_currentDatePhoto->setCheckState(state);
    ui.checkBox_selectAll->setCheckState(state);
    // The days not made yet first, so the blocks' reports already count them.
    SetUnmadeDays(checked);
    CPhotoDayBlocks::SetAll(m_listPreviewControls, checked);
    update();
}

void PhotoView::slotCheckBoxCurrentDate(bool checked)
{
    if (IsHideChildWidgetCheckBox()) {
        // The click has already toggled the box, so it is set back to checked; on such pages the
        // day's state can't be changed here.
        ui.checkBox_currentDatePhoto->setCheckState(Qt::Checked);
        return;
    }
    EnsureBlocks();
    const int nIndex = ui.comboBox->currentIndex();
    if (nIndex < 0 || nIndex > m_listDate.size()) {
        return;
    }
    // Entry 0 applies the choice to every day, unmade ones through their records; any other entry
    // narrows the list to that one day's block.
    QList<ImagePreviewControls*> blocks = m_listPreviewControls;
    if (nIndex > 0) {
        MakeBlocksUpTo(nIndex - 1);
        blocks = {m_listPreviewControls.at(nIndex - 1)};
    } else {
        SetUnmadeDays(checked);
    }
    for (ImagePreviewControls* block : qAsConst(blocks)) {
        block->setImagePreviewControlCheckBoxStates(checked);
        block->setImageControlStates(checked);
    }
    getImagePreviewControlStates();
}

// Acts on an uncheck only, because InitComboBox already starts both boxes as checked.
void PhotoView::RefreshCheckBoxInit(bool checked)
{
    if (!checked && !IsHideChildWidgetCheckBox()) {
        receiveLeftCheckBoxState(false);
    }
}

void PhotoView::receiveLeftCheckBoxState(bool checked)
{
    if (!IsHideChildWidgetCheckBox()) {
        slotCheckBoxSelectAll(checked);
    }
}

// Acts only if the index is this page's own; a choice meant for another page is just logged.
void PhotoView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    if (indexId == m_nIndexId) {
        receiveLeftCheckBoxState(checked);
        return;
    }
    qDebug() << "m_nIndexId========" << m_nIndexId << "=====indexId====" << indexId;
}
