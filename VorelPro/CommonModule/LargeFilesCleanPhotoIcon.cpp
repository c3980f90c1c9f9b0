/*
 * Scales a picture smoothly into 48 by 36 with its proportions kept, then lets the label stretch
 * the result over its own fixed size.
 */
#include "LargeFilesCleanPhotoIcon.h"
#include "CommonModule/ui_LargeFilesCleanPhotoIcon.h"

LargeFilesCleanPhotoIcon::LargeFilesCleanPhotoIcon(QWidget* parent)
    : QWidget(parent), ui(new Ui_LargeFilesCleanPhotoIcon)
{
    ui->setupUi(this);
    ui->label->setFixedSize(47, 41);
}

LargeFilesCleanPhotoIcon::~LargeFilesCleanPhotoIcon() = default;

void LargeFilesCleanPhotoIcon::SetLargeFilesPixmap(const QPixmap& pixmap)
{
    ui->label->setScaledContents(true);
    ui->label->setPixmap(pixmap.scaled(48, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
