#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

// The rating prompt's window: five stars, "Rate" and "Later", a close button and a link-free
// "Don't show again". Ends with one of CReviewManager's answers. Lives on the GUI thread.
class CReviewDialog : public QDialog
{
    Q_OBJECT

public:
    CReviewDialog(const QString& strTitle, qint64 nTimeoutMs, QWidget* parent = nullptr);

    int GetAnswer() const { return m_nAnswer; }
    int GetRating() const { return m_nRating; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotStarClicked();
    void slotRate();
    void slotLater();
    void slotNever();

private:
    void Finish(int nAnswer);

    QList<QPushButton*> m_obLStars;
    QPushButton* m_pBtnRate = nullptr;
    int m_nAnswer = 0;
    int m_nRating = 0;
    bool m_bTranslucent = false;
};
