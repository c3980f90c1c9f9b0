/*
 * Shows one of three tips in the same frameless window. The constructor applies the common look
 * first, then the function for the type fills in the texts and hides what that tip does not need.
 * Link clicks open the page for the current language through CLinkOpener. The buttons do nothing
 * but close, so exec gives callers no choice to read. The unlock tip also runs a timer whose ticks
 * are passed on as a signal, and closeDialog ends it from outside.
 */
#include "EraseTipDialog.h"
#include "CommonModule/ui_EraseTipDialog.h"

#include <QCloseEvent>
#include <QStringList>
#include <QTimer>

#include "BRApplicationInfo.h"
#include "CButtonLook.h"
#include "CLinkOpener.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "EraseHelpLinks.h"
#include "ScreenTimeScale.h"

namespace
{

QString CurrentLanguage()
{
    return BRUIFramework::BRApplicationInfo::GetCurrentLanguage();
}

QFont SkinFont(int nStyle)
{
    return BRUIFramework::BRApplicationInfo::GetSkinObject()->GetFontStyle(nStyle);
}

void ShowPicture(QLabel* pLabel, const char* pName)
{
    pLabel->setFixedSize(158, 159);
    // The picture is stretched to exactly this size, whatever its own proportions are.
    pLabel->setScaledContents(true);
    pLabel->setPixmap(QPixmap(CommonTools::GetGSkinImagePath() + pName));
}

// Equal minimum and maximum fix the height only, leaving the width to the layout.
void FixHeight(QWidget* pWidget, int nHeight)
{
    pWidget->setMinimumHeight(nHeight);
    pWidget->setMaximumHeight(nHeight);
}

} // namespace

EraseTipDialog::EraseTipDialog(DialogType type, QWidget* parent) : QDialog(parent), ui(new Ui_EraseTipDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    // Lets the shadow drawn in paintEvent blend with what lies behind the window; an opaque
    // background would show as a box around it.
    setAttribute(Qt::WA_TranslucentBackground);
    ui->widget_title->setEnabledMouseDrag(this, QPoint(5, 5), true);

    // The slots ignore the target passed by the link and build the address from the current
    // language. In German, the first link of the Find My iPhone tip names the international
    // article, but a click opens the German support page at faq1.
    connect(ui->label_link_findmyiphone, &QLabel::linkActivated, this,
            &EraseTipDialog::slotTurnOffFindMyiPhone);
    connect(ui->pushButton_continue, &QPushButton::clicked, this, &EraseTipDialog::slotContinue);
    connect(ui->label_link_encrypt, &QLabel::linkActivated, this, &EraseTipDialog::slotPopupFindMyiPhone);
    connect(ui->label_link_howtoclose, &QLabel::linkActivated, this,
            &EraseTipDialog::slotHowToTurnoffFindMyiPhone);
    connect(ui->pushButton_tryAgain, &QPushButton::clicked, this, &EraseTipDialog::slotTryAgain);

    // Must run before the switch: it sets the common fonts, which the Dutch case later overrides,
    // and clears the timer pointer, which the unlock tip then fills.
    initView();
    switch (type) {
    case eDialogEncryptTip:
        initEncrypTip();
        break;
    case eDialogFindMyiPhoneTip:
        initFindMyiPhoneTip();
        break;
    case eDialogUnlockTip:
        initUnlockTip();
        break;
    default:
        break;
    }
}

EraseTipDialog::~EraseTipDialog() = default;

void EraseTipDialog::initView()
{
    m_pCheckTimer = nullptr;
    for (BRCustomNOButton* pButton : {ui->pushButton_continue, ui->pushButton_tryAgain}) {
        CButtonLook::kCommon.ApplyTo(pButton, QRect(0, 0, 90, 30));
        pButton->SetCustomButtonTextAlignmentStyle(Qt::AlignCenter);
        // Only a click answers, as in the message boxes: a focused button would keep Escape from
        // the dialog's rejection.
        pButton->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        pButton->setAutoDefault(false);
        pButton->setDefault(false);
    }
    // A braced list in a range-for needs a single element type, so labels and buttons are cast to
    // their common base.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(ui->label_text), static_cast<QWidget*>(ui->label_link_findmyiphone),
          static_cast<QWidget*>(ui->label_link_encrypt), static_cast<QWidget*>(ui->label_link_howtoclose),
          static_cast<QWidget*>(ui->pushButton_continue), static_cast<QWidget*>(ui->pushButton_tryAgain)}) {
        pWidget->setFont(SkinFont(6));
    }
    ui->label->setFont(SkinFont(16));
    // Comes after the loop, which would otherwise set style 6 over it.
    if (CurrentLanguage() == "Portuguese") {
        ui->pushButton_tryAgain->setFont(SkinFont(4));
    }
}

void EraseTipDialog::initEncrypTip()
{
    ui->widget_title->setText(tr("Notice"));
    ui->label->hide();
    FixHeight(ui->label_text, 55);
    ui->label_text->setText(
        tr("Your backup files had been password-encrypted. Please remove your encryption from "
           "iTunes and try it again."));
    // Both values go into one arg call, which replaces them in a single pass; a percent sign with
    // a digit in the address cannot be taken for the second placeholder.
    ui->label_link_findmyiphone->setText(
        QString("<html><head/><body><p><a href=\"%1\"><span style=\" text-decoration: underline; "
                "color:#5695e8;\">%2</span></a></p></body></html>")
            .arg(EraseHelpLinks::FindMyiPhoneArticle(), tr("How to remove your backup encryption?")));
    ui->label_link_encrypt->hide();
    ui->label_link_howtoclose->hide();
    ShowPicture(ui->label_image, "all_find_iphone.png");
    // Leaves Try Again as the only button.
    ui->pushButton_continue->hide();
    ui->verticalLayout_2->setSpacing(2);
}

void EraseTipDialog::initFindMyiPhoneTip()
{
    const QString strLanguage = CurrentLanguage();
    ui->widget_title->setText(tr("Information"));
    ui->label->hide();
    ui->label_text->setText(tr("Please disable \"Find My iPhone\" on your device before you continue."));
    if (QStringList{"French", "Dutch", "Spanish", "Portuguese"}.contains(strLanguage)) {
        FixHeight(ui->label_text, 50);
    }
    // The host is filled in through a placeholder, so the translated texts do not carry it and a
    // change of host needs no new translations.
    const QString strHost = EraseHelpLinks::InternationalHost();
    ui->label_link_findmyiphone->setText(
        tr("<html><head/><body><p><a href=\"https://%1/articles/turn-off-find-my-iphone.html\"><span "
           "style=\" "
           "text-decoration: underline; color:#5695e8;\">How do I turn off \"Find My iPhone\"?</span></a></p>"
           "</body></html>")
            .arg(strHost));
    ui->label_link_encrypt->setText(
        tr("<html><head/><body><p><a href=\"https://%1/vorel-pro/support.html#faq2\"><span style=\" "
           "text-decoration: underline; color:#5695e8;\">This popup still appears even when \"Find My "
           "iPhone\" has "
           "been disabled?</span></a></p></body></html>")
            .arg(strHost));
    ui->label_link_howtoclose->setText(
        tr("<html><head/><body><p>If you can't turn off \"Find My iPhone\", plesae try <a "
           "href=\"https://%1/latchfree/\"><span style=\" text-decoration: underline; "
           "color:#5695e8;\">Brintor "
           "Latchfree</span></a> to remove it.</p></body></html>")
            .arg(strHost));
    ui->label_link_howtoclose->setWordWrap(true);
    if (strLanguage == "French") {
        FixHeight(ui->label_link_howtoclose, 55);
    }
    ShowPicture(ui->label_image, "all_find_iphone.png");
    ui->pushButton_continue->hide();
    if (strLanguage == "Dutch") {
        ui->pushButton_tryAgain->setFont(SkinFont(4));
    }
}

void EraseTipDialog::initUnlockTip()
{
    ui->widget_title->setText(tr("Information"));
    ui->label->setText(tr("Notice"));
    FixHeight(ui->label_text, 55);
    ui->label_text->setText(
        tr("You must enter your password to unlock your device before continuing with Brintor Vorel Pro."));
    ui->label_link_findmyiphone->hide();
    ui->label_link_encrypt->hide();
    ui->label_link_howtoclose->hide();
    ShowPicture(ui->label_image, "all_screen_unlocked.png");
    // The reverse of the other two tips: here Continue is the button that stays.
    ui->pushButton_tryAgain->hide();
    ui->horizontalLayout->setSpacing(20);
    ui->verticalLayout_2->setSpacing(20);
    ui->verticalLayout_2->setContentsMargins(10, 10, 10, 5);
    ui->horizontalLayout_2->setSpacing(20);
    ui->horizontalLayout_2->setContentsMargins(20, 5, 10, 5);

    // The dialog is the timer's parent and deletes it. Started in the constructor, it first fires
    // when an event loop runs, normally inside exec.
    m_pCheckTimer = new QTimer(this);
    m_pCheckTimer->setObjectName("checkTimer");
    m_pCheckTimer->setInterval(ScreenTimeScale::Ms(kCheckIntervalMs));
    connect(m_pCheckTimer, &QTimer::timeout, this, &EraseTipDialog::slotCheckLock);
    m_pCheckTimer->start();
}

void EraseTipDialog::closeDialog()
{
    // The timer exists only in the unlock tip, hence the test. It is stopped before closing so
    // that no tick is reported for a dialog that has been closed.
    if (m_pCheckTimer) {
        m_pCheckTimer->stop();
    }
    close();
}

void EraseTipDialog::slotTurnOffFindMyiPhone(QString)
{
    CLinkOpener::Open(EraseHelpLinks::ForLanguage(EraseHelpLinks::eTurnOffFindMyiPhone, CurrentLanguage()));
}

void EraseTipDialog::slotPopupFindMyiPhone(QString)
{
    CLinkOpener::Open(EraseHelpLinks::ForLanguage(EraseHelpLinks::ePopupFindMyiPhone, CurrentLanguage()));
}

void EraseTipDialog::slotHowToTurnoffFindMyiPhone(QString)
{
    CLinkOpener::Open(
        EraseHelpLinks::ForLanguage(EraseHelpLinks::eHowToTurnOffFindMyiPhone, CurrentLanguage()));
}

void EraseTipDialog::slotIsEncrypt(QString)
{
    CLinkOpener::Open(EraseHelpLinks::TechnicalFaq());
}

void EraseTipDialog::slotTryAgain()
{
    // Tests nothing itself: the page that opened the tip has already given up its action, and the
    // user starts it again from there.
    close();
}

void EraseTipDialog::slotCheckLock()
{
    // The dialog does not look at the lock; it passes the tick on to whoever is connected.
    emit onCheckTimer();
}

void EraseTipDialog::slotContinue()
{
    close();
}

void EraseTipDialog::paintEvent(QPaintEvent* e)
{
    // Drawn on the dialog itself, so the child widgets come out on top of the shadow.
    BRStyleShadow::Paint(this);
    QWidget::paintEvent(e);
}

// The base would reject; the dialog ends with the result it has, 0.
void EraseTipDialog::closeEvent(QCloseEvent* e)
{
    // Emitted before the event is accepted, so directly connected slots run while the window is
    // still visible.
    emit onCloseDialog();
    e->accept();
}
