#pragma once

#include <QString>

#include "BRModel.h"

class EraseAllDataFailureView;
class EraseAllDataProcessView;
class EraseAllDataView;
class EraseTabPage;
class FillDataProcessView;

// The erase-all-data module behind the second tab: a backup, four erase steps, a restore that
// restarts the device, then the fill passes of the security level. It owns the twelve pages of
// its stack, posts the next engine task when one ends and moves from page to page; engine results
// count only while it is the current module. One instance, made by the main window. Lives on the
// GUI thread.
class BREraseAllDataModel : public BRModel
{
    Q_OBJECT

public:
    explicit BREraseAllDataModel(QWidget* parent = nullptr);

    static BREraseAllDataModel* GetInstance();

    void InitModel();
    void SetSwitchPage(int nPage);
    void EraseAllDataGetDeviceInfo();
    // The confirmed Stop of the running wipe, from any of its stages (backup, erase steps,
    // restore, restart, fill): nothing more of the wipe runs, and its stopped page shows (at once,
    // or after the progress page's cancel sequence). False when no wipe is going.
    bool StopRun();
    // The device left while the wipe ran: the wipe ends and results still on their way change
    // nothing. The failure page of the stage it reached, set up to say that the device left, or -1
    // when no wipe of its own was still running (none started, or the user stopped it).
    int EndWipeOnDeviceLoss();

    EraseAllDataView* m_pEraseAllDataSafe = nullptr;   // ePageEraseAllConfirm
    EraseAllDataProcessView* m_pRestartView = nullptr; // ePageEraseAllRestart
    int m_nFillTimes = 1;                              // fill passes of the current wipe
    int m_nRemainFillTimes = 1;                        // passes not yet started, counting the one running

signals:
    void onUpdateEraseData(int nPercent);
    void onUpdateBackupData(int nPercent);

private slots:
    void SlotBackupCallback(int nNotifyType, int nParam);
    void SlotEraseAllTaskCallback(int nFlage, int nNotifyType);
    void SlotRestoreCallback(int nNotifyType, int nParam);
    void SlotFillDataCallback(int nNotifyType, int nParam);
    void slotErase(int iPage);
    void slotStopBackupTask(int nPage);
    void slotStopRestoreTask(int nPage);
    void slotStopFillTask(int nPage);

private:
    template <class Page> Page* PageAt(int nIndex) const;
    EraseAllDataFailureView* AddFailurePage(int nIndex);
    EraseAllDataProcessView* AddProcessPage(int nIndex);
    void SetRestartNextStep();
    // True while engine results belong to this module's running wipe.
    bool ActsOnWipeResults() const;
    // The failure or stopped page takes the marks of the stages the wipe really ended.
    void PrepareEndPage(int nPage);
    void SetRunGoing(bool bGoing);
    void EndRun(int nPage);

    bool m_bRunStopped = false; // a confirmed Stop ended the current wipe
    bool m_bDataErased = false; // the wipe's last erase step has ended: only the filling is left

    static BREraseAllDataModel* m_pBREraseAllDataModel;
};
