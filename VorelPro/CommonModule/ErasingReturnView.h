#pragma once

#include <memory>

#include "CCustomWidget.h"

class QShowEvent;
class Ui_ErasingReturnView;

// The page a selective erase ends on after a confirmed stop: "Stopped by user", the deletion
// stage done and the erasure stage not, and Home back to the start tab. Lives on the GUI thread.
class ErasingReturnView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit ErasingReturnView(QWidget* parent = nullptr);
    ~ErasingReturnView() override;

    void SetReturnShowImage(int kind);

    void InitShowEventData() override;

signals:
    void SignalSwitchPage(int nPage);

public slots:
    void OnClickedHomeBtn();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui_ErasingReturnView> ui;
};
