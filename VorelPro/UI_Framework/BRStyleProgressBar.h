#pragma once

#include <QString>
#include <QWidget>

// Does nothing; kept for callers of the old interface.
void DisableShowNum();

// A bar painted from a track and a fill image with the percentage beside it; the shown value
// stops at 99. Lives on the GUI thread.
class BRStyleProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit BRStyleProgressBar(QWidget* parent = nullptr);
    ~BRStyleProgressBar() override;

    int SetValue(unsigned int value);
    void SetImage(const QString& bg, const QString& chunk);
    void SetUpdateView(bool update);
    // Simulated progress, advancing on a timer while the bar is shown.
    int CreateTimer(unsigned int);
    int LargeFilesCreateTimer(unsigned int interval);
    void StopTimer();
    unsigned int GetLargeFilesValue() const;

    // One tick of the simulated progress: counts the ticks down and raises the value by one
    // when they run out, slower as it nears 99 where it stalls.
    static void AdvanceSimulatedProgress(int& nTickCount, unsigned int& nValue);

signals:
    void signalUpdate();

public slots:
    void slotUpdate();

protected:
    void timerEvent(QTimerEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int StartTimer(int nInterval);

    bool m_bUpdateView = true;
    int m_nTimerId = 0;
    int m_nTickCount = 2;
    unsigned int m_nValue = 0;
    QString m_strBgImage;
    QString m_strChunkImage;
};
