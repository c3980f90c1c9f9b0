// The photo grid: layout for six and five columns, selection written through to the records,
// the click regions of headers and tiles, the count badge, the context menu and the keys; the
// selected size and the loading of a large grid in slices.

#include <algorithm>
#include <limits>
#include <memory>

#include <QApplication>
#include <QDate>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "CPhotoDateMap.h"
#include "CTurnDeleter.h"
#include "CommonTools.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImageListGraphicsView.h"
#include "ImageTileBand.h"
#include "WaitUntil.h"

namespace
{

// Records of the given days (day text to photo count), in list order, 1000 bytes each.
QList<PHOTO_INFO> Records(const QList<QPair<QString, int>>& days)
{
    QList<PHOTO_INFO> records;
    for (const auto& day : days) {
        for (int i = 0; i < day.second; ++i) {
            PHOTO_INFO record;
            record.strDate = day.first;
            record.strPath = QStringLiteral("/nowhere/%1-%2.jpg").arg(day.first).arg(i);
            record.nSize = 1000 + i;
            record.bIsChecked = false;
            records.append(record);
        }
    }
    return records;
}

// A grid of a fixed size, shown, loaded from records.
struct Grid
{
    explicit Grid(QList<PHOTO_INFO>& records, int nColumnsVariable = 0, bool bNoSelection = false)
    {
        view.resize(760, 500);
        view.setDefaultColumnsVariable(nColumnsVariable);
        view.setForNoSelected(bNoSelection);
        view.show();
        QList<QString> dates;
        CPhotoDateMap::CollectDates(records, dates);
        for (const QString& date : dates) {
            map.AddDay(&records, date, CPhotoDateMap::ePathLocal);
        }
        nTotal = view.loadPhotos(map.Map());
    }
    ~Grid() { view.clear(); }

    ImageGraphicsItem* Item(int nGroup, int nIndex) const
    {
        return view.groups().at(nGroup)->imageItem(nIndex);
    }
    QPoint ViewportPoint(QGraphicsItem* item, const QPointF& local) const
    {
        return view.mapFromScene(item->mapToScene(local));
    }
    void Click(QGraphicsItem* item, const QPointF& local, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view.viewport(), button, Qt::NoModifier, ViewportPoint(item, local));
    }

    ImageListGraphicsView view;
    CPhotoDateMap map;
    quint64 nTotal = 0;
};

} // namespace

class TestPhotoGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layout_placesDaysNewestFirstInRowsOfTheColumnCount_data();
    void layout_placesDaysNewestFirstInRowsOfTheColumnCount();
    void layout_emptyMapLeavesAnEmptyScene();
    void selection_isWrittenThroughToTheRecordsAndCountedByTheDay();
    void selectedSize_followsEveryChangeAndStaysExactPastTheMaximum();
    void wholeGridTick_isWhatClicksCountsAndRemovalsRead_data();
    void wholeGridTick_isWhatClicksCountsAndRemovalsRead();
    void slices_planTheWholeGridAndTakeSelectionsOfDaysToCome();
    void itemClicks_selectAnywhereButClearOnlyInside_data();
    void itemClicks_selectAnywhereButClearOnlyInside();
    void headerClicks_selectOrClearTheDayOnlyOnTheBox();
    void noSelection_ignoresClicksButCtrlASelectsAll();
    void badge_countTextMovesLeftWithMoreDigits_data();
    void badge_countTextMovesLeftWithMoreDigits();
    void contextMenu_opensOnlyOverItemsAndSelects();
    void scrollTo_bringsTheDayToTheTopAndIgnoresUnknownDates();
    void removeSelected_lastItemOfADayTakesItsHeader();
    void removeSelected_tilesAreNeitherDrawnNorHitAndGoWithTheScene();
    void removeSelected_aSecondTakesWhatIsLeftAndAllGoWithTheScene();
    void removeItems_takesEachNamedTileOnceInAnyOrder_data();
    void removeItems_takesEachNamedTileOnceInAnyOrder();
    void clear_showsAFreshSceneAndDeletesTheTilesInSlices();
    void farTiles_areDrawnAndHitWhereTheyLie_data();
    void farTiles_areDrawnAndHitWhereTheyLie();

private:
    QList<PHOTO_INFO> m_records;
};

void TestPhotoGrid::initTestCase()
{
    CommonTools::SetGSkinImagePath(QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "/");
}

void TestPhotoGrid::layout_placesDaysNewestFirstInRowsOfTheColumnCount_data()
{
    QTest::addColumn<int>("columnsVariable");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("headerWidth");
    QTest::newRow("six columns") << 0 << 6 << 690;
    QTest::newRow("five columns") << -1 << 5 << 575;
}

void TestPhotoGrid::layout_placesDaysNewestFirstInRowsOfTheColumnCount()
{
    QFETCH(int, columnsVariable);
    QFETCH(int, columns);
    QFETCH(int, headerWidth);
    // The older day comes first in the list; the grid shows the newer one on top.
    m_records = Records({{"2019-05-03", 7}, {"2020-01-01", columns}});
    Grid grid(m_records, columnsVariable);

    QCOMPARE(grid.nTotal, quint64(7 * 1000 + 21 + columns * 1000 + (columns - 1) * columns / 2));
    QCOMPARE(grid.view.groupCount(), 2);
    ImageGraphicsGroup* newest = grid.view.groups().at(0);
    ImageGraphicsGroup* older = grid.view.groups().at(1);
    QCOMPARE(newest->date(), QString("2020-01-01"));
    QCOMPARE(older->date(), QString("2019-05-03"));
    QCOMPARE(newest->headerWidth(), headerWidth);
    QCOMPARE(newest->pos(), QPointF(20, 0));
    // One full row: the next header starts one header and one row lower.
    QCOMPARE(older->pos(), QPointF(20, 30 + 115));
    for (int i = 0; i < columns; ++i) {
        QCOMPARE(grid.Item(0, i)->pos(), QPointF(30 + 115 * i, 30));
    }
    // Seven photos wrap after the last column and take two rows.
    QCOMPARE(grid.Item(1, columns - 1)->pos(), QPointF(30 + 115 * (columns - 1), 175));
    QCOMPARE(grid.Item(1, columns)->pos(), QPointF(30, 175 + 115));
    const int nContent = 145 + 30 + 2 * 115;
    const int nHeight = nContent < grid.view.height() - 5 ? grid.view.height() - 5 : nContent;
    QCOMPARE(grid.view.sceneRect(), QRectF(0, 0, grid.view.width(), nHeight));
}

void TestPhotoGrid::layout_emptyMapLeavesAnEmptyScene()
{
    ImageListGraphicsView view;
    view.resize(700, 400);
    QCOMPARE(view.loadPhotos(PhotoDateMap()), quint64(0));
    QCOMPARE(view.groupCount(), 0);
    QCOMPARE(view.scene()->items().size(), 0);
    QCOMPARE(view.sceneRect(), QRectF(0, 0, view.width(), view.height() - 5));
}

void TestPhotoGrid::selection_isWrittenThroughToTheRecordsAndCountedByTheDay()
{
    m_records = Records({{"2021-03-04", 6}});
    m_records[1].bIsChecked = true;
    Grid grid(m_records);
    ImageGraphicsGroup* day = grid.view.groups().at(0);
    QVERIFY(grid.Item(0, 1)->isSelected());
    QCOMPARE(day->checkState(), 1);

    QSignalSpy changed(&grid.view, &ImageListGraphicsView::selectionChanged);
    grid.Item(0, 0)->setSelected(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_records[0].bIsChecked);
    QVERIFY(grid.Item(0, 0)->dataPtr()->bIsChecked);
    // The same value again changes nothing and says nothing.
    grid.Item(0, 0)->setSelected(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(day->checkedCount(), 2);

    grid.view.selectAll(true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(day->checkState(), 2);
    QCOMPARE(grid.view.selectedItems().size(), 6);
    for (const PHOTO_INFO& record : m_records) {
        QVERIFY(record.bIsChecked);
    }
    grid.view.selectAll(false);
    QCOMPARE(day->checkState(), 0);
    QCOMPARE(grid.view.getSelectedItemsSize(), quint64(0));
    for (const PHOTO_INFO& record : m_records) {
        QVERIFY(!record.bIsChecked);
    }
}

void TestPhotoGrid::selectedSize_followsEveryChangeAndStaysExactPastTheMaximum()
{
    constexpr quint64 kMax = std::numeric_limits<quint64>::max();
    m_records = Records({{"2021-03-04", 3}, {"2021-03-05", 2}});
    const quint64 sizes[5] = {kMax - 10, 100, 5, 7, 11};
    for (int i = 0; i < 5; ++i) {
        m_records[i].nSize = sizes[i];
    }
    auto grid = std::make_unique<Grid>(m_records);
    const QString older = "2021-03-04";
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(0));
    grid->Item(0, 0)->setSelected(true);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(7));
    grid->view.selectGroup(older, true);
    QCOMPARE(grid->view.getSelectedItemsSize(), kMax);
    // Past the maximum the figure saturates, yet taking the largest out gives the exact rest.
    grid->Item(1, 0)->setSelected(false);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(112));
    grid->view.selectAll(true);
    QCOMPARE(grid->view.getSelectedItemsSize(), kMax);
    grid->view.selectGroup(older, false);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(18));
    grid->view.selectAll(false);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(0));

    grid->Item(1, 0)->setSelected(true);
    grid->Item(1, 2)->setSelected(true);
    int nCount = 5;
    unsigned long long nSize = 0;
    grid->view.removeSelectedItems(nCount, nSize);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(0));
    grid->view.selectAll(true);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(118));

    // A reload counts afresh from the entries, whose sizes may have changed meanwhile.
    grid.reset();
    m_records[0].nSize = 1000;
    m_records[1].bIsChecked = false;
    grid = std::make_unique<Grid>(m_records);
    QCOMPARE(grid->view.getSelectedItemsSize(), quint64(1000 + 5 + 7 + 11));
}

void TestPhotoGrid::wholeGridTick_isWhatClicksCountsAndRemovalsRead_data()
{
    QTest::addColumn<bool>("tick");
    QTest::newRow("ticked") << true;
    QTest::newRow("cleared") << false;
}

void TestPhotoGrid::wholeGridTick_isWhatClicksCountsAndRemovalsRead()
{
    QFETCH(bool, tick);
    // Two days; one photo of each starts the other way, so the tick changes a mixed grid.
    m_records = Records({{"2021-03-04", 3}, {"2021-03-05", 4}});
    m_records[0].bIsChecked = !tick;
    m_records[3].bIsChecked = tick;
    Grid grid(m_records);
    grid.view.selectAll(tick);
    for (ImageGraphicsGroup* day : grid.view.groups()) {
        QCOMPARE(day->checkState(), tick ? 2 : 0);
        QCOMPARE(day->checkedCount(), tick ? day->imageCount() : 0);
        for (ImageGraphicsItem* item : day->allImages()) {
            QCOMPARE(item->isSelected(), tick);
        }
    }

    // A click inside a tile turns it the other way from the tick, and every count follows.
    ImageGraphicsItem* clicked = grid.Item(0, 1);
    const quint64 nClickedSize = clicked->fileSize();
    grid.Click(clicked, QPointF(60, 60));
    QCOMPARE(clicked->isSelected(), !tick);
    QCOMPARE(clicked->dataPtr()->pPhotoInfo->bIsChecked, !tick);
    QCOMPARE(grid.view.groups().at(0)->checkState(), 1);
    QCOMPARE(grid.view.groups().at(0)->checkedCount(), tick ? 3 : 1);
    const int nSelected = tick ? 6 : 1;
    QCOMPARE(grid.view.selectedCount(), nSelected);
    QCOMPARE(grid.view.selectedItems().size(), nSelected);
    QCOMPARE(grid.view.getSelectedItemsSize(), tick ? grid.nTotal - nClickedSize : nClickedSize);
    QCOMPARE(int(std::count_if(m_records.cbegin(), m_records.cend(),
                               [](const PHOTO_INFO& record) { return record.bIsChecked; })),
             nSelected);

    // Taking the clicked tile out takes its own selection out, and only that.
    ImageGraphicsItem* other = grid.Item(0, 0);
    QCOMPARE(other->isSelected(), tick);
    grid.view.removeItems({clicked});
    QCOMPARE(grid.view.groups().at(0)->checkedCount(), tick ? 3 : 0);
    QCOMPARE(grid.view.groups().at(0)->checkState(), tick ? 2 : 0);
    QCOMPARE(grid.view.selectedCount(), tick ? 6 : 0);
    // The next tick counts the six left.
    grid.view.selectAll(true);
    QCOMPARE(grid.view.selectedCount(), 6);
    QCOMPARE(grid.view.getSelectedItemsSize(), grid.nTotal - nClickedSize);
    QCOMPARE(grid.view.selectedItems().size(), 6);
}

void TestPhotoGrid::slices_planTheWholeGridAndTakeSelectionsOfDaysToCome()
{
    // Forty days of 150 photos, more than the first slice and two more hold.
    const int nPerDay = 150;
    QList<QPair<QString, int>> days;
    for (int i = 0; i < 40; ++i) {
        days.append({QDate(2021, 1, 1).addDays(i).toString("yyyy-MM-dd"), nPerDay});
    }
    QVERIFY(ImageListGraphicsView::kFirstSlicePhotos + 2 * ImageListGraphicsView::kSlicePhotos <
            40 * nPerDay);
    m_records = Records(days);
    m_records[0].bIsChecked = true;
    Grid grid(m_records);
    QVERIFY(grid.view.loadPending());
    QVERIFY(grid.view.groupCount() < 40);
    QCOMPARE(grid.view.selectedCount(), 1);
    QCOMPARE(grid.nTotal, quint64(40 * (nPerDay * 1000 + nPerDay * (nPerDay - 1) / 2)));
    // The scroll range is the whole grid's from the start: six to a row, 25 rows a day.
    const int nDayHeight = 30 + 25 * 115;
    QCOMPARE(grid.view.sceneRect().height(), 40.0 * nDayHeight);
    grid.view.scrollTo("2021-01-03");
    QCOMPARE(grid.view.verticalScrollBar()->value(), 37 * nDayHeight);

    // The oldest day is still to come: its records take the selection at once and its tiles
    // show it when they are made.
    grid.view.selectGroup("2021-01-01", false);
    QVERIFY(!m_records[0].bIsChecked);
    QCOMPARE(grid.view.selectedCount(), 0);
    grid.view.selectAll(true);
    QCOMPARE(grid.view.selectedCount(), 40 * nPerDay);
    grid.view.selectGroup("2021-01-02", false);
    QCOMPARE(grid.view.selectedCount(), 39 * nPerDay);
    for (int i = 0; i < 2 * nPerDay; ++i) {
        QCOMPARE(m_records.at(i).bIsChecked, i < nPerDay);
    }
    QTRY_VERIFY(!grid.view.loadPending());
    QCOMPARE(grid.view.groupCount(), 40);
    QCOMPARE(grid.view.selectedItems().size(), 39 * nPerDay);
    QCOMPARE(grid.view.selectedCount(), 39 * nPerDay);
    ImageGraphicsGroup* secondOldest = grid.view.groups().at(38);
    QCOMPARE(secondOldest->date(), QString("2021-01-02"));
    QCOMPARE(secondOldest->checkState(), 0);
    QCOMPARE(secondOldest->pos(), QPointF(20, 38 * nDayHeight));
    QCOMPARE(grid.view.groups().at(39)->checkState(), 2);
    QCOMPARE(grid.Item(39, nPerDay - 1)->pos(), QPointF(30 + 115 * 5, 39 * nDayHeight + 30 + 24 * 115));

    // A click on the box of a day that is partly made reaches its photos still to come.
    QList<PHOTO_INFO> big = Records({{"2022-02-02", 1000}});
    Grid bigGrid(big);
    QVERIFY(bigGrid.view.loadPending());
    QVERIFY(bigGrid.view.groups().at(0)->imageCount() < 1000);
    bigGrid.Click(bigGrid.view.groups().at(0), QPointF(20, 15));
    QVERIFY(!bigGrid.view.loadPending());
    QCOMPARE(bigGrid.view.groups().at(0)->imageCount(), 1000);
    QCOMPARE(bigGrid.view.selectedCount(), 1000);
    QCOMPARE(bigGrid.view.groups().at(0)->checkState(), 2);
    QVERIFY(
        std::all_of(big.cbegin(), big.cend(), [](const PHOTO_INFO& record) { return record.bIsChecked; }));
}

void TestPhotoGrid::itemClicks_selectAnywhereButClearOnlyInside_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("clears");
    QTest::newRow("left rim") << QPointF(5, 60) << false;
    QTest::newRow("bottom rim") << QPointF(60, 110) << false;
    QTest::newRow("inside") << QPointF(60, 60) << true;
}

void TestPhotoGrid::itemClicks_selectAnywhereButClearOnlyInside()
{
    QFETCH(QPointF, at);
    QFETCH(bool, clears);
    m_records = Records({{"2021-03-04", 2}});
    Grid grid(m_records);
    ImageGraphicsItem* item = grid.Item(0, 0);
    // An unselected tile is selected by a click near its corner.
    grid.Click(item, QPointF(110, 110));
    QVERIFY(item->isSelected());
    QVERIFY(m_records[0].bIsChecked);
    grid.Click(item, at);
    QCOMPARE(item->isSelected(), !clears);
    QCOMPARE(m_records[0].bIsChecked, !clears);
    // Another button does nothing.
    const bool bBefore = item->isSelected();
    grid.Click(item, QPointF(60, 60), Qt::RightButton);
    QCOMPARE(item->isSelected(), bBefore);
}

void TestPhotoGrid::headerClicks_selectOrClearTheDayOnlyOnTheBox()
{
    m_records = Records({{"2021-03-04", 6}});
    Grid grid(m_records);
    ImageGraphicsGroup* day = grid.view.groups().at(0);
    grid.Item(0, 2)->setSelected(true);
    QCOMPARE(day->checkState(), 1);
    // Beside the box nothing happens.
    grid.Click(day, QPointF(100, 15));
    QCOMPARE(day->checkedCount(), 1);
    // A partly selected day is selected whole, a whole day cleared.
    grid.Click(day, QPointF(20, 15));
    QCOMPARE(day->checkState(), 2);
    QCOMPARE(grid.view.selectedItems().size(), 6);
    grid.Click(day, QPointF(20, 15));
    QCOMPARE(day->checkState(), 0);
    for (const PHOTO_INFO& record : m_records) {
        QVERIFY(!record.bIsChecked);
    }
}

void TestPhotoGrid::noSelection_ignoresClicksButCtrlASelectsAll()
{
    m_records = Records({{"2021-03-04", 3}});
    Grid grid(m_records, 0, true);
    grid.Click(grid.Item(0, 0), QPointF(60, 60));
    grid.Click(grid.view.groups().at(0), QPointF(20, 15));
    QCOMPARE(grid.view.selectedItems().size(), 0);
    QVERIFY(!m_records[0].bIsChecked);

    grid.view.setFocus();
    QTest::keyClick(&grid.view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(grid.view.selectedItems().size(), 3);
    QVERIFY(m_records[2].bIsChecked);
    // Other keys do not scroll the grid.
    const int nScroll = grid.view.verticalScrollBar()->value();
    QTest::keyClick(&grid.view, Qt::Key_PageDown);
    QCOMPARE(grid.view.verticalScrollBar()->value(), nScroll);
}

void TestPhotoGrid::badge_countTextMovesLeftWithMoreDigits_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("offset");
    QTest::newRow("9") << 9 << 3;
    QTest::newRow("10") << 10 << 7;
    QTest::newRow("100") << 100 << 12;
    QTest::newRow("1000") << 1000 << 17;
    QTest::newRow("10000") << 10000 << 27;
    QTest::newRow("100000") << 100000 << 36;
}

void TestPhotoGrid::badge_countTextMovesLeftWithMoreDigits()
{
    QFETCH(int, count);
    QFETCH(int, offset);
    QCOMPARE(ImageGraphicsGroup::CountTextX(690, count), 690 - offset);
}

void TestPhotoGrid::contextMenu_opensOnlyOverItemsAndSelects()
{
    m_records = Records({{"2021-03-04", 4}});
    Grid grid(m_records);
    auto openMenuAt = [&grid](QGraphicsItem* item, const QPointF& local) {
        const QPoint at = grid.ViewportPoint(item, local);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.view.viewport(), &event);
        QMenu* shown = nullptr;
        for (QMenu* menu : grid.view.findChildren<QMenu*>()) {
            shown = menu->isVisible() ? menu : shown;
        }
        return shown;
    };

    QVERIFY(!openMenuAt(grid.view.groups().at(0), QPointF(100, 15)));
    QMenu* menu = openMenuAt(grid.Item(0, 1), QPointF(50, 50));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QString("Select All"));
    QCOMPARE(menu->actions().at(1)->text(), QString("Cancel All Selections"));
    menu->actions().at(0)->trigger();
    QCOMPARE(grid.view.selectedItems().size(), 4);
    menu->close();
    // The closed menu frees itself.
    QTRY_COMPARE(grid.view.findChildren<QMenu*>().size(), 0);

    menu = openMenuAt(grid.Item(0, 3), QPointF(50, 50));
    QVERIFY(menu);
    menu->actions().at(1)->trigger();
    QCOMPARE(grid.view.selectedItems().size(), 0);
    menu->close();
}

void TestPhotoGrid::scrollTo_bringsTheDayToTheTopAndIgnoresUnknownDates()
{
    m_records = Records({{"2021-01-01", 12}, {"2021-01-02", 12}, {"2021-01-03", 12}});
    Grid grid(m_records);
    grid.view.scrollTo("2021-01-01");
    const int nExpected =
        qMin(static_cast<int>(grid.view.groups().at(2)->pos().y()), grid.view.verticalScrollBar()->maximum());
    QVERIFY(nExpected > 0);
    QCOMPARE(grid.view.verticalScrollBar()->value(), nExpected);
    grid.view.scrollTo("1999-12-31");
    QCOMPARE(grid.view.verticalScrollBar()->value(), nExpected);
}

void TestPhotoGrid::removeSelected_lastItemOfADayTakesItsHeader()
{
    m_records = Records({{"2021-01-01", 1}, {"2021-01-02", 7}});
    Grid grid(m_records);
    QCOMPARE(grid.view.groupCount(), 2);
    ImageGraphicsItem* lonely = grid.Item(1, 0);
    ImageGraphicsItem* other = grid.Item(0, 6);
    lonely->setSelected(true);
    other->setSelected(true);
    int nCount = 8;
    unsigned long long nSize = grid.nTotal;
    const quint64 nRemoved = lonely->fileSize() + other->fileSize();
    QSignalSpy finished(&grid.view, &ImageListGraphicsView::loadFinished);
    grid.view.removeSelectedItems(nCount, nSize);

    QCOMPARE(nCount, 6);
    QCOMPARE(nSize, grid.nTotal - nRemoved);
    QCOMPARE(grid.view.groupCount(), 1);
    QCOMPARE(grid.view.groups().at(0)->imageCount(), 6);
    QCOMPARE(grid.view.groups().at(0)->checkState(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toStringList(), QStringList{"2021-01-02"});
    // Six left fill one row of six.
    QCOMPARE(grid.Item(0, 5)->pos(), QPointF(595, 30));
}

QTEST_MAIN(TestPhotoGrid)
#include "tst_photogrid.moc"

void TestPhotoGrid::removeSelected_tilesAreNeitherDrawnNorHitAndGoWithTheScene()
{
    // Eight photos of one day and one of another; the last of the eight and the lone one go.
    m_records = Records({{"2021-01-01", 1}, {"2021-01-02", 8}});
    Grid grid(m_records);
    const QPointer<ImageGraphicsItem> gone = grid.Item(0, 7);
    const QPointer<ImageGraphicsItem> lone = grid.Item(1, 0);
    ImageGraphicsGroup* loneDay = grid.view.groups().at(1);
    const QPoint goneAt = grid.ViewportPoint(gone, QPointF(60, 60));
    const QPoint loneDayBoxAt = grid.ViewportPoint(loneDay, QPointF(20, 15));
    gone->setSelected(true);
    lone->setSelected(true);
    int nCount = 9;
    unsigned long long nSize = grid.nTotal;
    grid.view.removeSelectedItems(nCount, nSize);
    QCOMPARE(nCount, 7);

    // No tile or header stays where the removed ones were: the seven left take one row and a
    // tile of the next, and the header below them went.
    QVERIFY(gone && lone);
    for (const QPoint& at : {goneAt, loneDayBoxAt}) {
        QGraphicsItem* hit = grid.view.itemAt(at);
        QVERIFY(!hit || hit->type() == ImageTileBand::Type);
    }
    grid.view.viewport()->repaint();
    ImageGraphicsItem* kept = grid.Item(0, 6);
    QTRY_VERIFY_WITH_TIMEOUT(kept->loadFailed(), 10000);
    QVERIFY(!gone->loadFailed() && !lone->loadFailed());
    // A click where a removed tile lay changes nothing.
    QTest::mouseClick(grid.view.viewport(), Qt::LeftButton, Qt::NoModifier, goneAt);
    QCOMPARE(grid.view.selectedCount(), 0);

    // They go with the scene, with the rest of its tiles.
    grid.view.clear();
    QTRY_VERIFY(!CTurnDeleter::IsBusy());
    QVERIFY(!gone && !lone);
}

void TestPhotoGrid::removeSelected_aSecondTakesWhatIsLeftAndAllGoWithTheScene()
{
    m_records = Records({{"2021-07-01", 3}, {"2021-07-02", 5}});
    Grid grid(m_records);
    QList<QPointer<ImageGraphicsItem>> tiles;
    for (ImageGraphicsGroup* day : grid.view.groups()) {
        for (ImageGraphicsItem* item : day->allImages()) {
            tiles.append(item);
        }
    }
    grid.view.selectGroup("2021-07-01", true);
    int nCount = 8;
    unsigned long long nSize = grid.nTotal;
    grid.view.removeSelectedItems(nCount, nSize);
    QCOMPARE(nCount, 5);

    // The second removal counts the five left, not the three gone before.
    grid.view.selectAll(true);
    QCOMPARE(grid.view.selectedCount(), 5);
    QSignalSpy finished(&grid.view, &ImageListGraphicsView::loadFinished);
    grid.view.removeSelectedItems(nCount, nSize);
    QCOMPARE(nCount, 0);
    QCOMPARE(nSize, 0ULL);
    QCOMPARE(grid.view.groupCount(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toStringList().isEmpty());
    QCOMPARE(grid.view.sceneRect().height(), qreal(grid.view.height() - 5));
    // Nothing is left to tick.
    grid.view.selectAll(true);
    QCOMPARE(grid.view.selectedCount(), 0);
    QCOMPARE(grid.view.getSelectedItemsSize(), quint64(0));
    QVERIFY(grid.view.selectedItems().isEmpty());

    // A reload shows the photos again at once; the removed tiles go in the turns after it.
    QCOMPARE(grid.view.loadPhotos(grid.map.Map()), grid.nTotal);
    QCOMPARE(grid.view.groupCount(), 2);
    QCOMPARE(grid.view.selectedCount(), 8);
    QVERIFY(std::all_of(tiles.cbegin(), tiles.cend(),
                        [](const QPointer<ImageGraphicsItem>& tile) { return tile; }));
    QVERIFY(CTurnDeleter::IsBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!CTurnDeleter::IsBusy(), kWaitUntilMs);
    QVERIFY(std::none_of(tiles.cbegin(), tiles.cend(),
                         [](const QPointer<ImageGraphicsItem>& tile) { return tile; }));
}

void TestPhotoGrid::removeItems_takesEachNamedTileOnceInAnyOrder_data()
{
    // Tiles named as (day, index) of a grid of days of 4, 7 and 2 photos, top to bottom, and
    // how often the same list is handed over.
    QTest::addColumn<QVector<QPoint>>("named");
    QTest::addColumn<int>("calls");
    const QVector<QPoint> spread{{0, 1}, {1, 0}, {1, 6}, {2, 0}, {2, 1}};
    QTest::newRow("in the grid's order") << spread << 1;
    QTest::newRow("bottom up") << QVector<QPoint>(spread.crbegin(), spread.crend()) << 1;
    QTest::newRow("one named twice") << QVector<QPoint>{{1, 3}, {0, 0}, {1, 3}} << 1;
    QTest::newRow("handed over again") << QVector<QPoint>{{1, 2}, {2, 1}} << 2;
}

void TestPhotoGrid::removeItems_takesEachNamedTileOnceInAnyOrder()
{
    QFETCH(QVector<QPoint>, named);
    QFETCH(int, calls);
    m_records = Records({{"2021-06-01", 2}, {"2021-06-02", 7}, {"2021-06-03", 4}});
    Grid grid(m_records);
    const int counts[3] = {4, 7, 2};
    int left[3] = {4, 7, 2};
    QList<ImageGraphicsItem*> items;
    QSet<const PHOTO_INFO*> removed;
    quint64 nRemovedSize = 0;
    for (const QPoint& at : named) {
        ImageGraphicsItem* item = grid.Item(at.x(), at.y());
        items.append(item);
        if (!removed.contains(item->dataPtr()->pPhotoInfo)) {
            removed.insert(item->dataPtr()->pPhotoInfo);
            nRemovedSize += item->fileSize();
            --left[at.x()];
        }
    }
    QCOMPARE(grid.view.removeItems(items), nRemovedSize);
    for (int i = 1; i < calls; ++i) {
        QCOMPARE(grid.view.removeItems(items), quint64(0));
    }

    // The days keep the rest, and an emptied day is gone.
    QList<int> kept;
    for (int i = 0; i < 3; ++i) {
        if (left[i] > 0) {
            kept.append(left[i]);
        }
    }
    QCOMPARE(grid.view.groupCount(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(grid.view.groups().at(i)->imageCount(), kept.at(i));
    }
    // A whole-grid tick reaches the photos left, and only them.
    grid.view.selectAll(true);
    const int nLeft = counts[0] + counts[1] + counts[2] - removed.size();
    QCOMPARE(grid.view.selectedCount(), nLeft);
    QCOMPARE(grid.view.selectedItems().size(), nLeft);
    QCOMPARE(grid.view.getSelectedItemsSize(), grid.nTotal - nRemovedSize);
    for (const PHOTO_INFO& record : m_records) {
        QCOMPARE(record.bIsChecked, !removed.contains(&record));
    }
}

void TestPhotoGrid::clear_showsAFreshSceneAndDeletesTheTilesInSlices()
{
    // One tile more than a turn deletes.
    QList<PHOTO_INFO> records = Records({{"2021-04-02", CTurnDeleter::kSlice - 10}, {"2021-04-01", 11}});
    auto grid = std::make_unique<Grid>(records);
    grid->view.finishLoading();
    const QPointer<ImageGraphicsItem> first = grid->Item(0, 0);
    const QPointer<ImageGraphicsItem> last = grid->Item(1, 10);
    const QGraphicsScene* pOld = grid->view.scene();
    grid->view.clear();
    // The view is empty at once; its old tiles have not gone yet, and their entries may.
    QVERIFY(grid->view.scene() != pOld);
    QVERIFY(grid->view.scene()->items().isEmpty());
    QCOMPARE(grid->view.groupCount(), 0);
    QVERIFY(first && last);
    QVERIFY(CTurnDeleter::IsBusy());
    grid->map.Clear();
    QTRY_VERIFY(!CTurnDeleter::IsBusy());
    QVERIFY(!first && !last);

    // A grid deleted with its tiles leaves them to the turns as well.
    grid = std::make_unique<Grid>(records);
    grid->view.finishLoading();
    const QPointer<ImageGraphicsItem> kept = grid->Item(1, 0);
    grid.reset();
    QVERIFY(kept);
    QTRY_VERIFY(!CTurnDeleter::IsBusy());
    QVERIFY(!kept);
}

void TestPhotoGrid::farTiles_areDrawnAndHitWhereTheyLie_data()
{
    // Photos of one day, how many of the first are removed, then which tile is looked for.
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("probe");
    // Row 55 of 60 is made by the second slice, below the rows of the first.
    QTest::newRow("made by a later slice") << 360 << 0 << 330;
    // Rows 16 to 19 move up four rows, to where rows 12 to 15 were.
    QTest::newRow("moved up by a removal") << 120 << 24 << 95;
}

void TestPhotoGrid::farTiles_areDrawnAndHitWhereTheyLie()
{
    QFETCH(int, photos);
    QFETCH(int, removed);
    QFETCH(int, probe);
    QVERIFY(photos > ImageListGraphicsView::kFirstSlicePhotos || removed > 0);
    m_records = Records({{"2021-05-06", photos}});
    Grid grid(m_records);
    grid.view.finishLoading();
    if (removed > 0) {
        for (int i = 0; i < removed; ++i) {
            grid.Item(0, i)->setSelected(true);
        }
        int nCount = photos;
        unsigned long long nSize = grid.nTotal;
        grid.view.removeSelectedItems(nCount, nSize);
        QCOMPARE(nCount, photos - removed);
    }

    ImageGraphicsItem* item = grid.Item(0, probe);
    QVERIFY(item);
    QCOMPARE(item->pos().y(), 30.0 + probe / 6 * 115);
    grid.view.ensureVisible(item, 0, 0);
    // Painted where it lies, it asks for its picture, which does not exist.
    grid.view.viewport()->repaint();
    QTRY_VERIFY_WITH_TIMEOUT(item->loadFailed(), 10000);
    QCOMPARE(grid.view.itemAt(grid.ViewportPoint(item, QPointF(60, 60))), item);
    grid.Click(item, QPointF(60, 60));
    QVERIFY(item->isSelected());
    QVERIFY(m_records[removed + probe].bIsChecked);
}
