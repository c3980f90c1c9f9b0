#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CDetailTablePage.h"
#include "SafariRecords.h"

namespace Ui
{
class SafariHistory;
} // namespace Ui

// The scan result's page of the Safari history: one row per visited page with its title and
// address, selectable in the erase-private-data scan. GUI thread only.
class SafariHistory : public CDetailTablePage
{
    Q_OBJECT

public:
    SafariHistory(int eraseType, QList<STSafariHistoryData>* list, QWidget* parent);
    explicit SafariHistory(QWidget* parent);
    ~SafariHistory() override;

protected:
    void InsertRow(int record, int row) override;

private:
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void InsertItemToTable(STSafariHistoryData record, int row);

    QString m_strUnused;
    QList<STSafariHistoryData>* m_pDataList = nullptr;
    std::unique_ptr<Ui::SafariHistory> ui;
};
