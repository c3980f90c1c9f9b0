#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "CEraseRunReport.h"

class QShowEvent;
class Ui_EraseAllDataFailureView;

// The page an erase run ends on when it failed or was stopped: the title, the two stage
// pictures, what was left undone, the "Why failed?" support link and Home. The erase-all module
// puts it into one of its four states; a selective module hands it its run's report, which it
// shows each time it is shown. Its marks follow the stages that ended and its title never calls
// the run complete. Lives on the GUI thread.
class EraseAllDataFailureView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataFailureView(QWidget* parent = nullptr);
    ~EraseAllDataFailureView() override;

    void initView();
    // withFill: the run includes fill passes, so the fill line is shown.
    void initEraseFailureView(bool withFill);
    void initFillFailureView(bool withFill);
    void initEraseStopView(bool withFill);
    void initFillStopView(bool withFill);
    // The device left before the run ended: the title says so, the state's marks stay.
    void ShowDeviceLost();

    using ReportSource = std::function<CEraseRunReport()>;
    // The report of the run that ends here, asked for each time the page is shown.
    void SetReportSource(ReportSource source);
    // Shows the report anew; the run's late results may have changed it.
    void ShowReport();

    void InitShowEventData() override;

signals:
    void onHome();
    void SignalSwitchPage(int nPage);

public slots:
    void slotWhyFialed(QString url);
    void TestClickedToHome();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // bDeletionDone: the erase itself ended, so only the fill can be left undone.
    void SetState(const QString& strTitle, bool bDeletionDone, bool bStopped, bool bWithFill);
    void ShowUndone(bool bEraseLine, bool bFillLine);

    std::unique_ptr<Ui_EraseAllDataFailureView> ui;
    ReportSource m_reportSource;
};
