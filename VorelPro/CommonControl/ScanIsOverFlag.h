#pragma once

// Process-wide state the scan result shares with its detail pages. GUI thread only.

#include <QList>

#include "MessageRecords.h"

// False from the moment the scan result is set up for a scan until every kind has loaded.
extern bool ScanIsOverFlag;

// The scan result's copy of the message list, taken when the scan is over.
extern QList<SMS_SESSION> s_obLScanSmsSession;

// Stores the address of s_obLScanSmsSession in *out.
void getDataPacket(QList<SMS_SESSION>** out);
