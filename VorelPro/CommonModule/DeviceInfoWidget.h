#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class Ui_DeviceInfoWidget;

// The device storage tile: total capacity, the free/used chart with its legend and the device
// name under the card. Pages fill it with SetInfo whenever they have fresh details. Lives on the
// GUI thread.
class DeviceInfoWidget : public QWidget
{
    Q_OBJECT

public:
    struct DeviceInfo
    {
        QString strDeviceName;
        quint64 nFreeCapacity = 0;
        quint64 nTotalCapacity = 0;
    };

    explicit DeviceInfoWidget(QWidget* parent = nullptr);
    ~DeviceInfoWidget() override;

    void SetInfo(const DeviceInfo& info);

    // A byte count as gigabytes with two decimals: the low 10 bits are dropped first.
    static double ToGigabytes(quint64 nBytes);

private:
    std::unique_ptr<Ui_DeviceInfoWidget> ui;
};

// The device name shortened to the 175 pixels the tile has for it.
QString iPhoneNameCut(QString strName);
