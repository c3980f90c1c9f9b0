/*
 * Describes calendar events and the calls that load, list and erase them. The load job fills the
 * list that GetCount and GetItem answer from, and pointers taken from GetItem are what both erase
 * calls receive.
 */
#pragma once

// The calendar's events: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CCalendar
{
    std::string strText1; // calendar name
    uint32_t nValue = 0;
    std::string strText2; // notes
    // Test for a value above 0 before converting: 0 and -1 both mean no end, not a moment in or
    // before 2001.
    int64_t nEndTime = 0; // seconds since 2001-01-01 00:00 UTC; 0 or less: none
    std::string strLocation;
    int64_t nStartTime = 0;
    std::string strText3; // URL
    std::string strTitle;
    uint32_t nFlag = 0; // all-day event
    uint32_t nDeleted = 0;
};

class ICalendarSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                          // 0
    virtual int ReservedSlot1() { return 0; }                                                     // 1
    virtual int GetCount() = 0;                                                                   // 2
    virtual CCalendar* GetItem(int index) = 0;                                                    // 3
    virtual int ReservedSlot4() { return 0; }                                                     // 4
    virtual int ReservedSlot5() { return 0; }                                                     // 5
    virtual int ReservedSlot6() { return 0; }                                                     // 6
    virtual ITask* EraseSelected(std::vector<CCalendar*> events, CCallBack* callback) = 0;        // 7
    // An empty vector widens this to all deleted events, so an empty selection must not be passed
    // to mean nothing.
    virtual ITask* EraseSelectedDeleted(std::vector<CCalendar*> events, CCallBack* callback) = 0; // 8

protected:
    ~ICalendarSource() = default;
};
