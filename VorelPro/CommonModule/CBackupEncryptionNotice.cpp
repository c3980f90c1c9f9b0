/*
 * Holds one pending reminder in a static device key: Arm sets it, and ShowAfterRun uses it up,
 * whether or not the message is shown.
 */
#include "CBackupEncryptionNotice.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "BRMessageBox.h"
#include "GlobalData.h"

QString CBackupEncryptionNotice::s_strDeviceKey;

void CBackupEncryptionNotice::Arm(const QString& strDeviceKey)
{
    s_strDeviceKey = strDeviceKey;
}

void CBackupEncryptionNotice::ShowAfterRun(QWidget* pPage)
{
    if (s_strDeviceKey.isEmpty()) {
        return;
    }
    const bool bSameDevice = CGlobalData::GetInstance()->GetDeviceDetail().strDeviceKey == s_strDeviceKey;
    // Cleared after the comparison but before either exit, so a second call finds nothing to tell.
    s_strDeviceKey.clear();
    if (!bSameDevice) {
        return;
    }
    // After the page switch that ended the run, not inside it.
    QTimer::singleShot(0, pPage, [pPage]() {
        // pPage is also the timer's context object, so if the page is destroyed first this does
        // not run.
        BRMessageBox box(QCoreApplication::translate(
                             "CBackupEncryptionNotice",
                             "The backup encryption of your device has been turned off. Please turn it on "
                             "again on your device."),
                         QCoreApplication::translate("CBackupEncryptionNotice", "Notice"), eMsgBoxOk, pPage);
        box.setIcon("tip_warning.png");
        box.exec();
    });
}
