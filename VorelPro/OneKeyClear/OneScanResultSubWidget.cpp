/*
 * Fills one row of the scan result. The three public setters share the same two steps, one for
 * picture, title and kept size and one for the button, and differ only in the lead text and in how
 * they show a size of 0. A click goes out as a signal without arguments, so the receiver knows the
 * row only by the connection it made.
 */
#include "OneScanResultSubWidget.h"
#include "OneKeyClear/ui_OneScanResultSubWidget.h"

#include <QColor>
#include <QPalette>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

OneScanResultSubWidget::OneScanResultSubWidget(QWidget* parent)
    : QWidget(parent), ui(new Ui_OneScanResultSubWidget)
{
    ui->setupUi(this);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    for (QWidget* pWidget : {static_cast<QWidget*>(ui->pushButton), static_cast<QWidget*>(ui->labelText),
                             static_cast<QWidget*>(ui->labelValue), static_cast<QWidget*>(ui->label)}) {
        pWidget->setFont(pSkin->GetFontStyle(8));
    }
    QPalette palette = ui->pushButton->palette();
    palette.setColor(QPalette::ButtonText, QColor(pSkin->GetColorStyle(7)));
    // Must follow the line above, which sets the colour for every state; in the other order the
    // disabled colour would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(pSkin->GetColorStyle(8)));
    ui->pushButton->setPalette(palette);
    connect(ui->pushButton, &QAbstractButton::clicked, this, &OneScanResultSubWidget::clickedNext);
}

// Placed where the Ui class is complete, as the unique_ptr's deletion requires.
OneScanResultSubWidget::~OneScanResultSubWidget() = default;

void OneScanResultSubWidget::clickedNext()
{
    emit ShowNextView();
}

// Common first step of the setters. Storing the size here keeps getSize() in line with the figure
// on screen, and so the page total too.
void OneScanResultSubWidget::SetPictureAndTitle(const QString& image, const QString& text,
                                                const quint64& size)
{
    ui->labelImage->setImages(image);
    ui->labelText->setText(text);
    m_nSize = size;
}

// Common last step of the setters. The state comes from the caller: a size of 0 does not disable
// the button by itself.
void OneScanResultSubWidget::SetButton(const QString& buttonText, bool bEnable)
{
    BRCustomNOButton* pButton = ui->pushButton;
    pButton->setText(buttonText);
    pButton->SetCustomButtonEnable(bEnable);
    pButton->SetCustomButtonBkFileName("common2_button_normal.png", "common_button_hover.png",
                                       "common_button_pressing.png", QString(), "common_button_disable.png");
    pButton->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    const QColor white(255, 255, 255, 255);
    pButton->SetCustomButtonTextColor(QColor(41, 144, 255, 255), white, white, white, white);
    update();
}

void OneScanResultSubWidget::SetInfo(const QString& image, const QString& text, const quint64& size,
                                     const QString& buttonText, const bool& enable, const int&)
{
    SetPictureAndTitle(image, text, size);
    ui->labelValue->setText(tr("About"));
    ui->label->setText(CommonTools::GetSizeText(size, 2));
    SetButton(buttonText, enable);
}

// The row is reused from scan to scan, so each call has to set the lead text's visibility as well
// as its words.
void OneScanResultSubWidget::SetCacheInfo(const QString& image, const QString& text, const quint64& size,
                                          const QString& buttonText, const bool& enable, const int&)
{
    SetPictureAndTitle(image, text, size);
    // Undoes an earlier call with size 0, which hid the lead text. Without it, a row that went
    // from 0 to 5 MB would show the size with no "About".
    ui->labelValue->setVisible(true);
    if (size != 0) {
        ui->label->setText(CommonTools::GetSizeText(size, 2));
    } else {
        ui->label->setText(tr("Too few temporary files on your iPhone to clean."));
        ui->labelValue->setVisible(false);
    }
    ui->labelValue->setText(tr("About"));
    SetButton(buttonText, enable);
}

// Has no special case for 0: the lead text stays and is followed by a size of zero.
void OneScanResultSubWidget::SetImageInfo(const QString& image, const QString& text, const quint64& size,
                                          const QString& buttonText, const bool& enable, const int&)
{
    SetPictureAndTitle(image, text, size);
    ui->labelValue->setText(tr("You can save up to "));
    ui->label->setText(CommonTools::GetSizeText(size, 2));
    SetButton(buttonText, enable);
}
