/*
 * Shows an animated picture and a help link while no device is connected. A click on the link is
 * passed on as a signal with the page left showing, while a device connection hides the page
 * before it is announced.
 */
#include "DevConnectNullView.h"
#include "DeviceConnect/ui_DevConnectNullView.h"

#include <QMovie>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

DevConnectNullView::DevConnectNullView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_DevConnectNullView)
{
    ui->setupUi(this);
    InitImage();
    connect(ui->labelLink, &QLabel::linkActivated, this, &DevConnectNullView::slotDeviceTip);
    ui->label_img->setAttribute(Qt::WA_TranslucentBackground);
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    ui->labelLink->setFont(pSkin->GetFontStyle(8));
    ui->label_3->setFont(pSkin->GetFontStyle(12));
}

void DevConnectNullView::InitImage()
{
    const QString strImagePath = CommonTools::GetGSkinImagePath();
    ui->labelImageMini->setImages(strImagePath + "question_mark.png");
    m_pMovie = new QMovie(strImagePath + "device_not_connect.gif", QByteArray(), ui->label_img);
    ui->label_img->setMovie(m_pMovie);
    m_pMovie->start();
}

void DevConnectNullView::slotDeviceTip(QString)
{
    // The address of the link isn't used, so any link in the label asks for the same help page.
    // The receiver does the page switch.
    if (!isHidden()) {
        emit SignalLinkClicked();
    }
}

void DevConnectNullView::slotDeviceConnect()
{
    if (!isHidden()) {
        hide();
        emit ShowDevConnectView();
    }
}

DevConnectNullView::~DevConnectNullView() = default;
