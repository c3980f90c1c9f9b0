#pragma once

#include <memory>

#include <QList>

#include "CDetailTablePage.h"
#include "MessageRecords.h"

class QLabel;
class QTableWidgetItem;

namespace Ui
{
class ContactView;
} // namespace Ui

// The scan result's page of the contacts: name, company and first number per contact.
// Contacts carry no selection of their own and are erased as a whole kind, so the check cells
// and the header box only show the kind's state and report it to the category box.
// GUI thread only.
class ContactView : public CDetailTablePage
{
    Q_OBJECT

public:
    ContactView(int eraseType, QList<CONTACT_INFO>* list, QWidget* parent);
    explicit ContactView(QWidget* parent);
    ~ContactView() override;

protected slots:
    void ChangeDetailShow(QTableWidgetItem* item);

protected:
    void InsertRow(int record, int row) override;

private:
    static Traits ContactTraits();
    void InitCtrl();
    void SetTableRough();
    void InsertItemToTable(CONTACT_INFO record, int row);

    QList<CONTACT_INFO>* m_pDataList = nullptr;
    QLabel* m_pSeparator = nullptr;
    std::unique_ptr<Ui::ContactView> ui;
};
