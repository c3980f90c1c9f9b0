#pragma once

#include <memory>

#include <QString>

#include "CCustomWidget.h"

class QShowEvent;
class Ui_EraseAllDataFailureView;

// The page an erase run ends on when it failed or was stopped: the title, the two stage
// pictures, what was left undone, the "Why failed?" support link and Home. A host module puts it
// into one of its four states; its whole state is what its labels show. Lives on the GUI thread.
class EraseAllDataFailureView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataFailureView(QWidget* parent = nullptr);
    ~EraseAllDataFailureView() override;

    void initView();
    // withFill: the run includes fill passes, so the fill line is shown.
    void initEraseFailureView(bool withFill);
    void initFillFailureView(bool withFill);
    void initEraseStopView(bool withFill);
    void initFillStopView(bool withFill);

    void InitShowEventData() override;

signals:
    void onHome();
    void SignalSwitchPage(int nPage);

public slots:
    void slotWhyFialed(QString url);
    void TestClickedToHome();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SetState(const QString& strTitle, const QString& strDeletionPicture, bool bStopped, bool bWithFill);

    std::unique_ptr<Ui_EraseAllDataFailureView> ui;
};
