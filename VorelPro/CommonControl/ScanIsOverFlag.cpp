/*
 * Defines both globals; getDataPacket leaves a null out alone.
 */
#include "ScanIsOverFlag.h"

bool ScanIsOverFlag = false;

QList<SMS_SESSION> s_obLScanSmsSession;

void getDataPacket(QList<SMS_SESSION>** out)
{
    if (out)
        *out = &s_obLScanSmsSession;
}
