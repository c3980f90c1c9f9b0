/*
 * Runs the table of a detail page over a list of records, building rows of widgets in batches and
 * keeping the selection both in the records and in the row cells. InitContract comes first and
 * connects the table; from then on scrolling down builds missing rows through InsertRow, and a
 * click reaches isCheckedRow, which writes the record and reports the combined state by
 * checkCheckSignal. A row without a check cell counts as not built, and its record's flag speaks
 * for it. Selecting all sets the built cells and each record.
 */
#include "CDetailTablePage.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "BRApplicationInfo.h"
#include "BRStyleCheckBoxDH.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CSkin.h"
#include "ScanIsOverFlag.h"

namespace
{
constexpr int kCheckColumn = 0;
constexpr int kKeyColumn = 1;
constexpr int kHeaderHeight = 40;

QFont TableFont(int weight)
{
    QFont font("Avenir", 12);
    font.setWeight(weight);
    return font;
}
} // namespace

const char* const CDetailTablePage::kPlainTableSheet =
    "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
    "255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;";
const char* const CDetailTablePage::kPlainHeaderSheet =
    "QHeaderView::section {background-color: transparent;border: 1px solid #eeeeee;border-width: 1px 0.5px "
    "1px 0.5px;}";

CDetailTablePage::CDetailTablePage(int eraseType, const Traits& traits, QWidget* parent)
    : QWidget(parent), m_nEraseType(eraseType), m_stTraits(traits)
{
}

CDetailTablePage::~CDetailTablePage() = default;

// The records are stored before the header box is made, because the box takes its first state from
// GetAllCheckBoxStatus.
void CDetailTablePage::InitContract(QTableWidget* table, std::unique_ptr<IDetailRecordList> records)
{
    m_pTable = table;
    m_pRecords = std::move(records);

    const bool bShowChecks = m_nEraseType != 0 && !m_stTraits.bCheckColumnAlwaysHidden;
    // A header box is created for each setting but eHeaderBoxNone, yet shown only for
    // eHeaderBoxByEraseType with a visible check column. A hidden one still receives its state.
    if (m_stTraits.eHeaderBox != eHeaderBoxNone) {
        m_pHeaderCheckBox = new BRStyleCheckBoxDH(m_pTable);
        m_pHeaderCheckBox->setChecked(GetAllCheckBoxStatus());
        m_pHeaderCheckBox->setGeometry(4, 10, 15, 15);
        m_pHeaderCheckBox->setVisible(bShowChecks && m_stTraits.eHeaderBox == eHeaderBoxByEraseType);
        connect(m_pHeaderCheckBox, qOverload<bool>(&BRStyleCheckBox::clicked), this,
                &CDetailTablePage::headerClicked_Slot);
    }
    m_pTable->setColumnHidden(kCheckColumn, !bShowChecks);

    // LoadData and isCheckedRow can be overridden; these connections reach the override through
    // virtual dispatch.
    connect(m_pTable->verticalScrollBar(), &QAbstractSlider::valueChanged, this, &CDetailTablePage::LoadData);
    if (m_stTraits.bTableClicksCheckRows)
        connect(m_pTable, &QTableWidget::cellClicked, this, &CDetailTablePage::isCheckedRow);
}

void CDetailTablePage::LoadStartData()
{
    if (!Attached() || !m_pRecords->HasList()) {
        FirstBatchLoaded();
        return;
    }
    // The table gets all its rows at once, so the scroll bar covers the whole list while most
    // cells may still be missing.
    m_pTable->setRowCount(TableRowCount());
    // ContinueFirstLoad works from these three fields, so they are reset before Run.
    m_bFirstLoadPending = true;
    m_bFirstRowsBuilt = false;
    m_nFirstLoadBuilt = 0;
    // The opening turn has the page to build and show: of a long list it takes the first row
    // alone, a short one it builds whole.
    m_firstLoad.Run(m_pRecords->Count() <= kFirstLoadSlice ? kFirstLoadSlice : kRowsAtOpening);
}

void CDetailTablePage::FinishFirstLoad()
{
    m_firstLoad.Finish();
}

// Does one turn of the first load and returns true while another turn is needed. Rows come first,
// up to kBatchRows over all turns, then FirstBatchLoaded runs once.
bool CDetailTablePage::ContinueFirstLoad(int nRows)
{
    if (!m_bFirstLoadPending)
        return false;
    if (!m_bFirstRowsBuilt) {
        // The turn's share, cut so that all turns together do not exceed kBatchRows.
        const int wanted = std::min(nRows, kBatchRows - m_nFirstLoadBuilt);
        // A few rows at least, then more while the turn has time: a row of widgets can take
        // milliseconds on a busy machine.
        int built = 0;
        bool bRowsLeft = true;
        while (built < wanted && (built < kRowsBeforeLooking || m_firstLoad.InTime())) {
            if (BuildMissingRows(1) == 0) {
                bRowsLeft = false;
                break;
            }
            ++built;
        }
        m_nFirstLoadBuilt += built;
        // A list that ends exactly with this turn's share still has bRowsLeft set; the next turn
        // then finds nothing to build and moves on.
        if (bRowsLeft && m_nFirstLoadBuilt < kBatchRows)
            return true;
        m_bFirstRowsBuilt = true;
        // What the page does next (a chat's first messages) is a turn's work of its own.
        if (m_firstLoad.Timed())
            return true;
    }
    // Cleared before the call, so a nested ContinueFirstLoad returns at once and FirstBatchLoaded
    // is not run twice.
    m_bFirstLoadPending = false;
    FirstBatchLoaded();
    return false;
}

void CDetailTablePage::FirstBatchLoaded() {}

int CDetailTablePage::TableRowCount() const
{
    return m_pRecords->Count();
}

int CDetailTablePage::RowOfRecord(int record) const
{
    return record;
}

// Returns -1 when the row stands for no record: out of range for a list without keys, or no key
// item or no matching key for a list with them.
int CDetailTablePage::RecordOfRow(int row) const
{
    const int count = m_pRecords->Count();
    if (!m_pRecords->HasKey())
        return row >= 0 && row < count ? row : -1;
    const QTableWidgetItem* key = m_pTable->item(row, kKeyColumn);
    if (!key)
        return -1;
    // Row i shows record i, so that record is the one unless the list has changed since; only
    // then is the first record with the key taken. Keys are not unique for every kind.
    if (row >= 0 && row < count && m_pRecords->Key(row) == key->text())
        return row;
    for (int i = 0; i < count; ++i) {
        if (m_pRecords->Key(i) == key->text())
            return i;
    }
    return -1;
}

void CDetailTablePage::OtherColumnClicked(int, int) {}

// The caller still has to put the cell into column 0; until then CheckCell finds nothing and the
// row counts as missing.
BRStyleTabelWidgetCheckBox* CDetailTablePage::CreateCheckCell(int row, bool checked)
{
    auto* cell = new BRStyleTabelWidgetCheckBox(m_pTable);
    cell->SetUserNumber(row, kCheckColumn);
    if (m_stTraits.bCellsCheckRows)
        connect(cell, &BRStyleTabelWidgetCheckBox::clickedTable, this, &CDetailTablePage::isCheckedRow);
    cell->setChecked(checked);
    return cell;
}

// Deletes at most nCells widgets and returns true only if it meets one more. Four widgets with
// nCells 2 take two calls: the first returns true, the second false.
bool CDetailTablePage::ReleaseCellWidgets(int nCells)
{
    if (!m_pTable) {
        return false;
    }
    // A cell widget lives on the viewport; the table forgets it as it is deleted. Taken from the
    // end of the viewport's children, so each bite looks only at what it deletes.
    const QObjectList& children = m_pTable->viewport()->children();
    int nDeleted = 0;
    for (int i = children.size() - 1; i >= 0; --i) {
        auto* pCell = qobject_cast<QWidget*>(children.at(i));
        if (!pCell) {
            continue;
        }
        if (nDeleted == nCells) {
            return true;
        }
        delete pCell;
        ++nDeleted;
    }
    return false;
}

// Null for a row not built yet, which callers use as the test for it.
BRStyleTabelWidgetCheckBox* CDetailTablePage::CheckCell(int row) const
{
    return qobject_cast<BRStyleTabelWidgetCheckBox*>(m_pTable->cellWidget(row, kCheckColumn));
}

// Asks the records, not the cells, so rows not built yet count too.
bool CDetailTablePage::GetAllCheckBoxStatus() const
{
    if (!m_pRecords->HasList())
        return true;
    const int count = m_pRecords->Count();
    if (count == 0)
        return m_stTraits.bEmptyListChecked;
    for (int i = 0; i < count; ++i) {
        if (!m_pRecords->IsChecked(i))
            return false;
    }
    return true;
}

void CDetailTablePage::ScrollLoadData()
{
    // A scroll batch follows the whole first one, so batches keep their places.
    FinishFirstLoad();
    if (!m_pRecords->HasList())
        return;
    // Set again on each batch, so the table follows a list whose length has changed.
    m_pTable->setRowCount(TableRowCount());
    BuildMissingRows(kBatchRows);
}

// Searches from record 0 each time and skips rows that have a check cell. With records 0 to 4
// built and a limit of 1 it builds record 5. InsertRow must place such a cell, or the same record
// is built again.
int CDetailTablePage::BuildMissingRows(int nLimit)
{
    const int count = m_pRecords->Count();
    int built = 0;
    for (int i = 0; i < count && built < nLimit; ++i) {
        const int row = RowOfRecord(i);
        if (CheckCell(row))
            continue;
        InsertRow(i, row);
        ++built;
    }
    return built;
}

void CDetailTablePage::LoadData(int value)
{
    if (!Attached())
        return;
    if (value > m_nLastScrollValue)
        ScrollLoadData();
    // Stored on the way up as well, so the next move down is measured from there: after 10 and
    // then 4, a move to 6 loads rows.
    m_nLastScrollValue = value;
}

// Reaches only built rows. The others take their state from the record when they are built, so the
// caller must write the records too.
void CDetailTablePage::SetBuiltCellsChecked(bool checked)
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (BRStyleTabelWidgetCheckBox* cell = CheckCell(row))
            cell->setChecked(checked);
    }
    SetHeaderState(checked ? Qt::Checked : Qt::Unchecked);
}

void CDetailTablePage::SetHeaderState(Qt::CheckState state)
{
    if (m_pHeaderCheckBox)
        m_pHeaderCheckBox->setCheckState(state);
}

// The signal goes out before the records are written, so a slot called directly by it still reads
// the earlier flags.
void CDetailTablePage::headerClicked_Slot(bool checked)
{
    if (!Attached())
        return;
    SetBuiltCellsChecked(checked);
    emit checkCheckSignal(checked ? Qt::Checked : Qt::Unchecked);
    synchronizationOrgDataIsCheck(checked);
}

// With bSelectAllAfterScan the call is ignored until the scan is over, and the new state is
// reported back by checkCheckSignal.
void CDetailTablePage::receiveLeftCheckBoxState(bool checked)
{
    if (!Attached())
        return;
    if (m_stTraits.bSelectAllAfterScan && !ScanIsOverFlag)
        return;
    SetBuiltCellsChecked(checked);
    if (m_stTraits.bSelectAllAfterScan)
        emit checkCheckSignal(checked ? Qt::Checked : Qt::Unchecked);
    synchronizationOrgDataIsCheck(checked);
}

// Goes by record and not by row, so records without a built row are included.
void CDetailTablePage::synchronizationOrgDataIsCheck(bool checked)
{
    for (int i = 0; i < m_pRecords->Count(); ++i)
        m_pRecords->SetChecked(i, checked);
}

void CDetailTablePage::isCheckedRow(int row, int column)
{
    if (!Attached())
        return;
    FinishFirstLoad();
    // Looked up after FinishFirstLoad, as the first batch may have just built this row.
    BRStyleTabelWidgetCheckBox* cell = CheckCell(row);
    if (cell && m_stTraits.bKeepCheckedWhileScanning && !ScanIsOverFlag)
        cell->setChecked(true);
    if (column != kCheckColumn) {
        OtherColumnClicked(row, column);
        return;
    }
    // Rows are built in batches, so the user can reach a row that has no cell yet.
    if (!cell)
        return;
    const int record = RecordOfRow(row);
    // A partially checked cell is stored as checked.
    if (record >= 0)
        m_pRecords->SetChecked(record, cell->checkState() != Qt::Unchecked);
    checkTitleCheckBox();
}

// A cell's state comes before its record's flag, because only the cell can be partially checked.
// Such a cell adds to neither sum.
void CDetailTablePage::checkTitleCheckBox()
{
    const int count = m_pRecords->Count();
    int checked = 0;
    int unchecked = 0;
    for (int i = 0; i < count; ++i) {
        const BRStyleTabelWidgetCheckBox* cell = CheckCell(RowOfRecord(i));
        const Qt::CheckState state =
            cell ? cell->checkState() : (m_pRecords->IsChecked(i) ? Qt::Checked : Qt::Unchecked);
        checked += state == Qt::Checked;
        unchecked += state == Qt::Unchecked;
    }
    const Qt::CheckState state = HeaderState(checked, unchecked, count);
    SetHeaderState(state);
    emit checkCheckSignal(state);
}

// Of 3 rows, 3 and 0 give checked, 0 and 3 unchecked, 2 and 1 partially checked. The first test
// also makes a total of 0 checked, so callers that want something else must catch it earlier.
Qt::CheckState CDetailTablePage::HeaderState(int checked, int unchecked, int total)
{
    if (checked == total)
        return Qt::Checked;
    if (unchecked == total)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

// The columns are created first, since hiding the key column needs it to exist.
void CDetailTablePage::SetUpTable(QTableWidget* table, int columns)
{
    table->setColumnCount(columns);
    table->setColumnHidden(kKeyColumn, true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFixedHeight(kHeaderHeight);
    table->setFont(TableFont(QFont::Normal));
}

// Widths run from column 0 without gaps, so the hidden key column needs an entry as well.
void CDetailTablePage::SetColumnWidths(QTableWidget* table, std::initializer_list<int> widths)
{
    int column = 0;
    for (int width : widths)
        table->setColumnWidth(column++, width);
}

// Qt applies labels only to existing columns, so SetUpTable has to come first.
void CDetailTablePage::SetHeader(QTableWidget* table, const QStringList& labels, const QString& sheet)
{
    table->setHorizontalHeaderLabels(labels);
    table->horizontalHeader()->setFont(TableFont(QFont::Bold));
    table->horizontalHeader()->setStyleSheet(sheet);
}

// The caller owns the item until it hands it to a table with setItem.
QTableWidgetItem* CDetailTablePage::MakeSkinItem(const QString& text, int fontStyle, const QColor& color)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(color);
    item->setFont(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(fontStyle));
    return item;
}
