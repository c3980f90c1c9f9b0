#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// Stands in for the scan result towards the detail pages: it carries the category signals and
// synchronize slots under the scan result's names, so pages are wired by the same text
// signatures, and it records every state a page reports. GUI thread.
class CScanResultStandIn : public QObject
{
    Q_OBJECT

public:
    struct SReport
    {
        int nCount = 0;
        int nLastState = -1;
    };

    SReport Report(const QString& kind) const { return m_mapReports.value(kind); }
    void Clear() { m_mapReports.clear(); }
    // Sets the kind's category box as the user would once the scan is over.
    void SetCategoryBox(const QString& kind, bool checked);

signals:
    void checkBoxChangeBookmarkSignal(bool checked);
    void checkBoxChangeCallHistorySignal(bool checked);
    void checkBoxChangeCalendarSignal(bool checked);
    void checkBoxChangeContactSignal(bool checked);
    void checkBoxChangeSafariHistorySignal(bool checked);
    void checkBoxChangeSafariCookieSignal(bool checked);
    void checkBoxChangeSafariCacheSignal(bool checked);
    void checkBoxChangeVoiceMemoSignal(bool checked);

public slots:
    void synchronizeBookmarkCheckSlot(int state) { Note("Bookmark", state); }
    void synchronizeCallHistoryCheckSlot(int state) { Note("CallHistory", state); }
    void synchronizeCalendarCheckSlot(int state) { Note("Calendar", state); }
    void synchronizeContactCheckSlot(int state) { Note("Contact", state); }
    void synchronizeSafariHistoryCheckSlot(int state) { Note("SafariHistory", state); }
    void synchronizeSafariCookieCheckSlot(int state) { Note("SafariCookie", state); }
    void synchronizeSafariCacheCheckSlot(int state) { Note("SafariCache", state); }
    void synchronizeVoiceMemoCheckSlot(int state) { Note("VoiceMemo", state); }

private:
    void Note(const QString& kind, int state);

    QMap<QString, SReport> m_mapReports;
};
