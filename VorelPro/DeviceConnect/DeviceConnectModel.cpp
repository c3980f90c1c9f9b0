/*
 * Builds the three pages and links the first one with the help page: its link opens the help and
 * the back button returns. The connecting page is only added, as nothing in this class switches to
 * it.
 */
#include "DeviceConnectModel.h"

#include "CDevConnectGuide.h"
#include "DevConnectNullView.h"
#include "DevConnectPageIndex.h"
#include "DevConnectView.h"

DeviceConnectModel::DeviceConnectModel(QWidget* parent) : BRModel(parent)
{
    InitModel();
}

void DeviceConnectModel::InitModel()
{
    auto* pNullView = new DevConnectNullView(this);
    connect(pNullView, &DevConnectNullView::SignalLinkClicked, this,
            &DeviceConnectModel::SlotShowConnectGuidePage);
    AddWidget(ePageDevNotConnected, pNullView);
    SwitchPage(ePageDevNotConnected);

    // The pages are added in the order of their index values, 0, 1 and 2, so each lands at its own
    // position.
    AddWidget(ePageDevConnecting, new DevConnectView(this));

    auto* pGuide = new CDevConnectGuide(this);
    connect(pGuide, &CDevConnectGuide::pushButtonBackClicked, this,
            &DeviceConnectModel::SlotShowDisConnectPage);
    AddWidget(ePageDevGuide, pGuide);
}

void DeviceConnectModel::SlotShowDisConnectPage()
{
    SwitchPage(ePageDevNotConnected);
}

void DeviceConnectModel::SlotShowConnectGuidePage()
{
    SwitchPage(ePageDevGuide);
}
