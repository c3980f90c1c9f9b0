#pragma once

// The voice memos: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>

class CCallBack;
class ITask;

struct CVoiceMemo
{
    std::string strName;
    std::string strPath;  // local copy of the recording on the computer
    uint64_t nValue1 = 0; // date, seconds since 2001-01-01 00:00 UTC
    uint64_t nValue2 = 0; // length in seconds
    uint32_t nDeleted = 0;
};

class IVoiceMemoSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                  // 0
    virtual int ReservedSlot1() { return 0; }             // 1
    virtual int GetCount() = 0;                           // 2
    virtual CVoiceMemo* GetItem(int index) = 0;           // 3
    virtual int ReservedSlot4() { return 0; }             // 4
    virtual int ReservedSlot5() { return 0; }             // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0; // 6

protected:
    ~IVoiceMemoSource() = default;
};
