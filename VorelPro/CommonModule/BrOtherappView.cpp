/*
 * Lists chats in a table, a batch at a time, and draws the chosen chat as message bubbles, a page
 * at a time. Scrolling the table asks the base page for more records, and InsertRow turns each
 * record it is given into a row. The chat's ID, kept as text in column 1, links the two sides: a
 * click or a scroll of the pane reads it from the row and looks the record up again in the list.
 * The page position lives in m_pPane, so a newly chosen chat has to restart it before bubbles are
 * added. The list is reached through a plain pointer and is not deleted here.
 */
#include "BrOtherappView.h"
#include "CommonModule/ui_BrOtherappView.h"

#include <algorithm>
#include <iterator>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>

#include "BRApplicationInfo.h"
#include "BRMessageListShowWidget.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CElidedText.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "MyMessageControl.h"

namespace
{
constexpr int kColumns = 3;
constexpr int kRowHeight = 44;
constexpr int kTitleWidth = 210;
constexpr int kLineApp = 1;
constexpr quint32 kLinePicture = 1;

using SkinBubble = void (MyMessageControl::*)(const QString&, const QString&);

// LINE media kinds drawn as a skin picture instead of their text.
struct SLineSkinKind
{
    // Compared with OTHER_APP_INFO::nMsgType, and only when the page shows LINE chats.
    quint32 nMsgType;
    SkinBubble fnShow;
};
const SLineSkinKind kLineSkinKinds[] = {{2, &MyMessageControl::setVideoShow},
                                        {3, &MyMessageControl::setVoiceShow},
                                        {13, &MyMessageControl::setBusinessCard}};
// LINE kinds whose text is never shown.
const quint32 kLineNoTextKinds[] = {1, 2, 3, 13, 17, 106};

// The same text goes into column 1, into the record list and into GetCurrentOtherapp's comparison,
// so a change of format has to be made here for all of them. A chat with nID 57 has the key "57".
QString KeyOf(const OTHER_APP& chat)
{
    return QString::number(chat.nID);
}

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}

// The picture and skin calls take the direction as text, while SetWhatsAppTextData takes the bool
// itself.
QString Direction(const OTHER_APP_INFO& message)
{
    return message.bIsSend ? QStringLiteral("1") : QStringLiteral("0");
}

// The result points into the constant table, so it stays valid and is not to be deleted; null
// means the kind has no skin picture.
const SLineSkinKind* LineSkinKind(quint32 kind)
{
    const auto* found = std::find_if(std::begin(kLineSkinKinds), std::end(kLineSkinKinds),
                                     [kind](const SLineSkinKind& entry) { return entry.nMsgType == kind; });
    return found == std::end(kLineSkinKinds) ? nullptr : found;
}

bool IsLineNoTextKind(quint32 kind)
{
    return std::find(std::begin(kLineNoTextKinds), std::end(kLineNoTextKinds), kind) !=
           std::end(kLineNoTextKinds);
}
} // namespace

CDetailTablePage::Traits BrOtherappView::OtherappTraits()
{
    Traits traits;
    traits.eHeaderBox = eHeaderBoxNone;
    traits.bKeepCheckedWhileScanning = true;
    traits.bSelectAllAfterScan = true;
    return traits;
}

BrOtherappView::BrOtherappView(int appKind, int eraseType, QList<OTHER_APP>* list, QWidget* parent)
    : CDetailTablePage(eraseType, OtherappTraits(), parent), ui(std::make_unique<Ui::BrWhatsappView>()),
      m_pDataList(list), m_nAppKind(appKind)
{
    // The form has to be set up first, as the pane takes its layout and scroll bar. The pane in
    // turn has to exist before Init connects onSliderChanged, which uses it without a null check.
    ui->setupUi(this);
    m_pPane = std::make_unique<CChatPane<MyMessageControl>>(ui->verticalLayout_5,
                                                            ui->table_Detail->verticalScrollBar());
    Init();
    static const char* const kAppNames[] = {QT_TR_NOOP("Kik"), QT_TR_NOOP("Line"), QT_TR_NOOP("Viber"),
                                            QT_TR_NOOP("WhatsApp")};
    // A kind outside 0 to 3 leaves the form's own text in the label. The names are only marked for
    // translation in the array, and tr() looks up the chosen one here.
    if (appKind >= 0 && appKind < int(std::size(kAppNames)))
        ui->label_4->setText(tr(kAppNames[appKind]));
}

// Builds the form alone: Init is not run, so nothing is connected, and both the list and the pane
// stay null.
BrOtherappView::BrOtherappView(QWidget* parent)
    : CDetailTablePage(0, OtherappTraits(), parent), ui(std::make_unique<Ui::BrWhatsappView>())
{
    ui->setupUi(this);
}

// Defaulted here and not in the header, because the header only forward-declares the form class
// that the unique_ptr has to delete.
BrOtherappView::~BrOtherappView() = default;

void BrOtherappView::Init()
{
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    SetTable_Rough();
    ui->table_Detail->setFocusPolicy(Qt::NoFocus);
    ui->table_Detail->setFrameShape(QFrame::NoFrame);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->label_rentou->setPixmap(QPixmap(m_strSkinPath + "avatar_def.png"));
    ui->label_2->setFont(SkinFont(9));
    ui->label_3->setFont(SkinFont(8));
    ui->label_4->setFont(SkinFont(8));
    connect(ui->table_Detail, &BRStyleScrollArea::signalScrollPoint, this, &BrOtherappView::onSliderChanged);
    // New bubbles change the scroll range, and this lets the pane adjust its position each time
    // that happens.
    connect(ui->table_Detail->verticalScrollBar(), &QAbstractSlider::rangeChanged, this,
            &BrOtherappView::SetScrollBar);
}

void BrOtherappView::SetTable_Rough()
{
    // Column 0 holds the check cell, column 1 the chat's key and column 2 the widget with title,
    // date and first message.
    QTableWidget* table = ui->roughTWdg;
    table->setRowCount(0);
    SetUpTable(table, kColumns);
    table->setFocusPolicy(Qt::NoFocus);
    table->setColumnWidth(0, 60);
    table->setIconSize(QSize(32, 32));
    table->clear();
    table->setRowCount(0);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->horizontalHeader()->setVisible(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setStyleSheet(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, "
        "238);border: 1px solid #eeeeee;");
    // The contract connects the scroll bar to LoadData, which runs IsHideBtn, and the table's
    // and cells' clicks to isCheckedRow.
    InitContract(table,
                 std::make_unique<CDetailRecordList<OTHER_APP>>(m_pDataList, &OTHER_APP::bIsChecked, &KeyOf));
}

void BrOtherappView::FirstBatchLoaded()
{
    UpdateFirstData();
    // The first chat is already drawn, but older messages are loaded for the table's current row.
    // Without a current row onSliderChanged would find no key and return.
    ui->roughTWdg->setCurrentCell(0, 2);
}

void BrOtherappView::LoadData(int value)
{
    IsHideBtn(value);
}

void BrOtherappView::IsHideBtn(int value)
{
    // InsertRow counts the rows it fills, so once the count equals the list's size further
    // scrolling does nothing.
    if (!m_pDataList || m_nLoadedRows == m_pDataList->size())
        return;
    CDetailTablePage::LoadData(value);
}

void BrOtherappView::InsertRow(int record, int row)
{
    // record indexes the chat list and row the table; the two are passed separately and must not
    // be swapped.
    InsertItemToTable(m_pDataList->at(record), row);
    ++m_nLoadedRows;
    ui->roughTWdg->setRowHidden(row, false);
}

void BrOtherappView::InsertItemToTable(OTHER_APP chat, int row)
{
    QTableWidget* table = ui->roughTWdg;
    // OtherColumnClicked, UpdateDetailTable and onSliderChanged find the chat through this item,
    // so a row without it cannot be opened. The table owns the item once it is set.
    auto* key = new QTableWidgetItem(KeyOf(chat));
    key->setTextAlignment(Qt::AlignCenter);
    const QString title = CElidedText::OneLine(chat.strName.isEmpty() ? chat.strSubName : chat.strName);
    QString text;
    QString date;
    // first() must not be called on an empty list; a chat without messages gets a row with an
    // empty date and preview.
    if (!chat.vMessages.isEmpty()) {
        text = CElidedText::OneLine(chat.vMessages.first().strText);
        date = chat.vMessages.first().strDate;
    }
    auto* cell = new BRMessageListShowWidget(table);
    cell->setContentShow(title, date, text);
    table->setCellWidget(row, 0, CreateCheckCell(row, chat.bIsChecked));
    table->setItem(row, 1, key);
    table->setCellWidget(row, 2, cell);
}

void BrOtherappView::OtherColumnClicked(int row, int)
{
    // Clicking the chat already opened leaves its pages and scroll position alone.
    // UpdateDetailTable reads the table's current row and not this argument, so the clicked row
    // must be current by now.
    const QTableWidgetItem* key = ui->roughTWdg->item(row, 1);
    if (key && key->text() != m_strCurrentKey)
        UpdateDetailTable();
}

void BrOtherappView::UpdateFirstData()
{
    if (!m_pDataList || m_pDataList->isEmpty())
        return;
    const OTHER_APP chat = m_pDataList->first();
    m_pPane->StartFirstPage();
    AddMsgToTableDetail(chat);
    ShowTitle(chat);
}

void BrOtherappView::UpdateDetailTable()
{
    const QTableWidgetItem* key = ui->roughTWdg->item(ui->roughTWdg->currentRow(), 1);
    if (!key)
        return;
    m_strCurrentKey = key->text();
    const OTHER_APP chat = GetCurrentOtherapp(m_strCurrentKey);
    // AddMsgToTableDetail removes the previous chat's bubbles only while the page start is 0, so
    // the pane is put back to its first page before the call.
    m_pPane->StartFirstPage();
    AddMsgToTableDetail(chat);
    ui->label_3->setStyleSheet("color: #787878;");
    ShowTitle(chat);
}

void BrOtherappView::ShowTitle(const OTHER_APP& chat)
{
    // The text is shortened with the same font the label gets, so that the measured width matches
    // the drawn one. This font replaces the skin font set in Init.
    QFont font("Avenir");
    font.setWeight(QFont::Normal);
    font.setPixelSize(12);
    ui->label_3->setFont(font);
    ui->label_3->setText(
        CElidedText::Of(font, chat.strName + " " + chat.strSubName, kTitleWidth, kTitleWidth));
}

// Searches the list from the start and returns a copy of the first chat with this key. An unknown
// key or a null list gives a default-built record, not an error.
OTHER_APP BrOtherappView::GetCurrentOtherapp(QString key)
{
    if (m_pDataList) {
        for (const OTHER_APP& chat : *m_pDataList) {
            if (KeyOf(chat) == key)
                return chat;
        }
    }
    return OTHER_APP();
}

MyMessageControl* BrOtherappView::NewBubble(const OTHER_APP_INFO& message)
{
    auto* bubble = new MyMessageControl(message, this);
    bubble->SetDate(message.strDate);
    return bubble;
}

void BrOtherappView::PlaceBubble(MyMessageControl* bubble)
{
    // With this constraint the bubble takes the size its layout asks for and cannot be stretched
    // by the pane. The bubble must already have a layout, as the pointer is not checked.
    bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_pPane->InsertAtTop(bubble);
}

// Adds one page of the chat. Each bubble goes in at the top, so a later index ends up higher in
// the pane, and for one message the text stands above the attachment, which stands above the
// picture or skin bubble.
void BrOtherappView::AddMsgToTableDetail(OTHER_APP chat)
{
    if (m_pPane->PageStart() == 0) {
        m_pPane->DeleteBubbles();
        m_pPane->EmptyLayout();
    }
    const bool bLine = m_nAppKind == kLineApp;
    const QString eraseType = QString::number(m_nEraseType);
    const auto range = m_pPane->PageRange(chat.vMessages.size());
    for (int i = range.first; i < range.second; ++i) {
        const OTHER_APP_INFO& message = chat.vMessages.at(i);
        const QString direction = Direction(message);
        // The media kinds are numbered for LINE only; the same number in another messenger falls
        // through to the attachment and text checks.
        if (bLine && message.nMsgType == kLinePicture) {
            MyMessageControl* bubble = NewBubble(message);
            bubble->SetSmsImage(message.strMediaPath, direction, false, 1);
            PlaceBubble(bubble);
        } else if (const SLineSkinKind* kind = bLine ? LineSkinKind(message.nMsgType) : nullptr) {
            // The table entry chooses the call: kind 2 runs setVideoShow, 3 setVoiceShow and 13
            // setBusinessCard.
            MyMessageControl* bubble = NewBubble(message);
            (bubble->*kind->fnShow)(direction, eraseType);
            PlaceBubble(bubble);
        }
        // Independent of the branch above, so one message can produce a media bubble, an
        // attachment bubble and a text bubble.
        if (message.bHasAttachment) {
            MyMessageControl* bubble = NewBubble(message);
            bubble->SetSmsImage(message.stAttachment.strText3, direction, false, 1);
            PlaceBubble(bubble);
        }
        // A LINE message of kind 17 with text gets no text bubble, and without an attachment it
        // draws nothing; a Viber message of kind 17 shows its text.
        if (!message.strText.isEmpty() && !(bLine && IsLineNoTextKind(message.nMsgType))) {
            MyMessageControl* bubble = NewBubble(message);
            bubble->SetWhatsAppTextData(message.strText, message.bIsSend, false);
            PlaceBubble(bubble);
        }
    }
    ui->verticalLayout_5->addStretch(0);
}

void BrOtherappView::onSliderChanged(int, int y)
{
    if (y < 0)
        return;
    // The key comes from the row and not from m_strCurrentKey, which is still empty while the
    // first chat is shown without a click.
    const QTableWidgetItem* key = ui->roughTWdg->item(ui->roughTWdg->currentRow(), 1);
    if (!key)
        return;
    const OTHER_APP chat = GetCurrentOtherapp(key->text());
    m_pPane->AdvancePage();
    if (m_pPane->PageStart() <= chat.vMessages.size() && y == 0)
        AddMsgToTableDetail(chat);
}

void BrOtherappView::SetScrollBar()
{
    // A page built with its form only has no pane to anchor.
    if (m_pPane)
        m_pPane->AnchorScroll();
}
