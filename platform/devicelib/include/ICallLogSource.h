/*
 * Describes call records and the calls that load, list and erase them, either the deleted ones
 * together or a chosen set.
 */
#pragma once

// The call history: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CCalllog
{
    std::string strNumber;
    // Widen to 64 bits before adding the 978307200 seconds between 1970 and 2001: the 32-bit sum
    // wraps once nDate reaches 3316660096. As an example, 86400 is 2001-01-02 00:00 UTC.
    uint32_t nDate = 0;     // seconds since 2001-01-01 00:00 UTC
    int32_t nDuration = 0;  // seconds
    // Two codes mean outgoing, so a filter has to test for both 1 and 9.
    uint32_t nCallType = 0; // 0 incoming, 1/9 outgoing, 17 FaceTime out, 64 FaceTime missed, 65 missed
    uint32_t nDeleted = 0;
};

class ICallLogSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                 // 0
    virtual int ReservedSlot1() { return 0; }                                            // 1
    virtual int GetCount() = 0;                                                          // 2
    virtual CCalllog* GetItem(int index) = 0;                                            // 3
    virtual int ReservedSlot4() { return 0; }                                            // 4
    virtual int ReservedSlot5() { return 0; }                                            // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                // 6
    virtual ITask* EraseSelected(std::vector<CCalllog*> calls, CCallBack* callback) = 0; // 7

protected:
    ~ICallLogSource() = default;
};
