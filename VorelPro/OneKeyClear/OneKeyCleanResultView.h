#pragma once

#include <memory>

#include "CCustomWidget.h"

class Ui_OneKeyCleanResultView;

// Page 2 of one-key clean, the quick-scan result: the space that can be freed and the space
// released so far, one row per category with the way into its own page, Back (after a
// question) and Rescan. Each row is recomputed from the result lists as its kind reports.
// Lives on the GUI thread.
class OneKeyCleanResultView : public CCustomWidget
{
    Q_OBJECT

public:
    explicit OneKeyCleanResultView(QWidget* parent = nullptr);
    ~OneKeyCleanResultView() override;

    void InitImage();
    void InitView();
    void ResetViewState();

signals:
    void ShowJunkView(int nPage);
    void ShowImageView(int nPage);
    void ShowLargeFilesView(int nPage);
    void ShowAppView(int nPage);
    void ShowCacheView(int nPage);
    void Rescan();
    void onBackHome(int nPage);

public slots:
    void UpdateResultInfo(int kind);
    void UpdateClearSize(unsigned long long size, int accumulate);
    void slotShowJunkView();
    void slotShowCacheView();
    void slotShowImageView();
    void slotShowLargeFilesView();
    void slotShowAppView();
    void slotRescan();
    void slotBackHome();

private:
    std::unique_ptr<Ui_OneKeyCleanResultView> ui;
    quint64 m_nClearSize = 0;
};
