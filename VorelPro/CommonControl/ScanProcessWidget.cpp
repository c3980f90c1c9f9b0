/*
 * Shows the values it is given and measures nothing of the scan itself. The constructor builds the
 * form, zeroes size and progress, then takes pictures, colours and fonts from the skin and starts
 * a default animation. SetInfo, SetSize and SetProgress can then be called in any order, as each
 * writes its own parts of the form.
 */
#include "ScanProcessWidget.h"
#include "CommonControl/ui_ScanProcessWidget.h"

#include <QColor>
#include <QMovie>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

constexpr int kLargestUnit = 3;

// Replaces the label's animation; the label owns it, the previous one goes first.
void PlayMovie(QLabel* pLabel, const QString& strPath)
{
    // Taken before setMovie, after which movie() would give the new one; null when the label has
    // none yet.
    QMovie* pOld = pLabel->movie();
    auto* pMovie = new QMovie(strPath, QByteArray(), pLabel);
    pLabel->setMovie(pMovie);
    pMovie->start();
    // Deleted only after the label has switched, so the label never points at a freed movie.
    if (pOld) {
        pOld->stop();
        delete pOld;
    }
}

} // namespace

ScanProcessWidget::ScanProcessWidget(QWidget* parent) : QWidget(parent), ui(new Ui_ScanProcessWidget)
{
    ui->setupUi(this);
    InitView();
    const QString strSkin = CommonTools::GetGSkinImagePath();
    ui->pushButton->setImages(strSkin + "/btn1.png", strSkin + "/btn2.png", strSkin + "/btn3.png", QString());
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    // The label keeps a copy of the palette, so the same object can be recoloured for the next
    // label.
    ui->labelInfo->setPalette(palette);
    palette.setColor(QPalette::WindowText, QColor(pSkin->GetColorStyle(1)));
    ui->labelName->setPalette(palette);
    ui->labelInfo->setFont(pSkin->GetFontStyle(2));
    ui->labelName->setFont(pSkin->GetFontStyle(2));
    ui->pushButton->setFont(pSkin->GetFontStyle(8));
    PlayMovie(ui->labelImage, strSkin + "/Scan.gif");
    ui->pushButton->setFixedSize(95, 33);
    // Slots run in the order of connection, so onClickedStop goes out before the strip hides.
    connect(ui->pushButton, &QAbstractButton::clicked, this, &ScanProcessWidget::onClickedStop);
    connect(ui->pushButton, &QAbstractButton::clicked, this, &QWidget::hide);
    ui->pushButton->hide();
}

void ScanProcessWidget::InitView()
{
    SetSize(0);
    ui->widgetPro->SetValue(0);
}

int ScanProcessWidget::GetDoubleMultiple(const double& dValue, const double& dDivisor, double& dResult)
{
    return CommonTools::GetDoubleMultiple(dValue, dDivisor, dResult, kLargestUnit);
}

QString ScanProcessWidget::GetTextPostfix(const int& nCount)
{
    return CommonTools::GetTextPostfix(nCount);
}

QString ScanProcessWidget::SizeText(quint64 nBytes)
{
    return CommonTools::GetSizeText(nBytes, 2);
}

void ScanProcessWidget::SetInfo(const ProInfo& info)
{
    PlayMovie(ui->labelImage, info.strMoviePath);
    ui->labelName->setText(info.strName);
    ui->pushButton->setText(info.strButtonText);
}

void ScanProcessWidget::SetSize(const quint64& nSize)
{
    ui->labelInfo->setText(SizeText(nSize));
}

void ScanProcessWidget::SetProgress(const int& nProgress)
{
    // A negative value becomes 0; cast as it is, -1 would turn into 4294967295.
    ui->widgetPro->SetValue(static_cast<unsigned int>(qMax(0, nProgress)));
}

ScanProcessWidget::~ScanProcessWidget() = default;
