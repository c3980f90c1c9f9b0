/*
 * Checks how CommonTools finds the XML link tables, picks an entry by name, deciphers its address
 * and decides whether to open it. Each test runs on a fresh temporary bundle that holds the
 * shipped key, and writes the tables it needs. An application data folder takes precedence over
 * the bundle as soon as it exists, so it must be removed after each test or the next one would
 * read from it. The lookups report a miss by leaving their outputs alone, which the tests see from
 * the starting values of Lookup.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "CSimpleCrypt.h"

#include "CommonTools.h"
#include "NestedXml.h"
#include "OpenedUrlRecorder.h"
#include "TempBundle.h"

namespace
{

const QString kTableFile = QStringLiteral("English_URL.xml");
// The macro comes from the build and must expand to a string literal, as QStringLiteral accepts
// nothing else.
const QString kShipped = QStringLiteral(VOREL_SHIPPED_CONTENTS);

// The shipped key, read the way the program reads it, to encipher the test tables.
quint64 ShippedKey()
{
    QFile file(kShipped + QStringLiteral("/Resources/conf/linktable.key"));
    // Gives 0 when the file can't be opened or holds no number. initTestCase refuses 0, and QtTest
    // then runs none of the tests, as their enciphered tables would be worthless.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed().toULongLong() : 0;
}

QString Encipher(const QString& address)
{
    return BRFoundation::CSimpleCrypt(ShippedKey()).encryptToString(address);
}

// The texts go in unescaped, so they must not contain < or &. Passing the three to one arg call
// keeps a percent sign in one of them from being taken for a placeholder.
QByteArray Entry(const QString& name, const QString& url, const QString& show = QStringLiteral("1"))
{
    return QStringLiteral("<childMenu><menuName>%1</menuName><url>%2</url><isShow>%3</isShow></childMenu>")
        .arg(name, url, show)
        .toUtf8();
}

// Each array in the list becomes one menu; entries joined with + beforehand share a menu, which
// matters where the order of menus decides.
QByteArray Table(const QList<QByteArray>& menus)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<links>";
    for (const QByteArray& menu : menus) {
        text += "<menu>" + menu + "</menu>";
    }
    return text + "</links>\n";
}

// Starts with values that no table here contains, so an output the lookup left alone can be told
// from one it set to 0 or to empty text.
struct Lookup
{
    int nShow = -5;
    QString strUrl = QStringLiteral("untouched");
};

Lookup Find(const QString& key)
{
    Lookup result;
    CommonTools::ReadXMLGetUrl(key, result.nShow, result.strUrl);
    return result;
}

// Same as Find, but for the custom table, which the tests put at MacOS/url.xml in the bundle.
Lookup FindCustom(const QString& key)
{
    Lookup result;
    CommonTools::CustomLink(key, result.nShow, result.strUrl);
    return result;
}

} // namespace

class TestLinkTables : public QObject
{
    Q_OBJECT

private:
    QString AppDataFolder() const { return CommonTools::GetLanguageAppDataDir(); }
    bool WriteBundleTable(const QByteArray& table) const
    {
        return m_pBundle->WriteFile(QStringLiteral("Resources/language/main/") + kTableFile, table);
    }

    std::unique_ptr<TempBundle> m_pBundle;

private slots:
    void initTestCase() { QVERIFY(ShippedKey() != 0); }

    void init()
    {
        m_pBundle = std::make_unique<TempBundle>();
        QVERIFY(m_pBundle->IsValid());
        QVERIFY(m_pBundle->CopyFile(kShipped + QStringLiteral("/Resources/conf/linktable.key"),
                                    QStringLiteral("Resources/conf/linktable.key")));
    }

    void cleanup()
    {
        // The bundle goes first, then the whole application data location, which lies outside the
        // bundle and would otherwise outlast the test.
        m_pBundle.reset();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).removeRecursively();
    }

    void folders_areBundleAndApplicationData()
    {
        // canonicalPath is empty for a folder that doesn't exist, so without this line the
        // comparison below could pass on two empty texts.
        QVERIFY(m_pBundle->MakeFolder(QStringLiteral("Resources/language/main")));
        QCOMPARE(QDir(CommonTools::GetLanguageDir()).canonicalPath(),
                 QDir(m_pBundle->PathOf(QStringLiteral("Resources/language/main"))).canonicalPath());
        QCOMPARE(AppDataFolder(), QStandardPaths::writableLocation(QStandardPaths::DataLocation) +
                                      QStringLiteral("/language/main"));
        // The same call gives the bundle's folder here and the application data folder two lines
        // on; creating that folder is all that changed.
        QCOMPARE(CommonTools::GetLanguageDefaultURL(), CommonTools::GetLanguageDir());
        QVERIFY(QDir().mkpath(AppDataFolder()));
        QCOMPARE(CommonTools::GetLanguageDefaultURL(), AppDataFolder());
    }

    void readXMLGetUrl_readsOnlyTheApplicationDataFolderWhenItExists()
    {
        QVERIFY(WriteBundleTable(Table({Entry("Facebook", "bundle", "2")})));
        QCOMPARE(Find("Facebook").strUrl, QStringLiteral("bundle"));

        // The folder is still empty, yet the bundle's table is no longer consulted: the lookup now
        // finds nothing and leaves both outputs alone.
        QVERIFY(QDir().mkpath(AppDataFolder()));
        const Lookup missing = Find("Facebook");
        QCOMPARE(missing.strUrl, QStringLiteral("untouched"));
        QCOMPARE(missing.nShow, -5);

        QFile table(AppDataFolder() + QLatin1Char('/') + kTableFile);
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(Table({Entry("Facebook", "appdata", "3")}));
        // Closed before the lookup so that the buffered text is in the file when it is read.
        table.close();
        const Lookup found = Find("Facebook");
        QCOMPARE(found.strUrl, QStringLiteral("appdata"));
        QCOMPARE(found.nShow, 3);
    }

    // The key has to occur somewhere in the entry's name, with the same case. Twit finds Twitter,
    // but twitter finds no name and runs on to the nameless entry, which matches whatever key gets
    // that far.
    void readXMLGetUrl_matchesSubstringsFirstEntryWins_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("show");
        QTest::newRow("whole name") << "Twitter"
                                    << "twitter" << 0;
        QTest::newRow("first four letters") << "Twit"
                                            << "twitter" << 0;
        QTest::newRow("case counts, falls to the entry without a name") << "twitter"
                                                                        << "any" << 7;
        QTest::newRow("first of two menus wins") << "Facebook"
                                                 << "facebook first" << 1;
        QTest::newRow("not a number shows 0") << "Odd"
                                              << "odd" << 0;
    }

    void readXMLGetUrl_matchesSubstringsFirstEntryWins()
    {
        QFETCH(QString, key);
        QFETCH(QString, url);
        QFETCH(int, show);
        // Stands in a menu of its own between the two others, so a key that no name in the first
        // menu contains ends here, before the last menu.
        const QByteArray nameless = "<childMenu><url>any</url><isShow>7</isShow></childMenu>";
        QVERIFY(WriteBundleTable(Table({Entry("Share on Facebook", "facebook first") +
                                            Entry("Twitter", "twitter", "0") + Entry("Odd", "odd", "many"),
                                        nameless, Entry("Facebook", "facebook second", "9")})));
        const Lookup found = Find(key);
        QCOMPARE(found.strUrl, url);
        QCOMPARE(found.nShow, show);
    }

    void readXMLGetUrl_leavesOutputsForMissingOrBrokenTables()
    {
        QCOMPARE(Find("Facebook").strUrl, QStringLiteral("untouched"));
        // Breaks off inside an open element, so it can't be parsed; the outcome is the same as for
        // a missing file.
        QVERIFY(WriteBundleTable("<links><menu><childMenu>"));
        QCOMPARE(Find("Facebook").strUrl, QStringLiteral("untouched"));
        QVERIFY(WriteBundleTable(Table({Entry("Twitter", "t")})));
        const Lookup none = Find("Facebook");
        QCOMPARE(none.strUrl, QStringLiteral("untouched"));
        QCOMPARE(none.nShow, -5);
        // The entry matches but has no address. Each output is set from its own element, so the
        // show value changes to 4 while the address stays untouched.
        QVERIFY(WriteBundleTable(
            Table({"<childMenu><menuName>Partial</menuName><isShow>4</isShow></childMenu>"})));
        const Lookup partial = Find("Partial");
        QCOMPARE(partial.strUrl, QStringLiteral("untouched"));
        QCOMPARE(partial.nShow, 4);
    }

    void linkTables_leaveOutputsForTablesNestedTooDeeply_data()
    {
        QTest::addColumn<QByteArray>("table");
        const QByteArray entry = Entry("Facebook", "deep");
        // A reader that calls itself once per level would need 50 000 nested calls here and could
        // run out of stack.
        QTest::newRow("50 000 menus") << NestedXml("<links>", 50000, "<menu>", entry, "</menu>", "</links>");
        // The wanted entry stands in front of the deep part, and still must not be found: the
        // table is refused as a whole.
        QTest::newRow("deep after a good entry")
            << NestedXml("<links><menu>" + entry + "</menu>", 50000, "<x>", "", "</x>", "</links>");
        QTest::newRow("50 000 unclosed") << NestedXml("<links>", 50000, "<menu>", "", "", "");
    }

    void linkTables_leaveOutputsForTablesNestedTooDeeply()
    {
        QFETCH(QByteArray, table);
        QVERIFY(WriteBundleTable(table));
        QCOMPARE(Find("Facebook").strUrl, QStringLiteral("untouched"));
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/url.xml"), table));
        QCOMPARE(FindCustom("Facebook").strUrl, QStringLiteral("untouched"));
        // Both calls below share these variables, so a change made by either of them shows in the
        // checks.
        int nShow = -5;
        QString strUrl = QStringLiteral("untouched");
        CommonTools::ReadXMLGetUrlFromData(table, QStringLiteral("Facebook"), nShow, strUrl);
        CommonTools::CustomLinkFromData(table, QStringLiteral("Facebook"), nShow, strUrl);
        QCOMPARE(strUrl, QStringLiteral("untouched"));
        QCOMPARE(nShow, -5);
        // The same entry in a shallow table is found.
        CommonTools::ReadXMLGetUrlFromData(Table({Entry("Facebook", "shallow")}), QStringLiteral("Facebook"),
                                           nShow, strUrl);
        QCOMPARE(strUrl, QStringLiteral("shallow"));
    }

    // This lookup goes by position and not by tag: name, show value and address are the three
    // children in that order, and the entry with two is passed over. Later menus replace earlier
    // ones, so the result is last with 3, where ReadXMLGetUrl would keep its first match.
    void customLink_takesEntriesOfThreeChildrenAndTheLastMenu()
    {
        const QByteArray table =
            "<links>"
            "<menu><childMenu><a>Facebook</a><b>1</b><c>first</c></childMenu>"
            "<childMenu><a>Facebook</a><b>5</b><c>same menu</c></childMenu></menu>"
            "<menu><childMenu><a>Facebook</a><b>2</b></childMenu></menu>"
            "<menu><childMenu><x>Share on Facebook</x><y>3</y><z>last</z></childMenu></menu>"
            "</links>";
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/url.xml"), table));
        const Lookup found = FindCustom("Facebook");
        QCOMPARE(found.strUrl, QStringLiteral("last"));
        QCOMPARE(found.nShow, 3);
        QCOMPARE(FindCustom("Twitter").strUrl, QStringLiteral("untouched"));
        // With the file gone the lookup finds nothing, so the earlier result was not kept from the
        // previous read.
        QVERIFY(m_pBundle->Remove(QStringLiteral("MacOS/url.xml")));
        QCOMPARE(FindCustom("Facebook").strUrl, QStringLiteral("untouched"));
    }

    // The test is a plain search for marks in lower case. An address without a scheme passes
    // because of www, while one in capitals fails, so a yes doesn't mean that the address can be
    // opened.
    void isURL_looksForTheFiveMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("url");
        QTest::newRow("http") << "http://a.b" << true;
        QTest::newRow("https") << "https://a.b" << true;
        QTest::newRow("www") << "www.a.b" << true;
        QTest::newRow(".com") << "a.com" << true;
        QTest::newRow("brintor") << "brintor/page" << true;
        QTest::newRow("capitals only") << "HTTPS://WWW.A.COM" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain word") << "example.org" << false;
    }

    void isURL_looksForTheFiveMarks()
    {
        QFETCH(QString, text);
        QFETCH(bool, url);
        QCOMPARE(CommonTools::IsURL(text), url);
    }

    // An address opens when it deciphers to http or https. The ftp, script, file and www rows
    // contain one of the marks IsURL looks for, so it is the check of the scheme that must hold
    // them back.
    void openXmlUrl_opensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opened"); // empty: nothing opens
        QTest::newRow("https") << "Secure"
                               << "https://vorelpro.example/share";
        QTest::newRow("http") << "Plain"
                              << "http://vorelpro.example/a?b=c";
        QTest::newRow("ftp passes IsURL, not opened") << "Ftp"
                                                      << "";
        QTest::newRow("script with http: inside") << "Script"
                                                  << "";
        QTest::newRow("file url") << "File"
                                  << "";
        QTest::newRow("no scheme") << "NoScheme"
                                   << "";
        QTest::newRow("not a URL") << "Words"
                                   << "";
        QTest::newRow("not enciphered") << "Raw"
                                        << "";
        QTest::newRow("empty address") << "Empty"
                                       << "";
        QTest::newRow("missing key") << "Nowhere"
                                     << "";
    }

    void openXmlUrl_opensOnlyWebAddresses()
    {
        QFETCH(QString, key);
        QFETCH(QString, opened);
        // One table serves all the rows. As names match by substring and the first match wins, no
        // entry's name may contain the key of another row.
        QVERIFY(WriteBundleTable(Table({Entry("Secure", Encipher("https://vorelpro.example/share")) +
                                        Entry("Plain", Encipher("http://vorelpro.example/a?b=c")) +
                                        Entry("Ftp", Encipher("ftp://brintor.com/file")) +
                                        Entry("Script", Encipher("javascript:alert('http:')")) +
                                        Entry("File", Encipher("file:///etc/www.passwd")) +
                                        Entry("NoScheme", Encipher("www.vorelpro.example")) +
                                        Entry("Words", Encipher("NO ADDRESS HERE")) +
                                        Entry("Raw", "https://vorelpro.example/raw") + Entry("Empty", "")})));
        // Must exist before the call, so that it catches the address the program asks to open.
        OpenedUrlRecorder recorder;
        CommonTools::GetInstence()->OpenXmlUrl(key);
        if (opened.isEmpty()) {
            QCOMPARE(recorder.Urls(), QList<QUrl>());
        } else {
            QCOMPARE(recorder.Urls(), QList<QUrl>{QUrl(opened)});
        }
    }

    void shippedTable_deciphersToWebAddressesWithTheShippedKey()
    {
        QVERIFY(m_pBundle->CopyFile(kShipped + QStringLiteral("/Resources/language/main/English_URL.xml"),
                                    QStringLiteral("Resources/language/main/English_URL.xml")));
        for (const char* key : {"FindMyIphone", "Facebook", "Twitter"}) {
            const Lookup found = Find(QLatin1String(key));
            // Tells a missing entry apart from one that fails to decipher, and names the key
            // concerned.
            QVERIFY2(found.strUrl != QLatin1String("untouched"), key);
            const QString address = CommonTools::GetInstence()->GetDecryptUrl(found.strUrl);
            // There are two ways to decipher an address, and they must agree on the shipped table.
            QCOMPARE(CommonTools::decryptURL(found.strUrl), address);
            const QUrl url(address);
            QVERIFY2(url.scheme() == QLatin1String("https") && !url.host().isEmpty(), qPrintable(address));
            QVERIFY(CommonTools::IsURL(address));
            // The host must not be readable in the table as stored; otherwise the entry would have
            // been shipped in plain text.
            QVERIFY(!found.strUrl.contains(url.host()));
        }
        OpenedUrlRecorder recorder;
        CommonTools::GetInstence()->OpenXmlUrl(QStringLiteral("Facebook"));
        QCOMPARE(recorder.Urls().size(), 1);
    }

    void copyLangXml_copiesXmlFilesAndKeepsExistingOnes()
    {
        const QString source = m_pBundle->PathOf(QStringLiteral("Resources/source"));
        const QString target = m_pBundle->PathOf(QStringLiteral("Resources/deep/target"));
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("Resources/source/English_URL.xml"), "new"));
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("Resources/source/Deutsch_URL.xml"), "copied"));
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("Resources/source/notes.txt"), "not xml"));
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("Resources/elsewhere.xml"), "outside"));
        // The link ends in .xml but leads to a file outside the source folder. It must not be
        // copied, which the listing of the target below shows by having no third name.
        QVERIFY(QFile::link(m_pBundle->PathOf(QStringLiteral("Resources/elsewhere.xml")),
                            source + "/Link_URL.xml"));
        // The target already has this name with other content, and must keep it.
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("Resources/deep/target/English_URL.xml"), "old"));

        CommonTools::CopyLangXml(source, target);
        QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("Deutsch_URL.xml"), QStringLiteral("English_URL.xml")}));
        QFile kept(target + QStringLiteral("/English_URL.xml"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));

        const QString fresh = m_pBundle->PathOf(QStringLiteral("Resources/fresh"));
        // A missing source folder must not leave an empty target behind.
        CommonTools::CopyLangXml(m_pBundle->PathOf(QStringLiteral("Resources/missing")), fresh);
        QVERIFY(!QFileInfo::exists(fresh));
    }

    void checkPackageType_copiesTablesForCustomPackagesOnly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("appDataFirst");
        QTest::addColumn<bool>("copied");
        QTest::newRow("agent package, any case") << "agentpackage" << false << true;
        QTest::newRow("advertising package") << "AdvertisingPackage" << false << true;
        QTest::newRow("standard") << "Standard" << false << false;
        QTest::newRow("no type") << "" << false << false;
        // Even a custom package copies nothing once the folder exists, so tables already placed
        // there stay in charge.
        QTest::newRow("application data folder exists") << "AgentPackage" << true << false;
    }

    void checkPackageType_copiesTablesForCustomPackagesOnly()
    {
        QFETCH(QString, type);
        QFETCH(bool, appDataFirst);
        QFETCH(bool, copied);
        // Without a type the whole key is left out of the property list, which is the case of a
        // package that doesn't declare one.
        const QByteArray entry = type.isEmpty()
                                     ? QByteArray()
                                     : "<key>ProductCustomType</key><string>" + type.toUtf8() + "</string>";
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("Info.plist"),
                                     "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + entry +
                                         "</dict></plist>"));
        QVERIFY(WriteBundleTable(Table({Entry("Facebook", "x")})));
        if (appDataFirst) {
            QVERIFY(QDir().mkpath(AppDataFolder()));
        }
        CommonTools::CheckPackageType();
        QCOMPARE(QFileInfo::exists(AppDataFolder() + QLatin1Char('/') + kTableFile), copied);
    }

    void isNetworkAlive_refusesAnEmptyHostAndResolvesLocalhost()
    {
        QVERIFY(!IsNetworkAlive(QString()));
        // localhost normally resolves on the machine itself, so the test needs no outside
        // connection.
        QVERIFY(IsNetworkAlive(QStringLiteral("localhost")));
    }
};

QTEST_GUILESS_MAIN(TestLinkTables)
#include "tst_linktables.moc"
