#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "CCustomWidget.h"
#include "CStoppableRun.h"
#include "ModelIndex.h"

class QHideEvent;
class QMovie;
class QShowEvent;
class Ui_CompleteEraseView;

// The fill pass page of the selective erase modules: the percentage of the unrecoverable
// erasing and a Stop that asks first. In modules 2 and 3 it follows the engine's fill results
// itself (posting the second of two passes); the fragment module drives it through
// setFillProgress and it ignores the engine there. Lives on the GUI thread.
class CompleteEraseView : public CCustomWidget, public CStoppableRun
{
    Q_OBJECT

public:
    CompleteEraseView(ModelIndex index, QWidget* parent = nullptr);
    ~CompleteEraseView() override;

    void SetNextStepText(QString text);
    void SetInitLable();
    void setFillProgress(int percent);
    // What a confirmed Stop does: the owner ends its run and answers whether one was still going.
    void SetStopHandler(std::function<bool()> handler);

    void InitShowEventData() override;
    void InitHideEventData() override;

    bool IsRunStoppable() const override;
    void StopConfirmed() override;

signals:
    void SignalSwitchPage(int nPage);
    void signalUpdateFillProcess(int percent);

public slots:
    void SlotEraseConducting(int type, int value);
    void slotUpdateFillProcess(int percent);
    void OnFillDataStopBtn();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void InitControls();
    void InitView();
    int FillPassCount() const;

    std::unique_ptr<Ui_CompleteEraseView> ui;
    QMovie* m_pMiniMovie = nullptr; // child of labelImageMini_2
    QMovie* m_pFillMovie = nullptr; // child of label_image
    bool m_bSecondPass = false;
    ModelIndex m_eModelIndex;
    std::function<bool()> m_stopHandler;
};
