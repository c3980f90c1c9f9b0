#pragma once

// The pages of the device-connection module, by their position in its stack.
enum DevConnectPageIndex
{
    ePageDevNotConnected = 0,
    ePageDevConnecting = 1,
    ePageDevGuide = 2
};
