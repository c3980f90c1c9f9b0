#include "ImageListGraphicsView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSet>

#include "CSizeSum.h"
#include "CTurnDeleter.h"

#include "ImageGraphicsGroup.h"
#include "ImageGraphicsItem.h"
#include "ImageItemLoader.h"
#include "ImageTileBand.h"
#include "QtSignalLocker.h"

namespace
{

constexpr int kLeft = 20;
constexpr int kColumnStep = 115;
constexpr int kRowStep = 115;
constexpr int kHeaderHeight = 30;
constexpr int kItemOffset = 10;
constexpr int kBaseHeaderWidth = 690;
// updateLayout keeps six columns whatever the columns variable says.
constexpr int kLayoutLastColumnX = 595;
constexpr int kTilesBetweenLooks = 100;
// The height of a band of tiles: sixteen rows.
constexpr int kBandHeight = 16 * kRowStep;

const char kMenuStyle[] = "QMenu{background-color:white;border:1px solid white;}"
                          "QMenu::item{background-color:transparent;padding:4px 10px;margin:2px 2px;"
                          "border-bottom:0px solid #DBDBDB;}"
                          "QMenu::item:selected{background-color:#88aaff;}";

} // namespace

ImageListGraphicsView::ImageListGraphicsView(QWidget* parent)
    : QGraphicsView(parent), m_pLoader(new ImageItemLoader(this))
{
    SetFreshScene();
    connect(m_pLoader, &ImageItemLoader::imageLoadFinished, this, [this] { updateViewport(); });
    setMouseTracking(true);
}

ImageListGraphicsView::~ImageListGraphicsView()
{
    m_pLoader->stop();
    ReleaseTiles();
}

void ImageListGraphicsView::SetFreshScene()
{
    m_pScene = new QGraphicsScene(this);
    // The grid is laid out once and only scrolled: a linear look over its items per paint costs
    // less than indexing tens of thousands of them at the first paint. The tiles sit in bands,
    // so that look meets the headers and bands only.
    m_pScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_vBands.clear();
    setScene(m_pScene);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this, &ImageListGraphicsView::selectionChanged);
    // The tiles report to the view through an object of their scene, which goes after them: the
    // view itself then never holds a connection per tile, whose undoing would hold the window
    // when the view goes.
    m_pTileRelay = new QObject(m_pScene);
}

void ImageListGraphicsView::ReleaseTiles()
{
    if (m_obLGroups.isEmpty() && m_vRemovedGroups.empty()) {
        m_pScene->clear();
        m_vBands.clear();
        m_vRemovedTiles.clear();
        return;
    }
    // The view takes a fresh scene at once; the old one, which no view shows, goes a slice of
    // items per turn, the tiles first, then the headers, then the scene with its bands. The
    // loader holds none of them. The scene keeps its items by address and closes the gap of each
    // one taken out: the tiles go highest address first, so each leaves from the end.
    QGraphicsScene* pOld = m_pScene;
    disconnect(pOld, nullptr, this, nullptr);
    pOld->setParent(nullptr);
    SetFreshScene();
    auto pGroups = std::make_shared<QList<ImageGraphicsGroup*>>();
    pGroups->swap(m_obLGroups);
    pGroups->append(QList<ImageGraphicsGroup*>(m_vRemovedGroups.cbegin(), m_vRemovedGroups.cend()));
    m_vRemovedGroups.clear();
    auto pTiles = std::make_shared<std::vector<ImageGraphicsItem*>>();
    pTiles->swap(m_vRemovedTiles);
    for (ImageGraphicsGroup* group : qAsConst(*pGroups)) {
        QList<ImageGraphicsItem*> tiles;
        tiles.swap(group->allImages());
        pTiles->insert(pTiles->end(), tiles.cbegin(), tiles.cend());
    }
    auto pSorted = std::make_shared<bool>(false);
    CTurnDeleter::Add([pOld, pGroups, pTiles, pSorted](int nBudget) {
        if (!*pSorted) {
            std::sort(pTiles->begin(), pTiles->end(), std::less<ImageGraphicsItem*>());
            *pSorted = true;
            return true;
        }
        for (; nBudget > 0 && !pTiles->empty(); --nBudget) {
            delete pTiles->back();
            pTiles->pop_back();
        }
        for (; nBudget > 0 && !pGroups->isEmpty(); --nBudget) {
            delete pGroups->takeLast();
        }
        if (nBudget > 0) {
            delete pOld;
            return false;
        }
        return true;
    });
}

void ImageListGraphicsView::ResetLoader()
{
    m_pLoader->clear();
    m_pLoader->stop();
    m_pLoader->start();
}

void ImageListGraphicsView::SetSceneHeight(int nContentHeight)
{
    const int nHeight = nContentHeight < height() - 5 ? height() - 5 : nContentHeight;
    m_pScene->setSceneRect(0, 0, width(), nHeight);
}

quint64 ImageListGraphicsView::loadPhotos(const PhotoDateMap& photos)
{
    clear();
    quint64 nTotal = 0;
    int y = 0;
    const int nColumns = ColumnCount();
    for (auto it = photos.constEnd(); it != photos.constBegin();) {
        --it;
        m_vDays.push_back(PlannedDay{it.key(), it.value(), y, nullptr, 0});
        y += kHeaderHeight + (it.value().size() + nColumns - 1) / nColumns * kRowStep;
        for (PHOTO_DATA* data : it.value()) {
            nTotal = CSizeSum::Add(nTotal, data->nSize);
            m_vEntries.push_back(data);
            m_entriesSize.Add(data->nSize);
            // Counted from the start, so the pages report the whole selection at once.
            if (data->bIsChecked) {
                CountSelected(1, data->nSize);
            }
        }
    }
    SetSceneHeight(y);
    m_slices.Run(kFirstSlicePhotos);
    // The receivers learn the selection now, also when no day is complete yet.
    if (loadPending()) {
        emit selectionChanged();
    }
    return nTotal;
}

int ImageListGraphicsView::ColumnCount() const
{
    return std::max(1, m_nColumnsVariable + 6);
}

bool ImageListGraphicsView::MakeDays(int nPhotos)
{
    const quint64 nPlan = m_nPlan;
    while (loadPending() && nPhotos > 0 && m_slices.InTime()) {
        PlannedDay& day = m_vDays[m_nNextDay];
        if (!day.pGroup) {
            day.pGroup = MakeHeader(day);
        }
        const int nLeft = day.obLPhotos.size() - day.nMade;
        // A turn looks at its time between runs of tiles.
        const int nMade = std::min({nLeft, nPhotos, kTilesBetweenLooks});
        MakeTiles(day, nMade);
        nPhotos -= nMade;
        day.pGroup->updateCheckState();
        if (nMade == nLeft) {
            ++m_nNextDay;
            emit selectionChanged();
            // A receiver may have reloaded the grid: the new plan goes on by itself.
            if (nPlan != m_nPlan) {
                return false;
            }
        }
    }
    if (loadPending()) {
        return true;
    }
    m_vDays.clear();
    m_nNextDay = 0;
    return false;
}

ImageGraphicsGroup* ImageListGraphicsView::MakeHeader(const PlannedDay& day)
{
    auto* group = new ImageGraphicsGroup(day.strDate, this);
    group->setForNoSelected(m_bNoSelection);
    m_pScene->addItem(group);
    m_obLGroups.append(group);
    group->setPos(kLeft, day.nTop);
    group->setHeaderWidth(m_nColumnsVariable * kColumnStep + kBaseHeaderWidth);
    return group;
}

void ImageListGraphicsView::MakeTiles(PlannedDay& day, int nCount)
{
    const int nColumns = ColumnCount();
    ImageItemLoader* loader = m_pLoader;
    const QPointer<ImageListGraphicsView> view(this);
    for (const int nEnd = day.nMade + nCount; day.nMade < nEnd; ++day.nMade) {
        PHOTO_DATA* data = day.obLPhotos.at(day.nMade);
        auto* item = new ImageGraphicsItem(day.pGroup, data);
        item->setStaticForSelected(m_bNoSelection);
        connect(item, &ImageGraphicsItem::selectionChanged, m_pTileRelay, [view] {
            if (view) {
                emit view->selectionChanged();
            }
        });
        item->setImageLoadCallback([loader](ImageGraphicsItem* target) { loader->doLoadImageItem(target); });
        day.pGroup->addImage(item);
        // Placed before it joins the scene, so the scene takes it in once.
        item->setPos(kLeft + day.nMade % nColumns * kColumnStep + kItemOffset,
                     day.nTop + kHeaderHeight + day.nMade / nColumns * kRowStep);
        ImageTileBand* band = BandAt(static_cast<int>(item->y()));
        band->include(item->mapRectToParent(item->boundingRect()));
        item->setParentItem(band);
    }
}

ImageTileBand* ImageListGraphicsView::BandAt(int y)
{
    const size_t nBand = static_cast<size_t>(std::max(0, y / kBandHeight));
    if (nBand >= m_vBands.size()) {
        m_vBands.resize(nBand + 1, nullptr);
    }
    if (!m_vBands[nBand]) {
        m_vBands[nBand] = new ImageTileBand;
        m_pScene->addItem(m_vBands[nBand]);
    }
    return m_vBands[nBand];
}

void ImageListGraphicsView::finishLoading()
{
    m_slices.Finish();
}

void ImageListGraphicsView::SelectEntriesToCome(const PlannedDay& day, bool bSelect)
{
    for (int i = day.nMade; i < day.obLPhotos.size(); ++i) {
        PHOTO_DATA* data = day.obLPhotos.at(i);
        if (data->bIsChecked == bSelect) {
            continue;
        }
        ImageGraphicsItem::WriteTick(data, bSelect);
        CountSelected(bSelect ? 1 : -1, data->nSize);
    }
}

void ImageListGraphicsView::clear()
{
    m_slices.Stop();
    m_vDays.clear();
    m_nNextDay = 0;
    ++m_nPlan;
    ResetLoader();
    ReleaseTiles();
    m_nSelectedCount = 0;
    m_selectedSize.Clear();
    m_vEntries.clear();
    m_entriesSize.Clear();
    m_pScene->setSceneRect(0, 0, width() - 5, height() - 5);
}

void ImageListGraphicsView::updateViewport()
{
    viewport()->update();
}

void ImageListGraphicsView::scrollTo(const QString& date)
{
    for (ImageGraphicsGroup* group : qAsConst(m_obLGroups)) {
        if (group->date() == date) {
            verticalScrollBar()->setValue(static_cast<int>(group->pos().y()));
            return;
        }
    }
    for (size_t i = m_nNextDay; i < m_vDays.size(); ++i) {
        if (m_vDays[i].strDate == date) {
            verticalScrollBar()->setValue(m_vDays[i].nTop);
            return;
        }
    }
}

void ImageListGraphicsView::selectAll(bool bSelect)
{
    // The tiles read their selection from their entries: writing the entries ticks made tiles
    // and those to come alike, and the days and the counts follow from the totals.
    for (PHOTO_DATA* data : m_vEntries) {
        ImageGraphicsItem::WriteTick(data, bSelect);
    }
    for (ImageGraphicsGroup* group : qAsConst(m_obLGroups)) {
        group->followGridTick(bSelect);
    }
    m_nSelectedCount = bSelect ? static_cast<int>(m_vEntries.size()) : 0;
    m_selectedSize = bSelect ? m_entriesSize : CSizeTally();
    updateViewport();
    emit selectionChanged();
}

void ImageListGraphicsView::selectGroup(const QString& date, bool bSelect)
{
    {
        Utils::QtSignalLocker locker(m_pScene);
        // A day being made has tiles and entries still to come: both take the change.
        for (size_t i = m_nNextDay; i < m_vDays.size(); ++i) {
            if (m_vDays[i].strDate == date) {
                SelectEntriesToCome(m_vDays[i], bSelect);
                break;
            }
        }
        for (ImageGraphicsGroup* group : qAsConst(m_obLGroups)) {
            if (group->date() == date) {
                group->selectAll(bSelect);
                break;
            }
        }
    }
    emit selectionChanged();
}

QList<ImageGraphicsItem*> ImageListGraphicsView::selectedItems() const
{
    QList<ImageGraphicsItem*> selected;
    for (ImageGraphicsGroup* group : m_obLGroups) {
        for (ImageGraphicsItem* item : group->allImages()) {
            if (item->isSelected()) {
                selected.append(item);
            }
        }
    }
    return selected;
}

void ImageListGraphicsView::CountSelected(int nDelta, quint64 nSize)
{
    m_nSelectedCount += nDelta;
    if (nDelta > 0) {
        m_selectedSize.Add(nSize);
    } else {
        m_selectedSize.Remove(nSize);
    }
}

quint64 ImageListGraphicsView::getSelectedItemsSize()
{
    return m_selectedSize.Value();
}

quint64 ImageListGraphicsView::removeItems(const QList<ImageGraphicsItem*>& items)
{
    // The loader may hold one of them; it lets go before anything is deleted.
    ResetLoader();
    finishLoading();
    // Each day named looks its tiles up among the named ones: a tile named twice goes once, and
    // one of no day of this grid stays where it is.
    std::vector<ImageGraphicsItem*> named(items.cbegin(), items.cend());
    std::sort(named.begin(), named.end());
    QSet<ImageGraphicsGroup*> namedDays;
    for (ImageGraphicsItem* item : items) {
        namedDays.insert(item->group());
    }
    // In the grid's order, as the entries are.
    QList<ImageGraphicsGroup*> days;
    for (ImageGraphicsGroup* group : qAsConst(m_obLGroups)) {
        if (namedDays.contains(group)) {
            days.append(group);
        }
    }
    int nTaken = 0;
    return TakeOut(
        days,
        [&named](ImageGraphicsItem* item) { return std::binary_search(named.cbegin(), named.cend(), item); },
        named.size(), nTaken);
}

quint64 ImageListGraphicsView::TakeOut(const QList<ImageGraphicsGroup*>& groups,
                                       const std::function<bool(ImageGraphicsItem*)>& isTaken,
                                       size_t nExpected, int& nTaken)
{
    Utils::QtSignalLocker locker(m_pScene);
    // One repaint of the whole view in place of a mark per tile.
    m_pScene->update();
    // The tiles and emptied headers wait in the scene until its items go together: taken out one
    // by one, each would shift the scene's list of items. Hiding them would cost more than the
    // rest of a removal of many; they draw nothing and take no input instead.
    quint64 nTotal = 0;
    std::vector<PHOTO_DATA*> removedEntries;
    removedEntries.reserve(nExpected);
    // Each tile is looked at once, while its day looks at it.
    const auto onTaken = [this, &nTotal, &removedEntries](ImageGraphicsItem* item) {
        const quint64 nSize = item->fileSize();
        nTotal = CSizeSum::Add(nTotal, nSize);
        if (item->dataPtr()) {
            removedEntries.push_back(item->dataPtr());
            m_entriesSize.Remove(nSize);
        }
        item->setRemoved();
        m_vRemovedTiles.push_back(item);
    };
    const size_t nBefore = m_vRemovedTiles.size();
    QSet<ImageGraphicsGroup*> emptied;
    for (ImageGraphicsGroup* group : groups) {
        const size_t nFrom = m_vRemovedTiles.size();
        group->takeImages(isTaken, onTaken);
        if (m_vRemovedTiles.size() == nFrom) {
            continue;
        }
        if (group->isEmpty()) {
            // Fully transparent, it is neither drawn nor hit. Not hidden: hiding the scene's
            // active panel makes the scene look at every item it holds.
            group->setOpacity(0.0);
            m_vRemovedGroups.push_back(group);
            emptied.insert(group);
        } else {
            group->updateCheckState();
        }
    }
    nTaken = static_cast<int>(m_vRemovedTiles.size() - nBefore);
    if (!emptied.isEmpty()) {
        m_obLGroups.erase(
            std::remove_if(m_obLGroups.begin(), m_obLGroups.end(),
                           [&emptied](ImageGraphicsGroup* group) { return emptied.contains(group); }),
            m_obLGroups.end());
    }
    ForgetEntries(removedEntries);
    return nTotal;
}

void ImageListGraphicsView::ForgetEntries(const std::vector<PHOTO_DATA*>& removed)
{
    if (removed.empty()) {
        return;
    }
    // The days were walked in the grid's order, which is that of m_vEntries: one merge finds
    // them all. Those it passed over, out of that order, are looked up one by one after it.
    size_t nNext = 0;
    auto kept = m_vEntries.begin();
    for (PHOTO_DATA* data : m_vEntries) {
        if (nNext < removed.size() && data == removed[nNext]) {
            ++nNext;
        } else {
            *kept++ = data;
        }
    }
    std::vector<PHOTO_DATA*> passedOver(removed.cbegin() + static_cast<std::ptrdiff_t>(nNext),
                                        removed.cend());
    std::sort(passedOver.begin(), passedOver.end());
    kept = std::remove_if(m_vEntries.begin(), kept, [&passedOver](PHOTO_DATA* data) {
        return std::binary_search(passedOver.cbegin(), passedOver.cend(), data);
    });
    m_vEntries.erase(kept, m_vEntries.end());
}

void ImageListGraphicsView::removeSelectedItems(int& nCount, unsigned long long& nSize)
{
    finishLoading();
    const int nScroll = verticalScrollBar()->value();
    // The loader may hold one of them; it lets go before anything is deleted.
    ResetLoader();
    int nTaken = 0;
    nSize -= TakeOut(
        m_obLGroups, [](ImageGraphicsItem* item) { return item->isSelected(); },
        static_cast<size_t>(std::max(0, m_nSelectedCount)), nTaken);
    updateLayout();
    verticalScrollBar()->setValue(nScroll);
    nCount -= nTaken;
}

void ImageListGraphicsView::updateLayout()
{
    finishLoading();
    // Most tiles may move: one repaint of the whole view in place of a mark per tile.
    m_pScene->update();
    for (ImageTileBand* band : m_vBands) {
        if (band) {
            band->startFit();
        }
    }
    int y = 0;
    QStringList dates;
    for (ImageGraphicsGroup* group : qAsConst(m_obLGroups)) {
        int x = kLeft;
        group->setPos(kLeft, y);
        y += kHeaderHeight;
        dates.append(group->date());
        for (ImageGraphicsItem* item : group->allImages()) {
            item->setPos(x, y);
            if (auto* band = qgraphicsitem_cast<ImageTileBand*>(item->parentItem())) {
                band->fitAround(item->boundingRect().translated(x, y));
            }
            if (x == kLayoutLastColumnX) {
                x = kLeft;
                y += kRowStep;
            } else {
                x += kColumnStep;
            }
        }
        if (group->imageCount() % 6 != 0) {
            y += kRowStep;
        }
    }
    for (ImageTileBand* band : m_vBands) {
        if (band) {
            band->finishFit();
        }
    }
    SetSceneHeight(y);
    emit loadFinished(dates);
}

void ImageListGraphicsView::setDefaultColumnsVariable(int nValue)
{
    m_nColumnsVariable = nValue;
}

void ImageListGraphicsView::setForNoSelected(bool bNoSelection)
{
    m_bNoSelection = bNoSelection;
}

void ImageListGraphicsView::mousePressEvent(QMouseEvent* event)
{
    // A band is no target: a press beside the tiles does nothing, as on empty space.
    QGraphicsItem* item = itemAt(event->pos());
    if (item && !qgraphicsitem_cast<ImageTileBand*>(item)) {
        QGraphicsView::mousePressEvent(event);
    }
}

void ImageListGraphicsView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier)) {
        selectAll(true);
    }
}

void ImageListGraphicsView::contextMenuEvent(QContextMenuEvent* event)
{
    // Only a photo offers the menu; headers and empty space show nothing.
    if (!dynamic_cast<ImageGraphicsItem*>(itemAt(event->pos()))) {
        return;
    }
    // The menu belongs to the view and frees itself once it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(kMenuStyle);
    QAction* selectAllAction = menu->addAction(tr("Select All"));
    QAction* clearAction = menu->addAction(tr("Cancel All Selections"));
    connect(selectAllAction, &QAction::triggered, this, [this] { selectAll(true); });
    connect(clearAction, &QAction::triggered, this, [this] { selectAll(false); });
    menu->popup(mapToGlobal(event->pos()));
}
