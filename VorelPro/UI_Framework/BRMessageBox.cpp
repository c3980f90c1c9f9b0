/*
 * Asks the user a question through up to four buttons and keeps the answer as one bit. The
 * constructor fills the form, and one table ties each bit to its button and slot, so styling,
 * connecting and showing all loop over the same rows. A click runs its slot, which stores the bit
 * through CloseWith and closes the box. Each showing first clears the stored answer and, if there
 * is a parent, schedules a move to its centre. The answer therefore has to be read after closing
 * and before the box is shown again.
 */
#include "BRMessageBox.h"
#include "ui_BRMessageBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "BRStyleShadow.h"
#include "CKitSkin.h"
#include "CLinkOpener.h"

namespace
{
constexpr int kMoveDelayMs = 100;

// The button is held as a pointer to a member of the form class, so the table can be constant and
// shared by all boxes; (*ui).*pButton turns it into the button of one box.
struct ButtonSlot
{
    int nBit;
    BRCustomNOButton* Ui_BRMessageBox::*pButton;
    void (BRMessageBox::*pSlot)();
};

// A new button needs a row here as well as its bit, slot and form widget, otherwise it is neither
// connected nor hidden by the mask.
const ButtonSlot kButtons[] = {
    {eMsgBoxYes, &Ui_BRMessageBox::pushButton_yes, &BRMessageBox::slotClose_yes},
    {eMsgBoxNo, &Ui_BRMessageBox::pushButton_no, &BRMessageBox::slotClose_no},
    {eMsgBoxOk, &Ui_BRMessageBox::pushButton_ok, &BRMessageBox::slotClose_ok},
    {eMsgBoxCancel, &Ui_BRMessageBox::pushButton_cancel, &BRMessageBox::slotClose_cancel},
};
} // namespace

BRMessageBox::BRMessageBox(const QString& text, const QString& title, int buttons, QWidget* parent)
    : BRStyleDialog(parent), m_strTitle(title), m_strText(text), m_nButtons(buttons),
      ui(std::make_unique<Ui::BRMessageBox>())
{
    ui->setupUi(this);
    InitImage();
    // An empty title falls back to the program name, so the title bar is not left blank.
    if (m_strTitle.isEmpty())
        m_strTitle = "Brintor Vorel Pro";
    ui->widget->setText(m_strTitle);
    ui->label->setFont(CKitSkin::Font(8));
    ui->label->setText(m_strText);
    // QLabel emits linkActivated only while it does not open external links itself; the link then
    // goes through slotOpenLink.
    connect(ui->label, &QLabel::linkActivated, this, &BRMessageBox::slotOpenLink);
    InitButtons();
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
BRMessageBox::~BRMessageBox() {}

void BRMessageBox::InitImage()
{
    ui->widget->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui->label_img->setImages(CKitSkin::Image("/tip_mark.png"));

    const QColor white(255, 255, 255, 255);
    const QColor blue(41, 144, 255, 255);
    ui->pushButton_yes->SetCustomButtonBkFileName("common_button_normal.png", "common_button_hover.png",
                                                  "common_button_pressing.png", "", "");
    ui->pushButton_ok->SetCustomButtonBkFileName("common_button_normal.png", "common_button_hover.png",
                                                 "common_button_pressing.png", "", "");
    ui->pushButton_yes->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_ok->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_no->SetCustomButtonBkFileName("common2_button_normal.png", "common_button_hover.png",
                                                 "common_button_pressing.png", "", "");
    ui->pushButton_cancel->SetCustomButtonBkFileName("common2_button_normal.png", "common_button_hover.png",
                                                     "common_button_pressing.png", "", "");
    ui->pushButton_no->SetCustomButtonTextColor(blue, white, white, white, white);
    ui->pushButton_cancel->SetCustomButtonTextColor(blue, white, white, white, white);

    QPalette pal;
    pal.setColor(QPalette::ButtonText, CKitSkin::Color(0));
    for (const ButtonSlot& button : kButtons) {
        BRCustomNOButton* pButton = (*ui).*button.pButton;
        pButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
        pButton->setPalette(pal);
        pButton->SetBtnTextFont(CKitSkin::Font(8));
        // Only a click answers: no focus, so Escape closes with 0 and Return confirms nothing.
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setAutoDefault(false);
        pButton->setDefault(false);
    }
}

void BRMessageBox::InitButtons()
{
    for (const ButtonSlot& button : kButtons) {
        BRCustomNOButton* pButton = (*ui).*button.pButton;
        connect(pButton, &QAbstractButton::clicked, this, button.pSlot);
        pButton->hide();
    }
    // Each button shows when its bit is in the mask: 5 is 1 + 4, so Yes and Ok appear. Bits
    // without a row are ignored, and 0 leaves all four hidden.
    for (const ButtonSlot& button : kButtons)
        ((*ui).*button.pButton)->setVisible((m_nButtons & button.nBit) != 0);
}

void BRMessageBox::setButtonText(QString yes, QString no, QString ok, QString cancel)
{
    ui->pushButton_yes->setText(yes);
    ui->pushButton_no->setText(no);
    ui->pushButton_ok->setText(ok);
    ui->pushButton_cancel->setText(cancel);
}

void BRMessageBox::setIcon(QString name)
{
    ui->label_img->setImages(CKitSkin::Image(name));
    ui->label_img->update();
}

void BRMessageBox::changeText(QString text)
{
    m_strText = text;
    ui->label->setText(text);
}

int BRMessageBox::GetClickedBtn()
{
    return m_nClickedBtn;
}

// The answer is stored before close(), so code that runs during closing already sees it. Closing
// by another way skips this and leaves eMsgBoxNone.
void BRMessageBox::CloseWith(int nButton)
{
    m_nClickedBtn = nButton;
    close();
}

void BRMessageBox::slotClose_yes()
{
    CloseWith(eMsgBoxYes);
}

void BRMessageBox::slotClose_no()
{
    CloseWith(eMsgBoxNo);
}

void BRMessageBox::slotClose_ok()
{
    CloseWith(eMsgBoxOk);
}

void BRMessageBox::slotClose_cancel()
{
    CloseWith(eMsgBoxCancel);
}

void BRMessageBox::slotMove(QPoint point)
{
    move(point);
}

void BRMessageBox::slotOpenLink(const QString& link)
{
    CLinkOpener::Open(link);
}

// Needs a parent, which showEvent checks first. The offset is half the difference in size: a box
// 400 wide over a parent 800 wide starts 200 in. A negative coordinate becomes 10.
QPoint BRMessageBox::CentredOnParent() const
{
    const QWidget* pParent = parentWidget();
    QPoint pt =
        pParent->mapToGlobal(QPoint((pParent->width() - width()) / 2, (pParent->height() - height()) / 2));
    if (pt.x() < 0)
        pt.setX(10);
    if (pt.y() < 0)
        pt.setY(10);
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return pt;
    const QRect desktop = pScreen->virtualGeometry();
    // A box that would pass the right edge is pulled back with a 10 pixel gap: at x 1600, 400 wide
    // on a desktop of 1920, it moves to 1510. The bottom edge keeps 40 pixels.
    if (pt.x() + width() > desktop.width())
        pt.setX(desktop.width() - width() - 10);
    if (pt.y() + height() > desktop.height())
        pt.setY(desktop.height() - height() - 40);
    return pt;
}

void BRMessageBox::showEvent(QShowEvent* e)
{
    // Each showing asks anew; an earlier answer must not leak into this one.
    m_nClickedBtn = eMsgBoxNone;
    if (parentWidget()) {
        const QPoint pt = CentredOnParent();
        // The position is computed now but applied after the delay. Passing this as the context
        // drops the pending move if the box is destroyed first.
        QTimer::singleShot(kMoveDelayMs, this, [this, pt]() { slotMove(pt); });
    }
    BRStyleDialog::showEvent(e);
}

void BRMessageBox::paintEvent(QPaintEvent* e)
{
    // The shadow goes first so that the dialog's own painting lands on top of it.
    BRStyleShadow::Paint(this);
    BRStyleDialog::paintEvent(e);
}
