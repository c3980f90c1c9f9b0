#pragma once

#include <QWidget>

// The framed panel of the erase scans' photo page around the day bar and the scroll area.
// GUI thread.
class ImagePreviewScrollAreaStyle : public QWidget
{
    Q_OBJECT

public:
    explicit ImagePreviewScrollAreaStyle(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
