/*
 * Decides whether the rating prompt is due, shows it and remembers the outcome in an ini file.
 * InitData loads the last answer, rating and time into members, IsDue judges from those members
 * alone, and ShowReviewDialog runs the dialog and passes its result to SaveAnswer. InitData should
 * therefore run before the first prompt, or earlier answers are not taken into account.
 */
#include "CReviewManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "SettingsFile.h"

#include "CReviewDialog.h"

namespace
{

constexpr const char kKeyAnswer[] = "Review/LastAnswer";
constexpr const char kKeyRating[] = "Review/LastRating";
constexpr const char kKeyShown[] = "Review/LastShown";

// The settings object reads the whole file first, also to write it: only a file fit to read.
bool MayOpenSettings(const QString& strPath)
{
    return PlatformSystem::MayReadSettingsFile(QFile::encodeName(strPath).toStdString(),
                                               [](const char* pLine) { qWarning("%s", pLine); });
}

} // namespace

CReviewManager* CReviewManager::GetInstance()
{
    static CReviewManager s_manager;
    return &s_manager;
}

QString CReviewManager::SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/BRReview/review.ini";
}

void CReviewManager::InitData()
{
    // When the file is refused the members keep their values; in a fresh manager that means no
    // prompt was shown yet.
    if (!MayOpenSettings(SettingsFile())) {
        return;
    }
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    m_nLastAnswer = settings.value(kKeyAnswer, eAnswerNone).toInt();
    m_nLastRating = settings.value(kKeyRating, 0).toInt();
    // A missing or malformed time gives an invalid QDateTime, which IsDue treats as never shown.
    m_dtLastShown = QDateTime::fromString(settings.value(kKeyShown).toString(), Qt::ISODate);
}

void CReviewManager::SetTitleText(const QString& strTitle)
{
    m_strTitle = strTitle;
}

void CReviewManager::SetShowDlgInterval(int nDays)
{
    m_nIntervalDays = qMax(0, nDays);
}

void CReviewManager::SetDurationDonShow(qint64 nDays)
{
    m_nNeverDays = qMax<qint64>(0, nDays);
}

void CReviewManager::SetUserEmail(const QString& strEmail)
{
    m_strEmail = strEmail;
}

void CReviewManager::SetReviewTimeout(qint64 nMilliseconds)
{
    m_nTimeoutMs = nMilliseconds;
}

void CReviewManager::SetDeviceInfo(const QString& strInfo)
{
    m_strDeviceInfo = strInfo;
}

void CReviewManager::SetCurrentLanguage(const QString& strLanguage)
{
    m_strLanguage = strLanguage;
}

// A rating ends the prompts for good. Later, and a stored answer outside the known ones, waits the
// interval: with 7 days, a prompt shown on the 1st at 10:00 is due again from the 8th at 10:00. An
// interval of 0 makes it due at once.
bool CReviewManager::IsDue(const QDateTime& now) const
{
    if (!m_dtLastShown.isValid()) {
        return true;
    }
    switch (m_nLastAnswer) {
    case eAnswerRated:
        return false;
    case eAnswerNever:
        // Zero has to be tested apart, because adding zero days would make the prompt due
        // immediately.
        return m_nNeverDays > 0 && m_dtLastShown.addDays(m_nNeverDays) <= now;
    default:
        return m_dtLastShown.addDays(m_nIntervalDays) <= now;
    }
}

bool CReviewManager::ShowReviewDialog(QWidget* parent)
{
    // Taken before the dialog opens, so the waiting time counts from the showing and not from the
    // answer.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!IsDue(now)) {
        return false;
    }
    CReviewDialog dialog(m_strTitle, m_nTimeoutMs, parent);
    dialog.exec();
    const int nAnswer = dialog.GetAnswer() == eAnswerNone ? int(eAnswerLater) : dialog.GetAnswer();
    SaveAnswer(nAnswer, dialog.GetRating(), now);
    return true;
}

void CReviewManager::SaveAnswer(int nAnswer, int nRating, const QDateTime& when)
{
    // The members change before the file is tried, so this run respects the answer even if it
    // cannot be stored.
    m_nLastAnswer = nAnswer;
    m_nLastRating = nRating;
    m_dtLastShown = when;
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    if (!MayOpenSettings(SettingsFile())) {
        return;
    }
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(kKeyAnswer, nAnswer);
    settings.setValue(kKeyRating, nRating);
    settings.setValue(kKeyShown, when.toString(Qt::ISODate));
    settings.sync();
}
