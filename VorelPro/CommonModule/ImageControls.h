#pragma once

#include <QWidget>

#include "OneKeyRecords.h"
#include "CommonModule/ui_ImageControls.h"

// One thumbnail tile of an export-page preview block: the record's picture (from strFilePath)
// and a check box that shows and writes the record's selection. GUI thread.
class ImageControls : public QWidget
{
    Q_OBJECT

public:
    ImageControls(PHOTO_INFO* info, QWidget* parent = nullptr);

    void init();
    void initPhotoData();
    void loadPhoto();
    bool loadFinshed() const { return m_bLoadFinished; }
    bool getCheckboxState() const;
    void setCheckBox(bool b);
    void SetCheckBoxStatus(bool b);
    void SetHideCheckBox(bool show);
    void SetShowImageSize(int w, int h);

    Ui_ImageControls ui;

signals:
    void onCheckBoxStateChange();

public slots:
    void slotLabelClicked(bool check);
    void slotCheckBoxClicked(bool checked);
    void slotCursorEnter();
    void slotCursorLeave();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PHOTO_INFO* m_pPhotoInfo = nullptr;
    bool m_bHover = false;
    bool m_bLoadFinished = false;
    bool m_bShowCheckBox = true;
};
