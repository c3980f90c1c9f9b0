/*
 * Fills the help page from the skin and the current language, then turns the back button and a
 * device connection into signals for the owner. The constructor runs setupUi first because
 * InitView and InitConnect reach the widgets through ui. Both slots act only while the page isn't
 * hidden, and they hide it before they emit, so a repeated call does nothing until the page is
 * shown again.
 */
#include "CDevConnectGuide.h"
#include "DeviceConnect/ui_CDevConnectGuide.h"

#include <QPixmap>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

namespace
{

// Languages whose third hint needs a wider box.
const char* const kWideHintLanguages[] = {"French", "German", "Dutch"};

} // namespace

CDevConnectGuide::CDevConnectGuide(QWidget* parent) : CCustomWidget(parent), ui(new Ui_CDevConnectGuide)
{
    ui->setupUi(this);
    InitView();
    InitConnect();
}

void CDevConnectGuide::InitView()
{
    const QString strImagePath = CommonTools::GetGSkinImagePath();
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelReplug->setFont(pSkin->GetFontStyle(8));
    ui->labelCheckUsb->setFont(pSkin->GetFontStyle(8));
    ui->labelTunemend->setFont(pSkin->GetFontStyle(8));
    ui->labelTheme->setFont(pSkin->GetFontStyle(42));
    ui->labelTunemend->setMinimumWidth(220);
    ui->labelTunemend->setMaximumWidth(220);
    ui->horizontalLayoutDesc->setContentsMargins(60, 0, 0, 0);

    QLabel* const pictures[] = {ui->labelPng1, ui->labelPng2, ui->labelPng3};
    for (int i = 0; i < 3; ++i) {
        // The files are numbered from 1 and the array from 0, so i = 0 loads /method1.png and i =
        // 2 loads /method3.png.
        pictures[i]->setPixmap(QPixmap(strImagePath + QString("/method%1.png").arg(i + 1)));
    }
    for (QLabel* pPicture : pictures) {
        pPicture->setScaledContents(true);
    }
    ui->labelTunemend->setOpenExternalLinks(true);
    ui->pushButtonBack->setImages(strImagePath + "/back_normal.png", strImagePath + "/back_hover.png",
                                  strImagePath + "/back_pressing.png", QString());
    // The frame and the sentence are translated separately, and a translation of the frame must
    // keep %1 or the sentence is lost.
    ui->labelTunemend->setText(
        tr("<html><head/><body><p  style=\"color:#787878;\">%1</p></body></html>")
            .arg(
                tr("Check if iTunes could recognize your device. Make sure iTunes can recognize it first.")));

    const QString strLanguage = BRUIFramework::BRApplicationInfo::GetInstance()->GetCurrentLanguage();
    for (const char* pLanguage : kWideHintLanguages) {
        if (strLanguage == pLanguage) {
            ui->labelTunemend->setGeometry(644, 9, 270, 140);
        }
    }
}

void CDevConnectGuide::InitConnect()
{
    connect(ui->pushButtonBack, &QAbstractButton::clicked, this,
            &CDevConnectGuide::SlotPushButtonBackClicked);
}

void CDevConnectGuide::SlotPushButtonBackClicked()
{
    if (!isHidden()) {
        hide();
        emit pushButtonBackClicked();
    }
}

void CDevConnectGuide::SlotDeviceConnect()
{
    if (!isHidden()) {
        hide();
        emit ShowDevConnectView();
    }
}

// Defined here, where the Ui class is complete, because unique_ptr can't delete the type that the
// header only forward declares.
CDevConnectGuide::~CDevConnectGuide() = default;
