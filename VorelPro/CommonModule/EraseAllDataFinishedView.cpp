/*
 * Presents the result of a finished erase: a looping success picture, a result line supplied
 * through setLabelText, and buttons for going home or sharing. The constructor wires the buttons
 * and then calls initView, which loads the images, fonts and movie. Nothing about the run is
 * stored here; leaving the page is only requested through SignalSwitchPage, which the host has to
 * act on.
 */
#include "EraseAllDataFinishedView.h"
#include "CommonModule/ui_EraseAllDataFinishedView.h"

#include <QMovie>

#include "BRApplicationInfo.h"
#include "CBackupEncryptionNotice.h"
#include "CLinkOpener.h"
#include "CSkin.h"
#include "CommonTools.h"
#include "EraseHelpLinks.h"
#include "ErasePageIndex.h"

EraseAllDataFinishedView::EraseAllDataFinishedView(QWidget* parent)
    : CCustomWidget(parent), ui(new Ui_EraseAllDataFinishedView)
{
    ui->setupUi(this);
    connect(ui->pushButton_done, &QPushButton::clicked, this, &EraseAllDataFinishedView::DoneButtonClicked);
    connect(ui->pushButton_facebookShare, &QPushButton::clicked, this,
            &EraseAllDataFinishedView::slotOpenLink);
    connect(ui->m_facebookBtn, &QPushButton::clicked, this, &EraseAllDataFinishedView::slotOpenLink);
    connect(ui->m_twitterBtn, &QPushButton::clicked, this, &EraseAllDataFinishedView::SLOT_twitterShare);
    connect(ui->m_googleBtn, &QPushButton::clicked, this, &EraseAllDataFinishedView::SLOT_googleShare);
    // Of the two buttons wired to slotOpenLink, only m_facebookBtn stays visible; this one is
    // still given its images and font in initView.
    ui->pushButton_facebookShare->hide();
    initView();
}

// Defaulted here, where the Ui type is complete, so that unique_ptr can delete it.
EraseAllDataFinishedView::~EraseAllDataFinishedView() = default;

// Meant to run once, from the constructor: each call creates another QMovie, and the earlier one
// would live on as a child of label_image.
void EraseAllDataFinishedView::initView()
{
    const QString strImages = CommonTools::GetGSkinImagePath();
    for (BRStyleButton* pButton : {ui->pushButton_done, ui->pushButton_facebookShare}) {
        pButton->setImages(strImages + "common_button_normal.png", strImages + "common_button_hover.png",
                           strImages + "common_button_pressing.png", "");
    }
    ui->m_facebookBtn->setImages(strImages + "share_facebook_normal.png",
                                 strImages + "share_facebook_hover.png",
                                 strImages + "share_facebook_hover.png", "");
    ui->m_twitterBtn->setImages(strImages + "share_twitter_normal.png", strImages + "share_twitter_hover.png",
                                strImages + "share_twitter_hover.png", "");
    ui->m_googleBtn->setImages(strImages + "/share_google_normal.png", strImages + "share_google_hover.png",
                               strImages + "share_google_hover.png", "");
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetSkinObject();
    ui->label_row1->setFont(pSkin->GetFontStyle(46));
    ui->label_2->setFont(pSkin->GetFontStyle(12));
    ui->pushButton_done->setFont(pSkin->GetFontStyle(10));
    ui->pushButton_facebookShare->setFont(pSkin->GetFontStyle(10));
    ui->labelNoteText->setFont(pSkin->GetFontStyle(10));
    ui->labelNoteIcon->setPixmap(QPixmap(strImages + "tip_mini.png"));
    // Hidden after being set up, so SLOT_googleShare is not reached by a click while the button
    // stays hidden.
    ui->m_googleBtn->hide();
    // QLabel::setMovie does not take ownership, so the label is made the movie's parent and
    // deletes it. The movie also has to be started explicitly, since setMovie does not do that.
    m_pMovie = new QMovie(strImages + "succeed_icon.gif", QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pMovie);
    m_pMovie->start();
}

void EraseAllDataFinishedView::setLabelText(QString text)
{
    ui->label_row1->setText(text);
}

// The index works for the erase-all module as well, because EraseAllPageIndex.h asserts at compile
// time that its start page has the same value.
void EraseAllDataFinishedView::DoneButtonClicked()
{
    emit SignalSwitchPage(ePageEraseStart);
}

void EraseAllDataFinishedView::slotOpenLink()
{
    CommonTools::GetInstence()->OpenXmlUrl("Facebook");
}

void EraseAllDataFinishedView::SLOT_twitterShare()
{
    CommonTools::GetInstence()->OpenXmlUrl("Twitter");
}

// Unlike the other two share slots, this one takes its target from EraseHelpLinks instead of
// passing a name to OpenXmlUrl.
void EraseAllDataFinishedView::SLOT_googleShare()
{
    CLinkOpener::Open(EraseHelpLinks::ShareOnThirdNetwork());
}

void EraseAllDataFinishedView::InitShowEventData()
{
    CBackupEncryptionNotice::ShowAfterRun(this);
}
