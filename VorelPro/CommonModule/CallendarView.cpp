/*
 * Fills a table with calendar events and shows the title of the chosen one beside it. The full
 * constructor sets up widgets and table and hands the record list to the base page, which then
 * asks for rows through InsertRow. Column 1 carries each event's key as text, and a click reads
 * that key back from the current row to find the record again. Tool tips are drawn by the page
 * itself in event(), with text wrapped by ChangeStr. The page keeps only a pointer to the caller's
 * list, so that list has to outlive it.
 */
#include "CallendarView.h"
#include "CommonModule/ui_CallendarView.h"

#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QHeaderView>
#include <QToolTip>

#include "BRApplicationInfo.h"
#include "BRLineDelegate.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CPlainTextTip.h"
#include "CSkin.h"

namespace
{
constexpr int kColumns = 6;
constexpr int kTipLineWidth = 392;
constexpr int kTipWideExtra = 100;
constexpr int kTitleElideWidth = 60;

// The decimal id, for example 42 becomes "42". Column 1, the record list and GetCallendar all rely
// on this one form, so a change here has to suit each of them.
QString KeyOf(const CALENDAR& record)
{
    return QString::number(record.nID, 10);
}

// The caller owns the item until setItem passes it to the table.
QTableWidgetItem* MakeItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}
} // namespace

// Measures the growing line after each character and starts a new one once it passes the limit.
// The remainder is added at the last character, so a short text comes back as one line without a
// newline and an empty text stays empty.
QString ChangeStr(QString& text, int)
{
    QFont font("Segoe UI", 9);
    font.setWeight(QFont::Normal);
    const QFontMetrics metrics(font);
    QString result;
    QString line;
    for (int i = 0; i < text.size(); ++i) {
        line += text.at(i);
        if (metrics.horizontalAdvance(line) > kTipLineWidth) {
            result += line + "\n";
            line.clear();
        } else if (i == text.size() - 1) {
            result += line;
        }
    }
    return result;
}

// Clicks on the table choose the event to show here, so they must not toggle the check boxes as
// well.
CDetailTablePage::Traits CallendarView::CalendarTraits()
{
    Traits traits;
    traits.bTableClicksCheckRows = false;
    return traits;
}

CallendarView::CallendarView(int eraseType, QList<CALENDAR>* list, QWidget* parent)
    : CDetailTablePage(eraseType, CalendarTraits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::CallendarView>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Sets up the widgets only: the list stays null and the table gets no columns, header or click
// handler.
CallendarView::CallendarView(QWidget* parent)
    : CDetailTablePage(0, CalendarTraits(), parent), ui(std::make_unique<Ui::CallendarView>())
{
    ui->setupUi(this);
}

// Defined here because the header only forward-declares Ui::CallendarView, and unique_ptr needs
// the complete type to delete it.
CallendarView::~CallendarView() = default;

void CallendarView::InitCtrl()
{
    QTableWidget* table = ui->roughTWdg;
    // clear() also drops header items, so it has to come before InitMiddleTable, which sets the
    // header.
    table->clear();
    table->setStyleSheet("QTableWidget#roughTWdg{background-color:rgb(255,255,255); "
                         "alternate-background-color:rgb(245,245,245);"
                         "color: rgb(97, 108, 114);selection-color: rgb(97, 108, "
                         "114);selection-background-color: rgb(229, 242, "
                         "255);gridline-color: rgb(255,255,255);border-color: rgb(238, 238, 238);border-top: "
                         "none;border-bottom: "
                         "none;border-left: none;border-right: 1px solid #eeeeee;}");
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    InitMiddleTable();

    // label_4 is of a type derived from QLabel; without the cast the braced list would have no
    // single element type.
    for (QLabel* label : {ui->label, ui->label_2, ui->label_3, static_cast<QLabel*>(ui->label_4)})
        label->setFont(SkinFont(6));
    ui->label_4->setMargin(5);
    ui->label_4->SetPaddingWidth(10);
}

void CallendarView::InitMiddleTable()
{
    QTableWidget* table = ui->roughTWdg;
    SetUpTable(table, kColumns);
    table->setFocusPolicy(Qt::NoFocus);
    SetColumnWidths(table, {60, 90, 80, 80, 80});
    table->setItemDelegate(new BRLineDelegate(table));
    InitHead();
    // Binds the rows to the caller's list, with bIsChecked as the selection flag and KeyOf as the
    // key. m_pDataList must already be set at this point.
    InitContract(table,
                 std::make_unique<CDetailRecordList<CALENDAR>>(m_pDataList, &CALENDAR::bIsChecked, &KeyOf));
    connect(table, &QTableWidget::cellClicked, this, &CallendarView::UpdateDetailForClicked);
    for (int column = 0; column < kColumns; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
}

void CallendarView::InitHead()
{
    QTableWidget* table = ui->roughTWdg;
    SetHeader(table, {QString(), QString(), tr("Title"), tr("Location"), tr("Start"), tr("End")},
              "QHeaderView::section {color: #616c72;background-color: transparent;border: 0px solid "
              "#eeeeee;border-width: 0px 0px 1px 0px;border-color: #e8e8e8;}");
    table->horizontalHeader()->setFont(SkinFont(7));
    table->verticalHeader()->setDefaultSectionSize(40);
}

void CallendarView::FirstBatchLoaded()
{
    LoadFirstData();
}

// Needs a non-null list and an index inside it, since neither is checked here.
void CallendarView::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void CallendarView::InsertItemToTable(CALENDAR record, int row)
{
    QTableWidget* table = ui->roughTWdg;
    table->setCellWidget(row, 0, CreateCheckCell(row, record.bIsChecked));
    table->setItem(row, 1, MakeItem(KeyOf(record), Qt::AlignCenter));
    table->setItem(row, 2, MakeItem(record.strTitle, Qt::AlignCenter));
    table->setItem(row, 3, MakeItem(record.strLocation, Qt::AlignLeft | Qt::AlignVCenter));
    table->setItem(row, 4, MakeItem(record.strStartTime, Qt::AlignCenter));
    table->setItem(row, 5, MakeItem(record.strEndTime, Qt::AlignCenter));
    // Both time columns get 130 pixels with every inserted row, which replaces the width given to
    // them earlier.
    table->setColumnWidth(4, 130);
    table->setColumnWidth(5, 130);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
}

void CallendarView::isCheckedRow(int row, int column)
{
    qDebug() << "isCheckedRow"
             << "===> called"
             << "row===" << row << "column===" << column;
    CDetailTablePage::isCheckedRow(row, column);
}

// Shows the first event so the title is filled before any click; a null or empty list leaves it as
// it is.
void CallendarView::LoadFirstData()
{
    if (m_pDataList && !m_pDataList->isEmpty())
        ShowDetail(m_pDataList->first());
}

void CallendarView::UpdateDetailForClicked(int, int)
{
    QTableWidget* table = ui->roughTWdg;
    // The check column is filled with a cell widget rather than an item, so the current cell may
    // have no item to go by.
    if (!table->currentItem())
        return;
    const QTableWidgetItem* key = table->item(table->currentRow(), 1);
    if (!key)
        return;
    ShowDetail(GetCallendar(key->text()));
}

void CallendarView::ShowDetail(const CALENDAR& record)
{
    ui->label_2->setText(geteElidedText(ui->label_2->font(), record.strTitle, kTitleElideWidth));
    ui->label_4->SetContent(record.strTitle);
}

// Linear search that returns a copy of the first match. An unknown key gives a default record, not
// an error.
CALENDAR CallendarView::GetCallendar(QString key)
{
    if (m_pDataList) {
        for (const CALENDAR& record : *m_pDataList) {
            if (KeyOf(record) == key)
                return record;
        }
    }
    return CALENDAR();
}

QString CallendarView::geteElidedText(QFont font, QString text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

QTableWidgetItem* CallendarView::ItemUnderCursor(const QPoint& global) const
{
    // Looked up in the viewport, so the last row and a header of any height give the right item.
    return ui->roughTWdg->itemAt(ui->roughTWdg->viewport()->mapFromGlobal(global));
}

bool CallendarView::event(QEvent* e)
{
    // Only tool tip requests are handled here. They count as handled even when no item lies under
    // the cursor, and then no tip is shown.
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    QTableWidget* table = ui->roughTWdg;
    const QPoint global = QCursor::pos();
    const QPoint local = table->mapFromGlobal(global);
    const QTableWidgetItem* item = ItemUnderCursor(global);
    if (!item)
        return true;

    QString text = item->text();
    const QString tip = CPlainTextTip::Of(ChangeStr(text, 300));
    const int measured = QFontMetrics(QToolTip::font()).horizontalAdvance(text);
    // The estimated tip width: a text of 300 pixels counts as 300, while one of 1000 pixels is
    // wrapped and counts as 392 + 100 = 492.
    const int width = measured <= kTipLineWidth ? measured : kTipLineWidth + kTipWideExtra;

    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::Inactive, QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::ToolTipText, QColor(72, 72, 72, 255));
    // QToolTip's palette is shared by the whole application, so these colours also reach tips of
    // other widgets.
    QToolTip::setPalette(palette);

    // In the right half of the table the tip is moved left by its estimated width, so that it
    // opens towards the middle.
    if (local.x() >= table->width() / 2)
        QToolTip::showText(QPoint(global.x() - width, global.y()), tip);
    else
        QToolTip::showText(global, tip);
    return true;
}
