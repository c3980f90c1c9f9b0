/*
 * Presents the profile's calendar events through the calendar interface. The flat-list base
 * rebuilds the live records from JSON and calls Fill for each, and callers then read them by count
 * and index. Erases take the pointers handed out by GetItem and turn them into record ids only
 * when the job runs.
 */
#pragma once

#include "CSimFlatSource.h"
#include "ICalendarSource.h"

// The calendar events ("calendar"). Controller worker.
class CSimCalendarSource : public ICalendarSource, public CSimFlatSource<CCalendar>
{
public:
    explicit CSimCalendarSource(CSimPrivateData* pOwner) : CSimFlatSource(pOwner, CSimDataKinds::eCalendar) {}

    ITask* CreateLoadTask() override { return LoadJob(); }
    int GetCount() override { return Count(); }
    CCalendar* GetItem(int index) override { return Item(index); }
    ITask* EraseSelected(std::vector<CCalendar*> events, CCallBack* callback) override
    {
        return EraseSelectedJob(events, callback);
    }
    // An empty selection means every deleted event, not none. With events 3 and 5 chosen and only
    // 5 deleted, 5 goes and 3 stays.
    ITask* EraseSelectedDeleted(std::vector<CCalendar*> events, CCallBack* callback) override
    {
        return EraseSelectedDeletedJob(events, callback);
    }

private:
    void Fill(CCalendar& record, const QJsonObject& entry, const QString&) override
    {
        record.strText1 = CSimRecordJson::Text(entry, "calendar");
        record.nValue = CSimRecordJson::Unsigned32(entry, "value");
        record.strText2 = CSimRecordJson::Text(entry, "notes");
        record.nEndTime = CSimRecordJson::Signed(entry, "end");
        record.strLocation = CSimRecordJson::Text(entry, "location");
        record.nStartTime = CSimRecordJson::Signed(entry, "start");
        record.strText3 = CSimRecordJson::Text(entry, "url");
        record.strTitle = CSimRecordJson::Text(entry, "title");
        record.nFlag = CSimRecordJson::Flag(entry, "allDay") ? 1 : 0;
        record.nDeleted = CSimRecordJson::IsDeleted(entry) ? 1 : 0;
    }
};
