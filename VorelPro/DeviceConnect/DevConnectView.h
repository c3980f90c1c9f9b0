#pragma once

#include <memory>

#include "CCustomWidget.h"

class Ui_DevConnectView;

// Page 1 of the device-connection module: "Connecting the device, please wait for a moment...".
// Lives on the GUI thread.
class DevConnectView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit DevConnectView(QWidget* parent = nullptr);
    ~DevConnectView() override;

    void InitImage();
    void InitView();

signals:
    void ShowDevConnectNullView();
    void ShowDevConnectSucceedView();
    void ShowDevConnectFailedView();

public slots:
    void SLOT_DeviceDisconnect();
    void SLOT_DeviceConnectSucceed();
    void SLOT_DeviceConnectFailed();

private:
    // Hides the page and emits the signal, only while the page is shown.
    void LeaveWith(void (DevConnectView::*pSignal)());

    std::unique_ptr<Ui_DevConnectView> ui;
};
