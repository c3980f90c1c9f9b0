// The device-connection pages, the device, storage, task and scan tiles and the language dialog.
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "BRApplicationInfo.h"
#include "BRStyleButton.h"
#include "BRStyleProgressBar.h"
#include "CommonTools.h"
#include "DeviceInfoWidget.h"
#include "FanShapedWidget.h"
#include "GlobalData.h"
#include "ImageTextWidget.h"
#include "LanguageSelectView.h"
#include "ModalAnswerer.h"
#include "OneKeyCleanView.h"
#include "ScanProcessWidget.h"
#include "TaskHeadWidget.h"
#include "TaskWidget.h"
#include "TempBundle.h"

namespace
{

// A size text built from a tile's own division and unit steps.
template <class Tile> QString TextFromSteps(quint64 nBytes)
{
    // Stays 0.0 unless the tile's step writes the quotient into it, so a tile that only returned
    // the count would give "0.00" for every size.
    double dValue = 0.0;
    // Returns how many times the value was divided and leaves the quotient in dValue. For 1536
    // bytes that is one division and 1.5, which the next line turns into "1.50KB".
    const int nCount = Tile::GetDoubleMultiple(static_cast<double>(nBytes), 1024.0, dValue);
    return QString::number(dValue, 'f', 2) + Tile::GetTextPostfix(nCount);
}

} // namespace

// The device and task tiles, the storage chart, the language dialog and the one-key home page.
class TestTiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this after every test function and after each data row, so rows of one table
    // start without the previous row's language.
    void cleanup();

    // QtTest calls the slot ending in _data first and then runs the slot of the same name once per
    // row. The two names must stay in step, or the test finds no data to fetch.
    void sizeText_dividesWhileAboveOneKilobyteAndStaysInGigabytes_data();
    void sizeText_dividesWhileAboveOneKilobyteAndStaysInGigabytes();
    void taskWidget_reportsStoredAmountsOnlyOnRealChanges();
    void taskHeadWidget_keepsTotalsAndButtonInStep();
    void scanProcessWidget_capsProgressAndStopsOnClick();
    void deviceInfoWidget_showsGigabytesFromUnroundedValues_data();
    void deviceInfoWidget_showsGigabytesFromUnroundedValues();
    void fanShapedWidget_sliceSpanTruncatesToSixteenths_data();
    void fanShapedWidget_sliceSpanTruncatesToSixteenths();
    void iPhoneNameCut_elidesOnlyWideNames();
    void languageNames_convertBetweenStoredAndShownForms_data();
    void languageNames_convertBetweenStoredAndShownForms();
    void languageDialog_selectsStoredOrFallbackLanguage_data();
    void languageDialog_selectsStoredOrFallbackLanguage();
    void languageDialog_okStoresOnlyAnotherLanguage();
    void oneKeyHome_showsTheDevicesLastClean_data();
    void oneKeyHome_showsTheDevicesLastClean();
    void oneKeyHome_quickScanStartsOncePerShow();
    void oneKeyHome_tempFilesWithNothingToCleanOnlyTells();

private:
    void WriteLanguages(const QByteArray& group);

    // Lives for the whole run, so a file one test writes into it is still there for the next.
    // Tests that depend on a file's content or absence must set that up themselves.
    TempBundle m_bundle;
};

void TestTiles::initTestCase()
{
    // A failure in initTestCase ends the run before any test, so no test works with a bundle that
    // could not be made.
    QVERIFY(m_bundle.IsValid());
}

void TestTiles::cleanup()
{
    // The result is ignored on purpose: most tests store no language, and then there is no file to
    // remove. Without this step the rows for a first use would find the language stored by an
    // earlier row.
    QFile::remove(BRUIFramework::BRApplicationInfo::LanguageFile());
}

void TestTiles::sizeText_dividesWhileAboveOneKilobyteAndStaysInGigabytes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << "0.00Byte";
    // The value is divided only while it is above 1024, not at 1024 itself, so an exact step stays
    // in the smaller unit.
    QTest::newRow("one kilobyte stays bytes") << quint64(1024) << "1024.00Byte";
    QTest::newRow("just above") << quint64(1025) << "1.00KB";
    QTest::newRow("one and a half") << quint64(1536) << "1.50KB";
    QTest::newRow("one megabyte") << quint64(1048576) << "1024.00KB";
    // 1048577 / 1024 is just above 1024, so a second division follows and gives 1.00MB. One byte
    // less stops after the first division, as the row before shows.
    QTest::newRow("above a megabyte") << quint64(1048577) << "1.00MB";
    // Two divisions: 123456789 / 1048576 = 117.7376, rounded to two digits only when the text is
    // made.
    QTest::newRow("rounded") << quint64(123456789) << "117.74MB";
    QTest::newRow("one gigabyte") << quint64(1073741824) << "1024.00MB";
    QTest::newRow("one terabyte") << quint64(1099511627776ULL) << "1024.00GB";
    // After three divisions the value is 2048, still above 1024, yet it is not divided again:
    // gigabytes are the last unit.
    QTest::newRow("two terabytes") << quint64(2199023255552ULL) << "2048.00GB";
}

void TestTiles::sizeText_dividesWhileAboveOneKilobyteAndStaysInGigabytes()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    // The three tiles must agree to the letter on every row, so a change to the units or the
    // rounding of one has to be made in all of them.
    QCOMPARE(TaskWidget::SizeText(bytes), text);
    QCOMPARE(TaskHeadWidget::SizeText(bytes), text);
    QCOMPARE(ScanProcessWidget::SizeText(bytes), text);
    // Each tile's own two steps give the same text.
    QCOMPARE(TextFromSteps<TaskWidget>(bytes), text);
    QCOMPARE(TextFromSteps<TaskHeadWidget>(bytes), text);
    QCOMPARE(TextFromSteps<ScanProcessWidget>(bytes), text);
}

void TestTiles::taskWidget_reportsStoredAmountsOnlyOnRealChanges()
{
    TaskWidget row;
    QSignalSpy added(&row, &TaskWidget::signalAddSize);
    QSignalSpy removed(&row, &TaskWidget::signalDelSize);
    // A new row is already checked, which is why the first SetCheckButton(true) below changes
    // nothing and sends nothing.
    QVERIFY(row.GetCheckBoxState());
    // Setting a size only stores and shows it. Both signals come from a change of the check state,
    // so whoever keeps a total hears nothing here.
    row.SetSize(5000, 3);
    QCOMPARE(row.findChild<QLabel*>("labelSize")->text(), QString("4.88KB"));
    QVERIFY(row.findChild<QLabel*>("labelSize")->styleSheet().endsWith("/label_size.png)"));
    QCOMPARE(added.count() + removed.count(), 0);

    row.SetCheckButton(true);
    QCOMPARE(added.count() + removed.count(), 0);
    row.SetCheckButton(false);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first(), (QList<QVariant>{quint64(5000), quint64(3)}));
    // The amounts change while the row is unchecked. Checking it must report the new pair 7000 and
    // 4, not the 5000 and 3 that were taken away before.
    row.SetSize(7000, 4);
    row.SetCheckButton(true);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first(), (QList<QVariant>{quint64(7000), quint64(4)}));

    // Disabling a row also makes it count as unchecked.
    row.SetEnabledButton(false);
    QVERIFY(!row.GetCheckBoxState());

    // Starting a task drops the old size at once. Stopping with nothing found then shows
    // "0.00Byte" and the image for an empty row.
    row.StartTask();
    QCOMPARE(row.GetSize(), quint64(0));
    row.StopTask();
    QCOMPARE(row.findChild<QLabel*>("labelSize")->text(), QString("0.00Byte"));
    QVERIFY(row.findChild<QLabel*>("labelSize")->styleSheet().endsWith("/label_size_no_item.png)"));
    QCOMPARE(row.GetCount(), quint64(0));
    // The opposite case: a size set before the stop is kept, so StopTask only deals with the
    // display of an empty result and does not clear anything.
    row.SetSize(10, 1);
    row.StopTask();
    QCOMPARE(row.GetSize(), quint64(10));
}

void TestTiles::taskHeadWidget_keepsTotalsAndButtonInStep()
{
    TaskHeadWidget head;
    auto* pButton = head.findChild<BRStyleButton*>("pushButton");
    auto* pSize = head.findChild<QLabel*>("labelSize");
    QVERIFY(pButton->isHidden());
    QSignalSpy changed(&head, &TaskHeadWidget::onSizeChange);
    head.SetEnabledButton(false);

    // Adding nothing still announces a change, but the total stays 0, so the button stays disabled
    // and the text empty.
    head.slotAddSize(0, 0);
    QVERIFY(!pButton->isEnabled());
    QVERIFY(pSize->text().isEmpty());
    QCOMPARE(changed.count(), 1);

    head.slotAddSize(1536, 2);
    QVERIFY(pButton->isEnabled());
    QCOMPARE(pSize->text(), QString("1.50KB"));
    QCOMPARE(head.GetInfo().nCount, quint64(2));
    // Taking away exactly what was added brings the total back to 0, which disables the button and
    // empties the text again. The signal count is now 3, one for each slot call.
    head.slotDelSize(1536, 2);
    QVERIFY(!pButton->isEnabled());
    QVERIFY(pSize->text().isEmpty());
    QCOMPARE(changed.count(), 3);

    // Sets the count alone and, unlike the two slots, announces nothing: the signal count stays at
    // 3.
    head.SetConut(9);
    QCOMPARE(head.GetInfo().nCount, quint64(9));
    QCOMPARE(changed.count(), 3);

    TaskHeadWidget::TaskHeadInfo info;
    // The angle brackets check that the name is escaped before it goes into the rich text, where
    // they would otherwise be read as a tag.
    info.strName = "Junk <Files>";
    info.nSize = 2048;
    // With true the size becomes part of the sentence in labelName and labelSize gives up its
    // minimum width. With false, further down, labelSize shows the size itself and is at least 500
    // wide.
    head.SetInfo(info, true);
    QCOMPARE(head.findChild<QLabel*>("labelName")->text(),
             QString("<html><head/><body><p>Junk &lt;Files&gt; can free up <span style=\" font-weight:600; "
                     "color:#ff0000;\">2.00KB</span> more space for you.</p></body></html>"));
    QCOMPARE(pSize->minimumWidth(), 0);
    head.SetInfo(info, false);
    QCOMPARE(pSize->text(), QString("2.00KB"));
    QCOMPARE(pSize->minimumWidth(), 500);
}

void TestTiles::scanProcessWidget_capsProgressAndStopsOnClick()
{
    ScanProcessWidget strip;
    // Shown first, because a widget that was never shown counts as hidden and the last check would
    // then pass without the click doing anything.
    strip.show();
    auto* pBar = strip.findChild<BRStyleProgressBar*>("widgetPro");
    // Progress is capped at 99, so the bar cannot look finished through SetProgress alone.
    strip.SetProgress(150);
    QCOMPARE(pBar->GetLargeFilesValue(), 99u);
    strip.SetProgress(42);
    QCOMPARE(pBar->GetLargeFilesValue(), 42u);
    // The label shows the size, not the progress: two SetProgress calls have left it at zero
    // bytes.
    QCOMPARE(strip.findChild<QLabel*>("labelInfo")->text(), QString("0.00Byte"));
    strip.SetSize(1536);
    QCOMPARE(strip.findChild<QLabel*>("labelInfo")->text(), QString("1.50KB"));

    QSignalSpy stopped(&strip, &ScanProcessWidget::onClickedStop);
    auto* pButton = strip.findChild<BRStyleButton*>("pushButton");
    QVERIFY(pButton->isHidden());
    ScanProcessWidget::ProInfo info{QString(), "Scanning", "Stop"};
    strip.SetInfo(info);
    QCOMPARE(pButton->text(), QString("Stop"));
    pButton->show();
    // One click does both things: it sends onClickedStop and hides the whole strip.
    pButton->click();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(strip.isHidden());
}

void TestTiles::deviceInfoWidget_showsGigabytesFromUnroundedValues_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("free");
    QTest::addColumn<QString>("totalText");
    QTest::addColumn<QString>("freeText");
    QTest::addColumn<QString>("usedText");
    // Used is 59.6046 - 11.4978 = 48.1068, shown as 48.11. Subtracting the rounded texts would
    // give 59.60 - 11.50 = 48.10, so the rounding must come last.
    QTest::newRow("used from unrounded values")
        << quint64(64000000000ULL) << quint64(12345678901ULL) << "59.60GB Total"
        << "11.50GB Free"
        << "48.11GB Used";
    QTest::newRow("empty device") << quint64(0) << quint64(0) << "0.00GB Total"
                                  << "0.00GB Free"
                                  << "0.00GB Used";
    QTest::newRow("low bits dropped") << quint64(1023) << quint64(1023) << "0.00GB Total"
                                      << "0.00GB Free"
                                      << "0.00GB Used";
}

void TestTiles::deviceInfoWidget_showsGigabytesFromUnroundedValues()
{
    QFETCH(quint64, total);
    QFETCH(quint64, free);
    QFETCH(QString, totalText);
    QFETCH(QString, freeText);
    QFETCH(QString, usedText);
    DeviceInfoWidget tile;
    // Filled with another device first, so the checks below also prove that a second SetInfo
    // replaces every text and the chart's values.
    tile.SetInfo({"First", 5000000000ULL, 9000000000ULL});
    // The free amount comes before the total. Both are plain numbers, so swapping them would still
    // compile.
    tile.SetInfo({"Phone", free, total});
    QCOMPARE(tile.findChild<QLabel*>("labelTotal")->text(), totalText);
    QCOMPARE(tile.findChild<ImageTextWidget*>("widgetFree")->GetText(), freeText);
    QCOMPARE(tile.findChild<ImageTextWidget*>("widgetUsed")->GetText(), usedText);
    QCOMPARE(tile.findChild<QLabel*>("labelName")->text(), QString("Phone"));
    // The chart's part is the free space, drawn in the lighter colour, and the rest is the used
    // space.
    const FanShapedWidget::tagDeviceInfo& chart = tile.findChild<FanShapedWidget*>("widgetFan")->GetInfo();
    QCOMPARE(chart.nPartSize, free);
    QCOMPARE(chart.nTotalSize, total);
    QCOMPARE(chart.brushPart.color(), QColor(169, 211, 255));
    QCOMPARE(chart.brushRest.color(), QColor(41, 144, 255));
}

void TestTiles::fanShapedWidget_sliceSpanTruncatesToSixteenths_data()
{
    QTest::addColumn<quint64>("part");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<int>("span");
    // A total of 0 must give 0 before any division is made.
    QTest::newRow("empty total draws nothing") << quint64(5) << quint64(0) << 0;
    QTest::newRow("no slice") << quint64(0) << quint64(100) << 0;
    // Qt measures pie angles in sixteenths of a degree, so a full circle is 360 * 16 = 5760.
    QTest::newRow("whole circle") << quint64(100) << quint64(100) << 5760;
    QTest::newRow("half") << quint64(50) << quint64(100) << 2880;
    // 5760 / 10000 = 0.576, which is cut to 0 and not rounded up to 1.
    QTest::newRow("too small to see") << quint64(1) << quint64(10000) << 0;
    // 21.5 / 64 * 5760 = 1935 exactly. Cutting to whole degrees first would give 120 * 16 = 1920,
    // so only the final sixteenths may be truncated.
    QTest::newRow("device sized") << quint64(21500000000ULL) << quint64(64000000000ULL) << 1935;
}

void TestTiles::fanShapedWidget_sliceSpanTruncatesToSixteenths()
{
    QFETCH(quint64, part);
    QFETCH(quint64, total);
    QFETCH(int, span);
    QCOMPARE(FanShapedWidget::SliceSpan(part, total), span);
}

void TestTiles::iPhoneNameCut_elidesOnlyWideNames()
{
    QFont font("Avenir", -1, 50, false);
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QCOMPARE(iPhoneNameCut("iPhone"), QString("iPhone"));
    // 96 characters, far wider than the 175 pixels allowed at this font size.
    const QString strLong = QString("A very long device name ").repeated(4);
    const QString strCut = iPhoneNameCut(strLong);
    QVERIFY(strCut != strLong);
    // The cut is made at the end of the name and marked with a single ellipsis character, which
    // counts towards the width checked next.
    QVERIFY(strCut.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(strCut) <= 175);
}

void TestTiles::languageNames_convertBetweenStoredAndShownForms_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("italian") << QString("italiano") << QString("Italiano");
    QTest::newRow("french") << QString::fromUtf8("français") << QString::fromUtf8("Français");
    // Not only the first letter changes: each f of such a name is raised, and the way back lowers
    // each of them again.
    QTest::newRow("every f of a french name") << QString("fran-f") << QString("Fran-F");
    QTest::newRow("others unchanged") << QString("Deutsch") << QString("Deutsch");
}

void TestTiles::languageNames_convertBetweenStoredAndShownForms()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Both directions are checked on each row, since a name turned into its shown form must come
    // back unchanged to be found in the table again.
    QCOMPARE(LanguageSelectView::ToDisplayName(stored), shown);
    QCOMPARE(LanguageSelectView::ToStoredName(shown), stored);
}

void TestTiles::WriteLanguages(const QByteArray& group)
{
    // QVERIFY returns from this helper only. If the write fails the test is marked as failed, but
    // the calling test runs on to its next line.
    QVERIFY(
        m_bundle.WriteFile("MacOS/language.ini", "[Language]\n" + group + "\n[AppDefaultURL]\nEnglish=x\n"));
}

void TestTiles::languageDialog_selectsStoredOrFallbackLanguage_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected");
    // The literal is split after \xa7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    const QByteArray table = "English=English\nFrench=fran\xc3\xa7"
                             "ais\nItalian=italiano\n";
    QTest::newRow("stored language") << table << "Italian"
                                     << "Italian"
                                     << "Italiano";
    QTest::newRow("first use falls back to English") << table << ""
                                                     << "English"
                                                     << "English";
    // Without an English entry the box shows the first language in key order, and Dutch sorts
    // before Italian although it is written second. The current language stays empty, as showing
    // an entry does not choose it.
    QTest::newRow("first use without English") << QByteArray("Italian=italiano\nDutch=Nederlands\n") << ""
                                               << ""
                                               << "Nederlands";
    // An unknown stored key is still reported as the current language; only the box falls back to
    // English.
    QTest::newRow("stored key not offered") << table << "Klingon"
                                            << "Klingon"
                                            << "English";
    QTest::newRow("no table") << QByteArray() << ""
                              << ""
                              << "";
}

void TestTiles::languageDialog_selectsStoredOrFallbackLanguage()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, selected);
    WriteLanguages(table);
    // An empty value stands for a first use: nothing is stored, so no language file exists when
    // the dialog is built.
    if (!stored.isEmpty()) {
        QVERIFY(BRUIFramework::BRApplicationInfo::SetCurrentLanguage(stored));
    }
    // Built only after the table and the stored language are in place. Nothing else is called
    // before the checks, so the constructor alone must read both.
    LanguageSelectView dialog;
    QCOMPARE(dialog.GetCurrentLanguage(), current);
    QCOMPARE(dialog.findChild<QComboBox*>("comboBox")->currentText(), selected);
    QCOMPARE(dialog.findChild<QLabel*>("label_3")->text(),
             QString("The progam will restart to apply your changes. Please wait."));
}

void TestTiles::languageDialog_okStoresOnlyAnotherLanguage()
{
    WriteLanguages("English=English\nGerman=Deutsch\nGermanToo=Deutsch\n");
    {
        LanguageSelectView dialog;
        QSignalSpy announced(&dialog, &LanguageSelectView::LanguageChangeCloseService);
        // English is already current here by the first-use fallback, so confirming it must neither
        // announce a change nor create the language file.
        dialog.SlotWriteText();
        QCOMPARE(announced.count(), 0);
        QVERIFY(!QFile::exists(BRUIFramework::BRApplicationInfo::LanguageFile()));
    }
    LanguageSelectView dialog;
    QSignalSpy announced(&dialog, &LanguageSelectView::LanguageChangeCloseService);
    auto* pCombo = dialog.findChild<QComboBox*>("comboBox");
    // Two keys with one name: the first in key order wins.
    pCombo->setCurrentIndex(pCombo->findText("Deutsch"));
    dialog.SlotWriteText();
    QCOMPARE(announced.count(), 1);
    // The key is stored, not the name shown in the box, which "German" and "GermanToo" share.
    QCOMPARE(BRUIFramework::BRApplicationInfo::GetCurrentLanguage(), QString("German"));
    QCOMPARE(dialog.GetCurrentLanguage(), QString("German"));
}

void TestTiles::oneKeyHome_showsTheDevicesLastClean_data()
{
    QTest::addColumn<QString>("recordKey");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("sizeText");
    QTest::newRow("the device's record") << "DEV-KEY"
                                         << "2048"
                                         << "05-01-2024 10:00:00"
                                         << "2.00KB";
    // Device keys are compared with their letter case, so "dev-key" is no match for "DEV-KEY" and
    // the page shows its texts for a device never cleaned.
    QTest::newRow("another letter case is another device") << "dev-key"
                                                           << "2048"
                                                           << "None"
                                                           << "0.00Byte";
    // A size that cannot be read as a number counts as 0, while the date of the same record is
    // still shown.
    QTest::newRow("a size that is no number") << "DEV-KEY"
                                              << "lots"
                                              << "05-01-2024 10:00:00"
                                              << "0.00Byte";
}

void TestTiles::oneKeyHome_showsTheDevicesLastClean()
{
    QFETCH(QString, recordKey);
    QFETCH(QString, size);
    QFETCH(QString, date);
    QFETCH(QString, sizeText);
    // Another device's record stands first in the list, so a page that took the first record
    // instead of looking for the key would show the wrong date.
    tagLCInfo other("OTHER");
    other.strAllCleanSize = "999999";
    other.strLastAllCleanDate = "01-01-2020 00:00:00";
    tagLCInfo record(recordKey);
    record.strAllCleanSize = size;
    record.strLastAllCleanDate = "05-01-2024 10:00:00";
    // Records of an earlier row must not remain. A failed removal is accepted only when there was
    // no file to begin with.
    QVERIFY(m_bundle.Remove("MacOS/CleanSizeConfig.ini") ||
            !QFile::exists(m_bundle.PathOf("MacOS/CleanSizeConfig.ini")));
    CommonTools::WriteTimeConfig({other, record});
    {
        // The device details are shared by the whole program. The block ends the lock before the
        // page is built, so the page does not run with the mutex held.
        QMutexLocker locker(&CGlobalData::GetInstance()->m_mtxDeviceDetail);
        CGlobalData::GetInstance()->m_stDeviceDetail.strDeviceKey = "DEV-KEY";
        CGlobalData::GetInstance()->m_stDeviceDetail.strDeviceName = "Home";
        CGlobalData::GetInstance()->m_stDeviceDetail.strModelName = QString();
    }
    OneKeyCleanView page;
    // The record is read when the page is shown, not when it is built, so a page kept alive picks
    // up a newer clean the next time it appears.
    QVERIFY(page.findChild<QLabel*>("labelDate2")->text().isEmpty());
    page.show();
    QCOMPARE(page.findChild<QLabel*>("labelDate2")->text(), date);
    QCOMPARE(page.findChild<QLabel*>("labelSize2")->text(), sizeText);
    // The brackets stay even when the model name is empty.
    QCOMPARE(page.findChild<QLabel*>("labelName")->text(), QString("Home ()"));
    QCOMPARE(page.findChild<QLabel*>("labelTitle")->text(), QString("Refresh Your Mobile!"));
    QCOMPARE(page.findChild<QPushButton*>("pushButton")->text(), QString("Quick Scan"));
}

void TestTiles::oneKeyHome_quickScanStartsOncePerShow()
{
    OneKeyCleanView page;
    page.show();
    QSignalSpy next(&page, &OneKeyCleanView::ShowNextView);
    page.ClickedNextButton();
    // The second call stands for a quick double click: the page has already handed over and must
    // not start another scan.
    page.ClickedNextButton();
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.first().at(0).toInt(), 1);
    QVERIFY(page.isHidden());
    // Showing the page again arms the button for one more start.
    page.show();
    page.ClickedNextButton();
    QCOMPARE(next.count(), 2);
}

void TestTiles::oneKeyHome_tempFilesWithNothingToCleanOnlyTells()
{
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->m_mtxDeviceDetail);
        // A fresh record holds nothing to clean, and it also clears the device that an earlier
        // test left in the shared data.
        CGlobalData::GetInstance()->m_stDeviceDetail = DeviceDetailInfo();
    }
    OneKeyCleanView page;
    page.show();
    QSignalSpy cache(&page, &OneKeyCleanView::onScanCache);
    ModalAnswerer answerer;
    // Prepared before the slot is called, because the message box is opened and answered while
    // slotScanCache is still running.
    answerer.ClickButton(4);
    page.slotScanCache();
    QCOMPARE(answerer.Boxes().size(), 1);
    QCOMPARE(answerer.Boxes().first().strText, QString("Scan completed! No need for further cleaning."));
    QCOMPARE(answerer.Boxes().first().nButtons, 4);
    // With nothing to clean the message is all that happens: no scan is asked for and the page
    // stays in view.
    QCOMPARE(cache.count(), 0);
    QVERIFY(page.isVisible());
}

// Widgets need a QApplication, which this macro creates; the GUI-less variant would not do here.
QTEST_MAIN(TestTiles)
#include "tst_tiles.moc"
