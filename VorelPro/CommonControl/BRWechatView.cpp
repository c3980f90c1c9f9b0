/*
 * Shows one WeChat account from the global result store as a table of chats beside a pane of
 * message bubbles. The base page asks InsertRow for each chat row; the row keeps the chat's ID in
 * hidden column 1, and later lookups go from row to chat through that ID. Opening a row sets
 * m_strCurrentKey and loads the first page of bubbles, and scrolling the pane adds more. A click
 * on a chat's box goes down to its messages and bubbles, a change in a bubble comes back up to the
 * chat's cell, and both are reported by checkCheckSignal with the account index.
 */
#include "BRWechatView.h"
#include "CommonControl/ui_BRWechatView.h"

#include <algorithm>
#include <iterator>

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>

#include "BRApplicationInfo.h"
#include "BRMessageListShowWidget.h"
#include "BRStyleTabelWidgetCheckBox.h"
#include "CElidedText.h"
#include "CSkin.h"
#include "CWeChatSelection.h"
#include "CommonTools.h"
#include "GlobalData.h"
#include "HeadDownload.h"
#include "ScanIsOverFlag.h"
#include "WeChatContentShow.h"

namespace
{
constexpr int kColumns = 3;
constexpr int kRowHeight = 44;
constexpr int kCellHeight = 50;
constexpr int kNameThreshold = 160;
constexpr int kNameWidth = 150;
// Only a first message of this kind gives the chat table a preview. kKindShows has no entry for
// it, so its bubble comes from the text default.
constexpr quint32 kTextKind = 1;

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}

// Looks the account up in the store on each call. The pointer leads into the list itself, so it
// must not be kept across a change of that list; an index out of range gives null.
WeChatAccount* AccountAt(int index)
{
    QList<WeChatAccount>& accounts = CGlobalData::GetInstance()->m_obLWeChatAccount;
    return index >= 0 && index < accounts.size() ? &accounts[index] : nullptr;
}

// The chats of one account as the page contract sees them; a chat's selection is also the
// selection of each of its messages.
class CWeChatChatList : public IDetailRecordList
{
public:
    // Holds only the index, so each call finds the account anew instead of relying on a stored
    // pointer.
    explicit CWeChatChatList(int account) : m_nAccount(account) {}

    bool HasList() const override { return AccountAt(m_nAccount) != nullptr; }
    int Count() const override
    {
        const WeChatAccount* account = AccountAt(m_nAccount);
        return account ? account->vWeChatSessions.size() : 0;
    }
    bool IsChecked(int record) const override { return Chat(record)->bIsChecked; }
    void SetChecked(int record, bool checked) override
    {
        WeChatSession* chat = Chat(record);
        chat->bIsChecked = checked;
        for (const WeChatSMSPtr& message : chat->vWeChatMsgs)
            CWeChatSelection::Write(*message, checked);
    }
    bool HasKey() const override { return true; }
    QString Key(int record) const override { return Chat(record)->strChatID; }

private:
    // Tests neither the account nor the range: call it only with a record from 0 to Count() - 1.
    // Count() is 0 without an account, so a loop bounded by it does not get here.
    WeChatSession* Chat(int record) const { return AccountAt(m_nAccount)->vWeChatSessions.at(record).data(); }

    int m_nAccount;
};

// Null when the message is of another type derived from WeChatSMSBase, so the result has to be
// tested before use.
WeChatSMSInfo* InfoOf(WeChatSMSBase* msg)
{
    return dynamic_cast<WeChatSMSInfo*>(msg);
}

QString DirectionOf(const WeChatSMSBase* msg)
{
    return QString::number(msg->nDirection);
}

using KindShow = void (*)(WeChatContentShow&, WeChatSMSBase&);

// One entry of the lookup in AddKindBubble. The lambdas capture nothing, which is what lets them
// convert to the plain function pointer KindShow.
struct SKindShow
{
    quint32 nMsgType;
    KindShow fnShow;
};

// Which bubble serves which message kind; any other kind is a text.
const SKindShow kKindShows[] = {
    {3, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setWeChatImageShow(&m); }},
    {43, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setWeChatVideoShow(&m); }},
    {62, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setWeChatVideoShow(&m); }},
    {47, [](WeChatContentShow& w, WeChatSMSBase& m) { w.SetWeChatEmjoi(&m); }},
    {34, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setVoiceShow(DirectionOf(&m), m.bIsDeleted); }},
    {42, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setBusinessCard(DirectionOf(&m), m.bIsDeleted); }},
    {48, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setLocationShow(DirectionOf(&m), m.bIsDeleted); }},
    {100049,
     [](WeChatContentShow& w, WeChatSMSBase& m) {
         // A message of another type gets no content here, yet its bubble stays in the pane with
         // its date: the kind was found, so the text default is not tried.
         if (WeChatSMSInfo* info = InfoOf(&m))
             w.setWeChatDocumentShow(info);
     }},
    {50049, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setRedBagShow(DirectionOf(&m), m.bIsDeleted); }},
    {60049,
     [](WeChatContentShow& w, WeChatSMSBase& m) {
         if (WeChatSMSInfo* info = InfoOf(&m))
             w.setTransferShow(info);
     }},
    {50, [](WeChatContentShow& w, WeChatSMSBase& m) { w.setVoiceCallsShow(DirectionOf(&m), m.bIsDeleted); }},
    {70049,
     [](WeChatContentShow& w, WeChatSMSBase& m) {
         if (WeChatSMSInfo* info = InfoOf(&m))
             w.SetAccountTextData(info);
     }},
    {40049,
     [](WeChatContentShow& w, WeChatSMSBase& m) {
         if (WeChatSMSInfo* info = InfoOf(&m))
             w.SetAccountTextData(info);
     }},
    {90049,
     [](WeChatContentShow& w, WeChatSMSBase& m) {
         if (WeChatSMSInfo* info = InfoOf(&m))
             w.SetAccountTextData(info);
     }},
    {49,
     [](WeChatContentShow& w, WeChatSMSBase& m) {
         if (WeChatSMSInfo* info = InfoOf(&m))
             w.SetAccountTextData(info);
     }},
    {40350, [](WeChatContentShow& w, WeChatSMSBase& m) { w.SetNetPhoneshow(&m); }},
    {40150, [](WeChatContentShow& w, WeChatSMSBase& m) { w.SetNetPhoneshow(&m); }},
    {50350, [](WeChatContentShow& w, WeChatSMSBase& m) { w.SetNetPhoneshow(&m); }},
    {50150, [](WeChatContentShow& w, WeChatSMSBase& m) { w.SetNetPhoneshow(&m); }},
};
} // namespace

// Without a header box the base page's SetHeaderState has nothing to set; the overall state leaves
// through this class's two-argument checkCheckSignal.
CDetailTablePage::Traits BRWechatView::WechatTraits()
{
    Traits traits;
    traits.eHeaderBox = eHeaderBoxNone;
    traits.bKeepCheckedWhileScanning = true;
    return traits;
}

// The accounts argument is not read; the account is found by its index through AccountAt. Init
// works on the form's widgets, so setupUi has to come first.
BRWechatView::BRWechatView(int eraseType, QList<WeChatAccount>&, int accountIndex, QWidget* parent)
    : CDetailTablePage(eraseType, WechatTraits(), parent), ui(std::make_unique<Ui::BRWechatView>()),
      m_nAccountIndex(accountIndex)
{
    ui->setupUi(this);
    Init();
}

BRWechatView::BRWechatView(int eraseType, QList<WeChatAccount>& accounts, QWidget* parent)
    : BRWechatView(eraseType, accounts, 0, parent)
{
}

BRWechatView::~BRWechatView() = default;

WeChatAccount* BRWechatView::Account()
{
    return AccountAt(m_nAccountIndex);
}

int BRWechatView::ChatCount()
{
    const WeChatAccount* account = Account();
    return account ? account->vWeChatSessions.size() : 0;
}

void BRWechatView::Init()
{
    m_nLoadedRows = 0;
    // Made before the connections below, whose slots use m_pPane without testing it.
    m_pPane = std::make_unique<CChatPane<WeChatContentShow>>(ui->verticalLayout_5,
                                                             ui->table_Detail->verticalScrollBar());
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    ui->label_rentou->setPixmap(QPixmap(m_strSkinPath + "avatar_def.png"));
    ui->label_2->setFont(SkinFont(9));
    ui->label_3->setFont(SkinFont(8));
    ui->label_4->setFont(SkinFont(8));
    ui->table_Detail->setFocusPolicy(Qt::NoFocus);
    ui->table_Detail->setFrameShape(QFrame::NoFrame);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->roughTWdg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InitMiddleTable();
    InitDetailTable();
    connect(ui->table_Detail, &BRStyleScrollArea::signalScrollPoint, this, &BRWechatView::onSliderChanged);
    // The range changes once the layout has made room for new bubbles. Only then is the new
    // maximum known, so the scroll position is set from this signal and not in LoadDetailTable.
    connect(ui->table_Detail->verticalScrollBar(), &QAbstractSlider::rangeChanged, this,
            &BRWechatView::SetScrollBarToDown);
}

// SetUpTable creates the columns that InitContract then hides or shows. Column 0 is shown again
// last, because InitContract hides it for erase type 0.
void BRWechatView::InitMiddleTable()
{
    QTableWidget* table = ui->roughTWdg;
    SetUpTable(table, kColumns);
    table->setFocusPolicy(Qt::NoFocus);
    SetColumnWidths(table, {60, 3, 205});
    table->clear();
    // LoadStartData takes a row count of 0 to mean that nothing is loaded yet.
    table->setRowCount(0);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->horizontalHeader()->setVisible(false);
    table->setFrameShape(QFrame::NoFrame);
    // The contract connects the scroll bar to LoadData and the table's clicks to isCheckedRow.
    InitContract(table, std::make_unique<CWeChatChatList>(m_nAccountIndex));
    // With erase type 0 the cell keeps its avatar; only its box is hidden.
    table->setColumnHidden(0, false);
}

void BRWechatView::InitDetailTable()
{
    ui->roughTWdg->setStyleSheet(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, "
        "114);selection-background-color: rgb(229, 242, 255);gridline-color: rgb(238, "
        "238, 238);border-color: rgb(238, 238, 238);border: 1px solid #eeeeee;");
}

void BRWechatView::ScrollLoadALLMessageData()
{
    if (ChatCount() > 0)
        ScrollLoadData();
}

// Builds one whole batch in this call instead of the base page's load in turns. Existing rows mean
// it has already run, so a repeated call leaves the open chat alone.
void BRWechatView::LoadStartData()
{
    if (ui->roughTWdg->rowCount() != 0)
        return;
    ScrollLoadALLMessageData();
    // UpdateDetailTable reads the current row, so the row is chosen first. Without chats there is
    // no row 0, no key item is found and the pane stays as it is.
    ui->roughTWdg->setCurrentCell(0, 2);
    UpdateDetailTable();
}

// Stops early once each chat has its row, which spares the base page a walk over all records in
// search of a missing cell.
void BRWechatView::LoadData(int value)
{
    const int count = ChatCount();
    if (count == 0 || m_nLoadedRows == count)
        return;
    CDetailTablePage::LoadData(value);
}

// BuildMissingRows passes only records below Count(), so the account exists here. The counter
// rises after the row is built, and LoadData compares it with the number of chats.
void BRWechatView::InsertRow(int record, int row)
{
    InsertItemToTable(Account()->vWeChatSessions.at(record).data(), row);
    ++m_nLoadedRows;
    ui->roughTWdg->setRowHidden(row, false);
}

void BRWechatView::InsertItemToTable(WeChatSession* chat, int row)
{
    QTableWidget* table = ui->roughTWdg;
    // With erase type 0 the box starts unchecked whatever the chat's flag says.
    BRStyleTabelWidgetCheckBox* cell = CreateCheckCell(row, m_nEraseType != 0 && chat->bIsChecked);
    cell->setAttribute(Qt::WA_TranslucentBackground);
    if (m_nEraseType == 0)
        cell->SetHideCheckBox();

    auto* list = new BRMessageListShowWidget(table);
    // The counter still holds the number of rows before this one, so 0 to 50 pass and the first 51
    // rows get these margins.
    if (m_nLoadedRows <= 50)
        list->setContentsMargins(5, 0, 4, 0);
    QString name = CElidedText::OneLine(chat->strDisplayName);
    if (name.isEmpty())
        name = chat->strUserName;

    cell->setMinimumHeight(kCellHeight);
    cell->setMaximumHeight(kCellHeight);
    cell->SetIconSize(QSize(32, 32));
    cell->SetIcon(m_strSkinPath + "avatar_def.png");
    // A fresh ticket per request: a result for a cell of an earlier page never lands here.
    CHeadDownload::GetInitance()->PostDownloadWeChatHeadImageTask(chat, cell->NewDownloadTicket());
    // Each cell hears of every finished download and picks out its own by the ticket. As the cell
    // is the receiver, Qt drops the connection when the cell is deleted.
    connect(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd, cell,
            &BRStyleTabelWidgetCheckBox::LoadPix, Qt::UniqueConnection);

    QString date;
    QString preview;
    if (!chat->vWeChatMsgs.isEmpty()) {
        // A first message of another kind, such as a picture, leaves the preview empty but still
        // gives its date.
        const WeChatSMSBase* first = chat->vWeChatMsgs.first().data();
        date = first->strDate;
        const WeChatSMSInfo* info = dynamic_cast<const WeChatSMSInfo*>(first);
        if (first->nMsgType == kTextKind && info)
            preview = CElidedText::OneLine(info->strContent);
    }
    list->setContentShow(name, date, preview);

    table->setCellWidget(row, 0, cell);
    // This ID is the row's key for UpdateDetailTable, isCheckedRow and RecordOfRow, which pass
    // over a row without it. The table takes ownership of the item and of both cell widgets.
    table->setItem(row, 1, new QTableWidgetItem(chat->strChatID));
    table->setCellWidget(row, 2, list);
}

// Returns the first chat with this ID, or null when there is none or the account is not found. The
// chat still belongs to the account's list.
WeChatSession* BRWechatView::GetCurrentWechat(QString key)
{
    WeChatAccount* account = Account();
    if (!account)
        return nullptr;
    for (const WeChatSessionPtr& chat : account->vWeChatSessions) {
        if (chat->strChatID == key)
            return chat.data();
    }
    return nullptr;
}

// Opens the chat of the current row. With no current row, an unknown ID or a chat without either
// name it returns before changing anything, so the pane and m_strCurrentKey still agree on the
// earlier chat.
void BRWechatView::UpdateDetailTable()
{
    const QTableWidgetItem* key = ui->roughTWdg->item(ui->roughTWdg->currentRow(), 1);
    if (!key)
        return;
    WeChatSession* chat = GetCurrentWechat(key->text());
    if (!chat || (chat->strDisplayName.isEmpty() && chat->strUserName.isEmpty()))
        return;
    m_strCurrentKey = chat->strChatID;
    QFont font("Avenir");
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    ui->label_3->setStyleSheet("color: #484848;");
    ui->label_3->setFont(font);
    ui->label_3->setText(
        CElidedText::Of(font, CElidedText::OneLine(chat->strDisplayName), kNameThreshold, kNameWidth));
    // Page start 0 makes LoadDetailTable clear the pane; without the reset, bubbles of the
    // previous chat could remain among the new ones.
    m_pPane->StartFirstPage();
    LoadDetailTable(chat);
}

// Matches nMsgType exactly: 43 becomes a video, while 1 has no entry and becomes text. The text is
// empty if the message is not a WeChatSMSInfo.
void BRWechatView::AddKindBubble(WeChatContentShow* show, WeChatSMSBase* msg)
{
    const auto* kind =
        std::find_if(std::begin(kKindShows), std::end(kKindShows),
                     [msg](const SKindShow& entry) { return entry.nMsgType == msg->nMsgType; });
    if (kind != std::end(kKindShows)) {
        kind->fnShow(*show, *msg);
        return;
    }
    const WeChatSMSInfo* info = InfoOf(msg);
    show->SetWeChatTextData(info ? info->strContent : QString(), DirectionOf(msg), false);
}

// Adds one page, clearing the pane first only at page start 0. A chat of 45 messages gives pages 0
// to 19, 20 to 39 and 40 to 44.
void BRWechatView::LoadDetailTable(WeChatSession* chat)
{
    if (m_pPane->PageStart() == 0) {
        m_pPane->DeleteBubbles();
        m_pPane->EmptyLayout();
    }
    const int total = chat->vWeChatMsgs.size();
    const auto range = m_pPane->PageRange(total);
    for (int i = range.first; i < range.second; ++i) {
        const WeChatSMSPtr& msg = chat->vWeChatMsgs.at(i);
        auto* show = new WeChatContentShow(msg, this, chat->strChatID, this);
        show->SetDate(msg->strDate);
        AddKindBubble(show, msg.data());
        // Each bubble goes above the one before, so message 0 ends lowest and the next page
        // carries on upwards.
        m_pPane->InsertAtTop(show);
    }
    if (total < CChatPane<WeChatContentShow>::kPageSize)
        ui->verticalLayout_4->addStretch(0);
}

void BRWechatView::SetScrollBarToDown()
{
    // If an older page raises the maximum from 500 to 1300, the bar moves to 800 and the messages
    // on screen stay put; on the first page it moves to 1300.
    m_pPane->AnchorScroll();
}

void BRWechatView::onSliderChanged(int, int y)
{
    if (y < 0)
        return;
    if (!ui->roughTWdg->item(ui->roughTWdg->currentRow(), 1))
        return;
    // Looks up the chat shown in the pane, not the current row's, as UpdateDetailTable can leave
    // the two different.
    WeChatSession* chat = GetCurrentWechat(m_strCurrentKey);
    if (!chat || chat->strChatID.isEmpty())
        return;
    m_pPane->AdvancePage();
    // The count guards short chats: with 15 messages and page start 20, PageRange would return 0
    // to 15 again and each bubble would be added twice.
    if (m_pPane->PageStart() <= chat->vWeChatMsgs.size() && y == 0)
        LoadDetailTable(chat);
}

void BRWechatView::isCheckedRow(int row, int column)
{
    BRStyleTabelWidgetCheckBox* cell = CheckCell(row);
    if (!cell)
        return;
    // While the scan runs the box goes back to checked before its state is read below, so a click
    // cannot deselect the chat.
    if (!ScanIsOverFlag)
        cell->setChecked(true);
    const QTableWidgetItem* keyItem = ui->roughTWdg->item(row, 1);
    if (!keyItem)
        return;
    const QString key = keyItem->text();
    if (column != 0) {
        // A click on the chat already open loads nothing, which keeps its pages and scroll
        // position.
        if (key != m_strCurrentKey)
            UpdateDetailTable();
        return;
    }
    if (!Account() || ui->roughTWdg->rowCount() == 0)
        return;
    // Chats and messages store only yes or no, so a partially checked box counts as checked.
    const bool checked = cell->checkState() != Qt::Unchecked;
    if (WeChatSession* chat = GetCurrentWechat(key)) {
        chat->bIsChecked = checked;
        for (const WeChatSMSPtr& message : chat->vWeChatMsgs)
            CWeChatSelection::Write(*message, checked);
        if (key == m_strCurrentKey) {
            for (WeChatContentShow* show : m_pPane->Bubbles())
                show->setCheckedContent(checked);
        }
    }
    checkTitleCheckBox();
}

// Rows without a cell count by their chat's flag. A partially checked cell adds to neither sum, so
// two checked and one partial give 2 and 0 of 3, which is partially checked.
void BRWechatView::checkTitleCheckBox()
{
    WeChatAccount* account = Account();
    const int rows = ui->roughTWdg->rowCount();
    if (!account || rows == 0)
        return;
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows; ++row) {
        Qt::CheckState state = Qt::Unchecked;
        if (const BRStyleTabelWidgetCheckBox* cell = CheckCell(row))
            state = cell->checkState();
        else if (row < account->vWeChatSessions.size() && account->vWeChatSessions.at(row)->bIsChecked)
            state = Qt::Checked;
        checked += state == Qt::Checked;
        unchecked += state == Qt::Unchecked;
    }
    emit checkCheckSignal(HeaderState(checked, unchecked, rows), m_nAccountIndex);
}

// Covers the bubbles in the pane, not messages of pages still to be loaded.
int BRWechatView::ContentCheckedNum()
{
    const QVector<WeChatContentShow*>& shows = m_pPane->Bubbles();
    return int(std::count_if(shows.begin(), shows.end(),
                             [](WeChatContentShow* show) { return show->getCheckBoxState(); }));
}

// Carries a bubble's change up to its chat. With 5 of 20 bubbles checked the cell becomes
// partially checked and the chat's flag is true. An empty pane returns early, because HeaderState
// reads 0 of 0 as checked.
void BRWechatView::checkSingleContentCheckBox(QString key)
{
    QTableWidget* table = ui->roughTWdg;
    int row = 0;
    while (row < table->rowCount() && !(table->item(row, 1) && table->item(row, 1)->text() == key))
        ++row;
    if (row == table->rowCount() || m_pPane->Bubbles().isEmpty())
        return;
    const int checked = ContentCheckedNum();
    const int shown = m_pPane->Bubbles().size();
    if (WeChatSession* chat = GetCurrentWechat(key))
        chat->bIsChecked = checked > 0;
    if (BRStyleTabelWidgetCheckBox* cell = CheckCell(row))
        cell->setCheckState(HeaderState(checked, shown - checked, shown));
    checkTitleCheckBox();
}

// Sets the built cells, then chats, messages and bubbles. Unlike a click on a row, it sends no
// checkCheckSignal.
void BRWechatView::receiveLeftCheckBoxState(bool checked)
{
    SetBuiltCellsChecked(checked);
    synchronizationOrgDataIsCheck(checked);
}

// The index names the account the change is meant for; a page of another account ignores it.
void BRWechatView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    if (indexId != m_nAccountIndex)
        return;
    receiveLeftCheckBoxState(checked);
}

// The base method writes each chat and, through CWeChatChatList, its messages, built row or not.
// It does not know the bubbles, so they are set here.
void BRWechatView::synchronizationOrgDataIsCheck(bool checked)
{
    if (!Account() || ui->roughTWdg->rowCount() == 0)
        return;
    CDetailTablePage::synchronizationOrgDataIsCheck(checked);
    for (WeChatContentShow* show : m_pPane->Bubbles())
        show->setCheckedContent(checked);
}
