// Basekit's string functions, digests and text templates.
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "VerSringCompare.h"
#include "std_str.h"

namespace
{

// Passes the length explicitly, so a zero byte in the data would not cut the string short.
std::string S(const QByteArray& bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Comparison results are reduced to -1, 0 or 1 because their size may vary: -7 becomes 0 - 1 = -1.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

QStringList ToQt(const std::vector<std::string>& fields)
{
    QStringList list;
    for (const std::string& field : fields)
        list << QString::fromStdString(field);
    return list;
}

} // namespace

// Most slots come in pairs: the one ending in _data fills a table, and its partner runs once per
// row. One row usually feeds both the narrow function ending in A and the wide one ending in W, so
// a new row has to hold for both.
class TestBasekitStr : public QObject
{
    Q_OBJECT

private slots:
    void format_printsLikePrintfWithoutOverrun()
    {
        // A null format must give an empty string; handing it on to the printf family would be
        // undefined behaviour.
        const char* noFormat = nullptr;
        // The argument keeps the compiler from flagging the deliberate format that is no literal.
        QCOMPARE(STD_FormatA(noFormat, 0), std::string());
        QCOMPARE(STD_FormatA("%s:%s", "delete_dir", "counts"), std::string("delete_dir:counts"));
        QCOMPARE(STD_FormatA("temp%d", 3), std::string("temp3"));
        QCOMPARE(STD_FormatA("%02x", 10u), std::string("0a"));

        // Long enough to overflow a typical fixed buffer, so the result has to be sized to fit and
        // not cut.
        const std::string longPath(5000, 'p');
        QCOMPARE(STD_FormatA("%s/%s", longPath.c_str(), "x"), longPath + "/x");
        // The wide case needs its own check, since vswprintf reports a buffer that is too small
        // with a negative value and not with the length needed.
        const std::wstring longWide(5000, L'w');
        QCOMPARE(STD_FormatW(L"%ls-%d", longWide.c_str(), 7), longWide + L"-7");
    }

    void compareNoCase_foldsAsciiOnly_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("sign");
        QTest::newRow("same word in capitals") << QByteArray("deleteFile") << QByteArray("DELETEFILE") << 0;
        // When one text is a prefix of the other, the shorter one sorts first.
        QTest::newRow("shorter prefix") << QByteArray("delete") << QByteArray("DeleteFile") << -1;
        QTest::newRow("longer text") << QByteArray("deletefiles") << QByteArray("DELETEFILE") << 1;
        // These are the two cases of one accented letter. Only ASCII is folded, so they stay
        // different: byte A9 is above 89 in the narrow text, and E9 is above C9 in the wide one.
        QTest::newRow("non-ASCII letter") << QByteArray("\xC3\xA9") << QByteArray("\xC3\x89") << 1;
        // Compared as unsigned, 255 is above 'a' (97); as a signed char the byte would be -1 and
        // sort first. For the wide call the invalid byte decodes to U+FFFD, which is also above
        // 'a'.
        QTest::newRow("high bytes unsigned") << QByteArray("\xFF") << QByteArray("a") << 1;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << 0;
    }

    void compareNoCase_foldsAsciiOnly()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, sign);
        QCOMPARE(Sign(STD_CompareNoCaseA(S(first), S(second))), sign);
        QCOMPARE(Sign(STD_CompareNoCaseW(QString::fromUtf8(first).toStdWString(),
                                         QString::fromUtf8(second).toStdWString())),
                 sign);
    }

    void replaceAll_neverSearchesInsertedText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QByteArray>("expected");
        // The first two slashes become one and the search goes on behind it, where a single slash
        // is left, giving "a//b". Searching the inserted slash again would shrink the text to
        // "a/b".
        QTest::newRow("three slashes to two")
            << QByteArray("a///b") << QByteArray("//") << QByteArray("/") << QByteArray("a//b");
        // The replacement contains the search text, so a search that restarted at the inserted
        // text would never end.
        QTest::newRow("doubling ends")
            << QByteArray("/a/b") << QByteArray("/") << QByteArray("//") << QByteArray("//a//b");
        QTest::newRow("equal search and replacement")
            << QByteArray("a.b") << QByteArray(".") << QByteArray(".") << QByteArray("a.b");
        QTest::newRow("remove dots") << QByteArray("1.2.3") << QByteArray(".") << QByteArray()
                                     << QByteArray("123");
        QTest::newRow("not found") << QByteArray("abc") << QByteArray("x") << QByteArray("y")
                                   << QByteArray("abc");
        // An empty search text would match at every position, so it has to leave the text
        // unchanged.
        QTest::newRow("empty search ends")
            << QByteArray("abc") << QByteArray() << QByteArray("y") << QByteArray("abc");
    }

    void replaceAll_neverSearchesInsertedText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, search);
        QFETCH(QByteArray, replacement);
        QFETCH(QByteArray, expected);
        std::string narrow = S(text);
        STD_ReplaceAllA(narrow, S(search), S(replacement));
        QCOMPARE(narrow, S(expected));
        std::wstring wide = QString(text).toStdWString();
        STD_ReplaceAllW(wide, QString(search).toStdWString(), QString(replacement).toStdWString());
        QCOMPARE(wide, QString(expected).toStdWString());
    }

    void split_keepsEmptyFieldsAndClearsOutput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("delimiters");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("one bar") << QByteArray("-deletefile|/a.ini") << QByteArray("|")
                                 << QStringList{"-deletefile", "/a.ini"};
        // Empty text yields one empty field and not an empty list, so callers can rely on at least
        // one field.
        QTest::newRow("empty text") << QByteArray() << QByteArray("|") << QStringList{""};
        QTest::newRow("no bar") << QByteArray("abc") << QByteArray("|") << QStringList{"abc"};
        QTest::newRow("single bar") << QByteArray("|") << QByteArray("|") << QStringList{"", ""};
        // Three bars make four fields: neither neighbouring delimiters nor one at the end are
        // merged or dropped.
        QTest::newRow("bars in a row and at the end")
            << QByteArray("a||b|") << QByteArray("|") << QStringList{"a", "", "b", ""};
        // Each character of the delimiter argument separates by itself; it is not searched for as
        // the sequence ",;".
        QTest::newRow("delimiter set")
            << QByteArray("a,b;c") << QByteArray(",;") << QStringList{"a", "b", "c"};
        QTest::newRow("empty delimiter set") << QByteArray("a|b") << QByteArray() << QStringList{"a|b"};
    }

    void split_keepsEmptyFieldsAndClearsOutput()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, delimiters);
        QFETCH(QStringList, fields);
        // The old entry must be gone afterwards, which shows that the output is cleared and not
        // appended to.
        std::vector<std::string> out{"stale"};
        STD_SplitA(S(text), delimiters.constData(), out);
        QCOMPARE(ToQt(out), fields);

        std::vector<std::wstring> wideOut{L"stale"};
        STD_SplitW(QString(text).toStdWString(), QString(delimiters).toStdWString().c_str(), wideOut);
        // For the wide variant only the number of fields is compared, not their text.
        QCOMPARE(int(wideOut.size()), fields.size());
    }

    void formatVector_joinsWithSeparator()
    {
        std::vector<std::string> three{"a", "b", "c"};
        // Separators stand only between items: three items get two of them, a single item gets
        // none, and an empty list gives an empty string.
        QCOMPARE(STD_FormatVectorA(three, ", "), std::string("a, b, c"));
        std::vector<std::string> none;
        QCOMPARE(STD_FormatVectorA(none, ", "), std::string());
        std::vector<std::wstring> one{L"x"};
        QCOMPARE(STD_FormatVectorW(one, L"-"), std::wstring(L"x"));
    }

    void getMidStr_takesFirstBeginMarkerFromStart_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("begin");
        QTest::addColumn<QByteArray>("end");
        QTest::addColumn<int>("start");
        QTest::addColumn<QByteArray>("expected");
        // The brackets stand at indexes 1 and 7 and at 11 and 15. Starting at 8 therefore skips
        // the first pair and finds "two". The blanks around "one" are inside the markers and get
        // trimmed.
        const QByteArray two("x[ one ] y [two]");
        QTest::newRow("first value trimmed")
            << two << QByteArray("[") << QByteArray("]") << 0 << QByteArray("one");
        QTest::newRow("second value") << two << QByteArray("[") << QByteArray("]") << 8 << QByteArray("two");
        // The end marker counts only behind the begin marker. Here it stands at index 0 and the
        // begin marker at 2, so nothing is found.
        QTest::newRow("end only before begin")
            << QByteArray("] [x") << QByteArray("[") << QByteArray("]") << 0 << QByteArray();
        QTest::newRow("adjacent markers")
            << QByteArray("a[]b") << QByteArray("[") << QByteArray("]") << 0 << QByteArray();
        QTest::newRow("empty marker") << two << QByteArray() << QByteArray("]") << 0 << QByteArray();
        // A start outside the text gives an empty result. Passed on unchecked, -1 would turn into
        // a huge unsigned position.
        QTest::newRow("negative start") << two << QByteArray("[") << QByteArray("]") << -1 << QByteArray();
        QTest::newRow("start past end") << two << QByteArray("[") << QByteArray("]") << 100 << QByteArray();
    }

    void getMidStr_takesFirstBeginMarkerFromStart()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, begin);
        QFETCH(QByteArray, end);
        QFETCH(int, start);
        QFETCH(QByteArray, expected);
        // The rows are plain ASCII, so one start index means the same character in the narrow and
        // the wide text.
        QCOMPARE(STD_GetMidStrA(S(text), S(begin), S(end), start), S(expected));
        QCOMPARE(STD_GetMidStrW(QString(text).toStdWString(), QString(begin).toStdWString(),
                                QString(end).toStdWString(), start),
                 QString(expected).toStdWString());
    }

    void trim_removesOnlyOuterBlanks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("both sides") << QByteArray("  a b  ") << QByteArray("a b");
        // Only the space character is trimmed. The tab stays and also protects whatever stands
        // behind it.
        QTest::newRow("leading tab kept") << QByteArray("\ta ") << QByteArray("\ta");
        // With no other character to stop at, trimming has to end in an empty string.
        QTest::newRow("blanks only") << QByteArray("   ") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void trim_removesOnlyOuterBlanks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        std::string narrow = S(text);
        STD_TrimA(narrow);
        QCOMPARE(narrow, S(expected));
        std::wstring wide = QString(text).toStdWString();
        STD_TrimW(wide);
        QCOMPARE(wide, QString(expected).toStdWString());
    }

    void trailingChar_removesOneAndEnsuresOne()
    {
        // The steps build on each other. One call removes one slash, so "a//" becomes "a/", and
        // that value is used again below to show that a slash already present is not doubled.
        std::string text = "a//";
        STD_RemoveLastCharIfExistA(text, '/');
        QCOMPARE(text, std::string("a/"));
        std::string empty;
        STD_RemoveLastCharIfExistA(empty, '/');
        QCOMPARE(empty, std::string());
        // An empty string has no last character to look at, so the slash is simply added.
        STD_EnsureLastCharExistA(empty, '/');
        QCOMPARE(empty, std::string("/"));
        STD_EnsureLastCharExistA(text, '/');
        QCOMPARE(text, std::string("a/"));
        std::wstring wide = L"a";
        STD_EnsureLastCharExistW(wide, '/');
        STD_EnsureLastCharExistW(wide, '/');
        QCOMPARE(wide, std::wstring(L"a/"));
        STD_RemoveLastCharIfExistW(wide, '/');
        QCOMPARE(wide, std::wstring(L"a"));
    }

    // Two questions are asked of each text. The test wants nothing but digits and at least one of
    // them, while the reader takes a leading number as atoi does. So "12abc" is no number and
    // still reads as 12.
    void numbers_testAndReadDecimalDigits_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isNum");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
        QTest::newRow("digits then letters") << QByteArray("12abc") << false << 12;
        QTest::newRow("letters first") << QByteArray("abc12") << false << 0;
        QTest::newRow("negative") << QByteArray("-42") << false << -42;
        QTest::newRow("leading blank") << QByteArray(" 5") << false << 5;
        // Byte B2 is a superscript two in Latin-1 and must not count as a digit. It is also
        // negative where char is signed, which the ctype functions do not accept.
        QTest::newRow("high byte") << QByteArray("1\xB2") << false << 1;
        // The text is all digits, so it passes the test, but its value does not fit an int and
        // stops at the largest one. A 64-bit long would still hold it, so relying on strtol's own
        // limit is not enough.
        QTest::newRow("too large saturates") << QByteArray("99999999999") << true << 2147483647;
    }

    void numbers_testAndReadDecimalDigits()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, isNum);
        QFETCH(int, number);
        QCOMPARE(STD_IsNumA(S(text)), isNum);
        QCOMPARE(STD_GetNumA(S(text)), number);
        // Latin-1 keeps B2 as the single character U+00B2. Decoding as UTF-8 would replace it and
        // lose the point of that row.
        QCOMPARE(STD_IsNumW(QString::fromLatin1(text).toStdWString()), isNum);
        QCOMPARE(STD_GetNumW(QString::fromLatin1(text).toStdWString()), number);
    }

    void caseMapping_changesAsciiLettersOnly()
    {
        // The literal is split before the 9 because a hexadecimal escape takes in every hex digit
        // that follows. Bytes above 127 must come through unchanged, or UTF-8 text would be
        // damaged.
        std::string text = "AbZ-\xC3\x89\xFF"
                           "9";
        STD_ToLower(text);
        QCOMPARE(text, std::string("abz-\xC3\x89\xFF"
                                   "9"));
        STD_ToUpper(text);
        QCOMPARE(text, std::string("ABZ-\xC3\x89\xFF"
                                   "9"));
        std::wstring wide = L"a\u00e9z";
        STD_ToUpper(wide);
        QCOMPARE(wide, std::wstring(L"A\u00e9Z"));
    }

    void versions_compareFourNumericParts_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("sign");
        // Parts that are absent count as zero, so both texts mean 1, 2, 3, 0.
        QTest::newRow("trailing zero part") << QByteArray("1.2.3") << QByteArray("1.2.3.0") << 0;
        // As numbers 10 is above 9, while a comparison of text would put "10" first.
        QTest::newRow("numeric not textual") << QByteArray("1.2.10") << QByteArray("1.2.9") << 1;
        QTest::newRow("fifth field ignored") << QByteArray("1.2.3.4.5") << QByteArray("1.2.3.4.9") << 0;
        // Each part keeps only its value modulo 256, so 256 becomes 0 and the versions are equal.
        QTest::newRow("parts modulo 256") << QByteArray("1.256") << QByteArray("1.0") << 0;
        QTest::newRow("major wins") << QByteArray("2") << QByteArray("1.99.99.99") << 1;
        QTest::newRow("lower first") << QByteArray("1.9") << QByteArray("1.10") << -1;
        QTest::newRow("empty text") << QByteArray() << QByteArray("0.0.0.0") << 0;
    }

    void versions_compareFourNumericParts()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, sign);
        QCOMPARE(Sign(STD_CompareVerionA(S(first), S(second))), sign);
    }

    void versionParts_readLeadingNumbersModulo256()
    {
        // A part without leading digits reads as 0 but still takes its place, so the 3 stays at
        // index 2.
        CVerSringCompare beta("1.beta.3");
        QCOMPARE(int(beta.getIndex(0)), 1);
        QCOMPARE(int(beta.getIndex(1)), 0);
        QCOMPARE(int(beta.getIndex(2)), 3);
        // 300 - 256 gives 44, -1 wraps round to 255, and "2-rc1" is read up to the dash. Indexes
        // outside 0 to 3 give 0.
        CVerSringCompare odd("300.-1.2-rc1");
        QCOMPARE(int(odd.getIndex(0)), 44);
        QCOMPARE(int(odd.getIndex(1)), 255);
        QCOMPARE(int(odd.getIndex(2)), 2);
        QCOMPARE(int(odd.getIndex(4)), 0);
        QCOMPARE(int(odd.getIndex(-1)), 0);
        CVerSringCompare low("1.2.0.0");
        CVerSringCompare high("1.2.0.7");
        // The result is the difference of the parts, 0 - 7, so callers should look at its sign and
        // not expect -1.
        QCOMPARE(low.compare(high), -7);
    }

    void urlDecoding_decodesPercentEscapesOnly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("blank slash letter") << QByteArray("a%20b%2Fc%41") << QByteArray("a b/cA");
        // Form encoding would turn a plus into a blank; this function leaves it alone.
        QTest::newRow("plus stays") << QByteArray("a+b") << QByteArray("a+b");
        QTest::newRow("lower-case hex") << QByteArray("%2f") << QByteArray("/");
        // An escape needs two hex digits. When the text ends too early it is kept as it stands,
        // and nothing is read past the end.
        QTest::newRow("cut escape at end") << QByteArray("a%2") << QByteArray("a%2");
        QTest::newRow("percent at end") << QByteArray("a%") << QByteArray("a%");
        QTest::newRow("not hexadecimal") << QByteArray("%zz") << QByteArray("%zz");
    }

    void urlDecoding_decodesPercentEscapesOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(STD_UrlDecodingA(S(text)), S(expected));
    }

    void conversions_roundTripUtf8()
    {
        // Holds a two-byte letter and a four-byte emoji, so both lengths have to survive the way
        // to wide text and back.
        const std::string utf8 = "caf\xC3\xA9 \xF0\x9F\x98\x80";
        const std::wstring wide = STD_CA2W(utf8);
        QCOMPARE(wide, std::wstring(L"caf\u00e9 \U0001F600"));
        QCOMPARE(STD_CW2A(wide), utf8);
        QCOMPARE(STD_ToUtf8W(STD_Utf8ToStringW(utf8)), utf8);
        // FF can never occur in valid UTF-8 and becomes the replacement character, so such input
        // cannot be converted back to its old bytes.
        QCOMPARE(STD_CA2W("a\xFF"), std::wstring(L"a\uFFFD"));
        QCOMPARE(STD_ToUtf8A(utf8), utf8);
    }

    void malloc_fillsBlockOrGivesNull()
    {
        // The second argument is the value written to every byte of the block. The caller owns the
        // block and releases it with free.
        unsigned char* block = static_cast<unsigned char*>(STD_Malloc(16, 0xFF));
        QVERIFY(block);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(int(block[i]), 0xFF);
        std::free(block);
        // A negative size must be refused before it becomes a size_t, where -1 is the largest
        // possible value.
        QVERIFY(!STD_Malloc(-1, 0));
    }
};

QTEST_GUILESS_MAIN(TestBasekitStr)
#include "tst_basekit_str.moc"
