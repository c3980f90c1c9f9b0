/*
 * Lists contacts in a table whose check cells mirror the state of the whole kind, as a contact has
 * no flag of its own. The full constructor styles the page, and SetTableRough then sets columns
 * and header and binds the record list to the base page. The base asks for rows through InsertRow,
 * and each row is built from a copy of the record. Long texts are elided to pixel widths, with
 * tool tips giving the name and company in full.
 */
#include "ContactView.h"
#include "CommonModule/ui_ContactView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>

#include "BRApplicationInfo.h"
#include "BRLineDelegate.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CPlainTextTip.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{
constexpr int kColumns = 7;

// Widths for eliding are measured in this bold 14 pixel font, not in the skin font set on the
// table, so the limits below belong to this font.
QFont MeasuringFont()
{
    QFont font("Segoe UI");
    font.setWeight(QFont::Bold);
    font.setPixelSize(14);
    return font;
}

// Elides at the right to width once the text measures width pixels or more.
QString Elided(const QFontMetrics& metrics, const QString& text, int width)
{
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// An empty tip leaves the item without a tool tip. The item belongs to the table once setItem has
// taken it.
QTableWidgetItem* MakeItem(const QString& text, Qt::Alignment alignment, const QString& tip = QString())
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    if (!tip.isEmpty())
        item->setToolTip(CPlainTextTip::Of(tip));
    return item;
}
} // namespace

// Single contacts can't be chosen, so clicks on cells or on the table must not check rows one by
// one.
CDetailTablePage::Traits ContactView::ContactTraits()
{
    Traits traits;
    traits.bEmptyListChecked = true;
    traits.bCellsCheckRows = false;
    traits.bTableClicksCheckRows = false;
    return traits;
}

ContactView::ContactView(int eraseType, QList<CONTACT_INFO>* list, QWidget* parent)
    : CDetailTablePage(eraseType, ContactTraits(), parent), m_pDataList(list),
      ui(std::make_unique<Ui::ContactView>())
{
    ui->setupUi(this);
    InitCtrl();
}

// Sets up the widgets only; the list stays null and neither the styling nor the table setup runs.
ContactView::ContactView(QWidget* parent)
    : CDetailTablePage(0, ContactTraits(), parent), ui(std::make_unique<Ui::ContactView>())
{
    ui->setupUi(this);
}

// Defined where Ui::ContactView is complete, as the unique_ptr member needs for deletion.
ContactView::~ContactView() = default;

void ContactView::InitCtrl()
{
    QTableWidget* table = ui->roughTWdg;
    // Runs before SetTableRough because clear() would remove the header texts set there.
    table->clear();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setIconSize(QSize(26, 26));
    table->setStyleSheet(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
        "255);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;");

    CSkin* skin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    setFont(skin->GetFontStyle(1));
    table->setFont(skin->GetFontStyle(6));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(skin->GetColorStyle(1)));
    setPalette(palette);

    // A vertical line drawn as a label, 1 pixel wide and 477 high, at a fixed place on the page.
    // It is in no layout here, so it doesn't follow a change of size.
    m_pSeparator = new QLabel(this);
    m_pSeparator->setFixedSize(1, 477);
    m_pSeparator->setStyleSheet("QLabel{background-color: #e6e6e6;}");
    m_pSeparator->move(653, 0);
    SetTableRough();
}

void ContactView::SetTableRough()
{
    QTableWidget* table = ui->roughTWdg;
    SetUpTable(table, kColumns);
    table->setFont(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(6));
    SetColumnWidths(table, {60, 20, 24, 136, 160, 150, 160});
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns 1 to 5 can't be resized by the user. The last column is left out, as it was set to
    // stretch over the remaining width.
    for (int column = 1; column <= 5; ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);

    SetHeader(table, {QString(), QString(), QString(), tr("Name"), tr("Company"), tr("Phone"), tr("Email")},
              "QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;color: "
              "#616c72;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}");
    table->horizontalHeader()->setFont(
        BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(9));
    table->verticalHeader()->setDefaultSectionSize(40);
    table->setItemDelegate(new BRLineDelegate(table));
    table->setFocusPolicy(Qt::NoFocus);

    // The null stands where a page with selectable records passes its flag member; CONTACT_INFO
    // has none to pass.
    InitContract(table, std::make_unique<CDetailRecordList<CONTACT_INFO>>(m_pDataList, nullptr));
    connect(table, &QTableWidget::itemClicked, this, &ContactView::ChangeDetailShow);
}

// Connected to itemClicked, but a click on a contact changes nothing on this page.
void ContactView::ChangeDetailShow(QTableWidgetItem*) {}

// Needs a non-null list and a valid record index, since neither is checked here.
void ContactView::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void ContactView::InsertItemToTable(CONTACT_INFO record, int row)
{
    QTableWidget* table = ui->roughTWdg;
    const QFontMetrics metrics(MeasuringFont());

    // Contacts have no flag of their own: a new row shows the state of the whole kind.
    table->setCellWidget(row, 0, CreateCheckCell(row, Records()->IsChecked(row)));
    table->setItem(row, 2, MakeItem(QString(), Qt::AlignCenter));

    // The name is cut to 80 pixels, which leaves room for the 26 pixel picture in the same cell.
    // The tool tip takes the uncut name.
    QTableWidgetItem* name =
        MakeItem(Elided(metrics, record.strName, 80), Qt::AlignLeft | Qt::AlignVCenter, record.strName);
    QIcon icon;
    icon.addFile(CommonTools::GetGSkinImagePath() + "avatar_mini_def.png", QSize(26, 26));
    name->setIcon(icon);
    table->setItem(row, 3, name);

    // Company and number are shown as the device gave them.
    const QString company =
        record.strCompany.isEmpty() ? tr("Unknown") : Elided(metrics, record.strCompany, 120);
    // The tip comes from the record and not from the shown text, so a contact shown as "Unknown"
    // gets no tip.
    table->setItem(row, 4, MakeItem(company, Qt::AlignCenter, record.strCompany));

    // Only the first number is shown, with runs of white space reduced to single blanks. A contact
    // without numbers gets an empty cell.
    QString number;
    if (!record.obLNumbers.isEmpty())
        number = Elided(metrics, record.obLNumbers.first().simplified(), 130);
    table->setItem(row, 5, MakeItem(number, Qt::AlignCenter, number));
    table->setItem(row, 6, MakeItem(QString(), Qt::AlignCenter));
}
