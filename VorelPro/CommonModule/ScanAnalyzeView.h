#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "ModelIndex.h"

class QHideEvent;
class QMovie;
class QShowEvent;
class Ui_ScanAnalyzeView;

// The analysis page of the fragment module: an animation, the backup percentage and a Stop that
// cancels the backup and returns home after a pause. The two other selective erase modules only
// hold it in their stacks. Lives on the GUI thread.
class ScanAnalyzeView : public CCustomWidget
{
    Q_OBJECT

public:
    static constexpr int kReturnHomeMs = 5000;

    explicit ScanAnalyzeView(ModelIndex index, QWidget* parent = nullptr);
    ~ScanAnalyzeView() override;

    void StartGfi();
    void SetNextStepText(QString text);

    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    void SignalSwitchPage(int nPage);
    // The user confirmed Stop: the analysis shown no longer counts.
    void signalAnalyzeStopped();

public slots:
    void OnClickedAnalyzeStopBtn();
    void slotUpdateBackupProcess(int percent);
    void SlotReturnHome();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void InitControls();
    void InitView();

    QMovie* m_pMaxMovie = nullptr;  // child of labelImageMax_2
    QMovie* m_pMiniMovie = nullptr; // child of labelImageMini_2
    ModelIndex m_eModelIndex;
    std::unique_ptr<Ui_ScanAnalyzeView> ui;
    int m_nStopSerial = 0; // a stop's return acts only while no later visit began
};
