#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "CStoppableRun.h"

class QHideEvent;
class QMovie;
class QTimer;
class Ui_EraseAllDataProcessView;

// The erase-all progress page: the backup and then the erasing stage (page 2), the restore
// progress (page 5) and the restart stage (page 7). It offers Stop with a confirmation and a
// 15-second cancel sequence, and owns the restart time-out that warns when the device does not
// come back. Lives on the GUI thread.
class EraseAllDataProcessView : public CCustomWidget, public CStoppableRun
{
    Q_OBJECT

public:
    static constexpr int kStopSequenceMs = 15000;
    static constexpr int kRestartTimeoutMs = 300000;
    static constexpr int kMinuteMs = 60000;

    explicit EraseAllDataProcessView(QWidget* parent = nullptr);
    ~EraseAllDataProcessView() override;

    void initEraseProcessView();
    void initRestartView();
    // A new wipe starts on this page: a stop sequence of an earlier one no longer acts.
    void BeginRun();
    void SetNextStepText(QString text);
    void SetLabelInfo(QString text);
    void SetShowStopBtn();
    void SetPageType(int nType);
    // The look and the backup cancel of a confirmed Stop, with the page's return 15 s later.
    void StartStopSequence();
    void SetRestartTimerStart();
    void StopRestartTimer();
    void stopTimer();
    int getReturn() const { return m_nReturn; }

    void InitHideEventData() override;

    bool IsRunStoppable() const override;
    void StopConfirmed() override;

signals:
    void SignalBackupStop(int nPage);
    // The user confirmed Stop; the module stops its run wherever it has got to.
    void SignalStopConfirmed();

public slots:
    void slotStop();
    void slotUpdateBackupTime();
    void slotScanDataProcess(int percent);
    void slotEraseDataProcess(int percent);
    void SlotEraseReturnHome();
    void SlotEraseStopTask();
    void BackupStopTime();
    void SlotRestartTimeOut();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void InitView();
    void StartDeviceMovie();
    void PlayAnimation(const QString& strName, int nWidth, int nHeight);
    void SkinStopButton();

    std::unique_ptr<Ui_EraseAllDataProcessView> ui;
    QMovie* m_pAnalyzeMovie = nullptr; // child of label_image
    int m_nReturn = 0;
    QTimer* m_pMinuteTimer = nullptr; // child
    QTimer* m_ResartTimer = nullptr;  // child
    int m_nBackupMinutes = 30;
    bool m_bProcessStage = true;
    QMovie* m_pDeviceMovie = nullptr; // child of labelImageMini_2
    int m_nPageType = 0;
    int m_nRunSerial = 0;
    bool m_bTimeoutShown = false;
};
