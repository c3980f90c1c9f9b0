/*
 * Describes contacts with their numbers, and the calls that load and list them and erase the
 * deleted ones.
 */
#pragma once

// The address book: a private-data source, under the rules of IPrivateDataManager.h.

#include <cstdint>
#include <string>
#include <vector>

class CCallBack;
class ITask;

struct CContactNumber
{
    uint64_t nLabel = 0; // 0 mobile, 1 home, 2 work, 3 other
    std::string strNumber;
};

struct CContact
{
    std::string strFirstName;
    std::string strLastName;
    std::string strOrganization;
    // Plain pointers: copying a CContact copies the addresses, not the numbers, and destroying one
    // frees none of them.
    std::vector<CContactNumber*> vNumbers;
    uint32_t nDeleted = 0;
};

class IContactSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                  // 0
    virtual int ReservedSlot1() { return 0; }             // 1
    virtual int GetCount() = 0;                           // 2
    virtual CContact* GetItem(int index) = 0;             // 3
    // Together with the next slot it keeps EraseDeleted at 6; removing either would shift it.
    virtual int ReservedSlot4() { return 0; }             // 4
    virtual int ReservedSlot5() { return 0; }             // 5
    virtual ITask* EraseDeleted(CCallBack* callback) = 0; // 6

protected:
    ~IContactSource() = default;
};
