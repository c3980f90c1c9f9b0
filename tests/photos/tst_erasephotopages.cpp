// The erase scans' photo pages: the thumbnail page in batches as the user scrolls, its day
// texts, the check states it reports, view-only and account pages, and the grid-based photo
// list page; with the thumbnail label and the date bar they are built from.

#include <memory>

#include <QDate>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "BRStyleLabel.h"
#include "CImageShowWid.h"
#include "CLocalDayTexts.h"
#include "CPhotoDateMap.h"
#include "CPhotoTimeCheckBar.h"
#include "CommonTools.h"
#include "ImageControls.h"
#include "ImageExportBrowseView.h"
#include "EraseImageControls.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImagePreviewControls.h"
#include "PhotoView.h"

namespace
{

// Stepping back by whole days of 86400 seconds keeps the New York clock at 21:00 in winter. A
// daylight-saving hour would move it to 22:00 at most, so day i still falls on its own date.
constexpr quint64 kSecondsPerDay = 86400;
// 2023-03-09 02:00 UTC, still 2023-03-08 in New York.
constexpr quint64 kLateEvening = 700020000;

// nCount records per day, day i being i days before kLateEvening; files that do not exist, so
// every tile shows its default picture.
QList<PHOTO_INFO> Days(const QList<int>& counts)
{
    // The list comes out newest day first, with every even-numbered record of a day selected: a
    // day of 7 starts with 4 selected, a day of 12 with 6. Tests rely on this half-selected start
    // to see whether a page changes the marks itself. Each record is 100 in size, which makes size
    // totals easy to foresee.
    QList<PHOTO_INFO> records;
    for (int day = 0; day < counts.size(); ++day) {
        for (int i = 0; i < counts.at(day); ++i) {
            PHOTO_INFO record;
            record.nDate = kLateEvening - day * kSecondsPerDay;
            record.strPath = QStringLiteral("/nowhere/%1-%2.jpg").arg(day).arg(i);
            record.nSize = 100;
            record.bIsChecked = i % 2 == 0;
            records << record;
        }
    }
    return records;
}

// Days() with the date text the photo list page groups by, as the loaders write it.
QList<PHOTO_INFO> DatedDays(const QList<int>& counts)
{
    // 978307200 is the number of seconds from 1970-01-01 to 2001-01-01 UTC, so it turns the
    // records' dates, counted from 2001, into Unix time. The text is the local day, so it depends
    // on the zone that initTestCase checks.
    QList<PHOTO_INFO> records = Days(counts);
    for (PHOTO_INFO& record : records) {
        record.strDate = QDateTime::fromSecsSinceEpoch(record.nDate + 978307200).toString("yyyy-MM-dd");
    }
    return records;
}

// The pages get a pointer to the test's own list and write their marks into it, so counting here
// shows what a page did to its records, with or without tiles for them.
int CheckedCount(const QList<PHOTO_INFO>& records)
{
    int nCount = 0;
    for (const PHOTO_INFO& record : records) {
        nCount += record.bIsChecked ? 1 : 0;
    }
    return nCount;
}

// Needs a page whose blocks are made already, by showing it or by a selection call, since a page
// makes none when constructed. The cast gives null if the tile is of another kind.
EraseImageControls* FirstTile(PhotoView& page)
{
    return qobject_cast<EraseImageControls*>(page.PreviewBlocks().at(0)->thumbnail(0));
}

// The scroll positions and limits in the tests depend on this size. A failed QVERIFY returns from
// this helper and not from the test that called it, so the test goes on, though it is recorded as
// failed.
void Show(QWidget& page)
{
    page.resize(802, 590);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
}

// Shown, and its first load made to the end.
void Show(PhotoView& page)
{
    // The cast picks the QWidget overload; without it this function would call itself without end.
    // The wait below runs the event loop, which the later slices of the first load need.
    Show(static_cast<QWidget&>(page));
    QTRY_VERIFY(!page.FirstLoadPending());
}

} // namespace

// Qt Test runs the private slots in the order they are declared, apart from initTestCase, which
// goes first, and the _data slots, which fill the table for the slot of the same name. A helper
// must therefore not be declared among them, or it would run as a test.
class TestErasePhotoPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void photoView_loadsFortyFiveFirstThenTheScrollStep();
    void photoView_dayChoiceLoadsFortyAndTheBottomTwenty();
    void photoView_groupsByLocalDayWithItsFallbacks();
    void localDayTexts_matchTheQtDaysInEachZone_data();
    void localDayTexts_matchTheQtDaysInEachZone();
    void photoView_reportsCheckedPartlyAndNone();
    void photoView_selectAllOffReachesRecordsWithoutATile();
    void photoView_makesItsBlocksWhenShownOrAskedToSelect();
    void photoView_manyDaysMakesTheirBlocksAsTheyAreNeeded();
    void photoView_firstLoadComesInSlicesAndGivesWayToTheUser();
    void photoView_viewOnlyChangesNothingAndReportsNothing();
    void photoView_accountPageObeysOnlyItsOwnIndex();
    void photoView_refilledDayBoxIsIgnored();
    void block_createsBatchesInRowsOfFive_data();
    void block_createsBatchesInRowsOfFive();
    void block_headerStateDecidesNewThumbnails();
    void block_exportKindReportsToItsPage();
    void imageShowWid_groupsNewestFirstAndFollowsTheGrid();
    void imageShowWid_categoryBoxClearsEveryRecord();
    void imageShowWid_viewOnlyHidesTheBarsAndMarks();
    void imageShowWid_countsTheSelectionByPhotoDayAndAll();
    void imageShowWid_countsTheSelectionWhileItsDaysAreStillMade();
    void imageShowWid_filesALongListInSlicesAndKeepsTheSelectionMadeMeanwhile();
    void dayBoxes_sizeHintsLeaveTheirDaysUnmeasured();
    void label_fadesSelectedPicturesAndTogglesOnLeftClick();
    void label_defaultPictureByKind_data();
    void label_defaultPictureByKind();
    void dateBar_reportsItsDateAndLeavesAClickedBoxChecked();
};

// A failure here makes Qt Test skip the test functions. That is wanted for the zone: 2023-03-09
// 02:00 UTC is 21:00 on the 8th in New York, but already the 9th in UTC, so under another zone
// many day texts below would fail for no fault of the pages.
void TestErasePhotoPages::initTestCase()
{
    CommonTools::SetGSkinImagePath(QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "/");
    // The zone the day texts below are written for.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(kLateEvening + 978307200).date(), QDate(2023, 3, 8));
}

void TestErasePhotoPages::localDayTexts_matchTheQtDaysInEachZone_data()
{
    QTest::addColumn<QByteArray>("zone"); // empty: TZ unset, the system's zone
    // Each row changes the zone the one before used, which a converter must see when made.
    for (const char* zone : {"America/New_York", "Asia/Kolkata", "", "Pacific/Auckland", "UTC"}) {
        QTest::newRow(*zone ? zone : "unset") << QByteArray(zone);
    }
}

// One converter is given all the dates in turn, near ones and far ones mixed, and its texts must
// equal those CPhotoDateMap::DayOf gives for each date on its own. Both lists are gathered under
// the row's zone, before TZ is put back.
void TestErasePhotoPages::localDayTexts_matchTheQtDaysInEachZone()
{
    QFETCH(QByteArray, zone);
    // A null array means TZ was not set at all, an empty one that it was set to nothing. The
    // restore below needs this difference.
    const QByteArray saved = qgetenv("TZ");
    if (zone.isEmpty()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", zone);
    }
    // Evenings and midnights of several days and both daylight-saving changes of 2023, the
    // ends of the C library's range and dates past it, and a sum that wraps to before 1970.
    QList<quint64> dates{0, 1, kLateEvening, kLateEvening + 1, kLateEvening + kSecondsPerDay};
    // Three runs of 72 hourly dates. Each run is three days long and so passes local midnight in
    // whatever zone the row sets, including Asia/Kolkata, where midnight falls on a half hour of
    // UTC.
    for (quint64 nHour = 0; nHour < 24 * 3; ++nHour) {
        dates << 700020000 + nHour * 3600 << 700020000 + 15000000 + nHour * 3600 << 720400000 + nHour * 3600;
    }
    // Adding 978307200 to this date gives exactly 2147483647, the largest signed 32-bit number of
    // seconds. The date after it is the first that no longer fits.
    const quint64 nLastPlain = 2147483647ULL - 978307200ULL;
    dates << nLastPlain << nLastPlain + 1 << 4000000000ULL << 0xFFFFFFFFFFFFFF00ULL;
    QStringList texts;
    // Made after TZ is changed. A converter made before that would be free to keep the zone of the
    // row before.
    CLocalDayTexts days;
    for (quint64 nDate : dates) {
        texts << days.DayOf(nDate);
    }
    QStringList expected;
    for (quint64 nDate : dates) {
        expected << CPhotoDateMap::DayOf(nDate);
    }
    // The old zone must be back before the comparison, since a failing QCOMPARE returns at once
    // and would leave the row's zone to the rows and tests that follow.
    if (saved.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", saved);
    }
    QCOMPARE(texts, expected);
}

void TestErasePhotoPages::photoView_loadsFortyFiveFirstThenTheScrollStep()
{
    QList<PHOTO_INFO> records = Days({10, 5, 40});
    // With 1 as its first argument the page lets the user change the selection; with 0 it is
    // view-only. The list must outlive the page, which goes on writing to it, so the tests declare
    // the list first and it is destroyed last.
    PhotoView page(1, &records);
    Show(page);
    QCOMPARE(page.DateList(), QList<QString>({"2023-03-08", "2023-03-07", "2023-03-06"}));
    QCOMPARE(page.DateCounts(), QList<int>({10, 5, 40}));
    // Each day asks for up to 30 until 30 are reached: 10 + 5 + 30.
    QCOMPARE(page.ThumbnailCount(), 45);
    for (ImagePreviewControls* block : page.PreviewBlocks()) {
        QVERIFY(block->isVisible());
    }
    QCOMPARE(page.PreviewBlocks().at(2)->thumbnailCount(), 30);
    // Lets pending layout work run, so that the scroll bar's range takes in the new tiles.
    QCoreApplication::processEvents();

    QScrollBar* scroll = page.ui.scrollArea->verticalScrollBar();
    // setValue cuts its argument to the maximum, so on a shorter page the steps below would not
    // reach the positions they name.
    QVERIFY(scroll->maximum() >= 300);
    scroll->setValue(200);
    QCOMPARE(page.ThumbnailCount(), 45);
    // At 200 nothing more was loaded; at 300 the next batch comes. The last day had 30 of its 40
    // tiles, so only 10 are left to make: 45 + 10 = 55, and its block reports that it is finished.
    scroll->setValue(300);
    QCOMPARE(page.ThumbnailCount(), 55);
    QVERIFY(page.PreviewBlocks().at(2)->loadFinshed());
}

void TestErasePhotoPages::photoView_dayChoiceLoadsFortyAndTheBottomTwenty()
{
    QList<PHOTO_INFO> records = Days({3, 100});
    PhotoView page(1, &records);
    // The first load makes 3 + 30 tiles. The first day leaves the total below 30, so the second
    // day still gets its full request of 30 and not the 27 that are lacking.
    Show(page);
    ImagePreviewControls* big = page.PreviewBlocks().at(1);
    // The small day does not shorten the next day's request.
    QCOMPARE(big->thumbnailCount(), 30);
    // Entry 0 of the box stands for all days, so entry 2 is the block at index 1. Choosing a day
    // hides the other blocks and adds 40 tiles to the chosen one: 30 + 40 = 70.
    page.ui.comboBox->setCurrentIndex(2);
    QCOMPARE(big->thumbnailCount(), 70);
    QVERIFY(!page.PreviewBlocks().at(0)->isVisible());
    QVERIFY(big->isVisible());
    QCoreApplication::processEvents();
    QScrollBar* scroll = page.ui.scrollArea->verticalScrollBar();
    // Halfway down nothing is loaded for a single day; only reaching the bottom adds the next 20,
    // giving 90 of 100.
    scroll->setValue(scroll->maximum() / 2);
    QCOMPARE(big->thumbnailCount(), 70);
    scroll->setValue(scroll->maximum());
    QCOMPARE(big->thumbnailCount(), 90);
}

void TestErasePhotoPages::photoView_groupsByLocalDayWithItsFallbacks()
{
    // Three records that take their day from different places: the first from nDate, the second
    // from digits in strDate read as seconds since 2001, the third from neither, which makes it
    // today's.
    QList<PHOTO_INFO> records{PHOTO_INFO(), PHOTO_INFO(), PHOTO_INFO()};
    records[0].nDate = kLateEvening;
    // A whole day after 2001-01-01 00:00 UTC is still the first of January in New York.
    records[1].strDate = QString::number(kSecondsPerDay);
    // With no date text and no nDate set, the record has nothing left to go by.
    records[2].strDate.clear();
    for (PHOTO_INFO& record : records) {
        record.strPath = "/nowhere/fallback.jpg";
    }
    // Constructing the page is enough to group the records. It also writes the day it found back
    // into each strDate, replacing the digits of the second one, and lists the days newest first
    // whatever the order of the records.
    PhotoView page(1, &records);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    QCOMPARE(records[0].strDate, QString("2023-03-08"));
    QCOMPARE(records[1].strDate, QString("2001-01-01"));
    QCOMPARE(records[2].strDate, today);
    QCOMPARE(page.DateList(), QList<QString>({today, "2023-03-08", "2001-01-01"}));
}

void TestErasePhotoPages::photoView_reportsCheckedPartlyAndNone()
{
    QList<PHOTO_INFO> records = Days({2, 2, 2});
    PhotoView page(1, &records);
    Show(page);
    // The page starts with every record selected.
    QCOMPARE(CheckedCount(records), 6);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Checked);
    // The signal has a form with one int and one with two, so the overload must be named. Its
    // number follows Qt::CheckState: 0 for none selected, 1 for some, 2 for all.
    QSignalSpy states(&page, QOverload<int>::of(&PhotoView::checkCheckSignal));

    EraseImageControls* tile = FirstTile(page);
    QVERIFY(tile->ui.checkBox->isVisible());
    // A click on the picture itself toggles the tile. The record loses its mark, the tile's check
    // box hides, and the picture goes back from faded to full opacity, which is the alpha of 255
    // tested below.
    QTest::mouseClick(tile->ui.label, Qt::LeftButton);
    QVERIFY(!records[0].bIsChecked);
    QVERIFY(!tile->ui.checkBox->isVisible());
    QCOMPARE(tile->ui.label->pixmap(Qt::ReturnByValue).toImage().pixelColor(50, 50).alpha(), 255);
    QCOMPARE(states.last().at(0).toInt(), 1);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::PartiallyChecked);

    // From partly checked, the first click selects everything and the second clears it, so one
    // deselected photo does not turn the next click into a clear.
    QTest::mouseClick(page.ui.checkBox_selectAll, Qt::LeftButton);
    QCOMPARE(CheckedCount(records), 6);
    QCOMPARE(states.last().at(0).toInt(), 2);
    QTest::mouseClick(page.ui.checkBox_selectAll, Qt::LeftButton);
    QCOMPARE(CheckedCount(records), 0);
    QCOMPARE(states.last().at(0).toInt(), 0);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Unchecked);
    // The blocks' own header boxes follow the page's box.
    QCOMPARE(page.PreviewBlocks().at(1)->getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
}

void TestErasePhotoPages::photoView_selectAllOffReachesRecordsWithoutATile()
{
    QList<PHOTO_INFO> records = Days({100});
    PhotoView page(1, &records);
    // The page has not been shown, so this call makes its blocks first. It makes 30 tiles for 100
    // records, and the other 70 can be cleared through the list alone.
    page.RefreshCheckBoxInit(false);
    QCOMPARE(page.ThumbnailCount(), 30);
    QCOMPARE(CheckedCount(records), 0);
    page.receiveLeftCheckBoxState(true);
    QCOMPARE(CheckedCount(records), 100);
    // A day's box reaches its records without a tile as well.
    page.ui.comboBox->setCurrentIndex(1);
    // This slot acts on the day chosen in the combo box, so the choice above has to come first.
    // Entry 1 is the newest day.
    page.slotCheckBoxCurrentDate(false);
    QCOMPARE(CheckedCount(records), 0);
}

void TestErasePhotoPages::photoView_makesItsBlocksWhenShownOrAskedToSelect()
{
    // A scan builds a page per kind; one never opened makes no blocks, yet its records are
    // grouped and selected.
    QList<PHOTO_INFO> records = Days({10, 5, 40});
    PhotoView hidden(1, &records);
    // The day counts come from grouping the records in the constructor and do not need a block.
    QCOMPARE(hidden.DateCounts(), QList<int>({10, 5, 40}));
    QVERIFY(hidden.PreviewBlocks().isEmpty());
    // Days() selects 5 + 3 + 20 = 28 of these records; the page has raised that to all 55 before
    // it is shown.
    QCOMPARE(CheckedCount(records), 55);

    // Cleared by its category box before it is shown: made then, and every record follows.
    QSignalSpy states(&hidden, QOverload<int>::of(&PhotoView::checkCheckSignal));
    hidden.receiveLeftCheckBoxState(false);
    QCOMPARE(hidden.PreviewBlocks().size(), 3);
    // The whole first load is made within the call, 10 + 5 + 30 tiles, and not in slices as on
    // showing, so the clear finds every block in place.
    QCOMPARE(hidden.ThumbnailCount(), 45);
    QCOMPARE(CheckedCount(records), 0);
    QCOMPARE(states.last().at(0).toInt(), 0);

    QList<PHOTO_INFO> others = Days({3, 100});
    PhotoView shown(1, &others);
    QVERIFY(shown.PreviewBlocks().isEmpty());
    Show(shown);
    QCOMPARE(shown.ThumbnailCount(), 33);
    QCOMPARE(shown.ui.checkBox_selectAll->checkState(), Qt::Checked);
    // Shown again, it keeps the blocks it has.
    shown.hide();
    // A second showing must not start another first load, which would double the blocks or add
    // tiles to them.
    Show(shown);
    QCOMPARE(shown.PreviewBlocks().size(), 2);
    QCOMPARE(shown.ThumbnailCount(), 33);
}

void TestErasePhotoPages::photoView_manyDaysMakesTheirBlocksAsTheyAreNeeded()
{
    // Forty days of one file: the first load fills thirty, and only their blocks are made.
    QList<PHOTO_INFO> records = Days(QVector<int>(40, 1).toList());
    PhotoView page(1, &records);
    Show(page);
    QCOMPARE(page.PreviewBlocks().size(), 30);
    // The box lists all forty days and the entry for all of them, although ten days have no block
    // yet.
    QCOMPARE(page.ui.comboBox->count(), 41);
    QCOMPARE(CheckedCount(records), 40);
    QSignalSpy states(&page, QOverload<int>::of(&PhotoView::checkCheckSignal));

    // The all-days box and select-all reach the days not made yet.
    page.slotCheckBoxCurrentDate(false);
    QCOMPARE(CheckedCount(records), 0);
    QCOMPARE(states.last().at(0).toInt(), 0);
    // Select-all covers the forty records too, so the state it reports is 2 although only thirty
    // of them have tiles.
    page.slotCheckBoxSelectAll(true);
    QCOMPARE(CheckedCount(records), 40);
    QCOMPARE(states.last().at(0).toInt(), 2);
    page.receiveLeftCheckBoxState(false);
    QCOMPARE(CheckedCount(records), 0);
    QCOMPARE(states.last().at(0).toInt(), 0);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Unchecked);

    // The oldest day, chosen in the box, is made then, and starts as the page left it.
    page.ui.comboBox->setCurrentIndex(40);
    // Entry 40 is the block at index 39. Making it also makes the blocks of the days between, from
    // 30 to 38, so a block's index stays the index of its day.
    QCOMPARE(page.PreviewBlocks().size(), 40);
    ImagePreviewControls* oldest = page.PreviewBlocks().at(39);
    QVERIFY(oldest->isVisible());
    QCOMPARE(oldest->thumbnailCount(), 1);
    QCOMPARE(oldest->getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    QCOMPARE(page.ui.checkBox_currentDatePhoto->checkState(), Qt::Unchecked);
    QCOMPARE(CheckedCount(records), 0);
    page.slotCheckBoxCurrentDate(true);
    QCOMPARE(CheckedCount(records), 1);
    // Days() writes the newest day first, so the last record belongs to the oldest day. With 1 of
    // 40 records selected the page reports 1, partly checked.
    QVERIFY(records.last().bIsChecked);
    QCOMPARE(states.last().at(0).toInt(), 1);
}

void TestErasePhotoPages::photoView_firstLoadComesInSlicesAndGivesWayToTheUser()
{
    // Showing the page makes a first slice; the rest follows on later turns.
    QList<PHOTO_INFO> records = Days({10, 5, 40});
    PhotoView page(1, &records);
    // Show() is not used here, because it waits for the first load to end and the unfinished state
    // could not be seen.
    page.resize(802, 590);
    page.show();
    QVERIFY(page.FirstLoadPending());
    QVERIFY(page.ThumbnailCount() > 0);
    QVERIFY(page.ThumbnailCount() < 45);

    // What the user does first completes it, and reaches every record.
    QSignalSpy states(&page, QOverload<int>::of(&PhotoView::checkCheckSignal));
    // A selection made during the load finishes it first, within the same call. If the slices went
    // on afterwards, blocks made later could disagree with what the user chose.
    page.receiveLeftCheckBoxState(false);
    QVERIFY(!page.FirstLoadPending());
    QCOMPARE(page.ThumbnailCount(), 45);
    QCOMPARE(CheckedCount(records), 0);
    QCOMPARE(states.last().at(0).toInt(), 0);
    for (ImagePreviewControls* block : page.PreviewBlocks()) {
        QVERIFY(block->isVisible());
        QCOMPARE(block->getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    }
    page.slotCheckBoxSelectAll(true);
    QCOMPARE(CheckedCount(records), 55);
    QCOMPARE(states.last().at(0).toInt(), 2);

    // Left alone, it ends by itself with what a load at once makes.
    QList<PHOTO_INFO> others = Days({3, 100});
    PhotoView other(1, &others);
    other.resize(802, 590);
    other.show();
    QVERIFY(other.FirstLoadPending());
    // Waiting turns the event loop, and that alone must bring the remaining slices, up to the same
    // 3 and 30 tiles that a load without slices gives.
    QTRY_VERIFY(!other.FirstLoadPending());
    QCOMPARE(other.PreviewBlocks().at(0)->thumbnailCount(), 3);
    QCOMPARE(other.PreviewBlocks().at(1)->thumbnailCount(), 30);
    QVERIFY(other.PreviewBlocks().at(1)->isVisible());
    QCOMPARE(other.ui.checkBox_selectAll->checkState(), Qt::Checked);
    QCOMPARE(CheckedCount(others), 103);
}

void TestErasePhotoPages::photoView_viewOnlyChangesNothingAndReportsNothing()
{
    QList<PHOTO_INFO> records = Days({3, 3});
    // With 0 the page is view-only. It still selects every record when made, as the count of 6
    // below shows against the 4 that Days() marks, but from then on nothing may change them.
    PhotoView page(0, &records);
    Show(page);
    QSignalSpy states(&page, QOverload<int>::of(&PhotoView::checkCheckSignal));
    QCOMPARE(page.ui.widget_12->height(), 0);
    QVERIFY(!page.ui.checkBox_currentDatePhoto->isVisible());
    QVERIFY(!page.PreviewBlocks().at(0)->ui.checkBox_Date->isVisible());
    // The record is selected, yet its tile shows neither the check box nor the faded picture.
    EraseImageControls* tile = FirstTile(page);
    QVERIFY(!tile->ui.checkBox->isVisible());
    // Three ways to change a selection are tried: a click on a tile, the category box, and a
    // refresh. None may alter a record or send a signal, since the spy is already listening.
    QTest::mouseClick(tile->ui.label, Qt::LeftButton);
    page.receiveLeftCheckBoxState(false);
    page.RefreshCheckBoxInit(false);
    QCOMPARE(CheckedCount(records), 6);
    QVERIFY(!tile->ui.checkBox->isVisible());
    QCOMPARE(tile->ui.label->pixmap(Qt::ReturnByValue).toImage().pixelColor(50, 50).alpha(), 255);
    QCOMPARE(states.count(), 0);
}

void TestErasePhotoPages::photoView_accountPageObeysOnlyItsOwnIndex()
{
    QList<PHOTO_INFO> records = Days({4});
    // The third argument gives the page an account index. A selection call is obeyed only if it
    // carries the same index, so one signal can go to several such pages and reach the right one.
    PhotoView page(1, &records, 2);
    QSignalSpy single(&page, QOverload<int>::of(&PhotoView::checkCheckSignal));
    QSignalSpy account(&page, QOverload<int, int>::of(&PhotoView::checkCheckSignal));
    page.receiveLeftCheckBoxState(false, 3);
    QCOMPARE(CheckedCount(records), 4);
    QCOMPARE(account.count(), 0);
    page.receiveLeftCheckBoxState(false, 2);
    QCOMPARE(CheckedCount(records), 0);
    // An account page answers with the two-int form, the state followed by its own index, and
    // leaves the one-int form silent. Whoever listens must therefore connect to the form that fits
    // the page.
    QCOMPARE(account.last(), QList<QVariant>({0, 2}));
    QCOMPARE(single.count(), 0);
}

void TestErasePhotoPages::photoView_refilledDayBoxIsIgnored()
{
    QList<PHOTO_INFO> records = Days({3, 3});
    PhotoView page(1, &records);
    Show(page);
    // Entry 1 leaves only the newest day visible. The refill must then keep that view; if -1 were
    // taken for a choice, the visible blocks would change.
    page.ui.comboBox->setCurrentIndex(1);
    QVERIFY(!page.PreviewBlocks().at(1)->isVisible());
    // Refilling reports -1 first; no day is chosen by it.
    page.ui.comboBox->AddItems(QStringList());
    QVERIFY(page.PreviewBlocks().at(0)->isVisible());
    QVERIFY(!page.PreviewBlocks().at(1)->isVisible());
}

void TestErasePhotoPages::block_createsBatchesInRowsOfFive_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("batches");
    QTest::addColumn<QString>("label");
    // The batches are what successive requests for 20 return: 47 gives 20, 20 and a last 7. The
    // label uses the plural for one photo as well.
    QTest::newRow("three") << 3 << QList<int>{3} << "3 photos";
    QTest::newRow("forty-seven") << 47 << QList<int>{20, 20, 7} << "47 photos";
    QTest::newRow("one") << 1 << QList<int>{1} << "1 photos";
}

void TestErasePhotoPages::block_createsBatchesInRowsOfFive()
{
    QFETCH(int, count);
    QFETCH(QList<int>, batches);
    QFETCH(QString, label);
    QList<PHOTO_INFO> records = Days({count});
    // The block is made here without a page. A page would have written the day texts, so the test
    // sets them itself to the day the block is given.
    for (PHOTO_INFO& record : records) {
        record.strDate = "2023-03-08";
    }
    ImagePreviewControls block(&records, "2023-03-08", count, ImagePreviewControls::eKindErase, 1, nullptr,
                               nullptr);
    // The label shows the full count before any thumbnail exists.
    QCOMPARE(block.ui.label_DateNum->text(), label);
    for (int i = 0; i < batches.size(); ++i) {
        QVERIFY(!block.loadFinshed());
        QCOMPARE(block.initData(0, 20), batches.at(i));
    }
    QVERIFY(block.loadFinshed());
    // With all thumbnails made a further request returns 0, while a first argument of 20 returns
    // -1. A caller that adds up the results must tell the two apart.
    QCOMPARE(block.initData(0, 20), 0);
    QCOMPARE(block.initData(20, 20), -1);
    const int nLast = count - 1;
    int nRow = -1;
    int nColumn = -1;
    int nSpan = 0;
    int nColumnSpan = 0;
    block.ui.gridLayout->getItemPosition(block.ui.gridLayout->indexOf(block.thumbnail(nLast)), &nRow,
                                         &nColumn, &nSpan, &nColumnSpan);
    // Tiles fill rows of five from the left. The last of 47 has index 46 and so stands in column
    // 46 % 5 = 1 of row 46 / 5 = 9.
    QCOMPARE(QPoint(nColumn, nRow), QPoint(nLast % 5, nLast / 5));
    // A day of fewer than five fills the rest of its row with a spacer.
    QCOMPARE(block.ui.gridLayout->count(), count < 5 ? count + 1 : count);
    if (count < 5) {
        QCOMPARE(block.ui.gridLayout->contentsMargins(), QMargins(10, 10, 20, 0));
    }
}

void TestErasePhotoPages::block_headerStateDecidesNewThumbnails()
{
    QList<PHOTO_INFO> records = Days({30});
    for (PHOTO_INFO& record : records) {
        record.strDate = "2023-03-08";
        record.bIsChecked = true;
    }
    ImagePreviewControls block(&records, "2023-03-08", 30, ImagePreviewControls::eKindErase, 1, nullptr,
                               nullptr);
    // Only 10 of the 30 records have tiles when the header is clicked. The click must clear the
    // other 20 as well, hence a count of 0.
    block.initData(0, 10);
    QTest::mouseClick(block.ui.checkBox_Date, Qt::LeftButton);
    QCOMPARE(block.getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    QCOMPARE(CheckedCount(records), 0);
    // The second batch, indexes 10 to 19, is made under an unchecked header and must leave its
    // records unselected.
    block.initData(0, 10);
    auto tileAt = [&block](int i) { return qobject_cast<EraseImageControls*>(block.thumbnail(i)); };
    QVERIFY(!tileAt(15)->getCheckboxState());
    QCOMPARE(CheckedCount(records), 0);
    // With the header partly checked the next thumbnails come checked.
    QTest::mouseClick(tileAt(0)->ui.label, Qt::LeftButton);
    QCOMPARE(block.getPreviewControlCheckBoxStates(), int(Qt::PartiallyChecked));
    block.initData(0, 10);
    QVERIFY(tileAt(25)->getCheckboxState());
    // Tile 0 and the ten of the last batch, 20 to 29, make 11. The second batch stays cleared,
    // because the header's state is applied as thumbnails are made and not to those already there.
    QCOMPARE(CheckedCount(records), 11);
}

void TestErasePhotoPages::block_exportKindReportsToItsPage()
{
    QList<PHOTO_INFO> records = Days({4});
    for (PHOTO_INFO& record : records) {
        record.strDate = "2023-03-08";
        record.bIsChecked = true;
    }
    ImageExportBrowseView page;
    // The export page needs its records and its day box filled before the block reports to it,
    // since its totals are taken from those records.
    page.setExportBrowseData(&records);
    page.InitComboBox();
    // This constructor takes a page where the erase one takes a kind, and the block then makes
    // ImageControls tiles. The block is declared after the page, so it is destroyed before the
    // page it points to.
    ImagePreviewControls block(&records, "2023-03-08", 4, &page, nullptr);
    // The block is never shown, so isVisible() would be false for any child. isVisibleTo() asks
    // whether the label would appear along with the block.
    QVERIFY(!block.ui.label_DateNum_2->isVisibleTo(&block));
    QCOMPARE(block.initData(0, 20), 4);
    auto* tile = qobject_cast<ImageControls*>(block.thumbnail(1));
    QVERIFY(tile);
    QTest::mouseClick(tile->ui.checkBox, Qt::LeftButton);
    QVERIFY(!records[1].bIsChecked);
    QCOMPARE(block.getPreviewControlCheckBoxStates(), int(Qt::PartiallyChecked));
    // One of four records is now cleared, which leaves 3 photos and 3 * 100 = 300 bytes.
    QCOMPARE(page.ui.label_checkCount->text(), QString("3"));
    QCOMPARE(page.ui.label_checkSize->text(), QString("300.00Byte"));
}

void TestErasePhotoPages::imageShowWid_groupsNewestFirstAndFollowsTheGrid()
{
    QList<PHOTO_INFO> records = DatedDays({2, 1, 3});
    // Reversed, the records run from the oldest day to the newest, so the page has to do the
    // ordering itself.
    std::reverse(records.begin(), records.end());
    for (PHOTO_INFO& record : records) {
        record.bIsChecked = true;
    }
    CImageShowWid page(1, &records);
    Show(page);
    QSignalSpy states(&page, &CImageShowWid::SlotStateChanged);
    page.InitData();
    QCOMPARE(page.ui.graphicsView->groupCount(), 3);
    QCOMPARE(page.ui.graphicsView->groups().at(0)->date(), QString("2023-03-08"));
    QCOMPARE(page.ui.graphicsView->groups().at(0)->headerWidth(), 575);
    // This box has one entry per day and none for all days, unlike the one on PhotoView.
    QCOMPARE(page.ui.comboBox->count(), 3);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Checked);

    // Deselecting a single item in the grid travels through the page, which sends the new state, 1
    // for partly selected. Clearing the whole grid then gives 0.
    page.ui.graphicsView->groups().at(0)->imageItem(0)->setSelected(false);
    QCOMPARE(states.last().at(0).toInt(), 1);
    page.ui.graphicsView->selectAll(false);
    QCOMPARE(states.last().at(0).toInt(), 0);
    // A refilled day box reports -1, which scrolls nowhere.
    page.ui.comboBox->AddItems(QStringList{"1999-01-01"});
    QCOMPARE(page.ui.graphicsView->verticalScrollBar()->value(), 0);
}

void TestErasePhotoPages::imageShowWid_categoryBoxClearsEveryRecord()
{
    QList<PHOTO_INFO> records = DatedDays({4, 4});
    CImageShowWid page(1, &records);
    // The page works without being shown, but the days are filed by InitData() and not by the
    // constructor.
    page.InitData();
    page.slotCheckBoxSelectAll(false);
    QCOMPARE(CheckedCount(records), 0);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Unchecked);
    // Days() had selected 2 of 4 on each day. Reaching 8 shows that the box sets every record and
    // does not bring back the marks from before.
    page.slotCheckBoxSelectAll(true);
    QCOMPARE(CheckedCount(records), 8);

    // With no records there is no day and no group, and the box stays checked, as nothing is left
    // unselected.
    QList<PHOTO_INFO> none;
    CImageShowWid empty(1, &none);
    empty.InitData();
    QCOMPARE(empty.ui.comboBox->count(), 0);
    QCOMPARE(empty.ui.graphicsView->groupCount(), 0);
    QCOMPARE(empty.ui.checkBox_selectAll->checkState(), Qt::Checked);
}

void TestErasePhotoPages::imageShowWid_viewOnlyHidesTheBarsAndMarks()
{
    QList<PHOTO_INFO> records = Days({2});
    records[0].strDate = records[1].strDate = "2023-03-08";
    CImageShowWid page(0, &records);
    Show(page);
    page.InitData();
    QVERIFY(!page.ui.widget->isVisible());
    QVERIFY(!page.ui.widget_2->isVisible());
    ImageGraphicsItem* item = page.ui.graphicsView->groups().at(0)->imageItem(1);
    // Read after InitData(), so only the effect of the click is tested and not what loading may
    // have done to the mark.
    const bool bBefore = records[1].bIsChecked;
    // The click is sent to the viewport, so a point inside the item is carried from item to scene
    // to viewport coordinates. Without this it could land beside the picture and the test would
    // prove nothing.
    QTest::mouseClick(page.ui.graphicsView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.ui.graphicsView->mapFromScene(item->mapToScene(QPointF(60, 60))));
    QCOMPARE(records[1].bIsChecked, bBefore);
}

void TestErasePhotoPages::imageShowWid_countsTheSelectionByPhotoDayAndAll()
{
    // Three days of 7, 12 and 3 photos, every other one selected: 4 + 6 + 2.
    QList<PHOTO_INFO> records = DatedDays({7, 12, 3});
    CImageShowWid page(1, &records);
    Show(page);
    page.InitData();
    ImageListGraphicsView* grid = page.ui.graphicsView;
    // Three counts must agree after every step: the marks in the records, the selected items of
    // the scene, and the count the grid keeps. The comparisons return from the lambda only, so the
    // steps after a failed one still run.
    auto expect = [&](int nSelected, Qt::CheckState state) {
        QCOMPARE(CheckedCount(records), nSelected);
        QCOMPARE(grid->selectedItems().size(), nSelected);
        QCOMPARE(grid->selectedCount(), nSelected);
        QCOMPARE(page.ui.checkBox_selectAll->checkState(), state);
    };
    expect(12, Qt::PartiallyChecked);
    // The text is kept because the day is chosen by it again further down, after the grid has
    // changed several times. Selecting its 12 photos raises the total from 12 to 4 + 12 + 2 = 18.
    const QString busyDay = grid->groups().at(1)->date();
    grid->selectGroup(busyDay, true);
    expect(18, Qt::PartiallyChecked);
    // Selected one at a time, the photos must bring the box to checked by themselves, exactly when
    // the 22nd is reached.
    for (ImageGraphicsGroup* group : grid->groups()) {
        for (ImageGraphicsItem* item : group->allImages()) {
            item->setSelected(true);
        }
    }
    expect(22, Qt::Checked);
    // Taking out the first day's 7 leaves 22 - 7 = 15.
    grid->selectGroup(grid->groups().at(0)->date(), false);
    expect(15, Qt::PartiallyChecked);
    grid->selectAll(false);
    expect(0, Qt::Unchecked);
    grid->groups().at(2)->imageItem(1)->setSelected(true);
    expect(1, Qt::PartiallyChecked);
    page.slotCheckBoxSelectAll(true);
    expect(22, Qt::Checked);

    // Removing selected photos takes them out of the count; a reload counts from the records.
    int nCount = 22;
    unsigned long long nSize = 2200;
    // Clearing the busy day leaves 7 + 3 = 10 selected. Removing those lowers the caller's total
    // from 22 to 12, which is passed in and changed in place.
    grid->selectGroup(busyDay, false);
    grid->removeSelectedItems(nCount, nSize);
    QCOMPARE(nCount, 12);
    QCOMPARE(grid->selectedCount(), 0);
    grid->selectAll(true);
    QCOMPARE(grid->selectedCount(), 12);
    // The mark is changed behind the grid's back, so only a reload can bring the grid's count back
    // in line with the records.
    records[0].bIsChecked = false;
    page.InitData();
    QCOMPARE(grid->selectedCount(), CheckedCount(records));
    QCOMPARE(grid->selectedItems().size(), CheckedCount(records));
}

void TestErasePhotoPages::imageShowWid_countsTheSelectionWhileItsDaysAreStillMade()
{
    // Three days of 1050, 1800 and 450 photos, every other one selected: more than the grid
    // makes at once, so the later days come in slices.
    QList<PHOTO_INFO> records = DatedDays({1050, 1800, 450});
    // Half of each day is selected at the start: 525 + 900 + 225 = 1650.
    CImageShowWid page(1, &records);
    Show(page);
    page.InitData();
    ImageListGraphicsView* grid = page.ui.graphicsView;
    QVERIFY(grid->loadPending());
    // The scene's selected items are left out here, because days still to come have no items yet.
    // They are compared once loading has ended.
    auto expect = [&](int nSelected, Qt::CheckState state) {
        QCOMPARE(CheckedCount(records), nSelected);
        QCOMPARE(grid->selectedCount(), nSelected);
        QCOMPARE(page.ui.checkBox_selectAll->checkState(), state);
    };
    expect(1650, Qt::PartiallyChecked);
    // The first day has some tiles and more to come; its box reaches both.
    const QString firstDay = page.DateList().at(0);
    // The days are taken from the page, which knows all of them already, and not from the grid's
    // groups, which may not be made yet.
    const QString busyDay = page.DateList().at(1);
    const QString lastDay = page.DateList().at(2);
    QVERIFY(grid->groups().at(0)->imageCount() < 1050);
    // The steps below are 1650 - 525 = 1125, then 1125 + 900 = 2025, then all 3300, then 3300 -
    // 450 = 2850. Each is a change against the marks the day already had, including photos without
    // a tile.
    grid->selectGroup(firstDay, false);
    expect(1125, Qt::PartiallyChecked);
    grid->selectGroup(busyDay, true);
    expect(2025, Qt::PartiallyChecked);
    page.slotCheckBoxSelectAll(true);
    expect(3300, Qt::Checked);
    grid->selectGroup(lastDay, false);
    expect(2850, Qt::PartiallyChecked);

    // The remaining slices must take up the marks as they now stand. A tile made from an older
    // state would move the count away from 2850.
    QTRY_VERIFY(!grid->loadPending());
    expect(2850, Qt::PartiallyChecked);
    QCOMPARE(grid->selectedItems().size(), 2850);
    QCOMPARE(grid->groups().at(0)->imageCount(), 1050);
    // A group's state uses the same numbers as the signals: 2 for all selected, 0 for none. The
    // last day was cleared while tiles were still being made, and so must come out empty.
    QCOMPARE(grid->groups().at(0)->checkState(), 2);
    QCOMPARE(grid->groups().at(2)->date(), lastDay);
    QCOMPARE(grid->groups().at(2)->checkState(), 0);
    grid->groups().at(2)->imageItem(0)->setSelected(true);
    expect(2851, Qt::PartiallyChecked);
    page.slotCheckBoxSelectAll(false);
    expect(0, Qt::Unchecked);
    QCOMPARE(grid->selectedItems().size(), 0);
}

void TestErasePhotoPages::imageShowWid_filesALongListInSlicesAndKeepsTheSelectionMadeMeanwhile()
{
    // One record more than the page files at once: the days come a turn later.
    QList<PHOTO_INFO> records = DatedDays({2500, 1501});
    CImageShowWid page(1, &records);
    Show(page);
    page.InitData();
    ImageListGraphicsView* grid = page.ui.graphicsView;
    QVERIFY(page.PlanPending());
    // Until the filing is done, neither the grid nor the day box shows any day, so no half-counted
    // day can be chosen.
    QCOMPARE(grid->groupCount(), 0);
    QCOMPARE(page.ui.comboBox->count(), 0);
    // The category box clears every record, those filed already and the one still to come.
    page.slotCheckBoxSelectAll(false);
    QCOMPARE(CheckedCount(records), 0);

    // There are two stages, each with its own waiting: the page files records into days, then the
    // grid makes their tiles. This waits for the first stage only.
    QTRY_VERIFY(!page.PlanPending());
    QCOMPARE(page.DateList().size(), 2);
    QCOMPARE(page.ui.comboBox->count(), 2);
    QCOMPARE(grid->selectedCount(), 0);
    QCOMPARE(page.ui.checkBox_selectAll->checkState(), Qt::Unchecked);
    // Makes the remaining tiles at once instead of waiting for the slices, so that the image
    // counts below are final.
    grid->finishLoading();
    QCOMPARE(grid->groupCount(), 2);
    QCOMPARE(grid->groups().at(0)->imageCount(), 2500);
    QCOMPARE(grid->groups().at(1)->imageCount(), 1501);
    QCOMPARE(grid->selectedItems().size(), 0);
    page.slotCheckBoxSelectAll(true);
    QCOMPARE(CheckedCount(records), 4001);
    QCOMPARE(grid->selectedCount(), 4001);
}

void TestErasePhotoPages::dayBoxes_sizeHintsLeaveTheirDaysUnmeasured()
{
    // The day boxes have a fixed size: a hint that measured every day's text would only cost
    // time on a device with thousands of days.
    const QString shortDay = "1";
    const QString longDay(200, 'W');
    QList<PHOTO_INFO> none;
    // Takes a function that makes the page, because a fresh one is needed for each text and the
    // two page classes differ. The hint for one letter must equal the hint for 200 wide ones,
    // which holds only if the text is not measured.
    auto hints = [&](auto makePage) {
        QList<QSize> sizes;
        for (const QString& day : {shortDay, longDay}) {
            auto page = makePage();
            page->ui.comboBox->AddItems(QStringList{day});
            sizes.append(page->ui.comboBox->sizeHint());
        }
        return sizes;
    };
    const QList<QSize> grid = hints([&] { return std::make_unique<CImageShowWid>(1, &none); });
    QCOMPARE(grid.at(1), grid.at(0));
    const QList<QSize> blocks = hints([&] { return std::make_unique<PhotoView>(1, &none); });
    QCOMPARE(blocks.at(1), blocks.at(0));
}

void TestErasePhotoPages::label_fadesSelectedPicturesAndTogglesOnLeftClick()
{
    BRStyleLabel label;
    // Set before the picture is loaded, since with 0 the label shows the full picture even when
    // selected, as the end of this test checks.
    label.setEraseType(1);
    // The format has no transparency, so an alpha below 255 can come only from the fading. At 400
    // by 300 the picture also differs in shape from the square tile, which shows whether it is
    // squeezed or cropped.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = QDir::tempPath() + "/label-picture.png";
    QVERIFY(picture.save(path));
    label.loadPhotoData(path, 0, 0, 100, 100, false, 0, 1);
    // Squeezed to the tile without cropping.
    QCOMPARE(label.normalPixmap().size(), QSize(100, 100));
    QCOMPARE(label.checkedPixmap().toImage().pixelColor(10, 10).alpha(), BRStyleLabel::kFadedAlpha);
    QCOMPARE(label.pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10).alpha(), BRStyleLabel::kFadedAlpha);

    QSignalSpy changed(&label, &BRStyleLabel::changeLabelSignal);
    // The label starts out selected, so the first left click reports false and the next one true.
    // The right click between them must add no signal, hence the count of 1.
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(changed.last().at(0).toBool(), false);
    QCOMPARE(label.pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10).alpha(), 255);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(changed.count(), 1);
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(changed.last().at(0).toBool(), true);
    // View-only shows the full picture whatever the flag.
    label.setEraseType(0);
    // Setting the mark on a view-only label must not bring the faded picture back.
    label.slotCheckBox(true);
    QCOMPARE(label.pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10).alpha(), 255);
}

void TestErasePhotoPages::label_defaultPictureByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("picture");
    // Kinds 0, 1 and 34 find their picture without a suffix; kind 100049 finds it by the suffix.
    // An empty name means there is no default picture, as for an unknown kind.
    QTest::newRow("photo") << 0 << ""
                           << "default_photo.png";
    QTest::newRow("video") << 1 << ""
                           << "default_video.png";
    QTest::newRow("voice") << 34 << ""
                           << "default_audio.png";
    QTest::newRow("upper-case word") << 100049 << "DOCX"
                                     << "default_word.png";
    // The suffix matches both pdf and zip, so this row fixes which is tried first.
    QTest::newRow("pdf before zip") << 100049 << "pdf.zip"
                                    << "default_pdf.png";
    QTest::newRow("text document") << 100049 << "txt"
                                   << "";
    QTest::newRow("unknown kind") << 7 << ""
                                  << "";
}

void TestErasePhotoPages::label_defaultPictureByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, suffix);
    QFETCH(QString, picture);
    QCOMPARE(BRStyleLabel::DefaultPicture(kind, suffix), picture);
    BRStyleLabel label;
    // The suffix has to be set before loading, as loading a file that does not exist is what picks
    // the default picture. The pictures come from the folder set in initTestCase; a kind without
    // one must leave the pixmap null.
    label.SetFileSuffixName(suffix);
    label.loadPhotoData("/nowhere/missing.jpg", 0, 0, 100, 100, false, kind, 0);
    QCOMPARE(label.normalPixmap().isNull(), picture.isEmpty());
}

void TestErasePhotoPages::dateBar_reportsItsDateAndLeavesAClickedBoxChecked()
{
    QString date = "2023-03-08";
    CPhotoTimeCheckBar hidden(0, date);
    hidden.show();
    QVERIFY(!hidden.ui.checkBox_currentDatePhoto->isVisible());
    QSignalSpy hiddenClicks(&hidden, &CPhotoTimeCheckBar::SignalCheckboxClicked);
    // Even a bar that hides its check box passes the signal on, with the date it was made for.
    hidden.EmitCheckSignals(false);
    QCOMPARE(hiddenClicks.last(), QList<QVariant>({date, false}));

    CPhotoTimeCheckBar bar(1, date);
    bar.show();
    // The number is written as given, with no lower limit.
    bar.SetPhotoNum(-3);
    QCOMPARE(bar.ui.label_num->text(), QString("-3"));
    QSignalSpy clicks(&bar, &CPhotoTimeCheckBar::SignalCheckboxClicked);
    bar.SetCheckState(Qt::PartiallyChecked);
    QCOMPARE(bar.GetCheckState(), 1);
    // The box goes from partly checked to checked on the first click and to unchecked on the
    // second. The signal carries true and then false, so a listener never has to deal with a third
    // state.
    QTest::mouseClick(bar.ui.checkBox_currentDatePhoto, Qt::LeftButton);
    QCOMPARE(clicks.last(), QList<QVariant>({date, true}));
    QCOMPARE(bar.ui.checkBox_currentDatePhoto->checkState(), Qt::Checked);
    QTest::mouseClick(bar.ui.checkBox_currentDatePhoto, Qt::LeftButton);
    QCOMPARE(clicks.last(), QList<QVariant>({date, false}));
    QCOMPARE(bar.GetCheckState(), 0);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestErasePhotoPages)
#include "tst_erasephotopages.moc"
