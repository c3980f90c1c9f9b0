#pragma once

#include "BRStyleCheckBox.h"

// The styled check box of table headers, table cells and tiles: reads its "_r" images on its
// first paint, so boxes never shown read no files. Lives on the GUI thread.
class BRStyleCheckBoxDH : public BRStyleCheckBox
{
    Q_OBJECT

public:
    explicit BRStyleCheckBoxDH(QWidget* parent = nullptr);

    bool ImagesLoaded() const { return m_bImagesLoaded; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bImagesLoaded = false;
};
