#pragma once

#include <memory>

#include <QFont>
#include <QList>
#include <QString>

#include "CDetailTablePage.h"
#include "PersonalRecords.h"

class QTableWidgetItem;

namespace Ui
{
class CallendarView;
} // namespace Ui

// The text broken into lines of at most 392 pixels in "Segoe UI" 9 for a tool tip; the width
// argument is not used.
QString ChangeStr(QString& text, int width);

// The scan result's page of the calendar: title, location, start and end per event, and on the
// right the title of the event last clicked. A click on a cell shows its event; only a click
// on a check cell changes the selection. GUI thread only.
class CallendarView : public CDetailTablePage
{
    Q_OBJECT

public:
    CallendarView(int eraseType, QList<CALENDAR>* list, QWidget* parent);
    explicit CallendarView(QWidget* parent);
    ~CallendarView() override;

protected slots:
    void isCheckedRow(int row, int column) override;
    void UpdateDetailForClicked(int row, int column);

protected:
    void FirstBatchLoaded() override;
    bool event(QEvent* e) override;
    void InsertRow(int record, int row) override;

private:
    static Traits CalendarTraits();
    void InitCtrl();
    void InitMiddleTable();
    void InitHead();
    void InsertItemToTable(CALENDAR record, int row);
    void LoadFirstData();
    void ShowDetail(const CALENDAR& record);
    CALENDAR GetCallendar(QString key);
    QString geteElidedText(QFont font, QString text, int width);
    // The table item under a global position, or null.
    QTableWidgetItem* ItemUnderCursor(const QPoint& global) const;

    QList<CALENDAR>* m_pDataList = nullptr;
    std::unique_ptr<Ui::CallendarView> ui;
};
