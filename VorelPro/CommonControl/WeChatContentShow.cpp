/*
 * Draws one chat message as a bubble and keeps its selection box in step with the stored record.
 * The message constructor fills the form, wires the signals and picks the box by direction;
 * afterwards a kind method dresses label_content, or the widget_document card for transfers, net
 * calls and documents. The kind methods share helpers: a label on the empty side can take a fixed
 * width, and two spacers push the bubble right or left. A change of the box, by hand, by code or
 * by a click on the bubble, reaches slotCheckBox, which writes it through CWeChatSelection and
 * tells the view.
 */
#include "WeChatContentShow.h"
#include "CommonControl/ui_WeChatContentShow.h"

#include <algorithm>
#include <iterator>

#include <QFontMetrics>

#include "BRApplicationInfo.h"
#include "BRCheckBoxStyleSheet.h"
#include "BRWechatView.h"
#include "CElidedText.h"
#include "CSkin.h"
#include "CWeChatSelection.h"
#include "CommonTools.h"
#include "HeadDownload.h"
#include "WeChatRecords.h"

namespace
{
constexpr quint32 kAppMsg9 = 90049;
// With kTextPadding taken off, SetContent wraps text at 166 - 20 = 146 pixels.
constexpr int kTextWidth = 166;
constexpr int kTextPadding = 20;
constexpr int kCardTitleWidth = 120;

const char* const kWhiteRow = "background-color: rgb(255, 255, 255);border-radius:0px;";
const char* const kWhiteRoundRow = "background-color: rgb(255, 255, 255); border-radius:10px;";
const char* const kCardTextSheet = "QLabel {background-color: transparent; color: rgb(255, 255, 255) ;}";

// Only the exact text "0" counts as sent; an empty string counts as received. Callers that hold
// the number convert it with QString::number first.
bool IsSent(const QString& direction)
{
    return direction == QLatin1String("0");
}

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}

QFont AvenirPoints(int points)
{
    QFont font("Avenir", points);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

// Gives null when the message is not a WeChatSMSInfo, so callers must test the result before
// reading media paths or content.
const WeChatSMSInfo* InfoOf(const WeChatSMSBase* msg)
{
    return dynamic_cast<const WeChatSMSInfo*>(msg);
}
} // namespace

// The kinds drawn from a single skin picture differ in these values, and ShowFixedBubble does the
// rest. A tail is the label on the side away from the bubble, held at a fixed width to keep the
// bubble off that edge.
struct WeChatContentShow::SFixedBubble
{
    const char* szSent;
    const char* szReceived;
    QSize size;
    int nSentTail;     // fixed width of label_receive for a sent message, 0 for none
    int nReceivedTail; // fixed width of label_send for a received one, 0 for none
    // When true, a sent bubble collapses only horizontalSpacer_2 and leaves horizontalSpacer as it
    // was, instead of going through PlaceRight.
    bool bSentKeepsLeftSpacer;
};

// The message must not be null, since its direction is read at once. The raw pointer is kept
// without ownership, so the caller has to keep the message alive for as long as this widget uses
// it.
WeChatContentShow::WeChatContentShow(WeChatSMSBase* msg, BRWechatView* view, QString chatKey, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::WeChatContentShow>()), m_strChatKey(chatKey),
      m_pWeChatSMS(msg), m_pWechatView(view)
{
    ui->setupUi(this);
    Init();
    connect(ui->label_content, &WeChatContentLabel::labelClicked, this, &WeChatContentShow::slotLabelClicked);
    connect(ui->label_document, &WeChatContentLabel::labelClicked, this,
            &WeChatContentShow::slotLabelClicked);
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &WeChatContentShow::slotCheckBox);
    connect(ui->checkBox_2, &QCheckBox::stateChanged, this, &WeChatContentShow::slotCheckBox);
    // Sent messages are selected through checkBox_2 and received ones through checkBox, the same
    // choice VisibleBox makes later. A deleted message shows neither box, so it cannot be ticked
    // by hand.
    if (msg->nDirection == 0) {
        ui->label_receive->setText(QString());
        ui->widget->setStyleSheet("background-color: rgb(160, 231, 89); border-radius:10px;");
        ui->checkBox->hide();
        ui->checkBox_2->setVisible(!msg->bIsDeleted);
    } else if (msg->nDirection == 1) {
        ui->label_send->setText(QString());
        ui->widget->setStyleSheet("background-color: rgb(224, 223, 228); border-radius:10px;");
        ui->checkBox_2->hide();
        ui->checkBox->setVisible(!msg->bIsDeleted);
    }
    // The signals are already connected, so restoring a tick runs slotCheckBox from inside the
    // constructor: the selection is written back and the view is notified. m_pWeChatSMS and
    // m_pWechatView must therefore be set before this point, as the initialiser list does.
    const Qt::CheckState state = msg->bIsChecked ? Qt::Checked : Qt::Unchecked;
    ui->checkBox->setCheckState(state);
    ui->checkBox_2->setCheckState(state);
}

WeChatContentShow::WeChatContentShow(const WeChatSMSPtr& msg, BRWechatView* view, QString chatKey,
                                     QWidget* parent)
    : WeChatContentShow(msg.data(), view, chatKey, parent)
{
    // The delegated constructor has stored only the raw pointer. Holding the shared one as well
    // keeps m_pWeChatSMS valid for the lifetime of the bubble.
    m_pHeldSMS = msg;
}

// Builds a bare form with no message: Init does not run, no signal is connected, and m_pWeChatSMS
// stays null, which the two slots and VisibleBox test for.
WeChatContentShow::WeChatContentShow(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::WeChatContentShow>())
{
    ui->setupUi(this);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares that type.
WeChatContentShow::~WeChatContentShow() = default;

// Must run after setupUi and before any kind method, because it stores the skin path that
// SetSkinPicture puts in front of its file names.
void WeChatContentShow::Init()
{
    ui->widget_document->hide();
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    const QString pictures[6] = {"checkState1.png", "checkState4.png", "checkState5.png",
                                 "checkState2.png", "checkState3.png", "checkState6.png"};
    const QString sheet =
        BRCheckBoxStyleSheet::Build("QCheckBox::indicator:unchecked { border-image: url(%1);}", pictures, 12);
    ui->checkBox->setStyleSheet(sheet);
    ui->checkBox_2->setStyleSheet(sheet);
    // The cast gives all entries the type QLabel*; a braced list of mixed pointer types would not
    // compile in this loop.
    for (QLabel* label :
         {ui->label_receiveFileName, ui->label_sendFileName, static_cast<QLabel*>(ui->label_content)})
        label->setFont(SkinFont(6));
    ui->label_time->setFont(SkinFont(4));
}

// A width of 0 also drops the height to 0, so the spacer takes no room at all; any other width
// keeps a height of 20. The layout does not notice changeSize by itself, so callers must
// invalidate it afterwards.
void WeChatContentShow::SetSpacer(QSpacerItem* spacer, int width, bool expanding)
{
    const QSizePolicy::Policy policy = expanding ? QSizePolicy::Expanding : QSizePolicy::Minimum;
    spacer->changeSize(width, width == 0 ? 0 : 20, policy, QSizePolicy::Minimum);
}

void WeChatContentShow::SetFixedSize(QWidget* widget, int width, int height)
{
    widget->setMinimumSize(width, height);
    widget->setMaximumSize(width, height);
}

void WeChatContentShow::SetFixedWidth(QWidget* widget, int width)
{
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
}

// The expanding horizontalSpacer takes up the free width and pushes the bubble right, while
// horizontalSpacer_2 collapses. PlaceLeft swaps the two roles, so each undoes the other and a
// bubble can be placed more than once.
void WeChatContentShow::PlaceRight()
{
    SetSpacer(ui->horizontalSpacer, 20, true);
    SetSpacer(ui->horizontalSpacer_2, 0, false);
    ui->horizontalLayout->invalidate();
}

void WeChatContentShow::PlaceLeft()
{
    SetSpacer(ui->horizontalSpacer, 0, false);
    SetSpacer(ui->horizontalSpacer_2, 20, true);
    ui->horizontalLayout->invalidate();
}

void WeChatContentShow::ClearTails()
{
    ui->label_receive->setText(QString());
    ui->label_send->setText(QString());
}

// The card and label_content take turns: showing the one hides the other. Init starts with the
// card hidden, so kinds drawn in label_content need no call of their own.
void WeChatContentShow::ShowCard()
{
    ui->widget_document->show();
    ui->label_content->hide();
}

// The name is appended to the path as it stands, so m_strSkinPath has to end with a separator. A
// file that cannot be loaded gives a null pixmap and leaves the label without a picture.
void WeChatContentShow::SetSkinPicture(QLabel* label, const QString& name)
{
    label->setPixmap(QPixmap(m_strSkinPath + name));
}

// Has to agree with the constructor's choice of box. Without a message, or with any direction
// other than 0, it falls back to checkBox.
QCheckBox* WeChatContentShow::VisibleBox() const
{
    return m_pWeChatSMS && m_pWeChatSMS->nDirection == 0 ? ui->checkBox_2 : ui->checkBox;
}

void WeChatContentShow::SetDate(QString date)
{
    ui->label_time->setText(date);
}

void WeChatContentShow::HideSpaceItem() {}

void WeChatContentShow::SetWeChatTextData(QString text, QString direction, bool)
{
    ui->widget->setStyleSheet(kWhiteRow);
    // The order matters: the fixed width resizes the label at once, SetPaddingWidth then reads
    // that width, and SetContent wraps to it. Wrapping earlier would use the width the label had
    // before.
    SetFixedWidth(ui->label_content, kTextWidth);
    ui->label_content->setMargin(8);
    ui->widget_2->setMinimumHeight(35);
    if (IsSent(direction)) {
        ui->label_receive->setText(QString());
        // Hiding the unused tail, not just emptying it, frees its room in the row. The other tail
        // carries the small picture beside the bubble.
        ui->label_receive->hide();
        SetSkinPicture(ui->label_send, "wechatSend.png");
        ui->label_content->setStyleSheet(
            "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:8px;");
        PlaceRight();
    } else {
        ui->label_send->setText(QString());
        ui->label_send->hide();
        SetSkinPicture(ui->label_receive, "wechatReceive.png");
        ui->label_content->setStyleSheet(
            "background-color: rgb(230,230,230);color: #787878; border-radius:8px;");
        PlaceLeft();
    }
    ui->label_content->setWordWrap(true);
    ui->label_content->SetPaddingWidth(kTextPadding);
    ui->label_content->SetContent(text);
}

void WeChatContentShow::SetAccountTextData(WeChatSMSInfo* msg)
{
    ui->widget->setStyleSheet(kWhiteRow);
    SetFixedWidth(ui->label_content, kTextWidth);
    ui->label_content->setMargin(8);
    ui->label_content->setWordWrap(true);
    QString text;
    // A single item shows its title, followed for kAppMsg9 by strText3 on a second line. With
    // several items the list starts at index 1, so titles A, B and C give "B\r\nC\r\n". An empty
    // list gives an empty text.
    if (msg->vXmlItems.size() == 1) {
        text = msg->vXmlItems.first()->strTitle;
        if (msg->nMsgType == kAppMsg9)
            text += "\r\n" + msg->vXmlItems.first()->strText3;
    } else {
        for (int i = 1; i < msg->vXmlItems.size(); ++i)
            text += msg->vXmlItems.at(i)->strTitle + "\r\n";
    }
    if (msg->nDirection == 0) {
        // The text goes in through setText, not SetContent, so line breaking is left to the
        // label's own word wrap and SetPaddingWidth plays no part.
        ui->label_content->setText(text);
        ui->label_receive->setText(QString());
        ui->label_receive->hide();
        SetSkinPicture(ui->label_send, "wechatSend.png");
        ui->label_content->setStyleSheet(
            "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:2px;");
        PlaceRight();
    } else if (msg->nDirection == 1) {
        ui->label_content->setText(text);
        ui->label_send->setText(QString());
        ui->label_send->hide();
        SetSkinPicture(ui->label_receive, "wechatReceive.png");
        ui->label_content->setStyleSheet(
            "background-color: rgb(230,230,230);color: #787878; border-radius:2px;");
        PlaceLeft();
    }
}

void WeChatContentShow::SetWeChatEmjoi(WeChatSMSBase* msg)
{
    ui->widget->setStyleSheet(kWhiteRow);
    ui->label_content->setMaximumWidth(100);
    ui->label_content->setMargin(5);
    // The placeholder stays visible until LoadPix accepts a result, and it is also what a failed
    // download ends up showing.
    ui->label_content->setText("[emoji]");
    ui->label_content->setAlignment(Qt::AlignHCenter);
    if (IsSent(QString::number(msg->nDirection))) {
        PlaceRight();
        ui->label_send->setAlignment(Qt::AlignRight);
        ui->label_receive->setText(QString());
        SetSkinPicture(ui->label_send, "wechatSend.png");
        ui->label_content->setStyleSheet("background-color: rgb(127,188,255);border-radius:2px;");
    } else {
        PlaceLeft();
        ui->label_receive->setAlignment(Qt::AlignLeft);
        ui->label_send->setText(QString());
        SetSkinPicture(ui->label_receive, "wechatReceive.png");
        ui->label_content->setStyleSheet("background-color: rgb(224, 223, 228);border-radius:2px;");
    }
    // A fresh ticket, so a result still queued for a widget that was here before is not taken.
    CHeadDownload::GetInitance()->PostDownloadWeChatEmojiTask(msg, ui->label_content->NewRequestTicket());
    // The downloader is shared, so this label also receives results meant for others, and LoadPix
    // drops those by their ticket. Qt removes the connection when the label is destroyed.
    connect(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd, ui->label_content,
            &WeChatContentLabel::LoadPix);
}

// Draws the whole bubble as one skin picture in label_content, fixed to the given size. The tail
// widened is the one opposite the bubble: label_receive for a sent message, label_send for a
// received one. A tail of 0 leaves the width as the form set it.
void WeChatContentShow::ShowFixedBubble(const SFixedBubble& bubble, const QString& direction, bool deleted)
{
    ui->widget->setStyleSheet(kWhiteRoundRow);
    ClearTails();
    if (deleted)
        ui->checkBox->hide();
    const bool sent = IsSent(direction);
    SetSkinPicture(ui->label_content, sent ? bubble.szSent : bubble.szReceived);
    ui->label_content->setAlignment(sent ? Qt::AlignRight : Qt::AlignLeft);
    SetFixedSize(ui->label_content, bubble.size.width(), bubble.size.height());
    if (sent && bubble.nSentTail > 0)
        SetFixedWidth(ui->label_receive, bubble.nSentTail);
    if (!sent && bubble.nReceivedTail > 0)
        SetFixedWidth(ui->label_send, bubble.nReceivedTail);
    if (!sent) {
        PlaceLeft();
    } else if (bubble.bSentKeepsLeftSpacer) {
        SetSpacer(ui->horizontalSpacer_2, 0, false);
        ui->horizontalLayout->invalidate();
    } else {
        PlaceRight();
    }
}

void WeChatContentShow::setVoiceShow(QString const& direction, bool const& deleted)
{
    ShowFixedBubble({"wechat_send_voice.png", "wechat_receive_voice.png", QSize(134, 38), 118, 118, false},
                    direction, deleted);
}

void WeChatContentShow::setVoiceCallsShow(QString const& direction, bool const& deleted)
{
    ShowFixedBubble(
        {"wechat_send_voice_calls.png", "wechat_receive_voice_calls.png", QSize(164, 38), 0, 0, true},
        direction, deleted);
}

void WeChatContentShow::setRedBagShow(QString const& direction, bool const& deleted)
{
    ui->label_content->setMaximumSize(188, 72);
    ShowFixedBubble({"wechat_send_redbag.png", "wechat_receive_redbag.png", QSize(188, 66), 0, 60, false},
                    direction, deleted);
}

void WeChatContentShow::setLocationShow(QString const& direction, bool const& deleted)
{
    ShowFixedBubble(
        {"wechat_send_location.png", "wechat_receive_location.png", QSize(160, 60), 92, 92, false}, direction,
        deleted);
}

void WeChatContentShow::setBusinessCard(QString const& direction, bool const& deleted)
{
    ShowFixedBubble({"wechat_send_business_card.png", "wechat_receive_business_card.png", QSize(153, 50), 100,
                     100, false},
                    direction, deleted);
}

// Picture and frame are compared as landscape or not, with a square counting as not landscape. A
// 400 by 200 picture in a 150 by 200 frame turns the frame to 200 by 150 and is scaled to 200 by
// 100. The label still gets the full 200 by 150, so its alignment decides where the picture sits.
void WeChatContentShow::FitPicture(QPixmap picture, int width, int height)
{
    const bool landscapePicture = picture.width() > picture.height();
    const bool landscapeFrame = width > height;
    if (landscapePicture != landscapeFrame)
        std::swap(width, height);
    picture = picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui->label_content->setPixmap(picture);
    SetFixedSize(ui->label_content, width, height);
}

// Placement comes before the type test, so a message that is not a WeChatSMSInfo still gets its
// side of the row but no picture. The same holds when both media strings are empty.
void WeChatContentShow::setWeChatImageShow(WeChatSMSBase* msg)
{
    const WeChatSMSInfo* info = InfoOf(msg);
    if (msg->bIsDeleted)
        ui->checkBox->hide();
    ClearTails();
    ui->widget->setStyleSheet(kWhiteRoundRow);
    if (msg->nDirection == 0) {
        ui->label_receive->setMaximumWidth(20);
        PlaceRight();
        ui->label_content->setAlignment(Qt::AlignRight);
    } else {
        PlaceLeft();
        ui->label_content->setAlignment(Qt::AlignLeft);
    }
    if (!info)
        return;
    // strMediaExtra only selects the branch; the picture itself is read from strMediaPath in both.
    // Here the frame never exceeds the picture's own size, so small pictures are not enlarged,
    // while the other branch scales to fit 150 by 200 either way.
    if (!info->strMediaExtra.isEmpty()) {
        ui->label_content->setMaximumWidth(120);
        ui->label_content->setMinimumWidth(0);
        QPixmap picture(info->strMediaPath);
        int width = qMin(picture.width(), 120);
        int height = qMin(picture.height(), 160);
        if (width == 0 && height == 0) {
            picture.load(CommonTools::GetGSkinImagePath() + "openimg_failed.png");
            width = 120;
            height = 160;
        }
        FitPicture(picture, width, height);
    } else if (!info->strMediaPath.isEmpty()) {
        FitPicture(QPixmap(info->strMediaPath), 150, 200);
    }
}

// The two media strings play different parts here: strMediaPath only decides whether there is a
// video to show, and strMediaExtra is the thumbnail that gets drawn. If the first is empty or the
// second cannot be loaded, the default picture appears at 100 by 100.
void WeChatContentShow::setWeChatVideoShow(WeChatSMSBase* msg)
{
    const WeChatSMSInfo* info = InfoOf(msg);
    ui->widget->setStyleSheet(kWhiteRoundRow);
    ClearTails();
    ui->label_content->setMaximumWidth(90);
    const bool sent = msg->nDirection == 0;
    const auto place = [this, sent] {
        if (sent)
            PlaceRight();
        else
            PlaceLeft();
        ui->label_content->setAlignment(sent ? Qt::AlignRight : Qt::AlignLeft);
    };
    const auto defaultLook = [this, place] {
        place();
        SetSkinPicture(ui->label_content, "default_video.png");
        ui->label_content->setMaximumWidth(100);
        SetFixedSize(ui->label_content, 100, 100);
    };
    if (!info || info->strMediaPath.isEmpty()) {
        if (msg->bIsDeleted)
            ui->checkBox->hide();
        defaultLook();
        return;
    }
    const QPixmap thumbnail(info->strMediaExtra);
    const int width = qMin(thumbnail.width(), 90);
    const int height = qMin(thumbnail.height(), 120);
    if (width == 0 && height == 0) {
        if (!sent && msg->bIsDeleted)
            ui->checkBox->hide();
        defaultLook();
        return;
    }
    // FitPicture sets both size limits again, so the maximum width of 90 set earlier does not cut
    // off a turned frame: a 400 by 200 thumbnail gets a label of 120 by 90 and is drawn at 120 by
    // 60.
    FitPicture(thumbnail, width, height);
    place();
}

void WeChatContentShow::setTransferShow(WeChatSMSInfo* msg)
{
    const bool sent = IsSent(QString::number(msg->nDirection));
    ui->widget->setStyleSheet("background-color: rgb(255, 255, 255);border-radius:10px;");
    ClearTails();
    ShowCard();
    // The two captions are positioned by hand, as offsets from the card's current position, so
    // that they lie over the card picture.
    const QPoint origin = ui->widget_document->pos();
    ui->label_receiveFileName->setGeometry(origin.x() + 48, origin.y() + 8, 100, 40);
    ui->label_sendFileName->setGeometry(origin.x() + 13, origin.y() + 55, 40, 40);
    QFont font = AvenirPoints(9);
    ui->label_sendFileName->setFont(font);
    ui->label_sendFileName->setText(QString::fromUtf8("微信转账"));
    // label_sendFileName already holds its own copy at 9 points. The change affects only the later
    // uses: shortening the title and drawing label_receiveFileName, which must share one font for
    // the shortened title to fit.
    font.setPixelSize(11);
    QString text;
    // The text is filled in only for exactly one item; otherwise the card shows its picture and
    // caption with an empty text.
    if (msg->vXmlItems.size() == 1) {
        const WeChatSMSXml& item = *msg->vXmlItems.first();
        text = CElidedText::Of(font, item.strTitle, kCardTitleWidth, kCardTitleWidth) + "\r\n" +
               item.strText1 + msg->strExtra1;
    }
    if (msg->bIsDeleted)
        ui->checkBox->hide();
    if (sent) {
        SetFixedWidth(ui->label_receive, 68);
        PlaceRight();
        ui->label_document->setAlignment(Qt::AlignLeft);
        SetSkinPicture(ui->label_document, "TransferSelfSend.png");
    } else {
        SetFixedWidth(ui->label_send, 60);
        PlaceLeft();
        ui->label_document->setAlignment(Qt::AlignLeft);
        SetSkinPicture(ui->label_document, "TransferOtherSend.png");
    }
    SetFixedSize(ui->label_document, 188, 72);
    ui->label_receiveFileName->setFont(font);
    ui->label_receiveFileName->setText(text);
    ui->label_receiveFileName->setAlignment(Qt::AlignLeft);
    // Transparent, so the card picture shows behind the white text.
    ui->label_receiveFileName->setStyleSheet(kCardTextSheet);
}

void WeChatContentShow::SetNetPhoneshow(WeChatSMSBase* msg)
{
    ui->widget->setStyleSheet("background-color: rgb(255, 255, 255);border-radius:10px;");
    ClearTails();
    ShowCard();
    // Both the label and its container are held to 45 high, so the card is a low strip. The cast
    // is there to give the list one element type.
    for (QWidget* widget : {static_cast<QWidget*>(ui->label_document), ui->widget_document}) {
        widget->setMinimumHeight(45);
        widget->setMaximumHeight(45);
    }
    struct SNetPhoneKind
    {
        quint32 nMsgType;
        const char* szSent;
        const char* szReceived;
    };
    // Message types share picture pairs, two types to each. A new type needs a row here; without
    // one the method returns with the card shown but no picture or text set.
    static const SNetPhoneKind kinds[] = {
        {40350, "wechat_send_video_chat.png", "wechat_receive_video_chat.png"},
        {40150, "wechat_send_video_chat.png", "wechat_receive_video_chat.png"},
        {50350, "wechat_send_voice_calls.png", "wechat_receive_voice_calls.png"},
        {50150, "wechat_send_voice_calls.png", "wechat_receive_voice_calls.png"}};
    const auto* kind = std::find_if(std::begin(kinds), std::end(kinds), [msg](const SNetPhoneKind& entry) {
        return entry.nMsgType == msg->nMsgType;
    });
    if (kind == std::end(kinds))
        return;
    // A message that is not a WeChatSMSInfo has no content to read and is drawn with an empty text
    // over the picture.
    const WeChatSMSInfo* info = InfoOf(msg);
    const QString content = info ? info->strContent : QString();
    const QFont font = AvenirPoints(9);
    if (msg->nDirection == 0) {
        if (msg->bIsDeleted)
            ui->checkBox->hide();
        SetFixedWidth(ui->label_receive, 90);
        ui->label_sendFileName->hide();
        SetSkinPicture(ui->label_document, kind->szSent);
        SetFixedSize(ui->label_document, 164, 38);
        ui->label_receiveFileName->setFont(font);
        ui->label_receiveFileName->setText(content);
        ui->label_receiveFileName->setAlignment(Qt::AlignLeft);
        ui->label_receiveFileName->setStyleSheet(kCardTextSheet);
    } else if (msg->nDirection == 1) {
        if (msg->bIsDeleted)
            ui->checkBox->hide();
        SetFixedWidth(ui->label_send, 90);
        PlaceLeft();
        ui->label_document->setAlignment(Qt::AlignLeft);
        SetSkinPicture(ui->label_document, kind->szReceived);
        SetFixedSize(ui->label_document, 164, 38);
        ui->label_sendFileName->hide();
        ui->label_receiveFileName->setFont(font);
        ui->label_receiveFileName->setText(content);
        ui->label_receiveFileName->setAlignment(Qt::AlignRight);
        // The text is right-aligned, so the label needs a known width: the text ends at its right
        // edge, 125 pixels from its left.
        SetFixedWidth(ui->label_receiveFileName, 125);
        ui->label_receiveFileName->setStyleSheet("QLabel {background-color: transparent; color:#787878 ;}");
    }
}

void WeChatContentShow::setWeChatDocumentShow(WeChatSMSInfo* msg)
{
    ui->widget->setStyleSheet(kWhiteRoundRow);
    ClearTails();
    ShowCard();
    QLabel* name = ui->label_receiveFileName;
    name->setFont(SkinFont(8));
    name->setStyleSheet("color:#666666;");
    name->setWordWrap(true);
    SetFixedWidth(name, 100);
    name->setAttribute(Qt::WA_TranslucentBackground, true);
    ui->label_sendFileName->hide();
    // Eliding in the middle keeps both the start of the name and its extension readable. The name
    // is measured with the label's own font, so the font has to be set before this line.
    name->setText(
        CElidedText::Of(name->font(), msg->strContent, kCardTitleWidth, kCardTitleWidth, Qt::ElideMiddle));
    if (msg->bIsDeleted)
        ui->checkBox->hide();
    using IconShow = void (WeChatContentShow::*)(int const&, bool const&);
    struct SDocumentKind
    {
        const char* szExtension;
        IconShow fnShow;
    };
    // The order of the rows decides, because the search stops at the first match. The text may
    // occur anywhere in strFileName, in any case: "report.DOCX" matches doc, and "a.pdf.zip"
    // matches pdf, not zip. A name that matches no row gets no icon.
    static const SDocumentKind kinds[] = {{"pdf", &WeChatContentShow::setPdfShow},
                                          {"doc", &WeChatContentShow::setDocShow},
                                          {"ppt", &WeChatContentShow::setPPTShow},
                                          {"xls", &WeChatContentShow::setXlsShow},
                                          {"zip", &WeChatContentShow::setZipShow}};
    for (const SDocumentKind& kind : kinds) {
        if (msg->strFileName.contains(QLatin1String(kind.szExtension), Qt::CaseInsensitive)) {
            const int direction = static_cast<int>(msg->nDirection);
            (this->*kind.fnShow)(direction, msg->bIsDeleted);
            return;
        }
    }
}

// The kind is the middle part of a skin file name, so "word" with direction 0 loads
// wechat_send_word.png. Any direction other than 0 uses the received picture and widens the
// opposite tail.
void WeChatContentShow::ShowDocumentIcon(const char* kind, int direction)
{
    if (direction == 0) {
        SetFixedWidth(ui->label_receive, 60);
        SetSkinPicture(ui->label_document, QString("wechat_send_%1.png").arg(kind));
    } else {
        SetFixedWidth(ui->label_send, 80);
        SetSkinPicture(ui->label_document, QString("wechat_receive_%1.png").arg(kind));
    }
    ui->label_document->resize(188, 66);
}

void WeChatContentShow::setPdfShow(int const& direction, bool const&)
{
    ShowDocumentIcon("pdf", direction);
}

// The picture is named after "word", not after the "doc" that selected it; setXlsShow differs in
// the same way with "excel".
void WeChatContentShow::setDocShow(int const& direction, bool const&)
{
    ShowDocumentIcon("word", direction);
}

void WeChatContentShow::setPPTShow(int const& direction, bool const&)
{
    ShowDocumentIcon("ppt", direction);
}

void WeChatContentShow::setXlsShow(int const& direction, bool const&)
{
    ShowDocumentIcon("excel", direction);
}

void WeChatContentShow::setZipShow(int const& direction, bool const&)
{
    ShowDocumentIcon("zip", direction);
}

bool WeChatContentShow::getCheckBoxState()
{
    return VisibleBox()->isChecked();
}

// If this changes the state, stateChanged runs slotCheckBox, so the record is written and the view
// told just as for a click by the user. Setting the state it already has does nothing.
void WeChatContentShow::setCheckedContent(bool checked)
{
    VisibleBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Runs for either box, the hidden one included, and copies the state to the visible box. That may
// emit stateChanged and enter this slot once more, but the second pass sets a state already in
// place, which emits nothing, so the recursion ends there. Anything other than Qt::Checked is
// written as unchecked.
void WeChatContentShow::slotCheckBox(int stateValue)
{
    if (!m_pWeChatSMS)
        return;
    const bool checked = stateValue == Qt::Checked;
    CWeChatSelection::Write(*m_pWeChatSMS, checked);
    VisibleBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    if (m_pWechatView)
        m_pWechatView->checkSingleContentCheckBox(m_strChatKey);
}

// Makes the bubble itself act as a larger check box, for label_content and label_document alike.
// The record is not written here: setCheckState triggers slotCheckBox, which does that. Deleted
// messages ignore the click, in keeping with their hidden box.
void WeChatContentShow::slotLabelClicked()
{
    if (!m_pWeChatSMS || m_pWeChatSMS->bIsDeleted)
        return;
    QCheckBox* box = VisibleBox();
    box->setCheckState(box->isChecked() ? Qt::Unchecked : Qt::Checked);
    if (m_pWechatView)
        m_pWechatView->checkSingleContentCheckBox(m_strChatKey);
}
