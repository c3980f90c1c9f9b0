/*
 * Lists notes in a three-column table and shows the chosen one as a column of bubbles. The base
 * page asks for rows through InsertRow, and each row carries its note's key as text in column 1. A
 * click reads that key, finds the note in the list by it and rebuilds the bubbles; m_strCurrentKey
 * remembers the key shown, so clicking the same note again costs nothing. The list belongs to the
 * caller and has to outlive the page.
 */
#include "Note.h"
#include "CommonModule/ui_Note.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>

#include "BRApplicationInfo.h"
#include "BRMessageListShowWidget.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CElidedText.h"
#include "CSkin.h"
#include "MyMessageControl.h"
#include "ScanIsOverFlag.h"

namespace
{
constexpr int kColumns = 3;
constexpr int kRowHeight = 44;
constexpr int kTitleWidth = 200;

// The id in decimal. Column 1, the lookup in GetCurrentMemo and the record list all use this one
// form, so a change here reaches all three together.
QString KeyOf(const STNoteSession& note)
{
    return QString::number(note.nID, 10);
}

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}

// Records of other types are never blank here, even when their strText is empty.
bool IsBlankText(const STNoteRecord& record)
{
    return record.nType == 0 && record.strText.trimmed().isEmpty();
}
} // namespace

// Static, because the constructors call it for the base class before the Note itself exists.
CDetailTablePage::Traits Note::NoteTraits()
{
    Traits traits;
    traits.eHeaderBox = eHeaderBoxNone;
    return traits;
}

Note::Note(int eraseType, QList<STNoteSession>* list, QWidget* parent)
    : CDetailTablePage(eraseType, NoteTraits(), parent), ui(std::make_unique<Ui::Note>()), m_pDataList(list)
{
    ui->setupUi(this);
    InitCtrl();
    connect(this, &Note::checkCheckSignal, this, &Note::synchronizeMsgCheckSlot);
    connect(this, &Note::checkBoxChangeMessageSignal, this, &Note::receiveLeftCheckBoxState);
}

// Builds the form only: the list pointer stays null, and neither the table nor the connections are
// set up.
Note::Note(QWidget* parent) : CDetailTablePage(0, NoteTraits(), parent), ui(std::make_unique<Ui::Note>())
{
    ui->setupUi(this);
}

Note::~Note() = default;

void Note::InitCtrl()
{
    ui->roughTWdg->clear();
    ui->roughTWdg->setStyleSheet("color: rgb(97, 108, 114);selection-color: rgb(97, 108, "
                                 "114);selection-background-color: rgb(229, 242, "
                                 "255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, "
                                 "238);border: 1px solid #eeeeee;");
    InitMiddleTable();
    for (QLabel* label : {ui->label, ui->label_2, ui->label_3, ui->label_4, ui->label_9})
        label->setFont(SkinFont(6));
    ui->label_44->setFont(SkinFont(7));
    ui->label_2->setWordWrap(false);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->roughTWdg->setFocusPolicy(Qt::NoFocus);
}

void Note::InitMiddleTable()
{
    QTableWidget* table = ui->roughTWdg;
    SetUpTable(table, kColumns);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(2, 205);
    // Connected ahead of the contract's own, so a click opens the note before it checks the row.
    connect(table, &QTableWidget::cellClicked, this, &Note::UpdateDetailForClicked);
    InitContract(table, std::make_unique<CDetailRecordList<STNoteSession>>(
                            m_pDataList, &STNoteSession::bIsChecked, &KeyOf));
}

// Selecting a cell by code emits no cellClicked, so the first note's detail has to be drawn
// explicitly.
void Note::FirstBatchLoaded()
{
    if (!m_pDataList)
        return;
    ui->roughTWdg->setCurrentCell(0, 2);
    UpdateFirstData();
}

void Note::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
}

void Note::InsertItemToTable(STNoteSession note, int row)
{
    QTableWidget* table = ui->roughTWdg;
    auto* cell = new BRMessageListShowWidget(table);
    // Only the first ten characters of the date go into the row, so "2020-01-02 03:04" would show
    // as "2020-01-02"; the detail pane shows the whole text.
    cell->setNoteContentShow(ShownTitle(note, QStringLiteral("NULL")), note.strDate.left(10),
                             note.strContent);
    table->setCellWidget(row, 0, CreateCheckCell(row, note.bIsChecked));
    table->setItem(row, 1, new QTableWidgetItem(KeyOf(note)));
    table->setCellWidget(row, 2, cell);
}

// Gives the position of the first space, else of the first line break, else -1. A match at
// position 0 doesn't count, since cutting there would leave nothing: "Shop list" gives 4.
int Note::GetStringIndex(QString text)
{
    const int space = text.indexOf(QLatin1Char(' '));
    if (space > 0)
        return space;
    const int lineBreak = text.indexOf(QLatin1Char('\n'));
    return lineBreak > 0 ? lineBreak : -1;
}

QString Note::ShownTitle(const STNoteSession& note, const QString& fallback)
{
    // A note that isn't deleted keeps its title even when it is empty; the fallback serves deleted
    // notes only.
    if (!note.bIsDeleted)
        return note.strTitle;
    // Simplifying first removes leading blanks and turns line breaks into spaces, so "
    // Shop\nlist" becomes "Shop list" and is cut to "Shop".
    QString title = note.strTitle.simplified();
    const int index = GetStringIndex(title);
    if (index > 0)
        title = title.left(index);
    return title.isEmpty() ? fallback : title;
}

// Until ScanIsOverFlag is set, a click on the check column can only check a row, never uncheck it;
// all other clicks go to the base page.
void Note::isCheckedRow(int row, int column)
{
    if (!ScanIsOverFlag && column == 0) {
        if (BRStyleTabelWidgetCheckBox* cell = CheckCell(row))
            cell->setChecked(true);
        return;
    }
    CDetailTablePage::isCheckedRow(row, column);
}

void Note::OtherColumnClicked(int row, int column)
{
    const QTableWidgetItem* key = ui->roughTWdg->item(row, 1);
    if (key && key->text() != m_strCurrentKey)
        UpdateDetailForClicked(row, column);
}

// Works from the table's current row and ignores its arguments. A row without a key item, or with
// the key already shown, changes nothing.
void Note::UpdateDetailForClicked(int, int)
{
    const QTableWidgetItem* key = ui->roughTWdg->item(ui->roughTWdg->currentRow(), 1);
    if (!key || key->text() == m_strCurrentKey)
        return;
    m_strCurrentKey = key->text();
    ShowDetail(GetCurrentMemo(m_strCurrentKey), QStringLiteral("NULL"));
}

// Leaves m_strCurrentKey alone, so a later click on the first row draws its detail again unless
// that key is already the current one.
void Note::UpdateFirstData()
{
    if (!m_pDataList || m_pDataList->isEmpty())
        return;
    ShowDetail(m_pDataList->first(), QStringLiteral("Unknown"));
}

// Returns a copy of the first note with this key, or a default-made session when the list is null
// or has no match.
STNoteSession Note::GetCurrentMemo(QString key)
{
    if (m_pDataList) {
        for (const STNoteSession& note : *m_pDataList) {
            if (KeyOf(note) == key)
                return note;
        }
    }
    return STNoteSession();
}

// The bubbles are deleted as widgets first, because deleting a layout item doesn't delete its
// widget. The second loop then removes what is left, such as the stretch ShowDetail added, until
// takeAt returns null.
void Note::DeleteBubbles()
{
    for (int i = m_vecMessageControls.size() - 1; i >= 0; --i) {
        ui->verticalLayout_4->removeWidget(m_vecMessageControls.at(i));
        delete m_vecMessageControls.at(i);
        ui->table_Detail->verticalScrollBar()->setValue(0);
    }
    m_vecMessageControls.clear();
    while (QLayoutItem* item = ui->verticalLayout_4->takeAt(0))
        delete item;
}

void Note::ShowDetail(const STNoteSession& note, const QString& fallback)
{
    QFont font("Avenir", 12);
    font.setWeight(QFont::Normal);
    ui->label_2->setText(CElidedText::Of(font, ShownTitle(note, fallback), kTitleWidth, kTitleWidth));
    ui->label_4->setText(note.strDate);
    DeleteBubbles();
    for (const STNoteRecordPtr& record : note.obLRecords) {
        // Null records and blank texts get no bubble, so they leave no gap in the pane.
        if (!record || IsBlankText(*record))
            continue;
        auto* bubble = new MyMessageControl(this);
        bubble->setNoteShow(record.data(), note.bIsDeleted);
        // Holds the bubble at the size its layout asks for, so the pane can't stretch it.
        bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
        // Must follow setNoteShow, which gives a text label a white background.
        if (record->nType == 0)
            bubble->SetTextBackgroundcolor("rgb(230,242,255)");
        m_vecMessageControls.append(bubble);
        ui->verticalLayout_4->addWidget(bubble);
    }
    // Takes up the spare height below the last bubble, so short notes stay at the top.
    ui->verticalLayout_4->addStretch();
}

void Note::synchronizeMsgCheckSlot(int) {}

// The first signal carries the choice to receiveLeftCheckBoxState, the second reports the
// resulting state to listeners of the page.
void Note::SlotSellectAllCheckboxStateChanged(bool checked)
{
    emit checkBoxChangeMessageSignal(checked);
    emit checkCheckSignal(checked ? Qt::Checked : Qt::Unchecked);
}
