#pragma once

#include <QString>

class QWidget;

// The password the start tab hands over turns the device's backup encryption off for good. This
// remembers that for the device and, once a run of it has ended, tells the user once to turn the
// encryption on again. GUI thread.
class CBackupEncryptionNotice
{
public:
    // The backup of this device was opened with its password: its encryption is off now.
    static void Arm(const QString& strDeviceKey);
    // When armed for the device listed now, shows the notice over the page once the page is up,
    // then forgets it; a notice of another device is dropped.
    static void ShowAfterRun(QWidget* pPage);

private:
    static QString s_strDeviceKey; // empty: nothing to tell
};
