#pragma once

#include <QString>
#include <QWidget>

#include "CommonModule/ui_CPhotoTimeCheckBar.h"

// A header bar for one date group of photos: a box that selects or clears the group, the date,
// and the number of photos. Reports a click on its box with its date. GUI thread.
class CPhotoTimeCheckBar : public QWidget
{
    Q_OBJECT

public:
    CPhotoTimeCheckBar(int showCheckBox, QString& date, QWidget* parent = nullptr);

    void EmitCheckSignals(bool check);
    void SetChecked(bool bChecked);
    void SetCheckState(Qt::CheckState state);
    // 1 when the box is checked or partly checked, else 0.
    int GetCheckState() const;
    QString GetDate() const { return m_strDate; }
    void SetPhotoNum(int nCount);

    Ui_CPhotoTimeCheckBar ui;

signals:
    void SignalCheckboxClicked(QString date, bool check);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void SlotCheckboxClicked(bool check);

private:
    QString m_strDate;
};
