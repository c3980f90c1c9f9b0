/*
 * Copies calendar events into the store's list and then sorts that list by date. The copying
 * lambda appends one record per event, and RunCourse is given the emptying step, the source getter
 * and the read step that uses the lambda. Sorting comes last because it needs the whole list.
 */
#include "ProcessLoadCallendarTask.h"

#include "ICalendarSource.h"
#include "IPrivateDataManager.h"

#include "GlobalData.h"
#include "SortPredicates.h"

#include "LoaderText.h"

CProcessLoadCallendarTask::CProcessLoadCallendarTask(VOID_TASK_CALLBACK fn) : CPrivateDataLoader(fn, true) {}

void CProcessLoadCallendarTask::ProcessTask()
{
    CGlobalData* store = CGlobalData::GetInstance();
    // Read as a Qt format, hh without an AM/PM mark runs from 00 to 23, so half past three in the
    // afternoon shows as 15:30.
    const QString pattern = QStringLiteral("MM/dd/yyyy hh:mm");
    const auto fill = [store, &pattern](const CCalendar* event) {
        CALENDAR record;
        record.nID = KeyOf(event);
        record.nValue = event->nValue;
        record.strText1 = QString::fromStdString(event->strText1);
        record.strLocation = QString::fromStdString(event->strLocation);
        record.strTitle = QString::fromStdString(event->strTitle);
        record.strText2 = QString::fromStdString(event->strText2);
        record.strText3 = QString::fromStdString(event->strText3);
        record.bIsDeleted = event->nDeleted != 0;
        record.bFlag = event->nFlag != 0;
        // A start of zero or less leaves both the text and the number as CALENDAR sets them up; it
        // also keeps a negative value out of the unsigned cast. The end time follows the same
        // rule.
        if (event->nStartTime > 0) {
            record.strStartTime = CLoaderText::DateText(quint64(event->nStartTime), pattern);
            record.nStartTime = event->nStartTime;
        }
        if (event->nEndTime > 0) {
            record.strEndTime = CLoaderText::DateText(quint64(event->nEndTime), pattern);
            record.nEndTime = event->nEndTime;
        }
        store->m_obLCalendarInfo.append(record);
    };
    // No cancel point in the loop, as designed: a cancel only skips the completion.
    RunCourse(
        "CProcessLoadCallendarTask", [store] { store->m_obLCalendarInfo.clear(); },
        &IPrivateDataManager::GetCalendarSource,
        [store, &fill](ICalendarSource* source) {
            // The result is not used: the step sorts and reports success however the loop ended.
            ForEachItem(source, fill, eNoCancelPoint);
            SortCalendarByDate(&store->m_obLCalendarInfo);
            return true;
        });
}
