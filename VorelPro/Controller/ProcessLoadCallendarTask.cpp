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
    IPrivateDataManager* manager =
        Begin("CProcessLoadCallendarTask", [store] { store->m_obLCalendarInfo.clear(); });
    if (!manager) {
        return;
    }
    ICalendarSource* source = nullptr;
    manager->GetCalendarSource(&source);
    if (!RunLoadJob(source ? source->CreateLoadTask() : nullptr)) {
        return;
    }
    const QString pattern = QStringLiteral("MM/dd/yyyy hh:mm");
    const int count = source->GetCount();
    for (int i = 0; i < count; ++i) {
        const CCalendar* event = source->GetItem(i);
        if (!event) {
            continue;
        }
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
        if (event->nStartTime > 0) {
            record.strStartTime = CLoaderText::DateText(quint64(event->nStartTime), pattern);
            record.nStartTime = event->nStartTime;
        }
        if (event->nEndTime > 0) {
            record.strEndTime = CLoaderText::DateText(quint64(event->nEndTime), pattern);
            record.nEndTime = event->nEndTime;
        }
        store->m_obLCalendarInfo.append(record);
    }
    SortCalendarByDate(&store->m_obLCalendarInfo);
    Complete();
}
