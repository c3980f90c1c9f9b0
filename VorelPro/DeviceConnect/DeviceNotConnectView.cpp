/*
 * Gives the page font style 0, which its child widgets inherit unless they have a font of their
 * own, and then sets style 8 on labelText so that it differs.
 */
#include "DeviceNotConnectView.h"
#include "DeviceConnect/ui_DeviceNotConnectView.h"

#include "BRApplicationInfo.h"
#include "CSkin.h"

DeviceNotConnectView::DeviceNotConnectView(QWidget* parent) : QWidget(parent), ui(new Ui_DeviceNotConnectView)
{
    ui->setupUi(this);
    InitData();
    InitView();
}

void DeviceNotConnectView::InitData() {}

void DeviceNotConnectView::InitView()
{
    CSkin* pSkin = BRUIFramework::BRApplicationInfo::GetInstance()->GetSkinObject();
    setFont(pSkin->GetFontStyle(0));
    ui->labelText->setFont(pSkin->GetFontStyle(8));
}

DeviceNotConnectView::~DeviceNotConnectView() = default;
