#pragma once

#include <vector>

#include "CScanFileInfo.h"

class CCallBack;
class ITask;

// Photos and videos of the camera roll, deleted ones included.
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
