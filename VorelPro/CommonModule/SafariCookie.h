#pragma once

#include <memory>

#include <QList>

#include "CDetailTablePage.h"
#include "SafariRecords.h"

namespace Ui
{
class SafariCookie;
} // namespace Ui

// The scan result's page of the Safari cookies: name, creation, expiry and size per row.
// Cookies are chosen only as a whole through the category box, so the check column is always
// hidden, and a row's record is the one at its position. GUI thread only.
class SafariCookie : public CDetailTablePage
{
    Q_OBJECT

public:
    SafariCookie(int eraseType, QList<STSafariCookieData>* list, QWidget* parent);
    explicit SafariCookie(QWidget* parent);
    ~SafariCookie() override;

protected:
    void InsertRow(int record, int row) override;

private:
    static Traits CookieTraits();
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void InsertItemToTable(STSafariCookieData record, int row);

    QList<STSafariCookieData>* m_pDataList = nullptr;
    std::unique_ptr<Ui::SafariCookie> ui;
};
