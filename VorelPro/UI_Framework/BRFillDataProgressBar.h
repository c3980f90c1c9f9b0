#pragma once

#include <QString>
#include <QWidget>

// A picture bar like BRStyleProgressBar with the fill-pass images and no text. Lives on the
// GUI thread.
class BRFillDataProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit BRFillDataProgressBar(QWidget* parent = nullptr);
    ~BRFillDataProgressBar() override;

    int SetValue(unsigned int value);
    void SetImage(const QString& bg, const QString& chunk);
    void SetUpdateView(bool update);
    int CreateTimer(unsigned int);
    void StopTimer();

protected:
    void timerEvent(QTimerEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bUpdateView = true;
    int m_nTimerId = 0;
    int m_nTickCount = 2;
    unsigned int m_nValue = 0;
    QString m_strBgImage;
    QString m_strChunkImage;
};
