#pragma once

// Orderings of the loaded lists, newest first. Every predicate is strict, so the loaders sort
// with std::stable_sort and records with equal keys keep their device order.

#include <QList>

#include "ChatRecords.h"
#include "MessageRecords.h"
#include "PersonalRecords.h"

bool CompareMSGInByDate(const SMS_MESSAGE& first, const SMS_MESSAGE& second);
// A conversation without messages sorts as date 0.
bool CompareMSGOutByDate(const SMS_SESSION& first, const SMS_SESSION& second);
bool CompareWhatsAppInByDate(const OTHER_APP_INFO& first, const OTHER_APP_INFO& second);
bool CompareWhatsAppOutByDate(const OTHER_APP& first, const OTHER_APP& second);
bool CompareViberInByDate(const VIBER_SMS_INFO& first, const VIBER_SMS_INFO& second);
bool CompareViberOutByDate(const VIBER_SMS& first, const VIBER_SMS& second);
bool CompareKikInByDate(const KIK_SMS_INFO& first, const KIK_SMS_INFO& second);
bool CompareKikOutByDate(const KIK_SMS& first, const KIK_SMS& second);
// Events with a start, latest start first, then events without one, latest end first.
bool CompareCalendarByDate(const CALENDAR& first, const CALENDAR& second);

void SortCalendarByDate(QList<CALENDAR>* pList);
