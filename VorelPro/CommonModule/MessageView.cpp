/*
 * Fills a table with conversations and shows the chosen one as chat bubbles beside it. Each row
 * keeps the conversation's ID as text in column 1; a click or a change of row reads that key,
 * looks the conversation up in the scan list and rebuilds the pane from its first page. Scrolling
 * to the top puts older messages above. The first conversation's bubbles arrive in slices through
 * m_firstBubbles, and LoadDetailTable must drop or complete them before it adds its own. The base
 * class drives row loading and calls back into InsertRow and FirstBatchLoaded.
 */
#include "MessageView.h"
#include "CommonModule/ui_MessageView.h"

#include <algorithm>

#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QTableWidgetItem>

#include "BRApplicationInfo.h"
#include "BRMessageListShowWidget.h"
#include "BRStyleCheckBoxDH.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CDetailRecordList.h"
#include "CElidedText.h"
#include "CPlainTextTip.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "MyMessageControl.h"
#include "ScanIsOverFlag.h"

namespace
{
constexpr int kColumns = 4;
constexpr int kRowHeight = 56;
constexpr int kTitleWidth = 150;
constexpr int kNameWidth = 180;

QList<int> s_obLCheckList;

// The row's key cell and the record list both use this text, and GetCurrentMsg compares against
// it, so the format must be the same for all three.
QString KeyOf(const SMS_SESSION& session)
{
    return QString::number(session.nID, 10);
}

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}

QFont AvenirPixels(int pixels, int weight)
{
    QFont font("Avenir");
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QString Direction(const SMS_MESSAGE& message)
{
    return message.bIsSend ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

QList<int>* getCheckList()
{
    return &s_obLCheckList;
}

// Static because the constructors call it for the base class's argument, before any member of this
// object exists.
CDetailTablePage::Traits MessageView::MessageTraits()
{
    Traits traits;
    traits.eHeaderBox = eHeaderBoxHidden;
    traits.bKeepCheckedWhileScanning = true;
    return traits;
}

MessageView::MessageView(int eraseType, QList<SMS_SESSION>* list, QWidget* parent)
    : CDetailTablePage(eraseType, MessageTraits(), parent), ui(std::make_unique<Ui::MessageView>()),
      m_pDataList(list)
{
    ui->setupUi(this);
    m_pPane = std::make_unique<CChatPane<MyMessageControl>>(ui->verticalLayout_5,
                                                            ui->table_Detail->verticalScrollBar());
    InitCtrl();
    InitMsgCheckList();
    connect(this, &MessageView::checkCheckSignal, this, &MessageView::synchronizeMsgCheckSlot);
    connect(this, &MessageView::checkBoxChangeMessageSignal, this, &MessageView::receiveLeftCheckBoxState);
    connect(ui->table_Detail->verticalScrollBar(), &QAbstractSlider::rangeChanged, this,
            &MessageView::SetScrollBar);
}

// Builds the form alone: m_pDataList and m_pPane stay null, which LoadFirstMsg, GetCurrentMsg and
// SetScrollBar check for.
MessageView::MessageView(QWidget* parent)
    : CDetailTablePage(0, MessageTraits(), parent), ui(std::make_unique<Ui::MessageView>())
{
    ui->setupUi(this);
}

// Members go in reverse order of declaration: m_firstBubbles, whose callback uses the pane, goes
// before the pane, and the pane before the form whose layout it was given. The form's type is
// complete only in this source.
MessageView::~MessageView() = default;

void MessageView::InitCtrl()
{
    QTableWidget* table = ui->table_Rough;
    table->clear();
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setIconSize(QSize(32, 32));
    table->setStyleSheet(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
        "rgb(229, 242, 255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, "
        "238);border: 1px solid #eeeeee;");
    ui->label->setFont(SkinFont(9));
    ui->label_6->setFont(SkinFont(9));
    ui->label_2->setFont(SkinFont(8));
    ui->table_Detail->setFont(SkinFont(8));
    ui->table_Detail->setFocusPolicy(Qt::NoFocus);
    ui->table_Detail->setFrameShape(QFrame::NoFrame);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->label_rentou->setPixmap(QPixmap(m_strSkinPath + "avatar_def"));

    QPalette palette = this->palette();
    palette.setColor(
        QPalette::WindowText,
        QColor(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetColorStyle(1)));
    ui->label_6->setPalette(palette);
    ui->label->setPalette(palette);
    ui->label_2->setPalette(palette);
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    ui->table_Detail->setPalette(palette);

    InitMiddleTable();
    connect(ui->table_Detail, &BRStyleScrollArea::signalScrollPoint, this, &MessageView::onSliderChanged);
}

void MessageView::InitMiddleTable()
{
    QTableWidget* table = ui->table_Rough;
    SetUpTable(table, kColumns);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFont(SkinFont(10));
    table->horizontalHeader()->setFont(QFont("Avenir", 12, QFont::Bold));
    table->setColumnWidth(0, 60);
    table->setColumnWidth(0, 28);
    table->setColumnWidth(2, 40);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->horizontalHeader()->setVisible(false);
    // Gives the base class the list, the field that holds a tick and the key function, so it can
    // reach the records without knowing SMS_SESSION.
    InitContract(table, std::make_unique<CDetailRecordList<SMS_SESSION>>(m_pDataList,
                                                                         &SMS_SESSION::bIsChecked, &KeyOf));
}

void MessageView::InitHead()
{
    ui->table_Rough->setHorizontalHeaderLabels({QString(), QString(), tr("Name"), tr("Date")});
}

void MessageView::InitMsgCheckList()
{
    QList<SMS_SESSION>* scanned = nullptr;
    getDataPacket(&scanned);
    for (int i = 0; scanned && i < scanned->size(); ++i)
        s_obLCheckList.append(i);
}

void MessageView::FirstBatchLoaded()
{
    if (m_pDataList && !m_pDataList->isEmpty()) {
        ui->table_Rough->setCurrentCell(0, 2);
        LoadFirstMsg();
    }
}

// Once each record has its row, further calls end here; an empty list ends at once, as 0 equals 0.
// A null list goes on to the base class.
void MessageView::LoadData(int value)
{
    if (m_pDataList && m_nLoadedRows == m_pDataList->size())
        return;
    CDetailTablePage::LoadData(value);
}

void MessageView::InsertRow(int record, int row)
{
    InsertItemToTable(m_pDataList->at(record), row);
    ++m_nLoadedRows;
}

void MessageView::InsertItemToTable(SMS_SESSION session, int row)
{
    QTableWidget* table = ui->table_Rough;
    auto* key = new QTableWidgetItem(KeyOf(session));
    auto* avatar = new QTableWidgetItem;
    QIcon icon;
    icon.addFile(m_strSkinPath + "avatar_def.png", QSize(32, 32), QIcon::Normal, QIcon::Off);
    avatar->setIcon(icon);
    avatar->setTextAlignment(Qt::AlignHCenter);

    // A conversation without a contact name is listed by its numbers. simplified() below turns
    // line breaks and runs of blanks into single blanks, so the title stays on one line.
    const QString name = session.strNames.isEmpty() ? session.strNumbers : session.strNames;
    const QString title =
        CElidedText::Of(AvenirPixels(15, QFont::Normal), name.simplified(), kTitleWidth, kTitleWidth);
    QString time;
    QString content;
    // The first message is the newest, so it supplies date and preview. first() must not be called
    // on an empty list; such a conversation shows both blank.
    if (!session.obLMessages.isEmpty()) {
        time = session.obLMessages.first().strDate;
        content = CElidedText::OneLine(session.obLMessages.first().strText);
    }
    auto* cell = new BRMessageListShowWidget(table);
    cell->setContentShow(title, time, content);

    table->setCellWidget(row, 0, CreateCheckCell(row, session.bIsChecked));
    table->setItem(row, 1, key);
    table->setItem(row, 2, avatar);
    table->setCellWidget(row, 3, cell);
}

void MessageView::OtherColumnClicked(int row, int)
{
    // Clicking the conversation already shown leaves the pane alone, which keeps its older pages
    // and scroll position.
    const QTableWidgetItem* key = ui->table_Rough->item(row, 1);
    if (key && key->text() != m_strCurrentKey)
        UpdateDetailTable();
}

void MessageView::ChangeDetailShow(QTableWidgetItem*)
{
    const QTableWidgetItem* key = ui->table_Rough->item(ui->table_Rough->currentRow(), 1);
    if (key && key->text() != m_strCurrentKey)
        UpdateDetailTable();
}

void MessageView::UpdateDetailTable()
{
    const QTableWidgetItem* key = ui->table_Rough->item(ui->table_Rough->currentRow(), 1);
    if (!key)
        return;
    m_strCurrentKey = key->text();
    const SMS_SESSION session = GetCurrentMsg(m_strCurrentKey);
    // Returns the page start to 0 first, because LoadDetailTable clears the old bubbles only for a
    // first page; otherwise the new conversation would be added above the old one.
    m_pPane->StartFirstPage();
    LoadDetailTable(session);
    ShowName(session, false);
}

void MessageView::LoadFirstMsg()
{
    if (!m_pDataList || m_pDataList->isEmpty())
        return;
    StopFirstBubbles();
    // A copy, so that slices added in later turns do not depend on the list staying unchanged. It
    // follows StopFirstBubbles, which resets m_firstChat.
    m_firstChat = m_pDataList->first();
    m_pPane->StartFirstPage();
    const auto range = StartDetailTable(m_firstChat);
    m_nNextFirstMessage = range.first;
    m_nFirstMessagesEnd = range.second;
    // Below the bubbles to come, where a page built at once puts it after them.
    ui->verticalLayout_5->addStretch(0);
    ShowName(m_firstChat, true);
    // After rows built in turns, the turn that built them ends first; a table built at its
    // opening shows the conversation at once.
    m_firstBubbles.Run(FirstLoadInTurn() ? 0 : CChatPane<MyMessageControl>::kPageSize);
}

void MessageView::StopFirstBubbles()
{
    m_firstBubbles.Stop();
    // Equal bounds mean that no slices are outstanding, which lets onSliderChanged ask for older
    // pages again.
    m_nNextFirstMessage = m_nFirstMessagesEnd = 0;
    m_firstChat = SMS_SESSION();
}

bool MessageView::ContinueFirstBubbles(int nMessages)
{
    // Finish asks for everything: the count is kept from overflowing the index.
    const int nEnd = m_nNextFirstMessage + std::min(nMessages, m_nFirstMessagesEnd - m_nNextFirstMessage);
    // InTime() may end a slice early; the index keeps the place for the next one. With 10 messages
    // and 4 asked for each time, full slices end at 4, 8 and 10, and the last call returns false.
    while (m_nNextFirstMessage < nEnd && m_firstBubbles.InTime())
        AddBubbles(m_firstChat.obLMessages.at(m_nNextFirstMessage++));
    if (m_nNextFirstMessage < m_nFirstMessagesEnd)
        return true;
    StopFirstBubbles();
    return false;
}

void MessageView::ShowName(const SMS_SESSION& session, bool boldNumbers)
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(241, 105, 45, 255));
    ui->label->setPalette(palette);
    const QString name = !session.strNames.isEmpty() ? session.strNames : session.strNumbers;
    if (name.isEmpty()) {
        ui->label->setText(QString());
        return;
    }
    const bool bold = boldNumbers && session.strNames.isEmpty();
    const QFont font = AvenirPixels(15, bold ? QFont::Bold : QFont::Normal);
    ui->label->setFont(font);
    ui->label->setText(CElidedText::Of(font, name, kNameWidth, kNameWidth));
    ui->label->setToolTip(CPlainTextTip::Of(name));
}

// Returns a copy found by a linear search. An unknown key or a null list gives a default session,
// which callers must expect.
SMS_SESSION MessageView::GetCurrentMsg(QString key)
{
    if (m_pDataList) {
        for (const SMS_SESSION& session : *m_pDataList) {
            if (KeyOf(session) == key)
                return session;
        }
    }
    return SMS_SESSION();
}

void MessageView::LoadDetailTable(SMS_SESSION session)
{
    // A first page takes the place of the first conversation's bubbles still to come; an older
    // page goes above them.
    if (m_pPane->PageStart() == 0)
        StopFirstBubbles();
    else
        m_firstBubbles.Finish();
    const auto range = StartDetailTable(session);
    // Newest first, each put on top: messages 0, 1, 2 end up reading 2, 1, 0 from top to bottom.
    for (int i = range.first; i < range.second; ++i)
        AddBubbles(session.obLMessages.at(i));
    ui->verticalLayout_5->addStretch(0);
}

std::pair<int, int> MessageView::StartDetailTable(const SMS_SESSION& session)
{
    ui->label_2->setText(tr("Text Messages"));
    if (m_pPane->PageStart() == 0) {
        m_pPane->DeleteBubbles();
        m_pPane->EmptyLayout();
    }
    return m_pPane->PageRange(session.obLMessages.size());
}

void MessageView::AddBubbles(const SMS_MESSAGE& message)
{
    // Bubbles stack upwards, so the text, added last, stands above the attachments. A message with
    // two pictures and a text reads from the top: text with date, second picture without, first
    // picture with date. A message with neither adds no bubble.
    for (int j = 0; j < message.obLAttachments.size(); ++j) {
        MyMessageControl* bubble = NewBubble(message, j == 0 ? message.strDate : QString(""));
        bubble->SetSmsImage(message.obLAttachments.at(j).strFilePath, Direction(message), false, 1);
        PlaceBubble(bubble);
    }
    if (!message.strText.isEmpty()) {
        MyMessageControl* bubble = NewBubble(message, message.strDate);
        bubble->SetSMSTextData(message.strText, Direction(message), false, 0);
        PlaceBubble(bubble);
    }
}

MyMessageControl* MessageView::NewBubble(const SMS_MESSAGE& message, const QString& date)
{
    auto* bubble = new MyMessageControl(message, this);
    bubble->SetDate(date);
    return bubble;
}

void MessageView::PlaceBubble(MyMessageControl* bubble)
{
    // SetFixedSize holds the bubble at its layout's size hint, so the pane's layout cannot stretch
    // it.
    bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_pPane->InsertAtTop(bubble);
}

void MessageView::onSliderChanged(int, int y)
{
    // While the first conversation's bubbles come in, the pane passes its top on the way to
    // its bottom: no older page is asked for then.
    if (y < 0 || m_nNextFirstMessage < m_nFirstMessagesEnd)
        return;
    const QTableWidgetItem* key = ui->table_Rough->item(ui->table_Rough->currentRow(), 1);
    if (!key)
        return;
    m_strCurrentKey = key->text();
    const SMS_SESSION session = GetCurrentMsg(m_strCurrentKey);
    // An unknown key ends here through the default session's empty numbers, before the page start
    // moves.
    if (session.strNumbers.isEmpty())
        return;
    m_pPane->AdvancePage();
    if (m_pPane->PageStart() <= session.obLMessages.size() && y == 0)
        LoadDetailTable(session);
}

// Runs on rangeChanged, as the new scroll range is known only after the layout has taken in the
// added bubbles.
void MessageView::SetScrollBar()
{
    // A page built with its form only has no pane to anchor.
    if (m_pPane)
        m_pPane->AnchorScroll();
}

void MessageView::SlotSellectAllCheckboxStateChanged(bool check)
{
    // One state goes out twice: as a bool to receiveLeftCheckBoxState, then as a Qt::CheckState
    // value through checkCheckSignal.
    emit checkBoxChangeMessageSignal(check);
    emit checkCheckSignal(check ? Qt::Checked : Qt::Unchecked);
}

void MessageView::synchronizeMsgCheckSlot(int) {}
