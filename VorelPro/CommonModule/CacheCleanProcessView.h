#pragma once

#include <memory>

#include <QTimer>

#include "CCustomWidget.h"

class QMovie;
class Ui_CacheCleanProcessView;

// Set when the user presses Stop on the temporary-files clean page; read nowhere.
extern bool g_stopFlag;

// Page 8 of one-key clean, shown while the temporary files are cleared: two animations and an
// estimate of the minutes left, counted down once a minute from the device's free space; Stop
// cancels after a question. Lives on the GUI thread.
class CacheCleanProcessView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit CacheCleanProcessView(QWidget* parent = nullptr);
    ~CacheCleanProcessView() override;

    // A new estimate from the device record, and the countdown started.
    void ResetTimer();
    void StopTimer();
    bool IsTimerActive() const { return m_pTimer->isActive(); }

signals:
    void onShowNextView(int nPage);
    void onClickedCancel(int nPage);

public slots:
    void ClickedCancel();
    void SlotTimerOut();

private:
    void InitImage();
    void InitView();
    void ShowTime();
    static qint64 WholeFreeGigabytes();

    std::unique_ptr<Ui_CacheCleanProcessView> ui;
    quint64 m_nCleanTime = 0;
    std::unique_ptr<QTimer> m_pTimer;
    QMovie* m_pClearMovie = nullptr;   // owned by lbClear
    QMovie* m_pProcessMovie = nullptr; // owned by lbProcess
};
