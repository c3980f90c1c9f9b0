/*
 * Plays the connecting animation until the attempt ends in one of three ways: disconnected,
 * succeeded or failed. Each slot hands its own signal to LeaveWith, which holds the shared rule
 * for leaving the page.
 */
#include "DevConnectView.h"
#include "DeviceConnect/ui_DevConnectView.h"

#include <QMovie>

#include "BRApplicationInfo.h"
#include "CSkin.h"
#include "CommonTools.h"

DevConnectView::DevConnectView(QWidget* parent) : CCustomWidget(parent), ui(new Ui_DevConnectView)
{
    ui->setupUi(this);
    InitImage();
    InitView();
    ui->label_ima_top->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_2->setFont(BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject()->GetFontStyle(16));
}

void DevConnectView::InitImage()
{
    auto* pMovie = new QMovie(CommonTools::GetGSkinImagePath() + "device_connect.gif", QByteArray(), this);
    ui->label_ima_top->setMovie(pMovie);
    pMovie->start();
}

void DevConnectView::InitView() {}

void DevConnectView::LeaveWith(void (DevConnectView::*pSignal)())
{
    if (!isHidden()) {
        // Hiding comes before the emit, so if a receiver causes another outcome to be reported at
        // once, that call finds the page hidden and one showing yields one signal.
        hide();
        emit(this->*pSignal)();
    }
}

void DevConnectView::SLOT_DeviceDisconnect()
{
    LeaveWith(&DevConnectView::ShowDevConnectNullView);
}

void DevConnectView::SLOT_DeviceConnectSucceed()
{
    LeaveWith(&DevConnectView::ShowDevConnectSucceedView);
}

void DevConnectView::SLOT_DeviceConnectFailed()
{
    LeaveWith(&DevConnectView::ShowDevConnectFailedView);
}

DevConnectView::~DevConnectView() = default;
