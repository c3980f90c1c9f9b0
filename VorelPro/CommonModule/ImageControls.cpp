/*
 * Keeps a thumbnail's label, its check box and the photo record's bIsChecked in step. A click on
 * either widget ends in setCheckBox, which writes the record, and is then announced by
 * onCheckBoxStateChange. For loading, initPhotoData gives the label its file and loadPhoto copies
 * the record's selection into both widgets and sets the finished flag. The record is borrowed, so
 * it must outlive the tile.
 */
#include "ImageControls.h"

#include <QPainter>

#include "EraseImageControls.h"

ImageControls::ImageControls(PHOTO_INFO* info, QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    // init runs while the record pointer is still null, so the default tick it sets cannot reach
    // the record.
    init();
    m_pPhotoInfo = info;
    m_bShowCheckBox = true;
    setFocus();
}

void ImageControls::init()
{
    m_bHover = false;
    m_bLoadFinished = false;
    connect(ui.checkBox, &QCheckBox::clicked, this, &ImageControls::slotCheckBoxClicked);
    connect(ui.label, &BRStyleLabel::cursorEnterSignal, this, &ImageControls::slotCursorEnter);
    connect(ui.label, &BRStyleLabel::cursorLeaveSignal, this, &ImageControls::slotCursorLeave);
    connect(ui.label, &BRStyleLabel::changeLabelSignal, this, &ImageControls::slotLabelClicked);
    ui.checkBox->setChecked(true);
    ui.checkBox->setStyleSheet(EraseImageControls::TileCheckBoxStyle());
}

void ImageControls::initPhotoData()
{
    if (m_pPhotoInfo) {
        ui.label->loadPhotoData(m_pPhotoInfo->strFilePath, static_cast<int>(m_pPhotoInfo->nID),
                                static_cast<long long>(m_pPhotoInfo->nSize), 0);
    }
}

void ImageControls::loadPhoto()
{
    // A tile without a record is shown as unselected.
    const bool b = m_pPhotoInfo && m_pPhotoInfo->bIsChecked;
    ui.label->slotCheckBox(b);
    ui.checkBox->setChecked(b);
    // An unselected tile hides its box; a click on the picture can select it again.
    ui.checkBox->setVisible(b && m_bShowCheckBox);
    m_bLoadFinished = true;
}

bool ImageControls::getCheckboxState() const
{
    return ui.checkBox->isChecked();
}

void ImageControls::setCheckBox(bool b)
{
    if (m_pPhotoInfo) {
        m_pPhotoInfo->bIsChecked = b;
    }
    ui.checkBox->setChecked(b);
    ui.checkBox->setVisible(b && m_bShowCheckBox);
}

void ImageControls::SetCheckBoxStatus(bool b)
{
    // Emits no onCheckBoxStateChange, so a block can set many tiles and recount once afterwards.
    setCheckBox(b);
    ui.label->slotCheckBox(b);
}

void ImageControls::SetHideCheckBox(bool show)
{
    // True allows the box to show. The flag takes effect at the next loadPhoto or setCheckBox.
    m_bShowCheckBox = show;
}

void ImageControls::SetShowImageSize(int w, int h)
{
    ui.label->setFixedSize(w, h);
}

void ImageControls::slotLabelClicked(bool check)
{
    setCheckBox(check);
    emit onCheckBoxStateChange();
}

void ImageControls::slotCheckBoxClicked(bool checked)
{
    setCheckBox(checked);
    // The click came from the box, so the label has to be told; slotLabelClicked needs no such
    // call.
    ui.label->slotCheckBox(checked);
    emit onCheckBoxStateChange();
}

void ImageControls::slotCursorEnter()
{
    m_bHover = true;
    update();
}

void ImageControls::slotCursorLeave()
{
    m_bHover = false;
    update();
}

void ImageControls::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_bHover) {
        painter.setPen(QPen(QColor("#2990ff"), 1));
        // A one-pixel pen adds a pixel each way, so the frame covers 122 by 112 pixels.
        painter.drawRect(0, 0, 121, 111);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.end();
    QWidget::paintEvent(event);
}
