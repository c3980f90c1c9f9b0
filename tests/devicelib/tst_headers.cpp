// Every interface header compiles on its own and together, and the records keep their order.
#include "CScanAppInfo.h"
#include "CScanFileInfo.h"
#include "IOS_DEVICE_INFO.h"
#include "brdriver.h"

#include <type_traits>

// Most checks here stop the build rather than the run; main only tests what default construction
// leaves in two records.
static_assert(std::is_standard_layout<IOS_DEVICE_INFO>::value, "device record is read by byte position");
static_assert(offsetof(CScanFileInfo, strPath) > offsetof(CScanFileInfo, strName), "file record order");
static_assert(offsetof(CScanFileInfo, nDeleted) > offsetof(CScanFileInfo, nValue3), "file record order");
static_assert(offsetof(CScanAppInfo, nDataSize) > offsetof(CScanAppInfo, nAppSize), "app record order");
// A virtual destructor would add vtable entries and could shift the slots of the callback methods.
static_assert(!std::has_virtual_destructor<CCallBack>::value, "callbacks have no virtual destructor");
static_assert(!std::has_virtual_destructor<CDeviceConnectCallBack>::value,
              "callbacks have no virtual destructor");

int main()
{
    // Declared without initialisers, so the zeros tested below must come from the types
    // themselves.
    CScanFileInfo file;
    CScanAppInfo app;
    return (file.nSize == 0 && file.strPath.empty() && app.nAppSize == 0) ? 0 : 1;
}
