#pragma once

#include <memory>

#include "CCustomWidget.h"

class QShowEvent;
class Ui_OneKeyCleanView;

// Page 0 of the one-key clean module: the five scan entries, "Quick Scan", the device's last
// one-key clean and the device tile, refreshed on every show. Starts no device work itself: its
// signals reach the module. Lives on the GUI thread.
class OneKeyCleanView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit OneKeyCleanView(QWidget* parent = nullptr);
    ~OneKeyCleanView() override;

    void RefreshDevInfo();
    void RefreshLastClearInfo();
    static QString GetTextPostfix(const int& nCount);

signals:
    void ShowNextView(int nPage);
    void onScanJunk(int nPage);
    void onScanCache(int nPage);
    void onScanImage(int nPage);
    void onScanLargeFile(int nPage);
    void onScanApps(int nPage);

public slots:
    void slotScanJunk();
    void slotScanCache();
    void slotScanImage();
    void slotScanLargeFile();
    void slotScanApps();
    void ClickedNextButton();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui_OneKeyCleanView> ui;
};
