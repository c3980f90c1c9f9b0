#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "CPhotoDateMap.h"
#include "ui_CImageShowWid.h"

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

    void InitData();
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
    QList<QString> m_listDate;
    int m_nMode;
    QList<PHOTO_INFO>* m_pPhotoList;
    CPhotoDateMap m_photoMap;
};
