// The grid's thumbnail loader thread: its bounded queue, the crop, failed and empty paths, a
// cleared queue, and the grid reloaded and destroyed while large pictures decode.

#include <memory>
#include <vector>

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CPhotoDateMap.h"
#include "CommonTools.h"
#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImageItemLoader.h"
#include "ImageListGraphicsView.h"

namespace
{

// Items over entries of their own, for driving a loader without a grid.
struct LooseItems
{
    // Each entry sits in its own heap block, so moving the owning pointer into the vector does not
    // move the PHOTO_DATA whose address the item was given.
    explicit LooseItems(const QStringList& paths)
    {
        for (const QString& path : paths) {
            auto data = std::make_unique<PHOTO_DATA>();
            data->strPath = path;
            items.push_back(std::make_unique<ImageGraphicsItem>(nullptr, data.get()));
            entries.push_back(std::move(data));
        }
    }
    QList<ImageGraphicsItem*> Pointers() const
    {
        QList<ImageGraphicsItem*> pointers;
        for (const auto& item : items) {
            pointers << item.get();
        }
        return pointers;
    }

    // Declared before the items because members are destroyed in reverse order: the items go
    // first, while the entries they were built over still exist.
    std::vector<std::unique_ptr<PHOTO_DATA>> entries;
    std::vector<std::unique_ptr<ImageGraphicsItem>> items;
};

// A picture with a red band over its first tenth of width and height, blue elsewhere.
QString WriteBanded(const QString& folder, const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 10, size.height(), Qt::red);
    painter.fillRect(0, 0, size.width(), size.height() / 10, Qt::red);
    // Painting is ended by hand because the image is saved while the painter is still in scope.
    painter.end();
    const QString path = folder + "/" + name;
    // An empty path reports a failed save.
    return image.save(path, "PNG") ? path : QString();
}

// The limits leave room for colours blended by scaling: pure red (255, 0, 0) passes and pure blue
// (0, 0, 255) fails.
bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qBlue(pixel) < 60;
}

} // namespace

class TestThumbnailLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void queue_keepsTheLatest21OnceEachInArrivalOrder();
    void cropOrigin_centresTheLongerSide_data();
    void cropOrigin_centresTheLongerSide();
    void decode_coversTheSquareAndCropsTheMiddle_data();
    void decode_coversTheSquareAndCropsTheMiddle();
    void emptyOrBadPath_isAnsweredWithoutAThumbnail();
    void clear_dropsEveryEarlierRequest();
    void grid_undecodableFileIsDecodedOnceAndNeverAskedAgain();
    void grid_reloadAndDestroyWhileLargePicturesDecode();

private:
    // Shared by the tests, which keep apart by using different file names. The folder and its
    // contents go with the test object.
    QTemporaryDir m_folder;
};

void TestThumbnailLoader::initTestCase()
{
    QVERIFY(m_folder.isValid());
    CommonTools::SetGSkinImagePath(QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "/");
}

void TestThumbnailLoader::queue_keepsTheLatest21OnceEachInArrivalOrder()
{
    ImageItemLoader loader;
    // A stopped thread keeps every request waiting.
    loader.stop();
    QStringList paths;
    // Four requests more than the queue holds: items 0 to 3 are pushed out and items 4 to 24, 21
    // in all, stay. That is what mid(4) yields.
    for (int i = 0; i < 25; ++i) {
        paths << QStringLiteral("/nowhere/%1.jpg").arg(i);
    }
    LooseItems loose(paths);
    const QList<ImageGraphicsItem*> items = loose.Pointers();
    for (ImageGraphicsItem* item : items) {
        loader.doLoadImageItem(item);
    }
    QCOMPARE(loader.queuedItems(), items.mid(4));
    // A second request for a queued item neither adds nor moves it.
    loader.doLoadImageItem(items.at(10));
    // Item 10 stands seventh in the queue. Moved to the end it would break the order, and added
    // again it would make a 22nd entry or push out item 4.
    QCOMPARE(loader.queuedItems(), items.mid(4));
    // The items are declared after the loader and so are destroyed before it; the queue is emptied
    // while its pointers are still good.
    loader.clear();
    QVERIFY(loader.queuedItems().isEmpty());
}

void TestThumbnailLoader::cropOrigin_centresTheLongerSide_data()
{
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QPoint>("origin");
    // A 400x300 picture scaled to a height of 110 is 146 wide. The 36 columns too many are split
    // evenly, so the crop starts at (146 - 110) / 2 = 18.
    QTest::newRow("landscape 400x300") << QSize(146, 110) << QPoint(18, 0);
    QTest::newRow("portrait 300x400") << QSize(110, 146) << QPoint(0, 18);
    QTest::newRow("square") << QSize(110, 110) << QPoint(0, 0);
}

void TestThumbnailLoader::cropOrigin_centresTheLongerSide()
{
    QFETCH(QSize, scaled);
    QFETCH(QPoint, origin);
    QCOMPARE(ImageItemLoader::CropOrigin(scaled, 110), origin);
}

void TestThumbnailLoader::decode_coversTheSquareAndCropsTheMiddle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("redLeft");
    QTest::addColumn<bool>("redTop");
    // The band of a tenth is cut off on the longer side only.
    QTest::newRow("landscape") << QSize(400, 300) << false << true;
    // Scaled to 110x146, the left band is 11 pixels wide and stays. The top band is about 14 rows
    // high and falls within the 18 rows cut off above.
    QTest::newRow("portrait") << QSize(300, 400) << true << false;
    QTest::newRow("square") << QSize(220, 220) << true << true;
}

void TestThumbnailLoader::decode_coversTheSquareAndCropsTheMiddle()
{
    QFETCH(QSize, size);
    QFETCH(bool, redLeft);
    QFETCH(bool, redTop);
    const QString path = WriteBanded(
        m_folder.path(), QStringLiteral("banded-%1x%2.png").arg(size.width()).arg(size.height()), size);
    QVERIFY(!path.isEmpty());
    LooseItems loose({path});
    ImageGraphicsItem* item = loose.items.front().get();
    ImageItemLoader loader;
    // The spy is connected before the request is made, so that even a very quick answer is
    // counted.
    QSignalSpy finished(&loader, &ImageItemLoader::imageLoadFinished);
    loader.doLoadImageItem(item);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    // The thread is stopped before the item is examined, so that no loading runs beside the
    // checks.
    loader.stop();
    const QImage thumbnail = item->thumbnail();
    QCOMPARE(thumbnail.size(), QSize(110, 110));
    // The points are chosen so that each band is tested alone: (0, 60) lies on the left edge well
    // below the top band, (60, 0) on the top edge well right of the left band, and (60, 60) in the
    // blue middle.
    QCOMPARE(IsRed(thumbnail.pixel(0, 60)), redLeft);
    QCOMPARE(IsRed(thumbnail.pixel(60, 0)), redTop);
    QVERIFY(!IsRed(thumbnail.pixel(60, 60)));
}

void TestThumbnailLoader::emptyOrBadPath_isAnsweredWithoutAThumbnail()
{
    const QString garbage = m_folder.path() + "/garbage.jpg";
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    // Two ways to fail: an empty path names no file at all, while the garbage file opens but holds
    // no picture.
    LooseItems loose({QString(), garbage});
    ImageItemLoader loader;
    QSignalSpy finished(&loader, &ImageItemLoader::imageLoadFinished);
    for (ImageGraphicsItem* item : loose.Pointers()) {
        loader.doLoadImageItem(item);
    }
    // A failed load must be answered as well, or whoever waits for the signal would wait for ever.
    QTRY_COMPARE(finished.count(), 2);
    loader.stop();
    for (ImageGraphicsItem* item : loose.Pointers()) {
        QVERIFY(!item->hasThumbnail());
        QVERIFY(item->loadFailed());
    }
    // The signal carries the item it answers for, and the first answer belongs to the first
    // request.
    QCOMPARE(finished.at(0).at(0).value<ImageGraphicsItem*>(), loose.items.front().get());
}

void TestThumbnailLoader::clear_dropsEveryEarlierRequest()
{
    const QString path = WriteBanded(m_folder.path(), "clear.png", QSize(200, 200));
    LooseItems loose({path, path, path});
    ImageItemLoader loader;
    // With the thread stopped, all three requests are surely still waiting when clear() is called.
    loader.stop();
    for (ImageGraphicsItem* item : loose.Pointers()) {
        loader.doLoadImageItem(item);
    }
    QSignalSpy finished(&loader, &ImageItemLoader::imageLoadFinished);
    loader.clear();
    loader.start();
    // Gives the restarted thread time to serve a request that clear() might have left behind; the
    // count must still be zero afterwards.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    for (ImageGraphicsItem* item : loose.Pointers()) {
        QVERIFY(!item->hasThumbnail());
    }
    // The restarted thread still serves new requests.
    loader.doLoadImageItem(loose.items.front().get());
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    QVERIFY(loose.items.front()->hasThumbnail());
}

void TestThumbnailLoader::grid_undecodableFileIsDecodedOnceAndNeverAskedAgain()
{
    const QString garbage = m_folder.path() + "/broken.jpg";
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QList<PHOTO_INFO> records;
    PHOTO_INFO record;
    record.strPath = garbage;
    record.strDate = "2022-02-02";
    records << record;
    CPhotoDateMap map;
    map.AddDay(&records, record.strDate, CPhotoDateMap::ePathLocal);

    ImageListGraphicsView view;
    view.resize(700, 400);
    view.show();
    QSignalSpy finished(view.loader(), &ImageItemLoader::imageLoadFinished);
    view.loadPhotos(map.Map());
    // repaint() paints at once instead of leaving it to a later event, so the grid has been drawn
    // before the wait begins.
    view.viewport()->repaint();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    // Each further paint is another chance for the grid to ask again for the picture that failed.
    for (int i = 0; i < 5; ++i) {
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }
    // A second decode would run on the loader's thread, so it gets time to show up before the
    // signals are counted.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QVERIFY(view.loader()->queuedItems().isEmpty());
    QVERIFY(view.groups().at(0)->imageItem(0)->loadFailed());
    view.clear();
}

void TestThumbnailLoader::grid_reloadAndDestroyWhileLargePicturesDecode()
{
    // Large pictures keep the thread decoding while the grid reloads and goes.
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        QImage picture(3000, 2000, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 60, 200, 200));
        const QString path = m_folder.path() + QStringLiteral("/large-%1.jpg").arg(i);
        QVERIFY(picture.save(path, "JPG", 90));
        paths << path;
    }
    QList<PHOTO_INFO> records;
    for (int i = 0; i < 24; ++i) {
        PHOTO_INFO record;
        // The 24 records share four files in turn, which gives many decodes for few pictures
        // written.
        record.strPath = paths.at(i % paths.size());
        // Six records fall on each day: records 0 to 5 on 2022-03-01, and records 18 to 23 on
        // 2022-03-04. The padding to two digits keeps the date format.
        record.strDate = QStringLiteral("2022-03-%1").arg(1 + i / 6, 2, 10, QChar('0'));
        records << record;
    }
    QList<QString> dates;
    CPhotoDateMap::CollectDates(records, dates);
    CPhotoDateMap map;
    // Each call gets the whole record list and one date, so the days are added one by one.
    for (const QString& date : dates) {
        map.AddDay(&records, date, CPhotoDateMap::ePathLocal);
    }

    auto view = std::make_unique<ImageListGraphicsView>();
    view->resize(760, 600);
    view->show();
    QSignalSpy finished(view->loader(), &ImageItemLoader::imageLoadFinished);
    // The short pause lets decoding begin, so that the next reload replaces the items while the
    // thread is likely busy with a large picture.
    for (int round = 0; round < 5; ++round) {
        view->loadPhotos(map.Map());
        view->viewport()->repaint();
        QTest::qWait(20);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
    // Another paint and a very short wait come before the grid is destroyed, so that it goes while
    // loading may still be under way.
    view->viewport()->repaint();
    QTest::qWait(10);
    view.reset();
    // Deliveries queued before the grid went are dropped with it.
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestThumbnailLoader)
#include "tst_thumbnailloader.moc"
