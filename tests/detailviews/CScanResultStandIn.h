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
    void checkBoxChangeMessageSignal(bool checked);
    void checkBoxChangeNotesSignal(bool checked);
    void checkBoxChangeWhatsAppSignal(bool checked);
    void checkBoxChangeKikSignal(bool checked);
    void checkBoxChangeViberSignal(bool checked);
    void checkBoxChangeLineSignal(bool checked);
    void checkBoxChangeWechatSignal(bool checked);
    void checkBoxChangeWechatListSignal(bool checked, int index);

public slots:
    void synchronizeBookmarkCheckSlot(int state) { Note("Bookmark", state); }
    void synchronizeCallHistoryCheckSlot(int state) { Note("CallHistory", state); }
    void synchronizeCalendarCheckSlot(int state) { Note("Calendar", state); }
    void synchronizeContactCheckSlot(int state) { Note("Contact", state); }
    void synchronizeSafariHistoryCheckSlot(int state) { Note("SafariHistory", state); }
    void synchronizeSafariCookieCheckSlot(int state) { Note("SafariCookie", state); }
    void synchronizeSafariCacheCheckSlot(int state) { Note("SafariCache", state); }
    void synchronizeVoiceMemoCheckSlot(int state) { Note("VoiceMemo", state); }
    // The chat kinds; WeChat reports the account too: 0 is the first account's box, the list
    // slot takes the further accounts.
    void synchronizeMsgCheckSlot(int state) { Note("Message", state); }
    void synchronizeNotesCheckSlot(int state) { Note("Notes", state); }
    void synchronizeWhatsAppCheckSlot(int state) { Note("WhatsApp", state); }
    void synchronizeKikCheckSlot(int state) { Note("Kik", state); }
    void synchronizeViberCheckSlot(int state) { Note("Viber", state); }
    void synchronizeLineCheckSlot(int state) { Note("Line", state); }
    void synchronizeWechatCheckSlot(int state, int index)
    {
        if (index == 0)
            Note("Wechat", state);
    }
    void synchronizeWechatListCheckSlot(int state, int index)
    {
        if (index >= 1)
            Note(QString("WechatList%1").arg(index), state);
    }

private:
    void Note(const QString& kind, int state);

    QMap<QString, SReport> m_mapReports;
};
