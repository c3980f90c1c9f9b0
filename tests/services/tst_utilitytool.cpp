/*
 * Checks how UtilityTool finds a device name for a product type in an XML table, and how it
 * converts dates and byte counts. The lookup tests place a table in a temporary bundle, which is
 * made anew for each test and data row, and then ask ReadDeviceInfoFromXML for the name; "iPhone"
 * is the answer whenever no entry matches or the table cannot be used. Data functions supply the
 * rows and the test of the same name runs once per row. The conversion tests need no file, but the
 * date tests depend on the local time zone.
 */
#include <QTest>

#include "TempBundle.h"
#include "NestedXml.h"
#include "UtilityTool.h"

namespace
{

// Each entry serves a row of the table-rules test. The first child is the name, the second the
// list of types. The empty devices element stands between the two filled ones to show that the
// search goes on past it. The text starts right after the opening parenthesis because an XML
// declaration must be the very first thing in a document.
const QByteArray kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<deviceTypes>
    <devices>
        <devieType><name>iPhone X</name><types>iPhone10,3 iPhone10,6</types></devieType>
        <devieType><name>First of two</name><types>Pad9,9</types></devieType>
        <devieType><name>Second of two</name><types>Pad9,9</types></devieType>
        <devieType><name>Early name</name><types>iPod7,1</types></devieType>
        <devieType><name>Three children</name><types>Three1,1</types><extra/></devieType>
        <devieType><name>One child</name></devieType>
        <other><name>Not an entry</name><types>Other1,1</types></other>
    </devices>
    <devices/>
    <devices>
        <devieType><name>Late name</name><types>iPod7,1</types></devieType>
    </devices>
</deviceTypes>
)";

} // namespace

class TestUtilityTool : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempBundle> m_pBundle;

private slots:
    void init()
    {
        m_pBundle = std::make_unique<TempBundle>();
        QVERIFY(m_pBundle->IsValid());
    }

    void cleanup() { m_pBundle.reset(); }

    void readDeviceInfoFromXML_findsNamesByTheTableRules_data()
    {
        QTest::addColumn<QString>("productType");
        QTest::addColumn<QString>("name");
        QTest::newRow("listed type") << "iPhone10,6"
                                     << "iPhone X";
        // Matching is by substring: "Phone10" lies within "iPhone10,3 iPhone10,6", so part of a
        // type is enough.
        QTest::newRow("part of a listed type") << "Phone10"
                                               << "iPhone X";
        QTest::newRow("case counts") << "iphone10,6"
                                     << "iPhone";
        // Within one devices element the first match wins.
        QTest::newRow("first of two in one element") << "Pad9,9"
                                                     << "First of two";
        // Across devices elements the last match wins: "Early name" is found in the first element
        // and then replaced by "Late name" from the third.
        QTest::newRow("later devices element overrides") << "iPod7,1"
                                                         << "Late name";
        // An entry needs exactly two children; the additional extra element rules this one out
        // although its type fits.
        QTest::newRow("three children never match") << "Three1,1"
                                                    << "iPhone";
        // The product type here equals the text of the only child, so this also shows that a lone
        // name is not searched as if it were the types.
        QTest::newRow("one child never matches") << "One child"
                                                 << "iPhone";
        QTest::newRow("other elements are not entries") << "Other1,1"
                                                        << "iPhone";
        QTest::newRow("unknown type") << "Watch6,1"
                                      << "iPhone";
        // Every string contains the empty string, so a plain substring test would match the first
        // entry; an empty type has to give the default instead.
        QTest::newRow("empty type, though every text holds it") << ""
                                                                << "iPhone";
    }

    void readDeviceInfoFromXML_findsNamesByTheTableRules()
    {
        QFETCH(QString, productType);
        QFETCH(QString, name);
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/deviceType_config.xml"), kTable));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(productType), name);
    }

    void readDeviceInfoFromXML_prefersTheFirstFileAndFallsBack()
    {
        // The root and the two children have other tag names than in kTable and the entry is still
        // found, since the children count by position.
        const QByteArray fallback =
            "<t><devices><devieType><n>Fallback</n><t>iPhone10,6</t></devieType></devices></t>";
        // Only deviceTypeConfig.xml exists at this point, so the name has to come from it.
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/deviceTypeConfig.xml"), fallback));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(QStringLiteral("iPhone10,6")),
                 QStringLiteral("Fallback"));
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/deviceType_config.xml"), kTable));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(QStringLiteral("iPhone10,6")),
                 QStringLiteral("iPhone X"));
        // The second file still holds "Fallback", yet the default is returned: a first file that
        // exists but does not parse ends the search. The second file counts only when the first is
        // absent.
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/deviceType_config.xml"), "<not xml"));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(QStringLiteral("iPhone10,6")), QStringLiteral("iPhone"));
        QVERIFY(m_pBundle->Remove(QStringLiteral("MacOS/deviceType_config.xml")));
        QVERIFY(m_pBundle->Remove(QStringLiteral("MacOS/deviceTypeConfig.xml")));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(QStringLiteral("iPhone10,6")), QStringLiteral("iPhone"));
    }

    void readDeviceInfoFromXML_givesTheDefaultForTablesNestedTooDeeply_data()
    {
        QTest::addColumn<QByteArray>("table");
        // A valid entry for the type that is looked up, so a returned default comes from the
        // nesting and not from a missing match.
        const QByteArray entry = "<devieType><n>Deep</n><t>iPhone10,6</t></devieType>";
        QTest::newRow("50 000 devices levels")
            << NestedXml("<t>", 50000, "<devices>", entry, "</devices>", "</t>");
        // The good entry sits at normal depth beside the deep branch and is still not used: too
        // much nesting anywhere rejects the whole table.
        QTest::newRow("deep beside a good entry")
            << NestedXml("<t><devices>" + entry + "</devices>", 50000, "<x>", "", "</x>", "</t>");
        QTest::newRow("50 000 unclosed") << NestedXml("<t>", 50000, "<devices>", "", "", "");
    }

    void readDeviceInfoFromXML_givesTheDefaultForTablesNestedTooDeeply()
    {
        QFETCH(QByteArray, table);
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/deviceType_config.xml"), table));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(QStringLiteral("iPhone10,6")), QStringLiteral("iPhone"));
        // The same table goes straight to the parsing function, so the result does not hinge on
        // reading the file.
        QCOMPARE(UtilityTool::DeviceNameFromTable(table, QStringLiteral("iPhone10,6")),
                 QStringLiteral("iPhone"));
        // A normal table still works right after a rejected one, so the failure leaves no state
        // behind.
        QCOMPARE(UtilityTool::DeviceNameFromTable(kTable, QStringLiteral("iPhone10,6")),
                 QStringLiteral("iPhone X"));
    }

    void shippedTable_namesCommonDevicesDespitePrefixTypes_data()
    {
        QTest::addColumn<QString>("productType");
        QTest::addColumn<QString>("name");
        // With substring matching, "iPad7,1" is also found in the text "iPad7,11", and "iPad13,1"
        // in "iPad13,16". These rows make sure that the shorter type still gets its own name from
        // the real table; keep such pairs in mind when adding entries to it.
        QTest::newRow("iPhone") << "iPhone14,5"
                                << "iPhone 13";
        QTest::newRow("iPhone X") << "iPhone10,3"
                                  << "iPhone X";
        QTest::newRow("iPad7,1 is no iPad7,11") << "iPad7,1"
                                                << "iPad Pro (12.9-inch) (2nd generation)";
        QTest::newRow("iPad7,11") << "iPad7,11"
                                  << "iPad (7th generation)";
        QTest::newRow("iPad8,1 is no iPad8,10") << "iPad8,1"
                                                << "iPad Pro (11-inch)";
        QTest::newRow("iPad13,1 is no iPad13,16") << "iPad13,1"
                                                  << "iPad Air (4th generation)";
        QTest::newRow("iPad13,17") << "iPad13,17"
                                   << "iPad Air (5th generation)";
        QTest::newRow("iPod touch") << "iPod9,1"
                                    << "iPod touch (7th generation)";
    }

    void shippedTable_namesCommonDevicesDespitePrefixTypes()
    {
        QFETCH(QString, productType);
        QFETCH(QString, name);
        // The macro is joined to the path at compile time, so it has to be defined as a string
        // literal.
        QVERIFY(m_pBundle->CopyFile(QStringLiteral(VOREL_SHIPPED_CONTENTS "/MacOS/deviceType_config.xml"),
                                    QStringLiteral("MacOS/deviceType_config.xml")));
        QCOMPARE(UtilityTool::ReadDeviceInfoFromXML(productType), name);
    }

    // The test runs nine hours east of UTC (TZ=JST-9), so local texts differ from UTC ones.
    void utcDateToLocalDate_fromText_data()
    {
        // Seconds count from 2001-01-01 00:00 UTC, which is 09:00 local time. So 54000 seconds, 15
        // hours, reach local midnight of 2 January, and -32400, minus nine hours, is exactly local
        // midnight of 1 January. Text without a leading number counts as 0, and "86400 and more"
        // as 86400.
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << "0"
                              << "2001/1/1";
        QTest::newRow("no number") << "abc"
                                   << "2001/1/1";
        QTest::newRow("empty") << ""
                               << "2001/1/1";
        QTest::newRow("leading number only") << "86400 and more"
                                             << "2001/1/2";
        QTest::newRow("local day starts nine hours early") << "54000"
                                                           << "2001/1/2";
        QTest::newRow("negative") << "-32400"
                                  << "2001/1/1";
    }

    void utcDateToLocalDate_fromText()
    {
        QFETCH(QString, seconds);
        QFETCH(QString, text);
        // The std::string overload gives the date alone; the overload for numbers adds the time of
        // day.
        QCOMPARE(UtilityTool::UTCDateToLocalDate(seconds.toStdString()), text);
    }

    void utcDateToLocalDate_fromNumber_data()
    {
        QTest::addColumn<qlonglong>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("epoch") << 0LL << "2001/1/1 09:00:00";
        QTest::newRow("crosses local midnight") << 54000LL << "2001/1/2 00:00:00";
        // 978307200 is the number of seconds from 1970 to 2001. Adding it to this input gives
        // 4294967296, or 2 to the power of 32, whose low 32 bits are 0, so the result is the start
        // of 1970 in local time.
        QTest::newRow("low 32 bits only") << (4294967296LL - 978307200LL) << "1970/1/1 09:00:00";
    }

    void utcDateToLocalDate_fromNumber()
    {
        QFETCH(qlonglong, seconds);
        QFETCH(QString, text);
        QCOMPARE(UtilityTool::UTCDateToLocalDate(static_cast<long long>(seconds)), text);
    }

    void byteToMillionByte_dividesTwiceBy1024()
    {
        QCOMPARE(UtilityTool::ByteToMillionByte(3LL * 1024 * 1024), 3.0f);
        // 524288 bytes become 512 and then 0.5, which shows that the fraction is kept rather than
        // cut off by integer division.
        QCOMPARE(UtilityTool::ByteToMillionByte(512LL * 1024), 0.5f);
    }
};

QTEST_GUILESS_MAIN(TestUtilityTool)
#include "tst_utilitytool.moc"
