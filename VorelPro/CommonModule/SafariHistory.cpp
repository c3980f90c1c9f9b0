/*
 * Shows history records one per row and ties each row to its record by a key text made from the
 * record's number. KeyOf supplies that text both to the table's column 1 and to the record list
 * given to InitContract. The list belongs to the caller and must outlive its use by the page.
 */
#include "SafariHistory.h"
#include "CommonModule/ui_SafariHistory.h"

#include <QHeaderView>

#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"

namespace
{
constexpr int kItemFontStyle = 8;
const QColor kItemColor(120, 120, 120);

// Both users of the key must get identical text, so change the format only here.
QString KeyOf(const STSafariHistoryData& record)
{
    return QString::number(record.nID, 10);
}
} // namespace

SafariHistory::SafariHistory(int eraseType, QList<STSafariHistoryData>* list, QWidget* parent)
    : CDetailTablePage(eraseType, Traits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::SafariHistory>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Without InitCtrl the table has no columns and the list stays null; InsertRow would dereference
// that null pointer.
SafariHistory::SafariHistory(QWidget* parent)
    : CDetailTablePage(0, Traits(), parent), ui(std::make_unique<Ui::SafariHistory>())
{
    ui->setupUi(this);
}

SafariHistory::~SafariHistory() = default;

void SafariHistory::InitCtrl()
{
    ui->SafariHistory_2->clear();
    ui->SafariHistory_2->setStyleSheet(kPlainTableSheet);
    InitMiddleTable();
}

void SafariHistory::InitMiddleTable()
{
    QTableWidget* table = ui->SafariHistory_2;
    SetUpTable(table, 4);
    SetColumnWidths(table, {60, 20, 200, 200});
    InitHead();
    // The list wrapper gets the check flag as a member pointer, so it works on the caller's
    // records directly.
    InitContract(table, std::make_unique<CDetailRecordList<STSafariHistoryData>>(
                            m_pDataList, &STSafariHistoryData::bIsChecked, &KeyOf));
}

void SafariHistory::InitHead()
{
    SetHeader(ui->SafariHistory_2, {QString(), QString(), tr("Title"), tr("URL")}, kPlainHeaderSheet);
}

void SafariHistory::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void SafariHistory::InsertItemToTable(STSafariHistoryData record, int row)
{
    QTableWidget* table = ui->SafariHistory_2;
    table->setCellWidget(row, 0, CreateCheckCell(row, record.bIsChecked));
    table->setItem(row, 1, MakeSkinItem(KeyOf(record), kItemFontStyle, kItemColor));
    table->setItem(row, 2, MakeSkinItem(record.strTitle, kItemFontStyle, kItemColor));
    table->setItem(row, 3, MakeSkinItem(record.strURL, kItemFontStyle, kItemColor));
    // Fixed mode keeps the user from dragging these columns to another width.
    for (int column = 1; column <= 3; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
}
