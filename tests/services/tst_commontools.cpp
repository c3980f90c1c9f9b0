/*
 * Checks the general helpers of CommonTools: size texts, style sheets, newest-first lists, size
 * totals, the cache estimate and file creation. Most tests call a helper with small made-up input
 * and compare the exact result, with the borderline cases laid out as data rows. The list tests
 * give records an id beside the date, because equal dates alone would hide a swapped pair. Some
 * helpers work on state shared by the whole program: the application's style sheet and the device
 * details in CGlobalData, which the tests must set up before they call.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "CommonTools.h"
#include "GlobalData.h"
#include "TempBundle.h"

namespace
{

// Unsigned 64-bit, so that products such as 2048 * kGiB, which is 2 to the power of 41, don't
// overflow an int.
constexpr quint64 kGiB = 1024ULL * 1024 * 1024;

// The least a record needs for the sort helpers: nDate is what they order by, and nId shows which
// of several records with the same date ended up where.
struct DatedRecord
{
    quint32 nDate = 0;
    int nId = 0;
};

QList<quint32> DatesOf(const QList<DatedRecord>& list)
{
    QList<quint32> dates;
    for (const DatedRecord& record : list) {
        dates.append(record.nDate);
    }
    return dates;
}

QList<qint64> IdsOf(const QList<DatedRecord>& list)
{
    QList<qint64> ids;
    for (const DatedRecord& record : list) {
        ids.append(qint64(record.nId));
    }
    return ids;
}

QList<qint64> IdsOf(const QList<PHOTO_INFO>& list)
{
    QList<qint64> ids;
    for (const PHOTO_INFO& record : list) {
        ids.append(qint64(record.nID));
    }
    return ids;
}

// Ids are the positions in the given list, starting at 0, so the -1 of a record inserted later
// can't be mistaken for one of them.
QList<DatedRecord> RecordsDated(const QList<quint32>& dates)
{
    QList<DatedRecord> list;
    for (int i = 0; i < dates.size(); ++i) {
        list.append({dates.at(i), i});
    }
    return list;
}

// Writes the three values under one lock of the mutex beside them, so a reader that takes the same
// lock sees them change together.
void SetDevice(const QString& key, quint64 total, quint64 free)
{
    CGlobalData* store = CGlobalData::GetInstance();
    QMutexLocker lock(&store->m_mtxDeviceDetail);
    store->m_stDeviceDetail.strDeviceKey = key;
    store->m_stDeviceDetail.nTotalCapacity = total;
    store->m_stDeviceDetail.nFreeCapacity = free;
}

// True only when the file opened and took the whole text. Opening for writing empties an existing
// file, and the QFile closes when it leaves scope, so the content can be read back after the call.
bool WriteText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TestCommonTools : public QObject
{
    Q_OBJECT

private slots:
    void getAppDirPath_isProgramFolderWithSeparator()
    {
        QCOMPARE(CommonTools::GetAppDirPath(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QCOMPARE(CommonTools::GetInstence(), CommonTools::GetInstence());
        QVERIFY(CommonTools::GetInstence() != nullptr);
    }

    // A value is divided only while it is above 1024, so exactly 1024 keeps its unit. 1048576
    // becomes 1024 KB and stops there, while 1049600 becomes 1025 KB, is divided once more and
    // shows as 1.00MB.
    void getSizeText_dividesWhileAbove1024AndStopsAtGigabytes_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << "0.00Byte";
        QTest::newRow("exactly 1024 stays bytes") << quint64(1024) << "1024.00Byte";
        QTest::newRow("1025") << quint64(1025) << "1.00KB";
        QTest::newRow("1536") << quint64(1536) << "1.50KB";
        QTest::newRow("1 MiB stays KB") << quint64(1048576) << "1024.00KB";
        QTest::newRow("just above 1 MiB") << quint64(1048576 + 1024) << "1.00MB";
        QTest::newRow("5 GiB") << 5 * kGiB << "5.00GB";
        // GB is the last unit, so 2048 stays as it is although it is above 1024.
        QTest::newRow("2 TiB stays in GB") << 2048 * kGiB << "2048.00GB";
        QTest::newRow("largest count") << ~quint64(0) << "17179869184.00GB";
    }

    void getSizeText_dividesWhileAbove1024AndStopsAtGigabytes()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(CommonTools::GetSizeText(bytes, 2), text);
    }

    void getDoubleMultiple_countsDivisionsAndRefusesEndlessLoops()
    {
        double result = 0.0;
        // 2 to the power of 41 takes four divisions: three leave 2048, still above 1024, and the
        // fourth leaves 2. The count is not limited to the three steps the size text uses.
        QCOMPARE(CommonTools::GetDoubleMultiple(2048.0 * 1024 * 1024 * 1024, 1024.0, result), 4);
        QCOMPARE(result, 2.0);
        // The threshold is 1024 whatever the divisor: 1500 / 10 is already below it.
        QCOMPARE(CommonTools::GetDoubleMultiple(1500.0, 10.0, result), 1);
        QCOMPARE(result, 150.0);
        // Dividing by 1 would never bring 5000 below the threshold, nor would dividing infinity by
        // 1024. Both must come back with no division counted instead of looping.
        QCOMPARE(CommonTools::GetDoubleMultiple(5000.0, 1.0, result), 0);
        QCOMPARE(result, 5000.0);
        QCOMPARE(CommonTools::GetDoubleMultiple(std::numeric_limits<double>::infinity(), 1024.0, result), 0);
        // An index past the last unit gives the last unit.
        QCOMPARE(CommonTools::GetTextPostfix(7), QStringLiteral("GB"));
    }

    void loadQssStyleFile_joinsInNameOrderAndRewritesFlaggedFilesOnly()
    {
        QTemporaryDir qss;
        QVERIFY(WriteText(qss.filePath("BRUIFramework.qss"), "QLabel#title{image: url(:/ui.png);}\n"));
        QVERIFY(WriteText(qss.filePath("BRReview.qss"), "QLabel#title{image: url(:/review.png);}\n"));
        QVERIFY(WriteText(qss.filePath("Plain.qss"), "QPushButton{image: url(:/plain.png);}\n"));
        QVERIFY(WriteText(qss.filePath("Twice.qss"), "QCheckBox{image: url(:/twice.png);}\n"));
        // Registers names with a flag; the files are read by LoadQssStyleFile. BRUIFramework is
        // registered before BRReview but must come out after it, which shows that names decide the
        // order.
        CommonTools::appenQss(QStringLiteral("BRUIFramework.qss"), true);
        CommonTools::appenQss(QStringLiteral("BRReview.qss"), true);
        CommonTools::appenQss(QStringLiteral("Plain.qss"), false);
        CommonTools::appenQss(QStringLiteral("Twice.qss"), true);
        // The same name again, now without the flag: the sheet must appear once, and its address
        // stay unchanged, so the later flag counts.
        CommonTools::appenQss(QStringLiteral("Twice.qss"), false);
        // Registered but not in the folder; loading must pass over it and still join the others.
        CommonTools::appenQss(QStringLiteral("Missing.qss"), true);

        const QString images = QStringLiteral("/skin/PictureNormal/");
        CommonTools::LoadQssStyleFile(images, qss.path() + QLatin1Char('/'));
        const QString sheet = qApp->styleSheet();

        const int review = sheet.indexOf(QLatin1String("url(/skin/PictureNormal/review.png)"));
        const int ui = sheet.indexOf(QLatin1String("url(/skin/PictureNormal/ui.png)"));
        QVERIFY(review >= 0);
        QVERIFY(ui > review);
        QVERIFY(sheet.contains(QLatin1String("url(:/plain.png)")));
        QCOMPARE(sheet.count(QLatin1String("twice.png")), 1);
        QVERIFY(sheet.contains(QLatin1String("url(:/twice.png)")));
        // No sheet here mentions separator_line, so the default rule is added at the end.
        QVERIFY(sheet.endsWith(QLatin1String("QLabel#separator_line{background-color: #e1e1e1;}")));
    }

    void loadQssStyleFile_addsSeparatorRuleOnlyWhenNoSheetNamesIt()
    {
        QTemporaryDir named;
        // The name stands in a comment and not in a rule. That is enough to keep the default rule
        // out, as the helper looks for the text alone.
        QVERIFY(
            WriteText(named.filePath("BRUIFramework.qss"), "/* separator_line is styled by the page */\n"));
        CommonTools::appenQss(QStringLiteral("BRUIFramework.qss"), true);
        CommonTools::LoadQssStyleFile(QString(), named.path() + QLatin1Char('/'));
        QCOMPARE(qApp->styleSheet(), QStringLiteral("/* separator_line is styled by the page */\n"));

        QTemporaryDir empty;
        // An empty folder leaves just the default rule. The sheet of the load before must be gone,
        // since loading replaces the application's sheet and doesn't add to it.
        CommonTools::LoadQssStyleFile(QString(), empty.path() + QLatin1Char('/'));
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel#separator_line{background-color: #e1e1e1;}"));
    }

    void sortInsert_keepsNewestFirst_data()
    {
        QTest::addColumn<QList<quint32>>("dates");
        QTest::addColumn<quint32>("date");
        QTest::addColumn<int>("position");
        QTest::newRow("empty list") << QList<quint32>{} << 5u << 0;
        QTest::newRow("newest goes to the front") << QList<quint32>{30, 20, 10} << 40u << 0;
        QTest::newRow("oldest goes to the end") << QList<quint32>{30, 20, 10} << 5u << 3;
        QTest::newRow("between") << QList<quint32>{30, 20, 10} << 15u << 2;
        // The new 20 lands at index 2, between the two that were there, so a tie is neither first
        // nor last among its equals.
        QTest::newRow("tie goes before the equal element met first")
            << QList<quint32>{30, 20, 20, 10} << 20u << 2;
        QTest::newRow("tie with the front") << QList<quint32>{30, 20} << 30u << 0;
    }

    void sortInsert_keepsNewestFirst()
    {
        QFETCH(QList<quint32>, dates);
        QFETCH(quint32, date);
        QFETCH(int, position);
        QList<DatedRecord> list = RecordsDated(dates);
        // The id -1 marks the inserted record, so its position can be checked even among equal
        // dates.
        DatedRecord item{date, -1};
        CommonTools::SortInsert(list, item);
        QCOMPARE(list.size(), dates.size() + 1);
        QCOMPARE(list.at(position).nId, -1);
        // Compares the result with its own dates sorted downwards, which catches an insertion that
        // breaks the order elsewhere in the list.
        QList<quint32> sorted = DatesOf(list);
        std::sort(sorted.begin(), sorted.end(), std::greater<quint32>());
        QCOMPARE(DatesOf(list), sorted);
    }

    void sortInsert_ordersPhotosByTheirLow32BitKey()
    {
        QList<PHOTO_INFO> photos;
        QList<PHOTO_INFO> appended;
        const quint32 keys[] = {7, 3, 9, 1, 9, 5};
        for (quint32 key : keys) {
            PHOTO_INFO photo;
            photo.nDateKey = key;
            // The high half runs against the key: 9 gets 91 and 1 gets 99. If the whole 64 bits
            // were compared, the photo with key 1 would come first.
            photo.nDate = (quint64(100 - key) << 32) | key; // the high bits must not count
            photo.nID = appended.size();
            CommonTools::SortInsert(photos, photo);
            appended.append(photo);
        }
        QList<quint32> order;
        for (const PHOTO_INFO& photo : photos) {
            order.append(photo.nDateKey);
        }
        QCOMPARE(order, (QList<quint32>{9, 9, 7, 5, 3, 1}));
        // Sorts the same photos in one go from their order of arrival. Comparing ids also covers
        // the two photos with key 9, whose dates alone look alike.
        CommonTools::SortInsertFrom(appended, 0);
        QCOMPARE(IdsOf(appended), IdsOf(photos));
    }

    // Sorting records in one go gives the order inserting them one by one gives, ties included.
    void sortInsertFrom_ordersAsSortInsertOneByOne_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<quint32>("dates"); // how many different dates the records draw from
        QTest::addColumn<int>("sorted");    // records inserted one by one before the rest
        QTest::newRow("no records") << 0 << 1u << 0;
        QTest::newRow("one record") << 1 << 1u << 0;
        QTest::newRow("dates apart") << 400 << 4000000000u << 0;
        QTest::newRow("many ties") << 400 << 9u << 0;
        QTest::newRow("one date") << 300 << 1u << 0;
        QTest::newRow("after records inserted one by one") << 400 << 25u << 120;
        QTest::newRow("nothing new") << 50 << 5u << 50;
    }

    void sortInsertFrom_ordersAsSortInsertOneByOne()
    {
        QFETCH(int, count);
        QFETCH(quint32, dates);
        QFETCH(int, sorted);
        // The seed comes from the row, 400 * 7919 + 9 for the row with many ties, so a failing row
        // fails again with the same records.
        QRandomGenerator random(quint32(count) * 7919u + dates);
        QList<DatedRecord> oneByOne;
        QList<DatedRecord> batch;
        for (int i = 0; i < count; ++i) {
            // bounded gives values from 0 up to but not including dates, so with 1 all the records
            // share the date 0.
            DatedRecord record{random.bounded(dates), i};
            CommonTools::SortInsert(oneByOne, record);
            // The first records go in one by one because SortInsertFrom expects everything before
            // the given index to be in order already; the rest are merely appended for it to sort.
            if (i < sorted) {
                CommonTools::SortInsert(batch, record);
            } else {
                batch.append(record);
            }
        }
        CommonTools::SortInsertFrom(batch, sorted);
        QCOMPARE(IdsOf(batch), IdsOf(oneByOne));
    }

    void getTotalSize_sumsEveryList()
    {
        QList<ScanResultInfo> files;
        QCOMPARE(CommonTools::getTotalSize(files), quint64(0));
        files.append(ScanResultInfo());
        // More than 32 bits can hold, so a total kept in a narrower type would fail here.
        files.last().nSize = 5 * kGiB;
        files.append(ScanResultInfo());
        files.last().nSize = 7;
        QCOMPARE(CommonTools::getTotalSize(files), 5 * kGiB + 7);

        QList<PHOTO_INFO> photos{PHOTO_INFO(), PHOTO_INFO()};
        photos[0].nSize = 10;
        photos[1].nSize = 32;
        QCOMPARE(CommonTools::getTotalSize(photos), quint64(42));

        QList<AppResultInfo> apps{AppResultInfo(), AppResultInfo()};
        apps[0].nTotalSize = 100;
        apps[0].nSize1 = 1000; // only the total counts
        apps[1].nTotalSize = 1;
        QCOMPARE(CommonTools::getTotalSize(apps), quint64(101));
    }

    // With a record for the device the estimate is a fortieth of the change in used space since
    // the last clean, up or down. Without one it is a fortieth of the used space less 2 GiB, given
    // at least 20 % in use: 30 GiB used of 100 gives 28 GiB / 40.
    void getCacheSize_estimatesFromLastCleanOrUsedShare_data()
    {
        QTest::addColumn<QString>("deviceKey");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("free");
        QTest::addColumn<QString>("recordKey"); // empty: no record for any device
        QTest::addColumn<QString>("lastUsed");
        QTest::addColumn<quint64>("expected");

        const quint64 total = 100 * kGiB;
        const quint64 used = 50 * kGiB;
        const QString lastUsed = QString::number(used);
        const quint64 mb500 = 500ULL * 1024 * 1024;
        QTest::newRow("record: 500 MB grown gives 0")
            << "DEV1" << total << total - used - mb500 << "DEV1" << lastUsed << quint64(0);
        QTest::newRow("record: exactly 1 GiB grown")
            << "DEV1" << total << total - used - kGiB << "DEV1" << lastUsed << kGiB / 40;
        QTest::newRow("record: 2 GiB shrunk")
            << "DEV1" << total << total - used + 2 * kGiB << "DEV1" << lastUsed << 2 * kGiB / 40;
        QTest::newRow("record key compared without case")
            << "dev1" << total << total - used - 2 * kGiB << "DEV1" << lastUsed << 2 * kGiB / 40;
        QTest::newRow("device key with slashes finds its group")
            << "a/b\\c" << total << total - used - 2 * kGiB << "a/b\\c" << lastUsed << 2 * kGiB / 40;
        // The text reads as 0, so the whole 3 GiB in use counts as growth. By the share rule 3 %
        // in use would give 0, which shows that the record was taken.
        QTest::newRow("unreadable record reads as 0 used") << "DEV1" << total << total - 3 * kGiB << "DEV1"
                                                           << "many" << 3 * kGiB / 40;

        QTest::newRow("no record: 30 % used") << "DEV1" << total << 70 * kGiB << ""
                                              << "" << (28 * kGiB) / 40;
        QTest::newRow("record of another device")
            << "DEV1" << total << 70 * kGiB << "DEV2" << lastUsed << (28 * kGiB) / 40;
        QTest::newRow("stored 0 takes the share") << "DEV1" << total << 70 * kGiB << "DEV1"
                                                  << "0" << (28 * kGiB) / 40;
        QTest::newRow("no record: exactly 20 % used") << "DEV1" << total << 80 * kGiB << ""
                                                      << "" << (18 * kGiB) / 40;
        QTest::newRow("no record: just under 20 % used") << "DEV1" << total << 80 * kGiB + 1024 << ""
                                                         << "" << quint64(0);

        // Half the capacity is in use, but nothing is left once 2 GiB are taken off.
        QTest::newRow("0: at most 2 GiB used though above 20 %") << "DEV1" << 4 * kGiB << 2 * kGiB << ""
                                                                 << "" << quint64(0);
        QTest::newRow("0: no capacity") << "DEV1" << quint64(0) << quint64(0) << ""
                                        << "" << quint64(0);
        // Free space of all ones marks a missing device. An unsigned total - free would wrap round
        // to 100 GiB and 1 byte and pass for a full device.
        QTest::newRow("0: no device (free all ones)") << "" << total << ~quint64(0) << ""
                                                      << "" << quint64(0);
        QTest::newRow("0: no device with a record")
            << "DEV1" << total << ~quint64(0) << "DEV1" << lastUsed << quint64(0);
    }

    void getCacheSize_estimatesFromLastCleanOrUsedShare()
    {
        QFETCH(QString, deviceKey);
        QFETCH(quint64, total);
        QFETCH(quint64, free);
        QFETCH(QString, recordKey);
        QFETCH(QString, lastUsed);
        QFETCH(quint64, expected);

        TempBundle bundle;
        QVERIFY(bundle.IsValid());
        if (!recordKey.isEmpty()) {
            tagLCInfo record(recordKey);
            record.strLastDevUsedSpaceSize = lastUsed;
            // The wanted record comes second, so the lookup has to go by key and can't just take
            // the first.
            CommonTools::WriteTimeConfig({tagLCInfo(QStringLiteral("OTHER")), record});
        }
        SetDevice(deviceKey, total, free);
        QCOMPARE(CommonTools::getCacheSize(), expected);
    }

    void makeFile_createsMissingAndKeepsExisting()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("config.ini"));
        CommonTools::MakeFile(path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), qint64(0));

        // MakeFile is called on a file with content, which must survive: a file that exists is
        // neither emptied nor replaced.
        QVERIFY(WriteText(path, "kept"));
        CommonTools::MakeFile(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));

        // Missing parent folders are not created, and the call simply leaves nothing behind.
        CommonTools::MakeFile(folder.filePath(QStringLiteral("missing/folder/x.ini")));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("missing"))));
    }
};

QTEST_MAIN(TestCommonTools)
#include "tst_commontools.moc"
