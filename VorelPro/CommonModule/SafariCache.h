#pragma once

#include <memory>

#include <QList>

#include "CDetailTablePage.h"
#include "SafariRecords.h"

class QTableWidgetItem;

namespace Ui
{
class SafariCache;
} // namespace Ui

// The scan result's page of the Safari cache: one row per site with its item count and size,
// followed by a hidden sub row per cached item that a click on the site row unfolds. Sites are
// selected, never single items. GUI thread only.
class SafariCache : public CDetailTablePage
{
    Q_OBJECT

public:
    SafariCache(int eraseType, QList<STSafariCacheSession>* list, QWidget* parent);
    explicit SafariCache(QWidget* parent);
    ~SafariCache() override;

    int GetShowRecordNums() const;
    int FindInsertCachesPageHeaderRowNo(int site) const;
    int FindCachesPageAccordingToRowNo(int row) const;

protected slots:
    void AddSubItemShow(QTableWidgetItem* item);

protected:
    void InsertRow(int record, int row) override;
    int TableRowCount() const override;
    int RowOfRecord(int record) const override;
    int RecordOfRow(int row) const override;

private:
    static Traits CacheTraits();
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void HiddenOrShowSomeItems(int row, int count, bool hide);
    void InsertItemToTable(STSafariCacheSession record, int row);
    void InsertSubItemToTable(STCacheData record, int row);

    QList<STSafariCacheSession>* m_pDataList = nullptr;
    std::unique_ptr<Ui::SafariCache> ui;
};
