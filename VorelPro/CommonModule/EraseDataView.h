#pragma once

#include <memory>

#include <QMap>
#include <QString>

#include "CCustomWidget.h"
#include "CStoppableRun.h"
#include "ModelIndex.h"

class QMovie;
class Ui_EraseDataView;

// The fragment module's erasing page: a device animation, "Erasing data..." over a minute
// estimate, the grid of the apps being erased and a Stop that asks first (hidden while the
// fragment module is current). Lives on the GUI thread.
class EraseDataView : public CCustomWidget, public CStoppableRun
{
    Q_OBJECT

public:
    explicit EraseDataView(QWidget* parent = nullptr);
    ~EraseDataView() override;

    void SetNextStepText(QString text);
    void ReInitCtrl();
    void ResetFragmentData(ModelIndex index, QMap<QString, bool>* kinds);

    void InitShowEventData() override;
    void InitHideEventData() override;

    bool IsRunStoppable() const override;
    void StopConfirmed() override;

signals:
    void signalEraseDataClickedStopBtn(int nPage);

public slots:
    void OnClickedEraseDataStopBtn();

private:
    std::unique_ptr<Ui_EraseDataView> ui;
    QMovie* m_pDeviceMovie = nullptr; // child of labelImageMini_2
};
