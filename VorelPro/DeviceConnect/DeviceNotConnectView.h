#pragma once

#include <memory>

#include <QWidget>

class Ui_DeviceNotConnectView;

// A blank device page with an empty picture and text. No screen creates it. GUI thread.
class DeviceNotConnectView : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceNotConnectView(QWidget* parent = nullptr);
    ~DeviceNotConnectView() override;

    void InitData();
    void InitView();

private:
    std::unique_ptr<Ui_DeviceNotConnectView> ui;
};
