#pragma once

#include <memory>

#include "CCustomWidget.h"

class QMovie;

class Ui_DevConnectNullView;

// Page 0 of the device-connection module: "Please Connect Your iOS Device to PC" with the link
// to the help page. Lives on the GUI thread.
class DevConnectNullView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit DevConnectNullView(QWidget* parent = nullptr);
    ~DevConnectNullView() override;

    void InitImage();

signals:
    void ShowDevConnectView();
    void ShowOtherView();
    void SignalLinkClicked();

public slots:
    void slotDeviceConnect();
    void slotDeviceTip(QString strLink);

private:
    QMovie* m_pMovie = nullptr; // owned by label_img
    std::unique_ptr<Ui_DevConnectNullView> ui;
};
