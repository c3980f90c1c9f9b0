/*
 * Turns one generated form into a chat or note bubble: the constructors build the form, set fonts
 * and the label width and give the row a first colour, then a filler method puts a text or a
 * picture into the label. Left or right placement comes from two horizontal spacers, of which one
 * may grow while the other is collapsed to nothing. The fillers write whole style sheets to the
 * same label and row widget, so the last call decides the look and the order of calls matters.
 */
#include "MyMessageControl.h"
#include "CommonModule/ui_MyMessageControl.h"

#include <QPixmap>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{
constexpr int kLabelWidth = 220;
constexpr int kNoteTextWidth = 280;
constexpr int kTextPadding = 10;
constexpr int kPictureWidth = 180;
constexpr int kPictureHeight = 240;
constexpr int kFailedSide = 100;
constexpr int kNotePictureWidth = 90;
constexpr int kNotePictureHeight = 120;
constexpr int kNoteMaxWidth = 300;
constexpr int kPlacedSpacer = 20;

const char* const kWhiteRow = "background-color: rgb(255, 255, 255);border-radius:0px;";
const char* const kSentText =
    "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:10px;";
const char* const kGreyRow = "background-color: rgb(224, 223, 228); border-radius:10px;";
const char* const kNoteColour = "background-color: #E5F2FF; border-radius:10px;";

bool IsSent(const QString& direction)
{
    return direction == QLatin1String("1");
}

QFont SkinFont(int style)
{
    return BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(style);
}
} // namespace

// The record is read for its direction flag only; its text and date have to be set through the
// filler methods. The row colour chosen here lasts until a filler replaces it.
MyMessageControl::MyMessageControl(SMS_MESSAGE message, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MyMessageControl>())
{
    ui->setupUi(this);
    Init();
    if (message.bIsSend) {
        ui->widget->setStyleSheet("background-color: rgb(0, 183, 238); border-radius:10px;");
        ui->label->setStyleSheet("color: rgb(255, 255, 255);");
    } else {
        ui->widget->setStyleSheet(kGreyRow);
    }
}

MyMessageControl::MyMessageControl(OTHER_APP_INFO message, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MyMessageControl>())
{
    ui->setupUi(this);
    Init();
    ui->widget->setStyleSheet(message.bIsSend ? "background-color: rgb(160, 231, 89); border-radius:10px;"
                                              : kGreyRow);
}

// The plain bubble hides its date label and collapses the two outer spacers, so the row holds
// little besides its content. The note page uses this form.
MyMessageControl::MyMessageControl(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::MyMessageControl>())
{
    ui->setupUi(this);
    Init();
    ui->label_2->hide();
    SetSpacer(ui->horizontalSpacer_3, 0, false);
    SetSpacer(ui->horizontalSpacer_4, 0, false);
    ui->widget->setStyleSheet(kGreyRow);
    ui->label->setMargin(5);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui class to delete
// it.
MyMessageControl::~MyMessageControl() = default;

// Has to follow setupUi, since it works on widgets the form creates. The skin path is kept for
// ShowSkinPicture.
void MyMessageControl::Init()
{
    ui->label->setFixedWidth(kLabelWidth);
    m_strSkinPath = CommonTools::GetGSkinImagePath();
    ui->label->setFont(SkinFont(6));
    ui->label_2->setFont(SkinFont(4));
}

// A width of 0 also drops the height to 0, so a collapsed spacer takes no room at all; a width of
// 20 gives a 20 by 20 hint that may grow sideways if expanding is set.
void MyMessageControl::SetSpacer(QSpacerItem* spacer, int width, bool expanding)
{
    const QSizePolicy::Policy policy = expanding ? QSizePolicy::Expanding : QSizePolicy::Minimum;
    spacer->changeSize(width, width == 0 ? 0 : 20, policy, QSizePolicy::Minimum);
}

// The spacer allowed to grow takes all the free width of the row and pushes the bubble to the
// other side.
void MyMessageControl::PlaceRight()
{
    SetSpacer(ui->horizontalSpacer, kPlacedSpacer, true);
    SetSpacer(ui->horizontalSpacer_2, 0, false);
    // A size changed on a spacer that is already in a layout takes effect only once the layout is
    // invalidated.
    ui->horizontalLayout->invalidate();
}

void MyMessageControl::PlaceLeft()
{
    SetSpacer(ui->horizontalSpacer, 0, false);
    SetSpacer(ui->horizontalSpacer_2, kPlacedSpacer, true);
    ui->horizontalLayout->invalidate();
}

void MyMessageControl::PlaceBy(const QString& direction)
{
    if (IsSent(direction)) {
        PlaceRight();
        ui->label->setAlignment(Qt::AlignRight);
    } else {
        PlaceLeft();
        ui->label->setAlignment(Qt::AlignLeft);
    }
}

// With neither spacer growing, the bubble is no longer pushed to a side.
void MyMessageControl::HideSpaceItem()
{
    SetSpacer(ui->horizontalSpacer, 0, false);
    SetSpacer(ui->horizontalSpacer_2, 0, false);
    ui->horizontalLayout->invalidate();
}

// Expects the label to have its fixed width already, from Init or from SetNoteTextData.
void MyMessageControl::TextFill(const QString& text)
{
    ui->label->setWordWrap(false);
    ui->label->SetPaddingWidth(kTextPadding);
    ui->label->SetContent(text);
}

void MyMessageControl::SetDate(QString date)
{
    ui->label_2->setText(date);
}

void MyMessageControl::SetSMSTextData(QString text, QString direction, bool hideDate, int)
{
    if (hideDate)
        ui->widget_2->hide();
    ui->widget->setStyleSheet(kWhiteRow);
    ui->label->setMargin(5);
    if (IsSent(direction)) {
        PlaceRight();
        ui->label->setStyleSheet(kSentText);
    } else {
        PlaceLeft();
        ui->label->setStyleSheet("background-color: rgb(230,230,230);border-radius:10px;");
    }
    TextFill(text);
}

// Maps the flag to the direction texts "1" and "0" to share the SMS path. The other grey for
// received messages has to be set after that call, which writes its own sheet to the label.
void MyMessageControl::SetWhatsAppTextData(QString text, bool isSend, bool hideDate)
{
    SetSMSTextData(text, isSend ? QStringLiteral("1") : QStringLiteral("0"), hideDate, 0);
    if (!isSend)
        ui->label->setStyleSheet("background-color: rgb(224, 223, 228);border-radius:10px;");
}

void MyMessageControl::SetSmsImage(QString path, QString direction, bool, int)
{
    ui->widget->setStyleSheet(kWhiteRow);
    PlaceBy(direction);
    ui->label->setStyleSheet(
        IsSent(direction)
            ? "background-color: rgb(255, 255, 255);color: rgb(255, 255, 255);border-radius:0px;"
            : "background-color: rgb(255, 255, 255);border-radius:0px;");
    QPixmap picture;
    // The picture is fitted into 180 by 240 with its proportions kept, so 1800 by 1200 becomes 180
    // by 120, and a small picture is enlarged: 90 by 120 becomes 180 by 240.
    if (picture.load(path)) {
        picture =
            picture.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        // A file that can't be loaded is replaced by the skin's failure picture, fitted into 100
        // by 100 on a transparent label.
        picture.load(CommonTools::GetGSkinImagePath() + "openimg_failed.png");
        ui->label->setStyleSheet("background-color: transparent");
        picture = picture.scaled(kFailedSide, kFailedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    ui->label->setPixmap(picture);
}

// PlaceBy comes last and sets both spacers again, which undoes the collapse done at the start and
// leaves the bubble on the side of its direction.
void MyMessageControl::ShowSkinPicture(const QString& direction, const char* sentName,
                                       const char* receivedName)
{
    HideSpaceItem();
    ui->widget->setStyleSheet("background-color: rgb(255, 255, 255); border-radius:10px;");
    ui->label->setPixmap(QPixmap(m_strSkinPath + (IsSent(direction) ? sentName : receivedName)));
    PlaceBy(direction);
}

void MyMessageControl::setVideoShow(const QString& direction, const QString&)
{
    ShowSkinPicture(direction, "default_video.png", "default_video.png");
}

void MyMessageControl::setVoiceShow(const QString& direction, const QString&)
{
    ShowSkinPicture(direction, "wechat_send_voice.png", "wechat_receive_voice.png");
}

void MyMessageControl::setBusinessCard(const QString& direction, const QString&)
{
    ShowSkinPicture(direction, "wechat_send_business_card.png", "wechat_receive_business_card.png");
}

// For type 0 strText is the text itself; for every other type it is taken as the path of a picture
// file.
void MyMessageControl::setNoteShow(STNoteRecord* record, bool deleted)
{
    ui->widget->setMaximumWidth(kNoteMaxWidth);
    if (record->nType == 0) {
        ui->widget->setStyleSheet("background-color: #E5F2FF;");
        SetNoteTextData(record->strText, deleted);
        return;
    }
    ui->widget->setStyleSheet(kNoteColour);
    QPixmap picture(record->strText);
    // The box is never larger than the picture, so small pictures keep their size: 60 by 50 stays
    // as it is, while 1200 by 800 gets a box of 90 by 120 and ends as 90 by 60.
    int width = qMin(picture.width(), kNotePictureWidth);
    int height = qMin(picture.height(), kNotePictureHeight);
    // A picture that failed to load measures 0 by 0; the default photo then fills the full box.
    if (width == 0 && height == 0) {
        picture.load(CommonTools::GetGSkinImagePath() + "default_photo.png");
        width = kNotePictureWidth;
        height = kNotePictureHeight;
    }
    ui->label->setPixmap(picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->label->setStyleSheet(kNoteColour);
}

void MyMessageControl::SetNoteTextData(QString text, bool)
{
    HideSpaceItem();
    // Widens the label from the chat width of 220 to 280 before the text is laid out in it.
    ui->label->setFixedWidth(kNoteTextWidth);
    TextFill(text);
    ui->label->setStyleSheet("background-color: rgb(255, 255, 255);border-width: 5px 5px 5px 5px;");
}

// Replaces the label's whole style sheet, so it must come after the method that fills the bubble.
void MyMessageControl::SetTextBackgroundcolor(QString color)
{
    ui->label->setStyleSheet(QString("background-color:%1").arg(color));
    HideSpaceItem();
}
