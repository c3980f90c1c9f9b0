// The property-list reader and writer, hostile and deeply nested documents included.
#include <QBuffer>
#include <QDomDocument>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "CXmlDocumentReader.h"
#include "NestedXml.h"
#include "PListParser.h"
#include "PListSerializer.h"

#include "MessageRecorder.h"

namespace
{

// The buffer gets its data before it is opened, since QBuffer ignores setData while open. It lives
// only for this call, so the returned value has to stand on its own once the device is gone.
QVariant Parse(const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return PListParser::parsePList(&buffer);
}

// Content follows the plist tag with no blank between them, so it is the root's sole content. The
// version is 1.0, which keeps the version warning out of tests that look at other messages.
QByteArray PList(const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + content + "</plist>";
}

// A file that can't be opened reads as empty, so a missing file shows up in the caller's text
// checks and not as an error of its own.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test; one with a partner ending in _data runs once per row
// of that table, and its QFETCH names must match the column names there. The writer tests check
// the raw bytes as well as the values read back, because a reader and a writer sharing the same
// mistake would still agree with each other.
class TestPList : public QObject
{
    Q_OBJECT

private slots:
    // The keys go in as b, then a, and are expected as a, then b: QVariantMap keeps its entries
    // ordered by key, and the writer follows that order.
    void writeRecordPList_writesHeaderDoctypeAndSortedKeys()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("record.plist"));
        QVariantMap map;
        map.insert(QStringLiteral("b"), QStringLiteral("second"));
        map.insert(QStringLiteral("a"), QStringLiteral("first"));
        QVERIFY(PListSerializer::WriteRecordPList(map, path));

        const QByteArray text = ReadAll(path);
        // The comparison is byte for byte, so it also fixes the quoting in the document type and
        // the indentation of one blank per level: dict has one, its keys and values two. On a
        // failure the whole text is printed.
        QVERIFY2(
            text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE plist PUBLIC '-//Apple//DTD PLIST 1.0//EN' "
                            "'http://www.apple.com/DTDs/PropertyList-1.0.dtd'>\n"
                            "<plist version=\"1.0\">\n <dict>\n  <key>a</key>\n  <string>first</string>\n"
                            "  <key>b</key>\n"),
            text.constData());
        QVERIFY(text.endsWith("</plist>\n\n"));
    }

    // The written text is checked first, then the file is read again. Not every type returns as it
    // went in: a plain date comes back as a date with a time, and numbers are compared through
    // conversions and not by their stored type.
    void writeAndRead_keepEveryValueType()
    {
        QVariantMap nested;
        nested.insert(QStringLiteral("flag"), false);
        QVariantMap map;
        map.insert(QStringLiteral("string"), QStringLiteral("Grüße, 中文 & <tags>"));
        // The length is given because the first byte is zero, where a C string would end. Three
        // escaped bytes and the seven characters of " binary" make 10.
        map.insert(QStringLiteral("data"), QByteArray("\x00\x01\xff binary", 10));
        map.insert(QStringLiteral("int"), 42);
        map.insert(QStringLiteral("negative"), -7);
        // Five thousand million doesn't fit in 32 bits, so a detour through int on either side
        // would change it.
        map.insert(QStringLiteral("int64"), qlonglong(5000000000LL));
        // All 64 bits set is 18446744073709551615, beyond the signed range. It therefore has to be
        // written as unsigned and is read back with toULongLong.
        map.insert(QStringLiteral("uint64"), ~qulonglong(0));
        // Formatting with six significant digits would turn this into 1.23457e+06; the text check
        // below demands all seven digits.
        map.insert(QStringLiteral("seven digits"), 1234567u);
        map.insert(QStringLiteral("true"), true);
        map.insert(QStringLiteral("real"), 1.5);
        map.insert(QStringLiteral("date"), QDateTime(QDate(2024, 3, 14), QTime(9, 26, 53), Qt::UTC));
        map.insert(QStringLiteral("day"), QDate(2024, 3, 14));
        map.insert(QStringLiteral("array"), QVariantList{1, QStringLiteral("two"), nested});
        map.insert(QStringLiteral("string list"), QStringList{QStringLiteral("x"), QStringLiteral("y")});

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("all.plist"));
        QVERIFY(PListSerializer::WriteRecordPList(map, path));
        const QByteArray text = ReadAll(path);
        // Only the ampersand and the opening bracket are escaped. The closing bracket stays as it
        // is, which XML allows in text.
        QVERIFY(text.contains(QStringLiteral("Grüße, 中文 &amp; &lt;tags>").toUtf8()));
        QVERIFY(text.contains("<integer>5000000000</integer>"));
        QVERIFY(text.contains("<integer>1234567</integer>"));
        QVERIFY(text.contains("<integer>18446744073709551615</integer>"));
        QVERIFY(text.contains("<real>1.5</real>"));
        QVERIFY(text.contains("<true/>"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QVariantMap read = PListParser::parsePList(&file).toMap();
        // Both maps list their keys in sorted order, so this one comparison finds lost, added and
        // altered keys.
        QCOMPARE(read.keys(), map.keys());
        QCOMPARE(read.value("string").toString(), map.value("string").toString());
        QCOMPARE(read.value("data").toByteArray(), map.value("data").toByteArray());
        QCOMPARE(read.value("int").toLongLong(), 42LL);
        QCOMPARE(read.value("negative").toLongLong(), -7LL);
        QCOMPARE(read.value("int64").toLongLong(), 5000000000LL);
        QCOMPARE(read.value("uint64").toULongLong(), ~qulonglong(0));
        QCOMPARE(read.value("seven digits").toLongLong(), 1234567LL);
        // The type is checked as well as the value, since toBool would also give true for a
        // nonzero number or for the string "true".
        QCOMPARE(read.value("true").userType(), int(QMetaType::Bool));
        QCOMPARE(read.value("true").toBool(), true);
        QCOMPARE(read.value("real").toFloat(), 1.5f);
        QCOMPARE(read.value("date").toDateTime(), map.value("date").toDateTime());
        // Only the day is compared, because the element carries a time that the original value
        // never had.
        QCOMPARE(read.value("day").toDateTime().date(), QDate(2024, 3, 14));
        const QVariantList array = read.value("array").toList();
        QCOMPARE(array.size(), 3);
        QCOMPARE(array.at(0).toInt(), 1);
        QCOMPARE(array.at(1).toString(), QStringLiteral("two"));
        QCOMPARE(array.at(2).toMap().value("flag").userType(), int(QMetaType::Bool));
        QCOMPARE(array.at(2).toMap().value("flag").toBool(), false);
        QCOMPARE(read.value("string list").toStringList(),
                 (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    }

    // A value with no matching element gives a null QDomElement. The map writer then has to drop
    // the key too: a key left alone would upset the alternation of keys and values on which a dict
    // depends.
    void serializer_leavesOutValuesWithoutAnElement()
    {
        QDomDocument document;
        QVERIFY(PListSerializer::serializePrimitiveElement(document, QVariant()).isNull());
        QVERIFY(
            PListSerializer::serializePrimitiveElement(document, QVariant::fromValue(QSize(1, 2))).isNull());
        QVariantMap map;
        map.insert(QStringLiteral("kept"), 1);
        map.insert(QStringLiteral("size"), QVariant::fromValue(QSize(1, 2)));
        const QDomElement dict = PListSerializer::serializeMap(document, map);
        QCOMPARE(dict.childNodes().count(), 2); // "kept" and its value: no key without a value
        QCOMPARE(dict.firstChildElement(QStringLiteral("key")).text(), QStringLiteral("kept"));
    }

    // One dict holds all the irregular cases, which also shows that none of them stops the reading
    // of the entries after it.
    void parser_readsNumbersAndDictsByTheirRules()
    {
        CMessageRecorder messages;
        const QVariantMap map = Parse(PList("<dict>"
                                            "<string>before any key</string>"
                                            "<key>wide</key><integer>9223372036854775807</integer>"
                                            "<key>text</key><integer>twelve</integer>"
                                            "<key>realText</key><real>x</real>"
                                            "<key>twice</key><string>one</string><string>two</string>"
                                            "<key>odd</key><colour>red</colour>"
                                            "</dict>"))
                                    .toMap();
        // The keys are wide, text, realText, twice and odd. The string ahead of the first key has
        // nothing to belong to and is dropped, and the second value after "twice" replaces the
        // first without adding an entry.
        QCOMPARE(map.size(), 5);
        // This is 2 to the power of 63 minus 1, the largest signed 64-bit integer; a double on the
        // way would round it.
        QCOMPARE(map.value("wide").toLongLong(), 9223372036854775807LL);
        QCOMPARE(map.value("text").toLongLong(), 0LL);
        QCOMPARE(map.value("realText").toFloat(), 0.0f);
        QCOMPARE(map.value("twice").toString(), QStringLiteral("two"));
        // An unknown tag keeps its key but leaves an invalid value, so contains and isValid give
        // different answers here. Callers can't take a present key for a usable value.
        QVERIFY(map.contains("odd"));
        QVERIFY(!map.value("odd").isValid());
        QVERIFY(messages.All().contains(QLatin1String("PListParser Warning: Invalid tag found: ")));
        QVERIFY(messages.All().contains(QLatin1String("colour")));
        QVERIFY(!messages.All().contains(QLatin1String("unknown format version")));
    }

    // A missing version is accepted in silence, while a different one is reported and the content
    // is read all the same. One recorder serves both documents, so the check for no messages has
    // to come before the second Parse.
    void parser_warnsOfOtherVersionsOnly()
    {
        CMessageRecorder messages;
        QCOMPARE(Parse("<plist><string>no version</string></plist>").toString(),
                 QStringLiteral("no version"));
        QVERIFY(messages.All().isEmpty());
        QCOMPARE(Parse("<plist version=\"2.0\"><true/></plist>").toBool(), true);
        QVERIFY(messages.All().contains(QLatin1String("unknown format version")));
    }

    // Each row spells the same three characters: U+1F600 is 128512 in decimal, and U+10FFFF, the
    // last code point of Unicode, is 1114111. Outside the basic plane a QString needs two units
    // for a character, so the text is five units long.
    void parser_readsCharactersAboveTheBasicPlane_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("hexadecimal reference") << QByteArray("&#x1F600;a&#x10FFFF;");
        QTest::newRow("decimal reference") << QByteArray("&#128512;a&#1114111;");
        // The literal is split around the "a" because that letter is a hexadecimal digit and would
        // otherwise be taken into the escape before it.
        QTest::newRow("plain text") << QByteArray("\xF0\x9F\x98\x80"
                                                  "a"
                                                  "\xF4\x8F\xBF\xBF");
    }

    void parser_readsCharactersAboveTheBasicPlane()
    {
        // The same text serves as key and as value, so a reader that handled references in only
        // one of the two places would fail.
        QFETCH(QByteArray, text);
        const QString expected = QString::fromUcs4(U"\U0001F600a\U0010FFFF");
        const QVariantMap map =
            Parse(PList("<dict><key>" + text + "</key><string>" + text + "</string></dict>")).toMap();
        QCOMPARE(map.keys(), QStringList{expected});
        QCOMPARE(map.value(expected).toString(), expected);
    }

    void parser_keepsBlankStringsWhole_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        QTest::newRow("spaces") << QByteArray("   ") << QStringLiteral("   ");
        // XML turns a carriage return with a line feed into a single line feed while reading, so
        // five characters go in and four come out.
        QTest::newRow("tab and line breaks") << QByteArray("\t\n \r\n") << QStringLiteral("\t\n \n");
        // The two bytes are U+00A0 in UTF-8. XML doesn't count it as white space, but
        // QChar::isSpace does, so a blank test built on Qt would treat it differently from the XML
        // rules.
        QTest::newRow("no-break space") << QByteArray("\xC2\xA0") << QString(QChar(0xA0));
        QTest::newRow("blank CDATA") << QByteArray("<![CDATA[ \t ]]>") << QStringLiteral(" \t ");
        // Text and CDATA may arrive as separate pieces. The reader has to join them, and a piece
        // made of blanks counts even when its neighbour holds visible text.
        QTest::newRow("text then blank CDATA") << QByteArray("a<![CDATA[  ]]>") << QStringLiteral("a  ");
        QTest::newRow("blank CDATA then text") << QByteArray("<![CDATA[ ]]>b ") << QStringLiteral(" b ");
        QTest::newRow("blanks around CDATA") << QByteArray(" <![CDATA[x]]> ") << QStringLiteral(" x ");
        QTest::newRow("blanks between CDATA")
            << QByteArray("<![CDATA[a]]>  <![CDATA[b]]>") << QStringLiteral("a  b");
        // A null and an empty QString compare equal, so this row asks for no text but doesn't tell
        // the two apart.
        QTest::newRow("empty") << QByteArray() << QString();
    }

    // A string of blanks reads as its blanks, in a dict, in an array and after a round trip
    // through the writer; the indentation between elements stays out.
    void parser_keepsBlankStringsWhole()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        const QVariantMap map =
            Parse(PList("<dict>\n <key>k</key>\n <string>" + content + "</string>\n</dict>")).toMap();
        QCOMPARE(map.keys(), QStringList{QStringLiteral("k")});
        QCOMPARE(map.value("k").toString(), text);
        const QVariantList list =
            Parse(PList("<array>\n <string>" + content + "</string>\n</array>")).toList();
        // A single entry means the line breaks and blanks around the string element did not become
        // entries themselves.
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).toString(), text);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("blank.plist"));
        // The expected text is written, not the raw content. It holds no carriage return, so the
        // line-end rule of XML can't change it a second time.
        QVERIFY(PListSerializer::WriteRecordPList(QVariantMap{{QStringLiteral("k"), text}}, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(PListParser::parsePList(&file).toMap().value("k").toString(), text);
    }

    // Failure is reported as a valid but empty map, not as an invalid QVariant. Callers can't tell
    // it from an empty dict by the value alone; the messages make the difference. A null device
    // gives an empty map too.
    void parser_givesAnEmptyMapForTextThatIsNotXml()
    {
        CMessageRecorder messages;
        const QVariant value = Parse("this is { not xml");
        QCOMPARE(value.userType(), int(QMetaType::QVariantMap));
        QVERIFY(value.toMap().isEmpty());
        QVERIFY(messages.All().contains(QLatin1String("PListParser Warning: Could not parse PList file!")));
        QVERIFY(messages.All().contains(QLatin1String("Error line: ")));
        QVERIFY(PListParser::parsePList(nullptr).toMap().isEmpty());
    }

    void parser_refusesDocumentsNestedTooDeeply_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("bRead");
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
        const QByteArray tail = "</plist>";
        // The depth is the number of arrays plus two. With nLimit - 2 arrays it is exactly nLimit
        // and the document is read; with nLimit - 1 it is nLimit + 1 and the document is refused.
        const int nLimit = CXmlDocumentReader::kMaxDepth;
        // The plist element and the innermost value are levels too.
        QTest::newRow("arrays at the limit")
            << NestedXml(head, nLimit - 2, "<array>", "<true/>", "</array>", tail) << true;
        QTest::newRow("arrays one past the limit")
            << NestedXml(head, nLimit - 1, "<array>", "<true/>", "</array>", tail) << false;
        QTest::newRow("50 000 arrays") << NestedXml(head, 50000, "<array>", "", "</array>", tail) << false;
        QTest::newRow("50 000 dicts")
            << NestedXml(head, 50000, "<dict><key>k</key>", "<string>x</string>", "</dict>", tail) << false;
        // Tags that mean nothing in a property list count towards the depth as well, so the limit
        // can't depend on knowing the element.
        QTest::newRow("50 000 unknown tags") << NestedXml(head, 50000, "<x>", "", "</x>", tail) << false;
        QTest::newRow("50 000 unclosed arrays") << NestedXml(head, 50000, "<array>", "", "", "") << false;
        // The body holds nothing but a reference; the 600 arrays sit in the entity's declaration
        // and become levels only when it is expanded. Counting the tags in the body alone would
        // find just the plist element.
        QTest::newRow("deep through an entity")
            << NestedXml("<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY deep \"" +
                             NestedXml("", 600, "<array>", "", "</array>", "") + "\">]>\n<plist>",
                         0, "", "&deep;", "", tail)
            << false;
    }

    void parser_refusesDocumentsNestedTooDeeply()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, bRead);
        CMessageRecorder messages;
        const QVariant value = Parse(document);
        // The type of the value tells the outcomes apart: the accepted row gives a list because
        // its outermost value is an array, while a refusal gives the empty map used for unreadable
        // text.
        if (bRead) {
            QCOMPARE(value.userType(), int(QMetaType::QVariantList));
            QVERIFY(!messages.All().contains(QLatin1String("Could not parse")));
        } else {
            QCOMPARE(value.userType(), int(QMetaType::QVariantMap));
            QVERIFY(value.toMap().isEmpty());
            QVERIFY(
                messages.All().contains(QLatin1String("PListParser Warning: Could not parse PList file!")));
        }
        // The document reader is also called directly, to show that it makes the same decision.
        // When it refuses, the caller's document must be left without a root element, not with a
        // half-built tree.
        QDomDocument dom;
        QCOMPARE(CXmlDocumentReader::ReadDocument(document, dom), bRead);
        QCOMPARE(dom.documentElement().isNull(), !bRead);
    }

    void parseElement_refusesElementsNestedTooDeeply()
    {
        // A tree built in memory never passed the document check, so the element readers check it.
        QDomDocument document;
        QDomElement outer = document.createElement(QStringLiteral("array"));
        document.appendChild(outer);
        QDomElement inner = outer;
        // The outer array is level 1 and the loop starts at 1, so it adds kMaxDepth - 1 arrays and
        // inner ends exactly at the limit.
        for (int i = 1; i < CXmlDocumentReader::kMaxDepth; ++i) {
            inner = inner.appendChild(document.createElement(QStringLiteral("array"))).toElement();
        }
        // This goes in after the chain, as a second child of the outer array. Hence the size of 2
        // below: one nested array and one boolean.
        QDomElement sibling = outer.appendChild(document.createElement(QStringLiteral("true"))).toElement();
        QCOMPARE(PListParser::parseElement(outer).toList().size(), 2);
        QCOMPARE(PListParser::parseArrayElement(outer).size(), 2);

        CMessageRecorder messages;
        // One more element under inner makes the tree a level too deep, although nothing near the
        // outer array has changed.
        inner.appendChild(document.createElement(QStringLiteral("dict")));
        // Each entry point refuses with the empty result of its own type: an invalid QVariant, an
        // empty list or an empty map.
        QVERIFY(!PListParser::parseElement(outer).isValid());
        QVERIFY(PListParser::parseArrayElement(outer).isEmpty());
        QVERIFY(PListParser::parseDictElement(outer).isEmpty());
        QVERIFY(messages.All().contains(QLatin1String("nested deeper than")));
        // A shallow part of the same tree still reads.
        QCOMPARE(PListParser::parseElement(sibling).toBool(), true);
    }

    // The first path lies in a folder that doesn't exist, the second is a folder itself. Both must
    // come back as false, and the writer is not expected to create the missing folder.
    void writers_reportFilesThatCannotBeOpened()
    {
        QTemporaryDir folder;
        QVERIFY(!PListSerializer::WriteRecordPList(1, folder.filePath(QStringLiteral("missing/x.plist"))));
        QVERIFY(!PListSerializer::WriteRecordPList(1, folder.path())); // a folder
    }

    void writeLanguageToPList_replacesTheWholePreferencesFile()
    {
        const QString path = PListSerializer::LanguagePListPath();
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/com.Brintor.Vorel Pro.language.plist"));
        // The result is ignored, since the file need not exist. Removing it keeps a leftover from
        // an earlier run out of the test.
        QFile::remove(path);
        QVariantMap first;
        first.insert(QStringLiteral("CurrentLanguage"), QStringLiteral("Deutsch"));
        first.insert(QStringLiteral("Old"), QStringLiteral("gone afterwards"));
        QVERIFY(PListSerializer::WriteLanguageToPList(first));
        QVariantMap second;
        second.insert(QStringLiteral("CurrentLanguage"), QStringLiteral("English"));
        QVERIFY(PListSerializer::WriteLanguageToPList(second));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The comparison is with the second map alone. Had the writer merged its values into the
        // file, the key "Old" from the first call would still be there.
        QCOMPARE(PListParser::parsePList(&file).toMap(), second);
        QVERIFY(QFile::remove(path));

        // The key language goes to a file of its own, whose name has a dot where the other has a
        // blank. Removing it cleans up and also proves that it was written under that name.
        QVERIFY(PListSerializer::WriteKeyLanguageToPList(second));
        QVERIFY(QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                              QStringLiteral("/com.Brintor.Vorel.Pro.key.language.plist")));
    }
};

// The tests need an event loop object but no display, so the main function creates a
// QCoreApplication. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestPList)
#include "tst_plist.moc"
