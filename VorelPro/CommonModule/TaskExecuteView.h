#pragma once

#include <memory>

#include <QString>

#include "CTaskCountingView.h"
#include "OneKeyClearPageIndex.h"

class QMovie;
class Ui_TaskExecuteView;

// The page shown while a one-key clean task runs: the junk clean (5), the photo export before a
// compression (13) and the compression (14). A caption, an animation and a progress strip; its
// one button cancels at once. Lives on the GUI thread.
class TaskExecuteView : public CTaskCountingView
{
    Q_OBJECT

public:
    struct TaskExecuteViewInfo
    {
        QString strImage;
        QString strGif;
        QString strText;
        QString strButtonText;
    };

    TaskExecuteView(QWidget* parent, OneKeyClearPageIndex index);
    ~TaskExecuteView() override;

    void SetInfo(const TaskExecuteViewInfo& info);
    void SetInitProgressBar();
    void hideButton();
    void DisableStop();
    void SetStopFlag(bool bStop);
    bool GetStopFlag() const { return m_bStop; }
    int GetReturn() const { return m_nReturn; }

signals:
    void onClickedCancel(int nPage);
    void onShowNextView();
    void onShowBackView();
    void onShowResultView(quint64 nSize);
    void ShowNextView(int nPage);

public slots:
    void SetMaxSize(int nCount);
    void SetExportData(int nCountNum);
    void SetExpressionData(int times, quint64 value);
    void SetViewData(int id, quint64 value);
    void StopScan(int id);
    void ShowResultView() override;

private slots:
    void ClickedCancel();

private:
    void ShowPercentage(int nDone);
    static QString ColouredCaption(const QString& strLead, const char* pLeadStyle, const QString& strValue);

    std::unique_ptr<Ui_TaskExecuteView> ui;
    OneKeyClearPageIndex m_ePageIndex;
    TaskExecuteViewInfo m_stInfo;
    QMovie* m_pMovie = nullptr; // owned by labelImageMax
    int m_nMaxSize = 0;
    int m_nReturn = 0;
    bool m_bStop = false;
};
