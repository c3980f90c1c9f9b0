#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QWidget;
class CReviewDialog;

// The rating prompt: keeps its configuration and the user's answers across runs in a settings
// file of its own and decides, each time it is asked to show, whether the prompt is due. Lives
// on the GUI thread.
class CReviewManager : public QObject
{
    Q_OBJECT

public:
    // How the last prompt ended.
    enum Answer
    {
        eAnswerNone = 0,
        eAnswerRated = 1, // the user gave a rating
        eAnswerLater = 2, // "Later", the close button or the time-out
        eAnswerNever = 3  // "Don't show again"
    };

    static CReviewManager* GetInstance();

    // Reads the stored answers; every other call works on what it read.
    void InitData();
    void SetTitleText(const QString& strTitle);
    // Days between two prompts after "Later".
    void SetShowDlgInterval(int nDays);
    // Days "Don't show again" keeps the prompt away; 0 keeps it away for good.
    void SetDurationDonShow(qint64 nDays);
    void SetUserEmail(const QString& strEmail);
    // Milliseconds after which an unanswered prompt closes itself; 0 or less waits for the user.
    void SetReviewTimeout(qint64 nMilliseconds);
    void SetDeviceInfo(const QString& strInfo);
    void SetCurrentLanguage(const QString& strLanguage);

    // Shows the prompt modally over parent when it is due; returns whether it was shown.
    bool ShowReviewDialog(QWidget* parent);
    // Whether the prompt would be shown at that time.
    bool IsDue(const QDateTime& now) const;

    QString GetTitleText() const { return m_strTitle; }
    int GetShowDlgInterval() const { return m_nIntervalDays; }
    qint64 GetDurationDonShow() const { return m_nNeverDays; }
    QString GetUserEmail() const { return m_strEmail; }
    qint64 GetReviewTimeout() const { return m_nTimeoutMs; }
    QString GetDeviceInfo() const { return m_strDeviceInfo; }
    QString GetCurrentLanguage() const { return m_strLanguage; }
    int GetLastAnswer() const { return m_nLastAnswer; }
    int GetLastRating() const { return m_nLastRating; }

    // The settings file, under the user's config folder.
    static QString SettingsFile();

private:
    CReviewManager() = default;
    void SaveAnswer(int nAnswer, int nRating, const QDateTime& when);

    QString m_strTitle;
    int m_nIntervalDays = 0;
    qint64 m_nNeverDays = 0;
    QString m_strEmail;
    qint64 m_nTimeoutMs = 0;
    QString m_strDeviceInfo;
    QString m_strLanguage;

    int m_nLastAnswer = eAnswerNone;
    int m_nLastRating = 0;
    QDateTime m_dtLastShown;
};
