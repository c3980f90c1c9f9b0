// Parsing a profile in pieces gives Qt's document, or leaves the text to Qt's own parse wherever
// the pieces could read it apart.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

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
    QTest::newRow("one list only") << QByteArray(R"({"data":{"m":[[[[[["deep"]]]]],{"x":{"y":{"z":[]}}}]}})");
    QTest::newRow("empty object") << QByteArray("{}");
}

void TestPieceParser::pieces_giveQtsDocument()
{
    QFETCH(QByteArray, text);
    QJsonParseError error;
    const QJsonObject expected = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QJsonObject root;
    QVERIFY(CSimPieceParser::Parse(text, Forced(), &root));
    QCOMPARE(root, expected);
    // Its text too, where the order of keys and the numbers' forms show.
    QCOMPARE(QJsonDocument(root).toJson(QJsonDocument::Compact),
             QJsonDocument(expected).toJson(QJsonDocument::Compact));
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
    // Large enough to be parsed in pieces by the default options.
    const QByteArray text = QJsonDocument(TrickyProfile(30000)).toJson(QJsonDocument::Compact);
    QVERIFY(text.size() > CSimPieceParser::Options().nSmallest);
    CSimProfile profile;
    QString error;
    QVERIFY2(profile.LoadJson(text, &error), qPrintable(error));
    QCOMPARE(profile.Root(), QtObject(text));

    // A key twice at the top is left to Qt, which keeps one of them.
    QByteArray twice = text;
    twice.chop(1);
    twice += R"(,"name":"again"})";
    QVERIFY2(profile.LoadJson(twice, &error), qPrintable(error));
    QCOMPARE(profile.Root(), QtObject(twice));

    // What the pieces cannot read is refused as before, with where it went wrong.
    QByteArray broken = text;
    const int at = text.indexOf(",\"recipients\"", text.size() / 2);
    broken.insert(at, '}');
    QVERIFY(!profile.LoadJson(broken, &error));
    const QString prefix = "not valid JSON at offset ";
    QVERIFY2(error.startsWith(prefix), qPrintable(error));
    QCOMPARE(error.mid(prefix.size()).section(':', 0, 0).toInt(), at + 14);
}

QTEST_GUILESS_MAIN(TestPieceParser)
#include "tst_pieceparser.moc"
