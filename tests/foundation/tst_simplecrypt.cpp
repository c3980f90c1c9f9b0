// The cipher stand-in and its command-line tool.
#include <QProcess>
#include <QTest>

#include "CSimpleCrypt.h"

using BRFoundation::CSimpleCrypt;

namespace
{
// In decimal this is 23063. The tool test hands the tool the decimal form to encrypt and the
// hexadecimal form to decrypt, so both spellings have to parse to this one value.
constexpr quint64 kKey = 0x5a17;
}

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_givesBackAnyText_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("https://www.example.com/help?id=7&lang=en");
        QTest::newRow("non-ascii") << QString::fromUtf8("Grüße, 中文, emoji \xF0\x9F\x98\x80, Ωmega");
        QTest::newRow("long") << QString(1000, QLatin1Char('x'));
    }
    void roundTrip_givesBackAnyText()
    {
        QFETCH(QString, plain);
        const CSimpleCrypt crypt(kKey);
        const QString cipher = crypt.encryptToString(plain);
        // Even an empty plain text has to give a cipher text, because an empty string is what
        // decryptToString returns for input it rejects.
        QVERIFY(!cipher.isEmpty());
        QCOMPARE(crypt.decryptToString(cipher), plain);
        // A second object with the same key shows that deciphering needs nothing remembered from
        // the encrypting object.
        QCOMPARE(CSimpleCrypt(kKey).decryptToString(cipher), plain);
        // Every string contains the empty string, so the check below would fail on the "empty"
        // row.
        if (!plain.isEmpty()) {
            QVERIFY(!cipher.contains(plain));
        }
    }

    void encrypt_isDeterministicAndPrintable()
    {
        const QString plain = QString::fromUtf8("https://example.com/ä");
        const QString first = CSimpleCrypt(kKey).encryptToString(plain);
        QCOMPARE(CSimpleCrypt(kKey).encryptToString(plain), first);
        for (const QChar c : first) {
            QVERIFY2(c.isLetterOrNumber() || c == '+' || c == '/' || c == '=', qPrintable(first));
            // isLetterOrNumber also accepts letters such as ä, so this bound is what limits the
            // text to ASCII.
            QVERIFY(c.unicode() < 128);
        }
        QVERIFY(CSimpleCrypt(kKey + 1).encryptToString(plain) != first);
        QVERIFY(CSimpleCrypt(kKey).encryptToString(plain + "x") != first);
    }

    void decrypt_withWrongKey_givesEmpty()
    {
        const QString cipher = CSimpleCrypt(kKey).encryptToString(QStringLiteral("https://example.com"));
        QCOMPARE(CSimpleCrypt(kKey ^ 1).decryptToString(cipher), QString());
        // The shift gives 0x5a170000: the same key bytes in a higher position must count as a
        // different key.
        QCOMPARE(CSimpleCrypt(kKey << 16).decryptToString(cipher), QString());
        QCOMPARE(CSimpleCrypt(0).decryptToString(cipher), QString());
    }

    void decrypt_badInput_givesEmpty_data()
    {
        const QString cipher = CSimpleCrypt(kKey).encryptToString(QStringLiteral("https://example.com/a"));
        QString flipped = cipher;
        // An 'A' becomes 'B' and anything else becomes 'A', so the character changes whatever the
        // cipher text holds there.
        flipped[20] = flipped.at(20) == 'A' ? 'B' : 'A';
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << QString();
        // Four base64 characters carry three bytes, so this drops one whole group and leaves the
        // rest correctly grouped.
        QTest::newRow("truncated") << cipher.left(cipher.size() - 4);
        QTest::newRow("tag only") << cipher.left(20);
        QTest::newRow("one character changed") << flipped;
        // "AAAA" is valid base64 for three zero bytes, so the alphabet alone cannot give this row
        // away.
        QTest::newRow("appended") << cipher + "AAAA";
        // Qt's base64 decoder skips foreign characters by default, so a blank is refused only if
        // the class checks for it.
        QTest::newRow("blank inside") << cipher.left(8) + " " + cipher.mid(8);
        QTest::newRow("not base64") << QStringLiteral("https://example.com");
        QTest::newRow("garbage") << QStringLiteral("!!@@##$$%%^^&&**");
        QTest::newRow("non-latin") << QString::fromUtf8("中文中文中文中文中文中文中文中文中文中文中文中文");
    }
    void decrypt_badInput_givesEmpty()
    {
        QFETCH(QString, input);
        QCOMPARE(CSimpleCrypt(kKey).decryptToString(input), QString());
    }

    void tool_enciphersWhatTheClassDeciphers()
    {
        const QString plain = QString::fromUtf8("https://example.com/ß");
        QProcess encrypt;
        encrypt.start(QStringLiteral(SIMPLECRYPT_TOOL),
                      {QStringLiteral("encrypt"), QString::number(kKey), plain});
        QVERIFY(encrypt.waitForFinished());
        QCOMPARE(encrypt.exitCode(), 0);
        // trimmed() takes off the line end the tool prints; the class refuses input with foreign
        // characters in it.
        const QString cipher = QString::fromUtf8(encrypt.readAllStandardOutput()).trimmed();
        QCOMPARE(CSimpleCrypt(kKey).decryptToString(cipher), plain);

        QProcess decrypt;
        decrypt.start(QStringLiteral(SIMPLECRYPT_TOOL),
                      {QStringLiteral("decrypt"), QStringLiteral("0x5a17"), cipher});
        QVERIFY(decrypt.waitForFinished());
        QCOMPARE(decrypt.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(decrypt.readAllStandardOutput()), plain + "\n");

        QProcess wrongKey;
        wrongKey.start(QStringLiteral(SIMPLECRYPT_TOOL),
                       {QStringLiteral("decrypt"), QStringLiteral("1"), cipher});
        QVERIFY(wrongKey.waitForFinished());
        QCOMPARE(wrongKey.exitCode(), 1);
        // A failed decipher shows in the exit code alone, so a caller reading standard output
        // never receives wrong text.
        QVERIFY(wrongKey.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
