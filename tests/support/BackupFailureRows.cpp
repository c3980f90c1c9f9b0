/*
 * Fills a Qt Test data table that pairs failure codes with the full message expected for each, so
 * a test's _data function can call it and the test body can fetch "code" and "text" per row.
 */
#include "BackupFailureRows.h"

#include <QString>
#include <QtTest>

// nUnlistedCode must differ from the codes below: passing -36 would add a second -36 row expecting
// the iTunes text, contradicting the first.
void AddBackupFailureRows(int nUnlistedCode)
{
    // Columns must exist before the first newRow, and each row streams its values in this order
    // and with these types.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString strITunes =
        "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to "
        "fix. Make sure you have the latest version of iTunes and try it again. (Error code: %1)";
    QTest::newRow("-40 device full")
        << -40
        << "Your iDevice doesn't have enough storage to process data. Please free up your "
           "device space and try it again. (Error code: -40)";
    QTest::newRow("-38 not set up")
        << -38
        << "It failed to analyze your device. Please set up your iDevice first. Make sure you "
           "can access the Home screen and try it again. (Error code: -38)";
    QTest::newRow("-36 pc full")
        << -36
        << "Your PC doesn't have enough storage for data processing. Please free up space in the "
           "disk which has the most available space and try it again. (Error code: -36)";
    QTest::newRow("-35 passcode")
        << -35
        << "Vorel Pro could not erase your device because it's locked with a passcode. You must "
           "enter your passcode on the device before it can be erased. (Error code: -35)";
    QTest::newRow("-19 not trusted")
        << -19
        << "Please unlock your device and tap \"Trust\" from the pop-up alert on your device "
           "before you continue. (Error code: -19)";
    // Shares its wording with the fallback row; %1 becomes -10, giving "(Error code: -10)".
    QTest::newRow("-10 itunes") << -10 << strITunes.arg(-10);
    QTest::newRow("1022 unknown")
        << 1022
        << "Data erasing failed for unknown reason. Please restart the program and try it again. "
           "(Error code: 1022)";
    QTest::newRow("not listed") << nUnlistedCode << strITunes.arg(nUnlistedCode);
}
