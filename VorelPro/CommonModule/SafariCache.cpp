/*
 * Lays out a two-level list in one flat table: each site takes a header row plus one row per
 * cached item, so a record's index and its table row differ. The row overrides convert between the
 * two by adding up block sizes from the list, which the page holds by pointer and does not own.
 * InsertRow fills a header row and hides the block below it. The first click on that row fills its
 * sub rows, and each click flips their visibility.
 */
#include "SafariCache.h"
#include "CommonModule/ui_SafariCache.h"

#include <QHeaderView>

#include "BRApplicationInfo.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CSkin.h"

namespace
{
constexpr int kItemFontStyle = 8;
// The cell in this column stores the fold state as text: "0" folded, "1" unfolded. AddSubItemShow
// reads it back.
constexpr int kFoldColumn = 1;
constexpr int kNameColumn = 2;
const QColor kItemColor(120, 120, 120);

QString SizeText(quint32 size)
{
    return QString("%1 B").arg(size);
}
} // namespace

CDetailTablePage::Traits SafariCache::CacheTraits()
{
    Traits traits;
    traits.bEmptyListChecked = true;
    return traits;
}

SafariCache::SafariCache(int eraseType, QList<STSafariCacheSession>* list, QWidget* parent)
    : CDetailTablePage(eraseType, CacheTraits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::SafariCache>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Leaves the list null and the table without columns or click handling, as InitCtrl is not run.
// The row lookups then answer 0 or -1.
SafariCache::SafariCache(QWidget* parent)
    : CDetailTablePage(0, CacheTraits(), parent), ui(std::make_unique<Ui::SafariCache>())
{
    ui->setupUi(this);
}

SafariCache::~SafariCache() = default;

void SafariCache::InitCtrl()
{
    ui->SafariCacheTable->clear();
    ui->SafariCacheTable->setStyleSheet(kPlainTableSheet);
    InitMiddleTable();
}

void SafariCache::InitMiddleTable()
{
    QTableWidget* table = ui->SafariCacheTable;
    SetUpTable(table, 5);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(2, 200);
    table->setColumnWidth(3, 100);
    table->setColumnWidth(4, 100);
    InitHead();
    InitContract(table, std::make_unique<CDetailRecordList<STSafariCacheSession>>(
                            m_pDataList, &STSafariCacheSession::bIsChecked));
    connect(table, &QTableWidget::itemClicked, this, &SafariCache::AddSubItemShow);
}

void SafariCache::InitHead()
{
    SetHeader(ui->SafariCacheTable, {QString(), QString(), tr("Item"), tr("Count"), tr("Size")},
              kPlainHeaderSheet);
}

// Counts hidden sub rows too. Sites with 2, 0 and 3 items take 3 + 1 + 4 = 8 rows.
int SafariCache::GetShowRecordNums() const
{
    if (!m_pDataList)
        return 0;
    int rows = 0;
    for (const STSafariCacheSession& site : *m_pDataList)
        rows += site.obLCacheData.size() + 1;
    return rows;
}

// Sums the blocks before the site: with 2, 0 and 3 items, site 2 starts at row 3 + 1 = 4. An index
// past the end gives the total row count.
int SafariCache::FindInsertCachesPageHeaderRowNo(int site) const
{
    if (!m_pDataList)
        return 0;
    int row = 0;
    for (int i = 0; i < site && i < m_pDataList->size(); ++i)
        row += m_pDataList->at(i).obLCacheData.size() + 1;
    return row;
}

// Inverse of FindInsertCachesPageHeaderRowNo, for header rows only. With 2, 0 and 3 items, row 4
// gives site 2, while row 1 gives -1 because the next header, row 3, is already past it.
int SafariCache::FindCachesPageAccordingToRowNo(int row) const
{
    if (!m_pDataList)
        return -1;
    int siteRow = 0;
    for (int i = 0; i < m_pDataList->size(); ++i) {
        if (siteRow == row)
            return i;
        if (siteRow > row)
            break;
        siteRow += m_pDataList->at(i).obLCacheData.size() + 1;
    }
    return -1;
}

int SafariCache::TableRowCount() const
{
    return GetShowRecordNums();
}

int SafariCache::RowOfRecord(int record) const
{
    return FindInsertCachesPageHeaderRowNo(record);
}

int SafariCache::RecordOfRow(int row) const
{
    return FindCachesPageAccordingToRowNo(row);
}

// Touches the count rows below the given one, never that row itself; a count of 0 changes nothing.
void SafariCache::HiddenOrShowSomeItems(int row, int count, bool hide)
{
    for (int i = 1; i <= count; ++i)
        ui->SafariCacheTable->setRowHidden(row + i, hide);
}

void SafariCache::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void SafariCache::InsertItemToTable(STSafariCacheSession record, int row)
{
    QTableWidget* table = ui->SafariCacheTable;
    table->setCellWidget(row, 0, CreateCheckCell(row, record.bIsChecked));
    // Starts as folded, matching the sub rows hidden at the end of this method.
    table->setItem(row, kFoldColumn, MakeSkinItem(QString("%1").arg(0), kItemFontStyle, kItemColor));
    table->setItem(row, kNameColumn, MakeSkinItem(record.strName, kItemFontStyle, kItemColor));
    table->setItem(row, 3,
                   MakeSkinItem(QString("%1").arg(record.obLCacheData.size()), kItemFontStyle, kItemColor));
    table->setItem(row, 4, MakeSkinItem(SizeText(record.nSize), kItemFontStyle, kItemColor));
    for (int column = 1; column <= 4; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    HiddenOrShowSomeItems(row, record.obLCacheData.size(), true);
}

// Fills just the name and size cells; the count column stays empty, since it applies to whole
// sites.
void SafariCache::InsertSubItemToTable(STCacheData record, int row)
{
    QTableWidget* table = ui->SafariCacheTable;
    const QFont font =
        BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(kItemFontStyle);
    for (const auto& [column, text] : {std::pair<int, QString>(kNameColumn, record.strName),
                                       std::pair<int, QString>(4, SizeText(record.nSize))}) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(font);
        table->setItem(row, column, item);
    }
    table->setRowHidden(row, false);
}

void SafariCache::AddSubItemShow(QTableWidgetItem* item)
{
    if (!item)
        return;
    QTableWidget* table = ui->SafariCacheTable;
    const int row = item->row();
    const int site = FindCachesPageAccordingToRowNo(row);
    // A sub row, or a site row that is not built yet, has nothing to unfold.
    QTableWidgetItem* fold = site < 0 ? nullptr : table->item(row, kFoldColumn);
    if (!fold)
        return;
    const STSafariCacheSession record = m_pDataList->at(site);
    for (int j = 0; j < record.obLCacheData.size(); ++j) {
        // The name cell doubles as the mark of a built sub row, so later clicks reuse the items.
        if (!table->item(row + j + 1, kNameColumn))
            InsertSubItemToTable(record.obLCacheData.at(j), row + j + 1);
    }
    // The state before the click decides: "0" shows the block and stores "1", the next click hides
    // it and stores "0".
    const bool bFolded = fold->text().toInt() == 0;
    HiddenOrShowSomeItems(row, record.obLCacheData.size(), !bFolded);
    fold->setText(bFolded ? "1" : "0");
}
