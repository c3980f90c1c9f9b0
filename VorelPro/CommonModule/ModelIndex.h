#pragma once

// The modules of the main stack, by position; tabs 0 to 4 show modules 0 to 4.
enum ModelIndex
{
    eOneKeyClearModel = 0,
    eEraseAllDataModel = 1,
    eEraseDeletedDataModel = 2,
    eErasePrivateDataModel = 3,
    eEraseFragmentDataModel = 4,
    eDeviceConnectModel = 5
};
