/*
 * Describes cookies and the calls that load, list and erase them. The slots differ from those of
 * the bookmark source: the count sits at 3, the record getter at 5 and the erase calls at 7 and 9,
 * so slot numbers must not be carried over.
 */
#pragma once

// The browser's cookies: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CCookieContent
{
    uint32_t nFlags = 0;
    uint32_t nSize = 0;    // bytes
    // A double can hold fractions of a second: 86400.5 is half a second past midnight UTC on
    // 2001-01-02.
    double dCreated = 0.0; // seconds since 2001-01-01 00:00 UTC
    double dExpires = 0.0;
    std::string strNamePart1; // the shown name is the three parts joined
    std::string strNamePart2;
    std::string strNamePart3;
};

class ISafariCookieSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                         // 0
    virtual int ReservedSlot1() { return 0; }                                                    // 1
    virtual int ReservedSlot2() { return 0; }                                                    // 2
    virtual int GetCount() = 0;                                                                  // 3
    virtual int ReservedSlot4() { return 0; }                                                    // 4
    virtual CCookieContent* GetItem(int index) = 0;                                              // 5
    virtual int ReservedSlot6() { return 0; }                                                    // 6
    virtual ITask* EraseDeleted(CCallBack* callback) = 0;                                        // 7
    virtual int ReservedSlot8() { return 0; }                                                    // 8
    // The vector is passed by value, but its pointers still serve as keys to the source's own
    // records, so fill it from GetItem.
    virtual ITask* EraseSelected(std::vector<CCookieContent*> cookies, CCallBack* callback) = 0; // 9

protected:
    ~ISafariCookieSource() = default;
};
