#pragma once

#include "BRModel.h"

// The device-connection module: "Please Connect Your iOS Device to PC", the connecting page and
// the help page. The main window decides when the first two are shown. Lives on the GUI thread.
class DeviceConnectModel : public BRModel
{
    Q_OBJECT

public:
    explicit DeviceConnectModel(QWidget* parent = nullptr);

    void InitModel();

public slots:
    void SlotShowDisConnectPage();
    void SlotShowConnectGuidePage();
};
