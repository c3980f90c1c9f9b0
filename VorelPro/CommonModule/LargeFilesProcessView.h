#pragma once

#include <memory>

#include <QString>

#include "CTaskCountingView.h"
#include "OneKeyClearPageIndex.h"

class QMovie;
class Ui_LargeFilesProcessView;

// The page shown while the device exports, or backs up and deletes, the chosen photos (18, 19)
// or large files (25, 26): a caption, a progress widget and an animation, no buttons. Page 25
// shows the export percentage the module feeds it; the others a minute estimate. Lives on the
// GUI thread.
class LargeFilesProcessView : public CTaskCountingView
{
    Q_OBJECT

public:
    struct TaskExecuteViewInfo
    {
        QString strImage;
        QString strGif;
        QString strText;
        bool bIsDelete = false;
    };

    LargeFilesProcessView(QWidget* parent, OneKeyClearPageIndex index);
    ~LargeFilesProcessView() override;

    void SetInfo(const TaskExecuteViewInfo& info);
    void SetInitProgressBar();
    void SetTotalExport(int nCount);
    int GetReturn() const { return m_nReturn; }
    bool ExportStatus() const { return m_stInfo.bIsDelete; }
    // The percentage shown on the progress widget; -1 before any was set.
    int ShownPercent() const { return m_nShownPercent; }
    const TaskExecuteViewInfo& Info() const { return m_stInfo; }

signals:
    void onShowNextView(int nPage);
    void onShowBackView();
    void onShowResultView(quint64 nSize);
    void onClickedCancel(quint64 nSize);

public slots:
    void SetLargeFileView(int nCount);
    void SetMaxSize(quint64 nSize);
    void SetViewData(int nId, quint64 nSize);
    void ShowResultView() override;
    void StopScan(int nId);
    void ClickedCancel();

private:
    void InitView();
    void ShowPercent(int nPercent);

    std::unique_ptr<Ui_LargeFilesProcessView> ui;
    quint64 m_nMaxSize = 0;
    int m_nTotalExport = 0;
    int m_nReturn = 0;
    int m_nShownPercent = -1;
    QMovie* m_pMovie = nullptr; // owned by labelImageMax
    TaskExecuteViewInfo m_stInfo;
    OneKeyClearPageIndex m_ePageIndex;
};
