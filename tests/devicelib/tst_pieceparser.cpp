// Parsing a profile in pieces gives Qt's document, or leaves the text to Qt's own parse wherever
// the pieces could read it apart.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "CSimJsonCompare.h"
#include "CSimPieceParser.h"
#include "CSimProfile.h"

namespace
{
CSimPieceParser::Options Forced()
{
    CSimPieceParser::Options options;
    options.nSmallest = 0;
    options.nPieces = 4;
    return options;
}

QJsonObject QtObject(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

QByteArray CompactText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Both texts, for a failure message.
QByteArray Mismatch(const QJsonObject& actual, const QJsonObject& expected)
{
    return "\n" + CompactText(actual) + "\nis not\n" + CompactText(expected);
}

// A device's data whose texts hold what a splitter can trip on: quotes and backslashes in every
// place, brackets inside strings, characters of every width.
QJsonObject TrickyProfile(int nConversations)
{
    const QStringList texts{"plain", "say \"hi\"",     "ends in a backslash \\",      "\\\\",
                            "\\\"",  "{[not]} a list", "caf\u00e9 \u4e2d \U0001F600", "line\nbreak\t",
                            ""};
    QJsonArray conversations;
    for (int c = 0; c < nConversations; ++c) {
        QJsonArray messages;
        for (int m = 0; m < 5; ++m)
            messages.append(QJsonObject{{"date", 600000000.5 + c * 1000 + m},
                                        {"text", texts.at((c + m) % texts.size())},
                                        {"attachments", QJsonArray{}},
                                        {"big", 1e300}});
        conversations.append(QJsonObject{{"messages", messages}, {"recipients", texts.at(c % texts.size())}});
    }
    return QJsonObject{{"data", QJsonObject{{"messages", conversations},
                                            {"calls", QJsonArray{1, -0.0, "x\\", QJsonValue::Null, true,
                                                                 QJsonArray{}, QJsonObject{}}},
                                            {"notes", QJsonArray{}},
                                            {"empty", QJsonObject{}},
                                            {"count", 3}}},
                       {"identity", QJsonObject{{"name", "Ann's \"phone\""}, {"key \\ \"", 1}}},
                       {"valid", false},
                       {"name", "top"}};
}
} // namespace

class TestPieceParser : public QObject
{
    Q_OBJECT

private slots:
    void pieces_giveQtsDocument_data();
    void pieces_giveQtsDocument();
    void pieces_declineWhatTheyMightReadApart_data();
    void pieces_declineWhatTheyMightReadApart();
    void profile_largeLoadsAsOneParseWould();
};

void TestPieceParser::pieces_giveQtsDocument_data()
{
    QTest::addColumn<QByteArray>("text");
    const QJsonDocument tricky(TrickyProfile(40));
    QTest::newRow("compact") << tricky.toJson(QJsonDocument::Compact);
    QTest::newRow("indented") << tricky.toJson(QJsonDocument::Indented);
    QTest::newRow("blanks everywhere")
        << QByteArray(" \r\n{ \"data\" :\t{ \"m\" : [ {\"a\" : [ 1 , 2 ] } ,\n"
                      " 3 , \"s\" , { } , [ ] ] , \"n\" : { } } , \"x\" : 1e3 }\n ");
    QTest::newRow("escaped keys at every level")
        << QByteArray(R"({"d\u0061ta":{"\"m\\":[{"k\u00e9":1}],"\ud83d\ude00":[2]},"a\/b":true})");
    QTest::newRow("a key twice inside a record")
        << QByteArray(R"({"data":{"m":[{"a":1,"a":2},{"b":[1],"b":{}}]}})");
    // The records are scanned many bytes at a time: an escape falls at every place of a block,
    // the byte it escapes in the next block as often as in its own.
    QByteArray shifted = R"({"data":{"m":[)";
    for (int pad = 0; pad < 40; ++pad)
        shifted +=
            QByteArray(pad ? "," : "") + R"({"t":")" + QByteArray(pad, 'x') + R"(\"}\\","u":["]"],"v":{}})";
    QTest::newRow("escapes at every place of a scanned block") << shifted + "]}}";
    // Runs are cut by the text's bytes as the records are found: one record may fill several.
    QTest::newRow("one record larger than all others")
        << QByteArray(R"({"data":{"m":[1,{"big":")" + QByteArray(4000, 'x') + R"("},2,3],"n":[4]}})");
    QTest::newRow("one list only") << QByteArray(R"({"data":{"m":[[[[[["deep"]]]]],{"x":{"y":{"z":[]}}}]}})");
    QTest::newRow("empty object") << QByteArray("{}");
    // Qt keeps these as 64-bit integers in its own parse; a value moved into another object is a
    // double, which reads and writes the same.
    QTest::newRow("whole numbers past 2^53")
        << QByteArray(R"({"data":{"m":[9007199254740993,-9007199254740993,12345678901234567,)"
                      R"(9223372036854775807,-9223372036854775808,{"rid":4611686018427387905}],)"
                      R"("n":{"size":9007199254740995}},"big":9223372036854775806})");
}

void TestPieceParser::pieces_giveQtsDocument()
{
    QFETCH(QByteArray, text);
    QJsonParseError error;
    const QJsonObject expected = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QJsonObject root;
    QVERIFY(CSimPieceParser::Parse(text, Forced(), &root));
    QVERIFY2(CSimJsonCompare::SameValue(root, expected), Mismatch(root, expected).constData());
    // Its text too, where the order of keys and the numbers' forms show.
    QCOMPARE(CompactText(root), CompactText(expected));
}

void TestPieceParser::pieces_declineWhatTheyMightReadApart_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("a list at the top") << QByteArray(R"([{"a":1},{"b":2}])");
    QTest::newRow("a string at the top") << QByteArray(R"("{}")");
    QTest::newRow("nothing") << QByteArray("  ");
    QTest::newRow("a key twice at the top") << QByteArray(R"({"data":{"m":[1]},"data":{"m":[2]}})");
    QTest::newRow("a key twice in a group") << QByteArray(R"({"data":{"m":[1],"n":[],"m":[2]}})");
    QTest::newRow("one key spelled two ways") << QByteArray(R"({"data":1,"d\u0061ta":2})");
    QTest::newRow("nesting near Qt's limit")
        << QByteArray("{\"data\":{\"m\":[" + QByteArray(600, '[') + QByteArray(600, ']') + "]}}");
    QTest::newRow("a record Qt refuses") << QByteArray(R"({"data":{"m":[{"a":1},{"a" 1}]}})");
    QTest::newRow("a string that never ends") << QByteArray(R"({"data":{"m":["abc\"]}})");
    QTest::newRow("no comma between members") << QByteArray(R"({"a":1 "b":2})");
    QTest::newRow("no colon after a key") << QByteArray(R"({"a" {"b":2}})");
    QTest::newRow("text after the document") << QByteArray(R"({"a":1} {"b":2})");
    QTest::newRow("a list left open") << QByteArray(R"({"data":{"m":[1,2)");
    QTest::newRow("a member without a value") << QByteArray(R"({"data":{"m":,"n":[]}})");
}

void TestPieceParser::pieces_declineWhatTheyMightReadApart()
{
    QFETCH(QByteArray, text);
    const QJsonObject untouched{{"kept", 1}};
    QJsonObject root = untouched;
    QVERIFY(!CSimPieceParser::Parse(text, Forced(), &root));
    QCOMPARE(root, untouched);
}

void TestPieceParser::profile_largeLoadsAsOneParseWould()
{
    // Large for the options it is read with: parsed in pieces, as a profile of megabytes is.
    const QByteArray text = QJsonDocument(TrickyProfile(8)).toJson(QJsonDocument::Compact);
    CSimPieceParser::Options options;
    options.nSmallest = 1024;
    options.nPieces = 4;
    QVERIFY(text.size() > options.nSmallest);
    QJsonObject pieces;
    QVERIFY(CSimPieceParser::Parse(text, options, &pieces));
    CSimProfile profile;
    QString error;
    QVERIFY2(profile.LoadJson(text, options, &error), qPrintable(error));
    QVERIFY2(CSimJsonCompare::SameValue(profile.Root(), QtObject(text)),
             Mismatch(profile.Root(), QtObject(text)).constData());

    // A key twice at the top is left to Qt, which keeps one of them.
    QByteArray twice = text;
    twice.chop(1);
    twice += R"(,"name":"again"})";
    QVERIFY2(profile.LoadJson(twice, options, &error), qPrintable(error));
    QVERIFY2(CSimJsonCompare::SameValue(profile.Root(), QtObject(twice)),
             Mismatch(profile.Root(), QtObject(twice)).constData());

    // What the pieces cannot read is refused as before, with where it went wrong.
    QByteArray broken = text;
    const int at = text.indexOf(",\"recipients\"", text.size() / 2);
    QVERIFY(at > 0);
    broken.insert(at, '}');
    QVERIFY(!profile.LoadJson(broken, options, &error));
    const QString prefix = "not valid JSON at offset ";
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    QCOMPARE(error.mid(prefix.size()).section(':', 0, 0).toInt(), at + 14);
}

QTEST_GUILESS_MAIN(TestPieceParser)
#include "tst_pieceparser.moc"
