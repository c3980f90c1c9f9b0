/*
 * Fills a legend row in one call: SetInfo gives the label its font, text and colour, hands the
 * brush to the dot and keeps a copy for GetBrush.
 */
#include "ImageTextWidget.h"
#include "CommonModule/ui_ImageTextWidget.h"

#include <QColor>

#include "BRApplicationInfo.h"
#include "CSkin.h"

ImageTextWidget::ImageTextWidget(QWidget* parent) : QWidget(parent), ui(new Ui_ImageTextWidget)
{
    ui->setupUi(this);
}

void ImageTextWidget::SetInfo(const QString& strText, const QBrush& brush)
{
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelText->setFont(pSkin->GetFontStyle(4));
    ui->labelText->setText(strText);
    ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    // Starting from the row's own palette leaves its other colours as they are.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(6)));
    ui->labelText->setPalette(palette);
    m_brush = brush;
    ui->widgetImage->SetBrush(brush);
    update();
}

// Defined where Ui_ImageTextWidget is complete, as the unique_ptr needs to delete it.
ImageTextWidget::~ImageTextWidget() = default;

QString ImageTextWidget::GetText() const
{
    return ui->labelText->text();
}
