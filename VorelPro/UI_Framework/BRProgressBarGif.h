#pragma once

#include <memory>

#include <QString>
#include <QWidget>

namespace Ui
{
class BRProgressBarGif;
} // namespace Ui

class QMovie;
class QTimer;

// The progress strip of every progress page: either an animated line with a minute estimate
// ("About %1 Minute(s)") counting down once a minute, or a percentage bar with "%1%". Gif paths
// are complete. Lives on the GUI thread; both timers are its children.
class BRProgressBarGif : public QWidget
{
    Q_OBJECT

public:
    explicit BRProgressBarGif(QWidget* parent = nullptr);
    ~BRProgressBarGif() override;

    void initData();
    void setGif(QString path);
    void setTaskExecuteGif(QString path);
    void SetResatrtGif(QString path);
    // Shows minutes as the estimate and counts it down from there.
    void setTotalTime(int minutes);
    void setTimeInterval(int minutes);
    void ResetTimer(int minutes);
    void clearTimerShow();
    void setProgressBarTime(int value);
    void stopGif();
    void stopTimer();
    void stopProgressBar();
    void setTimeHide();
    void HideLabeltime();
    void setTimeShow();

public slots:
    void slotProcessTimer();
    void SlotTimeoutdone();

private:
    static constexpr int kMinuteMs = 60000;

    void initView();
    void ShowEstimate(int minutes);
    void ShowGifMode(const QString& path, int nEstimate);
    void ReplaceMovie(const QString& path);
    static int EstimateFromUsedSpace();

    std::unique_ptr<Ui::BRProgressBarGif> ui;
    int m_nTimeInterval = 1;
    int m_nTotalTime = 60;
    QTimer* m_pTimer = nullptr;
    QMovie* m_pMovie = nullptr;
    int m_nRemainTime = 0;
    QTimer* m_pTimeoutTimer = nullptr;
};
