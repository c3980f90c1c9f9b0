#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "ModelIndex.h"

class QHideEvent;
class QShowEvent;
class Ui_EraseTabPage;

// Page 0 of every erase module: the connected device, the module's title and its one action
// button, which runs the checks every erase passes first (the device is activated, Find My
// iPhone is off in erase all data, an encrypted backup is opened with its password) and then
// hands over to the module's next page. Lives on the GUI thread.
class EraseTabPage : public CCustomWidget
{
    Q_OBJECT

public:
    EraseTabPage(QWidget* parent, ModelIndex module);
    ~EraseTabPage() override;

    void initView(const QString& strButton, const QString& strTitle, const QString& strDescription);
    // Shows the device of the result store: name (model), free and total bytes.
    void InitDeviceInfo();
    // True when Find My iPhone is off; otherwise shows its tip and returns false.
    bool IsShowFindMyiPhone();
    void initButton();

    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    void onScanProcess();
    void SignalSwitchPage(int nPage);

public slots:
    void slotNext();
    void SetDeviceInfo(QString strName, qulonglong nFree, qulonglong nTotal);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // True when the device may be erased; shows the reason otherwise.
    bool PassesPasswordCheck();

    std::unique_ptr<Ui_EraseTabPage> ui;
    ModelIndex m_nModule;
};
