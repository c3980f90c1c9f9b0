/*
 * Fills a flat table with one row per cookie, where the record index passed to InsertRow picks the
 * entry from a list the page does not own. The main constructor sets up the columns and header
 * first, then hands the list to the base page through InitContract. No key function goes with it,
 * as no column holds a record key.
 */
#include "SafariCookie.h"
#include "CommonModule/ui_SafariCookie.h"

#include <QHeaderView>

#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CPlainTextTip.h"

namespace
{
constexpr int kItemFontStyle = 8;
const QColor kItemColor(120, 120, 120);
} // namespace

CDetailTablePage::Traits SafariCookie::CookieTraits()
{
    Traits traits;
    traits.bEmptyListChecked = true;
    traits.bCheckColumnAlwaysHidden = true;
    return traits;
}

SafariCookie::SafariCookie(int eraseType, QList<STSafariCookieData>* list, QWidget* parent)
    : CDetailTablePage(eraseType, CookieTraits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::SafariCookie>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Only the form is set up here: the list stays null and the table gets no columns, so no row may
// be inserted.
SafariCookie::SafariCookie(QWidget* parent)
    : CDetailTablePage(0, CookieTraits(), parent), ui(std::make_unique<Ui::SafariCookie>())
{
    ui->setupUi(this);
}

SafariCookie::~SafariCookie() = default;

void SafariCookie::InitCtrl()
{
    ui->SafariCookieTable->clear();
    ui->SafariCookieTable->setStyleSheet(kPlainTableSheet);
    InitMiddleTable();
}

void SafariCookie::InitMiddleTable()
{
    QTableWidget* table = ui->SafariCookieTable;
    SetUpTable(table, 5);
    // Column 1 is the cookie's name here, not a key.
    table->setColumnHidden(1, false);
    // Starting widths for the first four columns; InsertItemToTable replaces them with its own
    // five.
    SetColumnWidths(table, {60, 200, 100, 100});
    InitHead();
    InitContract(table, std::make_unique<CDetailRecordList<STSafariCookieData>>(
                            m_pDataList, &STSafariCookieData::bIsChecked));
}

void SafariCookie::InitHead()
{
    SetHeader(ui->SafariCookieTable, {QString(), tr("Name"), tr("Created"), tr("Expired"), tr("Size")},
              kPlainHeaderSheet);
}

void SafariCookie::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void SafariCookie::InsertItemToTable(STSafariCookieData record, int row)
{
    QTableWidget* table = ui->SafariCookieTable;
    table->setCellWidget(row, 0, CreateCheckCell(row, record.bIsChecked));
    // The three-argument arg fills all places in one pass, so a "%1" inside a cookie name stays
    // literal text.
    const QString name = QString("%1%2%3").arg(record.strNamePart1, record.strNamePart2, record.strNamePart3);
    QTableWidgetItem* nameItem = MakeSkinItem(name, kItemFontStyle, kItemColor);
    // The tool tip carries the whole name, which may not fit the column.
    nameItem->setToolTip(CPlainTextTip::Of(name));
    table->setItem(row, 1, nameItem);
    table->setItem(row, 2, MakeSkinItem(record.strCreated, kItemFontStyle, kItemColor));
    table->setItem(row, 3, MakeSkinItem(record.strExpired, kItemFontStyle, kItemColor));
    // The size as the record holds it, unsigned: large cookies never show as negative.
    table->setItem(row, 4, MakeSkinItem(QString("%1 B").arg(record.nSize), kItemFontStyle, kItemColor));
    // Applied again with each row, so these are the widths of a filled table: column 2, for
    // example, goes from 100 to 150.
    SetColumnWidths(table, {60, 200, 150, 150, 100});
    for (int column = 1; column <= 4; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
}
