#pragma once

#include <QGraphicsView>
#include <QList>
#include <QStringList>

#include "CPhotoDateMap.h"

class ImageGraphicsGroup;
class ImageGraphicsItem;
class ImageItemLoader;
class QGraphicsScene;

// The photo grid: thumbnails grouped by day under a header per day, newest day first, with
// selection of single photos, of a day and of everything. Thumbnails are decoded by the grid's
// own loader thread, which is stopped before any item is deleted. GUI thread.
class ImageListGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ImageListGraphicsView(QWidget* parent = nullptr);
    ~ImageListGraphicsView() override;

    // Replaces the content with the given days; the sum of nSize over the loaded entries.
    quint64 loadPhotos(const PhotoDateMap& photos);
    void clear();
    void updateViewport();
    void scrollTo(const QString& date);
    void selectAll(bool bSelect);
    void selectGroup(const QString& date, bool bSelect);
    QList<ImageGraphicsItem*> selectedItems() const;
    // The number of selectedItems(), kept as selections change, so a page can recount on every
    // selectionChanged() without walking the grid.
    int selectedCount() const { return m_nSelectedCount; }
    // Called by the groups as their items' selection changes.
    void CountSelected(int nDelta) { m_nSelectedCount += nDelta; }
    quint64 getSelectedItemsSize();
    quint64 removeItems(const QList<ImageGraphicsItem*>& items);
    void removeSelectedItems(int& nCount, unsigned long long& nSize);
    void updateLayout();
    int groupCount() const { return m_obLGroups.size(); }
    // The day headers, top to bottom.
    QList<ImageGraphicsGroup*> groups() const { return m_obLGroups; }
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
    // Empties the loader's queue and lets its thread finish, so no item is in use by it.
    void ResetLoader();
    void SetSceneHeight(int nContentHeight);

    QGraphicsScene* m_pScene;
    QList<ImageGraphicsGroup*> m_obLGroups;
    ImageItemLoader* m_pLoader;
    int m_nColumnsVariable = 0;
    int m_nSelectedCount = 0;
    bool m_bNoSelection = false;
};
