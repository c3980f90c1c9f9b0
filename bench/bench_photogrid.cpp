// The photo list page of the erase scans (the grid of the photo category) with 5 000 and
// 20 000 photos, against a plain JSON parse of the same photos: opening to the first paint and
// to the last tile made, the cost per photo at both sizes, scrolling, select-all, one day's box
// the page's deletion, and removing the selected half of a grid, each with the longest stall of
// the GUI thread.
//   bench_photogrid [photos]       (the larger size; the smaller is a quarter of it; 200000 is
//                                   the photo list of the device of a million messages)

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>

#include "CBackgroundWork.h"
#include "CImageShowWid.h"
#include "CPhotoDateMap.h"
#include "CTurnDeleter.h"
#include "CommonTools.h"
#include "ImageGraphicsGroup.h"
#include "ImageListGraphicsView.h"

#include "BenchSupport.h"
#include "CSimSideBySide.h"
#include "StallMeter.h"

namespace
{
constexpr quint32 kFirstDate = 600000000; // 2020-01-06
constexpr int kRounds = 3;

QByteArray PhotoProfile(int nPhotos)
{
    QJsonArray photos;
    for (int i = 0; i < nPhotos; ++i) {
        const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        photos.append(QJsonObject{{"name", name},
                                  {"file", "/nonexistent/bench/" + name},
                                  {"date", double(kFirstDate + quint32(i) * 4099u % 90000000u)},
                                  {"size", 1000000 + i},
                                  {"kind", i % 10 == 0 ? 1 : 0}});
    }
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"photos", photos}}}})
        .toJson(QJsonDocument::Compact);
}

// The records as the scan result hands them to the page: dated by day, all selected.
QList<PHOTO_INFO> Records(const QByteArray& profile)
{
    QList<PHOTO_INFO> records;
    const QJsonArray photos =
        QJsonDocument::fromJson(profile).object().value("data").toObject().value("photos").toArray();
    for (const QJsonValue& value : photos) {
        const QJsonObject photo = value.toObject();
        PHOTO_INFO record;
        record.strName = photo.value("name").toString();
        record.strPath = photo.value("file").toString();
        record.nSize = quint64(photo.value("size").toDouble());
        record.nDate = quint64(photo.value("date").toDouble());
        record.strDate = CPhotoDateMap::DayOf(record.nDate);
        record.nKind = quint32(photo.value("kind").toInt());
        records.append(record);
    }
    return records;
}

struct SizeFigures
{
    int nPhotos = 0;
    double dParse = 1e30;
    double dOpen = 1e30;
    double dSelectAll = 1e30;
    double dDayBox = 1e30;
    double dStallMs = 0;
    double dFill = 1e30;    // of the opening: InitData, the grid filled
    double dPaint = 1e30;   // of the opening: showing and painting
    double dScroll = 1e30;  // scrolling down a page and painting
    double dAllMade = 1e30; // from the opening to the last tile made, the window running meanwhile
    double dClose = 1e30;   // deleting the page, to the window idle again
    double dRemove = 1e30;  // removing the selected photos, every other day's, from a full grid
    // The longest stall of each later step, from its start until the window is idle again.
    double dSelectAllStallMs = 0;
    double dScrollStallMs = 0;
    double dDayBoxStallMs = 0;
    double dCloseStallMs = 0;
    double dRemoveStallMs = 0;
    int nSelectedAfter = -1;
    int nLeftAfterRemove = -1;
};

double ParseSeconds(const QByteArray& profile)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        best = std::min(best, BenchSupport::Seconds([&] { QJsonDocument::fromJson(profile).object(); }));
    }
    return best;
}

// The largest day, so its box changes the most photos.
QString BusiestDay(const QList<PHOTO_INFO>& records)
{
    QMap<QString, int> counts;
    for (const PHOTO_INFO& record : records) {
        ++counts[record.strDate];
    }
    QString busiest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (busiest.isEmpty() || it.value() > counts.value(busiest)) {
            busiest = it.key();
        }
    }
    return busiest;
}

// Runs events for the time given, and until the condition holds (at most a minute).
void RunEvents(
    int nMs, const std::function<bool()>& done = [] { return true; })
{
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < nMs || (!done() && settle.elapsed() < 60000)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// A step started from the event loop, as a click is: the seconds of its own call and the longest
// stall until the window has run 100 ms with the step's work done.
struct Timed
{
    double dSeconds = 0;
    double dStallMs = 0;
};

Timed Step(
    const std::function<void()>& work, const std::function<bool()>& done = [] { return true; })
{
    Timed timed;
    bool bRan = false;
    StallMeter stall;
    stall.Start();
    QTimer::singleShot(0, [&] {
        timed.dSeconds = BenchSupport::Seconds(work);
        bRan = true;
    });
    RunEvents(100, [&] { return bRan && done(); });
    stall.Stop();
    timed.dStallMs = stall.LongestMs();
    return timed;
}

// Whether what a deleted page left to the turns and to the pool has gone.
bool FreedAll()
{
    return !CTurnDeleter::IsBusy() && CBackgroundWork::Pool()->activeThreadCount() == 0;
}

void Keep(double& dBest, double& dWorstStallMs, const Timed& timed)
{
    dBest = std::min(dBest, timed.dSeconds);
    dWorstStallMs = std::max(dWorstStallMs, timed.dStallMs);
}

void MeasureRound(QList<PHOTO_INFO>& records, const QString& day, SizeFigures& figures)
{
    QWidget host;
    host.resize(640, 560);
    host.show();
    CImageShowWid* page = nullptr;
    StallMeter stall;
    stall.Start();
    // Opened from the event loop, as the scan result opens it, so the meter sees the stall.
    double dOpen = 0;
    double dFill = 0;
    double dPaint = 0;
    QElapsedTimer sinceOpen;
    QTimer::singleShot(0, [&] {
        sinceOpen.start();
        dOpen = BenchSupport::Seconds([&] {
            page = new CImageShowWid(1, &records, &host);
            page->RefreshCheckBoxInit(true);
            dFill = BenchSupport::Seconds([&] { page->InitData(); });
            dPaint = BenchSupport::Seconds([&] {
                page->show();
                page->grab();
            });
        });
    });
    double dAllMade = -1;
    RunEvents(300, [&] {
        if (dAllMade < 0 && page && !page->ui.graphicsView->loadPending()) {
            dAllMade = sinceOpen.nsecsElapsed() / 1e9;
        }
        return dAllMade >= 0;
    });
    stall.Stop();
    figures.dOpen = std::min(figures.dOpen, dOpen);
    figures.dFill = std::min(figures.dFill, dFill);
    figures.dPaint = std::min(figures.dPaint, dPaint);
    figures.dAllMade = std::min(figures.dAllMade, dAllMade < 0 ? 1e30 : dAllMade);
    figures.dStallMs = std::max(figures.dStallMs, stall.LongestMs());

    Timed selectAll = Step([&] {
        page->slotCheckBoxSelectAll(false);
        page->slotCheckBoxSelectAll(true);
    });
    selectAll.dSeconds /= 2;
    Keep(figures.dSelectAll, figures.dSelectAllStallMs, selectAll);
    auto* grid = page->findChild<ImageListGraphicsView*>();
    Keep(figures.dScroll, figures.dScrollStallMs, Step([&] {
             grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 400);
             grid->viewport()->grab();
         }));
    Timed dayBox = Step([&] {
        grid->selectGroup(day, false);
        grid->selectGroup(day, true);
    });
    dayBox.dSeconds /= 2;
    Keep(figures.dDayBox, figures.dDayBoxStallMs, dayBox);
    grid->selectGroup(day, false);
    figures.nSelectedAfter = std::count_if(records.cbegin(), records.cend(),
                                           [](const PHOTO_INFO& record) { return record.bIsChecked; });
    // The scan result deletes the page when the result is dropped (a new scan, an unplug). The
    // step lasts until its slices and the pool are done, so none of it falls into the next step.
    Keep(figures.dClose, figures.dCloseStallMs, Step([&] { delete page; }, FreedAll));
}

// A page whose grid has made every tile, every photo selected, then every other day cleared:
// the selected half lies all over the grid when it is removed.
void MeasureRemoval(QList<PHOTO_INFO>& records, SizeFigures& figures)
{
    QWidget host;
    host.resize(640, 560);
    host.show();
    auto* page = new CImageShowWid(1, &records, &host);
    page->RefreshCheckBoxInit(true);
    page->InitData();
    page->show();
    ImageListGraphicsView* grid = page->ui.graphicsView;
    RunEvents(0, [&] { return !page->PlanPending() && !grid->loadPending(); });
    const QList<ImageGraphicsGroup*> days = grid->groups();
    for (int i = 1; i < days.size(); i += 2) {
        grid->selectGroup(days.at(i)->date(), false);
    }
    // The days' boxes are clicks of their own: their repaint is done before the removal starts.
    RunEvents(100);
    int nCount = records.size();
    unsigned long long nSize = 0;
    Keep(figures.dRemove, figures.dRemoveStallMs, Step([&] { grid->removeSelectedItems(nCount, nSize); }));
    figures.nLeftAfterRemove = nCount;
    delete page;
    RunEvents(0, FreedAll);
}

SizeFigures Measure(int nPhotos)
{
    SizeFigures figures;
    figures.nPhotos = nPhotos;
    const QByteArray profile = PhotoProfile(nPhotos);
    figures.dParse = ParseSeconds(profile);
    QList<PHOTO_INFO> records = Records(profile);
    const QString day = BusiestDay(records);
    for (int round = 0; round < kRounds; ++round) {
        for (PHOTO_INFO& record : records) {
            record.bIsChecked = true;
        }
        MeasureRound(records, day, figures);
        for (PHOTO_INFO& record : records) {
            record.bIsChecked = true;
        }
        MeasureRemoval(records, figures);
    }
    return figures;
}

QString Ms(double seconds)
{
    return QStringLiteral("%1 ms").arg(seconds * 1000, 8, 'f', 2);
}

void Report(const SizeFigures& small, const SizeFigures& large)
{
    BenchSupport::Print(
        QStringLiteral("Photo list page of the erase scans, against a QJsonDocument parse of the photos"));
    for (const SizeFigures* figures : {&small, &large}) {
        BenchSupport::Print(QStringLiteral("  %1 photos").arg(figures->nPhotos));
        BenchSupport::Print(QStringLiteral("    JSON parse (anchor)  %1").arg(Ms(figures->dParse)));
        BenchSupport::Print(
            QStringLiteral("    open to first paint  %1   %2 of the parse (target 2x)")
                .arg(Ms(figures->dOpen), BenchSupport::Ratio(figures->dOpen, figures->dParse)));
        BenchSupport::Print(QStringLiteral("      of which the grid filled %1, shown and painted %2")
                                .arg(Ms(figures->dFill), Ms(figures->dPaint)));
        BenchSupport::Print(QStringLiteral("    every tile made      %1   (in slices, the window running)")
                                .arg(Ms(figures->dAllMade)));
        BenchSupport::Print(
            QStringLiteral("    longest GUI stall    %1 ms while it opened (target under 50 ms)")
                .arg(figures->dStallMs, 0, 'f', 1));
        const auto step = [](const char* name, double dSeconds, double dStallMs) {
            BenchSupport::Print(QStringLiteral("    %1 %2   longest GUI stall %3 ms (target under 50 ms)")
                                    .arg(QString(name), -20)
                                    .arg(Ms(dSeconds))
                                    .arg(dStallMs, 0, 'f', 1));
        };
        step("a page scrolled", figures->dScroll, figures->dScrollStallMs);
        step("select-all", figures->dSelectAll, figures->dSelectAllStallMs);
        step("a day's box", figures->dDayBox, figures->dDayBoxStallMs);
        step("the page deleted", figures->dClose, figures->dCloseStallMs);
        step("selected half removed", figures->dRemove, figures->dRemoveStallMs);
        BenchSupport::Print(
            QStringLiteral("    photos left after the removal: %1").arg(figures->nLeftAfterRemove));
        BenchSupport::Print(
            QStringLiteral("    selected after clearing the busiest day: %1").arg(figures->nSelectedAfter));
    }
    const double perSmall = small.dOpen / small.nPhotos;
    const double perLarge = large.dOpen / large.nPhotos;
    BenchSupport::Print(QStringLiteral("  open cost per photo: %1 us, %2 us, growth %3 (target 1.3x)")
                            .arg(perSmall * 1e6, 0, 'f', 2)
                            .arg(perLarge * 1e6, 0, 'f', 2)
                            .arg(BenchSupport::Ratio(perLarge, perSmall)));
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    CommonTools::SetGSkinImagePath(QStringLiteral(VOREL_SKIN_IMAGE_DIR) + "/");
    // A photo page exists only once the device library has parsed a device, which sets the heap
    // this way; with the allocator's own small-block bins a deletion's frees pile up until one
    // merge takes them all, a stall the program does not have.
    CSimSideBySide::ReturnFreedMemory();
    const int nLarge = std::max(4, app.arguments().value(1, "20000").toInt());
    const SizeFigures small = Measure(nLarge / 4);
    const SizeFigures large = Measure(nLarge);
    Report(small, large);
    return 0;
}
