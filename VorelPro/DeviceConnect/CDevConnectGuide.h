#pragma once

#include <memory>

#include "CCustomWidget.h"

class Ui_CDevConnectGuide;

// Page 2 of the device-connection module: "Device Not Recognized" with three hints and a back
// button. Lives on the GUI thread.
class CDevConnectGuide : public CCustomWidget
{
    Q_OBJECT

public:
    explicit CDevConnectGuide(QWidget* parent = nullptr);
    ~CDevConnectGuide() override;

    void InitView();
    void InitConnect();

signals:
    void pushButtonBackClicked();
    void ShowDevConnectView();

public slots:
    void SlotPushButtonBackClicked();
    void SlotDeviceConnect();

private:
    std::unique_ptr<Ui_CDevConnectGuide> ui;
};
