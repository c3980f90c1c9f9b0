// The settings files kept per device: records, group names and empty keys.
#include <QFile>
#include <QSettings>
#include <QTest>

#include "CommonTools.h"
#include "SettingsRecords.h"
#include "TempBundle.h"

namespace
{

// Each history field with its key in the file, which is the field's own name without "str".
using HistoryField = QPair<const char*, QString DEV_HISTORY_RECORD::*>;
// #name turns the argument into the key text and str##name into the member name, so
// HISTORY_FIELD(KikSpaceSize) pairs "KikSpaceSize" with &DEV_HISTORY_RECORD::strKikSpaceSize. One
// spelling gives both halves, and a name without a matching member does not compile.
#define HISTORY_FIELD(name) HistoryField(#name, &DEV_HISTORY_RECORD::str##name)
// The tests walk this list instead of naming fields one by one. Its 18 entries are also the number
// of keys expected per written record, so a field that is written to the file needs an entry here.
const QList<HistoryField> kHistoryFields = {
    HISTORY_FIELD(WhatsAppSpaceSize), HISTORY_FIELD(WeChatSpaceSize),    HISTORY_FIELD(SnapchatSpaceSize),
    HISTORY_FIELD(KikSpaceSize),      HISTORY_FIELD(SpotifySpaceSize),   HISTORY_FIELD(InstagramSpaceSize),
    HISTORY_FIELD(FacebookSpaceSize), HISTORY_FIELD(TwitterSpaceSize),   HISTORY_FIELD(YoutubeSpaceSize),
    HISTORY_FIELD(TelegramSpaceSize), HISTORY_FIELD(ViberSpaceSize),     HISTORY_FIELD(SkypeSpaceSize),
    HISTORY_FIELD(ChromeSpaceSize),   HISTORY_FIELD(LineSpaceSize),      HISTORY_FIELD(FirefoxSpaceSize),
    HISTORY_FIELD(TangoSpaceSize),    HISTORY_FIELD(MessengerSpaceSize), HISTORY_FIELD(LastDevUsedSpaceSize),
};
#undef HISTORY_FIELD

// The reader appends to the vector it is given, so it gets a fresh one here and the sizes the
// tests compare count only what the file holds.
std::vector<DEV_HISTORY_RECORD> ReadHistory()
{
    std::vector<DEV_HISTORY_RECORD> records;
    CommonTools::ReadDevHistoryRecord(records);
    return records;
}

// Like ReadHistory(), but for the records in CleanSizeConfig.ini; a fresh vector keeps earlier
// reads out of the count.
std::vector<tagLCInfo> ReadLastCleans()
{
    std::vector<tagLCInfo> records;
    CommonTools::ReadTimeConfig(records);
    return records;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so a file
// written by one case is not there for the next.
class TestSettingsFiles : public QObject
{
    Q_OBJECT

private:
    // Lets a test open a settings file directly with QSettings, or look for it on disk, and so
    // check what was written without relying on the CommonTools readers.
    QString ProgramFile(const char* name) const
    {
        return m_pBundle->ProgramFolder() + QLatin1Char('/') + QLatin1String(name);
    }

    std::unique_ptr<TempBundle> m_pBundle;

private slots:
    void init()
    {
        m_pBundle = std::make_unique<TempBundle>();
        // When this fails, Qt Test skips the test function, so no test body works on an invalid
        // bundle.
        QVERIFY(m_pBundle->IsValid());
    }

    void cleanup() { m_pBundle.reset(); }

    // Only the constructors are at work here, no file. The defaults differ: a history field starts
    // as "-1", a last-clean field as "0".
    void newRecords_holdTheirDefaults()
    {
        const DEV_HISTORY_RECORD history(QStringLiteral("K"));
        QCOMPARE(history.strDeviceKey, QStringLiteral("K"));
        for (const auto& field : kHistoryFields) {
            QCOMPARE(history.*field.second, QStringLiteral("-1"));
        }
        const tagLCInfo lastClean(QStringLiteral("K"));
        QCOMPARE(lastClean.strDeviceKey, QStringLiteral("K"));
        QCOMPARE(lastClean.strLastAllCleanDate, QStringLiteral("0"));
        QCOMPARE(lastClean.strAllCleanSize, QStringLiteral("0"));
        QCOMPARE(lastClean.strLastDevUsedSpaceSize, QStringLiteral("0"));
    }

    // The "-1" defaults must be written out as real values. A key absent from the file reads as an
    // empty text instead, so the two cases stay distinct after a round trip.
    void history_newRecordReadsBackWithEveryFieldNotMeasured()
    {
        CommonTools::WriteDevHistoryRecord({DEV_HISTORY_RECORD(QStringLiteral("00008030-001A"))});
        const std::vector<DEV_HISTORY_RECORD> records = ReadHistory();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].strDeviceKey, QStringLiteral("00008030-001A"));
        for (const auto& field : kHistoryFields) {
            QCOMPARE(records[0].*field.second, QStringLiteral("-1"));
        }
    }

    void history_everyKeyMapsToTheFieldOfItsName()
    {
        DEV_HISTORY_RECORD record(QStringLiteral("K"));
        for (int i = 0; i < kHistoryFields.size(); ++i) {
            // Each field gets its own value, 1000 for the first up to 1017 for the last, so two
            // swapped fields cannot compare equal.
            record.*kHistoryFields[i].second = QString::number(1000 + i);
        }
        CommonTools::WriteDevHistoryRecord({record});

        // The file is checked by key name before the reader is used. A round trip alone would also
        // pass if writer and reader mixed up the same two keys.
        QSettings file(ProgramFile("clean.ini"), QSettings::IniFormat);
        for (const auto& field : kHistoryFields) {
            QCOMPARE(file.value(QStringLiteral("K/") + QLatin1String(field.first)).toString(),
                     record.*field.second);
        }
        // allKeys() counts the keys of all groups, so an extra key such as the device key itself,
        // or a second group, would make the count differ.
        QCOMPARE(file.allKeys().size(), kHistoryFields.size());

        const std::vector<DEV_HISTORY_RECORD> records = ReadHistory();
        QCOMPARE(records.size(), size_t(1));
        for (const auto& field : kHistoryFields) {
            QCOMPARE(records[0].*field.second, record.*field.second);
        }
    }

    void history_missingKeyReadsEmptyAndReadingAppends()
    {
        // Only three of the 18 keys are present, so the remaining fields show what the reader does
        // with a missing key.
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/clean.ini"),
                                     "[DEV]\nWhatsAppSpaceSize=12\nKikSpaceSize=34\nSpotifySpaceSize=56\n"));
        // The vector already holds one record, which must stay in front; the one read from the
        // file comes after it.
        std::vector<DEV_HISTORY_RECORD> records{DEV_HISTORY_RECORD(QStringLiteral("EARLIER"))};
        CommonTools::ReadDevHistoryRecord(records);
        QCOMPARE(records.size(), size_t(2));
        QCOMPARE(records[0].strDeviceKey, QStringLiteral("EARLIER"));
        const DEV_HISTORY_RECORD& read = records[1];
        QCOMPARE(read.strDeviceKey, QStringLiteral("DEV"));
        QCOMPARE(read.strWhatsAppSpaceSize, QStringLiteral("12"));
        QCOMPARE(read.strKikSpaceSize, QStringLiteral("34"));
        QCOMPARE(read.strSpotifySpaceSize, QStringLiteral("56"));
        // A missing key gives an empty text, not the "-1" of a newly made record. QString treats
        // null and empty as equal, so either passes.
        QCOMPARE(read.strTangoSpaceSize, QString());
        QCOMPARE(read.strLastDevUsedSpaceSize, QString());
    }

    void missingFiles_readAsNoRecords()
    {
        QVERIFY(ReadHistory().empty());
        QVERIFY(ReadLastCleans().empty());
        // Looking for history must not leave an empty clean.ini behind.
        QVERIFY(!QFile::exists(ProgramFile("clean.ini")));
    }

    // Two records with one key end up in a single group in both files, but the winner differs: the
    // history writer keeps the value of the first record, the last-clean writer that of the last.
    // Callers that pass duplicates depend on the order of the vector.
    void duplicateKeys_historyKeepsFirstLastCleanKeepsLast()
    {
        DEV_HISTORY_RECORD first(QStringLiteral("K"));
        first.strWeChatSpaceSize = QStringLiteral("first");
        DEV_HISTORY_RECORD second(QStringLiteral("K"));
        second.strWeChatSpaceSize = QStringLiteral("second");
        CommonTools::WriteDevHistoryRecord({first, second});
        const std::vector<DEV_HISTORY_RECORD> history = ReadHistory();
        QCOMPARE(history.size(), size_t(1));
        QCOMPARE(history[0].strWeChatSpaceSize, QStringLiteral("first"));

        tagLCInfo firstClean(QStringLiteral("K"));
        firstClean.strAllCleanSize = QStringLiteral("first");
        tagLCInfo secondClean(QStringLiteral("K"));
        secondClean.strAllCleanSize = QStringLiteral("second");
        CommonTools::WriteTimeConfig({firstClean, secondClean});
        const std::vector<tagLCInfo> cleans = ReadLastCleans();
        QCOMPARE(cleans.size(), size_t(1));
        QCOMPARE(cleans[0].strAllCleanSize, QStringLiteral("second"));
    }

    void writing_leavesOtherDevicesUntouched_data()
    {
        // The column chooses the writer and the file it belongs to, so both formats go through the
        // same checks.
        QTest::addColumn<bool>("history");
        QTest::newRow("clean.ini") << true;
        QTest::newRow("CleanSizeConfig.ini") << false;
    }

    void writing_leavesOtherDevicesUntouched()
    {
        QFETCH(bool, history);
        const QString relative =
            history ? QStringLiteral("MacOS/clean.ini") : QStringLiteral("MacOS/CleanSizeConfig.ini");
        // The foreign group holds a history key, a last-clean key and one that belongs to neither,
        // so the same content tests both writers.
        QVERIFY(
            m_pBundle->WriteFile(relative, "[OTHER]\nWhatsAppSpaceSize=7\nAllCleanSize=8\nOwnKey=kept\n"));
        if (history) {
            CommonTools::WriteDevHistoryRecord({DEV_HISTORY_RECORD(QStringLiteral("NEW"))});
        } else {
            CommonTools::WriteTimeConfig({tagLCInfo(QStringLiteral("NEW"))});
        }
        QSettings file(m_pBundle->PathOf(relative), QSettings::IniFormat);
        // The list comparison depends on order: NEW is expected before OTHER, though OTHER was in
        // the file first.
        QCOMPARE(file.childGroups(), (QStringList{QStringLiteral("NEW"), QStringLiteral("OTHER")}));
        file.beginGroup(QStringLiteral("OTHER"));
        // Three keys means that none was dropped and that no field of the NEW record landed in
        // this group.
        QCOMPARE(file.childKeys().size(), 3);
        QCOMPARE(file.value(QStringLiteral("WhatsAppSpaceSize")).toString(), QStringLiteral("7"));
        QCOMPARE(file.value(QStringLiteral("AllCleanSize")).toString(), QStringLiteral("8"));
        QCOMPARE(file.value(QStringLiteral("OwnKey")).toString(), QStringLiteral("kept"));
    }

    // Writes and reads back a full record, then replaces the file with one that has a single key.
    void lastClean_roundTripsAndMissingKeysReadEmpty()
    {
        tagLCInfo record(QStringLiteral("DEV"));
        record.strLastAllCleanDate = QStringLiteral("03-14-2024 09:26:53");
        record.strAllCleanSize = QStringLiteral("123456789");
        record.strLastDevUsedSpaceSize = QStringLiteral("987654321");
        CommonTools::WriteTimeConfig({record});
        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/clean.ini"), "")); // other file, no effect

        std::vector<tagLCInfo> records = ReadLastCleans();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].strDeviceKey, record.strDeviceKey);
        QCOMPARE(records[0].strLastAllCleanDate, record.strLastAllCleanDate);
        QCOMPARE(records[0].strAllCleanSize, record.strAllCleanSize);
        QCOMPARE(records[0].strLastDevUsedSpaceSize, record.strLastDevUsedSpaceSize);

        QVERIFY(m_pBundle->WriteFile(QStringLiteral("MacOS/CleanSizeConfig.ini"), "[DEV]\nAllCleanSize=5\n"));
        records = ReadLastCleans();
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].strAllCleanSize, QStringLiteral("5"));
        // The date is gone with the old file content and reads empty, neither the earlier date nor
        // the "0" a new tagLCInfo starts with.
        QCOMPARE(records[0].strLastAllCleanDate, QString());
        QCOMPARE(records[0].strLastDevUsedSpaceSize, QString());
    }

    void emptyDeviceKey_writesNoRecord_data()
    {
        QTest::addColumn<bool>("history");
        QTest::newRow("clean.ini") << true;
        QTest::newRow("CleanSizeConfig.ini") << false;
    }

    void emptyDeviceKey_writesNoRecord()
    {
        QFETCH(bool, history);
        const char* name = history ? "clean.ini" : "CleanSizeConfig.ini";
        if (history) {
            // The record without a key comes first, so the writer has to skip it and still go on
            // to the next one.
            CommonTools::WriteDevHistoryRecord(
                {DEV_HISTORY_RECORD(), DEV_HISTORY_RECORD(QStringLiteral("KEPT"))});
        } else {
            CommonTools::WriteTimeConfig({tagLCInfo(), tagLCInfo(QStringLiteral("KEPT"))});
        }
        QSettings file(ProgramFile(name), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{QStringLiteral("KEPT")});
        QVERIFY(file.childKeys().isEmpty()); // nothing at the top level, where no device reads it
        QCOMPARE(history ? ReadHistory().size() : ReadLastCleans().size(), size_t(1));
    }

    void deviceKeyWithSeparators_isOneGroup()
    {
        // QSettings takes a slash in a key as a group separator, so an unchanged "a/b\c" would be
        // split into nested groups. Both separators become underscores, giving the one group
        // a_b_c.
        CommonTools::WriteDevHistoryRecord({DEV_HISTORY_RECORD(QStringLiteral("a/b\\c"))});
        QSettings file(ProgramFile("clean.ini"), QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{QStringLiteral("a_b_c")});
        const std::vector<DEV_HISTORY_RECORD> records = ReadHistory();
        QCOMPARE(records.size(), size_t(1));
        // The record comes back under the changed key; the original spelling is not restored.
        QCOMPARE(records[0].strDeviceKey, QStringLiteral("a_b_c"));
        QCOMPARE(records[0].strLastDevUsedSpaceSize, QStringLiteral("-1"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
