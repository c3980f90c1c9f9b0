#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "CCustomWidget.h"
#include "OneKeyClearPageIndex.h"

class BRMessageBox;
class QMovie;
class Ui_BRStyleScanProcessView;

// The page shown while a one-key scan runs (quick scan 1, junk 3, photos 11, large files 22,
// apps 29): the last item found, the running size that could be freed, an animation with a
// minute estimate and Stop. It answers the device-lock question and leaves on a stop report
// only for reports that carry this page as their context. Lives on the GUI thread.
class BRStyleScanProcessView : public CCustomWidget
{
    Q_OBJECT

public:
    BRStyleScanProcessView(const QString& strGif, QWidget* parent, OneKeyClearPageIndex index);
    ~BRStyleScanProcessView() override;

    // Resets the page for a new scan.
    void scanCallBackNotify();
    void ProgressInitView();
    void ProgressChangeView();
    bool IsStopScan() const { return m_bStop; }
    // Whether a report is a found item rather than a lock question or a stop.
    static bool IsFoundItem(const QString& text, qint64 value);
    // Found items reported one after another, as one: the last one's text and the sum of their
    // sizes, each at least 0.
    void AddFoundItems(const QString& strLast, quint64 nSizes);

    void SetTaskCount(const int& nCount);
    void setTipText(QString strText);
    void showStop();

signals:
    void ShowNextView(int nPage);

public slots:
    void StopScan();
    void slotOneKeyScanProcess(QString text, qint64 value, void* ptr);
    void StartScan(int nId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowFreedSize();
    // Item reports come by the thousand: the labels follow at most every 50 ms, and only while
    // the page is shown; the last item and the total are written once the reports pause.
    void ScheduleProgress();
    void ShowProgress();
    void DropPendingProgress();
    void AskToUnlock();
    void LeaveOnStop();
    void LeaveUnlessTheDeviceLeft();
    void Leave();

    std::unique_ptr<Ui_BRStyleScanProcessView> ui;
    OneKeyClearPageIndex m_ePageIndex;
    QMovie* m_pMovie = nullptr; // owned by labelImage
    qint64 m_nAllFileSize = 0;
    QString m_strLastItem;
    bool m_bProgressPending = false;
    QElapsedTimer m_sinceProgressShown;
    QTimer m_progressTimer;
    bool m_bStop = false;
    // The user declined to unlock the device, after which the library stops the app step.
    bool m_bUnlockDeclined = false;
    // Holds back a stop that nothing the user did explains; a new scan ends the wait.
    QTimer m_unexplainedStopWait;
    QPointer<BRMessageBox> m_pLockPrompt; // a child of the page
    int m_nStartCount = 0;
    int m_nStepCount = 0;
    int m_nTaskCount = 0;
};
