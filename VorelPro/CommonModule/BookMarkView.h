#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "CDetailTablePage.h"
#include "SafariRecords.h"

namespace Ui
{
class BookMarkView;
} // namespace Ui

// The scan result's page of the deleted Safari bookmarks: title and address per row. Bookmarks
// are erased as a whole kind; rows are tied to their records by the title. GUI thread only.
class BookMarkView : public CDetailTablePage
{
    Q_OBJECT

public:
    BookMarkView(int eraseType, QList<BOOKMARK>* list, QWidget* parent);
    explicit BookMarkView(QWidget* parent);
    ~BookMarkView() override;

protected:
    void InsertRow(int record, int row) override;

private:
    void InitCtrl();
    void InitDialogTable();
    void InitHead();
    void InsertItemToTable(BOOKMARK record, int row);

    QString m_strSkinPath;
    QList<BOOKMARK>* m_pDataList = nullptr;
    std::unique_ptr<Ui::BookMarkView> ui;
};
