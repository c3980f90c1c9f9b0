#pragma once

#include <memory>

#include <QWidget>

class Ui_DevConnectSucceedView;

// A home page for a connected device: the device tile and two large buttons whose hover shows
// a tip. No screen creates it. Lives on the GUI thread.
class DevConnectSucceedView : public QWidget
{
    Q_OBJECT

public:
    explicit DevConnectSucceedView(QWidget* parent = nullptr);
    ~DevConnectSucceedView() override;

    void InitImage();

signals:
    void ShowDevConnectNullView();
    void ShowLoadDataView();
    void ShowAppManagerView();

public slots:
    void SLOT_DeviceDisconnect();
    void OpenBackupFolder();
    void SetDeviceInfo(QString strName, qulonglong nFree, qulonglong nTotal);
    void ShowJunkCleanTipText();
    void ShowAppManagerTipText();
    void ShowNullTipText();

private:
    std::unique_ptr<Ui_DevConnectSucceedView> ui;
};
