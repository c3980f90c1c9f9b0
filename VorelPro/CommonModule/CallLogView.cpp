/*
 * Presents call records as a seven-column table with a check box on each row. The constructor that
 * takes a list styles the table, sets its columns and headings, and hands the base class an
 * adapter over that list. InsertRow then draws one record of the list into one table row, turning
 * its call type into a translated label. The records are read through the list pointer, so the
 * list must stay alive while the view uses it.
 */
#include "CallLogView.h"
#include "CommonModule/ui_CallLogView.h"

#include <QHeaderView>
#include <QIcon>

#include "BRLineDelegate.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CPlainTextTip.h"
#include "CommonTools.h"

namespace
{
constexpr int kColumns = 7;
constexpr int kRowHeight = 40;
constexpr int kBuiltHeaderHeight = 36;

struct SCallKind
{
    quint32 nType;
    const char* szText;
};

// Types match by exact value, not by bits: 65 finds its own entry although it contains 64 and 1,
// while 1 and 9 share a label.
const SCallKind kCallKinds[] = {{0, QT_TRANSLATE_NOOP("CallLogView", "incoming")},
                                {1, QT_TRANSLATE_NOOP("CallLogView", "outgoing")},
                                {9, QT_TRANSLATE_NOOP("CallLogView", "outgoing")},
                                {17, QT_TRANSLATE_NOOP("CallLogView", "outgoing facetime")},
                                {64, QT_TRANSLATE_NOOP("CallLogView", "incoming facetime missed")},
                                {65, QT_TRANSLATE_NOOP("CallLogView", "incoming missed")}};

// Serves both as the record list's key and as the text of column 1, so the two agree.
QString KeyOf(const CALL_LOG_SESSION& record)
{
    return QString::number(record.nID);
}

QTableWidgetItem* CentredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

// Returns the untranslated source text, which the caller passes to tr(). The context in the
// markers must stay the class name, or tr() finds no translation. A number not in the table, such
// as 2, gives "unknown".
const char* CallLogView::CallKindText(quint32 callType)
{
    for (const SCallKind& kind : kCallKinds) {
        if (kind.nType == callType)
            return kind.szText;
    }
    return QT_TRANSLATE_NOOP("CallLogView", "unknown");
}

CallLogView::CallLogView(int eraseType, QList<CALL_LOG_SESSION>* list, QWidget* parent)
    : CDetailTablePage(eraseType, Traits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::CallLogView>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Lays out the form only: the table is not set up and no record list is handed over, so there are
// no records for InsertRow to draw.
CallLogView::CallLogView(QWidget* parent)
    : CDetailTablePage(0, Traits(), parent), ui(std::make_unique<Ui::CallLogView>())
{
    ui->setupUi(this);
}

CallLogView::~CallLogView() = default;

void CallLogView::InitCtrl()
{
    QTableWidget* table = ui->callLogTableWidget;
    // This drops the header items along with the cells; InitHead sets the headings afterwards.
    table->clear();
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    table->setAlternatingRowColors(true);
    table->setStyleSheet(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229,242,255);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border: none;");
    table->setShowGrid(false);
    InitMiddleTable();
}

void CallLogView::InitMiddleTable()
{
    QTableWidget* table = ui->callLogTableWidget;
    table->setRowCount(7);
    SetUpTable(table, kColumns);
    table->setIconSize(QSize(26, 26));
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The table does not take ownership of a delegate, so it is made the parent to have it freed.
    table->setItemDelegate(new BRLineDelegate(table));
    SetColumnWidths(table, {60, 10, 146, 130, 130, 100, 60});
    InitHead();
    // The adapter tells the base class where the records are, which field holds the tick and how a
    // record is keyed.
    InitContract(table, std::make_unique<CDetailRecordList<CALL_LOG_SESSION>>(
                            m_pDataList, &CALL_LOG_SESSION::bIsChecked, &KeyOf));
}

void CallLogView::InitHead()
{
    SetHeader(ui->callLogTableWidget,
              {QString(), QString(), tr("Name"), tr("Phone Number"), tr("Date"), tr("Type"), tr("Time")},
              "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;color: "
              "#616c72;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}");
}

void CallLogView::InsertRow(int record, int row)
{
    // The first number is an index into the list and must be in range, as at() has no fallback;
    // the second is a table position and need not be equal.
    InsertItemToTable(m_pDataList->at(record), row);
}

// Works on a copy, so nothing done here reaches the list. The row must already exist, because
// setItem does not add rows; drawing a row again replaces its items.
void CallLogView::InsertItemToTable(CALL_LOG_SESSION record, int row)
{
    QTableWidget* table = ui->callLogTableWidget;
    table->setCellWidget(row, 0, CreateCheckCell(row, record.bIsChecked));
    const QString name = record.strName.isEmpty() ? QStringLiteral("unknown") : record.strName;

    table->setItem(row, 1, CentredItem(KeyOf(record)));
    QTableWidgetItem* nameItem = CentredItem(name);
    QIcon icon;
    icon.addFile(CommonTools::GetGSkinImagePath() + "avatar_mini_def.png", QSize(26, 26));
    nameItem->setIcon(icon);
    nameItem->setToolTip(CPlainTextTip::Of(name));
    table->setItem(row, 2, nameItem);
    QTableWidgetItem* numberItem = CentredItem(record.strNumber);
    numberItem->setToolTip(CPlainTextTip::Of(record.strNumber));
    table->setItem(row, 3, numberItem);
    table->setItem(row, 4, CentredItem(record.strDate));
    table->setItem(row, 5, CentredItem(tr(CallKindText(record.nCallType))));
    table->setItem(row, 6, CentredItem(record.strDuration));

    // Apart from the row height, these settings act on the whole table, so each drawn row applies
    // the fixed columns, the date column's 130 pixels and the header height again.
    for (int column = 0; column < kColumns; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    table->setColumnWidth(4, 130);
    table->setRowHeight(row, kRowHeight);
    table->horizontalHeader()->setFixedHeight(kBuiltHeaderHeight);
}
