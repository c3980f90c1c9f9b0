#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "CStoppableRun.h"

class QMovie;
class QTimer;
class Ui_FillDataProcessView;

// Page 8 of the erase-all module: the fill passes overwrite the device's free space. It shows the
// overall percentage the module feeds it, two tips, the next step and Stop, which reports a
// confirmed stop to the module; it never talks to the engine. Lives on the GUI thread.
class FillDataProcessView : public CCustomWidget, public CStoppableRun
{
    Q_OBJECT

public:
    static constexpr int kMinuteMs = 60000;
    static constexpr int kFinishedDelayMs = 300000;

    explicit FillDataProcessView(QWidget* parent = nullptr);
    ~FillDataProcessView() override;

    void initView();
    void initData();
    void setFillProgress(int percent);
    void SetNextStepText(QString text);
    void stopFillTimer();
    int getReturn() const { return m_nReturn; }
    void setFinishedFlag(bool bFinished) { m_bFinished = bFinished; }
    bool getFinishedFlag() const { return m_bFinished; }

    bool IsRunStoppable() const override;
    void StopConfirmed() override;

signals:
    void SignalFillStop(int nPage);
    void signalFillDataFinished();

public slots:
    void slotStop();
    void slotUpdateFillTime();
    void setSendFinishedSignal();

private:
    std::unique_ptr<Ui_FillDataProcessView> ui;
    int m_nReturn = 0;
    QTimer* m_pMinuteTimer = nullptr; // child
    int m_nRemainMinutes = 60;
    bool m_bFinished = false;
    QMovie* m_pDeviceMovie = nullptr; // child of labelImageMini_2
    QMovie* m_pFillMovie = nullptr;   // child of label_image
};
