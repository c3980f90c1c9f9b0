#pragma once

#include <memory>

#include <QList>

#include "CCustomWidget.h"
#include "OneKeyRecords.h"

class QHideEvent;
class QShowEvent;
class Ui_BRFragmentAppView;

// The fragment module's app list: one tile per app entry of the result store with its fragment
// count; the user's ticks go straight into the entries' chosen flags. Erase Now asks for the
// confirmation page, Back (after a question) for the start tab. Lives on the GUI thread.
class BRFragmentAppView : public CCustomWidget
{
    Q_OBJECT

public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr int kApps = 17;

    explicit BRFragmentAppView(QWidget* parent = nullptr);
    ~BRFragmentAppView() override;

    void initData(QList<PHOTO_INFO>* apps);
    void initControl();
    bool FragmentIsShow() const { return m_bShown; }

    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    void signalClickedErase(int nPage);
    void signalClickedBack(int nPage);

public slots:
    void checkEreaseButtonState();
    void slotCheckedSingleAppState(int id, bool checked);
    void slotClickedBackBtn();
    void slotClickedEraseNowBtn();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int EntryCount() const;

    std::unique_ptr<Ui_BRFragmentAppView> ui;
    QList<PHOTO_INFO>* m_pApps = nullptr;
    bool m_bShown = false;
};
