#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include "CPhotoDateMap.h"
#include "CTurnSlices.h"
#include "CommonModule/ui_CImageShowWid.h"

// The scan result's page for the photo and video category: the records in the photo grid, five
// to a row, grouped by day, newest first, under a select-all bar and a day box that scrolls to
// the chosen day. Selections go into the records' bIsChecked, which the erase reads. Erase type
// 0 makes it view-only. Owns the grid's entries. GUI thread.
class CImageShowWid : public QWidget
{
    Q_OBJECT

public:
    CImageShowWid(int mode, QList<PHOTO_INFO>* list, QWidget* parent = nullptr);
    ~CImageShowWid() override;

    // Groups the records by day and loads them into the grid. A long list is gone through a
    // slice of records per event-loop turn from the next turn on, so the window keeps running;
    // the day box, then the days and the grid, follow once every record is filed.
    void InitData();
    bool PlanPending() const { return m_nPlanned >= 0; }
    void RefreshCheckBoxInit(bool checked);
    void HandlePhotosDate(QList<QString>& dates);
    QList<PHOTO_DATA*> HandlePhotosByDate(QList<PHOTO_INFO>* list, QString date);

    const QList<QString>& DateList() const { return m_listDate; }

    Ui_CImageShowWid ui;

signals:
    void SlotStateChanged(int state);

public slots:
    void slotCheckBoxSelectAll(bool checked);
    void slotComboBox(int index);
    void selectionChanged();

private:
    // Records gone through by InitData itself, then per later turn.
    static constexpr int kFirstPlanRecords = 4000;
    static constexpr int kPlanRecords = 20000;

    // Files up to nRecords more records by day; whether records are left.
    bool ContinuePlan(int nRecords);
    void FillDayBox();
    void LoadPlannedDays();

    QList<QString> m_listDate;
    int m_nMode;
    QList<PHOTO_INFO>* m_pPhotoList;
    CPhotoDateMap m_photoMap;
    int m_nPlanned = -1; // records filed by the plan under way; -1: none
    QHash<QString, QList<PHOTO_DATA*>> m_planDays;
    QSet<QString> m_setDates; // m_listDate's days, for the plan
    bool m_bSelectedWhilePlanned = false;
    bool m_bDaysInBox = false; // the plan's days are in the day box
    CTurnSlices m_planSlices{kPlanRecords, [this](int nRecords) { return ContinuePlan(nRecords); }};
};
