/*
 * Fills a four-column table from a bookmark list the page does not own: only the pointer is held,
 * so the list has to outlive its use here. The list constructor sets up columns, header and record
 * list in turn; InsertRow then turns one record index into one row.
 */
#include "BookMarkView.h"
#include "CommonModule/ui_BookMarkView.h"

#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CommonTools.h"

namespace
{
QString KeyOf(const BOOKMARK& record)
{
    return record.strTitle;
}

QTableWidgetItem* MakeItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}
} // namespace

BookMarkView::BookMarkView(int eraseType, QList<BOOKMARK>* list, QWidget* parent)
    : CDetailTablePage(eraseType, Traits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::BookMarkView>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Sets up the form alone: the list pointer stays null and no columns are made, so InsertRow, which
// dereferences the list, must not run on such a page.
BookMarkView::BookMarkView(QWidget* parent)
    : CDetailTablePage(0, Traits(), parent), ui(std::make_unique<Ui::BookMarkView>())
{
    ui->setupUi(this);
}

BookMarkView::~BookMarkView() = default;

void BookMarkView::InitCtrl()
{
    ui->bookMarkTWdgt->clear();
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    ui->bookMarkTWdgt->setStyleSheet(kPlainTableSheet);
    InitDialogTable();
}

void BookMarkView::InitDialogTable()
{
    QTableWidget* table = ui->bookMarkTWdgt;
    SetUpTable(table, 4);
    SetColumnWidths(table, {60, 20, 200});
    InitHead();
    InitContract(table,
                 std::make_unique<CDetailRecordList<BOOKMARK>>(m_pDataList, &BOOKMARK::bIsChecked, &KeyOf));
}

void BookMarkView::InitHead()
{
    SetHeader(ui->bookMarkTWdgt, {QString(), QString(), tr("Title"), tr("URL")}, kPlainHeaderSheet);
}

void BookMarkView::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void BookMarkView::InsertItemToTable(BOOKMARK record, int row)
{
    QTableWidget* table = ui->bookMarkTWdgt;
    table->setCellWidget(row, 0, CreateCheckCell(row, record.bIsChecked));
    // Carries the key from the same KeyOf the record list is given; changing only one of them
    // would break the tie between row and record.
    table->setItem(row, 1, MakeItem(KeyOf(record), Qt::AlignCenter));
    table->setItem(row, 2, MakeItem(record.strTitle, Qt::AlignLeft | Qt::AlignVCenter));
    table->setItem(row, 3, MakeItem(record.strURL, Qt::AlignLeft | Qt::AlignVCenter));
}
