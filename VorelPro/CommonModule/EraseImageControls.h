#pragma once

#include <QString>
#include <QWidget>

#include "OneKeyRecords.h"
#include "CommonModule/ui_EraseImageControls.h"

// One thumbnail tile of an erase-scan photo page: the record's picture, a check box over its
// corner and, for videos and documents, a mark or the file name. Shows and writes the record's
// selection; does nothing on a view-only page (erase type 0). GUI thread.
class EraseImageControls : public QWidget
{
    Q_OBJECT

public:
    EraseImageControls(PHOTO_INFO* info, int eraseType, QWidget* parent = nullptr);
    explicit EraseImageControls(QWidget* parent = nullptr);

    void init();
    void initPhotoData();
    void loadPhoto();
    bool loadFinshed() const { return m_bLoadFinished; }
    bool getCheckboxState() const;
    void SetCheckBoxStatus(bool b);
    void setCheckBox(bool b);
    void ShowFileName();
    void SetVideoIcon();
    void SetShowImageSize(int w, int h);
    void SetLabelText(QString& text);

    // The tiles' check box: six skin pictures, a transparent ground, 20 x 20.
    static QString TileCheckBoxStyle();

    Ui_EraseImageControls ui;

signals:
    void onCheckBoxStateChange();
    void onCheckBoxStateChangeAdd(QString date);

public slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool checked);
    void slotCursorEnter();
    void slotCursorLeave();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsViewOnly() const { return m_nEraseType == 0; }
    void ShowCheckBox(bool b);
    void ReportChange();

    PHOTO_INFO* m_pPhotoInfo = nullptr;
    int m_nEraseType = 1;
    bool m_bHover = false;
    bool m_bLoadFinished = false;
};
