#pragma once

#include <QString>

#include "CCustomWidget.h"

class QLabel;
class QVBoxLayout;
class QTimer;

// Scaffolding, replaced by the feature modules' own pages: a placeholder page that offers what
// the main window calls on a module's start, scan result, confirmation and restart pages. Lives
// on the GUI thread.
class CScaffoldPage : public CCustomWidget
{
    Q_OBJECT

public:
    static constexpr int kRestartTimeoutMs = 300000;

    CScaffoldPage(const QString& strCaption, QWidget* parent = nullptr);

    void InitShowEventData() override;
    void InitHideEventData() override;

    // Start page: shows the connected device's name and capacity.
    void InitDeviceInfo();
    QString GetText() const;
    // Adds a button that asks the module for that page.
    void EnableBack(int nPage);

    // Scan result page: whether a result that leaving would lose is shown.
    bool IsShow() const { return m_bShow; }
    bool FragmentIsShow() const { return m_bShow; }
    int GetResetCount() const { return m_nResets; }

    // Confirmation page.
    void onConfirmSettingLevel(int nLevel);
    void slotSettingLevel(int nLevel);
    int GetLevel() const { return m_nLevel; }
    int m_nFillPassCount = 1;

    // Restart page: the restart time-out.
    void StopTimer();
    void StopRestartTimer();
    void Startimer();
    bool IsTimerActive() const;
    int GetTimerStarts() const { return m_nTimerStarts; }

signals:
    void SignalSwitchPage(int nPage);

public slots:
    void SlotSwtichToDiscView();

private:
    QLabel* m_pLabel;
    QVBoxLayout* m_pLayout;
    QTimer* m_pRestartTimer;
    QString m_strCaption;
    bool m_bShow = false;
    int m_nResets = 0;
    int m_nLevel = -1;
    int m_nTimerStarts = 0;
};
