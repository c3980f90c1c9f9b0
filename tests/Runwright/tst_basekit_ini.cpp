// Basekit's INI object: the loader's line rules, hostile files and the ordered writer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdarg>
#include <cstdio>
#include <string>

#include <sys/stat.h>

#include "IniObj.h"
#include "iniparser_patch.h"

#include "ScratchFiles.h"

namespace
{

// Gathers what the library reports through CollectMessage. init() empties it, so comparing it with
// an empty QByteArray shows that the current row has reported nothing so far.
QByteArray g_messages;

// Takes the place of the library's printf-like error output, so its signature has to fit
// iniparser_patch_set_error_callback. vsnprintf cuts text past 4095 bytes, while the returned
// length still counts the full text. The longest messages expected below hold 1023 bytes of a line
// plus a path.
int CollectMessage(const char* format, ...)
{
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    g_messages += buffer;
    return written;
}

// What a dictionary holds under a name: its value, "<group>" for an entry without value, or "<missing>".
QByteArray Entry(dictionary* d, const char* name)
{
    static const char kMissing[] = "<missing>";
    // A group entry exists but has a null value, so the default must be a real text to tell the
    // two cases apart. The result is a copy, which lets callers free the dictionary before they
    // compare.
    const char* value = dictionary_get(d, name, kMissing);
    return value ? QByteArray(value) : QByteArray("<group>");
}

// Names match without regard to the case of ASCII letters only.
std::string AsciiUpper(const QByteArray& name)
{
    // Works on UTF-8 bytes. Those of a non-ASCII letter lie above 0x7F and never fall between a
    // and z, so Grüße becomes GRüßE.
    std::string upper = name.toStdString();
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return upper;
}

// 1501 bytes, more than the 1023 bytes of a line that the loader takes in one read, so a key line
// with this path gets cut.
const QByteArray kLongPath = "/" + QByteArray(1500, 'p');

} // namespace

// Drives the patched INI code at three levels: the line filter on one buffer, the loader and
// writer on raw dictionaries, and CIniObj on whole files. Functions ending in _data fill rows that
// Qt Test feeds one by one to the test of the same name. File tests write bytes into a
// QTemporaryDir of their own, load them, and compare values, entry counts or messages. Round-trip
// tests save through one CIniObj and read the file with a fresh object or iniparser's own loader,
// so values still in memory cannot stand in for values missing on disk.
class TestBasekitIni : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so messages do not carry
    // over from one row to the next.
    void init()
    {
        g_messages.clear();
        iniparser_patch_set_error_callback(CollectMessage);
    }

    // Qt Test calls this after a failed row too, so CollectMessage does not stay registered.
    void cleanup() { iniparser_patch_set_error_callback(nullptr); }

    // The result is 0 for text still to be parsed, -2 for a blank line and -3 for a semicolon
    // comment. The comment's text stays in the buffer, without its outer blanks.
    void lineFilter_trimsAndClassifies_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("key line") << QByteArray(" \tk = v \r\n") << 0 << QByteArray("k = v");
        QTest::newRow("empty") << QByteArray("") << -2 << QByteArray("");
        QTest::newRow("white space only") << QByteArray(" \t\v\f\r\n") << -2 << QByteArray("");
        QTest::newRow("semicolon comment") << QByteArray("  ; note") << -3 << QByteArray("; note");
        // Unlike the semicolon, a leading hash gives 0 here. The loader rows further down show
        // that such a line still ends up as a comment.
        QTest::newRow("hash comment is classified later")
            << QByteArray("# note") << 0 << QByteArray("# note");
    }

    void lineFilter_trimsAndClassifies()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, result);
        QFETCH(QByteArray, trimmed);
        // The filter trims in place, so it gets a buffer of its own; data() detaches it from the
        // fetched line.
        QByteArray buffer = line;
        QCOMPARE(iniparser_patch_2017_10_13(buffer.data()), result);
        // Read as a C string up to the NUL, because the QByteArray keeps its old size after the
        // trimming.
        QCOMPARE(QByteArray(buffer.constData()), trimmed);
    }

    // Each row names one entry to look up and the number of entries in the whole dictionary.
    // Groups count as well: [DELETE_DIR] with Counts=2 gives delete_dir and delete_dir:counts,
    // hence 2.
    void loader_readsEntries_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("entries");
        const QByteArray plain = "[DELETE_DIR]\nCounts=2\n";
        QTest::newRow("group entry") << plain << QByteArray("delete_dir") << QByteArray("<group>") << 2;
        QTest::newRow("key entry") << plain << QByteArray("delete_dir:counts") << QByteArray("2") << 2;
        // The three bytes of the UTF-8 mark stand before the bracket. If they were kept, the first
        // line would not start with [ and would not be seen as a header.
        QTest::newRow("byte-order mark")
            << "\xEF\xBB\xBF" + plain << QByteArray("delete_dir:counts") << QByteArray("2") << 2;
        QTest::newRow("CRLF and mixed case") << QByteArray("[ Delete_Dir ]\r\n  TEMP1  =  /A/b  \r\n")
                                             << QByteArray("delete_dir:temp1") << QByteArray("/A/b") << 2;
        QTest::newRow("plain value ends at semicolon")
            << QByteArray("[g]\ntemp1 = /a;b\n") << QByteArray("g:temp1") << QByteArray("/a") << 2;
        QTest::newRow("plain value ends at hash")
            << QByteArray("[g]\nk = x # note\n") << QByteArray("g:k") << QByteArray("x") << 2;
        QTest::newRow("double quotes") << QByteArray("[g]\ntemp1 = \"/a;b\" ; note\n")
                                       << QByteArray("g:temp1") << QByteArray("/a;b") << 2;
        QTest::newRow("single quotes keep blanks")
            << QByteArray("[g]\nk = ' /a b '\n") << QByteArray("g:k") << QByteArray(" /a b ") << 2;
        // The lone opening quote is dropped and the value runs to the end of the line, with its
        // inner blank.
        QTest::newRow("missing closing quote")
            << QByteArray("[g]\nk = \"/a b\n") << QByteArray("g:k") << QByteArray("/a b") << 2;
        // The empty QByteArray stands for a value of length zero. A null value would come out of
        // Entry as <group> and fail the row.
        QTest::newRow("empty quotes")
            << QByteArray("[g]\nk = \"\"\n") << QByteArray("g:k") << QByteArray() << 2;
        QTest::newRow("nothing after equals")
            << QByteArray("[g]\nk =\n") << QByteArray("g:k") << QByteArray() << 2;
        QTest::newRow("comment after equals")
            << QByteArray("[g]\nk = ; x\n") << QByteArray("g:k") << QByteArray() << 2;
        // iniparser's own loader joins a line that ends in a backslash with the next one. Here the
        // backslash stays in the value and b is an entry by itself, which makes three with the
        // group.
        QTest::newRow("no continuation lines")
            << QByteArray("[g]\na = x\\\nb = y\n") << QByteArray("g:a") << QByteArray("x\\") << 3;
        // The group part of the name is empty, which gives :k. No group entry is added for it, so
        // the count is 1.
        QTest::newRow("key before any group")
            << QByteArray("k = v\n") << QByteArray(":k") << QByteArray("v") << 1;
        // k and K are the same name, so the second line overwrites the first and the count stays
        // at 2.
        QTest::newRow("later line replaces")
            << QByteArray("[g]\nk = 1\nK = 2\n") << QByteArray("g:k") << QByteArray("2") << 2;
        QTest::newRow("comments and blank lines")
            << QByteArray("\n   \n ;k=1\n  #k=2\n[g]\n") << QByteArray("g:k") << QByteArray("<missing>") << 1;
        // k= and 1021 letters make 1023 bytes, as much text as one read can hold, and the value
        // arrives whole.
        QTest::newRow("line filling one read") << "[g]\nk=" + QByteArray(1021, 'v') + "\n"
                                               << QByteArray("g:k") << QByteArray(1021, 'v') << 2;
        // The line goes on past one read. Its tail k=v must not be taken for a line of its own, so
        // the count is 0.
        QTest::newRow("overlong comment stays a comment") << "# " + QByteArray(1100, 'c') + " k=v\n"
                                                          << QByteArray(":k") << QByteArray("<missing>") << 0;
        // The 1100 blanks before k=v fill more than one read. They are skipped and the key behind
        // them still counts, as nothing but blanks was passed over.
        QTest::newRow("overlong blank lines are blank lines")
            << "[g]\n" + QByteArray(1500, ' ') + "\n" + QByteArray(1100, ' ') + "k=v\n"
            << QByteArray("g:k") << QByteArray("v") << 2;
        // Bytes keeps the NUL, where a QByteArray made from a plain literal would stop at it. In a
        // comment the byte does no harm to an entry; in key lines and headers it is an error, as
        // the rejected files below show.
        QTest::newRow("comments may hold a NUL byte")
            << Bytes("; a\0b\n# c\0d\n[g]\nk = v\n") << QByteArray("g:k") << QByteArray("v") << 2;
        // Two bytes are one less than the mark has. The file loads as an empty dictionary, without
        // an entry for k.
        QTest::newRow("file shorter than a mark")
            << QByteArray("k=") << QByteArray(":k") << QByteArray("<missing>") << 0;
    }

    void loader_readsEntries()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(int, entries);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        QVERIFY(WriteFile(path, content));
        dictionary* d = iniparser_patch_load(S(path).c_str());
        QVERIFY(d);
        // Look up and count first, free next and compare last: QCOMPARE leaves the function on
        // failure and would skip the freeing.
        const QByteArray found = Entry(d, name.constData());
        const int count = d->n;
        iniparser_freedict(d);
        QCOMPARE(found, value);
        QCOMPARE(count, entries);
        QCOMPARE(g_messages, QByteArray());
    }

    // A message holds the line number, counted from 1, and the text of the line without its outer
    // blanks.
    void loader_rejectsFileWithSyntaxError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("messages");
        QTest::newRow("line without equals sign")
            << QByteArray("[g]\n\n ; c\n  no equals here \nk=v\n") << QByteArray("(4):\n-> no equals here\n");
        QTest::newRow("nothing before equals") << QByteArray("=v\n") << QByteArray("(1):\n-> =v\n");
        // temp1= takes 6 of the 1023 bytes, which leaves 1017 for the path. A cut value would name
        // a different, shorter path, so the file is refused.
        QTest::newRow("key line cut by the read limit") << "[g]\ntemp1=" + kLongPath + "\n"
                                                        << "(2):\n-> temp1=" + kLongPath.left(1017) + "\n";
        // Read as a C string, the value would end at /data/keep and name another folder. The line
        // is an error instead, and the message shows the part before the NUL.
        QTest::newRow("key line holding a NUL byte")
            << Bytes("[g]\ntemp1=/data/keep\0/more\n") << QByteArray("(2):\n-> temp1=/data/keep\n");
        // The NUL comes first, so the printed text is empty although the line has more bytes.
        QTest::newRow("NUL byte before a key line")
            << Bytes("[g]\n\0temp1=/x\n") << QByteArray("(2):\n-> \n");
        QTest::newRow("group header holding a NUL byte")
            << Bytes("[g\0x]\nk=v\n") << QByteArray("(1):\n-> [g\n");
        // The NUL lies at offset 1507, behind the cut, so the message is the same as for the plain
        // long path.
        QTest::newRow("cut key line holding a NUL byte")
            << "[g]\ntemp1=" + kLongPath + Bytes("\0") + kLongPath + "\n"
            << "(2):\n-> temp1=" + kLongPath.left(1017) + "\n";
        QTest::newRow("cut line without equals") << "[g]\n" + kLongPath + "\n"
                                                 << "(2):\n-> " + kLongPath.left(1023) + "\n";
    }

    void loader_rejectsFileWithSyntaxError()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, messages);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.ini");
        QVERIFY(WriteFile(path, content));
        // One bad line makes the whole load return null, whatever valid lines stand around it.
        QVERIFY(!iniparser_patch_load(S(path).c_str()));
        // The full text is compared, so a second message, such as one for the rest of a cut line,
        // would fail the row.
        QCOMPARE(g_messages, "iniparser: syntax error in " + path.toUtf8() + " " + messages);
    }

    // Paths that are not regular files; relative ones are made in the scratch folder.
    void loader_reportsFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("file in a missing folder") << "missing/file.ini";
        QTest::newRow("folder") << "folder.ini";
        // A plain open of a FIFO for reading blocks until a writer comes, and none comes here, so
        // the loader has to turn it down without waiting.
        QTest::newRow("FIFO") << "fifo.ini";
        QTest::newRow("link to a FIFO") << "to-fifo.ini";
        QTest::newRow("dangling link") << "dangling.ini";
        QTest::newRow("device that reads nothing") << "/dev/null";
        // Reading this device meets neither a line end nor an end of file, so it must be refused
        // before the first read.
        QTest::newRow("device that never ends") << "/dev/zero";
    }

    void loader_reportsFileThatCannotBeOpened()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.ini"));
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("fifo.ini")), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("fifo.ini"), dir.filePath("to-fifo.ini")));
        QVERIFY(QFile::link(dir.filePath("gone/target.ini"), dir.filePath("dangling.ini")));
        // With this folder in place a create through the dangling link could succeed, which gives
        // the last check of the test its meaning.
        QVERIFY(QDir(dir.path()).mkdir("gone"));
        const QString path = name.startsWith('/') ? name : dir.filePath(name);
        QVERIFY(!iniparser_patch_load(S(path).c_str()));
        QCOMPARE(g_messages, "iniparser: cannot open " + path.toUtf8() + "\n");
        // CIniObj::load creates a missing file, so it is tried on the same paths. Its messages are
        // not compared, as the check of g_messages comes before it.
        CIniObj ini;
        QVERIFY(!ini.load(S(path)));
        QVERIFY2(!QFileInfo::exists(dir.filePath("gone/target.ini")), "nothing is created through a link");
    }

    // Group a has no entry of its own and still gets a header from its keys. The groups empty and
    // odd:group have no keys and are left out.
    void writer_sortsGroupsAndSkipsEntriesWithoutGroup()
    {
        dictionary* d = dictionary_new(0);
        dictionary_set(d, "b", nullptr);
        dictionary_set(d, "b:y", "2");
        dictionary_set(d, "empty", nullptr);
        dictionary_set(d, "a:x", "1");
        dictionary_set(d, "a:z", "3");
        // Two colons leave open where the group ends. The entry is left out of the output and
        // reported, while its neighbours are still written.
        dictionary_set(d, "a:b:c", "dropped");
        dictionary_set(d, "odd:group", nullptr);
        char* bytes = nullptr;
        size_t size = 0;
        // bytes and size are final once the stream is closed, so they are read after fclose. The
        // buffer then belongs to the test, which has to free it.
        FILE* out = open_memstream(&bytes, &size);
        QVERIFY(out);
        iniparser_patch_dump_ini(d, out);
        // A null dictionary must add nothing to the stream.
        iniparser_patch_dump_ini(nullptr, out);
        std::fclose(out);
        iniparser_freedict(d);
        const QByteArray written(bytes, int(size));
        std::free(bytes);
        QCOMPARE(written, QByteArray("[a]\nx = 1\nz = 3\n\n[b]\ny = 2\n\n"));
        QCOMPARE(g_messages, QByteArray("iniparser: cannot write a:b:c\n"));
    }

    // A line that starts with [ and ends with ] reads as a group header. Key [a with value b]
    // would give such a line, [a = b], if it were written without quotes; the closing quote keeps
    // it a key line.
    void writer_keyStartingWithBracketReadsBackAsThatKey_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("value ends with a bracket")
            << QByteArray("[a = \"b]\"") << QByteArray("[a") << QByteArray("b]");
        QTest::newRow("bracketed key") << QByteArray("[x] = \"y]\"") << QByteArray("[x]") << QByteArray("y]");
        QTest::newRow("brackets only") << QByteArray("[ = \"]\"") << QByteArray("[") << QByteArray("]");
        QTest::newRow("quoted on writing")
            << QByteArray("[q = \"a;b]\"") << QByteArray("[q") << QByteArray("a;b]");
        QTest::newRow("plain value") << QByteArray("[p = v") << QByteArray("[p") << QByteArray("v");
    }

    void writer_keyStartingWithBracketReadsBackAsThatKey()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        // Group h behind the line shows that the entries that follow still land in their own
        // group.
        QVERIFY(WriteFile(path, "[g]\n" + line + "\n[h]\nk = 1\n"));
        {
            // The scope ends before the file is loaded again, so the second look depends on what
            // save() put on disk.
            CIniObj ini;
            QVERIFY(ini.load(S(path)));
            QCOMPARE(QByteArray::fromStdString(ini.getIni_string("g", key.toStdString(), "<missing>")),
                     value);
            ini.save();
        }
        dictionary* reread = iniparser_patch_load(S(path).c_str());
        QVERIFY2(reread, ReadFile(path).constData());
        const QByteArray found = Entry(reread, "g:" + key);
        const int count = reread->n;
        iniparser_freedict(reread);
        QCOMPARE(found, value);
        QCOMPARE(count, 4); // the groups g and h and their keys, no group made of the line
        QCOMPARE(g_messages, QByteArray());
    }

    // Each row has a name that would be misread if it went into the file or the dictionary as it
    // is. The colon matters because it joins group and key into one dictionary name.
    void iniObj_namesReadBackAsWritten_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("colon in group") << QByteArray("a:b") << QByteArray("k");
        QTest::newRow("colon in key") << QByteArray("g") << QByteArray("a:b");
        // Simply joined, these names give a:::b, which could be split in three places.
        QTest::newRow("colons in both") << QByteArray("a:") << QByteArray(":b");
        QTest::newRow("brackets in group") << QByteArray("[x]y[") << QByteArray("k");
        QTest::newRow("brackets in key") << QByteArray("g") << QByteArray("[x]");
        QTest::newRow("equals in key") << QByteArray("g") << QByteArray("a=b");
        QTest::newRow("equals in group") << QByteArray("a=b") << QByteArray("k");
        QTest::newRow("key starting with semicolon") << QByteArray("g") << QByteArray(";k");
        QTest::newRow("key starting with hash") << QByteArray("g") << QByteArray("#k");
        QTest::newRow("semicolon and hash inside") << QByteArray(";g#") << QByteArray("k;#");
        QTest::newRow("outer blanks") << QByteArray(" g ") << QByteArray("\tk ");
        QTest::newRow("inner blanks") << QByteArray("my group") << QByteArray("my key");
        QTest::newRow("non-ASCII") << QByteArray("Grüße 设备") << QByteArray("ключ ☃");
        // Quotes that belong to the name must come back with it, not be stripped like quotes
        // around a value.
        QTest::newRow("quote-wrapped") << QByteArray("\"g\"") << QByteArray("\"k\"");
        // Backslash, x and two digits are plain characters of these names. They must come back as
        // such and not turn into a colon or the letter A.
        QTest::newRow("looks escaped") << QByteArray("\"a\\x3ab\"") << QByteArray("\\x41");
        // Written as it is, the key would break its line and leave [x] to be read as a header.
        QTest::newRow("line break") << QByteArray("g\nh") << QByteArray("k\r\n[x]");
        QTest::newRow("empty key") << QByteArray("g") << QByteArray();
    }

    void iniObj_namesReadBackAsWritten()
    {
        QFETCH(QByteArray, group);
        QFETCH(QByteArray, key);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        {
            CIniObj ini;
            QVERIFY(ini.load(S(path)));
            // An ordinary entry beside the odd one shows later that the odd name did not spoil the
            // rest of the file.
            QVERIFY(ini.setIni_string("plain", "neighbour", "n"));
            QVERIFY(ini.setIni_string(group.toStdString(), key.toStdString(), "value"));
            QCOMPARE(ini.getIni_string(group.toStdString(), key.toStdString(), "<missing>"),
                     std::string("value"));
            ini.save();
        }
        CIniObj reread;
        QVERIFY2(reread.load(S(path)), ReadFile(path).constData());
        QCOMPARE(reread.getIni_string(group.toStdString(), key.toStdString(), "<missing>"),
                 std::string("value"));
        // The same names in upper case must find the value too, while bytes of non-ASCII letters
        // have to match exactly.
        QCOMPARE(reread.getIni_string(AsciiUpper(group), AsciiUpper(key), "<missing>"), std::string("value"));
        QCOMPARE(reread.getIni_string("plain", "neighbour", "<missing>"), std::string("n"));
        QCOMPARE(g_messages, QByteArray());
    }

    void iniObj_filesOfTheOlderWriterReadAsBefore()
    {
        // Written by the writer before names were quoted, or by hand.
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        // The names stand here without quotes. [k] = "v]" ; starts like a header but does not end
        // with a bracket, so it is a key line. The empty header [] must not stop the load.
        QVERIFY(WriteFile(path, "[delete_dir]\ncounts = 2\ntemp1 = /a b\ntemp2 = \"/c;d\"\n\n"
                                "[a=b;c#d]\nk;x#y = 1\n[x[y]\n\"q\" = 2\n\"\\x41\" = 3\n[]\n"
                                "[g]\na:b = 4\n[k] = \"v]\" ;\n[Grüße]\nключ = 5\n"));
        // The first round reads the old form, the second what save() made of it.
        for (int round = 0; round < 2; ++round) {
            CIniObj ini;
            QVERIFY(ini.load(S(path)));
            QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", 0), 2);
            QCOMPARE(ini.getIni_string("delete_dir", "temp1", ""), std::string("/a b"));
            QCOMPARE(ini.getIni_string("delete_dir", "temp2", ""), std::string("/c;d"));
            QCOMPARE(ini.getIni_string("a=b;c#d", "k;x#y", ""), std::string("1"));
            QCOMPARE(ini.getIni_string("x[y", "\"q\"", ""), std::string("2"));
            // The quotes and the backslash are part of this old name, so it must not be decoded to
            // the letter A.
            QCOMPARE(ini.getIni_string("x[y", "\"\\x41\"", ""), std::string("3"));
            QCOMPARE(ini.getIni_string("g", "a:b", ""), std::string("4"));
            QCOMPARE(ini.getIni_string("g", "[k]", ""), std::string("v]"));
            QCOMPARE(ini.getIni_string("Grüße", "ключ", ""), std::string("5"));
            // Saved and loaded again, the same names find the same values.
            ini.save();
        }
        QCOMPARE(g_messages, QByteArray());
    }

    // A name counts as too long when its line would not fit into one read of the loader. Such a
    // line would make the whole file unreadable, so the setter refuses it and the entry g:k
    // survives.
    void iniObj_refusesNamesThatWouldNotReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        CIniObj ini;
        QVERIFY(ini.load(S(path)));
        QVERIFY(ini.setIni_string("g", "k", "v"));
        const std::string longName(1100, 'n');
        QVERIFY(!ini.setIni_string("g", longName, "v"));
        QVERIFY(!ini.setIni_string(longName, "k", "v"));
        // Neither part is too long alone, but 1000 bytes of key, 3 for the equals sign with its
        // blanks and 100 of value make 1103, more than 1023.
        QVERIFY(!ini.setIni_string("g", std::string(1000, 'k'), std::string(100, 'v')));
        QVERIFY(g_messages.contains("iniparser: cannot write g:nnn"));
        QCOMPARE(ini.getIni_string("g", longName, "<missing>"), std::string("<missing>"));
        ini.save();
        CIniObj reread;
        QVERIFY2(reread.load(S(path)), ReadFile(path).constData());
        QCOMPARE(reread.getIni_string("g", "k", "<missing>"), std::string("v"));
    }

    // Before load() and after unload() getters hand back the default and setters return false.
    // Calling save() in that state must do no harm.
    void iniObj_givesDefaultsWithoutDictionary()
    {
        CIniObj ini;
        QCOMPARE(ini.getIni_int("g", "k", 7), 7);
        QCOMPARE(ini.getIni_string("g", "k", "d"), std::string("d"));
        QVERIFY(!ini.setIni_string("g", "k", "v"));
        QVERIFY(!ini.setIni_int("g", "k", 1));
        ini.save();

        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        QVERIFY(WriteFile(path, "[g]\nk = 5\n"));
        QVERIFY(ini.load(S(path)));
        // The default 7 differs from the stored 5, so the result shows that the value came from
        // the file.
        QCOMPARE(ini.getIni_int("G", "K", 7), 5);
        ini.unload();
        QCOMPARE(ini.getIni_int("g", "k", 7), 7);
        QVERIFY(!ini.setIni_string("g", "k", "v"));
    }

    // The base follows the prefix as with strtol and base 0: 010 is 8 and 0x1F is 31. Reading
    // stops at the first character that does not fit, and a value without digits gives 0.
    void iniObj_readsIntegersLikeStrtol_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("octal") << QByteArray("010") << 8;
        QTest::newRow("hexadecimal") << QByteArray("0x1F") << 31;
        QTest::newRow("digits then letters") << QByteArray("12abc") << 12;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        QTest::newRow("empty value") << QByteArray() << 0;
    }

    void iniObj_readsIntegersLikeStrtol()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        QVERIFY(WriteFile(path, "[Group]\nKey = " + value + "\n"));
        CIniObj ini;
        QVERIFY(ini.load(S(path)));
        // The default 99 is for a missing key. A key that is there with text such as abc gives 0,
        // not 99.
        QCOMPARE(ini.getIni_int("group", "key", 99), number);
        QCOMPARE(ini.getIni_int("group", "absent", 99), 99);
    }

    void iniObj_treatsGroupEntriesAsMissing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        // The header [a:b] looks like key b of group a once names are joined by a colon, but it
        // has no value to return.
        QVERIFY(WriteFile(path, "[a:b]\n[g]\nk = v\n"));
        CIniObj ini;
        QVERIFY(ini.load(S(path)));
        QCOMPARE(ini.getIni_string("a", "b", "dflt"), std::string("dflt"));
        QCOMPARE(ini.getIni_int("a", "b", 7), 7);
        QCOMPARE(ini.getIni_string("", "k", "dflt"), std::string("dflt"));
        QCOMPARE(ini.getIni_string("G", "K", "dflt"), std::string("v"));
        ini.save();
        // The header without keys is gone after saving.
        QCOMPARE(ReadFile(path), QByteArray("[g]\nk = v\n\n"));
    }

    void iniObj_loadCreatesMissingFileOnlyInExistingFolder()
    {
        QTemporaryDir dir;
        CIniObj ini;
        // The doubled separator must not keep the file from being created.
        QVERIFY(ini.load(S(dir.path() + "//new.ini")));
        QVERIFY(QFileInfo(dir.filePath("new.ini")).isFile());
        QCOMPARE(QFileInfo(dir.filePath("new.ini")).size(), 0);
        CIniObj other;
        QVERIFY(!other.load(S(dir.filePath("missing/new.ini"))));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }

    void iniObj_saveWritesOrderedLowerCaseFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        CIniObj ini;
        QVERIFY(ini.load(S(path)));
        QVERIFY(ini.setIni_string("Paths", "Root", "/data"));
        ini.save();
        QCOMPARE(ReadFile(path), QByteArray("[paths]\nroot = /data\n\n"));
        // level comes after root in the file, so keys keep the order in which they were set and
        // are not sorted like groups.
        QVERIFY(ini.setIni_int("Paths", "Level", -5));
        QVERIFY(!ini.setIni_string("", "k", "v"));
        ini.save();
        QCOMPARE(ReadFile(path), QByteArray("[paths]\nroot = /data\nlevel = -5\n\n"));
    }

    // A value gets quotes only when it would not read back bare. Double quotes come first; single
    // quotes are used when the value has a double quote in it.
    void iniObj_savedValuesReadBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QByteArray("/data/x") << QByteArray("k = /data/x");
        QTest::newRow("semicolon") << QByteArray("/a;b") << QByteArray("k = \"/a;b\"");
        QTest::newRow("hash") << QByteArray("x#y") << QByteArray("k = \"x#y\"");
        QTest::newRow("outer blanks") << QByteArray(" a ") << QByteArray("k = \" a \"");
        QTest::newRow("starts with quote") << QByteArray("\"q\"") << QByteArray("k = '\"q\"'");
        QTest::newRow("semicolon and double quote") << QByteArray("a\";b") << QByteArray("k = 'a\";b'");
        QTest::newRow("inner backslashes") << QByteArray("C:\\a\\b") << QByteArray("k = C:\\a\\b");
        // The closing quote moves the backslash away from the end of the line, where iniparser's
        // own loader would take it for a continuation.
        QTest::newRow("trailing backslash") << QByteArray("C:\\dir\\") << QByteArray("k = \"C:\\dir\\\"");
        QTest::newRow("backslash alone") << QByteArray("\\") << QByteArray("k = \"\\\"");
        QTest::newRow("double quote and trailing backslash")
            << QByteArray("say \"hi\"\\") << QByteArray("k = 'say \"hi\"\\'");
        QTest::newRow("empty") << QByteArray() << QByteArray("k = ");
    }

    void iniObj_savedValuesReadBackTheSame()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        {
            CIniObj ini;
            QVERIFY(ini.load(S(path)));
            QVERIFY(ini.setIni_string("g", "k", value.toStdString()));
            // This entry follows k directly, so a value that swallowed the next line would be
            // noticed.
            QVERIFY(ini.setIni_string("g", "next", "n"));
            ini.save();
        }
        QCOMPARE(ReadFile(path), "[g]\n" + line + "\nnext = n\n\n");
        CIniObj reread;
        QVERIFY(reread.load(S(path)));
        QCOMPARE(QByteArray::fromStdString(reread.getIni_string("g", "k", "<missing>")), value);
        QCOMPARE(QByteArray::fromStdString(reread.getIni_string("g", "next", "<missing>")), QByteArray("n"));
        // iniparser's own loader reads the file the same way, the line after the value included.
        dictionary* own = iniparser_load(S(path).c_str());
        QVERIFY(own);
        const QByteArray ownValue = Entry(own, "g:k");
        const QByteArray ownNext = Entry(own, "g:next");
        iniparser_freedict(own);
        QCOMPARE(ownValue, value);
        QCOMPARE(ownNext, QByteArray("n"));
        QCOMPARE(g_messages, QByteArray());
    }

    // These values would end their line early, stop at a NUL, or need quotes while holding both
    // kinds. 'a";b is of the last sort: the semicolon calls for quotes, but either kind already
    // occurs in it.
    void iniObj_refusesValuesALineCannotHold_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("line feed") << QByteArray("a\nb = c");
        QTest::newRow("carriage return") << QByteArray("a\rb");
        // A line end at the end is refused too, not trimmed away.
        QTest::newRow("line end at the end") << QByteArray("/data\r\n");
        QTest::newRow("line feed first") << QByteArray("\n[g]");
        QTest::newRow("NUL byte") << Bytes("/data\0/rest");
        QTest::newRow("both quotes and a semicolon") << QByteArray("'a\";b");
        QTest::newRow("both quotes and a trailing backslash") << QByteArray("'a\"\\");
    }

    void iniObj_refusesValuesALineCannotHold()
    {
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("file.ini");
        {
            CIniObj ini;
            QVERIFY(ini.load(S(path)));
            QVERIFY(ini.setIni_string("g", "k", "old"));
            QVERIFY(ini.setIni_string("g", "next", "n"));
            // Refused both as a new value for an existing key and, below, for a new one. The old
            // value has to stay and no entry g:new may appear.
            QVERIFY(!ini.setIni_string("g", "k", value.toStdString()));
            QVERIFY(!ini.setIni_string("g", "new", value.toStdString()));
            QCOMPARE(ini.getIni_string("g", "k", "<missing>"), std::string("old"));
            QCOMPARE(ini.getIni_string("g", "new", "<missing>"), std::string("<missing>"));
            ini.save();
        }
        // Every entry of the saved file is still there, read by either loader.
        CIniObj reread;
        QVERIFY2(reread.load(S(path)), ReadFile(path).constData());
        QCOMPARE(reread.getIni_string("g", "k", "<missing>"), std::string("old"));
        QCOMPARE(reread.getIni_string("g", "next", "<missing>"), std::string("n"));
        dictionary* own = iniparser_load(S(path).c_str());
        QVERIFY(own);
        const int count = own->n;
        iniparser_freedict(own);
        // The group g, g:k and g:next make three; a refused value would have added g:new.
        QCOMPARE(count, 3);
    }
};

// Runs with a QCoreApplication and without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestBasekitIni)
#include "tst_basekit_ini.moc"
