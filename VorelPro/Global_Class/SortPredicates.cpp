/*
 * Orders messages, chats and calendar events newest first. The chat comparisons look only at the
 * first message, so each chat's messages must be sorted with the matching inner comparison before
 * the chats themselves are.
 */
#include "SortPredicates.h"

#include <algorithm>

namespace
{
// A chat's key is the date of its first message, the newest once the messages are sorted.
template <typename Chat> quint64 FirstMessageDate(const Chat& chat)
{
    return chat.vMessages.isEmpty() ? 0 : chat.vMessages.first().nDate;
}
} // namespace

bool CompareMSGInByDate(const SMS_MESSAGE& first, const SMS_MESSAGE& second)
{
    return first.nDate > second.nDate;
}

// An empty conversation counts as date 0 and, the dates being unsigned, sorts behind every
// conversation with a later date.
bool CompareMSGOutByDate(const SMS_SESSION& first, const SMS_SESSION& second)
{
    const quint64 nFirst = first.obLMessages.isEmpty() ? 0 : first.obLMessages.first().nDate;
    const quint64 nSecond = second.obLMessages.isEmpty() ? 0 : second.obLMessages.first().nDate;
    return nFirst > nSecond;
}

bool CompareWhatsAppInByDate(const OTHER_APP_INFO& first, const OTHER_APP_INFO& second)
{
    return first.nDate > second.nDate;
}

bool CompareWhatsAppOutByDate(const OTHER_APP& first, const OTHER_APP& second)
{
    return FirstMessageDate(first) > FirstMessageDate(second);
}

bool CompareViberInByDate(const VIBER_SMS_INFO& first, const VIBER_SMS_INFO& second)
{
    return first.nDate > second.nDate;
}

bool CompareViberOutByDate(const VIBER_SMS& first, const VIBER_SMS& second)
{
    return FirstMessageDate(first) > FirstMessageDate(second);
}

bool CompareKikInByDate(const KIK_SMS_INFO& first, const KIK_SMS_INFO& second)
{
    return first.nDate > second.nDate;
}

bool CompareKikOutByDate(const KIK_SMS& first, const KIK_SMS& second)
{
    return FirstMessageDate(first) > FirstMessageDate(second);
}

// Events with a positive start come first, latest start leading; the rest follow by end time.
// Starts 50, 20 and 0 sort in that order, however late the third one ends.
bool CompareCalendarByDate(const CALENDAR& first, const CALENDAR& second)
{
    const bool bFirstStarts = first.nStartTime > 0;
    const bool bSecondStarts = second.nStartTime > 0;
    if (bFirstStarts && bSecondStarts)
        return first.nStartTime > second.nStartTime;
    // Exactly one event has a start here, and it goes first; comparing its start with the other's
    // end would make the order inconsistent.
    if (bFirstStarts != bSecondStarts)
        return bFirstStarts;
    return first.nEndTime > second.nEndTime;
}

// Stable, so events with equal starts keep their previous order; their end times are not
// consulted. A null list is ignored.
void SortCalendarByDate(QList<CALENDAR>* pList)
{
    if (pList)
        std::stable_sort(pList->begin(), pList->end(), CompareCalendarByDate);
}
