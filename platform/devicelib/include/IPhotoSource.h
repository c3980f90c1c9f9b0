#pragma once

// The camera roll's photos and videos, deleted ones included: a private-data source, under the
// rules of IPrivateDataManager.h.

#include <vector>

#include "CScanFileInfo.h"

class CCallBack;
class ITask;

// GetItem fills out with the photo at the index, null outside the list; 0, or -1 with null.
class IPhotoSource
{
public:
    virtual ITask* CreateLoadTask() = 0;                                                       // 0
    virtual int GetCount() = 0;                                                                // 1
    virtual int GetItem(CScanFileInfo** out, int index) = 0;                                   // 2
    virtual int ReservedSlot3() { return 0; }                                                  // 3
    virtual int ReservedSlot4() { return 0; }                                                  // 4
    virtual ITask* EraseSelected(std::vector<CScanFileInfo*> photos, CCallBack* callback) = 0; // 5

protected:
    ~IPhotoSource() = default;
};
