#pragma once

#include <memory>

#include <QPixmap>
#include <QWidget>

class Ui_LargeFilesCleanPhotoIcon;

// A thumbnail cell: the picture scaled into a 47 by 41 label. GUI thread.
class LargeFilesCleanPhotoIcon : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanPhotoIcon(QWidget* parent = nullptr);
    ~LargeFilesCleanPhotoIcon() override;

    void SetLargeFilesPixmap(const QPixmap& pixmap);

private:
    std::unique_ptr<Ui_LargeFilesCleanPhotoIcon> ui;
};
