// The profile writer: its text is Qt's compact text byte for byte, whatever the values, however
// the pieces fall and however a long array is shared out among threads; a piece the disk refuses
// leaves the saved file as it was.

#include <cmath>
#include <limits>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "CSimDeviceFolder.h"
#include "CSimJsonWriter.h"
#include "CSimSideBySide.h"

namespace
{
QByteArray QtText(const QJsonObject& root)
{
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Pieces as small as a few records, so a small profile comes in many of them.
constexpr int kSmallPieceBytes = 512;

// A device's data of n conversations.
QJsonObject ProfileOf(int nConversations)
{
    QJsonArray conversations;
    for (int c = 0; c < nConversations; ++c) {
        QJsonArray messages;
        for (int m = 0; m < 20; ++m)
            messages.append(
                QJsonObject{{"date", 600000000 + c * 1000 + m},
                            {"deleted", m % 7 == 0},
                            {"rid", qint64(c) * 21 + m + 2},
                            {"text", QString("Message %1 of %2: caf\u00e9 \"ok\"\n").arg(m).arg(c)}});
        conversations.append(
            QJsonObject{{"messages", messages}, {"recipients", QString::number(5550000 + c)}});
    }
    return QJsonObject{{"data", QJsonObject{{"messages", conversations}}},
                       {"identity", QJsonObject{{"name", "x"}}}};
}
} // namespace

class TestJsonWriter : public QObject
{
    Q_OBJECT

private slots:
    void text_isQtsCompactText_data();
    void text_isQtsCompactText();
    void pieces_joinToTheSameTextAndStopWhenRefused();
    void sideBySide_joinsTheRunsInOrder_data();
    void sideBySide_joinsTheRunsInOrder();
    void save_refusedMidwayKeepsTheFileAsItWas();
};

void TestJsonWriter::text_isQtsCompactText_data()
{
    QTest::addColumn<QJsonValue>("value");
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* szName;
        QJsonValue value;
    } cases[] = {
        {"small whole", 600000000},
        {"negative whole", -5},
        {"whole as double", 3.0},
        {"negative zero", -0.0},
        {"2^53 - 1", double((qint64(1) << 53) - 1)},
        {"2^53 + 1 as integer", qint64((qint64(1) << 53) + 1)},
        {"int64 minimum", std::numeric_limits<qint64>::min()},
        {"1e15", 1e15},
        {"1e19", 1e19},
        {"2^64", 18446744073709551616.0},
        {"1e21", 1e21},
        {"1e300", 1e300},
        {"fraction", 0.1},
        {"tiny", 1.5e-7},
        {"long fraction", 2.0 / 3.0},
        {"negative fraction", -123.456},
        {"not a number", kNan},
        {"infinite", -kInf},
        {"true", true},
        {"false", false},
        {"null", QJsonValue()},
        {"empty string", ""},
        {"escapes", QString::fromUtf8("a\"b\\c/\b\f\n\r\t\x01\x1f\x7f")},
        {"two and three bytes", QString::fromUtf8("\u00e9\u07ff\u0800\u2028\uffff")},
        {"surrogate pair", QString::fromUtf8("\U0001F600")},
        {"lone high surrogate", QString(QChar(0xd800)) + "x"},
        {"lone low surrogate", QString(QChar(0xdc00))},
        {"high surrogate at the end", QString("x") + QChar(0xdbff)},
        {"empty containers", QJsonArray{QJsonObject(), QJsonArray()}},
        {"nested", QJsonObject{{"b", QJsonArray{1, "two", QJsonObject{{"\u00e9\n", 3}}}}, {"a", 0.5}}},
    };
    for (const auto& entry : cases)
        QTest::newRow(entry.szName) << entry.value;
}

void TestJsonWriter::text_isQtsCompactText()
{
    QFETCH(QJsonValue, value);
    // As a member value, as an array element and under a key of the same text.
    const QJsonObject root{{"value", value}, {"list", QJsonArray{value, value}}, {value.toString("k"), 1}};
    QCOMPARE(CSimJsonWriter::CompactText(root), QtText(root));
}

void TestJsonWriter::pieces_joinToTheSameTextAndStopWhenRefused()
{
    const QJsonObject root = ProfileOf(8);
    // Pieces of one byte, of an odd size that falls inside strings and numbers, and of a few records.
    for (const int nPieceBytes : {1, 97, kSmallPieceBytes}) {
        QByteArray joined;
        int nPieces = 0;
        QVERIFY(CSimJsonWriter::WriteCompact(
            root,
            [&](const QByteArray& piece) {
                joined.append(piece);
                ++nPieces;
                return true;
            },
            nPieceBytes));
        QVERIFY2(nPieces > 4, "a profile several times the piece size comes in pieces");
        QCOMPARE(joined, QtText(root));
    }

    int nOffered = 0;
    QVERIFY(!CSimJsonWriter::WriteCompact(
        root, [&](const QByteArray&) { return ++nOffered < 2; }, kSmallPieceBytes));
    QCOMPARE(nOffered, 2);
}

void TestJsonWriter::sideBySide_joinsTheRunsInOrder_data()
{
    // At this scale an array of 5 elements or more is shared out among 8 runs at most, the first
    // runs of one element each, the later ones of about 5 kB: a conversation is about 2 kB. A
    // run writes the arrays inside its elements itself.
    QTest::addColumn<int>("nConversations");
    QTest::newRow("one conversation: its messages shared out") << 1;
    QTest::newRow("one round of runs and a second") << 9;
    QTest::newRow("several rounds") << 60;
}

void TestJsonWriter::sideBySide_joinsTheRunsInOrder()
{
    QFETCH(int, nConversations);
    CSimSideBySide::SetRunScale(0.01);
    const QJsonObject root = ProfileOf(nConversations);
    QByteArray joined;
    const bool bWritten = CSimJsonWriter::WriteCompact(
        root,
        [&](const QByteArray& piece) {
            joined.append(piece);
            return true;
        },
        kSmallPieceBytes);
    int nOffered = 0;
    const bool bRefusedWritten = CSimJsonWriter::WriteCompact(
        root, [&](const QByteArray&) { return ++nOffered < 3; }, kSmallPieceBytes);
    CSimSideBySide::SetRunScale(1);
    QVERIFY(bWritten);
    QCOMPARE(joined, QtText(root));
    QVERIFY(!bRefusedWritten);
    QCOMPARE(nOffered, 3);
}

void TestJsonWriter::save_refusedMidwayKeepsTheFileAsItWas()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath("device.json");
    const QString canary = scratch.filePath("canary.txt");
    const QByteArray before = QtText(ProfileOf(3));
    QString error;
    QVERIFY(CSimDeviceFolder::WriteAtomically(path, before, &error));
    QVERIFY(CSimDeviceFolder::WriteAtomically(canary, "stays", &error));

    const QJsonObject root = ProfileOf(8);
    int nPieces = 0;
    const bool bSaved = CSimDeviceFolder::WriteAtomically(
        path,
        [&](const CSimDeviceFolder::PieceSink& sink) {
            return CSimJsonWriter::WriteCompact(
                root, [&](const QByteArray& piece) { return ++nPieces < 3 && sink(piece); },
                kSmallPieceBytes);
        },
        &error);
    QVERIFY(!bSaved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    QVERIFY(CSimDeviceFolder::WriteAtomically(
        path,
        [&](const CSimDeviceFolder::PieceSink& sink) {
            return CSimJsonWriter::WriteCompact(root, sink, kSmallPieceBytes);
        },
        &error));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QtText(root));
}

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_jsonwriter.moc"
