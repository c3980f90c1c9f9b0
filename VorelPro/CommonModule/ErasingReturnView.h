#pragma once

#include <functional>
#include <memory>

#include "CCustomWidget.h"
#include "CEraseRunReport.h"

class QShowEvent;
class Ui_ErasingReturnView;

// The page a selective erase ends on after a confirmed stop: "Stopped by user", the two stages
// with the marks of what really ended, the kinds erased and those not, and Home back to the start
// tab. The module hands it its run's report, shown each time the page is shown. Lives on the GUI
// thread.
class ErasingReturnView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit ErasingReturnView(QWidget* parent = nullptr);
    ~ErasingReturnView() override;

    void SetReturnShowImage(int kind);

    using ReportSource = std::function<CEraseRunReport()>;
    // The report of the run the stop ended, asked for each time the page is shown.
    void SetReportSource(ReportSource source);
    // Shows the report anew; results of the stopped run still on their way may have changed it.
    void ShowReport();

    void InitShowEventData() override;

signals:
    void SignalSwitchPage(int nPage);

public slots:
    void OnClickedHomeBtn();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui_ErasingReturnView> ui;
    ReportSource m_reportSource;
};
