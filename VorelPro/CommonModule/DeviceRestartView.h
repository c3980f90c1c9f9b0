#pragma once

#include <functional>
#include <memory>

#include <QMap>
#include <QSet>
#include <QString>

#include "CCustomWidget.h"
#include "CEraseRunReport.h"
#include "CStoppableRun.h"
#include "ModelIndex.h"

struct CScanResultKind;
class QMovie;
class QTimer;
class Ui_DeviceRestartView;

enum etype
{
    eEraseStage = 0,
    eRestartStage = 1
};

// The selective erase's running page in two stages. Erasing: waits until every kind the
// confirmation page posted has reported (by the done signal of the kind's row in CScanResultKind),
// then posts the restore (once per run) and asks for the restart page, or, when a kind's erase
// failed, asks for the failure page without a restore; it keeps how each kind's jobs ended for the
// run's report. Restart: follows the restore, announces the device restart and keeps the 5-minute
// reconnection time-out. Acts on the engine's broadcast results only while its module is current.
// Lives on the GUI thread.
class DeviceRestartView : public CCustomWidget, public CStoppableRun
{
    Q_OBJECT

public:
    static constexpr int kRestartTimeoutMs = 300000;
    static constexpr int kStopReturnMs = 6000;

    DeviceRestartView(ModelIndex index, etype type, QWidget* parent = nullptr);
    ~DeviceRestartView() override;

    // Starts a run: every kind the map names true is awaited; the grid shows the map.
    void ResetData(QMap<QString, bool>* map);
    void SetNextStepText(QString text);
    void InitUpdateWid();
    void StopTimer();
    void Startimer();
    // What a confirmed Stop does: the owner ends its run there and answers whether a run was
    // still going (a Stop after the run's end does nothing).
    void SetStopHandler(std::function<bool()> handler);
    // The owner ended the run: late results of it change nothing here but the report.
    void EndRun();
    // Erasing stage: the kinds of the last run, erased (every job of the kind ended erased) and
    // not, by their keys in the erase kind map's order; the deletion is done when all are erased.
    CEraseRunReport KindReport() const;

    void InitHideEventData() override;

    bool IsRunStoppable() const override;
    void StopConfirmed() override;

signals:
    void SignalSwitchPage(int nPage);
    void signalUpdateRestoreProcess(int percent);
    void signEraseFinished();
    // How a kind of the run ended changed what the run's report says.
    void signalRunReportChanged();

public slots:
    void OnRestartStopBtn();
    void slotEraseFinished();
    void slotResatrProcess(int notify, int value);
    void slotUpdateBackupProcess(int percent);
    void SlotTimeoutDone();
    void SlotRestoreReturn();

private:
    void InitCtrl();
    void InitView();
    void InitData();
    void ConnectKinds();
    void OnKindErased(const CScanResultKind* pKind);
    void OnKindEnded(int nEraseKind, int nNotifyType);
    bool IsKindErased(const CScanResultKind* pKind) const;
    bool AnyKindFailed() const;
    bool IsCurrentModel() const;
    bool IsRunShown() const;
    void CheckEraseFinished();
    void ShowRestoreFailure(int value);

    QMovie* m_pMiniMovie = nullptr; // child of labelImageMini_2
    QMovie* m_pMaxMovie = nullptr;  // child of labelImageMax_2
    QTimer* m_timer = nullptr;      // child: the restart time-out
    std::unique_ptr<Ui_DeviceRestartView> ui;
    etype m_type;
    ModelIndex m_modelIndex;
    QSet<const CScanResultKind*> m_obSPending;   // awaited and not reported yet
    QSet<const CScanResultKind*> m_obSAwaited;   // the kinds of the last run
    QSet<const CScanResultKind*> m_obSSucceeded; // a job of the kind ended erased
    QSet<const CScanResultKind*> m_obSFailed;    // a job of the kind ended without erasing
    bool m_bRunActive = false;    // erasing stage: a run awaits its kinds and has not posted the restore
    bool m_bStopped = false;      // a confirmed stop ended the run shown
    bool m_bTimeoutShown = false; // the time-out box is open
    int m_nRunSerial = 0;         // a stop's delayed return acts only on its own run
    std::function<bool()> m_stopHandler;
};
