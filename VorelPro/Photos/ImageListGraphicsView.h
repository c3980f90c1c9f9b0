#pragma once

#include <functional>
#include <vector>

#include <QGraphicsView>
#include <QList>
#include <QStringList>

#include "CPhotoDateMap.h"
#include "CSizeTally.h"
#include "CTurnSlices.h"

class ImageGraphicsGroup;
class ImageGraphicsItem;
class ImageItemLoader;
class ImageTileBand;
class QGraphicsScene;

// The photo grid: thumbnails grouped by day under a header per day, newest day first, with
// selection of single photos, of a day and of everything. Thumbnails are decoded by the grid's
// own loader thread, which is stopped before any item is deleted. A large map is laid out at
// once but its tiles are made in slices across event-loop turns, top first, so the window keeps
// running; the selection of the photos still to come is kept in their entries and counted. GUI
// thread.
class ImageListGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    // Photos made by loadPhotos itself, enough to fill the first screen, then per later turn.
    static constexpr int kFirstSlicePhotos = 300;
    static constexpr int kSlicePhotos = 2500;

    explicit ImageListGraphicsView(QWidget* parent = nullptr);
    ~ImageListGraphicsView() override;

    // Replaces the content with the given days; the sum of nSize over the loaded entries.
    quint64 loadPhotos(const PhotoDateMap& photos);
    void clear();
    void updateViewport();
    void scrollTo(const QString& date);
    void selectAll(bool bSelect);
    void selectGroup(const QString& date, bool bSelect);
    // The selected items made so far; the photos still to come have none yet.
    QList<ImageGraphicsItem*> selectedItems() const;
    // The number of selected photos, those still to come included, kept as
    // selections change, so a page can recount on every selectionChanged() without walking the
    // grid.
    int selectedCount() const { return m_nSelectedCount; }
    // Called by the groups as an item of nSize bytes joins (+1) or leaves (-1) the selection.
    void CountSelected(int nDelta, quint64 nSize);
    // The sum of fileSize() over selectedItems(), kept like selectedCount().
    quint64 getSelectedItemsSize();
    quint64 removeItems(const QList<ImageGraphicsItem*>& items);
    void removeSelectedItems(int& nCount, unsigned long long& nSize);
    void updateLayout();
    int groupCount() const { return m_obLGroups.size(); }
    // The day headers made so far, top to bottom.
    QList<ImageGraphicsGroup*> groups() const { return m_obLGroups; }
    // Whether photos of the last loadPhotos are still to be made.
    bool loadPending() const { return m_nNextDay < m_vDays.size(); }
    // Makes the photos still to come now.
    void finishLoading();
    ImageItemLoader* loader() const { return m_pLoader; }

    void setDefaultColumnsVariable(int nValue);
    void setForNoSelected(bool bNoSelection);

signals:
    void selectionChanged();
    void loadFinished(const QStringList& dates);
    void requestRemove();
    void requestExport();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A day of the last loadPhotos with the place of its header, its header once made and the
    // number of its photos with a tile.
    struct PlannedDay
    {
        QString strDate;
        QList<PHOTO_DATA*> obLPhotos;
        int nTop;
        ImageGraphicsGroup* pGroup;
        int nMade;
    };

    // Empties the loader's queue and lets its thread finish, so no item is in use by it.
    void ResetLoader();
    void SetFreshScene();
    // Every header and tile made goes, a slice per event-loop turn, with the scene they are in;
    // the view shows a fresh scene at once. The loader must hold none of them.
    void ReleaseTiles();
    void SetSceneHeight(int nContentHeight);
    int ColumnCount() const;
    // Makes the tiles of up to nPhotos more photos, day by day; whether this plan has more.
    bool MakeDays(int nPhotos);
    ImageGraphicsGroup* MakeHeader(const PlannedDay& day);
    void MakeTiles(PlannedDay& day, int nCount);
    // The band of the scene that holds tiles whose top is at y, made when first asked for.
    ImageTileBand* BandAt(int y);
    // The entries of the day without a tile yet take the selection.
    void SelectEntriesToCome(const PlannedDay& day, bool bSelect);
    // Takes the tiles of the given days, in the grid's order, for which isTaken holds out of the
    // grid, in one pass over each day; the sum of their sizes, and their number in nTaken (about
    // nExpected).
    quint64 TakeOut(const QList<ImageGraphicsGroup*>& groups,
                    const std::function<bool(ImageGraphicsItem*)>& isTaken, size_t nExpected, int& nTaken);
    // The entries of the removed tiles, best in the grid's order, leave m_vEntries (their sizes
    // have left m_entriesSize).
    void ForgetEntries(const std::vector<PHOTO_DATA*>& removed);

    QGraphicsScene* m_pScene = nullptr;
    QObject* m_pTileRelay = nullptr; // a child of the scene
    QList<ImageGraphicsGroup*> m_obLGroups;
    // Removed tiles and headers, blank in the scene until its items go together: the scene
    // closes the gap in its list of items for each one taken out alone.
    std::vector<ImageGraphicsItem*> m_vRemovedTiles;
    std::vector<ImageGraphicsGroup*> m_vRemovedGroups;
    std::vector<ImageTileBand*> m_vBands; // of m_pScene, top to bottom; the scene owns them
    ImageItemLoader* m_pLoader;
    int m_nColumnsVariable = 0;
    int m_nSelectedCount = 0;
    CSizeTally m_selectedSize;
    // Every entry of the last loadPhotos still in the grid, with a tile or to come, and the sum
    // of their sizes: a whole-grid tick writes them and takes the counts from them.
    std::vector<PHOTO_DATA*> m_vEntries;
    CSizeTally m_entriesSize;
    std::vector<PlannedDay> m_vDays;
    size_t m_nNextDay = 0; // the first day not complete
    quint64 m_nPlan = 0;   // raised by every clear()
    CTurnSlices m_slices{kSlicePhotos, [this](int nPhotos) { return MakeDays(nPhotos); }};
    bool m_bNoSelection = false;
};
