/*
 * Shows a picture, a name, a size in red and a button whose click goes on to onStartCleanJunk. The
 * constructor sets default texts and images; SetInfo and SetSize then replace them independently,
 * so they can be called in either order.
 */
#include "ScanResultWidget.h"
#include "OneKeyClear/ui_ScanResultWidget.h"

#include <QColor>
#include <QPalette>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

// Sizes stay in GB however large they are.
constexpr int kLargestUnit = 3;

} // namespace

ScanResultWidget::ScanResultWidget(QWidget* parent) : QWidget(parent), ui(new Ui_ScanResultWidget)
{
    ui->setupUi(this);
    const QString strFolder = CommonTools::GetGSkinImagePath();
    ui->labelImage->setPixmap(QPixmap(strFolder + "/minidevice.png"));
    ui->pushButton->setImages(strFolder + "/Clean_1.png", strFolder + "/Clean_2.png",
                              strFolder + "/Clean_3.png", QString());

    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelName->setFont(pSkin->GetFontStyle(2));
    ui->labelInfo->setFont(pSkin->GetFontStyle(2));
    ui->pushButton->setFont(pSkin->GetFontStyle(3));
    // palette() gives a read-only reference, so a copy is changed and set back. Starting from the
    // label's own palette keeps its other colours.
    QPalette namePalette = ui->labelName->palette();
    namePalette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(1)));
    ui->labelName->setPalette(namePalette);
    QPalette infoPalette = ui->labelInfo->palette();
    infoPalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    ui->labelInfo->setPalette(infoPalette);

    ui->labelName->setText(tr("You can save"));
    ui->pushButton->setText(tr("Clean"));
    connect(ui->pushButton, &QAbstractButton::clicked, this, &ScanResultWidget::onStartCleanJunk);
}

ScanResultWidget::~ScanResultWidget() = default;

// Replaces the picture and both texts from the constructor, so an empty field in info blanks its
// part. The size and the button's images are left alone.
void ScanResultWidget::SetInfo(const ResInfo& info)
{
    ui->labelImage->setPixmap(info.pixImage);
    ui->labelName->setText(info.strName);
    ui->pushButton->setText(info.strButtonText);
}

void ScanResultWidget::SetSize(const quint64& bytes)
{
    ui->labelInfo->setText(CommonTools::GetSizeText(bytes, 2));
}

// Lasting for this widget: no other method here shows the button again.
void ScanResultWidget::SetButtonHide()
{
    ui->pushButton->hide();
}

// Passes the unit limit on with the caller's values, so with a divisor of 1024 a size of 2 TB is
// meant to read as 2048 GB. SetSize formats through GetSizeText and does not pass this limit.
int ScanResultWidget::GetDoubleMultiple(const double& value, const double& divisor, double& result)
{
    return CommonTools::GetDoubleMultiple(value, divisor, result, kLargestUnit);
}

QString ScanResultWidget::GetTextPostfix(const int& count)
{
    return CommonTools::GetTextPostfix(count);
}
